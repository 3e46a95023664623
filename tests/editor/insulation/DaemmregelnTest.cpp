/*
 * Pins the insulation rules by calling them directly, without a window or database. A test fills a
 * TIoDataWdm record, or passes bare numbers and texts, and compares the verdicts, marks, messages
 * and lists that come back. The slot number is the index into aWdmData, and the same wall, roof or
 * door slot keeps its number across the tests. The tests on marks hand one TKfWMarken through
 * several calls, so the order of those calls matters: each has to overwrite what the one before
 * left.
 */
#include "editor/insulation/Daemmregeln.h"

#include "editor/insulation/Daemmkosten.h"

#include "common/TBib.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// The format object is a member because gtest builds a new fixture for each test, so it stands
// before the body runs and goes after it.
class Daemmregeln : public ::testing::Test {
    DeutscheFormate formate;
};

// A record whose slot iSlot applies to the project with the given U after.
TIoDataWdm MitSlot(int iSlot, double dUSan) {
    TIoDataWdm d;
    // This flag makes the slot count. A default record has it off, and PruefeUMaxKfW then reports
    // slot 8 as met.
    d.aWdmData[iSlot].bMassnahme = true;
    d.aWdmData[iSlot].dUIst = 1.4;
    d.aWdmData[iSlot].dUSan = dUSan;
    return d;
}

} // namespace

