// The page "Abmessungen" in the real editor window: a room described by bodies, its volume,
// floor area and building figures, the commands, the picker and the checks.
#include "tests/editor/rooms/RaeumeFixture.h"
#include "tests/editor/volume/Koerperbeispiel.h"
#include "tests/support/Kind.h"

#include "editor/rooms/RaeumeDienst.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/TFrmStart.h"
#include "editor/volume/TVolumen.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace Sp = KoerperSpalte;

namespace {

class Abmessungsseite : public RaeumeTest {
protected:
    ~Abmessungsseite() override { platform::db::injectFailureAfter(-1); }

    TVolumen& V() { return *frm->Teil<TVolumen>(); }
    platform::Grid& G() { return *Kind<platform::Grid>(V(), "GrdVolumen"); }

    // A project with one circuit and one room, the editor open on the room's page "Abmessungen".
    void OeffneRaum(const QList<TKoerperZeile>& koerper = {}) {
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"),
                                                                          Raum(sPj, sHK1, sR1, "Wohnen")});
        if (!koerper.isEmpty()) {
            ASSERT_TRUE(SpeichereKoerperZeilen(QStringLiteral("qor_temp"), {sPj, sHK1, sR1},
                                               std::vector<TKoerperZeile>(koerper.begin(), koerper.end())));
        }
        Oeffne();
        Klicke(sR1);
        platform::activatePage(frm->TabLueftung);
    }
    TKoerperZeile Koerper(const char* sID, const char* sLfdNr, const char* sCode, std::initializer_list<const char*> masse,
                          const char* sHiRi = "N") {
        return KoerperBeispiel(sPj, sID, sLfdNr, sCode, masse, sHiRi);
    }
    // The picker answers with a click on the picture of a code (0: "Abbrechen"; -1: Escape).
    platform::DialogHookGuard Waehle(int iCode) {
        return platform::DialogHookGuard([iCode](QDialog& d) -> std::optional<int> {
            auto& p = dynamic_cast<TFrmStart&>(d);
            // Every choice starts on the first pages.
            EXPECT_EQ(Kind<QTabWidget>(p, "PC1")->currentWidget(), Kind<QWidget>(p, "TabVuF"));
            EXPECT_EQ(Kind<QTabWidget>(p, "PC2")->currentWidget(), Kind<QWidget>(p, "TabVoll"));
            if (iCode > 0)
                p.BildKlick(iCode);
            else if (iCode == 0)
                p.BtnExitClick();
            else
                p.FormKeyUp(Qt::Key_Escape);
            return p.result();
        });
    }
    std::vector<TKoerperZeile> Gespeichert() {
        return LiesKoerperZeilen(QStringLiteral("qor_temp"), {sPj, sHK1, sR1});
    }
    TRaeumeDienst& Raeume() { return frm->Dienst<TRaeumeDienst>(); }
};

} // namespace

TEST_F(Abmessungsseite, ARoomDescribedByABodyIsShownComputedSavedAndReloaded) {
    rec.iVolumenAuswahl = 0;
    OeffneRaum();
    ASSERT_EQ(G().rows(), 1);
    {
        auto w = Waehle(40);
        V().BtnNewClick();
    }
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("40"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 1), QStringLiteral("001"));
    EXPECT_EQ(G().cell(Sp::Beschreibung, 1), QStringLiteral("Raum rechtwinklig\na=Breite\nb=Tiefe\nH=Höhe"));
    G().setCell(Sp::HiRi, 1, QStringLiteral("SO"));
    G().setCell(Sp::A, 1, QStringLiteral("4"));
    G().setCell(Sp::B, 1, QStringLiteral("5"));
    G().setCell(Sp::H, 1, QStringLiteral("2,5"));
    frm->Timer1Timer();
    EXPECT_EQ(Kind<QLabel>(V(), "LabErg")->text(), QStringLiteral("50,00"));
    EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::Volumen, 1)), 50);
    EXPECT_EQ(Raeume().GrundflaecheText(), QStringLiteral("20"));
    EXPECT_EQ(Kind<QLineEdit>(V(), "EdVE")->text(), QStringLiteral("50,00"));
    EXPECT_EQ(Kind<QLineEdit>(V(), "EdAN")->text(), QStringLiteral("16,00"));
    EXPECT_EQ(Kind<QLineEdit>(V(), "EdV")->text(), QStringLiteral("38,00"));

    G().selectCell(Sp::A, 1);
    V().GrdVolumenClick();
    EXPECT_EQ(Kind<QLabel>(V(), "LabHR1")->text() + Kind<QLabel>(V(), "LabHR2")->text() + Kind<QLabel>(V(), "LabHR3")->text() + Kind<QLabel>(V(), "LabHR4")->text(),
              QStringLiteral("NONWSWSO"));
    V().BtnSaveClick();
    EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
    ASSERT_EQ(Gespeichert().size(), 1u);
    EXPECT_EQ(Gespeichert()[0].sKoerper, QStringLiteral("40"));
    EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sVolumen), 50);
    EXPECT_EQ(rec.iVolumenAuswahl, 3);
    EXPECT_EQ(rec.dAN, 16);
    EXPECT_EQ(Satz(sHK1, sR1)->sVolumen, QStringLiteral("50,00"));

    // A failure while saving leaves the stored rows as they were.
    G().setCell(Sp::A, 1, QStringLiteral("6"));
    platform::db::injectFailureAfter(2);
    V().BtnSaveClick();
    platform::db::injectFailureAfter(-1);
    ASSERT_FALSE(hook.shown().isEmpty());
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
    EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sA), 4);

    Schliesse();
    Oeffne();
    Klicke(sR1);
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("40"));
    EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::A, 1)), 4);
    EXPECT_EQ(Kind<QLabel>(V(), "LabErg")->text(), QStringLiteral("50,00"));
}

