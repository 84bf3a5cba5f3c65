// Series arithmetic (x of a point, s(i), extremes, scaling), formatGeneral and the
// readout texts.
#include "core/errors.h"
#include "fault_of.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "analysis/arrays.h"
#include "analysis/readouts.h"
#include "analysis/series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kolvera {
namespace {

TEST(SeriesPoints, XIsTheSimulatedTimeOfTheIndex) {
    // Index i holds the state after i steps (t = i dt), except the hoisting start-up,
    // whose index 1 is the start and index j the state after j - 1 steps.
    struct Case {
        Scenario s;
        int i;
        double dt;
        double t;
    };
    // The two cases at index 57 show both rules side by side: the hoisting start-up gives (57 - 1)
    // * 0.005 = 0.28, lifting gives 57 * 0.004 = 0.228.
    const Case cases[] = {
        {Scenario::TravelStartUp, 1, 0.00075, 0.00075},
        {Scenario::TravelStartUp, 100, 0.00075, 0.075},
        {Scenario::TravelBraking, 2500, 0.0015, 3.75},
        {Scenario::HoistStartUp, 1, 0.005, 0.0},
        {Scenario::HoistStartUp, 57, 0.005, 0.28},
        {Scenario::HoistLifting, 57, 0.004, 0.228},
        {Scenario::HoistLowering, 300, 0.004, 1.2},
        {Scenario::HoistLowering, 7, 0.0, 0.0}, // dt = 0: every point at t = 0
        {Scenario::HoistStartUp, 100, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.s) << " i=" << c.i);
        // Compared within a few units in the last place, because a product such as 57 * 0.004 need
        // not round to the same double as the literal.
        EXPECT_DOUBLE_EQ(pointX(c.i, c.s, c.dt), c.t);
    }
}

TEST(SeriesPoints, TitlesPerMechanism) {
    EXPECT_EQ(seriesTitle(Scenario::TravelBraking, 1), "M [Nm]");
    EXPECT_EQ(seriesTitle(Scenario::TravelStartUp, 3), "om2 [rad/s]");
    EXPECT_EQ(seriesTitle(Scenario::HoistLowering, 1), "S [N]");
    EXPECT_EQ(seriesTitle(Scenario::HoistStartUp, 2), "v1 [m/s]");
    EXPECT_TRUE(isTravel(Scenario::TravelBraking));
    EXPECT_FALSE(isTravel(Scenario::HoistStartUp));
}

// GoogleTest builds a new fixture object for each TEST_F, so each test gets its own arrays and
// SetUp fills them again.
class SeriesFixture : public ::testing::Test {
protected:
    std::unique_ptr<ResultArrays> r = std::make_unique<ResultArrays>();
    void SetUp() override {
        // Five points; index 0 and 6 hold values that must never be read.
        const double a1[] = {-999, 3, -40, 12, 7, -1, 999};
        // The guard values lie far outside the five points of each array, so a loop that starts at
        // 0 or runs on to 6 shows up as an extreme of -999 or 999.
        const double a2[] = {-999, 0.5, 1.5, -0.5, 1.0, 0.0, 999};
        const double a3[] = {-999, 2, 2, 2, 2, 2, 999};
        for (int i = 0; i < 7; ++i) {
            r->a1[i] = a1[i];
            r->a2[i] = a2[i];
            r->a3[i] = a3[i];
        }
    }
};

TEST_F(SeriesFixture, ExtremesOverPointsOneToN) {
    const SeriesExtremes e = computeSeriesExtremes(*r, 5, Scenario::TravelStartUp);
    EXPECT_EQ(e.max1, 12);
    EXPECT_EQ(e.min1, -40);
    EXPECT_EQ(e.max2, 1.5);
    EXPECT_EQ(e.min2, -0.5);
    EXPECT_EQ(e.max3, 2);
    EXPECT_EQ(e.min3, 2);
    // Braking while lowering draws the negated first array.
    const SeriesExtremes low = computeSeriesExtremes(*r, 5, Scenario::HoistLowering);
    // Negation swaps the ends: the largest drawn value is -(-40) = 40 and the smallest is -12. The
    // stored array keeps its signs, as the lifting value below shows.
    EXPECT_EQ(low.max1, 40);
    EXPECT_EQ(low.min1, -12);
    EXPECT_EQ(series1Value(*r, 2, Scenario::HoistLowering), 40);
    EXPECT_EQ(series1Value(*r, 2, Scenario::HoistLifting), -40);
    // No point at all: an empty series reports zeros.
    const SeriesExtremes none = computeSeriesExtremes(*r, 0, Scenario::TravelStartUp);
    EXPECT_EQ(none.max1, 0);
    EXPECT_EQ(none.min3, 0);
}

