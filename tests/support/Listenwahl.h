#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// A pick from a dropped-down list with the mouse, as the list's window takes it: the click on the
// entry that starts with `sAnfang` (an empty text: the empty entry) is the
// list's own activation; the list closes and the box holds the entry. The list must be shown.
inline void KlickeListeneintrag(QComboBox* pBox, const QString& sAnfang) {
    QAbstractItemView* pListe = pBox->view();
    ASSERT_TRUE(pListe->isVisible()) << "the list is not dropped down";
    for (int i = 0; i < pBox->count(); ++i) {
        if (sAnfang.isEmpty() ? !pBox->itemText(i).isEmpty() : !pBox->itemText(i).startsWith(sAnfang))
            continue;
        const QRect r = pListe->visualRect(pListe->model()->index(i, 0));
        QTest::mouseMove(pListe->viewport(), r.center());
        QTest::mouseClick(pListe->viewport(), Qt::LeftButton, {}, r.center());
        return;
    }
    FAIL() << "no entry " << sAnfang.toStdString();
}

// A pick with the mouse from a box of a form: the click opens the list (and gives the box the
// focus), the second click on the entry takes it.
inline void WaehleMitMaus(QComboBox* pBox, const QString& sAnfang) {
    pBox->setFocus(Qt::MouseFocusReason);
    pBox->showPopup();
    KlickeListeneintrag(pBox, sAnfang);
}
