// The heating curve's table access on a real project database: circuits and mixers to the
// generator list, the circuit settings, the working tables and the shipped coverage table.

#include "editor/heatcurve/HeizkurvenDaten.h"

#include "common/VolumenSaetze.h"
#include "common/Zeilenschreiber.h"
#include "platform/db/Database.h"

#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace F = HeizkurveFixture;
namespace V = Spalten::QOR_Volumen;

namespace {

// Runs the data functions of the heating curve against a project database in a temporary folder
// that is built anew for each test. A test reads records with the Lese functions and passes them
// to functions that calculate on them without being given a database name. Settings travel the
// other way: SetzeHeizkurvenKreis puts them into a record, SchreibeKreisSatz stores it, and the
// test reads it again. The coverage table comes from the master data, so its test uses a derived
// fixture.
const QString sTemp = QStringLiteral("qor_temp");

class HeizkurvenDaten : public ::testing::Test {
protected:
    // The aliases have to stand before Schreibe, which is given the database by its alias
    // qor_temp.
    explicit HeizkurvenDaten(TempProgramFolder::Databases db = TempProgramFolder::Databases::SchemaOnly) : tmp(db) {
        tmp.declareAliases();
        F::Schreibe(sTemp);
    }
    // Holds the program folder for the length of one test, so rows a test adds or changes do not
    // reach the next one.
    TempProgramFolder tmp;
};

TQOR_SonderEBZeile Geraet(const QString& sPjId, const QString& sHKID, const char* sGeraet) {
    TQOR_SonderEBZeile z;
    z.sPjId = sPjId;
    z.sHKID = sHKID;
    z.sGeraet = QString::fromUtf8(sGeraet);
    return z;
}

} // namespace

TEST_F(HeizkurvenDaten, CircuitsAndMixersOfTheProjectGiveTheGeneratorEntries) {
    // A third riser of the boiler with a mixer, and a mixer of the same circuit identifier in
    // another project, which must not count for this one.
    FuegeZeilenEin<TQOR_VolumenZeile>(sTemp, {F::Kreis(QStringLiteral("73717800000014"), QStringLiteral("Strang Ost"),
                                                       QStringLiteral("Gas-Brennwertkessel"), "x", "70", "2")});
    // Three rows, of which one may count: the Schmutzfänger hangs on the right circuit but is no
    // mixer, and the last mixer names Strang Süd under a foreign project. If that one counted, Süd
    // would drop out of the central entry checked below.
    FuegeZeilenEin<TQOR_SonderEBZeile>(
        sTemp, {Geraet(F::sPjId, QStringLiteral("73717800000014"), "Schmutzfänger"),
                Geraet(F::sPjId, QStringLiteral("73717800000014"), "3-Wege-Mischer"),
                Geraet(QStringLiteral("73717899999999"), F::sSued, "3-Wege-Mischer")});

    const QSet<QString> mischer = LeseKreiseMitMischer(sTemp, F::sPjId);
    EXPECT_EQ(mischer, QSet<QString>{QStringLiteral("73717800000014")});
    const std::vector<TErzeugerKreis> kreise = ErzeugerKreise(LeseKreisSaetze(sTemp, F::sPjId), mischer);

    const TErzeugerListe liste = LadeListBoxWErzHK(kreise);
    EXPECT_EQ(liste.slEintraege, (QStringList{F::sKesselEintrag, F::sWPEintrag,
                                              QStringLiteral("Gas-Brennwertkessel; Strang Ost>>>Mischer")}));
    // Counted from 0, entry 1 is the heat pump's, so the preselection is not simply the first
    // line.
    EXPECT_EQ(liste.iAuswahl, 1);

    // The central entry takes both risers without mixer: 60 °C, not the mixer circuit's 70 °C.
    const TErzeugerVorlauf vl = ErmittleVL4Projekt(F::sKesselEintrag, kreise);
    // Strang Nord stores 55 °C, so 60 is the higher value of the two risers and not that of the
    // circuit the entry names.
    EXPECT_EQ(vl.dVLMaxC, 60);
    // Each identifier carries its own leading #, the first one too; the heat-load and room
    // functions are called with the same form.
    EXPECT_EQ(vl.sHKIDsWaermeErz, QStringLiteral("#") + F::sNord + QStringLiteral("#") + F::sSued);
}

