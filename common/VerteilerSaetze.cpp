/*
 * Replaces or deletes the stored manifold rows of one circuit, selecting them in both cases by
 * project and circuit key together.
 */
#include "common/VerteilerSaetze.h"

#include "common/Zeilenschreiber.h"
#include "schema/Spalten.h"

#include "platform/db/MarkSweep.h"

namespace M = Spalten::QOR_Verteiler;

bool SpeichereVerteilerZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                              const std::vector<platform::db::ColumnValues>& zeilen) {
    platform::db::GridSave s;
    s.alias = sAlias;
    s.table = M::Tabelle;
    // Bounds the sweep: rows of other circuits or projects lie outside it and stay.
    s.scope = {{M::PjId, sPjID}, {M::HKID, sHKID}};
    return platform::db::saveByMarkAndSweep(s, zeilen, {QStringLiteral("Fehler beim Speichern in DB !")});
}

void LoescheVerteilerZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID) {
    LoescheGefilterteZeilen(sAlias, M::Tabelle, {{M::PjId, sPjID}, {M::HKID, sHKID}});
}
