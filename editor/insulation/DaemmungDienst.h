#pragma once

#include <QString>

// What other subsystems use of the insulation measures (insulation folder).
class TDaemmungDienst {
public:
    static constexpr const char* sDienstName = "Dämmmaßnahmen";
    virtual ~TDaemmungDienst() = default;

    // One line of progress into the insulation page's information.
    virtual void Protokolliere(const QString& sZeile) = 0;
};
