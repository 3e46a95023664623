/*
 * Checks the record that holds the data of the insulation editor: its defaults, what a reset and a
 * copy change or leave alone, the version comparison, the slot tables and the measure texts. The
 * tests fill a TIoDataWdm by hand, call one operation and compare the fields, without opening a
 * window or a database. Most per-slot values sit in aWdmData, and the slot number decides which
 * defaults and which wording apply, so the indexes used here carry meaning. Fields that must
 * survive an operation get values unlike the defaults, since otherwise a wrong reset or copy would
 * go unnoticed.
 */
#include "editor/frame/TIoDataWdm.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

class IoDataWdm : public ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so this member is constructed before
    // the test's body and destroyed after it.
    DeutscheFormate formate;
};

} // namespace

TEST_F(IoDataWdm, NewRecordHoldsTheDefaults) {
    const TIoDataWdm d;
    EXPECT_EQ(d.sHiRiFilter, QStringLiteral("alle"));
    EXPECT_TRUE(d.bPaketeZeigen);
    EXPECT_TRUE(d.bHauptrichtungen);
    EXPECT_EQ(d.szSSTVersion, QStringLiteral("20.06.2009"));
    EXPECT_EQ(d.iAktIndex, 0);
    for (int i = 0; i < kWdmSlots; ++i) {
        SCOPED_TRACE(i);
        const WdmData& s = d.aWdmData[i];
        EXPECT_EQ(s.dWLG, 0.04);
        EXPECT_EQ(s.iKostenFaktor, 2);
        EXPECT_TRUE(s.bStandardText);
        EXPECT_TRUE(s.bKostenPauschal);
        EXPECT_TRUE(s.bWLGPauschal);
        EXPECT_FALSE(s.bMassnahme);
        // Slot 11 is the one slot with a preset position; slot 10 starts empty although it shares
        // the rafter defaults checked below.
        EXPECT_EQ(s.sLage, i == 11 ? QStringLiteral("Zwischensparren") : QString());
    }
    for (int i : {10, 11}) {
        EXPECT_EQ(d.aWdmData[i].dSparrenhoehe, 18);
        EXPECT_EQ(d.aWdmData[i].dSparrenbreite, 8);
        EXPECT_EQ(d.aWdmData[i].dSparrenabstand, 60);
    }
}

// A reset is partial: version, monument flag, year and cost rows stay, while filter, totals and
// the slots' measure values go back to their defaults.
TEST_F(IoDataWdm, ResetKeepsWhatTheOwnerSetAndTheRoofPosition) {
    TIoDataWdm d;
    d.sEnevVersion = QStringLiteral("2014");
    d.bDenkmalschutz = true;
    d.iBaujahr = 1975;
    d.aKostenZeilen << TWDM_KostenZeile{};
    d.sHiRiFilter = QStringLiteral("O");
    d.dVollkostenGesamt = 500;
    d.aWdmData[10].sLage = QStringLiteral("Aufsparren");
    d.aWdmData[10].dSparrenhoehe = 22;
    // Slot 3 gets the same kinds of values as slot 10, to show that the reset treats the two
    // differently.
    d.aWdmData[3].sLage = QStringLiteral("innen");
    d.aWdmData[3].dSparrenhoehe = 30;
    d.aWdmData[3].dDaemmSt = 12;
    d.aWdmData[3].iKostenFaktor = 3;

    d.SetzeStandardwerte();
    EXPECT_EQ(d.sEnevVersion, QStringLiteral("2014"));
    EXPECT_TRUE(d.bDenkmalschutz);
    EXPECT_EQ(d.iBaujahr, 1975);
    EXPECT_EQ(d.aKostenZeilen.size(), 1);
    EXPECT_EQ(d.sHiRiFilter, QStringLiteral("alle"));
    EXPECT_EQ(d.dVollkostenGesamt, 0);
    EXPECT_EQ(d.aWdmData[10].sLage, QStringLiteral("Aufsparren"));
    // In slot 10 the position stays but the rafter height returns from 22 to 18. Slot 3 is the
    // reverse: its position is cleared and its height of 30 stays, as it has no rafter default.
    EXPECT_EQ(d.aWdmData[10].dSparrenhoehe, 18);
    EXPECT_EQ(d.aWdmData[3].sLage, QString());
    EXPECT_EQ(d.aWdmData[3].dSparrenhoehe, 30);
    EXPECT_EQ(d.aWdmData[3].dDaemmSt, 0);
    EXPECT_EQ(d.aWdmData[3].iKostenFaktor, 2);

    d.aWdmData[3].iKostenFaktor = 3;
    // With false the slot reset leaves the cost factor alone, so the 3 set just above stays; the
    // full reset before it had turned 3 into 2.
    d.SetzeSlotStandardwerte(false);
    EXPECT_EQ(d.aWdmData[3].iKostenFaktor, 3);
}

