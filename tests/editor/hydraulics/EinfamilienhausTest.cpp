// A small house planned end to end in the real editor window: a radiator circuit and an underfloor
// circuit calculated with "Ergebnisse neu berechnen", balanced to the central pump, and the radiator
// circuit's flow temperature searched. The expected numbers were worked by hand from the calculation
// rules with the shipped example catalogues, not taken from this program.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"

#include "tests/editor/hydraulics/EinfamilienhausFixture.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace P = Einfamilienhaus;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace SE = Spalten::QOR_SonderEB;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

// The stored value of a column as text, numbers in the editor's form.
template <typename Zeile> QString Gespeichert(const Zeile& z, QLatin1String sSpalte) {
    const QVariant v = z.Werte().value(Zeile::Spalten().indexOf(sSpalte));
    return v.typeId() == QMetaType::Double ? TBib::FloatToStr(v.toDouble()) : v.toString();
}

// Compares the stored texts of the columns with the expected ones, in the same order.
template <typename Zeile>
void Vergleiche(const Zeile& z, const std::vector<QLatin1String>& spalten,
                const std::vector<const char*>& werte, const QString& sWo) {
    ASSERT_EQ(spalten.size(), werte.size()) << qPrintable(sWo);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        EXPECT_EQ(Gespeichert(z, spalten[i]), QString::fromUtf8(werte[i]))
            << qPrintable(sWo) << " " << spalten[i].data();
}

class Einfamilienhaus : public EditorFensterTest {
protected:
    Einfamilienhaus() {
        P::Schreibe(sTemp);
        rec.sProjektID = P::sPjId;
        rec.sProjektName = QStringLiteral("Einfamilienhaus Lindenweg");
        rec.dAussenTempNorm = -12;
        Oeffne();
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& hk() { return *frm->Teil<THeizkreisSeite>(); }
    platform::Grid& g() { return *Kind<platform::Grid>(h(), "GrdErg"); }
    // The circuit selected in the tree and calculated as the button does: green, and no hint but
    // the one given.
    void Berechne(const QString& sHKID, const QString& sName, const QString& sHinweis = QString()) {
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, sName);
        hk().HKDatenLaden();
        h().BtnErgebnisseClick(Kind<QPushButton>(h(), "BtnErgebnisse"));
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(),
                  sHinweis.isEmpty() ? QString() : sHinweis + QLatin1Char('\n'));
        EXPECT_TRUE(h().AlleAmpelnGruen());
    }
    // The radiator circuits run at 70 °C; their heat generator's maximum reads 60 °C (none stored).
    static QString Ueber60(const char* sVorlauf) {
        return QStringLiteral("Die ermittelte Vorlauftemperatur von %1 °C liegt über der maximalen "
                              "Vorlauftemperatur des Heizkreises von 60 °C!")
            .arg(QLatin1String(sVorlauf));
    }
    static TQOR_VolumenZeile Kreis(const QString& sHKID) {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, P::sPjId}, {V::HKID, sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    static TQOR_HK_VentileZeile Flaeche(int iNr) {
        return *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, P::Id(30 + iNr)}});
    }
    QStringList Spalte(int iSpalte, int iBis) {
        QStringList sl;
        for (int r = 1; r <= iBis; ++r)
            sl << g().cell(iSpalte, r);
        return sl;
    }

};

