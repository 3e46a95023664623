#pragma once

#include "editor/frame/TIoDataWdm.h"
#include "editor/insulation/Bauteilpanels.h"
#include "editor/insulation/Daemmregeln.h"

#include <QString>

#include <optional>

// Measures found automatically: a package gives every component of the building, a single
// measure one component, the smallest insulation (or the new window or door) that meets the
// chosen requirement; the reset of all measures, the even-thickness action, and whether the
// current measures fulfil the package or a single measure.

// Which maxima a package or single measure has to meet: the subsidy's (PruefeUMaxKfW) or the
// regulation's (PruefeUMaxEnEV).
enum class TSchema { KfW, EnEV };

// What the frame's controls contribute: "gerade Dämmstärken" ticked, and costs from the table
// (the detail panel's cost box ticked).
struct TPaketOptionen {
    bool bGerade = true;
    bool bKostenPauschal = true;
};

// The scheme of a button by its caption: "BEG" in it selects the subsidy's maxima.
TSchema SchemaFuerButton(const QString& sBeschriftung);
// A package asks before it runs unless the building is from 1984 or later, the edition is
// "2014" and the scheme is the regulation's.
bool BestaetigungNoetig(const TIoDataWdm& daten, TSchema schema);
// Uniform conductivity of a package: "0," and the typed class ("035" gives 0,035) when chosen;
// 0,035 when not chosen or no number.
double PaketWLG(bool bEinheitlich, const QString& sKlasse);

// Largest thickness a package tries: 28 cm for outer walls, 30 cm for the roof and the ceilings
// 9-11, 14 cm for the others.
int GroessteDicke(int iSlot);
bool IstGerade(double dDicke);

// All 16 slots without measure: no thickness, U after = U before, standard text, no costs, costs
// and conductivity from the table, level "mittel". Conductivity, position, system and g-value stay.
void MassnahmenZuruecksetzen(TIoDataWdm& daten);
// Slots 0-14 without thickness, U after = U before, and the uniform conductivity when above 0.
void PaketVorbereiten(TIoDataWdm& daten, double dWLG);

// The smallest measure of slot iSlot (0-14) that meets the scheme: default position and system,
// a conductivity of at most 0,035 (0,032 for core insulation), then 1 cm after 1 cm up to the
// largest thickness (raised to even with bGerade); no insulation when none meets. Windows get U
// 0,95 (subsidy) or 1,3, the outer door 1,3 or 1,8. With bKostenPauschal the costs are looked up
// anew. Returns whether the requirement is met; another slot is left alone (false).
bool SetzeMassnahme(TIoDataWdm& daten, int iSlot, TSchema schema, const TPaketOptionen& optionen);
// Outer walls: all four with the filter "alle", else the one of the filter.
void SetzeWaende(TIoDataWdm& daten, TSchema schema, const TPaketOptionen& optionen);
// Roof, collar-beam ceiling, top-floor ceiling.
void SetzeDach(TIoDataWdm& daten, TSchema schema, const TPaketOptionen& optionen);
// Basement ceiling, floor slab, walls against earth and unheated spaces.
void SetzeBoden(TIoDataWdm& daten, TSchema schema, const TPaketOptionen& optionen);
// The whole building with the uniform conductivity dWLG (0: each slot's own); the inner door is
// left alone.
void SetzePaket(TIoDataWdm& daten, TSchema schema, double dWLG, const TPaketOptionen& optionen);
// The component of one panel (doors: the outer door). For windows under the subsidy, when the
// north wall's U after is above 0,95, the returned box says that windows are not subsidised alone.
std::optional<TWdmMeldung> SetzeEinzelmassnahme(TIoDataWdm& daten, TSchema schema, TBauteil bauteil,
                                                const TPaketOptionen& optionen);

// "gerade Dämmstärken" ticked and confirmed: every insulated slot with an odd thickness below its
// largest one gets 1 cm more; U after (and costs) recomputed.
void SetzeGeradeDaemmstaerken(TIoDataWdm& daten, const TPaketOptionen& optionen);

// The current measures fulfil the package (iTyp 0: walls, roof, floor and windows, stopping at
// the first failure) or a single measure (iTyp 5: any of the seven groups; every group's marks
// are set).
bool PaketErfuellt(const TIoDataWdm& daten, int iTyp, TKfWMarken& marken);
