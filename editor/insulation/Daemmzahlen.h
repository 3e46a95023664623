#pragma once

#include <cmath>

// The whole part of a product of decimal values (U × 10, 40 − 20 × U): a product that lands a
// hair below a whole number (1,9 × 10 as 18,999…) still counts as that number.
inline int GanzerTeil(double d) {
    return static_cast<int>(std::trunc(d + 1e-9));
}
