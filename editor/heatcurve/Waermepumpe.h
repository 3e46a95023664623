#pragma once

#include <QString>

#include <vector>

// The heat pump's power share of the heat demand (its output over heat load plus supplements) and
// its coverage share of the annual heating work for the operating mode, interpolated in the
// coverage table by heat source. Pure functions: the table rows are passed in.
//
// Leistungsanteil (LA): power share, %. Deckungsanteil (DA): coverage share of the annual heating
// work, % (DAP parallel, DAA alternative operation). Zuschlag: supplement. Wärmequelle: heat source.

// One row of the coverage table QOR_WP_DA.
struct TDeckungsZeile {
    QString sMedium;  // "Sole" or "Luft"
    double dLA = 0;   // power share, %
    double dDAP = 0;  // coverage share in parallel operation, fraction (1 = 100 %)
    double dDAA = 0;  // coverage share in alternative operation, fraction
};

// The table's medium for a heat source: "Luft" only for exactly "Luft", else "Sole".
QString MediumFuerWaermequelle(const QString& sWaermequelle);

struct TDeckungsanteil {
    int iDAP = 0; // whole %
    int iDAA = 0; // whole %
};
// Coverage shares at power share LA (ErmittleDeckungsanteil): 0 and 0 without a heat source or
// below LA 20. Between the medium's two rows that enclose LA (the last at or below it and the
// next) the shares are interpolated linearly and rounded to whole percent; a row value gives that
// row's shares. Before the first or after the last row, the nearest row's shares: a table with
// gaps or twin rows never extrapolates nor divides by zero.
TDeckungsanteil ErmittleDeckungsanteil(double dLA, const QString& sWaermequelle,
                                       const std::vector<TDeckungsZeile>& tabelle);

enum class TWPBetrieb { Monovalent, Alternativ, Parallel, TeilParallel };
// The words the circuit record stores (WPBetrieb) and the buttons show.
QString WPBetriebText(TWPBetrieb b);
// The mode stored in a circuit; "alternativ" when the text matches none.
TWPBetrieb WPBetriebAusText(const QString& s);

struct TWPEingabe {
    QString sEintrag;        // generator entry of the page (CBWaermeerzHK)
    double dHeizlastKW = 0;  // heat load of the heat pump's circuits (ErmittleHzLast4ProjektbzwHK)
    QString sZuschlag1;      // EdZuschlag1, kW
    QString sZuschlag2;      // EdZuschlag2, kW
    QString sLeistungWP;     // EdNLWP, kW at the design outside temperature
    QString sWaermequelle;   // CBWQuelle
    TWPBetrieb betrieb = TWPBetrieb::Alternativ;
};

struct TWPAnteil {
    // False when the entry is no heat pump: the group and all five panels are hidden.
    bool bSichtbar = false;
    double dHeizlastKW = 0;   // HL, 1 decimal (LabGHzL)
    QString sLeistungWP;      // EdNLWP after the run: filled with HL when it was empty or "0"
    double dLA = 0;           // power share, %, at most 100
    bool bHinweisDA = false;  // "monovalent: DA muss 100% sein!" (LabHinweisDA)
    TDeckungsanteil da;       // shares of the bivalent modes (0 and 0 for monovalent)
    QString sDA;              // LabDA: LA, DAA, DAP, or "DAA - DAP" ("100" when both are 100)
};

inline const QString sHinweisMonovalent = QStringLiteral("monovalent: DA muss 100% sein!");

// The heat-pump group (BerechneWPAnteil): T = HL + Z1 + Z2; LA = (P / T, 2 decimals) · 100, at
// most 100, 0 without a heat load; the warning for monovalent below 99; the coverage by mode.
TWPAnteil BerechneWPAnteil(const TWPEingabe& e, const std::vector<TDeckungsZeile>& tabelle);
