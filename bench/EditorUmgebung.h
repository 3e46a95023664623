#pragma once

#include "bench/ProjektGenerator.h"

#include "common/Tabellenzeilen.h"
#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Formats.h"
#include "platform/sys/ProgramFolder.h"
#include "schema/Spalten.h"
#include "schema/Zeilen.h"

#include <QTemporaryDir>

#include <optional>

#include <benchmark/benchmark.h>

// A program folder with the shipped databases and the large synthetic project, as the program
// leaves it before it calls the editor.
struct EditorUmgebung {
    QTemporaryDir dir;
    TIoDataQor rec;
    explicit EditorUmgebung(const ProjektGroesse& groesse = {}) {
        platform::db::resetAliases();
        platform::setProgramFolderOverride(dir.path());
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(QStringLiteral("qor_main"),
                                   dir.filePath(QStringLiteral("database_qor/main")));
        platform::db::declareAlias(QStringLiteral("qor_temp"),
                                   dir.filePath(QStringLiteral("database_qor/temp")));
        rec.iToDo = 2;
        rec.sProjektID =
            ErzeugeGrossesProjekt(QStringLiteral("qor_temp"), QStringLiteral(QOR_SOURCE_DATA_DIR), groesse);
        rec.sProjektName = QStringLiteral("Großprojekt");
        platform::Formats& f = platform::processFormats();
        f.decimalSeparator = QLatin1Char(',');
        f.thousandSeparator = QLatin1Char('.');
    }
    ~EditorUmgebung() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
};

// Sets the editor's record to the project's first room, as the editor is opened on it.
inline TQOR_VolumenZeile ErsterRaum(EditorUmgebung& u) {
    namespace V = Spalten::QOR_Volumen;
    const auto raum = LeseErsteZeile<TQOR_VolumenZeile>(QStringLiteral("qor_temp"),
                                                        {{V::PjID, u.rec.sProjektID}, {V::ID, QString()}}, {V::RaumID});
    u.rec.sHKID = raum->sHKID;
    u.rec.sRaumID = raum->sRaumID;
    u.rec.sVolumenID = QStringLiteral("0000");
    return *raum;
}

// The project's first circuit record (the large project with one circuit: the circuit of all rooms).
inline std::optional<TQOR_VolumenZeile> ErsterKreis(const EditorUmgebung& u) {
    namespace V = Spalten::QOR_Volumen;
    return LeseErsteZeile<TQOR_VolumenZeile>(
        QStringLiteral("qor_temp"), {{V::PjID, u.rec.sProjektID}, {V::ID, QStringLiteral("")}, {V::RaumID, QStringLiteral("")}});
}

// Runs a project-wide pass (lauf() returns false when it failed) and reports beside it the time of
// merely reading the project's rows, both in CPU ms; vorher() runs untimed before each pass.
template <class Vorher, class Lauf>
void MissNebenLesen(benchmark::State& state, const QString& sPjID, Vorher vorher, Lauf lauf) {
    double dLesenCpuMs = 0, dRechnenCpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vorher();
        dLesenCpuMs += LiesProjektzeilen(QStringLiteral("qor_temp"), sPjID).dCpuMs;
        state.ResumeTiming();
        const double dCpu = CpuMs();
        if (!lauf())
            state.SkipWithError("pass failed");
        dRechnenCpuMs += CpuMs() - dCpu;
    }
    const double n = double(state.iterations());
    state.counters["Lesen_CPU_ms"] = dLesenCpuMs / n;
    state.counters["Rechnen_CPU_ms"] = dRechnenCpuMs / n;
    state.counters["Verhaeltnis_CPU"] = dRechnenCpuMs / dLesenCpuMs;
}
