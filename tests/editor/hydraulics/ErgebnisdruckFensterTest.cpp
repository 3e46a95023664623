// One press of "Ergebnisse neu berechnen" in the real editor window is one transaction: the
// circuit's save before it, the results of every heating surface, the circuit record and the chart
// rows are stored whole or not at all, for radiator and underfloor circuits and for every press of
// the flow-temperature search. What a press stores is what it always stored.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Tabellenzeilen.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Schreibschutz.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTest>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace F = HeizkreisFixture;
namespace FF = FBHKreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");
const QString sOrphan = QStringLiteral("73717800000039"); // a radiator row of a room gone from the circuit
const QString sFremd = QStringLiteral("73717800000038");  // an underfloor row in the radiator circuit

class Ergebnisdruck : public EditorFensterTest {
protected:
    Ergebnisdruck() {
        F::Schreibe(sTemp);
        FF::Schreibe(sTemp);
        // Rows the button's press removes: one of a room that left the circuit, one of the other kind.
        TQOR_HK_VentileZeile verwaist = F::Heizkoerper(sOrphan, QStringLiteral("73717800000029"), "700", "nah");
        TQOR_HK_VentileZeile fremd = F::Heizkoerper(sFremd, F::sRaumB, "300", "nah");
        fremd.sBauart = QStringLiteral("Fußbodenheizung");
        FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{verwaist, fremd});
    }
    // The editor on a project, with the circuit current as the tree selects it.
    void Oeffne(const QString& sPjId, const QString& sHKID, const QString& sHKName) {
        Schliesse();
        rec.sProjektID = sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        EditorFensterTest::Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, sHKName);
        frm->Modell().HeizkreisLaden();
        frm->Timer1Timer(); // "Manuell" enables the button
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    bool HakenGezeigt() { return !Kind<QLabel>(h(), "ImOK")->isHidden(); }
    // A room load changed since the last press: the next press stores other results everywhere.
    void AendereLast(const QString& sRaumID, const QString& sLast) {
        TQOR_VolumenZeile raum = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaumID}});
        raum.sBerechnRaumHeizL = sLast;
        raum.sHeizlastTransV = sLast;
        AendereZeile(sTemp, raum, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    // The database file of the project tables, kept aside and put back (the window keeps running).
    QString Datei() const { return platform::db::databaseFile(platform::db::aliasFolder(sTemp)); }
    void Sichere() {
        platform::db::closeConnections();
        QFile::remove(Datei() + QStringLiteral(".vorher"));
        ASSERT_TRUE(QFile::copy(Datei(), Datei() + QStringLiteral(".vorher")));
    }
    void StelleWiederHer() {
        platform::db::closeConnections();
        QFile::remove(Datei());
        ASSERT_TRUE(QFile::copy(Datei() + QStringLiteral(".vorher"), Datei()));
    }
};