TEST_F(Abmessungsseite, APickerLeftWithoutAChoiceAddsNoRowAndChangesNothing) {
    OeffneRaum({Koerper("K1", "001", "12", {"2", "1", "2,5"})});
    for (int iAntwort : {0, -1}) {
        auto w = Waehle(iAntwort);
        V().BtnNewClick();
        EXPECT_EQ(G().rows(), 2) << iAntwort;
    }
    // A chosen code is not repeated by a later Escape.
    G().selectCell(Sp::Skizze, 1);
    {
        auto w = Waehle(14);
        V().GrdVolumenClick();
    }
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("14"));
    G().selectCell(Sp::Skizze, 1);
    {
        auto w = Waehle(-1);
        V().GrdVolumenClick();
    }
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("14"));
    EXPECT_EQ(V().VorgemerkteKorFlaechen(), QStringList{QStringLiteral("K1")});
    EXPECT_EQ(Gespeichert()[0].sKoerper, QStringLiteral("12"));
    // A hidden picture is never chosen; the last page shown does not stay.
    V().FrmStart().BildKlick(20);
    EXPECT_EQ(V().FrmStart().iKoerper, 0);
    Kind<QTabWidget>(V().FrmStart(), "PC1")->setCurrentWidget(Kind<QWidget>(V().FrmStart(), "TabVoK"));
    G().selectCell(Sp::Skizze, 1);
    {
        auto w = Waehle(0);
        V().GrdVolumenClick();
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Abmessungsseite, ChecksStopTheSaveAndPointAtTheRow) {
    struct Fall {
        TKoerperZeile z;
        QString sText;
        int iSpalte;
    };
    const QString sFehlt = QStringLiteral("Fehlender Wert in Zeile: 2\n\n");
    const std::vector<Fall> faelle{
        {Koerper("K2", "002", "40", {"4", "", "", "", "", "", "2,5"}),
         sFehlt + QStringLiteral("Bitte prüfen Sie im Register 'Abmessungen' die vollständige Erfassung\nder "
                                 "Abmessungen für diesen Raum. \n"),
         Sp::HiRi},
        {Koerper("K2", "002", "21", {"3", "2", "1", "1", "2", "", "", "5", "0"}),
         QStringLiteral("Bitte Eingabe prüfen in Zeile: 2\n\nalpha muss zwischen 10 und 80 Grad sein!"), Sp::HiRi},
        {Koerper("K2", "002", "40", {"4", "5", "", "", "", "", "2,5"}, ""),
         sFehlt + QStringLiteral("Bitte prüfen Sie im Register 'Abmessungen' die Erfassung\nder Himmelsrichtung für "
                                 "diesen Raum. \n"),
         Sp::HiRi},
    };
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"})});
    G().setRows(3);
    for (const Fall& f : faelle) {
        V().SchreibeZeile(2, f.z);
        V().SetzeZellenStatus();
        frm->Timer1Timer();
        hook.clear();
        V().BtnSaveClick();
        ASSERT_EQ(hook.shown().size(), 1u) << f.sText.toStdString();
        EXPECT_EQ(hook.shown().at(0).text, f.sText);
        EXPECT_EQ(G().currentGridRow(), 2);
        EXPECT_EQ(G().currentGridCol(), f.iSpalte);
        // Nothing was saved.
        EXPECT_EQ(Gespeichert().size(), 1u);
    }
}

