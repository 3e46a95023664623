// "Ergebnisse neu berechnen" in the real editor window: the circuit of HeizkreisFixture.h is
// calculated through the results page's button, its results stored and its hints shown.

#include "editor/hydraulics/THydraulik.h"

#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/AnderesProgramm.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/ZahlenfeldProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;
namespace FF = FBHKreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

class ErgebnisseFenster : public EditorFensterTest {
protected:
    ErgebnisseFenster() {
        F::Schreibe(sTemp);
        // A heat generator for the circuit's 70 °C: no warning of its maximum.
        TQOR_VolumenZeile k = Kreis();
        k.sMaxTV = QStringLiteral("75");
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
        Oeffne(F::sPjId, F::sHKID, F::sHKName);
    }
    // The editor on the project, with the circuit as the tree selects it.
    void Oeffne(const QString& sPjId, const QString& sHKID, const QString& sHKName) {
        Schliesse();
        rec.sProjektID = sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        EditorFensterTest::Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, sHKName);
        frm->Modell().HeizkreisLaden();
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    TQOR_VolumenZeile Kreis() const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }

};

TEST_F(ErgebnisseFenster, TheButtonCalculatesStoresAndShowsTheHints) {
    // "Manuell eingestellte Vorlauftemperatur" of the stored circuit enables the button.
    ASSERT_TRUE(Kind<QRadioButton>(h(), "RBManu")->isChecked());
    frm->Timer1Timer();
    ASSERT_TRUE(Kind<QPushButton>(h(), "BtnErgebnisse")->isEnabled());
    // Another page is in front: the hints come to the front with the results.
    platform::activatePage(Kind<QWidget>(*frm, "TabRegler"));
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));

    const TQOR_VolumenZeile k = Kreis();
    EXPECT_EQ(k.sGewVorlaufTemp, QStringLiteral("70"));
    EXPECT_EQ(k.sBerechnRaumHeizL, QStringLiteral("2,1"));
    EXPECT_EQ(k.sFoerderhPumpeGew, QStringLiteral("150"));
    EXPECT_EQ(k.sSteil, QStringLiteral("1,4"));
    const auto a = LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000031")}});
    EXPECT_EQ(a->sRuecklTemp, QStringLiteral("55"));
    EXPECT_EQ(a->sM_str, QStringLiteral("45,93"));
    EXPECT_FALSE(a->sVe.isEmpty());

    // The hint memo, the reloaded slope and the finished state.
    EXPECT_EQ(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(),
              QStringLiteral("Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!\n"));
    EXPECT_EQ(
        frm->Teil<THydraulik>()->slHinweiseRaum,
        QStringList{QStringLiteral("Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!")});
    EXPECT_EQ(frm->PageControl3->currentWidget(), Kind<QWidget>(*frm, "TabHinweis"));
    EXPECT_EQ(Kind<QLineEdit>(h(), "EdSteil")->text(), QStringLiteral("1,4"));
    EXPECT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
    EXPECT_EQ(Kind<QProgressBar>(h(), "PB1")->value(), 100);
    EXPECT_EQ(frm->Teil<THydraulik>()->slRaumIDs.size(), 3);
    EXPECT_FALSE(frm->Teil<THydraulik>()->slLogDruck.isEmpty());
    // The next tick puts the finished progress bar away.
    frm->Timer1Timer();
    EXPECT_TRUE(Kind<QProgressBar>(h(), "PB1")->isHidden());
}

TEST_F(ErgebnisseFenster, AnAutomaticFlowTemperatureKeepsTheButtonDisabled) {
    Kind<QRadioButton>(h(), "RBAuto")->setChecked(true);
    frm->Timer1Timer();
    EXPECT_FALSE(Kind<QPushButton>(h(), "BtnErgebnisse")->isEnabled());
}

TEST_F(ErgebnisseFenster, AFailedWriteShowsTheTwoBoxesAndKeepsTheShownResults) {
    frm->Timer1Timer(); // enables the button ("Manuell")
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    ASSERT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
    const QString sMemo = Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText();
    const TQOR_VolumenZeile vorher = Kreis();
    // The next run would store other results; the database refuses its first write.
    TQOR_VolumenZeile raum = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaumA}});
    raum.sBerechnRaumHeizL = QStringLiteral("1500");
    AendereZeile(sTemp, raum, {V::PjID, V::HKID, V::RaumID, V::ID});
    // Whichever statement fails, the shown and the stored results stay those of the last run.
    int n = 0;
    for (;; ++n) {
        hook.clear();
        platform::db::injectFailureAfter(n);
        h().BtnErgebnisseClick(nullptr);
        platform::db::injectFailureAfter(-1);
        if (Kreis() != vorher)
            break; // stored whole (a later failure can only hit the reload)
        ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}))
            << n;
        ASSERT_EQ(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(), sMemo) << n;
    }
    EXPECT_GT(n, 5);
    EXPECT_NE(Kreis().sVolStrom, vorher.sVolStrom); // the larger load needs more water
}