TEST_F(Einfamilienhaus, PlannedFromTheRoomsToTheCentralPumpAndTheLowestFlowTemperature) {
    // ---- Radiator circuit at 70 °C, above its heat generator's 60 °C: the one warning ----
    Berechne(P::sHK, P::sHKName, Ueber60("70"));
    // Share by catalogue output, output at the room temperature (24 °C lowers it, 18 °C raises it),
    // return temperature from the 0.1 K scan against the rated excess temperature over the room's
    // own temperature (EN 442: the bathroom at 24 °C returns at 51 °C, not 56.3 °C as when its
    // output was corrected for the room twice), flows; the valve pressure after a third, two thirds
    // or all of the network pressure by distance; kv and the first setting of the example valve
    // reaching it.
    const std::vector<QLatin1String> hkSpalten = {
        HV::AnteilRHL, HV::NormLeistungKor, HV::F,   HV::RuecklTemp, HV::PTatsaechl, HV::M_str,
        HV::M_str15,   HV::VLTempErfHK,     HV::Dpv, HV::Kv,         HV::Ve};
    const std::vector<std::pair<int, std::vector<const char*>>> heizkoerper = {
        {1, {"788,36", "1022", "0,77", "52,7", "789,29", "39,23", "45,24", "64", "85,3", "0,134", "4"}},
        {2, {"861,64", "1117", "0,77", "52,7", "862,66", "42,88", "49,45", "64", "71,5", "0,16", "5"}},
        {3, {"720", "979", "0,74", "50,1", "720,91", "31,15", "41,32", "62", "85,3", "0,107", "4"}},
        {4, {"780", "1079", "0,72", "51", "781,51", "35,37", "44,8", "62", "57,6", "0,147", "5"}},
        {5, {"620", "817", "0,76", "50,4", "620,53", "27,22", "35,57", "62", "57,6", "0,113", "4"}},
    };
    for (const auto& [iNr, werte] : heizkoerper)
        Vergleiche(Flaeche(iNr), hkSpalten, werte, QStringLiteral("Heizkörper %1").arg(iNr));
    // The living room holds the largest load factor.
    EXPECT_EQ(Flaeche(1).sVeText, QStringLiteral("Thermisch ungünstigste Heizfläche; "));
    EXPECT_EQ(Flaeche(3).sVeText, QString());

    // Totals to 0.1 kW; the flow ratio (175.85 / 216.38)² scales 1.5 mbar/m over 42 m; the F ratio
    // 1.07 keeps the authority 0.3; the heat meter before the regulator adds to the head, the dirt
    // trap after it to the requirement; P-min 100 mbar becomes the regulator's set value and the
    // circuit's pressure; without its own pump the head chosen is the head needed.
    const std::vector<QLatin1String> kreisLasten = {
        V::Flaeche, V::BerechnRaumHeizL, V::HeizlastTransV, V::HeizlastLuefV, V::TranWBR, V::SpezRaumHeizL,
        V::Steil,   V::HKDimFaktor,      V::HKDimText,      V::BWOel,         V::BWGas,   V::NTReady,
        V::Hinweise};
    Vergleiche(
        Kreis(P::sHK), kreisLasten,
        // No condensing operation at a flow above the 60 °C the boiler gives (its warning stands).
        {"63,9", "3,7", "2,6", "0,9", "0,2", "57,9", "1,4", "1,07", "einheitlich", "", "", "", "ja"},
        P::sHKName);
    const std::vector<QLatin1String> kreisDruecke = {V::VolStrom,
                                                     V::VolStrom15,
                                                     V::DiffDruck,
                                                     V::DiffDruckMin,
                                                     V::FoerderhPumpeErf,
                                                     V::FoerderhPumpeGew,
                                                     V::FoerderhPumpeGewM,
                                                     V::SonderEBDruckVor,
                                                     V::SonderEBDruckNach,
                                                     V::DDRVon,
                                                     V::DPNetz,
                                                     V::DPSystem,
                                                     V::DPVentileWeit,
                                                     V::DPVentileMittel,
                                                     V::DPVentileNah,
                                                     V::RWert,
                                                     V::SpezVeNMF};
    Vergleiche(Kreis(P::sHK), kreisDruecke,
               {"176", "216", "60,58", "100", "167", "167", "1,67", "17,2", "0,8", "100", "41,6", "100", "58",
                "71", "85", "0,66", "000"},
               P::sHKName);
    EXPECT_NEAR(TBib::Text2Zahl(Kreis(P::sHK).sRuecklaufTemp), 51.5414517, 1e-7); // stored unrounded

    // The grid: the upper storey first; controllability and flow ratio per row; the totals row.
    EXPECT_EQ(Spalte(2, 5), (QStringList{QStringLiteral("Bad"), QStringLiteral("Schlafen"),
                                         QStringLiteral("Wohnen"), QString(), QStringLiteral("Küche")}));
    EXPECT_EQ(Spalte(26, 5),
              (QStringList{QStringLiteral("0,41"), QStringLiteral("0,38"), QStringLiteral("0,35"),
                           QStringLiteral("0,35"), QStringLiteral("0,4")}));
    EXPECT_EQ(Spalte(27, 5),
              (QStringList{QStringLiteral("0,79"), QStringLiteral("0,77"), QStringLiteral("0,87"),
                           QStringLiteral("0,87"), QStringLiteral("0,75")}));
    EXPECT_EQ(g().cell(11, 6), QStringLiteral("52"));
    EXPECT_EQ(g().cell(12, 6), QStringLiteral("18"));
    EXPECT_EQ(g().cell(21, 6), QStringLiteral("175,9"));
    EXPECT_EQ(g().cell(35, 6), QStringLiteral("216,4"));
    EXPECT_EQ(g().cell(8, 8), QStringLiteral("17,2 mbar-vor\n0,8 mbar-nach"));
    EXPECT_EQ(Kind<QLabel>(hk(), "LabPumpe")->text(), QStringLiteral("1,67 m"));
    EXPECT_EQ(Kind<QLabel>(hk(), "LabRuecklauf")->text(), QStringLiteral("52°C"));

    // ---- Underfloor circuit: the shower room needs 41.2 °C, above the 35 °C chosen ----
    Berechne(P::sFBH, P::sFBHName);
    // At 24 °C the zone's 947 W at 50/40/20 °C give 791 W, F 0.66 against them; the excess its
    // 520 W need over the room is what 0.66 × 791 / 947 of the rated output needs at 20 °C (EN 1264:
    // the output follows the excess over the room; 43.8 °C when the room was corrected for twice).
    // Its loop (72 m at 1.084 mbar/m) and the supply line are the largest drop, plus the manifold
    // valve fully open. Recomputed with an independent model of the circuit that first reproduced
    // every number of the double correction.
    const std::vector<QLatin1String> fbhSpalten = {
        HV::AnteilRHL, HV::NormLeistungKor, HV::F,          HV::VLTempErfHK, HV::RuecklTemp, HV::M_str,
        HV::M_str_min, HV::M_str15,         HV::Entfernung, HV::DpVert,      HV::Dpv,        HV::Kv,
        HV::VeFBH};
    Vergleiche(Flaeche(6), fbhSpalten,
               {"450", "1311", "0,34", "32,1", "26,2", "29,67", "0,49", "29,67", "0,104", "2,72", "134,6",
                "0,081", "2"},
               QStringLiteral("Flur"));
    Vergleiche(Flaeche(7), fbhSpalten,
               {"520", "791", "0,66", "41,2", "36,2", "102,51", "1,71", "34,29", "1,084", "2,72", "66,4",
                "0,398", "5"},
               QStringLiteral("Duschbad"));
    EXPECT_EQ(Flaeche(7).sVeText,
              QStringLiteral("Thermisch ungünstigste Heizfläche; Hydraulisch ungünstigste Heizfläche; "));
    const std::vector<QLatin1String> fbhKreisSpalten = {
        V::GewVorlaufTemp,   V::NTReady,           V::Flaeche,   V::BerechnRaumHeizL, V::SpezRaumHeizL,
        V::VolStrom,         V::VolStrom15,        V::DiffDruck, V::DiffDruckMin,     V::FoerderhPumpeErf,
        V::FoerderhPumpeGew, V::SonderEBDruckNach, V::DPNetz,    V::DPSystem,         V::Steil,
        V::HKDimFaktor,      V::HKDimText};
    Vergleiche(Kreis(P::sFBH), fbhKreisSpalten,
               {"41,2", "x", "17,5", "1", "57,14", "132", "64", "85,3", "100", "100", "150", "2,8", "82,5",
                "150", "0,6", "1,94", "uneinheitlich"},
               P::sFBHName);
    EXPECT_NEAR(TBib::Text2Zahl(Kreis(P::sFBH).sRuecklaufTemp), 33.9421434, 1e-7);
    EXPECT_EQ(g().cell(11, 3), QStringLiteral("34"));
    EXPECT_EQ(g().cell(12, 3), QStringLiteral("7,2"));
    EXPECT_EQ(Kind<QLabel>(hk(), "LabPumpe")->text(), QStringLiteral("1,50 m"));

    // ---- Central pump: the radiator circuit sets 70 °C and the head; the mixer circuit's primary
    // flow is 132 l/h × (41.2 − 34) / (70 − 34); 202 l/h through 24 m of 25 mm (water at 70 °C,
    // IAPWS-IF97: 9.37 Pa/m) give 2.2 mbar + 50 %.
    Kind<QLineEdit>(h(), "EdLaengeZul")->setText(QStringLiteral("24"));
    Kind<QLineEdit>(h(), "EdInnenDZul")->setText(QStringLiteral("25"));
    Kind<QLineEdit>(h(), "EdZuschlag")->setText(QStringLiteral("50"));
    h().BtnZentrPumpeClick();
    h().BtnBerechnenZPClick();
    const platform::Grid& zp = *Kind<platform::Grid>(h(), "GrdZP");
    ASSERT_EQ(zp.cell(2, 0), P::sFBHName);
    EXPECT_EQ(zp.cell(2, 16), QStringLiteral("26"));
    QStringList slAnlage;
    for (int r : {1, 9, 10, 11, 13, 15})
        slAnlage << zp.cell(1, r);
    EXPECT_EQ(slAnlage, (QStringList{QStringLiteral("4,7"), QStringLiteral("70"), QStringLiteral("50"),
                                     QStringLiteral("202"), QStringLiteral("1"), QStringLiteral("170")}));
    EXPECT_EQ(Kind<QLabel>(h(), "LabRohrWid")->text(), QStringLiteral("9"));
    EXPECT_EQ(Kind<QLabel>(h(), "LabDruckVZul")->text(), QStringLiteral("3"));

    // ---- Flow-temperature search on the radiator circuit: 67 °C and 68 °C run above the design
    // flow (R 1.30 and 1.003 mbar/m), 69 °C is green (R 0.80).
    frm->Modell().SetzeHeizkreisAuswahl(P::sHK, P::sHKName);
    hk().HKDatenLaden();
    std::vector<double> adSpur;
    QObject::connect(Kind<QProgressBar>(h(), "PB1"), &QProgressBar::valueChanged, Kind<QProgressBar>(h(), "PB1"), [&](int i) {
        if (i == 20) // a run shows 20 when it starts calculating
            adSpur.push_back(TBib::Text2Zahl(hk().VorlaufText()));
    });
    h().BtnVorlErmClick();
    EXPECT_EQ(adSpur, (std::vector<double>{67, 68, 69}));
    // The circuit's maximum flow temperature reads 60 °C (none stored): said once, the search kept.
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_EQ(hook.shown().first().text, QStringLiteral("Die ermittelte Vorlauftemperatur von 69 °C liegt über "
                                                        "der maximalen Vorlauftemperatur des Heizkreises von 60 °C!"));
    // It stays among the circuit's warnings; the lights are green, the marks stay away.
    EXPECT_TRUE(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText().contains(Ueber60("69")));
    EXPECT_TRUE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
    Vergleiche(Kreis(P::sHK),
               {V::GewVorlaufTemp, V::VolStrom, V::DiffDruck, V::SonderEBDruckVor, V::SonderEBDruckNach,
                V::FoerderhPumpeGew, V::DPNetz, V::RWert},
               {"69", "194", "73,45", "20,9", "0,9", "171", "50,5", "0,8"}, QStringLiteral("nach der Suche"));
    Vergleiche(Flaeche(4), {HV::RuecklTemp, HV::M_str, HV::Dpv, HV::Ve}, {"51,7", "38,83", "48,6", "5"},
               QStringLiteral("Bad nach der Suche"));
}

