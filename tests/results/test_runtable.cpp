// The spreadsheet table of a run: numbers that read back exactly by the program's own
// number rule (decimal comma, exponents either way), and the table's shape.
#include "input/numconv.h"
#include "results/runtable.h"
#include "results/series.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>

using namespace kolvera;

TEST(RunTable, NumbersReadBackExactly) {
    const double values[] = {0.0,     1.0,    -3.0,     0.1,     1.0 / 3,  -123.456,
                             1e-7,    2.5e-5, 1.5e20,   6.02e23, -4.2e-13, DBL_MAX,
                             DBL_MIN, 1e22,   123456.0, 0.005,   9.5,      -0.0};
    for (const double v : values) {
        const std::string text = shortestNumberText(v, ',');
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find('.'), std::string::npos);
        EXPECT_EQ(textToDouble(text), v);
    }
    EXPECT_EQ(shortestNumberText(0.005, ','), "0,005");
    EXPECT_EQ(shortestNumberText(-3.0, ','), "-3");
}

TEST(RunTable, HeaderAndOneLinePerDrawnPoint) {
    const auto r = std::make_unique<ResultArrays>();
    for (int i = 0; i <= 3; ++i) {
        r->a1[static_cast<std::size_t>(i)] = 1000.5 * i;
        r->a2[static_cast<std::size_t>(i)] = 0.25 * i;
        r->a3[static_cast<std::size_t>(i)] = -0.5 * i;
    }
    // Braking while lowering: Series1 is the negated array, as drawn; index 0 is not drawn;
    // the time is i dt (dt = 0.004 s).
    EXPECT_EQ(runTableCsv(Scenario::HoistLowering, *r, 2, 0.004),
              "i;Czas [s];S [N];v1 [m/s];v2 [m/s]\n"
              "1;0,004;-1000,5;0,25;-0,5\n"
              "2;0,008;-2001;0,5;-1\n");
    // The hoisting start-up's index 1 is the start, at t = 0.
    EXPECT_EQ(runTableCsv(Scenario::HoistStartUp, *r, 2, 0.005),
              "i;Czas [s];S [N];v1 [m/s];v2 [m/s]\n"
              "1;0;1000,5;0,25;-0,5\n"
              "2;0,005;2001;0,5;-1\n");
    EXPECT_EQ(runTableCsv(Scenario::TravelStartUp, *r, 0, 0.00075),
              "i;Czas [s];M [Nm];om1 [rad/s];om2 [rad/s]\n");
}