TEST_F(HeizkurvenDaten, RoomsHeatLoadsAndHeatingSurfacesOfTheProject) {
    // Circuit records carry an area too; only room records count in the mean.
    const std::vector<TRaumTempZeile> raeume = LeseRaumTemperaturen(sTemp, F::sPjId);
    EXPECT_EQ(raeume.size(), 4u);
    EXPECT_DOUBLE_EQ(ErmittleRaumTemp4ProjektbzwHK(QStringLiteral("#") + F::sWP, raeume), 20.8);

    EXPECT_DOUBLE_EQ(ErmittleHzLast4ProjektbzwHK(QStringLiteral("Gesamt"), HeizlastKreise(LeseKreisSaetze(sTemp, F::sPjId))),
                     18);

    const std::vector<THeizflaechenZeile> hk = LeseHeizflaechen(sTemp, F::sPjId);
    ASSERT_EQ(hk.size(), 2u);
    const TUngRaum ung = ErmittleUngRaum(QStringLiteral("#") + F::sWP, hk);
    // The text joins circuit name, room name, circuit identifier and room identifier; the ##
    // stands between the two identifiers.
    EXPECT_EQ(ung.Text(), QStringLiteral("Wärmepumpe EG; Wohnen#") + F::sWP + QStringLiteral("##") + F::sWohnen +
                              QStringLiteral(";FBH=0"));
    const auto satz = LeseRaumSatzDesKreises(sTemp, F::sPjId, ung.sHKID, ung.sRaumID);
    ASSERT_TRUE(satz);
    const TUngRaumDaten d = UngRaumDaten(*satz);
    EXPECT_EQ(d.last.dBerechnRaumHeizLW, 500);
    EXPECT_EQ(d.dAussenTempC, -12);
    EXPECT_EQ(d.dRaumTempC, 22);
    // An empty stored room temperature reads 20, as on the room page and in the hydraulics.
    TQOR_VolumenZeile ohneTemp = *satz;
    ohneTemp.sRaumtemperatur.clear();
    EXPECT_EQ(UngRaumDaten(ohneTemp).dRaumTempC, 20);
    // The same circuit and room identifiers under another project find nothing: the project is
    // part of the key.
    EXPECT_FALSE(LeseRaumSatzDesKreises(QStringLiteral("qor_temp"), QStringLiteral("73717899999999"), ung.sHKID, ung.sRaumID));
}

TEST_F(HeizkurvenDaten, CircuitSettingsAreStoredAsNumbersAndLeaveTheRestOfTheRecord) {
    QList<TQOR_VolumenZeile> saetze = LeseKreisSaetzeNachName(sTemp, F::sPjId, QStringLiteral("Strang Nord"));
    ASSERT_EQ(saetze.size(), 1);
    THeizkurvenKreis k;
    // Fifteen significant digits, as many as a double carries from decimal text and back
    // unchanged. Rounding to fewer on the way would show in the read-back below.
    k.regler = {QStringLiteral("20,8"), QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("3,69999999999999")};
    // A null text next to the "0" of sZuschlag2: the first must be stored as no value, the second
    // as the number 0.
    k.sWPLeistung = QString();
    k.sZuschlag1 = QStringLiteral("1,5");
    k.sZuschlag2 = QStringLiteral("0");
    k.sWQuelle = QStringLiteral("Grundwasser");
    k.sWPBetrieb = QStringLiteral("monovalent");
    SetzeHeizkurvenKreis(saetze.first(), k);
    SchreibeKreisSatz(sTemp, saetze.first());

    // Read afresh from the table, so the checks see what was stored and not the record in memory.
    const TQOR_VolumenZeile z =
        LeseKreisSaetzeNachName(sTemp, F::sPjId, QStringLiteral("Strang Nord")).first();
    EXPECT_EQ(z.dRSollTemp, 20.8);
    EXPECT_EQ(z.dHGrenzTemp, 16);
    EXPECT_EQ(z.dSteigungHK, 3.69999999999999);
    EXPECT_FALSE(z.dWPLeistung) << "an empty output stays empty";
    EXPECT_EQ(z.dZuschlag1, 1.5);
    EXPECT_EQ(z.dZuschlag2, 0);
    EXPECT_EQ(z.sWPBetrieb, QStringLiteral("monovalent"));
    // THeizkurvenKreis is given neither this column nor the heat load, so both must come through
    // the write as the fixture set them.
    EXPECT_EQ(z.sGewVorlaufTemp, QStringLiteral("55"));
    EXPECT_EQ(z.sBerechnRaumHeizL, QStringLiteral("4,5"));
    // Read back as the labels show it.
    const THeizkurvenKreis zurueck = HeizkurvenKreisAusSatz(z);
    EXPECT_EQ(zurueck.regler.sSteigungHK, QStringLiteral("3,69999999999999"));
    EXPECT_EQ(zurueck.regler.sRSollTemp, QStringLiteral("20,8"));
    EXPECT_EQ(zurueck.sZuschlag1, QStringLiteral("1,5"));
    // The other circuits are untouched.
    EXPECT_FALSE(LeseKreisSaetzeNachName(sTemp, F::sPjId, QStringLiteral("Strang Süd")).first().dSteigungHK);
}

