#include "analysis/axisrange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kolvera {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
// The axes stay within +-kLimit: the tick loops start one interval below the minimum and
// end one interval above the maximum, which must stay finite.
constexpr double kLimit = kMax / 8;

// The spacing of doubles at |x| <= kLimit (the distance to the next larger double; the
// smallest subnormal at zero).
double ulpAt(double x) {
    x = std::fabs(x);
    return std::nextafter(x, kMax) - x;
}

// A tick interval of 1, 2 or 5 times a power of ten giving about `targetTicks` intervals
// over `span` (finite, > 0).
double niceInterval(double span, int targetTicks) {
    const double raw = span / targetTicks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // pow() of a subnormal power rounds; the 1-2-5 step below always ends >= raw.
    const double fraction = raw / magnitude;
    double nice = 10;
    if (fraction <= 1)
        nice = 1;
    else if (fraction <= 2)
        nice = 2;
    else if (fraction <= 5)
        nice = 5;
    return std::max(nice * magnitude, raw);
}

// Decimal exponent of |x| (x != 0), e.g. 2 for 450, -3 for 0.002; a power of ten that
// pow() left a rounding below counts as that power.
int decade(double x) {
    return static_cast<int>(std::floor(std::log10(std::fabs(x)) + 1e-9));
}

} // namespace

AxisRange axisRange(double lo, double hi, int targetTicks) {
    targetTicks = std::max(targetTicks, 1);
    if (lo > hi)
        std::swap(lo, hi);
    lo = std::clamp(lo, -kLimit, kLimit);
    hi = std::clamp(hi, -kLimit, kLimit);
    if (!(hi > lo)) {
        // One value only: open a band of a tenth of it (or +-1 around zero) so the line
        // stays visible.
        const double pad = lo != 0 ? std::fabs(lo) * 0.1 : 1.0;
        lo = std::max(lo - pad, -kLimit);
        hi = std::min(hi + pad, kLimit);
    }
    // Widen a range narrower than the ticks need, about its centre, twice over: the
    // widened range can reach a larger magnitude with a larger ulp.
    for (int pass = 0; pass < 2; ++pass) {
        const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
        const double minSpan = targetTicks * kMinTickUlps * ulpAt(magnitude);
        if (hi - lo >= minSpan)
            break;
        const double centre = lo / 2 + hi / 2;
        lo = centre - minSpan / 2;
        hi = centre + minSpan / 2;
        if (hi > kLimit) { // at the limit: move the band inwards
            hi = kLimit;
            lo = kLimit - minSpan;
        } else if (lo < -kLimit) {
            lo = -kLimit;
            hi = -kLimit + minSpan;
        }
    }
    AxisRange a;
    a.lo = lo;
    a.hi = hi;
    a.interval = niceInterval(hi - lo, targetTicks);

    // Fixed notation while the labels stay short: digits before the comma of the largest
    // label, and decimals to write multiples of the interval exactly.
    const double magnitude = std::max({std::fabs(lo), std::fabs(hi), a.interval});
    const int intDigits = std::max(decade(magnitude) + 1, 1);
    const int decimals = std::max(-decade(a.interval), 0);
    if (intDigits <= 10 && decimals <= 10 && intDigits + decimals <= kMaxFixedDigits) {
        a.exponent = false;
        a.precision = decimals;
    } else {
        // Exponent notation: digits after the first one enough to tell ticks apart.
        a.exponent = true;
        a.precision = std::clamp(decade(magnitude) - decade(a.interval), 0, 16);
    }
    return a;
}

} // namespace kolvera