TEST_F(Daemmregeln, RegulationMaximaByCode) {
    struct Fall {
        const char* sKZ;
        const char* sU;
        bool bErfuellt;
    };
    // A value equal to the maximum is still met: WA passes at 0,24 and fails at 0,25. Comma and
    // point both read as decimals. The unknown code XY fails even with U 0, so it cannot slip
    // through on a low value.
    const Fall faelle[] = {
        {"WA", "0,24", true}, {"WA", "0,25", false}, {"WA", "0.24", true}, {"AF", "1,3", true},
        {"AF", "1,31", false}, {"DF", "0,2", true}, {"DF", "0,21", false}, {"DA", "0,24", true},
        {"KD", "0,3", true},  {"TN", "1,8", true},   {"XY", "0", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PruefeUMaxEnEV(QString::fromLatin1(f.sKZ), QString::fromLatin1(f.sU)), f.bErfuellt)
            << f.sKZ << " " << f.sU;
    TIoDataWdm d;
    EXPECT_EQ(UMaxKZ(d, 10), QStringLiteral("DA"));
    // The flat roof switch gives slot 10 another code and with it a stricter limit: 0,24 passes as
    // DA, while 0,21 already fails as DF.
    d.iFlachdach = 1;
    EXPECT_EQ(UMaxKZ(d, 10), QStringLiteral("DF"));
    EXPECT_EQ(UMaxKZ(d, 7), QStringLiteral("WK"));
    EXPECT_EQ(UMaxKZ(d, 15), QStringLiteral("TN"));
}

TEST_F(Daemmregeln, SubsidyMaximaBySlot) {
    struct Fall {
        int iSlot;
        double dUSan;
        bool bDenkmal;
        const char* sLage;
        double dWLG, dDicke;
        bool bErfuellt;
        const char* sWarum;
    };
    // The limits noted in the rows lie a ten-thousandth above the round figure, so 0.20 against
    // 0,2001 is met without depending on the last bits of a double, and 0.21 is not. For core
    // insulation U plays no part: 1.4 passes, 0.1 fails.
    const Fall faelle[] = {
        {0, 0.20, false, "aussen", 0.035, 16, true, "limit 0,2001"},
        {0, 0.21, false, "aussen", 0.035, 16, false, ""},
        {2, 0.33, true, "aussen", 0.035, 8, true, "monument: 0,3301"},
        {2, 0.34, true, "aussen", 0.035, 8, false, ""},
        {3, 0.33, true, "innen", 0.035, 8, true, "monument inside"},
        {1, 1.4, false, "Kerndaemmung", 0.032, 2, true, "core insulation: class and thickness only"},
        {1, 0.1, false, "Kerndaemmung", 0.032, 1, false, "1 cm is not enough"},
        {1, 0.1, false, "Kerndaemmung", 0.035, 6, false, "035 never"},
        {4, 0.95, false, "", 0.04, 0, true, ""},
        {4, 0.96, false, "", 0.04, 0, false, ""},
        {5, 0.25, false, "innen", 0.04, 10, true, "0,2501"},
        {7, 0.26, false, "innen", 0.04, 10, false, ""},
        {9, 0.14, false, "oberseitig", 0.04, 26, true, "0,1401"},
        {10, 0.15, false, "Zwischensparren", 0.04, 26, false, ""},
        {13, 0.25, false, "oberseitig", 0.04, 8, true, ""},
        {14, 1.3, false, "", 0.04, 0, true, ""},
        {14, 1.4, false, "", 0.04, 0, false, ""},
        {15, 3.0, false, "", 0.04, 0, true, "inner door: always"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "slot " << f.iSlot << " " << f.sWarum);
        TIoDataWdm d = MitSlot(f.iSlot, f.dUSan);
        d.bDenkmalschutz = f.bDenkmal;
        d.aWdmData[f.iSlot].sLage = QString::fromLatin1(f.sLage);
        d.aWdmData[f.iSlot].dWLG = f.dWLG;
        d.aWdmData[f.iSlot].dDaemmSt = f.dDicke;
        const TKfWPruefung p = PruefeUMaxKfW(d, f.iSlot);
        EXPECT_EQ(p.bErfuellt, f.bErfuellt);
        // A missed limit is an ordinary result. The error is kept for an index that has no slot.
        EXPECT_FALSE(p.fehler);
    }
    // An unheated wall the project does not have is met.
    EXPECT_TRUE(PruefeUMaxKfW(TIoDataWdm(), 8).bErfuellt);
    // The nearest indices outside the slots 0 to 15, one at each end.
    for (int i : {16, -1}) {
        const TKfWPruefung p = PruefeUMaxKfW(TIoDataWdm(), i);
        EXPECT_FALSE(p.bErfuellt);
        // ASSERT, because the next two lines dereference the optional.
        ASSERT_TRUE(p.fehler);
        EXPECT_EQ(p.fehler->sText, QStringLiteral("Unbekannter Index!"));
        EXPECT_EQ(p.fehler->sTitel, QStringLiteral("Fehler"));
    }
}

TEST_F(Daemmregeln, WallGroupMarksAndHints) {
    TKfWMarken m;
    TIoDataWdm d = MitSlot(0, 0.20);
    EXPECT_TRUE(PruefeKfWWaende(d, m));
    EXPECT_EQ(m.sWA, QStringLiteral("E"));

    // Monument insulated inside: 0,80 fails the subsidy limit and earns the exception mark.
    d.bDenkmalschutz = true;
    d.aWdmData[0].sLage = QStringLiteral("innen");
    d.aWdmData[0].dUSan = 0.80;
    // Verdict and mark are separate results: the call returns false and still sets a mark, here F
    // in place of the E left by the first call.
    EXPECT_FALSE(PruefeKfWWaende(d, m));
    EXPECT_EQ(m.sWA, QStringLiteral("F"));
    EXPECT_TRUE(m.bHinweisSichtbar);
    EXPECT_EQ(m.sHinweis, QStringLiteral("Denkmalschutz: Bei Innendämmung ist für Fachwerkwände 0,80 W/m²K und "
                                         "sonstige Außenwände 0,33 W/m²K einzuhalten."));
    // With slot 5 selected the same walls still fail, but the hint goes away: its visibility
    // depends on the selected slot, the verdict does not.
    d.iAktIndex = 5;
    EXPECT_FALSE(PruefeKfWWaende(d, m));
    EXPECT_FALSE(m.bHinweisSichtbar);
    // Just past 0,80 the exception is lost too, and the F of the previous call has to be cleared.
    d.aWdmData[0].dUSan = 0.801;
    EXPECT_FALSE(PruefeKfWWaende(d, m));
    EXPECT_EQ(m.sWA, QString());

    // Core insulation with too poor a class.
    TIoDataWdm k = MitSlot(0, 0.5);
    k.aWdmData[0].sLage = QStringLiteral("Kerndaemmung");
    k.aWdmData[0].dWLG = 0.035;
    k.aWdmData[0].dDaemmSt = 6;
    // Fresh marks, so the hint can only come from this call. The class has to be below 0,035, and
    // exactly 0.035 is not.
    TKfWMarken mk;
    EXPECT_FALSE(PruefeKfWWaende(k, mk));
    EXPECT_EQ(mk.sHinweis,
              QStringLiteral("Bei Kerndämmung muss Hohlraum mit einer WLS kleiner 0,035 W/mK verfüllt werden."));
    EXPECT_TRUE(mk.bHinweisSichtbar);

    // Slot 0 absent, but "alle" shows the wall of slot 2.
    TIoDataWdm s = MitSlot(2, 0.18);
    TKfWMarken ms;
    EXPECT_TRUE(PruefeKfWWaende(s, ms));
    EXPECT_EQ(ms.sWA, QStringLiteral("E"));
    // The filter changes the mark alone; the verdict stays true.
    s.sHiRiFilter = QStringLiteral("S");
    EXPECT_TRUE(PruefeKfWWaende(s, ms));
    EXPECT_EQ(ms.sWA, QString());
}

TEST_F(Daemmregeln, OtherGroupMarks) {
    TKfWMarken m;
    // Window mark only where the north wall is not worse than the new window.
    TIoDataWdm f = MitSlot(4, 0.95);
    f.aWdmData[0].dUSan = 0.9;
    EXPECT_TRUE(PruefeKfWFenster(f, m));
    EXPECT_EQ(m.sAF, QStringLiteral("E"));
    // The wall at 1.2 is now worse than the window at 0.95, so the mark is withheld although the
    // window itself still meets its limit. Slot 0 is compared even though its measure flag is off.
    f.aWdmData[0].dUSan = 1.2;
    EXPECT_TRUE(PruefeKfWFenster(f, m));
    EXPECT_EQ(m.sAF, QString());

    // No outer door: met, and the mark shows.
    EXPECT_TRUE(PruefeKfWTueren(TIoDataWdm(), m));
    EXPECT_EQ(m.sTA, QStringLiteral("E"));
    EXPECT_FALSE(PruefeKfWTueren(MitSlot(14, 1.8), m));
    EXPECT_EQ(m.sTA, QString());

    // The verdict covers the whole roof group, the marks its parts: 0.2 in slot 11 fails the
    // group, while 0.14 in slot 10 still earns its own mark.
    TIoDataWdm dach = MitSlot(10, 0.14);
    dach.aWdmData[11].bMassnahme = true;
    dach.aWdmData[11].dUSan = 0.2;
    EXPECT_FALSE(PruefeKfWDach(dach, m));
    EXPECT_EQ(m.sDA, QStringLiteral("E"));
    EXPECT_EQ(m.sOG, QString());
    EXPECT_EQ(m.sKB, QString());

    // An absent part is met here as well but shows no mark, unlike the outer door above.
    EXPECT_TRUE(PruefeKfWWE(TIoDataWdm(), m));
    EXPECT_EQ(m.sWE, QString());
    EXPECT_TRUE(PruefeKfWWK(MitSlot(7, 0.25), m));
    EXPECT_EQ(m.sWK, QStringLiteral("E"));
    EXPECT_FALSE(PruefeKfWBoden(MitSlot(13, 0.3), m));
    EXPECT_EQ(m.sBP, QString());
}

TEST_F(Daemmregeln, ResistanceConductivityAndRafterEntries) {
    // Centimetres become metres before dividing: 0.14 / 0.035 = 4. The result is rounded to two
    // places, as 0.05 / 0.032 = 1.5625 gives 1.56, which is why exact comparison works.
    EXPECT_EQ(Daemmwiderstand(14, 0.035), 4);
    EXPECT_EQ(Daemmwiderstand(10, 0.04), 2.5);
    EXPECT_EQ(Daemmwiderstand(5, 0.032), 1.56);
    EXPECT_EQ(Daemmwiderstand(0, 0.04), 0);
    // A conductivity of zero gives 0 instead of a division by zero.
    EXPECT_EQ(Daemmwiderstand(10, 0), 0);

    // A returned message means rejected, an empty optional accepted. Text that is no number ends
    // outside the range too and gets the same message; the ends 0,020 and 0,055 belong to the
    // range.
    for (const char* s : {"0,019", "0,056", "abc", ""}) {
        const std::optional<TWdmMeldung> m = PruefeWLG(TBib::Text2Zahl(QString::fromLatin1(s)));
        ASSERT_TRUE(m) << s;
        EXPECT_EQ(m->sText, QStringLiteral("Bitte die WLS im Bereich 0.020-0.055 eingeben !"));
        EXPECT_EQ(m->sTitel, QStringLiteral("Hinweis"));
    }
    for (const char* s : {"0,020", "0,055", "0.035"})
        EXPECT_FALSE(PruefeWLG(TBib::Text2Zahl(QString::fromLatin1(s)))) << s;

    struct Fall {
        TSparrenWert (*pruefe)(double);
        double dEingabe, dWert;
        const char* sText;
    };
    // Too large an entry is replaced by a fixed value, not cut to the limit: a height of 41
    // becomes 18, while 40 stays 40. A null text marks the rows where the entry is kept without a
    // message.
    const Fall faelle[] = {
        {PruefeSparrenhoehe, 41, 18, "Die Sparrenhöhe darf nicht größer als 40 cm sein."},
        {PruefeSparrenhoehe, 40, 40, nullptr},
        {PruefeSparrenbreite, 41, 8, "Die Sparrenbreite darf nicht größer als 40 cm sein."},
        {PruefeSparrenbreite, 0, 0, nullptr},
        {PruefeSparrenabstand, 121, 60, "Der Sparrenabstand darf nicht größer als 120 cm sein."},
        {PruefeSparrenabstand, 120, 120, nullptr},
    };
    for (const Fall& f : faelle) {
        const TSparrenWert w = f.pruefe(f.dEingabe);
        EXPECT_EQ(w.dWert, f.dWert) << f.dEingabe;
        EXPECT_EQ(w.meldung.has_value(), f.sText != nullptr) << f.dEingabe;
        // A mismatch is already reported above; the guard only keeps an empty optional from being
        // dereferenced.
        if (w.meldung && f.sText) {
            EXPECT_EQ(w.meldung->sText, QString::fromUtf8(f.sText));
            EXPECT_EQ(w.meldung->sTitel, QStringLiteral("Hinweis"));
        }
    }
}

TEST_F(Daemmregeln, DetailPanelRules) {
    EXPECT_EQ(WLGKlassenName(0.04), QStringLiteral("SB040"));
    EXPECT_EQ(WLGKlassenName(0.035), QStringLiteral("SB035"));
    // Rounding to a class is the job of RundeWLG. The name function takes the value as it comes,
    // so 0.022 becomes SB022.
    EXPECT_EQ(WLGKlassenName(RundeWLG(0.036)), QStringLiteral("SB035"));
    EXPECT_EQ(WLGKlassenName(0.022), QStringLiteral("SB022"));
    EXPECT_EQ(WLGAusKlasse(QStringLiteral("035")), 0.035);
    EXPECT_EQ(WLGAusKlasse(QStringLiteral("055")), 0.055);

    EXPECT_EQ(LagenFuerSlot(2, 0),
              (QStringList{QStringLiteral("aussen"), QStringLiteral("innen"), QStringLiteral("Kerndaemmung")}));
    EXPECT_EQ(LagenFuerSlot(10, 0).size(), 3);
    // The second argument widens the choice for slot 10 from three positions to five.
    EXPECT_EQ(LagenFuerSlot(10, 1).size(), 5);
    EXPECT_EQ(LagenFuerSlot(13, 0), QStringList{QStringLiteral("oberseitig")});
    EXPECT_TRUE(LagenFuerSlot(4, 0).isEmpty());
    EXPECT_EQ(LageAusBeschriftung(QStringLiteral("Kerndämmung")), QStringLiteral("Kerndaemmung"));
    EXPECT_EQ(DetailsAusBeschriftung(QStringLiteral("Vorgehängte Fassade")), QStringLiteral("VorgehaengteFassade"));

    TIoDataWdm d;
    d.aWdmData[5].sLage = QStringLiteral("innen");
    d.aWdmData[5].dDaemmSt = 6;
    // The conductivity was never set, so the 040 comes from the record's default.
    EXPECT_EQ(BeschreibungText(d, 5), QStringLiteral("Innendämmung 6 cm WLS 040 + Dampfsperre"));
    // Turning the standard text off is not enough: while the own text is empty, the standard one
    // is still used.
    d.aWdmData[5].bStandardText = false;
    EXPECT_EQ(BeschreibungText(d, 5), QStringLiteral("Innendämmung 6 cm WLS 040 + Dampfsperre"));
    d.aWdmData[5].sEigenerText = QStringLiteral("Kellerwand von innen");
    EXPECT_EQ(BeschreibungText(d, 5), QStringLiteral("Kellerwand von innen"));

    d.iAktIndex = 2;
    // The selected slot comes first, then the rest of its group. Slots 6 and 8 join slot 7 only
    // when the second flag is set as well.
    EXPECT_EQ(ZielSlots(d, true, false), (QList<int>{2, 0, 1, 3}));
    EXPECT_EQ(ZielSlots(d, false, false), QList<int>{2});
    d.iAktIndex = 7;
    EXPECT_EQ(ZielSlots(d, true, true), (QList<int>{7, 6, 8}));
    EXPECT_EQ(ZielSlots(d, true, false), QList<int>{7});
}
