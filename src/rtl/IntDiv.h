#pragma once
// Integer division that raises EDivByZero instead of trapping the process.

#include "rtl/Exceptions.h"

#include <concepts>
#include <limits>

namespace rtl {

// Truncating quotient; a zero divisor, and the one quotient that does not fit (MIN / -1),
// raise EDivByZero, as the processor's divide fault does on the original platform.
template <std::signed_integral T> T CheckedDiv(T dividend, T divisor) {
    if (divisor == 0 || (dividend == std::numeric_limits<T>::min() && divisor == -1))
        throw EDivByZero();
    return dividend / divisor;
}

template <std::signed_integral T> T CheckedMod(T dividend, T divisor) {
    if (divisor == 0 || (dividend == std::numeric_limits<T>::min() && divisor == -1))
        throw EDivByZero();
    return dividend % divisor;
}

} // namespace rtl
