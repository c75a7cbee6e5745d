#pragma once
// A double rounded to the nearest float, as the processor's conversion does: a value beyond the
// float range becomes an infinity of its sign rather than undefined behaviour.

#include <cmath>
#include <limits>

namespace rtl {

inline float NarrowToFloat(double value) {
    // The midpoint between the largest float and 2^128 rounds, to even, up to infinity.
    constexpr double overflow = 0x1.ffffffp127;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::fabs(value) >= overflow)
        return value > 0 ? infinity : -infinity;
    return static_cast<float>(value);
}

} // namespace rtl
