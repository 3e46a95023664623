// The measures against the project's tables: which rows of QOR_Daemmen a save changes or appends,
// and which envelope rows applying writes.

#include "editor/insulation/Daemmsaetze.h"

#include "editor/insulation/Daemmanwendung.h"

#include "common/Zeilenschreiber.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

namespace DM = Spalten::QOR_Daemmen;
namespace KM = Spalten::QOR_Kor_Mastdat;

const QString sTemp = QStringLiteral("qor_temp");
const QString sPj = QStringLiteral("73717844000001");

class Daemmsaetze : public ::testing::Test {
protected:
    Daemmsaetze() : tmp(TempProgramFolder::Databases::WithMasterData) { tmp.declareAliases(); }
    TempProgramFolder tmp;
    DeutscheFormate formate;
};

TQOR_DaemmenZeile Massnahme(const QString& sPNr, int iSlot, const char* sDicke, const char* sUSan) {
    TQOR_DaemmenZeile z;
    z.sPNr = sPNr;
    z.iWDMIndex = iSlot;
    z.sDaemmstaerke = QString::fromLatin1(sDicke);
    z.sWLG = QStringLiteral("0,04");
    z.sUSan = QString::fromLatin1(sUSan);
    return z;
}

} // namespace

// A slot's single row is changed (its replacement U kept for a layer), two rows of one slot get
// a third beside them (loading takes the last), slots that do not apply and other projects stay.
TEST_F(Daemmsaetze, SaveChangesTheSingleRowAndAppendsBesideTwo) {
    FuegeZeilenEin<TQOR_DaemmenZeile>(
        sTemp, {Massnahme(sPj, 0, "4", "0,7"), Massnahme(sPj, 9, "10", ""), Massnahme(sPj, 9, "12", ""),
                Massnahme(sPj, 12, "6", ""), Massnahme(QStringLiteral("73717844000099"), 0, "8", "")});
    TIoDataWdm d;
    for (int i : {0, 4, 9}) {
        d.aWdmData[i].bMassnahme = true;
        d.aWdmData[i].dUIst = 1.2;
    }
    d.aWdmData[0].dDaemmSt = 14;
    d.aWdmData[0].dWLG = 0.035;
    d.aWdmData[4].dUSan = 1.2; // no replacement
    d.aWdmData[9].dDaemmSt = 16;
    const QStringList log = SpeichereDaemmwerte(sTemp, d, sPj);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Setze Außenwand Nord/NO mit 14 cm; WLS:0,035"),
                                QStringLiteral("Setze Fenster mit U-Wert:1,2 *kein Austausch*"),
                                QStringLiteral("Setze Kehlbalkendecke mit 16 cm; WLS:0,04")}));
    const QList<TQOR_DaemmenZeile> z = LeseDaemmwerte(sTemp, sPj);
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0].sDaemmstaerke, QStringLiteral("14"));
    EXPECT_EQ(z[0].sWLG, QStringLiteral("0,035"));
    EXPECT_EQ(z[0].sUSan, QStringLiteral("0,7"));
    EXPECT_EQ(z[3].sDaemmstaerke, QStringLiteral("6")); // slot 12 does not apply
    EXPECT_EQ(z[4].iWDMIndex, 4);
    EXPECT_EQ(z[4].sUSan, QStringLiteral("0"));
    EXPECT_EQ(z[5].iWDMIndex, 9);
    EXPECT_EQ(z[5].sDaemmstaerke, QStringLiteral("16"));
    TIoDataWdm geladen;
    SetzeGespeicherteDaemmwerte(geladen, z);
    EXPECT_EQ(geladen.aWdmData[9].dDaemmSt, 16);
    EXPECT_EQ(LeseDaemmwerte(sTemp, QStringLiteral("73717844000099")).value(0).sDaemmstaerke, QStringLiteral("8"));
}

// Rows that keep their values are not written; rows without an identifier cannot be named.
TEST_F(Daemmsaetze, ApplyingWritesOnlyChangedNamedRows) {
    auto flaeche = [](const char* sID, const char* sKZ, const char* sHR, const char* sU) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = sPj;
        z.sID = QString::fromLatin1(sID);
        z.sKZ_Neu = QString::fromLatin1(sKZ);
        z.sHR = QString::fromLatin1(sHR);
        z.sKMittel = QString::fromLatin1(sU);
        return z;
    };
    FuegeZeilenEin<TQOR_Kor_MastdatZeile>(sTemp, {flaeche("1", "WA", "N", "1,4"), flaeche("", "WA", "N", "1,4"),
                                                  flaeche("3", "ZD", "", "0,5")});
    TIoDataWdm d;
    d.aWdmData[0].dDaemmSt = 12;
    d.aWdmData[0].dWLG = 0.035;
    EXPECT_EQ(SchreibeFlaechenDaemmung(sTemp, d, sPj, false), 2);
    EXPECT_EQ(SchreibeFlaechenDaemmung(sTemp, d, sPj, false), 0);
    const auto z = LeseZeilen<TQOR_Kor_MastdatZeile>(sTemp, {{KM::Nummer, sPj}});
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].dUSan, 0.24);
    EXPECT_EQ(z[0].iWLGPauschal, 35);
    EXPECT_FALSE(z[1].dUSan.has_value());
    EXPECT_EQ(z[2].dUSan, 0.5);
    EXPECT_EQ(SchreibeFlaechenDaemmung(sTemp, d, sPj, true), 1);
}