// Every row the presses write, in every table, as the presses wrote them before one press became
// one transaction: the button of a radiator circuit (orphan and wrong-kind rows removed), a step
// down, the whole flow-temperature search, and the button and the search of an underfloor circuit.
TEST_F(Ergebnisdruck, ThePressesStoreTheRowsTheyAlwaysStored) {
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    h().BtnVorlRunterClick(nullptr);
    h().BtnVorlErmClick();
    // Above the circuit's maximum: a warning, no finished mark.
    EXPECT_FALSE(HakenGezeigt());
    Oeffne(FF::sPjId, FF::sHKID, FF::sHKName);
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    AendereLast(FF::sRaum, QStringLiteral("900"));
    h().BtnVorlErmClick();
    EXPECT_TRUE(HakenGezeigt());
    // The radiator circuit's search ends above the page's maximum flow temperature: its one box.
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("über der maximalen Vorlauftemperatur")));

    QFile f(QStringLiteral(QOR_HYDRAULIK_DATEN "/Ergebnisdruck.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList erwartet = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A line break inside a value (the stored hints) written as "\n": one row a line.
    QStringList zeilen = databaseRows(sTemp);
    for (QString& z : zeilen)
        z.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    EXPECT_EQ(zeilen.size(), erwartet.size());
    for (qsizetype i = 0; i < std::min(zeilen.size(), erwartet.size()); ++i)
        EXPECT_EQ(zeilen.at(i), erwartet.at(i)) << i;
}

// A database failure at any statement of a press, once or from there on (a full disk), leaves every
// table as it was, says so in the two boxes and shows no finished mark; once nothing fails the press
// stores exactly what an undisturbed press stores. The failures reach the late steps too: the
// circuit record's evaluation, the charts' reads and the end of the transaction.
TEST_F(Ergebnisdruck, AFailureAnywhereInAPressLeavesEveryTableAsItWas) {
    struct Fall {
        const char* sWas;
        bool bFBH;
        bool bKnopf;       // the button (the circuit saved and orphans removed first)
        bool bVollePlatte; // every statement from the n-th on fails
        std::set<QString> erreicht; // routines whose failure must have been met (the charts only
                                    // read: a full disk leaves them be)
    };
    const QString sStep3 = QStringLiteral("Fehler beim DB-Zugriff! \nSchreibeErgebnisseAmHeizkreisStep3");
    const QString sSpezRHL = QStringLiteral("Fehler beim DB-Zugriff! \nGrafikSpezRHL");
    const QString sUeberD = QStringLiteral("Fehler beim DB-Zugriff! \nGrafikUeberD");
    const QString sErgebnis = QStringLiteral("Fehler beim DB-Zugriff - Ergebnisberechnung !");
    const QString sSpeichern = QStringLiteral("Fehler beim DB-Zugriff: HKDatenSpeichern!");
    const std::vector<Fall> faelle{
        {"radiators, button, one failure", false, true, false, {sSpeichern, sErgebnis, sStep3, sSpezRHL, sUeberD}},
        {"radiators, button, full disk", false, true, true, {sSpeichern, sErgebnis, sStep3}},
        {"radiators, no sender, full disk", false, false, true, {sErgebnis, sStep3}},
        {"underfloor, button, one failure", true, true, false, {sSpeichern, sErgebnis, sStep3, sSpezRHL, sUeberD}},
        {"underfloor, no sender, full disk", true, false, true, {sErgebnis, sStep3}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sWas);
        if (fall.bFBH) {
            Oeffne(FF::sPjId, FF::sHKID, FF::sHKName);
        } else {
            // A heat generator for the circuit's 70 °C: a press that stores shows its mark.
            TQOR_VolumenZeile k = *LeseErsteZeile<TQOR_VolumenZeile>(
                sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
            k.sMaxTV = QStringLiteral("75");
            AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
            Oeffne(F::sPjId, F::sHKID, F::sHKName);
        }
        // A press stored before (its finished mark shown), then loads that change every result.
        if (fall.bFBH) {
            AendereLast(FF::sRaum, QStringLiteral("800"));
        } else {
            AendereLast(F::sRaumA, QStringLiteral("800"));
            AendereLast(F::sRaumB, QStringLiteral("800"));
        }
        h().BtnErgebnisseClick(nullptr);
        ASSERT_TRUE(HakenGezeigt());
        if (fall.bFBH) {
            AendereLast(FF::sRaum, QStringLiteral("950"));
        } else {
            // Smaller loads: every result changes and the radiators still cover them (green lights).
            AendereLast(F::sRaumA, QStringLiteral("700"));
            AendereLast(F::sRaumB, QStringLiteral("650"));
        }
        const auto druecke = [&] {
            if (fall.bKnopf)
                Kind<QPushButton>(h(), "BtnErgebnisse")->click();
            else
                h().BtnErgebnisseClick(nullptr);
        };
        // What the undisturbed press stores.
        const QStringList vorher = databaseRows(sTemp);
        Sichere();
        druecke();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const QStringList nachher = databaseRows(sTemp);
        ASSERT_TRUE(HakenGezeigt());
        ASSERT_NE(nachher, vorher);
        StelleWiederHer();
        ASSERT_EQ(databaseRows(sTemp), vorher);

        std::set<QString> getroffen;
        int n = 0;
        for (;; ++n) {
            SCOPED_TRACE(n);
            ASSERT_LT(n, 2000);
            hook.clear();
            h().SetzeAmpeln({});
            platform::db::injectFailureAfter(n, fall.bVollePlatte);
            druecke();
            platform::db::injectFailureAfter(-1);
            if (hook.shown().isEmpty()) {
                EXPECT_EQ(databaseRows(sTemp), nachher);
                EXPECT_TRUE(HakenGezeigt());
                break;
            }
            // The first failure ends the press: one routine's two boxes.
            EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
            getroffen.insert(hook.shown().at(0).text);
            ASSERT_EQ(databaseRows(sTemp), vorher);
            EXPECT_FALSE(HakenGezeigt());
            EXPECT_TRUE(Kind<QProgressBar>(h(), "PB1")->isHidden());
            EXPECT_FALSE(h().Ergebnis.bGespeichert);
        }
        for (const QString& s : fall.erreicht)
            EXPECT_TRUE(getroffen.count(s)) << qPrintable(s);
        StelleWiederHer();
    }
}

// The flow-temperature search is one transaction: a failure in the middle of its third press ends
// the search with every table as it was before the search, and one pair of boxes.
TEST_F(Ergebnisdruck, AFailureInTheSearchLeavesEveryTableAsBeforeIt) {
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    Sichere();
    // Each press begins with the progress bar at 10: the rows then, and the statements of each press.
    std::vector<QStringList> vorDruck;
    std::vector<int> anweisungen;
    bool bLiest = false;
    const auto beobachte = [&] {
        QObject::connect(Kind<QProgressBar>(h(), "PB1"), &QProgressBar::valueChanged, Kind<QProgressBar>(h(), "PB1"),
                         [&](int i) {
                             if (i != 10)
                                 return;
                             bLiest = true;
                             vorDruck.push_back(databaseRows(sTemp));
                             bLiest = false;
                             anweisungen.push_back(0);
                         });
    };
    beobachte();
    int iFehlerBei = -1; // statement of the third press that fails
    platform::db::observeStatements([&](const QString&) {
        if (bLiest || anweisungen.empty())
            return;
        if (++anweisungen.back() == iFehlerBei && anweisungen.size() == 3)
            platform::db::injectFailureAfter(0);
    });
    h().BtnVorlErmClick();
    // Only the box of a flow temperature above the page's maximum.
    ASSERT_FALSE(hook.captions().contains(QStringLiteral("DB-Fehler"))) << qPrintable(hook.captions().join(QLatin1Char('|')));
    ASSERT_GE(anweisungen.size(), 4U);
    iFehlerBei = anweisungen[2] / 2;

    StelleWiederHer();
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    const QStringList vorSuche = databaseRows(sTemp);
    beobachte();
    vorDruck.clear();
    anweisungen.clear();
    hook.clear();
    h().BtnVorlErmClick();
    platform::db::injectFailureAfter(-1);
    platform::db::observeStatements({});
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    ASSERT_EQ(vorDruck.size(), 3U) << "the search ends with the failing press";
    EXPECT_NE(vorDruck[2], vorDruck[1]) << "the presses before it wrote";
    EXPECT_EQ(databaseRows(sTemp), vorSuche) << "as before the search";
    EXPECT_FALSE(HakenGezeigt());
    EXPECT_FALSE(h().bVorlaufErmittlung);
}

// Texts an archive of an earlier version brought longer than their columns (a remark of 3 000
// characters, a circuit name of 62) stay whole through the presses that do not change them: the
// button's (which saves the circuit's fields first), a step's and the search's. The rows of the
// heating surfaces carry the whole name.
TEST_F(Ergebnisdruck, LongStoredTextsStayWholeThroughEveryPress) {
    QString sAnmerkung;
    for (int i = 0; sAnmerkung.size() < 3000; ++i)
        sAnmerkung += QStringLiteral("Anmerkung %1 des Beraters zum Heizkreis. ").arg(i);
    sAnmerkung = sAnmerkung.left(3000);
    const QString sName = QStringLiteral("Heizkreis Nord Erdgeschoss und Obergeschoss mit Hobbyraum, alt");
    ASSERT_EQ(sName.size(), 62);
    TQOR_VolumenZeile k = *LeseErsteZeile<TQOR_VolumenZeile>(
        sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    k.sAnmerkungen = sAnmerkung;
    k.sHKName = sName;
    k.sMaxTV = QStringLiteral("90");
    AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    const auto pruefe = [&](const char* sWann) {
        SCOPED_TRACE(sWann);
        ASSERT_FALSE(hook.captions().contains(QStringLiteral("DB-Fehler"))) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const TQOR_VolumenZeile kreis = *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
        EXPECT_EQ(kreis.sAnmerkungen.size(), 3000);
        EXPECT_EQ(kreis.sAnmerkungen, sAnmerkung);
        EXPECT_EQ(kreis.sHKName, sName);
        const QList<TQOR_HK_VentileZeile> zeilen =
            LeseZeilen<TQOR_HK_VentileZeile>(sTemp, {{HV::PjId, F::sPjId}, {HV::HKID, F::sHKID}});
        ASSERT_FALSE(zeilen.isEmpty());
        for (const TQOR_HK_VentileZeile& z : zeilen)
            EXPECT_EQ(z.sHKName, sName) << qPrintable(z.sID);
    };
    Oeffne(F::sPjId, F::sHKID, sName);
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    pruefe("the button");
    h().BtnVorlRunterClick(nullptr);
    pruefe("a step");
    h().BtnVorlErmClick();
    pruefe("the search");
    Oeffne(F::sPjId, F::sHKID, sName);
    Kind<QPushButton>(h(), "BtnErgebnisse")->click();
    pruefe("the button after opening again");
    // The memo shows the whole remark, and an edit inside it is stored with all the rest.
    auto* memo = Kind<QPlainTextEdit>(*frm->Teil<THeizkreisSeite>(), "MemoAnmerkungen");
    EXPECT_EQ(memo->toPlainText(), sAnmerkung);
    QTextCursor c = memo->textCursor();
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    QTest::keyClicks(memo, QStringLiteral("X"));
    const QString sGeaendert = sAnmerkung.left(1) + QLatin1Char('X') + sAnmerkung.mid(2);
    EXPECT_EQ(memo->toPlainText(), sGeaendert);
    frm->Teil<THeizkreisSeite>()->HKDatenSpeichern();
    EXPECT_EQ(LeseErsteZeile<TQOR_VolumenZeile>(
                  sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}})
                  ->sAnmerkungen,
              sGeaendert);
    // A remark the planner changes is stored as the memo holds it.
    memo->setPlainText(QStringLiteral("Neu"));
    frm->Teil<THeizkreisSeite>()->HKDatenSpeichern();
    EXPECT_EQ(LeseErsteZeile<TQOR_VolumenZeile>(
                  sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}})
                  ->sAnmerkungen,
              QStringLiteral("Neu"));
}

