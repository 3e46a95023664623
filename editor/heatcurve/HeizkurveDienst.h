#pragma once

#include <QString>

// What other subsystems use of the heating curve (heatcurve folder): a circuit's identifier by
// its tree name, for the result diagrams' circuit filter, and the heat-load sum of circuits, for
// the heat-pump group and the insulation page.
class THeizkurveDienst {
public:
    static constexpr const char* sDienstName = "Heizkurve";
    virtual ~THeizkurveDienst() = default;

    // The identifier of the circuit node of the project tree whose text equals the name (the last
    // such node); empty for "Gesamt" or no match.
    virtual QString ErmittleHKID(const QString& sHKName) const = 0;
    // Sum of the circuits' heat loads (BerechnRaumHeizL of the circuit records), kW: "Gesamt" for
    // every circuit of the project except one named "TEST" in any case, else the circuits whose
    // identifier the list text holds. A database error is shown; the sum then keeps what was added.
    virtual double ErmittleHzLast4ProjektbzwHK(const QString& sListe) = 0;
};
