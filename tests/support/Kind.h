#pragma once

#include "editor/frame/TTeilsystem.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <typeinfo>

// True when o lies inside a dialog that wurzel owns, not among wurzel's own controls (its menus
// count as its own).
inline bool InFremdemFenster(const QObject& wurzel, const QObject& o) {
    for (const QObject* p = o.parent(); p && p != &wurzel; p = p->parent())
        if (qobject_cast<const QDialog*>(p))
            return true;
    return false;
}

// A control of a window by its design name (its object name), for tests: the controls of the
// editor's pages are private members of their subsystem. Exactly one object of that name and
// type must exist under the root; otherwise the exception names it and stops the test (or the
// benchmark) before it touches a missing control.
template <class W> W* Kind(const QObject& wurzel, const char* sName, bool bOhneFremde = false) {
    W* pGefunden = nullptr;
    int iAnzahl = 0;
    for (QObject* o : wurzel.findChildren<QObject*>(QString::fromUtf8(sName)))
        if (auto* p = dynamic_cast<W*>(o); p && !(bOhneFremde && InFremdemFenster(wurzel, *o))) {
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

// A control of the window itself: the windows it owns (a companion dialog may use the same
// design name, e.g. its own status panel) are not searched.
template <class W> W* FensterKind(const QWidget& fenster, const char* sName) {
    return Kind<W>(static_cast<const QObject&>(fenster), sName, true);
}

// A control of a subsystem's pages: searched in the window that holds them.
template <class W> W* Kind(const TTeilsystem& teil, const char* sName) {
    return Kind<W>(static_cast<const QObject&>(teil.Fenster()), sName);
}
