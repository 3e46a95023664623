/*
 * Checks the way of an envelope row from the stored record into the grid and back.
 * ZeileAusDatensatz converts stored texts for display; before saving, SpeichernVorbereiten brings
 * dependent cells into line, and DatensatzAusZeile then builds the record, taking over from the
 * stored one what the editor does not write. The column table that the grid relies on, the cell
 * formats, the row kinds and the noting of changed cells are covered too. One fixture record
 * serves both directions, so its values are chosen to differ from the results where a conversion
 * applies.
 */
#include "editor/envelope/Flaechenspalten.h"
#include "editor/envelope/Flaechenzeile.h"

#include "common/Laufnummer.h"
#include "common/TBib.h"
#include "schema/Spalten.h"
#include "tests/editor/envelope/Huellzeilen.h"

#include <set>

namespace K = Spalten::QOR_Kor_Mastdat;

namespace {

// A stored row of a fixture room, the values chosen to exercise the loader's conversions.
TQOR_Kor_MastdatZeile GespeicherteZeile() {
    TQOR_Kor_MastdatZeile d;
    d.sNummer = "P1";
    d.iIndexVar = 0;
    d.sBau_Art = "HH";
    d.sKZ = "WA";
    d.sKZ_Neu = "WA";
    d.sHR = "S";
    d.sBauteilbezeichnung = "DE.Wand.1";
    d.sAZ = "0";
    d.sBreite = "4";
    d.sHoehe = "2,5";
    d.sFaktorFl = "";
    d.sBruttoflaeche = "";
    d.sNettoflaeche = "12,5";
    d.sKWert = "1,4";
    d.sKWert2 = "0,28";
    d.sKMittel = "0,28";
    // Metres here, whole centimetres in the grid: 0,125 m is 12,5 cm and shows as 13.
    d.sDaemmstaerke = "0,125";
    d.sProzentsatzneu = "100";
    d.sWLZ = "0,035";
    d.sAbziehen = "1";
    d.sManUWert = "x";
    d.sFWert = "0,7";
    d.sGrenztAn = "unbeh. Dachgeschoss";
    d.sManTemp = "";
    d.sTemp = "-12";
    d.sTran = "120";
    d.iWLGPauschal = 35;
    d.sDaemstaerkeSan = "12";
    d.dUSan = 0.25;
    d.sID = "73000012345678";
    // Differs from the row number passed to the loader, so the tests can tell that the grid number
    // comes from the argument and not from this field.
    d.sLfdNr0 = "09";
    // One order number is empty and the next is filled, so saving has to show both the default and
    // the kept value.
    d.sLfdNr2 = "";
    d.sLfdNr3 = "4";
    d.sX = "*";
    d.sFormel = "3";
    d.sVol_ID = "0000";
    d.iAutoKorFl = 100;
    d.sHKID = "H1";
    d.sRaumID = "R1";
    d.dTranWBR = 7;
    d.sGeloescht = "ja";
    return d;
}

} // namespace

