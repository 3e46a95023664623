#pragma once

#include "common/Zahlenfelder.h"

#include "schema/Zeilen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Room heat loads computed by another program, taken into the project as rooms with a manual
// heat load: the rows of the import grid from a pair of ";"-separated files (the rooms, and their
// ventilation heat loss in a partner file) or pasted text, the storey and room-number parts, the
// room volume from the ventilation heat loss, and the room record written for a row. No widgets,
// no SQL.
//
// LWV (Lüftungswärmeverlust): ventilation heat loss, W. Ti: room temperature. n: air change rate.

// What the first line of a file says it is.
enum class TImportArt { Unbekannt = 0, Raeume = 1, Lueftung = 2 };
TImportArt ImportArt(const QString& sKopfzeile);

// The ventilation file of a room file: its name less the last five characters, then "2.csv"
// (haus1.csv → haus2.csv).
QString PartnerDatei(const QString& sRaumdatei);

// A file's text as UTF-8 when it is valid UTF-8, else as Windows-1252; then its lines (without
// line ends; a last empty line dropped).
QStringList DateiZeilen(const QByteArray& inhalt);
// Room names whose German letters arrived as the two characters of their UTF-8 bytes read one by
// one ("KÃ¼che") get the letters back, every occurrence.
QString WandleUmlaute(const QString& s);

// One row of the import grid (columns 0 to 12), as texts.
struct TImportZeile {
    QString sID;        // 0: the room's identifier in the other program
    QString sRaum;      // 1: room name
    QString sRaumNr;    // 2: "flat.room."
    QString sGeschoss;  // 3: storey number
    QString sFlaeche;   // 4: m²
    QString sTi;        // 5: °C
    QString sN;         // 6: 1/h
    QString sLWV;       // 7: W
    QString sHeizlast;  // 8: W
    QString sSpezHL;    // 9: W/m²
    bool bAuswahl = false; // 10
    QString sHeizkreis; // 11: assigned circuit name
    QString sHKID;      // 12: assigned circuit identifier
    bool operator==(const TImportZeile&) const = default;
};

// The rows of a room file (line 2 on): the grid holds exactly them afterwards.
QList<TImportZeile> RaumZeilen(const QStringList& slDatei);
// The ventilation heat loss of a ventilation file (field 7 of line i + 1) into row i; rows are
// added where the file has more lines than the grid.
void SetzeLueftung(QList<TImportZeile>& zeilen, const QStringList& slDatei);
// Pasted text (tab-separated columns, one row a line) into the rows from the first on, columns
// from 0; rows are added where the text has more lines. A room number longer than nine
// characters keeps its first six.
void FuegeTextEin(QList<TImportZeile>& zeilen, const QString& sText);

// "-1" KG, "0" EG, "1" OG, any other text t "OG" + t.
QString GeschossAusNummer(const QString& sNummer);
// iTeil 1, the flat: the two characters before the first "." when it stands at position 3 or later;
// iTeil 2, the room: the two after it when it stands at position 2 or later; else empty.
QString TeilAusRaumNr(const QString& sRaumNr, int iTeil);
// A room number longer than nine characters is cut to its first six.
QString KuerzeRaumNr(const QString& sRaumNr);
// V = LWV / (0,34 · n · (Ti − te)), two decimals; 0 when that divisor is not above 0.
double RaumVolumen(double dLWV, double dN, double dTi, double dTe);

// The room record of a row (manual heat load, manual floor area; ID empty). The numbers are
// stored with the decimal comma, within their columns; an empty Ti is stored as the room
// temperature the room page shows for it, and the volume is computed with that temperature.
TQOR_VolumenZeile RaumSatz(const TImportZeile& z, const QString& sPjID, const QString& sRaumID,
                           double dAussenTempNorm);
// True when the row becomes a room: a name and a circuit.
bool WirdImportiert(const TImportZeile& z);

// A value of a row that the room would not take. A text (ID, name, room number, storey) as the
// room record stores it must fit its column and hold no control character. A number: the rules
// of the room page's fields (area, Ti, n, manual heat load: common/Zahlenfelder.h); the
// ventilation loss and the specific load, which the page computes, within what its manual heat
// load takes. The heat load is required (it is what the import brings); the other numbers may be
// empty. A number is stored as its own shortest text where its digits run beyond the column
// (RaumSatz); only one whose value needs more than the column holds is refused.
enum class TTextFehler { Keiner, ZuLang, Steuerzeichen };
struct TImportFehler {
    int iZeile = 0;  // index of the row (0: the grid's first data row)
    int iSpalte = 0; // grid column, 0 to 9
    QString sText;   // what the cell holds; of a text, what the room record would store
    TEingabe eArt = TEingabe::Gut;
    double dMin = 0;
    double dMax = 0;
    QString sEinheit;
    // A text column: why its field would not take it; a number column: ZuLang when not even the
    // number's own shortest text fits its field.
    TTextFehler eText = TTextFehler::Keiner;
    int iLaenge = 0; // of ZuLang: the length the field takes
};
// The grid columns the import checks: texts, then numbers.
inline constexpr int iLetzteTextspalte = 3;
inline constexpr int iErsteZahlenspalte = 4;
inline constexpr int iLetzteZahlenspalte = 9;
// The values of row iZeile the room would not take; dMaxLuftwechsel is the upper limit the room
// page sets for the air change (its expert field "Max. Luftwechselrate").
QList<TImportFehler> PruefeImportZeile(const TImportZeile& z, int iZeile, double dMaxLuftwechsel);
// The box's text naming each refused value by line, column and range (at most iHoechstens lines,
// then how many more).
QString ImportFehlerMeldung(const QList<TImportFehler>& fehler, const QList<TImportZeile>& zeilen,
                            int iHoechstens = 20);