TEST_F(IoDataWdm, CopyLeavesTheTargetsOwnValues) {
    TIoDataWdm q;
    q.iAktIndex = 5;
    q.sHiRiFilter = QStringLiteral("S");
    q.iFlachdach = 1;
    q.sEnevVersion = QStringLiteral("2014");
    q.bPaketeZeigen = false;
    q.szSSTVersion = QStringLiteral("01.01.2020");
    q.bDenkmalschutz = true;
    q.iBaujahr = 1960;
    q.dVollkostenGesamt = 99;
    q.aKostenZeilen << TWDM_KostenZeile{};
    WdmData& s = q.aWdmData[11];
    s.dDaemmSt = 20;
    s.dUSan = 0.2;
    s.sLage = QStringLiteral("oberseitig");
    s.sEigenerText = QStringLiteral("eigen");
    s.iKostenFaktor = 1;
    s.dFlaeche = 80;
    s.dSparrenhoehe = 24;

    TIoDataWdm z;
    // The area of 12 differs from the source's 80 and from a fresh record, so the check below can
    // tell a kept value from a copied or a cleared one.
    z.aWdmData[11].dFlaeche = 12;
    // The record it is called on is the source and the argument is the target.
    q.KopiereWerte(z);
    EXPECT_EQ(z.iAktIndex, 5);
    EXPECT_EQ(z.sHiRiFilter, QStringLiteral("S"));
    EXPECT_EQ(z.iFlachdach, 1);
    EXPECT_EQ(z.sEnevVersion, QStringLiteral("2014"));
    EXPECT_EQ(z.aWdmData[11].dDaemmSt, 20);
    EXPECT_EQ(z.aWdmData[11].dUSan, 0.2);
    EXPECT_EQ(z.aWdmData[11].sLage, QStringLiteral("oberseitig"));
    EXPECT_EQ(z.aWdmData[11].sEigenerText, QStringLiteral("eigen"));
    EXPECT_EQ(z.aWdmData[11].iKostenFaktor, 1);
    // Not copied: pictures (by table), cost rows, package flag, version, monument, year, totals,
    // areas and rafters.
    EXPECT_TRUE(z.bPaketeZeigen);
    EXPECT_EQ(z.szSSTVersion, QStringLiteral("20.06.2009"));
    EXPECT_FALSE(z.bDenkmalschutz);
    EXPECT_EQ(z.iBaujahr, 0);
    EXPECT_EQ(z.dVollkostenGesamt, 0);
    EXPECT_TRUE(z.aKostenZeilen.isEmpty());
    EXPECT_EQ(z.aWdmData[11].dFlaeche, 12);
    // 18 is the target's own default for slot 11; a copied height would be 24.
    EXPECT_EQ(z.aWdmData[11].dSparrenhoehe, 18);
}

TEST_F(IoDataWdm, VersionCheckGivesItsBoxOnlyOnADifference) {
    TIoDataWdm a;
    const TIoDataWdm frisch;
    // Two fresh records carry the same date, so the result is an empty optional.
    EXPECT_FALSE(a.PruefeSSTVersion(frisch));
    a.szSSTVersion = QStringLiteral("01.02.2003");
    const std::optional<TWdmMeldung> m = a.PruefeSSTVersion(frisch);
    // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sTitel, QStringLiteral("Fehler"));
    // The date of the record it is called on stands as the calling program's, the argument's as
    // the DLL's; swapping the two would swap the dates in the message.
    EXPECT_EQ(m->sText, QStringLiteral("Das aufrufende Programm ist nicht kompatibel zur\neingesetzten DLL. Bitte "
                                       "Installation prüfen.\n\nSST-Version im aufrufenden Programm vom: "
                                       "01.02.2003\nSST-Version in der WDM-DLL vom: 20.06.2009"));
}

TEST_F(IoDataWdm, SlotNamesAndPictures) {
    EXPECT_EQ(SlotBezeichnung(0), QStringLiteral("Außenwand Nord/NO"));
    EXPECT_EQ(SlotBezeichnung(8), QStringLiteral("Wand gegen unbeh. - Treppenhaus"));
    EXPECT_EQ(SlotBezeichnung(15), QStringLiteral("Tür innen"));
    // Valid slots run from 0 to 15; an index on either side gives an empty name.
    EXPECT_EQ(SlotBezeichnung(16), QString());
    EXPECT_EQ(SlotBezeichnung(-1), QString());
    EXPECT_EQ(WdmSlots()[3].sBild, QStringLiteral("ImageWA"));
    EXPECT_EQ(WdmSlots()[14].sBerichtText, QStringLiteral("Tür außen...."));
    EXPECT_EQ(WdmSlots()[6].sKostenKZ, QStringLiteral("WK"));
}

