// What a new user met in the project manager: names the tree shows but the table does not hold,
// a delete question that does not say which project, a date picker that remembers another
// project, fields that take letters or any temperature, a station chosen without a word, an Info
// entry without version or sources.

#include "tests/app/ProjektverwaltungFixture.h"

#include "platform/db/Database.h"
#include "platform/ui/DateButton.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QString sA = QStringLiteral("73900000000001");
const QString sB = QStringLiteral("73900000000002");

// Both projects are written before a test body asks for Fenster(). Their names and dates differ,
// so a value left over from the other project shows up in a check.
class NeuerNutzer : public ProjektverwaltungTest {
protected:
    void SetUp() override {
        ProjektverwaltungTest::SetUp();
        Projekt(sA, QStringLiteral("Haus Ahorn"), {{"PDatum", QStringLiteral("01.02.2018")}});
        Projekt(sB, QStringLiteral("Haus Birke"), {{"PDatum", QStringLiteral("03.04.2021")}});
    }
    // Looks only at the direct children of the first top-level item and compares IDs, since a test
    // may change the names. An unknown ID gives nullptr.
    QTreeWidgetItem* KnotenVon(const QString& sID) {
        QTreeWidgetItem* w = FensterKind<QTreeWidget>(Fenster(), "Tree1")->topLevelItem(0);
        for (int i = 0; i < w->childCount(); ++i)
            if (TMainForm1::KnotenID(w->child(i)) == sID)
                return w->child(i);
        return nullptr;
    }
};

} // namespace

TEST_F(NeuerNutzer, TreeShowsOnlyNamesTheTableHolds) {
    TMainForm1& w = Fenster();
    // sErwartet is the one name that the node, the column and EdPName must all show after the
    // edit. captions lists the messages in the order they appear, none for a name that is merely
    // cut.
    struct Fall {
        const char* sName;
        QString sEingabe;
        bool bFehler; // the database refuses the statement
        QString sErwartet;
        QStringList captions;
    };
    const Fall faelle[] = {
        {"zu lang", QString(360, QLatin1Char('x')), false, QString(50, QLatin1Char('x')), {}},
        {"leer", QString(), false, QStringLiteral("Haus Ahorn"), {QStringLiteral("Hinweis")}},
        {"nur Leerzeichen",
         QStringLiteral("   "),
         false,
         QStringLiteral("Haus Ahorn"),
         {QStringLiteral("Hinweis")}},
        {"nicht gespeichert",
         QStringLiteral("Haus Zeder"),
         true,
         QStringLiteral("Haus Ahorn"),
         {QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        // Each round starts from the same name. After the first one the row holds fifty x, and the
        // next case would otherwise fall back to those instead of Haus Ahorn. The UPDATE goes past
        // the window, so the node's text is reset by hand as well.
        platform::db::Query q(
            QStringLiteral("qor_temp"),
            QStringLiteral("UPDATE QOR_Daten SET Projektname = 'Haus Ahorn' WHERE ID = :id"));
        q.bind(QStringLiteral(":id"), sA);
        q.execSql();
        QTreeWidgetItem* k = KnotenVon(sA);
        k->setText(0, QStringLiteral("Haus Ahorn"));
        Klick(k);
        // Messages from the click must not count towards the edit.
        hook.clear();
        // Armed only now, so that the failure hits the edit's first statement and not the
        // preparation. It is switched off again before Spalte reads the table.
        if (f.bFehler)
            platform::db::injectFailureAfter(0);
        // The handler is called with the finished text, so all 360 characters reach it, whatever
        // an inline editor would let through; 50 of them are kept.
        w.Tree1Edited(k, f.sEingabe);
        platform::db::injectFailureAfter(-1);
        EXPECT_EQ(KnotenVon(sA)->text(0), f.sErwartet);
        EXPECT_EQ(Spalte(sA, "Projektname"), f.sErwartet);
        EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), f.sErwartet);
        EXPECT_EQ(hook.captions(), f.captions);
    }
    // The name field holds the same limit and refuses an empty name the same way.
    EXPECT_EQ(TBib::FeldLaenge(FensterKind<QLineEdit>(w, "EdPName")), 50);
    hook.clear();
    FensterKind<QLineEdit>(w, "EdPName")->setFocus();
    FensterKind<QLineEdit>(w, "EdPName")->clear();
    // The name is checked when the focus leaves the field, so it has to move on to another one.
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    // The last case was a refused save, so Haus Ahorn is the stored name that has to come back.
    EXPECT_EQ(Spalte(sA, "Projektname"), QStringLiteral("Haus Ahorn"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), QStringLiteral("Haus Ahorn"));
}

