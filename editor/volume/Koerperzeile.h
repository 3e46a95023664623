#pragma once

#include <QString>

#include <initializer_list>

// One body row of a room's body table (GrdVolumen) as plain texts, with the fixed column index
// of each field. The grid, its reader and writer of QOR_Volumen and every calculation on bodies
// exchange this record; numbers stay decimal-comma texts as typed.

namespace KoerperSpalte {
constexpr int LfdNr = 0;        // running number "001", "002" …
constexpr int Typ = 1;          // building part "HH" (main house) or "AB" (annex)
constexpr int Skizze = 2;       // sketch of the body (picture only, no field)
constexpr int Beschreibung = 3; // name and measure legend
constexpr int Abziehen = 4;     // check box: the volume is subtracted from the total
constexpr int AZ = 5;           // count of equal bodies
constexpr int HiRi = 6;         // orientation of side a
constexpr int A = 7;            // measures a … f in m: columns 7 … 12
constexpr int B = 8;
constexpr int C = 9;
constexpr int D = 10;
constexpr int E = 11;
constexpr int F = 12;
constexpr int H = 13;      // height in m
constexpr int Alpha = 14;  // angles in degrees
constexpr int Beta = 15;
constexpr int Volumen = 16; // volume of one body in m³
constexpr int ID = 17;      // hidden from here on
constexpr int PjId = 18;
constexpr int Koerper = 19; // body code
constexpr int Rotation = 20;
constexpr int DeckeBeheizt = 21; // neighbour flags: "1" heated, "0" not heated, "2" outside
constexpr int BodenBeheizt = 22;
constexpr int ReadOnly = 23; // "1" taken over in the envelope editor (locked), "2" or "" open
constexpr int Kommentar = 24;
constexpr int Anzahl = 25;
} // namespace KoerperSpalte

struct TKoerperZeile {
    QString sLfdNr;
    QString sTyp;
    QString sBeschreibung;
    bool bAbziehen = false;
    QString sAZ;
    QString sHiRi;
    QString sA, sB, sC, sD, sE, sF;
    QString sH;
    QString sAlpha, sBeta;
    QString sVolumen;
    QString sID;
    QString sPjId;
    QString sKoerper;
    QString sRotation;
    QString sDeckeBeheizt;
    QString sBodenBeheizt;
    QString sReadOnly;
    QString sKommentar;

    // The text of a grid column: column 4 reads "1" or "0", column 2 (the sketch) the empty text.
    QString Text(int iSpalte) const;
    // Sets the field of a grid column; column 4 is ticked by "1" only, column 2 is ignored.
    void SetzeText(int iSpalte, const QString& sText);

    // The number of a cell as the table reads it (empty or no number: 0).
    double Zahl(int iSpalte) const;
    // The body code as a whole number, 0 when the text is not one.
    int Code() const;
    // True for a row taken over in the envelope editor (ReadOnly reads the whole number 1).
    bool Gesperrt() const;

    bool operator==(const TKoerperZeile&) const = default;
};

// Whether two rows say the same as the table would store them: the measures, count and volume by
// their value (a number formatted as the grid shows it is the same number), the neighbour flags by
// their meaning (empty is "0", not heated), every other field by its text.
bool GleicheKoerperZeile(const TKoerperZeile& a, const TKoerperZeile& b);

// True when a body code text is exactly one of these ("040" is not "40").
bool IstCodeEinerVon(const QString& sKoerper, std::initializer_list<const char*> codes);
