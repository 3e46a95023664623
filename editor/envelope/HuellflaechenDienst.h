#pragma once

#include <QString>

#include <functional>

// What the room's envelope page hands to the envelope editor besides the caller's record: the
// losses the room page shows at the moment of the click (displayed as they are, not recomputed),
// and the body key and edit mode the editor finds in that record ("0000" and 1 from the bodies).
struct THuellEditorAufruf {
    QString sLueftungGes; // ventilation loss, W
    QString sWBRGes;      // thermal-bridge loss, W
    QString sVolumenID;
    unsigned char bKorrekturmodus = 0;
    // Runs in the same action as each save of the editor's rows, after them: the room's figures
    // follow the rows stored (false after a failure it has said). When the save fails, nothing of
    // it is stored and verworfen is called, before the boxes, so that the room shows what is stored.
    std::function<bool()> nachher;
    std::function<void()> verworfen;
};

// What other subsystems use of the envelope editor (envelope folder): opening it on the current
// room. The caller has checked, saved and generated the room's rows.
class THuellflaechenDienst {
public:
    static constexpr const char* sDienstName = "Hüllflächen";
    virtual ~THuellflaechenDienst() = default;

    // Puts the call's body key and edit mode into the caller's record, shows the envelope editor
    // modally on the record's room and returns the editor's answer once it closed: 0 cancelled, 1 taken over, 2 back to the room dimensions
    // (with 1 and 2 the room's envelope rows are saved).
    virtual int BearbeiteHuellflaechen(const THuellEditorAufruf& aufruf) = 0;
};
