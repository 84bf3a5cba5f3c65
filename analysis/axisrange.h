#pragma once
// The range, tick interval and label notation of a chart axis over the values [lo, hi].
//
// The chart's axes place a tick at every multiple of the interval by adding the interval
// to the previous tick until past the maximum. Near a large value that repeated sum
// stands still once the interval is smaller than half the spacing of doubles there, so
// every range is widened until the interval is a safe number of units in the last place
// (ulps) of the largest value the ticks reach; the count of ticks then stays near the
// asked one for any finite range, from subnormal to the largest doubles. Labels switch to
// the exponent notation where fixed notation would need many digits, so no label grows
// with the magnitude of the values.
//
// Pure: no Qt.

namespace kolvera {

struct AxisRange {
    double lo = 0;
    double hi = 1;
    double interval = 0.1; // 1, 2 or 5 times a power of ten
    bool exponent = false; // labels as d,ddde+NN rather than ddd,dd
    int precision = 1;     // digits after the decimal comma in either notation
};

// The least distance between two ticks, in ulps of the largest magnitude they reach.
inline constexpr double kMinTickUlps = 16;
// The largest count of digits a fixed-notation label may need before and after the comma.
inline constexpr int kMaxFixedDigits = 16;

// An axis covering [lo, hi] (both finite, in any order of magnitude) with about
// `targetTicks` intervals: one value alone opens a band around it; a range too narrow
// for the spacing of doubles there is widened about its centre. Axes end at an eighth of
// the largest double either way (the ticks one interval beyond must stay finite); values
// further out lie off the chart.
AxisRange axisRange(double lo, double hi, int targetTicks);

} // namespace kolvera
