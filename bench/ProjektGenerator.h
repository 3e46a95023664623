#pragma once

#include <QString>
#include <QStringList>

// Fills the project database of a program folder with a large synthetic project, for benchmarks.
struct ProjektGroesse {
    int iHeizkreise = 40;
    int iRaeume = 600;
    int iHeizflaechen = 1500;
    int iHuellflaechen = 6000;
};

// Writes one project into the database of alias (the project tables of the schema catalogue must
// exist there) and returns its identifier. Values are plausible for every column by its type and
// name; circuits, rooms, bodies, heating surfaces and envelope rows are tied by their keys. The
// circuits are radiator circuits whose rooms, radiators and valves hold what the hydraulic
// calculation needs.
QString ErzeugeGrossesProjekt(const QString& sAlias, const QString& sDatenVerzeichnis,
                              const ProjektGroesse& groesse = {});

// The identifier the generator gives the n-th row it writes (the project is Id(1)).
QString GeneratorId(qint64 n);

// Writes iAnzahl project master rows into the database of alias: names and numbers with umlauts
// and digits (every tenth named "Müller"), IDs growing with the row, and with bGestempelt a
// history stamp (TmStmp, ZulBearb) spread over the last five years. Every second project gets
// two archived documents in sPDFOrdner (none when it is empty). Returns the IDs, oldest first.
QStringList ErzeugeProjektliste(const QString& sAlias, int iAnzahl, bool bGestempelt,
                                const QString& sPDFOrdner);
