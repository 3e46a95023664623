#pragma once

#include "editor/frame/TTeilsystem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <typeinfo>

// A control of a window by its design name (its object name), for tests: the controls of the
// editor's pages are private members of their subsystem. Exactly one object of that name and
// type must exist under the root; otherwise the exception names it and stops the test (or the
// benchmark) before it touches a missing control.
template <class W> W* Kind(const QObject& wurzel, const char* sName) {
    W* pGefunden = nullptr;
    int iAnzahl = 0;
    for (QObject* o : wurzel.findChildren<QObject*>(QString::fromUtf8(sName)))
        if (auto* p = dynamic_cast<W*>(o)) {
            pGefunden = p;
            ++iAnzahl;
        }
    if (iAnzahl == 1)
        return pGefunden;
    const std::string sText = std::string(iAnzahl == 0 ? "no control named '" : "several controls named '") +
                              sName + "' of type " + typeid(W).name() + " under " +
                              wurzel.objectName().toStdString();
    throw std::logic_error(sText);
}

// A control of a subsystem's pages: searched in the window that holds them.
template <class W> W* Kind(const TTeilsystem& teil, const char* sName) {
    return Kind<W>(static_cast<const QObject&>(teil.Fenster()), sName);
}
