#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

#include <array>

// The 72 columns of the envelope editor's surface grid, described once as data: index and name,
// caption, width, kind, the field of QOR_Kor_Mastdat behind it and its help text; which columns
// a mode lets the planner edit; the display format of the number columns.

// Column indexes of the surface grid (0-34 visible or at width 0, 35-71 hidden).
enum TFlaechenSpalte : int {
    SpArt = 0,
    SpWD = 1,
    SpNr = 2,
    SpKZ = 3,
    SpGrenztAn = 4,
    SpKZBild = 5,
    SpHR = 6,
    SpNeigung = 7,
    SpBezeichnung = 8,
    SpFormel = 9,
    SpAZ = 10,
    SpBreite = 11,
    SpHoehe = 12,
    SpFaktor = 13,
    SpBrutto = 14,
    SpAbziehen = 15,
    SpNetto = 16,
    SpManUWert = 17,
    SpUWert = 18,
    SpFx = 19,
    SpGWert = 20,
    SpFf = 21,
    SpFs = 22,
    SpFc = 23,
    SpWDIst = 24,
    SpWLSIst = 25,
    SpProzent = 26,
    SpWDSan = 27,
    SpWLSSan = 28,
    SpUSan = 29,
    SpAnbauAbzug = 30,
    SpFX = 31,
    SpManTemp = 32,
    SpTemp = 33,
    SpTran = 34,
    SpID = 35,
    SpNummer = 36,
    SpBauteilcode = 37,
    SpUmfang = 38,
    SpIndexVar = 39,
    SpKZAlt = 40,
    SpVerschVer = 41,
    SpVerschHor = 42,
    SpVerschSei = 43,
    SpFormelNr = 44,
    SpManUmfang = 45,
    SpC = 46,
    SpAlpha = 47,
    SpParentID = 48,
    SpKWert = 49,
    SpKWert2 = 50,
    SpKommentar = 51,
    SpDaemmSan = 52,
    SpLage = 53,
    SpDetails = 54,
    SpEigenerText = 55,
    SpVollkosten = 56,
    SpMehrkosten = 57,
    SpFoerderung = 58,
    SpKostenPauschal = 59,
    SpWLGSan = 60,
    SpKostenfaktor = 61,
    SpNotRel = 62,
    SpVolID = 63,
    SpAutoKorFl = 64,
    SpSparrenhoehe = 65,
    SpSparrenbreite = 66,
    SpSparrenabstand = 67,
    SpNrGeladen = 68,
    SpHKID = 69,
    SpRaumID = 70,
    SpTranWBR = 71,
    iAnzFlaechenSpalten = 72
};

enum class TSpaltenArt {
    Text,
    Liste,       // text chosen from a drop-down (kind mark, code, adjacency, orientation)
    Zahl,        // decimal-comma number kept as text
    Haken,       // check box
    Bild,        // picture only
    BildUndText, // picture with a marker text (shape column)
};

struct TFlaechenSpaltenInfo {
    int iSpalte;
    QString sName;  // SpArt … SpTranWBR
    QString sTitel; // caption cell of row 0 ("\n": line break)
    int iBreite;    // width at set-up in pixels; 0: in place but invisible
    TSpaltenArt eArt;
    QLatin1String sFeld; // field of QOR_Kor_Mastdat the column shows; empty: none
    QString sHilfe;      // help text shown for the column, empty: none
    bool bVerborgen;     // hidden column (35-71)
};

// Every column by its index.
const std::array<TFlaechenSpaltenInfo, iAnzFlaechenSpalten>& FlaechenSpalten();

// Read-only state by mode: in edit mode every column is editable except 1, 2, 5, 9, 16, 22, 29,
// 31 and 34; in view mode every column is read-only.
bool SpalteNurLesen(int iSpalte, bool bBearbeiten);

// Columns aligned right without a change of text, and the number columns formatted, in the order
// the alignment of all columns runs them.
inline constexpr std::array<int, 10> kRechtsbuendigeSpalten = {
    SpAZ, SpNeigung, SpWLSIst, SpProzent, SpTran, SpTemp, SpFaktor, SpWLSSan, SpWDSan, SpUSan};
inline constexpr std::array<int, 12> kFormatierteSpalten = {
    SpBreite, SpHoehe, SpBrutto, SpNetto, SpUWert, SpFx, SpGWert, SpFf, SpFs, SpFc, SpAnbauAbzug, SpWDIst};

// The display text of a cell of a formatted column: two decimals with an empty text for zero;
// the insulation thickness (24) in whole centimetres, empty for zero; the net area (16) "0" for
// zero. An empty cell stays empty; other columns keep their text.
QString FormatiereZelle(int iSpalte, const QString& sText);