TEST_F(Abmessungsseite, KeysTicksRadiosAndStoreyHeight) {
    OeffneRaum({Koerper("K1", "001", "11", {"2", "1", "2,5"}), Koerper("K2", "002", "12", {"2", "1", "2,5"}),
                Koerper("K3", "003", "40", {"4", "5", "", "", "", "", "2,5"})});
    struct Taste {
        int iSpalte;
        char cEin, cAus;
    };
    for (const Taste& t : {Taste{Sp::A, '.', ','}, Taste{Sp::A, 'a', '\r'}, Taste{Sp::A, '7', '7'},
                           Taste{Sp::Beschreibung, 'a', 'a'}, Taste{Sp::HiRi, 'N', '\r'}}) {
        QChar c = QLatin1Char(t.cEin);
        V().GrdVolumenKeyPress(t.iSpalte, c);
        EXPECT_EQ(c, QLatin1Char(t.cAus)) << t.cEin;
    }
    // A tick the user sets stays on the recess only.
    G().setChecked(Sp::Abziehen, 1, true);
    G().setChecked(Sp::Abziehen, 2, true);
    EXPECT_FALSE(G().checked(Sp::Abziehen, 1));
    EXPECT_TRUE(G().checked(Sp::Abziehen, 2));

    // A room row with an empty ceiling flag, clicked after one whose radio showed "beheizt".
    G().setCell(Sp::DeckeBeheizt, 2, QStringLiteral("1"));
    G().selectCell(Sp::A, 2);
    V().GrdVolumenClick();
    EXPECT_TRUE(Kind<QRadioButton>(V(), "RBDeckeBeh")->isChecked());
    G().selectCell(Sp::A, 3);
    V().GrdVolumenClick();
    EXPECT_EQ(G().cell(Sp::DeckeBeheizt, 3), QStringLiteral("0"));
    EXPECT_EQ(G().cell(Sp::DeckeBeheizt, 2), QStringLiteral("1"));
    Kind<QRadioButton>(V(), "RBBodenBeh")->setChecked(true);
    V().RBBodenBehClick();
    EXPECT_EQ(G().cell(Sp::BodenBeheizt, 3), QStringLiteral("1"));

    for (const auto& [sHoehe, bGut] : {std::pair{"2", true}, {"4", true}, {"1,9", false}, {"4,1", false}}) {
        hook.clear();
        rec.dGeschosshoehe = 3;
        Kind<QLineEdit>(V(), "EdGH")->setText(QString::fromUtf8(sHoehe));
        EXPECT_EQ(V().EdGHExit(), bGut) << sHoehe;
        EXPECT_EQ(rec.dGeschosshoehe, bGut ? TBib::Text2Zahl(QString::fromUtf8(sHoehe)) : 3.0) << sHoehe;
        EXPECT_EQ(hook.captions(), bGut ? QStringList() : QStringList{QStringLiteral("Wertebereichsprüfung")});
    }
}