TEST_F(Huelle, SeventyTwoColumnsDescribedOnce) {
    // The table is indexed by the column constants, so each entry must sit at its own number.
    // Columns from SpID on are hidden; a new visible column therefore has to go before it.
    const auto& s = FlaechenSpalten();
    std::set<QString> namen;
    for (int i = 0; i < iAnzFlaechenSpalten; ++i) {
        EXPECT_EQ(s[size_t(i)].iSpalte, i);
        // The insert reports false for a name already in the set, which exposes duplicates.
        EXPECT_TRUE(namen.insert(s[size_t(i)].sName).second) << i;
        EXPECT_EQ(s[size_t(i)].bVerborgen, i >= SpID) << i;
    }
    EXPECT_EQ(s[SpArt].sName, "SpArt");
    EXPECT_EQ(s[SpTranWBR].sName, "SpTranWBR");
    EXPECT_EQ(s[SpGrenztAn].sTitel, " Grenzt\n an");
    EXPECT_EQ(s[SpNeigung].sTitel, "Neig.                  °");
    EXPECT_EQ(s[SpAnbauAbzug].sTitel, "Anbau- Abzug       m²");
    EXPECT_EQ(s[SpUWert].iBreite, 50);
    EXPECT_EQ(s[SpBezeichnung].iBreite, 180);
    EXPECT_EQ(s[SpAbziehen].eArt, TSpaltenArt::Haken);
    EXPECT_EQ(s[SpManTemp].eArt, TSpaltenArt::Haken);
    EXPECT_EQ(s[SpKZ].eArt, TSpaltenArt::Liste);
    EXPECT_EQ(s[SpFormel].eArt, TSpaltenArt::BildUndText);
    // The two code columns cross over: SpKZ belongs to the field KZ_Neu, and SpKZAlt to the field
    // KZ. Swapping them would exchange the editor's code with the catalogue code.
    EXPECT_EQ(s[SpKZ].sFeld, K::KZ_Neu);
    EXPECT_EQ(s[SpKZAlt].sFeld, K::KZ);
    EXPECT_EQ(s[SpWLGSan].sFeld, K::WLGPauschal);
    // These columns have no database field and exist only in the grid.
    EXPECT_TRUE(s[SpKZBild].sFeld.isEmpty());
    EXPECT_TRUE(s[SpNrGeladen].sFeld.isEmpty());
    EXPECT_EQ(s[SpHR].sHilfe, "HR: Himmelsrichtung");
    EXPECT_TRUE(s[SpFaktor].sHilfe.isEmpty());
}

TEST_F(Huelle, ModeDecidesTheReadOnlyColumns) {
    // Column numbers are written out here, so moving a column breaks this test. With the flag
    // false, every column is read-only.
    const std::set<int> nurLesen = {1, 2, 5, 9, 16, 22, 29, 31, 34};
    for (int i = 0; i < iAnzFlaechenSpalten; ++i) {
        EXPECT_EQ(SpalteNurLesen(i, true), nurLesen.count(i) == 1) << i;
        EXPECT_TRUE(SpalteNurLesen(i, false)) << i;
    }
}