TEST_F(HeizkurvenDaten, CircuitSettingsKeepWhatOthersStoredInTheRecordSinceItWasRead) {
    QList<TQOR_VolumenZeile> saetze = LeseKreisSaetzeNachName(sTemp, F::sPjId, QStringLiteral("Strang Nord"));
    ASSERT_EQ(saetze.size(), 1);
    // The rooms and the hydraulics store their columns of the circuit record meanwhile.
    TQOR_VolumenZeile andere = saetze.first();
    andere.sGewVorlaufTemp = QStringLiteral("60");
    andere.sHinweise = QStringLiteral("neu berechnet");
    // Without this write the test would show nothing, hence the ASSERT. From here on the record in
    // saetze is out of date: it still holds the old flow temperature.
    ASSERT_EQ(SchreibeVolumenSatz(sTemp, andere, {V::GewVorlaufTemp, V::Hinweise}), 1);

    THeizkurvenKreis k = HeizkurvenKreisAusSatz(saetze.first());
    k.sZuschlag1 = QStringLiteral("2");
    SetzeHeizkurvenKreis(saetze.first(), k);
    // Hands over the outdated record. Writing back its every column would turn the 60 into 55
    // again, so the function has to confine itself to the heating-curve columns.
    SchreibeKreisSatz(sTemp, saetze.first());

    const TQOR_VolumenZeile z =
        LeseKreisSaetzeNachName(sTemp, F::sPjId, QStringLiteral("Strang Nord")).first();
    EXPECT_EQ(z.dZuschlag1, 2);
    EXPECT_EQ(z.sGewVorlaufTemp, QStringLiteral("60"));
    EXPECT_EQ(z.sHinweise, QStringLiteral("neu berechnet"));
}

class HeizkurvenStammdaten : public HeizkurvenDaten {
protected:
    HeizkurvenStammdaten() : HeizkurvenDaten(TempProgramFolder::Databases::WithMasterData) {}
};

TEST_F(HeizkurvenStammdaten, ShippedCoverageTableGivesTheSharesOfItsRows) {
    const std::vector<TDeckungsZeile> t = LeseDeckungstabelle(QStringLiteral("qor_main"));
    ASSERT_EQ(t.size(), 20u);
    // Starts at 1 because each row is compared with the one before; equal neighbours are allowed.
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_LE(t[i - 1].dLA, t[i].dLA);
    // Air at 50 %: parallel 0,977, alternative 0,841.
    const TDeckungsanteil da = ErmittleDeckungsanteil(50, QStringLiteral("Luft"), t);
    // Whole percent, rounded: 0,977 gives 98 where cutting off would give 97, and 0,841 gives 84.
    EXPECT_EQ(da.iDAP, 98);
    EXPECT_EQ(da.iDAA, 84);
}
