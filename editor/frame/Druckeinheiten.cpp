#include "editor/frame/Druckeinheiten.h"

namespace Druckeinheiten {

// Water columns at standard gravity: 1 mmWS = 9.80665 Pa = 0.0980665 mbar.
std::optional<double> InMbar(double v, const QString& sEinheit) {
    switch (slEinheiten.indexOf(sEinheit)) {
    case 0: // mbar
    case 2: // hPa
        return v;
    case 1: // Pascal
        return v * 0.01;
    case 3: // kPa
        return v * 10;
    case 4: // mmWS
        return v * 9.80665 * 0.01;
    case 5: // mWS
        return v * 9.80665 * 10;
    case 6: // bar
        return v * 1000;
    default:
        return std::nullopt;
    }
}

std::array<double, 7> AusMbar(double m) {
    return {m, m * 100, m, m * 0.1, m * 100 * 0.10197162129779283, m * 0.010197162129779284, m * 0.001};
}

} // namespace Druckeinheiten