TEST_F(ErgebnisseFenster, AFullDiskDuringTheStoreIsReportedUndoneAndLaterSavesAreStored) {
    frm->Timer1Timer(); // enables the button ("Manuell")
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    ASSERT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
    TQOR_VolumenZeile raum = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaumA}});
    raum.sBerechnRaumHeizL = QStringLiteral("1500");
    AendereZeile(sTemp, raum, {V::PjID, V::HKID, V::RaumID, V::ID});
    // A field save of the page: the slope typed and stored.
    const auto SteilEintragen = [&](const QString& s) {
        Kind<QLineEdit>(h(), "EdSteil")->setText(s);
        h().HeizkreisFelderSpeichern();
    };
    const QString sVolStromVorher = Kreis().sVolStrom;
    // Every statement from the n-th of the run on fails, as on a full disk, until space is freed.
    int n = 0;
    int iSpeicherFehler = 0;
    for (;; ++n) {
        SCOPED_TRACE(n);
        const QStringList vorher = databaseRows(sTemp);
        hook.clear();
        platform::db::injectFailureAfter(n, true);
        h().BtnErgebnisseClick(nullptr);
        platform::db::injectFailureAfter(-1);
        if (hook.shown().isEmpty())
            break; // nothing failed any more
        // The routine that failed says so in its two boxes, and the press (one transaction) leaves
        // the database as it was, whichever of its routines failed.
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        EXPECT_EQ(databaseRows(sTemp), vorher);
        if (hook.shown().at(0).text == QLatin1String("Fehler beim DB-Zugriff - Ergebnisberechnung !"))
            ++iSpeicherFehler;
        // A field save fails the same way, then works once there is space again.
        hook.clear();
        const QStringList vorSpeichern = databaseRows(sTemp);
        platform::db::injectFailureAfter(0, true);
        SteilEintragen(QStringLiteral("1,05"));
        platform::db::injectFailureAfter(-1);
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        EXPECT_EQ(databaseRows(sTemp), vorSpeichern);
        const QString sSteil = QStringLiteral("1,%1").arg(n % 9 + 1);
        SteilEintragen(sSteil);
        platform::db::closeConnections(); // a write left in an open transaction would be lost here
        ASSERT_EQ(Kreis().sSteil, sSteil);
    }
    EXPECT_GT(iSpeicherFehler, 5);
    EXPECT_NE(Kreis().sVolStrom, sVolStromVorher); // the larger load needs more water
}

// A press while another program holds the database (a writer in its transaction, or one that
// locks it even against reading): one pair of boxes, whose second says so in the planner's words
// rather than the engine's "database is locked"; nothing is stored and the page keeps the results
// of the last run.
TEST_F(ErgebnisseFenster, APressWhileAnotherProgramHoldsTheDatabaseSaysSoOnceInThePlannersWords) {
    frm->Timer1Timer(); // enables the button ("Manuell")
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    ASSERT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
    const QString sMemo = Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText();
    // The next run would store other results.
    TQOR_VolumenZeile raum = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaumA}});
    raum.sBerechnRaumHeizL = QStringLiteral("1500");
    AendereZeile(sTemp, raum, {V::PjID, V::HKID, V::RaumID, V::ID});
    for (const auto e : {AnderesProgramm::Sperre::Schreiber, AnderesProgramm::Sperre::Exklusiv}) {
        SCOPED_TRACE(AnderesProgramm::Name(e));
        const QStringList vorher = databaseRows(sTemp);
        hook.clear();
        {
            const AnderesProgramm anderes(tmp.file(QStringLiteral("database_qor/temp")), e);
            h().BtnErgebnisseClick(nullptr);
        }
        EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const QStringList ursachen = Ursachen(hook);
        ASSERT_EQ(ursachen.size(), 1);
        EXPECT_TRUE(SagtSperre(ursachen.first())) << qPrintable(ursachen.first());
        EXPECT_EQ(databaseRows(sTemp), vorher);
        EXPECT_EQ(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(), sMemo);
    }
}