TEST_F(NeuerNutzer, DeleteQuestionNamesTheProject) {
    TMainForm1& w = Fenster();
    Klick(KnotenVon(sB));
    hook.answer(platform::Answer::No);
    w.BtnDeleteClick();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Sicherheitsabfrage"));
    // Only the opening is fixed here; name and ID may stand anywhere in the text.
    EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Wollen Sie diesen Eintrag löschen ?")));
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("Haus Birke")));
    EXPECT_TRUE(hook.shown().at(0).text.contains(sB));
}

TEST_F(NeuerNutzer, DatePickerOpensAtTheShownProjectsDate) {
    TMainForm1& w = Fenster();
    Klick(KnotenVon(sA));
    // Stored as day.month.year, so 01.02.2018 is 1 February. Read the other way round it would be
    // 2 January and fail here.
    EXPECT_EQ(FensterKind<platform::DateButton>(w, "DtpDatum")->date(), QDate(2018, 2, 1));
    // The picker still holds sA's date at this point, so this click shows whether it follows the
    // selection.
    Klick(KnotenVon(sB));
    EXPECT_EQ(FensterKind<platform::DateButton>(w, "DtpDatum")->date(), QDate(2021, 4, 3));
    // Showing the date stores nothing.
    EXPECT_EQ(Spalte(sB, "PDatum"), QStringLiteral("03.04.2021"));
}

TEST_F(NeuerNutzer, PlannersPostcodeTakesNoLetters) {
    TMainForm1& w = Fenster();
    Klick(KnotenVon(sA));
    FensterKind<QLineEdit>(w, "EdPlzPlaner")->setFocus();
    // Typed key by key, because QLineEdit does not hold setText to its validator. Dropping a, o
    // and x from 9a7o07x0 leaves 97070.
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPlzPlaner"), QStringLiteral("9a7o07x0"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPlzPlaner")->text(), QStringLiteral("97070"));
}

TEST_F(NeuerNutzer, DesignOutsideTemperatureIsCheckedAgainstItsRange) {
    TMainForm1& w = Fenster();
    Klick(KnotenVon(sA));
    struct Fall {
        QString sEingabe;
        bool bOk;
    };
    // Both limits are allowed: -40 and 15 pass, -41 and 16 do not. The last case has a decimal
    // comma and follows a refused one, so it also shows that the field can be corrected.
    const Fall faelle[] = {{QStringLiteral("-41"), false},
                           {QStringLiteral("-40"), true},
                           {QStringLiteral("15"), true},
                           {QStringLiteral("16"), false},
                           {QStringLiteral("-12,5"), true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sEingabe.toStdString());
        FensterKind<QLineEdit>(w, "EdKlimaTempObj")->setFocus();
        // The field still holds the previous entry; without the selection the keys would be added
        // to it instead of replacing it.
        FensterKind<QLineEdit>(w, "EdKlimaTempObj")->selectAll();
        QTest::keyClicks(FensterKind<QLineEdit>(w, "EdKlimaTempObj"), f.sEingabe);
        // Cleared just before the focus moves, since leaving the field starts the check.
        hook.clear();
        FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
        if (f.bOk) {
            EXPECT_TRUE(hook.shown().isEmpty());
            EXPECT_EQ(Spalte(sA, "KlimaTempObj"), f.sEingabe);
            continue;
        }
        ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
        EXPECT_EQ(hook.shown().at(0).text,
                  QStringLiteral("Ungültige Eingabe im Feld: Norm-Außentemperatur.\n\n"
                                 "Wertebereich: -40 °C - 15 °C."));
        // A refused entry is not stored, and the focus goes back to the field so that it can be
        // put right.
        EXPECT_NE(Spalte(sA, "KlimaTempObj"), f.sEingabe);
        EXPECT_TRUE(FensterKind<QLineEdit>(w, "EdKlimaTempObj")->hasFocus());
    }
}

