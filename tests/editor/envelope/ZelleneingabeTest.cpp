// Editing one cell of the surface grid on the row model: the range table with its resets and
// follow-ups, the description's length, the key rules, the adjacency list, the gross area and
// the window question after leaving an editor.
#include "editor/envelope/Zelleneingabe.h"

#include "common/TBib.h"
#include "tests/editor/envelope/Huellzeilen.h"

namespace {

// A row of code sKZ, 2 m × 3 m, count 1, area factor 1, gross area 6.
TFlaechenZeilen EineZeile(const QString& sKZ) {
    // The gross area "6,00" agrees with 2 · 3 · 1 · 1 from the cells below, so a recomputation
    // with unchanged inputs gives the same text.
    TFlaechenZeile z = Huellzeile(sKZ, QStringLiteral("6,00"));
    z.Text(SpAZ) = QStringLiteral("1");
    z.Text(SpBreite) = QStringLiteral("2");
    z.Text(SpHoehe) = QStringLiteral("3");
    z.Text(SpFaktor) = QStringLiteral("1");
    return {z};
}

} // namespace

// One table covers the accepted and the refused inputs. A case is one cell text, left once through
// Zellausgang; compared are the text that remains, the recalculation flag and, for a refusal, the
// range handed back for the message.
TEST_F(Huelle, RangeChecksOnLeavingACellResetRefusedValues) {
    struct Fall {
        const char* sWarum;
        const char* sKZ;
        int iSpalte;
        const char* sEingabe;
        const char* sDanach;  // the cell after leaving it
        const char* sLabel;   // the refused range's label, nullptr: accepted (or no check)
        // Compared only when sLabel is set; accepted cases carry 0, 0 as filler.
        double dMin, dMax;
        const char* sEinheit;
        // Checked for accepted and refused inputs alike. A refused count still asks for a
        // recalculation, because the 1 put in its place is a usable value; the other refusals here
        // do not, and neither do the g-values that pass.
        bool bNeuBerechnen;
    };
    // Limits are inclusive: 100 passes as a count and 101 does not, and a door's g-value passes at
    // 0,99 but not at 1. A refused cell is emptied, except that a count becomes 1, a deduction 0
    // and a window's Fc "1,0". The deduction's upper limit is not fixed but the row's own gross
    // area, 6 in EineZeile, so 6 passes and 6,5 is refused.
    const Fall faelle[] = {
        {"count 0", "WA", SpAZ, "0", "1", "Anzahl", 1, 100, "", true},
        {"count 101", "WA", SpAZ, "101", "1", "Anzahl", 1, 100, "", true},
        {"empty count", "WA", SpAZ, "", "1", "Anzahl", 1, 100, "", true},
        {"count 100", "WA", SpAZ, "100", "100", nullptr, 0, 0, "", true},
        {"deduction above the gross area", "WA", SpAnbauAbzug, "6,5", "0", "Anbau-Abzug", 0, 6, "m²", false},
        {"deduction of the whole area", "WA", SpAnbauAbzug, "6", "6", nullptr, 0, 0, "", true},
        {"door g 0", "TA", SpGWert, "0", "0", nullptr, 0, 0, "", false},
        {"door g 0,99", "TA", SpGWert, "0,99", "0,99", nullptr, 0, 0, "", false},
        {"door g 1", "TA", SpGWert, "1", "", "g-Wert", 0, 0.99, "", false},
        {"window g 0,95", "FA", SpGWert, "0,95", "", "g-Wert", 0.1, 0.9, "", false},
        {"window g 0,05", "FA", SpGWert, "0,05", "", "g-Wert", 0.1, 0.9, "", false},
        {"roof window g 0,6", "FD", SpGWert, "0,6", "0,6", nullptr, 0, 0, "", false},
        {"window Ff 0,1", "FW", SpFf, "0,1", "", "Ff", 0.2, 0.9, "", false},
        {"door Ff 1", "TA", SpFf, "1", "1", nullptr, 0, 0, "", true},
        {"window Fs 1,1", "FA", SpFs, "1,1", "", "Fs", 0, 1, "", false},
        {"window Fc empty", "FA", SpFc, "", "1,0", "Fc", 0.2, 1, "", false},
        {"door Fc 0", "TA", SpFc, "0", "0", nullptr, 0, 0, "", true},
        {"a wall's g-value has no check", "WA", SpGWert, "5", "5", nullptr, 0, 0, "", false},
        {"a wall's Fc has no check", "WA", SpFc, "7", "7", nullptr, 0, 0, "", false},
        {"inclination 91", "DA", SpNeigung, "91", "", "Neigung", 0, 90, "", false},
        {"inclination 45", "DA", SpNeigung, "45", "45", nullptr, 0, 0, "", true},
        {"letters are no inclination", "DA", SpNeigung, "steil", "", "Neigung", 0, 90, "", false},
        {"insulation 45", "WA", SpWDIst, "45", "", "Dämmung", 0, 40, "", false},
        {"renovation insulation 41", "WA", SpWDSan, "41", "", "Dämmung", 0, 40, "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        // A fresh row for each case, so that a reset in one cannot influence the next.
        TFlaechenZeilen zeilen = EineZeile(QString::fromUtf8(f.sKZ));
        zeilen[0].Text(f.iSpalte) = QString::fromUtf8(f.sEingabe);
        TZellAenderungen a;
        const TZellausgang e = Zellausgang(zeilen, 0, f.iSpalte, &a);
        EXPECT_EQ(zeilen[0].Text(f.iSpalte), QString::fromUtf8(f.sDanach));
        EXPECT_EQ(e.bNeuBerechnen, f.bNeuBerechnen);
        // Without a refusal there is no range to read, and the checks below would go through a
        // null pointer.
        if (!f.sLabel) {
            EXPECT_EQ(e.pAbgelehnt, nullptr);
            continue;
        }
        // ASSERT rather than EXPECT, since the following lines dereference the pointer.
        ASSERT_NE(e.pAbgelehnt, nullptr);
        // Converted to QString so that the texts are compared and not the addresses of the
        // literals; UTF-8 because "Dämmung" and "m²" are not ASCII.
        EXPECT_EQ(QString::fromUtf8(e.pAbgelehnt->sLabel), QString::fromUtf8(f.sLabel));
        EXPECT_DOUBLE_EQ(e.dMin, f.dMin);
        EXPECT_DOUBLE_EQ(e.dMax, f.dMax);
        EXPECT_EQ(QString::fromUtf8(e.pAbgelehnt->sEinheit), QString::fromUtf8(f.sEinheit));
        // The reset counts as a change of the cell, recorded under its row and column.
        EXPECT_TRUE(a.Enthaelt(0, f.iSpalte));
    }
}

TEST_F(Huelle, CountResetRecomputesTheGrossAreaWithCountOne) {
    TFlaechenZeilen zeilen = EineZeile(QStringLiteral("WA"));
    // The nearest whole numbers outside the range 1 to 100, one on either side.
    for (const char* s : {"0", "101"}) {
        zeilen[0].Text(SpAZ) = QString::fromUtf8(s);
        // Emptied first, so that the "6,00" below must come from the recomputation and not from
        // EineZeile.
        zeilen[0].Text(SpBrutto).clear();
        Zellausgang(zeilen, 0, SpAZ);
        EXPECT_EQ(zeilen[0].Text(SpAZ), "1");
        EXPECT_EQ(zeilen[0].Text(SpBrutto), "6,00") << "2 · 3 with count 1";
    }
    // An accepted count goes into the product: 3 · 2 · 3 · 1 = 18.
    zeilen[0].Text(SpAZ) = QStringLiteral("3");
    Zellausgang(zeilen, 0, SpAZ);
    EXPECT_EQ(zeilen[0].Text(SpBrutto), "18,00");
    // With an empty unit the blanks around it stay in the message, hence two after the 1 and one
    // before the full stop.
    EXPECT_EQ(TBib::WertebereichMeldung(QStringLiteral("Anzahl"), QString(), 1, 100),
              "Ungültige Eingabe im Feld: Anzahl.\n\nWertebereich: 1  - 100 .");
}

TEST_F(Huelle, InsulationThicknessFillsAnEmptyShare) {
    TFlaechenZeilen zeilen = EineZeile(QStringLiteral("WA"));
    zeilen[0].Text(SpWDIst) = QStringLiteral("10");
    Zellausgang(zeilen, 0, SpWDIst);
    EXPECT_EQ(zeilen[0].Text(SpProzent), "100");
    // The thickness is still 10 and accepted, so only the share already given keeps the 100 from
    // being written again.
    zeilen[0].Text(SpProzent) = QStringLiteral("50");
    Zellausgang(zeilen, 0, SpWDIst);
    EXPECT_EQ(zeilen[0].Text(SpProzent), "50") << "a share given stays";
    // The share must be empty again, otherwise the refused 45 (limit 40) could not show that the
    // filling is skipped.
    zeilen[0].Text(SpProzent).clear();
    zeilen[0].Text(SpWDIst) = QStringLiteral("45");
    Zellausgang(zeilen, 0, SpWDIst);
    EXPECT_EQ(zeilen[0].Text(SpProzent), "") << "a refused thickness sets no share";
}

TEST_F(Huelle, DescriptionIsCutAt128Characters) {
    TFlaechenZeilen zeilen = EineZeile(QStringLiteral("WA"));
    // Exactly the longest description that stays untouched.
    zeilen[0].Text(SpBezeichnung) = QString(128, QLatin1Char('x'));
    EXPECT_FALSE(Zellausgang(zeilen, 0, SpBezeichnung).bBezeichnungGekuerzt);
    EXPECT_EQ(zeilen[0].Text(SpBezeichnung).size(), 128);
    // The 129th character differs from the rest, so the comparison below shows that the end is cut
    // off and the first 128 characters are kept.
    zeilen[0].Text(SpBezeichnung) = QString(128, QLatin1Char('x')) + QStringLiteral("y");
    EXPECT_TRUE(Zellausgang(zeilen, 0, SpBezeichnung).bBezeichnungGekuerzt);
    EXPECT_EQ(zeilen[0].Text(SpBezeichnung), QString(128, QLatin1Char('x')));
    EXPECT_EQ(BezeichnungZuLangText(), "Sie können max. 128 Zeichen als Bezeichnung erfassen.");
}

TEST_F(Huelle, LeavingAnyCellRefreshesTheRowsUValues) {
    TFlaechenZeilen zeilen = EineZeile(QStringLiteral("WA"));
    // With a share of 100 the mean equals the component's own value, so 1,5 must appear as "1,50".
    zeilen[0].Text(SpKWert) = QStringLiteral("1,5");
    zeilen[0].Text(SpProzent) = QStringLiteral("100");
    TZellAenderungen a;
    // The description has no part in the U-value; leaving it shows that the refresh does not
    // depend on the column left.
    Zellausgang(zeilen, 0, SpBezeichnung, &a);
    EXPECT_EQ(zeilen[0].Text(SpUWert), "1,50") << "the mean U-value follows the component";
    EXPECT_TRUE(a.Enthaelt(0, SpUWert));
}

TEST_F(Huelle, KeysOfTheGridsOwnEditor) {
    struct Fall {
        int iSpalte;
        char16_t cEin;
        // 13, the carriage return, stands for a refused key.
        char16_t cAus;
    };
    // The refusal of letters depends on the column: SpFs and the description let them through, the
    // other columns tried with a letter do not. A point becomes a comma in the number columns
    // SpFaktor and SpNeigung but stays a point in the description.
    const Fall faelle[] = {
        {SpFaktor, u'a', 13},   {SpFaktor, 8, 13},        {SpFaktor, u'ä', 13},    {SpFaktor, u' ', 13},
        {SpFaktor, u'5', u'5'}, {SpFaktor, u'.', u','},   {SpFaktor, u'/', u'/'},  {SpFaktor, u'-', u'-'},
        {SpGWert, u'x', 13},    {SpFf, u'x', 13},         {SpFc, u'x', 13},        {SpAnbauAbzug, u'x', 13},
        {SpTemp, u'x', 13},     {SpFs, u'x', u'x'},       {SpNeigung, u'.', u','}, {SpBezeichnung, u'.', u'.'},
        {SpBezeichnung, u'a', u'a'},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GitterTaste(f.iSpalte, QChar(f.cEin)), QChar(f.cAus))
            << "column " << f.iSpalte << " key " << int(f.cEin);
    // EditorTaste takes no column, so its point becomes a comma wherever it is used.
    EXPECT_EQ(EditorTaste(QLatin1Char('.')), QLatin1Char(','));
    EXPECT_EQ(EditorTaste(QLatin1Char('7')), QLatin1Char('7'));
}

TEST_F(Huelle, AdjacencyListByCodeAndHeatLoadMethod) {
    // The lists are compared entry by entry, so the order counts as well as the content.
    const QStringList slWandDIN{"Außenluft", "beheizt", "teilbeheizt", "unbeheizt", "Erdreich", "unbeh. Dachboden"};
    EXPECT_EQ(GrenztAnEintraege(QStringLiteral("WA"), true), slWandDIN);
    // The first five entries; only "unbeh. Dachboden" drops out when the flag is false.
    EXPECT_EQ(GrenztAnEintraege(QStringLiteral("WA"), false), slWandDIN.mid(0, 5));
    // These codes have no "Erdreich" but keep the attic entry when the flag is true.
    for (const char* s : {"DA", "DF", "FA", "TA"})
        EXPECT_EQ(GrenztAnEintraege(QString::fromUtf8(s), true),
                  (QStringList{"Außenluft", "beheizt", "teilbeheizt", "unbeheizt", "unbeh. Dachboden"}))
            << s;
}

TEST_F(Huelle, GrossAreaFromShapeCountMeasuresAndFactor) {
    TFlaechenZeilen zeilen = EineZeile(QStringLiteral("WA"));
    // Shape 3 takes its area from the width alone: radius 2, so π · 2² / 2 = 6,28. The height of 3
    // still in the row does not enter.
    zeilen[0].Text(SpFormelNr) = QStringLiteral("3");
    zeilen[0].Text(SpBreite) = QStringLiteral("4");
    EXPECT_TRUE(BruttoNachFormel(zeilen, 0));
    EXPECT_EQ(zeilen[0].Text(SpBrutto), "6,28") << "semicircle of width 4";
    // An empty shape number means the rectangle of width and height.
    zeilen[0].Text(SpFormelNr).clear();
    zeilen[0].Text(SpBreite) = QStringLiteral("2");
    zeilen[0].Text(SpFaktor) = QStringLiteral("1,25");
    Zellausgang(zeilen, 0, SpFaktor);
    EXPECT_EQ(zeilen[0].Text(SpBrutto), "7,50") << "rectangle 2 × 3 with factor 1,25";
    zeilen[0].Text(SpBreite) = QStringLiteral("x");
    BruttoNachFormel(zeilen, 0);
    EXPECT_EQ(zeilen[0].Text(SpBrutto), "") << "an unreadable width gives the area 0, shown empty";

    // Count 1, width "x" and height 3 are still in the row here, so the empty cells below are the
    // work of this call.
    BruttoVonHand(zeilen, 0);
    for (int c : {SpAZ, SpBreite, SpHoehe})
        EXPECT_EQ(zeilen[0].Text(c), "") << c;
}

TEST_F(Huelle, WindowQuestionAfterHeightOrAreaButNotWidth) {
    struct Fall {
        const char* sKZ;
        const char* sNetto;
        int iSpalte;
        bool bFrage;
    };
    // The question needs three things together: the code FA, a net area that is empty or tiny
    // (0,05 still asks, 2 does not), and leaving the height or the gross area. The roof window FD
    // is not asked about.
    const Fall faelle[] = {
        {"FA", "", SpBreite, false}, {"FA", "", SpHoehe, true},    {"FA", "", SpBrutto, true},
        {"FA", "2", SpHoehe, false}, {"FA", "0,05", SpBrutto, true}, {"WA", "", SpHoehe, false},
        {"FD", "", SpHoehe, false},
    };
    for (const Fall& f : faelle) {
        TFlaechenZeilen zeilen = EineZeile(QString::fromUtf8(f.sKZ));
        // Set directly, since the net area decides about the question and no calculation runs in
        // this test to fill it.
        zeilen[0].Text(SpNetto) = QString::fromUtf8(f.sNetto);
        const TEditorausgang e = Editorausgang(zeilen, 0, f.iSpalte);
        EXPECT_EQ(e.bFrageROHK, f.bFrage) << f.sKZ << " " << f.sNetto << " column " << f.iSpalte;
        // Holds for the width too, where no question follows: the recalculation and the question
        // are decided separately.
        EXPECT_TRUE(e.bNeuBerechnen);
    }
    TFlaechenZeilen wand = EineZeile(QStringLiteral("WA"));
    EXPECT_FALSE(Editorausgang(wand, 0, SpBezeichnung).bNeuBerechnen);
}