TEST_F(SeriesFixture, ScalingMapsSeriesOneOntoSeriesTwo) {
    const SeriesExtremes e = computeSeriesExtremes(*r, 5, Scenario::TravelStartUp);
    const SeriesScaling sc = computeSeriesScaling(e);
    // range2 = 1.5 - (-0.5) = 2, range1 = 12 - (-40) = 52, and the factor is range1 / range2 = 26.
    // The centres are the midpoints, (1.5 - 0.5) / 2 = 0.5 and (12 - 40) / 2 = -14.
    EXPECT_EQ(sc.range2, 2.0);
    EXPECT_EQ(sc.range1, 52.0);
    EXPECT_EQ(sc.scaleFactor, 26.0);
    EXPECT_EQ(sc.centre2, 0.5);
    EXPECT_EQ(sc.centre1, -14.0);
    // The maximum 12 lies 26 above centre1, which becomes 26 / 26 = 1 above centre2, so it lands
    // on 1.5; the minimum -40 lands on -0.5 in the same way.
    EXPECT_DOUBLE_EQ(scaledValue(e.max1, sc), e.max2);
    EXPECT_DOUBLE_EQ(scaledValue(e.min1, sc), e.min2);
    EXPECT_DOUBLE_EQ(checkedScaledValue(-14.0, sc), 0.5);
}

