#pragma once

#include "common/TBib.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WrappingRow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

// Controls, menus and menu entries of the editor are created under their design names by the
// platform's one helper.
using platform::Element;

// Adds a page to a page control; a page taller than the window scrolls when bRollt.
inline QWidget* NeueSeite(QTabWidget* pSeiten, const char* sName, const QString& sTitel,
                          bool bRollt = false) {
    auto* p = Element<QWidget>(nullptr, sName);
    if (bRollt)
        platform::addScrollingPage(pSeiten, p, sTitel);
    else
        pSeiten->addTab(p, sTitel);
    return p;
}

// A small "?" button that opens a hint window.
inline QToolButton* InfoKnopf(QWidget* pEltern, const char* sName, const QString& sHinweis) {
    auto* b = Element<QToolButton>(pEltern, sName);
    b->setText(QStringLiteral("?"));
    b->setToolTip(sHinweis);
    return b;
}

// The vertical layout of a page, created on first use; subsystems sharing a page add to it.
inline QVBoxLayout* SeitenLayout(QWidget* pSeite) {
    if (auto* l = qobject_cast<QVBoxLayout*>(pSeite->layout()))
        return l;
    auto* l = new QVBoxLayout(pSeite);
    l->setContentsMargins(6, 6, 6, 6);
    return l;
}

// Puts a group into the row of a page where the subsystems sharing it stand side by side, after
// the groups added before it; a group without a stretch keeps its width. Where the page is too
// narrow for them side by side (a small screen), they stand one under the other, so that the page
// scrolls down rather than sideways. The row takes the page's height left by what lies above and
// below it.
inline void NeueSpalte(QWidget* pSeite, QWidget* pSpalte, int iStretch = 0) {
    auto* zeile = pSeite->findChild<platform::WrappingRow*>(QStringLiteral("PnlSpalten"), Qt::FindDirectChildrenOnly);
    if (!zeile) {
        zeile = new platform::WrappingRow(pSeite);
        zeile->setObjectName(QStringLiteral("PnlSpalten"));
        SeitenLayout(pSeite)->addWidget(zeile, 1);
    }
    zeile->addWidget(pSpalte, iStretch, iStretch == 0 ? Qt::AlignLeft : Qt::Alignment());
}

// An in-place editor of grid cells: a combo box with the given items, hidden until the grid
// places it over a cell (platform::Grid::setEditControlHandler).
inline QComboBox* ZellenListe(QWidget* pEltern, const char* sName, const QStringList& slEintraege = {}) {
    auto* c = Element<QComboBox>(pEltern, sName);
    c->addItems(slEintraege);
    c->hide();
    return c;
}

// A memo that keeps at most iMaxZeichen characters, as its input limit, and no control
// characters a paste brought.
inline void BegrenzeText(QPlainTextEdit* pMemo, int iMaxZeichen) {
    TBib::BegrenzeMemo(pMemo, iMaxZeichen);
}
