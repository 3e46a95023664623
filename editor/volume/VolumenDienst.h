#pragma once

#include <QString>

// What other subsystems use of the body table (volume folder): the current room's volume total.
class TVolumenDienst {
public:
    static constexpr const char* sDienstName = "Gebäudevolumen";
    virtual ~TVolumenDienst() = default;

    // The volume total of the current room's bodies, decimal-comma text as LabErg shows it.
    virtual const QString& Volumen() const = 0;
    virtual void SetzeVolumen(const QString& sWert) = 0;
};
