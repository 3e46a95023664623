#pragma once

#include "schema/Zeilen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Rooms with their envelope from a CAD drawing: the CAD component (tamber.so) leaves three
// exchange files in the program folder — raumdata.txt (one room a line), mastdata.txt (one
// envelope surface a line) and globdata.txt (name=value lines) — which become the rows of the
// import dialog's two grids, and from those the room records and envelope rows the import writes.
// No widgets, no SQL.
//
// KZ: component code (WA outer wall, FA window, DA roof, …). Verknüpfung: the link key that ties
// a surface (mastdata field 15) to its room (raumdata field 8).

inline constexpr char CAD_RAUMDATEI[] = "raumdata.txt";
inline constexpr char CAD_FLAECHENDATEI[] = "mastdata.txt";
inline constexpr char CAD_GLOBALDATEI[] = "globdata.txt";
// The three in the order they are read.
QStringList CADAustauschdateien();

// ---- The exchange files ---------------------------------------------------------------------------

// A file's lines (UTF-8 when valid, else Windows-1252; line ends dropped, a last empty line too).
// Nothing and a German reason naming the file when it is missing or cannot be read.
std::optional<QStringList> LeseAustauschdatei(const QString& sPfad, QString& sFehler);
// Removes the exchange files of an earlier import from the folder, so that a component that
// writes nothing never brings an old drawing in again. False when one stays.
bool EntferneCADAustausch(const QString& sOrdner);
// The value of a name=value line ("xml" → the CAD file); empty when none.
QString GlobalWert(const QStringList& slGlobal, const QString& sName);

// The folder text handed to the component: the folder with a trailing "/", UTF-8, zero-padded to
// iBytes. Nothing when it does not fit with its terminating zero.
std::optional<QByteArray> CADOrdnerText(const QString& sOrdner, int iBytes);

// ---- The grids' rows -----------------------------------------------------------------------------

// One row of the room grid (its columns 0 to 13).
struct TCADRaumZeile {
    QString sNr;        // 0: field 1
    QString sCode;      // 1: field 2, e.g. EG_01.03
    QString sGeschoss;  // 2: storey part of the code
    QString sWoNr;      // 3: flat number of the code
    QString sRaNr;      // 4: room number of the code
    QString sGNR;       // 5: storey key from field 7 (-1, G0, G1, …)
    QString sRaum;      // 6: field 3, room name
    QString sV;         // 7: field 5, m³
    QString sFlaeche;   // 8: field 4, m²
    bool bAuswahl = false; // 9
    QString sHeizkreis; // 10: assigned circuit name
    QString sHKID;      // 11: assigned circuit identifier
    QString sVerknuepf; // 13: field 8, link key
    bool operator==(const TCADRaumZeile&) const = default;
};

// One row of the surface grid (its columns 0 to 9).
struct TCADFlaechenZeile {
    QString sKZ;        // 0: field 2
    QString sHR;        // 1: field 3, orientation
    QString sFlaeche;   // 2: field 4, m²
    QString sUWert;     // 3: field 9, W/(m²K)
    QString sNeigung;   // 4: field 6
    QString sInnen;     // 5: field 13, "true": field 14 is the adjacent temperature
    QString sTemp;      // 6: field 14, °C
    QString sRef;       // 7: field 16
    QString sPos;       // 8: field 17
    QString sVerknuepf; // 9: field 15, link key of the room
    bool operator==(const TCADFlaechenZeile&) const = default;
};

// Parts of a room code: iTeil 1 the storey (the text before the first "_" or blank among the
// positions 1 to length − 2; empty when neither stands there or it stands at position 1);
// 2 the flat number and 3 the room number (the two characters before and after the first ".",
// when it stands at position 3 or later; else empty). Positions count from 1.
QString TeilAusCode(const QString& sCode, int iTeil);
// Storey key of a storey number: "-1" stays, "0" becomes "G0", any other text t "G" + t.
QString GeschossSchluessel(const QString& sNummer);

TCADRaumZeile CADRaumZeile(const QString& sZeile);
TCADFlaechenZeile CADFlaechenZeile(const QString& sZeile);
// The room lines as grid rows ordered by the storey number as a number (-1, G0, G1, … G10; a key
// that is no number last), file order within a storey.
QList<TCADRaumZeile> CADRaumZeilen(const QStringList& slRaeume);
QList<TCADFlaechenZeile> CADFlaechenZeilen(const QStringList& slFlaechen);

// ---- The records ----------------------------------------------------------------------------------

// Adjacency of a component code (exact, case included): "Außenluft", "unbeheizt", "Erdreich", or
// "bitte wählen" for a code the table lacks.
QString GrenztAnFuerKZ(const QString& sKZ);
// "1" for a code of the deduction set (openings deducted from their wall) when bAbzug, else "0".
QString AbziehenFuerKZ(const QString& sKZ, bool bAbzug);
// Running number of the k-th surface of a room: k, or k + 100 for a code of the deduction set,
// at least two digits (01, 02, …, 101).
QString LfdNr0Text(int k, const QString& sKZ);
// "Ref." + reference, " / " when both, "Pos." + position.
QString CADBeschreibung(const QString& sRef, const QString& sPos);
// "23" when the name holds "Bad" (these letters, anywhere), else "20".
QString CADRaumTemperatur(const QString& sRaumName);

TQOR_VolumenZeile CADRaumSatz(const TCADRaumZeile& z, const QString& sPjID, const QString& sRaumID,
                              double dAussenTempNorm);
// The k-th (from 1) envelope row of a room.
TQOR_Kor_MastdatZeile CADBauteilSatz(const TCADFlaechenZeile& f, int k, const QString& sPjID, const QString& sHKID,
                                     const QString& sRaumID, const QString& sID, bool bAbzug);

// What an import writes: per room with a circuit identifier (grid order) its record and the
// envelope rows of the surfaces with its link key (grid order).
struct TCADImportRaum {
    TCADRaumZeile zeile;
    TQOR_VolumenZeile satz;
    QList<TCADFlaechenZeile> flaechen;
    QList<TQOR_Kor_MastdatZeile> bauteile;
};
QList<TCADImportRaum> PlaneCADImport(const QList<TCADRaumZeile>& raeume, const QList<TCADFlaechenZeile>& flaechen,
                                     const QString& sPjID, double dAussenTempNorm, bool bAbzug,
                                     const std::function<QString()>& fnNeueID);

// The texts of the planned rooms and their surfaces that their columns could not hold (longer
// than the column, or with a control character), one line each for a box; empty when all fit.
QStringList CADUnpassendeTexte(const QList<TCADImportRaum>& plan);

// "Es wurde 1 Raum mit 4 Bauteilen importiert." / "Es wurden n Räume mit m Bauteilen importiert."
QString CADSchlussmeldung(int iRaeume, int iBauteile);
