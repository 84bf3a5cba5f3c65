/*
 * Truncates to 64 bits, first refusing NaN and out-of-range values, for which the cast is
 * undefined.
 */
#include "core/checked.h"

namespace kolvera {

std::int64_t truncChecked(long double value) {
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    if (!(value >= -limit && value < limit))
        throw FloatingPointError(kInvalidOperationMessage);
    return static_cast<std::int64_t>(value);
}

} // namespace kolvera
