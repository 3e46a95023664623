#pragma once

#include <QString>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

// Creates a control of an editor page under the name the window's design gives it.
template <class T, class... A> T* Element(QWidget* pEltern, const char* sName, A&&... args) {
    T* p = new T(std::forward<A>(args)..., pEltern);
    p->setObjectName(QLatin1String(sName));
    return p;
}

// Adds a page to a page control.
inline QWidget* NeueSeite(QTabWidget* pSeiten, const char* sName, const QString& sTitel) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(sName));
    pSeiten->addTab(p, sTitel);
    return p;
}

// The vertical layout of a page, created on first use; subsystems sharing a page add to it.
inline QVBoxLayout* SeitenLayout(QWidget* pSeite) {
    if (auto* l = qobject_cast<QVBoxLayout*>(pSeite->layout()))
        return l;
    auto* l = new QVBoxLayout(pSeite);
    l->setContentsMargins(6, 6, 6, 6);
    return l;
}
