#pragma once

#include "common/KorMastdatSaetze.h"
#include "editor/volume/Huellflaechengenerator.h"
#include "editor/volume/KoerperSaetze.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <optional>
#include <vector>

// Stores generated envelope surfaces as rows of QOR_Kor_Mastdat (through common/KorMastdatSaetze.h).
// A surface's row is found by body ID, project, circuit, room and surface number: an existing row
// gets only its geometry rewritten, so that the code, adjacency, component and U-values the
// planner chose in the envelope editor survive; a missing row is appended with every field.

// The room the rows belong to and the settings the rows take.
struct THuellRaum {
    TRaumSchluessel schluessel;
    double dFlaechenfaktor = 1.25; // the setting; the writer clamps it
    bool bDIN = false;             // room heat load after DIN EN/TS 12831
    int iZiel = 0;                 // selects the factor table of the code
};

// What the writer did with one surface.
enum class TSchreibweg { Geaendert, Angefuegt, Geloescht, Nichts, Mehrdeutig };

// One generation run of a room. The room's generated rows are read once when it starts; each
// surface is then written with bound statements. No transaction inside (see
// ErzeugeKorrekturflaechenRaum). Throws platform::db::DbError.
class THuellflaechenSchreiber {
public:
    THuellflaechenSchreiber(const QString& sAlias, const THuellRaum& raum);
    // Writes, updates or removes the surface's row. Two or more rows of the same body and
    // number are left alone (Mehrdeutig); a surface without body ID is never written.
    TSchreibweg SchreibeKorFlaeche(const TErzeugteKorFlaeche& f);
    // The running number of the run: 1 at the start, one more for each row updated or appended.
    int LfdNrKorFl() const { return m_iLfdNrKorFl; }

private:
    QString m_sAlias;
    THuellRaum m_raum;
    int m_iLfdNrKorFl = 1;
    // body ID and surface number -> number of stored rows
    QHash<QPair<QString, int>, int> m_zeilen;
    // prepared on first use, for every surface of the run
    std::optional<TKorZeilenSchreiber> m_geometrie, m_geometrieRahmen;
    std::optional<TKorZeilenEinfueger> m_einfueger;
};

// The generation run of a room: the surfaces of every generated body row written in one
// transaction, then the room's net areas deducted as the envelope editor deducts them
// (SpeichereRaumNettoflaechen). A database error rolls the room back to its previous rows, shows
// "Fehler beim Speichern in DB !" ("DB-Fehler") and the engine's message ("SQL Error"), and gives
// false. Keys that name no room (RaumSatzVorhanden) write nothing and give false without a box.
bool ErzeugeKorrekturflaechenRaum(const QString& sAlias, const THuellRaum& raum,
                                  const std::vector<TKoerperZeile>& zeilen, const TGeneratorKontext& kontext);

// Deletes every row of the body in the room (whatever its number, planner's edits included).
// Throws platform::db::DbError.
void LoescheKorFlaechen(const QString& sAlias, const TRaumSchluessel& raum, const QString& sKoerperID);

// Whether the room holds any envelope row (generated or entered by hand). A database error shows
// "Fehler bei Funktion KorrekturFlaechenVorhanden !" and the engine's message and gives false.
bool KorrekturFlaechenVorhanden(const QString& sAlias, const TRaumSchluessel& raum);