TEST_F(NeuerNutzer, StoredTemperatureThatIsNoNumberIsShownFlaggedAndNotHandedToTheEditor) {
    // The text goes straight into the row, past the checks of the input field. The station is
    // filled in because a missing one is refused as well, with a message of its own.
    platform::db::Query q(
        QStringLiteral("qor_temp"),
        QStringLiteral("UPDATE QOR_Daten SET KlimaTempObj = 'abc', KlimaOrtObj = 'Würzburg' "
                       "WHERE ID = :id"));
    q.bind(QStringLiteral(":id"), sA);
    q.execSql();
    TMainForm1& w = Fenster();
    Klick(KnotenVon(sA));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaTempObj")->text(), QStringLiteral("abc"));
    EXPECT_TRUE(TBib::IstZahlenFeldMarkiert(FensterKind<QLineEdit>(w, "EdKlimaTempObj")));
    hook.clear();
    w.Tree1DblClick();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
    EXPECT_FALSE(w.hDLL);
    // Neither showing nor refusing the value may change it.
    EXPECT_EQ(Spalte(sA, "KlimaTempObj"), QStringLiteral("abc"));
}

TEST_F(NeuerNutzer, UnknownPostcodeGetsTheStationOfTheNearestPrefixWithANote) {
    const QString m = QStringLiteral("qor_main");
    // The two tables name the place differently, so the expected Würzburg-Stadt tells that the
    // name came from Klima_He and not from PLZREF.
    Zeile("Klima_He", {{"PLZ", QStringLiteral("97070")}, {"Stadt", QStringLiteral("Würzburg-Stadt")}}, m);
    Zeile("PLZREF", {{"PLZNEU", QStringLiteral("97070")}, {"BEZEICH", QStringLiteral("Würzburg")}}, m);
    TMainForm1& w = Fenster();
    Klick(KnotenVon(sA));
    // A known postcode: no note.
    FensterKind<QLineEdit>(w, "EdPlzObj")->setFocus();
    FensterKind<QLineEdit>(w, "EdPlzObj")->setText(QStringLiteral("97070"));
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    // An unknown one: the station of the nearest prefix, and a note that says so.
    FensterKind<QLineEdit>(w, "EdPlzObj")->setFocus();
    // Shares its first three digits, 970, with the 97070 entered above, and so gets that station.
    FensterKind<QLineEdit>(w, "EdPlzObj")->setText(QStringLiteral("97099"));
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Würzburg-Stadt"));
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("97099")));
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("Würzburg-Stadt")));
    // The borrowed station is stored too, not just shown.
    EXPECT_EQ(Spalte(sA, "KlimaOrtObj"), QStringLiteral("Würzburg-Stadt"));
}

TEST_F(NeuerNutzer, InfoShowsTheVersionAndTheDataSources) {
    TMainForm1& w = Fenster();
    w.Info1Click();
    EXPECT_TRUE(FensterKind<QFrame>(w, "PnlStart")->isVisible());
    // The texts are joined, so it does not matter which label holds what. The line break keeps a
    // match from forming across two labels.
    QString sTexte;
    for (const QLabel* l : FensterKind<QFrame>(w, "PnlStart")->findChildren<QLabel*>())
        sTexte += l->text() + QLatin1Char('\n');
    // Compared with the macro, so a new version number needs no change here.
    EXPECT_TRUE(sTexte.contains(QStringLiteral(QOR_FILE_VERSION))) << sTexte.toStdString();
    for (const char* s :
         {"GeoNames", "CC BY 4.0", "Deutscher Wetterdienst", "TABULA", "AixLib", "BSD-3-Clause"})
        EXPECT_TRUE(sTexte.contains(QString::fromUtf8(s))) << s;
}