TEST_F(ErgebnisseFenster, ASelectionShowsTheStoredMarkAndAFailedCheckPutsTheBarAway) {
    frm->Timer1Timer(); // enables the button ("Manuell")
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    ASSERT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
    // Selected again, the circuit shows its stored result on its results page: it holds, so the mark.
    platform::activatePage(frm->TabHKErg);
    h().AuswahlHeizkreis();
    EXPECT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());

    // A radiator without valve maker stops the next run with its one box.
    auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000031")}});
    z.sVHersteller.clear();
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    hook.clear();
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    EXPECT_TRUE(Kind<QProgressBar>(h(), "PB1")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
}

TEST_F(ErgebnisseFenster, ARefusedRunLeavesNoHintsMarkOrGreenLightsOfTheRunBefore) {
    frm->Timer1Timer(); // enables the button ("Manuell")
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    ASSERT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
    ASSERT_FALSE(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText().isEmpty());

    // A radiator without valve maker: the check refuses the next run with its one box.
    auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000031")}});
    z.sVHersteller.clear();
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    h().SetzeAmpeln({}); // as a green run before would have left them
    const TQOR_VolumenZeile vorher = Kreis();
    hook.clear();
    h().BtnErgebnisseClick(nullptr);
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
    EXPECT_TRUE(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText().isEmpty());
    EXPECT_TRUE(frm->Teil<THydraulik>()->slHinweiseRaum.isEmpty());
    EXPECT_FALSE(AlleAmpelnGruen(h().Ampeln, false));
    EXPECT_FALSE(AlleAmpelnGruen(h().Ampeln, true));
    EXPECT_EQ(Kreis(), vorher); // nothing written

    // A stored value no radiator has stops the run as well: its hint is all the memo shows.
    z.sVHersteller = QStringLiteral("Beispiel");
    z.sLeistung = QStringLiteral("1e308");
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    h().SetzeAmpeln({});
    hook.clear();
    h().BtnErgebnisseClick(nullptr);
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
    EXPECT_TRUE(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText().contains(QStringLiteral("'Leistung' 1E308 W liegt außerhalb")))
        << qPrintable(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText());
    EXPECT_FALSE(AlleAmpelnGruen(h().Ampeln, false));
    EXPECT_EQ(Kreis(), vorher);
}

TEST_F(ErgebnisseFenster, AParallelShiftOutsideZeroToTwoIsRefused) {
    struct Fall {
        const char* sWert;
        bool bGespeichert;
    };
    for (const Fall& f : {Fall{"2,5", false}, Fall{"0", true}, Fall{"2", true}}) {
        hook.clear();
        GibEin(Kind<QLineEdit>(h(), "EdParal"), QString::fromLatin1(f.sWert));
        h().EdParalExit();
        EXPECT_EQ(Kreis().sParal == QString::fromLatin1(f.sWert), f.bGespeichert) << f.sWert;
        EXPECT_EQ(hook.captions().contains(QStringLiteral("Wertebereichsprüfung")), !f.bGespeichert)
            << f.sWert;
    }
}

// The underfloor circuit of FBHKreisFixture.h through the results page's button.
class ErgebnisseFensterFBH : public ErgebnisseFenster {
protected:
    ErgebnisseFensterFBH() {
        FF::Schreibe(sTemp);
        Oeffne(FF::sPjId, FF::sHKID, FF::sHKName);
    }
};

TEST_F(ErgebnisseFensterFBH, AnUnderfloorCircuitAt49DegreesOrBelowShowsItsFlowTemperatureFound) {
    frm->Timer1Timer();
    h().BtnErgebnisseClick(nullptr);
    ASSERT_TRUE(h().Ergebnis.bGespeichert) << qPrintable(hook.captions().join(QLatin1Char('|')));
    ASSERT_LE(h().Ergebnis.rechnung.dVorlaufC, 49);
    EXPECT_FALSE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());

    // A zone too small, 600 W for 800 W (80 W/m², within what its floor may give), needs 55 °C:
    // a design with the warning, and no mark beside it.
    auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, FF::sZone}});
    z.sLeistung = QStringLiteral("600");
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    h().BtnErgebnisseClick(nullptr);
    ASSERT_TRUE(h().Ergebnis.bGespeichert);
    ASSERT_EQ(h().Ergebnis.rechnung.dVorlaufC, 55);
    EXPECT_FALSE(h().Ergebnis.rechnung.bOhneDurchfluss);
    EXPECT_TRUE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());
    EXPECT_TRUE(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText().contains(QStringLiteral(">49 Grad")));
}

} // namespace
