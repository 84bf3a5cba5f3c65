// The spreadsheet table of a run: numbers that read back exactly by the program's own
// number rule (decimal comma, exponents either way), and the table's shape.
#include "records/numconv.h"
#include "analysis/runtable.h"
#include "analysis/series.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // the time is i dt (dt = 0.004 s). Each table starts with the UTF-8 byte-order mark, which
    // a spreadsheet with Polish settings needs to read the file as UTF-8.
    EXPECT_EQ(runTableCsv(Scenario::HoistLowering, *r, 2, 0.004),
              "\xEF\xBB\xBFi;Czas [s];S [N];v1 [m/s];v2 [m/s]\n"
              "1;0,004;-1000,5;0,25;-0,5\n"
              "2;0,008;-2001;0,5;-1\n");
    // The hoisting start-up's index 1 is the start, at t = 0.
    EXPECT_EQ(runTableCsv(Scenario::HoistStartUp, *r, 2, 0.005),
              "\xEF\xBB\xBFi;Czas [s];S [N];v1 [m/s];v2 [m/s]\n"
              "1;0;1000,5;0,25;-0,5\n"
              "2;0,005;2001;0,5;-1\n");
    EXPECT_EQ(runTableCsv(Scenario::TravelStartUp, *r, 0, 0.00075),
              "\xEF\xBB\xBFi;Czas [s];M [Nm];om1 [rad/s];om2 [rad/s]\n");
}

// Every drawn point has its line up to the largest step count the runner takes; beyond
// the arrays' capacity the table stops at their last point. Each index has its own
// values, so a line lost, repeated or shifted at either end shows.
TEST(RunTable, LastLineAtEveryStepCount) {
    const auto r = std::make_unique<ResultArrays>();
    for (int i = 0; i < kResultCapacity; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r->a1[k] = 1000.0 + i;
        r->a2[k] = -0.25 * i;
        r->a3[k] = 1e-3 * i + 0.5;
    }
    const double dt = 0.00125; // s; the time column depends on it
    const auto lineOf = [&](Scenario s, int i) {
        const auto k = static_cast<std::size_t>(i);
        return std::to_string(i) + ";" + shortestNumberText(pointX(i, s, dt), ',') + ";" +
               shortestNumberText(series1Value(*r, i, s), ',') + ";" +
               shortestNumberText(r->a2[k], ',') + ";" + shortestNumberText(r->a3[k], ',');
    };
    struct Case {
        Scenario scenario;
        int steps;
        int last; // the last line's index
    };
    const Case cases[] = {
        {Scenario::TravelBraking, 1, 1},
        {Scenario::TravelStartUp, 2500, 2500},
        {Scenario::HoistLowering, 99999, 99999},
        {Scenario::HoistLowering, 100000, 100000},
        {Scenario::TravelBraking, 100000, 100000},
        {Scenario::HoistStartUp, 100001, 100000},
        {Scenario::TravelStartUp, 1000000, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const std::string table = runTableCsv(c.scenario, *r, c.steps, dt);
        ASSERT_EQ(table.back(), '\n');
        EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), c.last + 1);
        const std::size_t lastStart = table.rfind('\n', table.size() - 2) + 1;
        EXPECT_EQ(table.substr(lastStart), lineOf(c.scenario, c.last) + "\n");
        const std::size_t firstStart = table.find('\n') + 1;
        EXPECT_EQ(table.substr(firstStart, table.find('\n', firstStart) + 1 - firstStart),
                  lineOf(c.scenario, 1) + "\n");
    }
}
