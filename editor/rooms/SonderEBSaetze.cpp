/*
 * Replaces or deletes the QOR_SonderEB rows of one circuit, with the project key and the circuit
 * as the filter in both functions.
 */
#include "editor/rooms/SonderEBSaetze.h"

#include "common/Zeilenschreiber.h"
#include "schema/Spalten.h"

#include "platform/db/MarkSweep.h"

namespace S = Spalten::QOR_SonderEB;

bool SpeichereSonderEBZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                             const std::vector<platform::db::ColumnValues>& zeilen) {
    platform::db::GridSave save;
    save.alias = sAlias;
    save.table = S::Tabelle;
    // With the project key alone, the scope would take in the fittings of the project's other
    // circuits.
    save.scope = {{S::PjId, sPjID}, {S::HKID, sHKID}};
    return platform::db::saveByMarkAndSweep(save, zeilen, {QStringLiteral("Fehler beim Speichern in DB !")});
}

void LoescheSonderEBZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID) {
    LoescheGefilterteZeilen(sAlias, S::Tabelle, {{S::PjId, sPjID}, {S::HKID, sHKID}});
}
