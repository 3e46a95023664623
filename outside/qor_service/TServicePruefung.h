#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Checking and repairing the databases of a program folder: what the service tool does, without
// its window, so that the command line and the window share it.

// What the check found in one database file.
struct TDatenbankBefund {
    QString sDatei;                               // full path
    QString sRelativ;                             // below the program folder ("database_qor/temp/qor.sqlite")
    QStringList slSchaeden;                       // the engine's findings; empty when sound
    QList<QPair<QString, int>> zeilenOhneProjekt; // table, number of rows whose project is missing
    bool bLeer = false;                            // holds no table at all (a 0-byte file among them)
    QStringList slFehlendeTabellen;                // tables of the schema catalogue it lacks
    QStringList slFremdeObjekte;                   // catalogue names held by a view or the like: never read
    bool bZeitlimit = false;                       // the check stopped at its time limit
    bool bVelqorStelltWiederHer = false;           // Velqor runs and rolls an interrupted save back itself:
                                                   // the file is unread until then
    bool bFehlt = false;                           // the database file is missing
    QString sNeubau;     // missing: the sound file a repair rebuilt and left beside it; the repair puts it in place
    QString sGesichert;  // missing, nothing rebuilt: the damaged file a repair kept; the repair rebuilds from it
    QStringList slReste; // present: files an interrupted repair rebuilt and left beside it, unused
    bool Beschaedigt() const { return !slSchaeden.isEmpty(); }
    bool Reparierbar() const { return Beschaedigt() || (bFehlt && (!sNeubau.isEmpty() || !sGesichert.isEmpty())); }
    bool Unvollstaendig() const {
        return bLeer || !slFehlendeTabellen.isEmpty() || !slFremdeObjekte.isEmpty();
    }
};

struct TPruefErgebnis {
    QString sOrdner;
    QList<TDatenbankBefund> befunde;
    int AnzahlBeschaedigt() const;
    int AnzahlFehlend() const;
    int AnzahlUnvollstaendig() const;
    int AnzahlNichtGeprueft() const;
    int AnzahlZeilenOhneProjekt() const;
    bool Befund() const {
        return AnzahlBeschaedigt() > 0 || AnzahlFehlend() > 0 || AnzahlUnvollstaendig() > 0 ||
               AnzahlNichtGeprueft() > 0 || AnzahlZeilenOhneProjekt() > 0;
    }
    // The files the repair can mend: damaged ones, and missing ones a repair left something of.
    QStringList ReparierbareDateien() const;
    // The report in German, one finding per line, each damaged file named.
    QString Bericht() const;
};

struct TReparaturErgebnis {
    bool bErfolg = false;
    QString sGesichert; // the damaged file's new name
    QString sBericht;
};

// How long the check of one database may take before it is stopped and reported unfinished.
inline constexpr int iPruefZeitlimitSek = 120;

// Checks every database of the program folder: the engine's integrity check, the tables the schema
// catalogue expects there (missing ones, and views or other objects in their place, which are never
// read), and in the project databases the rows of project tables whose project is missing. A
// database is missing when its folder holds no database file (the master and the project database
// also without their folder); what an interrupted repair left beside it is named. Each
// database gets at most iZeitlimitMs. While Velqor runs on the folder a database is only read: an
// interrupted save's journal beside it is left to the program, which rolls it back itself.
TPruefErgebnis PruefeProgrammordner(const QString& sOrdner, qint64 iZeitlimitMs = iPruefZeitlimitSek * 1000);

// Rebuilds a damaged database into a fresh file from what can still be read; the damaged file
// (with its journal) is kept under a new name beside it. A missing database gets the file an
// interrupted repair rebuilt, or is rebuilt from the damaged file a repair kept. Every step is on
// the disk before the next, so that a power cut at any point leaves the database in its place or
// one the check names and this repair mends. Refused while Velqor runs.
TReparaturErgebnis RepariereDatenbank(const QString& sDatei);

// True while the program runs on the program folder that holds the path (a database file or the
// folder itself): it keeps its databases open and holds the lock in that folder.
bool VelqorLaeuft(const QString& sPfad);
