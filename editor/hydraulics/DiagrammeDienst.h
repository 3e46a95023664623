#pragma once

// What the circuit calculation uses of the result diagrams (hydraulics folder): the refills of
// the results page's charts after a calculation.
class TDiagrammeDienst {
public:
    static constexpr const char* sDienstName = "Ergebnisdiagramme";
    virtual ~TDiagrammeDienst() = default;

    // Specific heat load of the current circuit's rooms, with the procedure-A row (0: none).
    virtual void GrafikSpezRHL(double dVerfahrenA) = 0;
    // Oversizing of the current circuit's heating surfaces.
    virtual void GrafikUeberD() = 0;
};