// Hints belong to the circuit they were computed for, as its results grid does: the underfloor
// circuit's missing mixer is not shown on the radiator circuit's page, the radiator circuit's room
// without radiator not on the underfloor circuit's, neither on the project; each circuit shows its
// own again when it is selected.
TEST_F(Einfamilienhaus, EachCircuitShowsOnlyItsOwnHints) {
    auto mischer = *LeseErsteZeile<TQOR_SonderEBZeile>(sTemp, {{SE::ID, P::Id(43)}});
    mischer.sGeraet = QStringLiteral("Schmutzfänger DN 15 (Beispiel)");
    AendereZeile(sTemp, mischer, {SE::ID, SE::PjId});
    FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{P::Raum(P::sHK, 9, "Abstellraum", "4", "20", 100, 30, 0)});
    const auto memo = [this] { return Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(); };
    // A click on the circuit in the tree.
    const auto waehle = [this](const QString& sHKID, const QString& sName) {
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, sName);
        hk().HKDatenLaden();
        frm->MeldeAuswahl(TAuswahl::Heizkreis);
    };
    const QString sMischer = QStringLiteral("ACHTUNG: Für den Fußbodenheizkreis wurde noch kein Mischer erfasst.");
    const QString sAbstellraum = QStringLiteral("1.09 Abstellraum");

    waehle(P::sFBH, P::sFBHName);
    h().BtnErgebnisseClick(Kind<QPushButton>(h(), "BtnErgebnisse"));
    const QString sFBH = memo();
    ASSERT_TRUE(sFBH.contains(sMischer)) << qPrintable(sFBH);

    waehle(P::sHK, P::sHKName);
    EXPECT_EQ(memo(), QString());
    h().BtnErgebnisseClick(Kind<QPushButton>(h(), "BtnErgebnisse"));
    const QString sHK = memo();
    ASSERT_TRUE(sHK.contains(sAbstellraum)) << qPrintable(sHK);
    EXPECT_FALSE(sHK.contains(sMischer));

    waehle(P::sFBH, P::sFBHName);
    EXPECT_EQ(memo(), sFBH);
    waehle(P::sHK, P::sHKName);
    EXPECT_EQ(memo(), sHK);
    frm->Modell().SetzeHeizkreisAuswahl(QString(), QString());
    frm->MeldeAuswahl(TAuswahl::Projekt);
    EXPECT_EQ(memo(), QString());
}

