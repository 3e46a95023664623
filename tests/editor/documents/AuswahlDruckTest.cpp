// The dialog choosing up to three circuits for the forms: the list in the circuits' reading
// order, moving in and out with renumbered columns, the limits of OK, Escape.

#include "editor/documents/TFrmAuswahlDruck.h"

#include "common/Zeilenschreiber.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"

#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString sPj = QStringLiteral("73717800000001");
const QString sAlias = QStringLiteral("qor_temp");

// Each test starts with four circuits in the database and a dialog already filled from them. The
// rows have to be inserted before InitAuswahlDruck, which reads the list. The folder and the
// message hook are declared before the dialog, so they are built first and outlive it.
class AuswahlDruck : public ::testing::Test {
protected:
    AuswahlDruck() : tmp(TempProgramFolder::Databases::SchemaOnly) {
        tmp.declareAliases();
        QList<TQOR_VolumenZeile> l;
        for (const char* s : {"Erdgeschoss", "Obergeschoss", "Keller", "Anbau"}) {
            TQOR_VolumenZeile k;
            k.sPjID = sPj;
            // The list size runs from 0 to 3 here, giving the endings 10 to 13. The first
            // identifier is 73717800000010, as long as the project's, and the identifiers ascend
            // in the order of the names.
            k.sHKID = QStringLiteral("737178000000%1").arg(l.size() + 10);
            k.sHKName = QString::fromUtf8(s);
            l << k;
        }
        FuegeZeilenEin(sAlias, l);
        dlg.InitAuswahlDruck(sAlias, sPj);
    }
    platform::Grid& grd(const char* s) { return *Kind<platform::Grid>(dlg, s); }
    // Row 0 is the header, so iZeile 1 means the first circuit.
    void Waehle(int iZeile) {
        grd("GrdHK").selectCell(0, iZeile);
        Kind<QToolButton>(dlg, "BtnAus")->click();
    }
    // Joins each chosen row into one text, skipping the header: name, blank, running number, print
    // column. Keller chosen first reads "Keller 03#1".
    QStringList Gewaehlt() {
        QStringList l;
        for (int r = 1; r < grd("GrdHKAus").rows(); ++r)
            l << grd("GrdHKAus").cell(0, r) + QLatin1Char(' ') + grd("GrdHKAus").cell(1, r) + grd("GrdHKAus").cell(2, r);
        return l;
    }

    TempProgramFolder tmp;
    platform::MessageHook hook;
    TFrmAuswahlDruck dlg{nullptr};
};

TEST_F(AuswahlDruck, ListsTheCircuitsWithTheirRunningNumbers) {
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bitte bis zu 3 Heizkreise für den Druck auswählen."));
    EXPECT_EQ(grd("GrdHK").cell(0, 0), QStringLiteral(" Verfügbare Heizkreise"));
    EXPECT_EQ(grd("GrdHKAus").cell(2, 0), QStringLiteral("Spalte im Druck"));
    EXPECT_TRUE(grd("GrdHK").colHidden(1));
    // The header and four circuits.
    ASSERT_EQ(grd("GrdHK").rows(), 5);
    EXPECT_EQ(grd("GrdHK").cell(0, 3), QStringLiteral("Keller"));
    EXPECT_EQ(grd("GrdHK").cell(1, 3), QStringLiteral("03"));
}

TEST_F(AuswahlDruck, ChoosingThreeThenOneGivesTheChoiceText) {
    Waehle(3);
    Waehle(1);
    Waehle(3); // already chosen: nothing
    EXPECT_EQ(Gewaehlt(), (QStringList{QStringLiteral("Keller 03#1"), QStringLiteral("Erdgeschoss 01#2")}));
    dlg.BtnOkClick();
    EXPECT_EQ(dlg.iErgebnis, 1);
    // The text follows the order of choosing, not that of the list: row 3 was taken first, so 03
    // gets #1 and 01 gets #2. A dot closes each entry, the last one too.
    EXPECT_EQ(dlg.sAuswahl, QStringLiteral("03#1.01#2."));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(AuswahlDruck, AtMostThreeAndRemovingRenumbers) {
    // The fourth click meets a full choice and changes nothing; no replacement of an earlier
    // circuit takes place.
    for (int r : {1, 2, 3, 4})
        Waehle(r);
    EXPECT_EQ(Gewaehlt(), (QStringList{QStringLiteral("Erdgeschoss 01#1"), QStringLiteral("Obergeschoss 02#2"),
                                       QStringLiteral("Keller 03#3")}));
    // Row 1 is Erdgeschoss. Once it is taken out the others move up and get the columns #1 and #2,
    // while their running numbers 02 and 03 stay.
    grd("GrdHKAus").selectCell(0, 1);
    Kind<QToolButton>(dlg, "BtnZurueck")->click();
    EXPECT_EQ(Gewaehlt(), (QStringList{QStringLiteral("Obergeschoss 02#1"), QStringLiteral("Keller 03#2")}));
    dlg.BtnOkClick();
    EXPECT_EQ(dlg.sAuswahl, QStringLiteral("02#1.03#2."));
}

TEST_F(AuswahlDruck, OkWithoutACircuitAsksForOneAndStaysOpen) {
    Kind<QToolButton>(dlg, "BtnZurueck")->click(); // nothing to remove
    dlg.BtnOkClick();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Bitte 1-3 Heizkreise auswählen !"));
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(dlg.iErgebnis, 0);
    EXPECT_EQ(dlg.result(), 0);
}

TEST_F(AuswahlDruck, EscapeClosesWithoutAChoice) {
    Waehle(2);
    dlg.show();
    // Only the release of the key is sent, without a press before it, so the dialog has to react
    // to the release.
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dlg, &los);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.iErgebnis, 0);
}

TEST_F(AuswahlDruck, ADatabaseErrorLeavesTheListEmpty) {
    TFrmAuswahlDruck zweiter(nullptr);
    // The failure is armed only around the second dialog's reading, since dlg was filled in the
    // constructor. It is switched off before the checks so that it can't reach later database
    // calls.
    platform::db::injectFailureAfter(0);
    zweiter.InitAuswahlDruck(sAlias, sPj);
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Lesen in DB !"));
    // Only the header row is left.
    EXPECT_EQ(Kind<platform::Grid>(zweiter, "GrdHK")->rows(), 1);
}

} // namespace