TEST_F(IoDataWdm, MeasureTexts) {
    struct Fall {
        int iSlot;
        const char* sLage;
        const char* sDetails;
        double dDicke, dWLG, dUSan;
        const char* sFilter;
        const char* sHiRi;
        const char* sText;
    };
    // The stored key is plain ASCII; the umlauts appear only in the generated text.
    const char* wdvs = "Waermedaemmverbundsystem";
    const Fall faelle[] = {
        {0, "aussen", wdvs, 14, 0.035, 0, "alle", "N", "Außendämmung Wärmedämmverbundsystem 14 cm WLS 035"},
        {0, "aussen", "VorgehaengteFassade", 12, 0.04, 0, "alle", "", "Außendämmung Vorgehängte Fassade 12 cm WLS 040"},
        {10, "Zwischensparren", "", 16, 0.04, 0, "alle", "", "Dämmung winddicht zwischen Sparren 16 cm WLS 040"},
        {11, "oberseitig", "", 20, 0.035, 0, "alle", "", "Dämmung oberseitig 20 cm WLS 035"},
        // an empty system keeps its blank
        {2, "aussen", "", 12, 0.035, 0, "alle", "S", "Außendämmung  12 cm WLS 035"},
        {2, "aussen", "", 12, 0.035, 0, "S", "S", "Außendämmung  12 cm WLS 035, S"},
        {5, "aussen", "", 10, 0.035, 0, "alle", "", "Perimeterdämmung 10 cm WLS 035"},
        {7, "aussen", "", 8, 0.04, 0, "alle", "", "Außendämmung (Kaltseite) 8 cm WLS 040"},
        {3, "innen", "", 6, 0.035, 0, "alle", "", "Innendämmung 6 cm WLS 035 + Dampfsperre"},
        {1, "Kerndaemmung", "", 4, 0.032, 0, "alle", "", "Kerndämmung 4 cm WLS 032"},
        // no thickness, no text, whatever the position
        {0, "aussen", wdvs, 0, 0.035, 0, "N", "N", ""},
        {12, "unterseitig", "", 0, 0.035, 0, "alle", "", ""},
        {4, "", "", 0, 0.04, 0.9, "alle", "", "Wärmeschutzverglasung mit 3 Scheiben, Uw=0,9W/(m²K)"},
        {4, "", "", 0, 0.04, 1.1, "alle", "", "Wärmeschutzverglasung mit 3 Scheiben, Uw=1,1W/(m²K)"},
        {4, "", "", 0, 0.04, 1.2, "alle", "", "Wärmeschutzverglasung, Uw=1,2W/(m²K) Holz-/Kunststoffrahmen"},
        {4, "", "", 0, 0.04, 1.9, "alle", "", "Wärmeschutzverglasung, Uw=1,9W/(m²K) Holz-/Kunststoffrahmen"},
        {4, "", "", 0, 0.04, 2.0, "alle", "", ""},
        {4, "", "", 0, 0.04, 0, "alle", "", ""},
        {14, "", "", 0, 0.04, 1.3, "alle", "", "Wärmeschutzverglasung, Uw=1,3W/(m²K) Holz-/Kunststoffrahmen"},
        {15, "", "", 0, 0.04, 1.5, "alle", "", "Wärmegedämmte Holz oder Kunststofftür, Uw=1,5W/(m²K)"},
        {15, "", "", 0, 0.04, 2.0, "alle", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sText);
        // A new record for each row, so that no value of an earlier case reaches the next one.
        TIoDataWdm d;
        // The filter belongs to the whole record, the direction further down to the single slot.
        d.sHiRiFilter = QString::fromUtf8(f.sFilter);
        WdmData& s = d.aWdmData[f.iSlot];
        s.sLage = QString::fromUtf8(f.sLage);
        s.sDetails = QString::fromUtf8(f.sDetails);
        s.dDaemmSt = f.dDicke;
        s.dWLG = f.dWLG;
        s.dUSan = f.dUSan;
        s.sHiRi = QString::fromUtf8(f.sHiRi);
        EXPECT_EQ(MassnahmeText(f.iSlot, d), QString::fromUtf8(f.sText));
    }
    // A slot number past the last one gives an empty text, as with the slot names.
    EXPECT_EQ(MassnahmeText(16, TIoDataWdm()), QString());
}
