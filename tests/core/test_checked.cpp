// Checked extended arithmetic: each fault gives its message at the first faulting
// operation; the truncation refuses what a 64-bit integer cannot hold.
#include "fault_of.h"
#include "core/checked.h"
#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace kolvera {
namespace {

// Each row runs one expression inside a callable, so a fault raised while an Ext is being built,
// as for the NaN and infinity inputs, is caught like one raised by an operator.
TEST(CheckedArithmetic, EachFaultHasItsMessage) {
    const double huge = std::numeric_limits<double>::max();
    struct Case {
        const char* what;
        std::function<void()> f;
        std::string message;
    };
    const Case cases[] = {
        {"x / 0", [] { (void)(Ext(1) / Ext(0)); }, kDivisionByZeroMessage},
        {"-x / 0", [] { (void)(Ext(-3) / Ext(0)); }, kDivisionByZeroMessage},
        {"0 / 0", [] { (void)(Ext(0) / Ext(0)); }, kInvalidOperationMessage},
        {"sqrt(-1)", [] { (void)sqrtChecked(Ext(-1)); }, kInvalidOperationMessage},
        {"double store", [huge] { (void)(Ext(huge) * 2).toDouble(); }, kOverflowMessage},
        {"NaN input", [] { (void)Ext(std::numeric_limits<double>::quiet_NaN()); },
         kInvalidOperationMessage},
        {"inf input", [] { (void)Ext(std::numeric_limits<double>::infinity()); }, kOverflowMessage},
        {"extended overflow", [] { (void)(Ext(std::numeric_limits<long double>::max()) * 2); },
         kOverflowMessage},
        // The division by zero comes first; the square root of the infinity never runs.
        {"first fault wins", [] { (void)sqrtChecked(Ext(0) - Ext(1) / Ext(0)); },
         kDivisionByZeroMessage},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and c.what tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(faultOf(c.f), c.message) << c.what;
}

TEST(CheckedArithmetic, ExtendedIntermediatesDoNotOverflowWhereTheResultFits) {
    const double huge = std::numeric_limits<double>::max();
    // huge * 4 is beyond double but not beyond the extended type; dividing by 8 brings it back to
    // huge / 2 before the store.
    EXPECT_DOUBLE_EQ((Ext(huge) * 4 / 8).toDouble(), huge / 2);
    // Underflow is not a fault.
    EXPECT_EQ((Ext(1e-300) * 1e-300).toDouble(), 0.0);
    // Zero is the lowest argument the square root accepts.
    EXPECT_EQ(sqrtChecked(Ext(0)).toDouble(), 0.0);
}

TEST(TruncChecked, RoundsTowardZeroWithinTheRange) {
    EXPECT_EQ(truncChecked(2.9999L), 2);
    EXPECT_EQ(truncChecked(-2.9999L), -2);
    // 2^63 - 1 needs a 64-bit significand; rounded to 53 bits it would become 2^63, which is
    // refused below.
    EXPECT_EQ(truncChecked(9223372036854775807.0L), 9223372036854775807LL);
    // The range is lopsided: -2^63 is accepted, +2^63 is not.
    EXPECT_EQ(truncChecked(-9223372036854775808.0L), std::numeric_limits<long long>::min());
    EXPECT_EQ(truncChecked(3.7), 3);
    for (long double v : {9223372036854775808.0L, -9223372036854775809.0L, 1e30L,
                          std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_EQ(faultOf([v] { (void)truncChecked(v); }), kInvalidOperationMessage);
    // A double argument meets the same limit: 1e19 is above 2^63, about 9.22e18.
    EXPECT_EQ(faultOf([] { (void)truncChecked(1e19); }), kInvalidOperationMessage);
}

} // namespace
} // namespace kolvera
