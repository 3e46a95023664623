#pragma once

#include "schema/Zeilen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The insulation-measure record of a project: one slot per kind of building component (16), the
// state of the measures frame, and what every holder of the record needs of it: defaults, copying
// into a backup, the layout-version check and the plain-text description of a slot's measure.
// The editor window keeps one for its lifetime; the envelope editor keeps its own.
// Widget-free: the slot's sketch is named by the slot table, the cost rows are handed in.

// A box that the caller shows (text and caption).
struct TWdmMeldung {
    QString sText;
    QString sTitel;
    bool operator==(const TWdmMeldung&) const = default;
};

// One slot: the measure planned for one kind of component.
struct WdmData {
    double dDaemmSt = 0; // thickness of the added insulation layer, cm
    double dGWert = 0;   // g-value of new glazing (window slot)
    double dUIst = 0;    // U before the measure, W/(m²K): mean of the project's surfaces of this kind
    double dUSan = 0;    // U after the measure, W/(m²K)
    double dWLG = 0.04;  // conductivity of the insulation, W/(mK)
    // Position of the layer: "aussen", "innen", "Kerndaemmung", "Zwischensparren", "Aufsparren",
    // "Untersparren", "unterseitig", "oberseitig" or empty.
    QString sLage;
    // System of an outside layer: "Waermedaemmverbundsystem", "VorgehaengteFassade" or empty.
    QString sDetails;
    bool bMassnahme = false;   // the project has surfaces of this kind with a U-value
    bool bStandardText = true; // description from MassnahmeText, else sEigenerText
    QString sEigenerText;
    double dVollkosten = 0; // full cost, €/m²
    double dMehrkosten = 0; // extra cost (full cost less what is due anyway), €/m²
    double dFoerderung = 0; // subsidy, €/m²
    QString sHiRi;          // orientation of a wall slot (slots 0-3)
    bool bKostenPauschal = true; // costs from the cost table, else typed
    bool bWLGPauschal = true;    // conductivity from the class buttons, else typed
    int iKostenFaktor = 2;       // cost level: 1 "hoch", 2 "mittel", 3 "niedrig"
    double dFlaeche = 0;         // component area, m², the factor of the cost totals
    double dSparrenhoehe = 18;   // rafters (slots 10 and 11), cm
    double dSparrenbreite = 8;
    double dSparrenabstand = 60;
};

// A row of the slot table.
struct TWdmSlot {
    QString sBezeichnung; // name in the page's log ("Außenwand Nord/NO")
    QString sBerichtText; // label in the measures report and the dump legend
    QStringList slKZ;     // component codes of the envelope rows that belong to the slot
    QStringList slHiRi;   // orientations of an outer-wall slot (empty for the others)
    QString sKostenKZ;    // code of the cost table (slot 10: "FD" for a flat roof, see KostenKZ)
    QString sBild;        // picture of the component kind on the insulation page
};

inline constexpr int kWdmSlots = 16;
const std::array<TWdmSlot, kWdmSlots>& WdmSlots();
// Slot name of the table; empty for any other number.
QString SlotBezeichnung(int iSlot);

class TIoDataWdm {
public:
    TIoDataWdm();

    std::array<WdmData, kWdmSlots> aWdmData;
    int iAktIndex = 0;       // slot shown and edited in the measures frame
    QString sHiRiFilter;     // outer-wall filter: "alle" or one orientation
    bool bHauptrichtungen = true; // wall slots named N, O, S, W (else NO, SO, SW, NW)
    bool bGeaendert = false;
    int iFlachdach = 0;      // > 0: the roof of slot 10 is flat (cost code "FD")
    // Rows of the cost table the cost look-ups run on; the page reads them once. Not copied.
    QList<TWDM_KostenZeile> aKostenZeilen;
    bool bPaketeZeigen = true;
    QString szSSTVersion;    // date of the record layout
    bool bNeueAnlage = false;
    bool bLueftungsanlage = false;
    QString sEnevVersion;    // edition of the energy-saving regulation ("2014")
    bool bDenkmalschutz = false; // listed monument
    int iBaujahr = 0;        // year of construction; 0 or less: not given
    double dVollkostenGesamt = 0;
    double dMehrkostenGesamt = 0;

    // Header defaults, then the slot defaults; keeps the cost rows, the edition, the monument
    // flag, the year, the position of slot 10 and the rafters of slots other than 10 and 11.
    void SetzeStandardwerte();
    // Slot defaults; the cost level only when bKostenFaktor is true.
    void SetzeSlotStandardwerte(bool bKostenFaktor);
    // Copies the measures into ziel; leaves its cost rows, package flag, layout version,
    // monument flag, year, totals, and per slot the area and the rafters as they are.
    void KopiereWerte(TIoDataWdm& ziel) const;
    // The box to show when this record's layout version differs from that of pruef (a record
    // the checking side has just constructed); nothing when they agree.
    std::optional<TWdmMeldung> PruefeSSTVersion(const TIoDataWdm& pruef) const;
};

// Plain-text description of the measure of slot iSlot; empty for a slot outside 0..15.
QString MassnahmeText(int iSlot, const TIoDataWdm& daten);