TEST_F(Abmessungsseite, DeleteCopyAndMoveChangeOnlyTheGridUntilSaved) {
    rec.dVolumenBerechnet = 500;
    OeffneRaum({Koerper("K0", "001", "10", {}), Koerper("K1", "002", "12", {"2", "1", "2,5"}),
                Koerper("K2", "003", "40", {"4", "5", "", "", "", "", "2,5"})});
    frm->Timer1Timer();
    EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::Volumen, 1)), 500);
    EXPECT_EQ(Kind<QLabel>(V(), "LabErg")->text(), QStringLiteral("555,00"));
    G().selectCell(Sp::A, 1);
    V().BtnDeleteClick();
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Die Zeile mit dem Gebäudevolumen darf nicht gelöscht werden!"));
    hook.clear();
    hook.answer(platform::Answer::No);
    G().selectCell(Sp::A, 2);
    V().BtnDeleteClick();
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Wollen Sie diesen Eintrag löschen ?"));
    EXPECT_EQ(G().rows(), 4);

    // Copy of the middle row: below it, its own ID and number, open for generation.
    G().setCell(Sp::ReadOnly, 2, QStringLiteral("1"));
    G().selectCell(Sp::A, 2);
    V().BtnKoerpCopyClick();
    ASSERT_EQ(G().rows(), 5);
    EXPECT_EQ(G().currentGridRow(), 3);
    EXPECT_EQ(G().cell(Sp::Koerper, 3), QStringLiteral("12"));
    EXPECT_EQ(G().cell(Sp::ReadOnly, 3), QStringLiteral("2"));
    EXPECT_NE(G().cell(Sp::ID, 3), QStringLiteral("K1"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 3), QStringLiteral("003"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 4), QStringLiteral("004"));

    G().selectCell(Sp::A, 4);
    V().BtnHochClick();
    EXPECT_EQ(G().cell(Sp::Koerper, 3), QStringLiteral("40"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 3), QStringLiteral("003"));

    hook.clear();
    G().selectCell(Sp::A, 2);
    V().BtnDeleteClick();
    EXPECT_EQ(G().rows(), 4);
    EXPECT_EQ(V().VorgemerkteKorFlaechen(), QStringList{QStringLiteral("K1")});
    // Not saved yet: the table keeps the deleted body.
    EXPECT_EQ(Gespeichert().size(), 3u);
}

TEST_F(Abmessungsseite, BuildingFiguresFollowTheTableTotalWithItsSign) {
    struct Fall {
        double dGeschosse;
        std::vector<TKoerperZeile> koerper;
        const char *sVE, *sAN, *sV;
    };
    TKoerperZeile basis = Koerper("K0", "001", "10", {});
    TKoerperZeile ruecksprung = Koerper("K1", "002", "12", {"4", "2", "2,5"});
    ruecksprung.bAbziehen = true;
    const std::vector<Fall> faelle{
        {0, {basis, ruecksprung}, "480,00", "153,60", "364,80"},
        {4, {basis}, "500,00", "160,00", "400,00"},
        {3, {basis}, "500,00", "160,00", "380,00"},
        {0, {ruecksprung}, "-20,00", "-6,40", "-15,20"},
    };
    rec.dVolumenBerechnet = 500;
    rec.iVolumenAuswahl = 3;
    OeffneRaum();
    for (const Fall& f : faelle) {
        rec.dAnzGeschosse = f.dGeschosse;
        G().setRows(int(f.koerper.size()) + 1);
        for (std::size_t i = 0; i < f.koerper.size(); ++i)
            V().SchreibeZeile(int(i) + 1, f.koerper[i]);
        V().SetzeBasisVolumen(rec.dVolumenBerechnet);
        frm->Timer1Timer();
        EXPECT_EQ(Kind<QLineEdit>(V(), "EdVE")->text(), QString::fromUtf8(f.sVE)) << f.sVE;
        EXPECT_EQ(Kind<QLineEdit>(V(), "EdAN")->text(), QString::fromUtf8(f.sAN)) << f.sVE;
        EXPECT_EQ(Kind<QLineEdit>(V(), "EdV")->text(), QString::fromUtf8(f.sV)) << f.sVE;
    }
}

TEST_F(Abmessungsseite, ANewRowTakesItsHeightFromTheProjectOrTheRowAbove) {
    TQOR_VolumenZeile fremd = Raum(sPj, sHK1, sR2, "Bad");
    fremd.sID = QStringLiteral("73717800000999");
    fremd.sH = QStringLiteral("2,75");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{fremd});
    OeffneRaum();
    {
        auto w = Waehle(40);
        V().BtnNewClick();
    }
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(Sp::H, 1), QStringLiteral("2,75"));
    G().setCell(Sp::HiRi, 1, QStringLiteral("N"));
    G().setCell(Sp::A, 1, QStringLiteral("4"));
    G().setCell(Sp::B, 1, QStringLiteral("5"));
    G().setCell(Sp::H, 1, QStringLiteral("3"));
    frm->Timer1Timer();
    {
        auto w = Waehle(40);
        V().BtnNewClick();
    }
    ASSERT_EQ(G().rows(), 3);
    EXPECT_EQ(G().cell(Sp::H, 2), QStringLiteral("3,00"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 2), QStringLiteral("002"));
    EXPECT_TRUE(hook.shown().isEmpty());
}