TEST_F(Einfamilienhaus, ABranchWithoutItsOwnPumpIsSetForThePressureOfTheCentralPump) {
    P::SchreibeEinlieger(sTemp);
    Oeffne(); // the tree with the new branch
    Berechne(P::sHK, P::sHKName, Ueber60("70"));
    Berechne(P::sFBH, P::sFBHName);
    Berechne(P::sEinlieger, QStringLiteral("HK Einlieger"), Ueber60("70"));
    // On its own the branch needs P-min 100 mbar: its valve gets 100 − 10.9 mbar of network.
    Vergleiche(Flaeche(8), {HV::M_str, HV::Dpv, HV::Kv, HV::Ve}, {"31,14", "89,1", "0,104", "4"},
               QStringLiteral("Einlieger allein"));

    Kind<QLineEdit>(h(), "EdLaengeZul")->setText(QStringLiteral("24"));
    Kind<QLineEdit>(h(), "EdInnenDZul")->setText(QStringLiteral("25"));
    h().BtnZentrPumpeClick();
    h().BtnBerechnenZPClick();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    // The central pump gives the 167 mbar the house branch needs; the balancing recalculated the
    // smaller branch with it, so its valve throttles the difference.
    EXPECT_DOUBLE_EQ(h().ZPAbgleich.dHMaxMbar, 167);
    Vergleiche(Kreis(P::sEinlieger),
               {V::PMin, V::FoerderhPumpeErf, V::FoerderhPumpeGew, V::DPSystem, V::DPVentileWeit},
               {"167", "100", "167", "167", "156"}, QStringLiteral("HK Einlieger"));
    Vergleiche(Flaeche(8), {HV::Dpv, HV::Kv, HV::Ve}, {"156,1", "0,079", "3"},
               QStringLiteral("Einlieger an der Zentralpumpe"));
    EXPECT_EQ(Kreis(P::sHK).sFoerderhPumpeGew, QStringLiteral("167"));
}

} // namespace
