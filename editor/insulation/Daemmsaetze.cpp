/*
 * Moves insulation measures between the slot record in memory and two project tables. The readers
 * filter by project number alone and hand the rows on unchanged. The writers do not depend on each
 * other: one walks the slots and stores those marked as a measure, the other walks the envelope
 * rows and changes each by the surface rules. Rows are written one at a time, so after an
 * exception midway the caller's transaction has to undo the earlier ones.
 */
#include "editor/insulation/Daemmsaetze.h"

#include "editor/insulation/Daemmanwendung.h"

#include "common/KorMastdatSaetze.h"
#include "common/Zeilenschreiber.h"

namespace DM = Spalten::QOR_Daemmen;
namespace KM = Spalten::QOR_Kor_Mastdat;

QList<TQOR_DaemmenZeile> LeseDaemmwerte(const QString& sAlias, const QString& sPNr) {
    return LeseZeilenGeordnet<TQOR_DaemmenZeile>(sAlias, TQOR_DaemmenZeile::Spalten(), {{DM::PNr, sPNr}}, {});
}

QList<TQOR_Kor_MastdatZeile> LeseFlaechenKennzeichen(const QString& sAlias, const QString& sPNr) {
    return LeseZeilenGeordnet<TQOR_Kor_MastdatZeile>(sAlias, {KM::Nummer, KM::HR, KM::KZ_Neu, KM::KMittel},
                                                     {{KM::Nummer, sPNr}}, {});
}

QStringList SpeichereDaemmwerte(const QString& sAlias, const TIoDataWdm& daten, const QString& sPNr) {
    QStringList slLog;
    for (int i = 0; i < kWdmSlots; ++i) {
        if (!daten.aWdmData[i].bMassnahme)
            continue;
        const QList<TQOR_DaemmenZeile> vorhanden =
            LeseZeilen<TQOR_DaemmenZeile>(sAlias, {{DM::PNr, sPNr}, {DM::WDMIndex, i}});
        // The stored row is the base that DaemmwertZeile fills. With no row, or several for one
        // slot, a blank one is filled and appended, since project number and slot index then do
        // not name exactly one row.
        TQOR_DaemmenZeile z = vorhanden.size() == 1 ? vorhanden.first() : TQOR_DaemmenZeile{};
        slLog << DaemmwertZeile(z, daten, i, sPNr);
        if (vorhanden.size() == 1)
            AendereZeile(sAlias, z, {DM::PNr, DM::WDMIndex});
        else
            FuegeZeilenEin<TQOR_DaemmenZeile>(sAlias, {z});
    }
    return slLog;
}

int SchreibeFlaechenDaemmung(const QString& sAlias, const TIoDataWdm& daten, const QString& sPNr,
                             bool bEntfernen) {
    TKorZeilenSchreiber schreiber(sAlias, {KM::USan, KM::DaemstaerkeSan, KM::WLGPauschal});
    int iGeschrieben = 0;
    // Only what the measure reads and writes: the writer stores just the three measure columns.
    const QList<TQOR_Kor_MastdatZeile> zeilen = LeseZeilenGeordnet<TQOR_Kor_MastdatZeile>(
        sAlias, {KM::Nummer, KM::ID, KM::HR, KM::KZ_Neu, KM::KMittel, KM::USan, KM::DaemstaerkeSan, KM::WLGPauschal},
        {{KM::Nummer, sPNr}}, {});
    for (TQOR_Kor_MastdatZeile z : zeilen) {
        if (z.sID.isEmpty())
            continue;
        // Kept for the comparison below, because z is changed in place; an equal row is neither
        // written nor counted.
        const TQOR_Kor_MastdatZeile vorher = z;
        if (bEntfernen)
            EntferneFlaechenDaemmung(z);
        else
            DaemmeFlaeche(z, daten);
        if (z == vorher)
            continue;
        schreiber.Schreibe(z);
        ++iGeschrieben;
    }
    return iGeschrieben;
}
