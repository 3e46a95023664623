#pragma once

#include "common/Zahlenfelder.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

// Probes the number inputs of a window the way a planner pastes junk: the texts every input must
// refuse, pasted with Ctrl+V into the field or into data row 1 of the grid column the table of
// number inputs names, then the field left for another control.

// "abc", "NaN", "inf", "1e308", 40 digits, "−0", and the empty text where the input needs a number.
inline QStringList FeindlicheTexte(const TZahlenfeld& f) {
    QStringList sl{QStringLiteral("abc"), QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("1e308"),
                   QString(40, QLatin1Char('9')), QString(QChar(0x2212)) + QLatin1Char('0')};
    if (f.bPflicht)
        sl << QString();
    return sl;
}

// Enters a text into a number field as the planner does, so that its exit check judges it: typed
// key by key, or pasted where the field drops one of its keys (a minus where no sign is typed).
inline void GibEin(QLineEdit* e, const QString& s) {
    e->setFocus();
    e->selectAll();
    if (s.contains(QLatin1Char('-'))) {
        QApplication::clipboard()->setText(s);
        QTest::keySequence(e, QKeySequence::Paste);
    } else if (s.isEmpty()) {
        QTest::keyClick(e, Qt::Key_Delete);
    } else {
        QTest::keyClicks(e, s);
    }
}

// The edit of a field entry (an edit, or a combo box's edit), or nullptr.
inline QLineEdit* ZahlenEdit(QWidget* pFenster, const TZahlenfeld& f) {
    const QString s = QString::fromUtf8(f.sElement);
    if (auto* e = pFenster->findChild<QLineEdit*>(s))
        return e;
    auto* cb = pFenster->findChild<QComboBox*>(s);
    return cb ? cb->lineEdit() : nullptr;
}

// The control whose leaving is the field's exit (the combo box of a combo's edit).
inline QWidget* ZahlenSteuerelement(QWidget* pFenster, const TZahlenfeld& f) {
    const QString s = QString::fromUtf8(f.sElement);
    if (auto* cb = pFenster->findChild<QComboBox*>(s))
        return cb;
    return pFenster->findChild<QWidget*>(s);
}

inline platform::Grid* ZahlenGrid(QWidget* pFenster, const TZahlenfeld& f) {
    return f.sSpalte ? pFenster->findChild<platform::Grid*>(QString::fromUtf8(f.sElement)) : nullptr;
}

inline int ZahlenSpalte(QWidget* pFenster, const TZahlenfeld& f) {
    platform::Grid* g = ZahlenGrid(pFenster, f);
    return g ? g->cells().colOfName(QString::fromUtf8(f.sSpalte)) : -1;
}

// What the input shows: the field's text, or the text of data row 1 of the grid column.
inline QString ZahlenAnzeige(QWidget* pFenster, const TZahlenfeld& f) {
    if (platform::Grid* g = ZahlenGrid(pFenster, f))
        return g->cell(ZahlenSpalte(pFenster, f), 1);
    QLineEdit* e = ZahlenEdit(pFenster, f);
    return e ? e->text() : QStringLiteral("<kein Feld>");
}

// Makes the input take the user's text (a field read-only by the page's state, a cell read-only
// by its row's): the check itself is what the probe looks at.
inline void ZahlenEingabeFrei(QWidget* pFenster, const TZahlenfeld& f) {
    if (platform::Grid* g = ZahlenGrid(pFenster, f)) {
        const int c = ZahlenSpalte(pFenster, f);
        if (!g->cells().isEditable(c, 1))
            g->setCellReadOnly(c, 1, false);
    } else if (QLineEdit* e = ZahlenEdit(pFenster, f)) {
        e->setReadOnly(false);
        e->setEnabled(true);
    }
}

// Pastes the text (Ctrl+V over the whole field, or into the cell) and leaves for pWeiter.
inline void FuegeZahlEin(QWidget* pFenster, const TZahlenfeld& f, const QString& sText, QWidget* pWeiter) {
    QApplication::clipboard()->setText(sText);
    if (platform::Grid* g = ZahlenGrid(pFenster, f)) {
        g->setFocus();
        g->selectCell(ZahlenSpalte(pFenster, f), 1);
        QTest::keySequence(g, QKeySequence::Paste);
    } else if (QLineEdit* e = ZahlenEdit(pFenster, f)) {
        ZahlenSteuerelement(pFenster, f)->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keySequence(e, QKeySequence::Paste);
    }
    pWeiter->setFocus(Qt::TabFocusReason);
}

// Every row of every table of a database, sorted: equal before and after means nothing was written.
inline QStringList DatenbankInhalt(const QString& sAlias) {
    QStringList zeilen;
    for (const QString& t : platform::db::tableNames(sAlias)) {
        platform::db::Statement st(sAlias, platform::db::sqlText("SELECT * FROM", platform::db::SqlName{t}));
        for (st.exec(); st.next();) {
            QStringList z{t};
            for (int i = 0; i < st.fieldNames().size(); ++i)
                z << st.text(i);
            zeilen << z.join(QLatin1Char('|'));
        }
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}
