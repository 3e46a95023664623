#pragma once

#include <QString>

// What the room's envelope page hands to the envelope editor besides the caller's record: the
// losses the room page shows at the moment of the click (displayed as they are, not recomputed).
struct THuellEditorAufruf {
    QString sLueftungGes; // ventilation loss, W
    QString sWBRGes;      // thermal-bridge loss, W
};

// What other subsystems use of the envelope editor (envelope folder): opening it on the current
// room. The caller has checked, saved and generated the room's rows and set the record's
// sVolumenID "0000" and bKorrekturmodus 1.
class THuellflaechenDienst {
public:
    static constexpr const char* sDienstName = "Hüllflächen";
    virtual ~THuellflaechenDienst() = default;

    // Shows the envelope editor modally on the record's room and returns the record's
    // iErgebnisFlaechen once it closed: 0 cancelled, 1 taken over, 2 back to the room dimensions
    // (with 1 and 2 the room's envelope rows are saved).
    virtual int BearbeiteHuellflaechen(const THuellEditorAufruf& aufruf) = 0;
};
