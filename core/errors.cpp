/*
 * Reports floating-point faults as FloatingPointError by two routes: from the status flags, which
 * clearFpFlags resets before a computation and checkFpFlags reads after it, or from a value
 * itself, in checkFinite and truncChecked.
 */
#include "core/errors.h"
#include "core/checked.h"

#include <cfenv>
#include <cmath>

namespace kolvera {

void clearFpFlags() noexcept {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void checkFpFlags() {
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    if (raised == 0)
        return;
    // The flags are sticky, so they are cleared before the throw; otherwise the next check would
    // report this fault again.
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_INVALID)
        throw FloatingPointError(kInvalidOperationMessage);
    if (raised & FE_DIVBYZERO)
        throw FloatingPointError(kDivisionByZeroMessage);
    throw FloatingPointError(kOverflowMessage);
}

void checkFinite(double value) {
    if (std::isnan(value))
        throw FloatingPointError(kInvalidOperationMessage);
    if (std::isinf(value))
        throw FloatingPointError(kOverflowMessage);
}

std::int64_t truncChecked(double value) {
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= -limit && value < limit))
        throw FloatingPointError(kInvalidOperationMessage);
    return static_cast<std::int64_t>(value);
}

std::int64_t truncChecked(long double value) {
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    if (!(value >= -limit && value < limit))
        throw FloatingPointError(kInvalidOperationMessage);
    return static_cast<std::int64_t>(value);
}

} // namespace kolvera