TEST(SeriesScalingFaults, FlatSeriesStopTheScaling) {
    // A marker that none of the cases below produces as a result, so a field still equal to it was
    // not written.
    constexpr double kOld = 77;
    // The cases fault at three points of the calculation. With series 2 flat the factor divides by
    // range2 = 0 after two fields: 20 / 0 is a division by zero, 0 / 0 an invalid operation. With
    // only series 1 flat the factor itself is 0, and the offset, which comes last, faults after
    // five fields. In the last case range1 would be twice the largest double, so only range2 is
    // stored.
    const struct {
        const char* what;
        SeriesExtremes e;
        std::string message;
        int storedCount; // of range2, range1, scaleFactor, centre2, centre1, scaleOffset
    } cases[] = {
        {"flat series 2", {10, -10, 3, 3, 1, 0}, kDivisionByZeroMessage, 2},
        {"both flat", {5, 5, 3, 3, 1, 0}, kInvalidOperationMessage, 2},
        {"flat series 1", {5, 5, 4, 3, 1, 0}, kDivisionByZeroMessage, 5},
        {"flat series 1 at zero", {0, 0, 4, 3, 1, 0}, kInvalidOperationMessage, 5},
        {"range beyond doubles",
         {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1, 0, 0, 0},
         kOverflowMessage,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeriesScaling target{kOld, kOld, kOld, kOld, kOld, kOld};
        // Writes straight into target, so the fields finished before the fault stay visible. This
        // puts the order of the assignments under test.
        EXPECT_EQ(faultOf([&] { computeSeriesScalingInto(c.e, target); }), c.message);
        const double fields[] = {target.range2,  target.range1,  target.scaleFactor,
                                 target.centre2, target.centre1, target.scaleOffset};
        for (int f = 0; f < 6; ++f) {
            EXPECT_EQ(fields[f] != kOld, f < c.storedCount) << f;
            // The faulting value itself must not be stored: neither an infinity nor a NaN may
            // reach a field.
            EXPECT_TRUE(std::isfinite(fields[f]));
        }
    }
    // A factor of 0 left by a failed scaling faults when a drawing uses it.
    SeriesScaling zero{1, 0, 0, 0, 0, 0};
    EXPECT_EQ(faultOf([&] { (void)checkedScaledValue(3, zero); }), kDivisionByZeroMessage);
    EXPECT_EQ(faultOf([&] { (void)checkedScaledValue(0, zero); }), kInvalidOperationMessage);
    // 1e100 / 1e-300 would be 1e400, beyond the largest double of about 1.8e308.
    SeriesScaling tiny{1, 1, 1e-300, 0, 0, 0};
    EXPECT_EQ(faultOf([&] { (void)checkedScaledValue(1e100, tiny); }), kOverflowMessage);
}

TEST(ResultArraysTest, ClearTouchesOnlyOneToN) {
    auto r = std::make_unique<ResultArrays>();
    r->a1.fill(4);
    r->a2.fill(4);
    r->a3.fill(4);
    r->clear(0);
    EXPECT_EQ(r->a1[1], 4);
    r->clear(-5);
    EXPECT_EQ(r->a1[1], 4);
    // Clears indices 1 to 3 and nothing around them: index 0 and index 4 keep their 4. The checks
    // sample different arrays so that all three are covered.
    r->clear(3);
    EXPECT_EQ(r->a1[0], 4);
    EXPECT_EQ(r->a2[3], 0);
    EXPECT_EQ(r->a3[1], 0);
    EXPECT_EQ(r->a1[4], 4);
    r->clear(1000000); // clamped to the capacity
    EXPECT_EQ(r->a3[kResultCapacity - 1], 0);
}

TEST(FormatGeneral, Examples) {
    // The digit count means significant digits, not decimals: 987.66 at 4 gives "987,7". Trailing
    // zeros after the comma go, and the exponent has neither plus sign nor padding. The form is
    // chosen after rounding: 999999.7 at 6 digits becomes 1000000, which has seven digits before
    // the comma, hence "1E6". A negative zero loses its sign.
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0.005, 6, "0,005"},
        {5e-5, 6, "5E-5"},
        {3e7, 6, "3E7"},
        {987.66, 4, "987,7"},
        {987.66, 6, "987,66"},
        {250, 5, "250"},
        {-12.34, 3, "-12,3"},
        {0, 1, "0"},
        {0, 7, "0"},
        {-0.0, 5, "0"},
        {-1.234, 3, "-1,23"},
        {0.0003, 7, "0,0003"},
        {1e-4, 6, "0,0001"}, // smallest fixed magnitude
        {9.99e-5, 6, "9,99E-5"},
        {123456, 6, "123456"}, // E == P stays fixed
        {1234567, 6, "1,23457E6"},
        {999999.7, 6, "1E6"}, // rounding carries into a new digit
        {0.99996, 4, "1"},
        {-5e-5, 3, "-5E-5"},
        {1.5e-10, 7, "1,5E-10"},
        {2.5e300, 6, "2,5E300"},
        {20.99558, 5, "20,996"},
        {0.00075, 7, "0,00075"},
        {237512.95336787563, 8, "237512,95"},
        {std::numeric_limits<double>::infinity(), 6, "INF"},
        {-std::numeric_limits<double>::infinity(), 6, "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), 6, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.digits), c.text) << c.value << " P=" << c.digits;
}

// The same digits as formatGeneral without an exponent, within the plain range.
TEST(FormatPlain, ExponentOnlyBeyondThePlainRange) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Rounding still follows the digit count, with zeros filling the places up to the comma:
    // -1.23456e7 at 5 digits is -12346000. The magnitudes 1e15 and 1e16, and likewise 1.25e-9 and
    // 1.5e-10, lie on either side of the limits where the exponent returns.
    const Case cases[] = {
        {200000, 5, "200000"},
        {2e5, 1, "200000"},
        {-1.23456e7, 5, "-12346000"},
        {5e-5, 5, "0,00005"},
        {2.5e-5, 5, "0,000025"},
        {-1.25e-9, 5, "-0,00000000125"},
        {987.66, 4, "987,7"},
        {0, 5, "0"},
        {1e16, 5, "1E16"},
        {1.5e-10, 5, "1,5E-10"},
        {1e15, 5, "1000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPlain(c.value, c.digits), c.text) << c.value << " P=" << c.digits;
}

// The chart's description: each extreme item with its readout text.
TEST(Readouts, ExtremesSummary) {
    // The values are max1, min1, max2, min2, max3, min3. Series 1 is shown with seven significant
    // digits and series 2 with three, so 1234.5678 and 3.14159 become "1234,568" and "3,14".
    SeriesExtremes e{1234.5678, -12.5, 3.14159, -0.001234, 0, -2.5e-7};
    EXPECT_EQ(extremesSummary(e, true), "M max 1234,568; M min -12,5; om1 max 3,14; om1 min "
                                        "-0,00123; om2 max 0; om2 min -2,5E-7");
    EXPECT_EQ(extremesSummary(e, false).substr(0, 35), "S max 1234,568; S min -12,5; v1 max");
}

// The rows of the extremes table (report, parameter window, runner): the item without
// its trailing blank, the readout's text and the value, in the order max1, min1, ... min3.
TEST(Readouts, ExtremeRowsOfBothMechanisms) {
    const SeriesExtremes e{1234.5678, -12.5, 3.14159, -0.001234, 0, -2.5e-7};
    struct Case {
        bool travel;
        std::size_t row;
        const char* name;
        const char* text;
        double value;
    };
    // Rows run in pairs of maximum and minimum, so series n has its minimum at row 2n - 1: om1 is
    // series 2 and its minimum is row 3.
    const Case cases[] = {
        {true, 0, "M max", "1234,568", 1234.5678},
        {true, 3, "om1 min", "-0,00123", -0.001234},
        {true, 5, "om2 min", "-2,5E-7", -2.5e-7},
        {false, 1, "S min", "-12,5", -12.5},
        {false, 2, "v1 max", "3,14", 3.14159}, // the item's trailing blank dropped
        {false, 4, "v2 max", "0", 0},
    };
    for (const Case& c : cases) {
        const std::vector<ReadoutRow> rows = extremeReadouts(e, c.travel);
        ASSERT_EQ(rows.size(), 6U);
        EXPECT_EQ(rows[c.row].name, c.name);
        EXPECT_EQ(rows[c.row].text, c.text);
        // The value stays the unrounded number; only the text is cut to its digits.
        EXPECT_EQ(rows[c.row].value, c.value);
    }
}

// The coefficients table: every item of the mechanism's list but the travel list's blank
// one, with the readout's text.
TEST(Readouts, CoefficientRowsSkipTheBlankItem) {
    // Eight member values but seven rows: dt is the last member and yet row 6, so a row index
    // cannot be taken as a member's position.
    const TravelCoefficients t{20.9955846, 39.5425, 870.8843894, 250,
                               78550,      392.75,  75.68,       0.00075};
    HoistCoefficients h;
    h.k = 237512.95336787563;
    h.dt = 0.005;
    const std::vector<ReadoutRow> travel = coefficientReadouts(t, h, true);
    const std::vector<ReadoutRow> hoist = coefficientReadouts(t, h, false);
    ASSERT_EQ(travel.size(), 7U);
    ASSERT_EQ(hoist.size(), 7U);
    EXPECT_EQ(travel[0].name, "I1");
    EXPECT_EQ(travel[0].text, "20,996");
    EXPECT_EQ(travel[6].name, "dt");
    EXPECT_EQ(travel[6].text, "0,00075");
    EXPECT_EQ(travel[6].value, 0.00075);
    EXPECT_EQ(hoist[4].name, "k");
    EXPECT_EQ(hoist[4].text, "237512,95");
    EXPECT_EQ(hoist[6].value, 0.005);
}

TEST(Readouts, ItemTablesAndTexts) {
    TravelCoefficients t{20.9955846, 39.5425, 870.8843894, 250, 78550, 392.75, 75.68, 0.00075};
    std::string out = "unchanged";
    EXPECT_TRUE(travelCoefficientText(t, 0, out));
    EXPECT_EQ(out, "20,996");
    EXPECT_TRUE(travelCoefficientText(t, 2, out));
    // Digit counts differ by item: 870.8843894 is shown with six digits here, I1 above with five.
    EXPECT_EQ(out, "870,884");
    EXPECT_TRUE(travelCoefficientText(t, 6, out));
    EXPECT_EQ(out, "0,00075");
    // Reset so that the refused call can be seen to leave the caller's string alone.
    out = "unchanged";
    EXPECT_FALSE(travelCoefficientText(t, 7, out)); // the blank item
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(kTravelCoefficientItems[7].text, " ");

    HoistCoefficients h;
    h.k = 237512.95336787563;
    h.dt = 0.005;
    EXPECT_TRUE(hoistCoefficientText(h, 4, out));
    EXPECT_EQ(out, "237512,95");
    EXPECT_TRUE(hoistCoefficientText(h, 6, out));
    EXPECT_EQ(out, "0,005");
    // Index 7 follows the last of the seven hoisting items and is refused through the return
    // value, not by a fault.
    EXPECT_FALSE(hoistCoefficientText(h, 7, out));

    const SeriesExtremes e{1234.5678, -2, 3.14159, -1.234, 0.5, -0.25};
    EXPECT_EQ(extremeText(e, 0, true), "1234,568");
    EXPECT_EQ(extremeText(e, 3, true), "-1,23");
    EXPECT_EQ(extremeText(e, 2, false), "3,14");
    // The item tables keep the blank that extremeReadouts drops from its row names.
    EXPECT_EQ(kHoistExtremeItems[2].text, "v1 max "); // with its trailing blank
    EXPECT_EQ(kTravelExtremeItems[3].text, "om1 min");
}

} // namespace
} // namespace kolvera