TEST_F(Huelle, ColumnFormats) {
    struct Fall {
        int iSpalte;
        const char* sText;
        const char* sErwartet;
    };
    // A zero width or thickness is emptied, but a zero net area stays "0". Thickness is rounded to
    // whole numbers, a decimal point is accepted ("1.4" becomes "1,40"), and the temperature and
    // count cases pass unchanged.
    const Fall faelle[] = {
        {SpBreite, "0", ""},   {SpBreite, "1,256", "1,26"}, {SpBreite, "", ""},      {SpNetto, "0", "0"},
        {SpNetto, "", ""},     {SpNetto, "8", "8,00"},      {SpWDIst, "12,6", "13"}, {SpWDIst, "0", ""},
        {SpWDIst, "12", "12"}, {SpUWert, "1.4", "1,40"},    {SpTemp, "4", "4"},      {SpAZ, "2", "2"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatiereZelle(f.iSpalte, f.sText), QString::fromUtf8(f.sErwartet))
            << f.iSpalte << " " << f.sText;
    EXPECT_EQ(LfdNrText(1), "001");
    EXPECT_EQ(LfdNrText(42), "042");
    // Padding to three digits is a minimum; longer numbers are not cut.
    EXPECT_EQ(LfdNrText(1000), "1000");
}

TEST_F(Huelle, StoredRowBecomesGridRowWithTheLoadersConversions) {
    // Records each code the loader looks up, so the test can prove the catalogue was asked exactly
    // once and with the component code.
    QStringList gefragt;
    const TFlaechenZeile z = ZeileAusDatensatz(GespeicherteZeile(), 3, 0, [&](const QString& s) {
        gefragt << s;
        return QStringLiteral("aus dem Katalog");
    });
    EXPECT_EQ(z.Text(SpKZ), "WA");
    EXPECT_EQ(z.Text(SpAZ), "");         // "0" shows empty
    EXPECT_EQ(z.Text(SpFaktor), "1,25"); // empty area factor
    EXPECT_EQ(z.Text(SpBrutto), "12,5"); // from the net area
    EXPECT_EQ(z.Text(SpNetto), "12,5");
    EXPECT_EQ(z.Text(SpWDIst), "13");     // 0,125 m
    EXPECT_EQ(z.Text(SpWLSSan), "0,035"); // 35 thousandths
    EXPECT_EQ(z.Text(SpWLGSan), "35");
    EXPECT_EQ(z.Text(SpGrenztAn), "unbeh. Dachboden");
    EXPECT_EQ(z.Text(SpFx), "1"); // the factor of WA, not the stored 0,7
    EXPECT_TRUE(z.Haken(SpAbziehen));
    // A ticked deduction carries both the flag and a visible text in the cell.
    EXPECT_EQ(z.Text(SpAbziehen), " -");
    EXPECT_TRUE(z.Haken(SpManUWert));
    EXPECT_FALSE(z.Haken(SpManTemp));
    EXPECT_EQ(z.Text(SpNr), "003");
    EXPECT_EQ(z.Text(SpNrGeladen), "003");
    EXPECT_EQ(z.Text(SpIndexVar), "0");
    EXPECT_EQ(z.Text(SpFormelNr), "3");
    EXPECT_EQ(z.Text(SpFormel), "x");
    EXPECT_EQ(z.Text(SpUSan), "0,25");
    EXPECT_EQ(z.Text(SpTranWBR), "7");
    EXPECT_EQ(z.Text(SpAutoKorFl), "100");
    // The stored description wins; the catalogue is asked only without one.
    EXPECT_EQ(z.Text(SpBezeichnung), "aus dem Katalog");
    EXPECT_EQ(gefragt, QStringList{"DE.Wand.1"});
}

TEST_F(Huelle, LoaderConversionsOverCases) {
    struct Fall {
        const char* sDaemmstaerke;
        const char* sWDIst;
        std::optional<qint64> iWLG;
        const char* sWLS;
        const char* sFormel;
        const char* sFormelNr;
        const char* sMarke;
    };
    // A missing and a zero conductivity both load as "0", and 40 becomes 40 / 1000 = "0,04". Shape
    // text that is not a whole number ("1,5") loads as shape 0. Only shape 10 gets the mark "x"
    // here; 0 and 1 stay unmarked.
    const Fall faelle[] = {
        {"0,12", "12", 0, "0", "", "0", ""},
        {"0,125", "13", std::nullopt, "0", "1", "1", ""},
        {"", "0", 35, "0,035", "1,5", "0", ""},
        {"abc", "0", 40, "0,04", "10", "10", "x"},
    };
    for (const Fall& f : faelle) {
        TQOR_Kor_MastdatZeile d;
        d.sDaemmstaerke = f.sDaemmstaerke;
        d.iWLGPauschal = f.iWLG;
        d.sFormel = f.sFormel;
        d.sKZ = "BK"; // an older row with the catalogue code only
        d.sBruttoflaeche = "0";
        d.sNettoflaeche = "0";
        d.sAZ = "2";
        d.sFaktorFl = "1";
        d.sFWert = "0,5";
        const TFlaechenZeile z = ZeileAusDatensatz(d, 1, 0);
        EXPECT_EQ(z.Text(SpWDIst), f.sWDIst) << f.sDaemmstaerke;
        EXPECT_EQ(z.Text(SpWLSSan), f.sWLS);
        EXPECT_EQ(z.Text(SpFormelNr), f.sFormelNr) << f.sFormel;
        EXPECT_EQ(z.Text(SpFormel), f.sMarke);
        // With KZ_Neu empty, the editor's code is derived from the catalogue code: BK becomes KN.
        EXPECT_EQ(z.KZ(), "KN");
        EXPECT_EQ(z.Text(SpBrutto), "0");
        EXPECT_EQ(z.Text(SpAZ), "2");
        EXPECT_EQ(z.Text(SpFaktor), "1");
    }
    // A door to an unheated room keeps its stored factor.
    TQOR_Kor_MastdatZeile tn;
    tn.sKZ_Neu = "TN";
    tn.sFWert = "0,8";
    EXPECT_EQ(ZeileAusDatensatz(tn, 1, 0).Text(SpFx), "0,8");
}

TEST_F(Huelle, GridRowSavedKeepsWhatTheEditorDoesNotWrite) {
    const TQOR_Kor_MastdatZeile gespeichert = GespeicherteZeile();
    TFlaechenZeilen zeilen{ZeileAusDatensatz(gespeichert, 1, 0)};
    // The old code is emptied so that SpeichernVorbereiten has to fill it again from the current
    // code.
    zeilen[0].Text(SpKZAlt).clear();
    zeilen[0].Text(SpWDSan) = "14";
    zeilen[0].Text(SpWLSSan) = "0,0331";
    // Must run before DatensatzAusZeile, which takes the renovation thickness and conductivity
    // from the cells aligned here: "14" is copied over, and 0,0331 · 1000 = 33,1 becomes "33".
    SpeichernVorbereiten(zeilen);
    EXPECT_EQ(zeilen[0].Text(SpKZAlt), "WA");
    EXPECT_EQ(zeilen[0].Text(SpDaemmSan), "14");
    EXPECT_EQ(zeilen[0].Text(SpWLGSan), "33");

    const std::optional<TQOR_Kor_MastdatZeile> d = DatensatzAusZeile(zeilen[0], &gespeichert);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->sX, "*");        // not written: kept
    EXPECT_EQ(d->sGeloescht, ""); // the mark is cleared
    EXPECT_EQ(d->sLfdNr2, "999"); // empty before
    EXPECT_EQ(d->sLfdNr3, "4");   // kept
    // Numbered afresh from the grid row; the stored "09" is not kept.
    EXPECT_EQ(d->sLfdNr0, "001");
    EXPECT_EQ(d->sFW, "0,9");
    // The round trip is not exact: the stored 0,125 was shown as 13 and is saved from that whole
    // number.
    EXPECT_EQ(d->sDaemmstaerke, "0,13"); // 13 cm as metres
    EXPECT_EQ(d->sDaemstaerkeSan, "14");
    EXPECT_EQ(d->iWLGPauschal, 33); // 0,0331 W/(mK) to the nearest thousandth
    EXPECT_EQ(d->sAbziehen, "1");
    EXPECT_EQ(d->sAbziehen4P, "x");
    EXPECT_EQ(d->sManUWert, "x");
    EXPECT_EQ(d->sManTemp, "");
    EXPECT_EQ(d->sKZ, "WA");
    EXPECT_EQ(d->sFaktorFl, "1,25");
    EXPECT_EQ(d->iIndexVar, 0);
    EXPECT_EQ(d->iAutoKorFl, 100);
    EXPECT_EQ(d->dUSan, 0.25);
    EXPECT_EQ(d->dTranWBR, 7);
    EXPECT_EQ(d->sGrenztAn, "unbeh. Dachboden");

    // A new row starts with "999" in both order numbers and the catalogue code of its code.
    TFlaechenZeile neu = Huellzeile("KE", "10");
    neu.Text(SpWDIst) = "";
    const std::optional<TQOR_Kor_MastdatZeile> n = DatensatzAusZeile(neu, nullptr);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->sLfdNr2, "999");
    EXPECT_EQ(n->sLfdNr3, "999");
    EXPECT_EQ(n->sKZ, "BE");
    // An empty thickness is stored as "0", unlike unreadable text, which makes the whole
    // conversion fail below. An empty U-value stays unset.
    EXPECT_EQ(n->sDaemmstaerke, "0");
    EXPECT_EQ(n->sAbziehen, "0");
    EXPECT_FALSE(n->dUSan);

    // A thickness that is no number is refused, never stored as 0.
    neu.Text(SpWDIst) = "zwölf";
    // The loader is more lenient: it turns an unreadable stored thickness such as "abc" into "0".
    EXPECT_FALSE(DatensatzAusZeile(neu, nullptr));
}

