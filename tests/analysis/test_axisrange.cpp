// Axis ranges for every finite range of values: the ticks an axis places by adding the
// interval from the first multiple below the minimum (as the chart's dynamic ticks do)
// must end after a handful of steps, and the labels must stay short, from subnormal
// values to the largest doubles; ordinary ranges keep their plain 1-2-5 ticks.
#include "analysis/axisrange.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace kolvera {
namespace {

constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

// x moved by n units in the last place (towards +infinity for n > 0).
double ulps(double x, int n) {
    for (; n > 0; --n)
        x = std::nextafter(x, INFINITY);
    for (; n < 0; ++n)
        x = std::nextafter(x, -INFINITY);
    return x;
}

// The tick values of an axis as the chart works them out, at most `cap` of them (more
// means the loop would run away).
std::vector<double> ticks(const AxisRange& a, std::size_t cap) {
    const double anchor = 0;
    const double ticksFromAnchor = (anchor - a.lo) / a.interval;
    const double first = anchor - std::floor(ticksFromAnchor) * a.interval;
    std::vector<double> v;
    for (double value = first; value <= a.hi && v.size() <= cap; value += a.interval)
        v.push_back(value);
    return v;
}

// Steps the chart's minor-tick pass takes from the major tick at or below the minimum
// up to the minimum, at most `cap`.
int stepsUpToMinimum(const AxisRange& a, int cap) {
    const double anchor = 0;
    double tick = anchor - std::ceil((anchor - a.lo) / a.interval) * a.interval + a.interval;
    int steps = 0;
    while (tick < a.lo && steps <= cap) {
        tick += a.interval;
        ++steps;
    }
    return steps;
}

std::string label(const AxisRange& a, double value) {
    char text[512];
    std::snprintf(text, sizeof text, a.exponent ? "%.*e" : "%.*f", a.precision, value);
    return text;
}

struct Case {
    const char* what;
    double lo, hi;
};

TEST(AxisRange, EveryFiniteRangeGivesFewTicksAndShortLabels) {
    std::vector<Case> cases;
    for (double centre : {1e8, 1e15, 1e300, -1e15, DBL_MAX / 2})
        for (int width : {0, 1, 2, 3})
            cases.push_back({"ulps around a large value", centre, ulps(centre, width)});
    const std::vector<Case> more = {
        {"largest double alone", DBL_MAX, DBL_MAX},
        {"most negative double alone", -DBL_MAX, -DBL_MAX},
        {"largest doubles, two ulps", ulps(DBL_MAX, -2), DBL_MAX},
        {"whole double range", -DBL_MAX, DBL_MAX},
        {"zero alone", 0, 0},
        {"smallest subnormal", 0, kDenormMin},
        {"subnormals", kDenormMin, 3 * kDenormMin},
        {"subnormals across zero", -2 * kDenormMin, 5 * kDenormMin},
        {"subnormal to normal", 1e-310, DBL_MIN},
        {"one ulp of the smallest normal", DBL_MIN, ulps(DBL_MIN, 1)},
        {"across zero, tiny", -1e-300, 1e-300},
        {"across zero, huge", -1e300, 1e300},
        {"across zero, one sided", -3, 1e15},
        {"small values, two ulps", 1e-200, ulps(1e-200, 2)},
        {"a velocity three ulps wide", 249332750284903.56, ulps(249332750284903.56, 3)},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (int targetTicks : {10, 12}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " [" << c.lo << ", " << c.hi << "], "
                                            << targetTicks << " ticks");
            const AxisRange a = axisRange(c.lo, c.hi, targetTicks);
            ASSERT_TRUE(std::isfinite(a.lo) && std::isfinite(a.hi));
            // The data's range, as far as the axes reach; one interval beyond either end
            // still finite.
            EXPECT_LE(a.lo, std::max(c.lo, -DBL_MAX / 8));
            EXPECT_GE(a.hi, std::min(c.hi, DBL_MAX / 8));
            EXPECT_TRUE(std::isfinite(a.lo - 2 * a.interval) &&
                        std::isfinite(a.hi + 2 * a.interval));
            EXPECT_LT(a.lo, a.hi);
            ASSERT_TRUE(std::isfinite(a.interval) && a.interval > 0);
            const double magnitude = std::max(std::fabs(a.lo), std::fabs(a.hi));
            // Each addition moves the tick by several ulps, wherever it is.
            EXPECT_GE(a.interval, 4 * (magnitude - std::nextafter(magnitude, 0.0)));
            EXPECT_LE(stepsUpToMinimum(a, 100), 2);
            const std::vector<double> v = ticks(a, 100);
            EXPECT_GE(v.size(), 1u);
            EXPECT_LE(v.size(), static_cast<std::size_t>(targetTicks + 3));
            for (std::size_t k = 0; k < v.size(); ++k) {
                EXPECT_LE(label(a, v[k]).size(), 24u) << label(a, v[k]);
                if (k > 0) {
                    EXPECT_GT(v[k], v[k - 1]);
                    EXPECT_NE(label(a, v[k]), label(a, v[k - 1]));
                }
            }
        }
    }
}

// The ranges the program's ordinary runs produce keep their data range, a 1-2-5 interval
// and plain decimals.
TEST(AxisRange, OrdinaryRangesUnchanged) {
    struct Ordinary {
        double lo, hi;
        int targetTicks;
        double interval;
        int decimals;
    };
    const Ordinary cases[] = {
        {0.0027, 0.2617, 12, 0.05, 2},  {-82.8, 319.1, 10, 50, 0}, {0, 7123.4, 10, 1000, 0},
        {0.2, 0.4, 10, 0.02, 2},        {-3, 7, 10, 1, 0},         {0.5, 2.0, 12, 0.2, 1},
        {1e-4, 3.5e-4, 10, 0.00005, 5}, {0, 1, 10, 0.1, 1},
    };
    for (const Ordinary& c : cases) {
        const AxisRange a = axisRange(c.lo, c.hi, c.targetTicks);
        EXPECT_EQ(a.lo, c.lo);
        EXPECT_EQ(a.hi, c.hi);
        EXPECT_DOUBLE_EQ(a.interval, c.interval) << c.lo << " " << c.hi;
        EXPECT_FALSE(a.exponent);
        EXPECT_EQ(a.precision, c.decimals) << c.lo << " " << c.hi;
    }
    // One value: a band of a tenth of it each way, or +-1 around zero.
    const AxisRange flat = axisRange(5, 5, 10);
    EXPECT_DOUBLE_EQ(flat.lo, 4.5);
    EXPECT_DOUBLE_EQ(flat.hi, 5.5);
    const AxisRange zero = axisRange(0, 0, 10);
    EXPECT_EQ(zero.lo, -1);
    EXPECT_EQ(zero.hi, 1);
}

} // namespace
} // namespace kolvera
