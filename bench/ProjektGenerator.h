#pragma once

#include <QString>
#include <QStringList>

// Fills the project database of a program folder with a large synthetic project, for benchmarks.
struct ProjektGroesse {
    int iHeizkreise = 40;
    int iRaeume = 600;
    int iHeizflaechen = 1500;
    int iHuellflaechen = 6000;
    // The project iFaktor times as large: as many more circuits, each as large as before.
    static ProjektGroesse Mal(int iFaktor) {
        ProjektGroesse g;
        g.iHeizkreise *= iFaktor;
        g.iRaeume *= iFaktor;
        g.iHeizflaechen *= iFaktor;
        g.iHuellflaechen *= iFaktor;
        return g;
    }
};

// The time of merely reading a project's rows of the tables a whole-project pass reads (the
// project record, circuits, rooms and bodies, heating surfaces, special fittings, the envelope's
// rooms), each table once by the project key into its row records, in ms of the thread's CPU
// (iZeilen: rows read). The yardstick the passes are measured against.
struct TLesezeit {
    double dMs = 0;
    double dCpuMs = 0;
    int iZeilen = 0;
};
TLesezeit LiesProjektzeilen(const QString& sAlias, const QString& sPjId);

// CPU time of this thread, ms: unlike the wall clock it leaves out waiting for the disk and for
// other processes, so that ratios can be compared between a busy and an idle machine.
double CpuMs();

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