TEST_F(Huelle, RowKindsAndTheDeleteMark) {
    TQOR_Kor_MastdatZeile d;
    // The kind is read from the volume ID and the correction value together: "0000" with 100 means
    // entered in the editor, a real volume ID with 4 means generated.
    d.iIndexVar = 0;
    d.sVol_ID = "0000";
    d.iAutoKorFl = 100;
    EXPECT_EQ(ZeilenArt(d), TZeilenArt::ImEditor);
    d.sVol_ID = "73000011112222";
    d.iAutoKorFl = 4;
    EXPECT_EQ(ZeilenArt(d), TZeilenArt::Generiert);
    const TQOR_Kor_MastdatZeile imp = NeuerImportDatensatz();
    EXPECT_EQ(ZeilenArt(imp), TZeilenArt::Importiert);
    EXPECT_EQ(imp.sBau_Art, "HH");
    EXPECT_EQ(imp.sManUWert, "x");
    EXPECT_EQ(imp.iIndexVar, 0);
    EXPECT_EQ(imp.sFaktorFl, "1");

    EXPECT_TRUE(WirdLoeschMarkiert(d));
    // The code "--" exempts a row from the delete mark even in the current variant; the next step
    // restores a normal code so that only the variant decides.
    d.sKZ = "--";
    EXPECT_FALSE(WirdLoeschMarkiert(d)); // never deleted
    d.sKZ = "WA";
    d.iIndexVar = 1;
    EXPECT_FALSE(WirdLoeschMarkiert(d)); // another variant is never touched
    EXPECT_TRUE(IstFremdeVariante(d));
    EXPECT_EQ(kLoeschMarke, "ja");

    const TFlaechenZeile z = NeueEditorZeile({"73000000000001", 0, "P1", "0000", "H1", "R1"});
    EXPECT_EQ(z.Text(SpArt), "HH");
    EXPECT_EQ(z.Text(SpAZ), "1");
    EXPECT_EQ(z.Text(SpAutoKorFl), "100");
    EXPECT_EQ(z.Text(SpVolID), "0000");
    EXPECT_EQ(z.Text(SpIndexVar), "0");
    EXPECT_EQ(z.Text(SpID), "73000000000001");
    EXPECT_EQ(z.Text(SpNummer), "P1");
    EXPECT_EQ(z.Text(SpRaumID), "R1");
    // Saving a new row without a stored record must give one that is recognised as an editor row
    // again, which depends on the volume ID and correction value set by NeueEditorZeile.
    const std::optional<TQOR_Kor_MastdatZeile> s = DatensatzAusZeile(z, nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(ZeilenArt(*s), TZeilenArt::ImEditor);
}

TEST_F(Huelle, ChangedCellsAreNotedOnce) {
    TFlaechenZeilen zeilen{Huellzeile("WA", "10")};
    TZellAenderungen a;
    // Setting the value a cell already has returns false and notes nothing. The second change of
    // the code returns true but adds no second entry, so the list holds two cells after three
    // changes, in the order of their first change.
    EXPECT_FALSE(SetzeZelle(zeilen, 0, SpKZ, "WA", &a));
    EXPECT_TRUE(SetzeZelle(zeilen, 0, SpKZ, "WE", &a));
    EXPECT_TRUE(SetzeZelle(zeilen, 0, SpKZ, "WN", &a));
    EXPECT_TRUE(SetzeHaken(zeilen, 0, SpManTemp, true, &a));
    EXPECT_EQ(a.Zellen(), (QList<TZelle>{{0, SpKZ}, {0, SpManTemp}}));
}
