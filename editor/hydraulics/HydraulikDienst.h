#pragma once

#include <QString>

// What other subsystems use of the hydraulic calculation's pages (hydraulics folder): the
// circuit values the results page holds, which the circuit page loads and saves with the circuit
// record, and the settings the room page checks against.
class THydraulikDienst {
public:
    static constexpr const char* sDienstName = "Hydraulik";
    virtual ~THydraulikDienst() = default;

    // The flow-temperature mode and the heating curve as the circuit record stores them.
    struct TKreisFelder {
        bool bVorlAuto = false;
        bool bVorlManu = false;
        QString sSteil, sParal;
    };
    virtual TKreisFelder KreisFelder() const = 0;
    virtual void ZeigeVorlaufArt(bool bAuto, bool bManu) = 0;
    // After the record's other fields: the automatic mode when neither is chosen.
    virtual void VorlaufArtVorgeben() = 0;
    virtual void ZeigeHeizkurve(const QString& sSteil, const QString& sParal) = 0;
    // The current circuit's valve authority and smallest differential pressure (record text).
    virtual void SetzeVentilautoritaet(const QString& sWert) = 0;
    virtual const QString& Ventilautoritaet() const = 0;
    virtual void SetzePMinVorgabe(const QString& sWert) = 0;
    virtual const QString& PMinVorgabe() const = 0;
    // The highest air-change rate the room page accepts, 1/h.
    virtual double MaxLuftwechsel() const = 0;
};