// On a database that refuses every write (a read-only file), after the start has said so once,
// every action of the hydraulics that stores says on each click, once, that nothing was stored: the
// press, a step of the flow temperature or of the smallest differential pressure, the search, the
// valve swap, a remark template stored or applied. The page then shows the circuit as stored. A
// press whose results are those already stored stores nothing and stays quiet.
TEST_F(Ergebnisdruck, OnAReadOnlyDatabaseEveryActionSaysOncePerClickThatNothingWasStored) {
    const SchreibschutzVergessen vergessen{sTemp};
    struct Fall {
        const char* sWas;
        std::function<void()> klick;
    };
    const std::vector<Fall> faelle{
        {"Ergebnisse neu berechnen...", [&] { Kind<QPushButton>(h(), "BtnErgebnisse")->click(); }},
        {"the plant page's button", [&] { Kind<QPushButton>(h(), "BtnErgUpdate")->click(); }},
        {"a step up", [&] { Kind<QToolButton>(h(), "BtnVorlHoch")->click(); }},
        {"the smallest pressure a step down", [&] { h().BtnPMinRunterClick(); }},
        {"the search", [&] { Kind<QPushButton>(h(), "BtnVorlErm")->click(); }},
        {"the valve swap",
         [&] {
             auto* hersteller = Kind<QComboBox>(h(), "CBVHerst1");
             const int i = hersteller->findText(QStringLiteral("Beispiel"));
             ASSERT_GE(i, 0);
             hersteller->setCurrentIndex(i);
             emit hersteller->activated(i);
             auto* typ = Kind<QComboBox>(h(), "CBVTyp1");
             typ->setCurrentIndex(typ->findText(QStringLiteral("TV generisch")));
             ASSERT_GE(typ->currentIndex(), 0);
             Kind<QPushButton>(h(), "BtnTausch")->click();
         }},
        {"the remark stored as a template",
         [&] {
             hook.answer(platform::Answer::Yes);
             Kind<QPushButton>(h(), "BitBtn18")->click();
         }},
        {"a template applied",
         [&] {
             if (Kind<QWidget>(h(), "PnlAnm")->isHidden())
                 h().ImageAnmClick(); // the templates' panel
             Kind<platform::Grid>(h(), "GrdAnm")->selectCell(0, 1);
             Kind<QPushButton>(h(), "BitBtn13")->click();
         }},
    };
    TQOR_VolumenZeile k = *LeseErsteZeile<TQOR_VolumenZeile>(
        sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    k.sMaxTV = QStringLiteral("90");
    k.sAnmerkungen = QStringLiteral("Thermostatköpfe tauschen.");
    AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    h().BtnErgebnisseClick(nullptr); // a stored result
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    {
        // A press whose results are those stored has nothing to store: it is no failure there.
        const QStringList gespeichert = databaseRows(sTemp);
        platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
        Kind<QPushButton>(h(), "BtnErgUpdate")->click();
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_TRUE(h().Ergebnis.bGespeichert);
        EXPECT_EQ(databaseRows(sTemp), gespeichert);
        platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 0")).execSql();
    }
    // A room's load changed since: every press from here stores other results.
    AendereLast(F::sRaumA, QStringLiteral("750"));
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    const QStringList vorher = databaseRows(sTemp);
    const TQOR_VolumenZeile kreis = *LeseErsteZeile<TQOR_VolumenZeile>(
        sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
    platform::setReadOnlySaid(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            hook.clear();
            f.klick();
            const QList<platform::ShownMessage> boxen = hook.shown();
            const auto gesagt = std::count_if(boxen.cbegin(), boxen.cend(), [](const platform::ShownMessage& m) {
                return m.text.contains(QStringLiteral("nicht gespeichert")) &&
                       m.text.contains(QStringLiteral("schreibgeschützt"));
            });
            EXPECT_EQ(gesagt, 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_FALSE(hook.captions().contains(QStringLiteral("SQL Error")));
            EXPECT_EQ(databaseRows(sTemp), vorher);
            // The page shows what is stored: the model's record, the flow temperature, the hints.
            EXPECT_EQ(frm->Modell().Heizkreis().sGewVorlaufTemp, kreis.sGewVorlaufTemp);
            EXPECT_EQ(frm->Modell().Heizkreis().dPMinVorgabe, kreis.dPMinVorgabe);
            EXPECT_EQ(frm->Modell().Vorlauf(), TBib::Text2Zahl(kreis.sGewVorlaufTemp));
            EXPECT_EQ(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(), GespeicherteHinweise(kreis));
            EXPECT_FALSE(h().Ergebnis.bGespeichert);
        }
    }
}

// A search that a read-only database refuses once its checks have passed (a file the program may
// read but not write: the removal of orphan rows finds none and writes nothing, the first press
// is refused) leaves the results page as the planner had it: scrolled where it was, its page
// controls at the pages they showed, the focus on the button clicked; the next click lands where
// the planner aims it.
TEST_F(Ergebnisdruck, ASearchAReadOnlyDatabaseRefusesLeavesThePageWhereItWas) {
    const SchreibschutzVergessen vergessen{sTemp};
    platform::setScreenSizeOverride(QSize(1024, 700));
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    h().BtnErgebnisseClick(nullptr); // a stored result: its grid on the page
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    frm->show();
    platform::activatePage(frm->TabHKErg);
    platform::activatePage(h().SeiteSpezHL());
    platform::activatePage(frm->TabAnmerkung);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto* rollbereich = qobject_cast<QScrollArea*>(frm->TabHKErg->parentWidget()->parentWidget());
    ASSERT_NE(rollbereich, nullptr);
    ASSERT_GT(rollbereich->verticalScrollBar()->maximum(), 0) << "the page scrolls at 1024 x 700";
    rollbereich->verticalScrollBar()->setValue(0);
    const QStringList vorher = databaseRows(sTemp);

    // From the first write on the database refuses, as a read-only file does.
    bool bSchreibschutz = false;
    platform::db::observeStatements([&](const QString& sql) {
        const QString s = sql.trimmed().toUpper();
        if (!bSchreibschutz && (s.startsWith(QLatin1String("UPDATE")) || s.startsWith(QLatin1String("INSERT")))) {
            bSchreibschutz = true;
            platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
        }
    });
    hook.clear();
    auto* knopf = Kind<QPushButton>(h(), "BtnVorlErm");
    QTest::mouseClick(knopf, Qt::LeftButton);
    platform::db::observeStatements({});
    ASSERT_TRUE(bSchreibschutz);
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_TRUE(hook.shown().first().text.contains(QStringLiteral("schreibgeschützt")));
    EXPECT_EQ(databaseRows(sTemp), vorher);
    QApplication::processEvents();
    EXPECT_EQ(rollbereich->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(platform::isActivePage(h().SeiteSpezHL()));
    EXPECT_TRUE(platform::isActivePage(frm->TabAnmerkung));
    EXPECT_EQ(QApplication::focusWidget(), knopf);
}

} // namespace
