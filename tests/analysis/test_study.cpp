// A study's values and rows: the spacing of the values (evenly for kolvera-sim, by one
// ratio for the parameter window's logarithmic scale), and one row per value that is the
// summary of the plain run of the varied record, a fault included.
#include "core/errors.h"
#include "records/topics.h"
#include "analysis/study.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace kolvera;

TEST(StudyValues, LogarithmicByOneRatioEndsExact) {
    struct Case {
        double from, to;
        int count;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {1, 100, 3, {1, 10, 100}},
        {-1, -100, 3, {-1, -10, -100}},
        {100, 1, 5, {100, std::sqrt(10.0) * 10, 10, std::sqrt(10.0), 1}},
        {0.3, 0.7, 2, {0.3, 0.7}},
        {5, 5, 3, {5, 5, 5}},
        {2, 8, 1, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.to));
        const std::vector<double> values = studyValues(c.from, c.to, c.count, Spacing::Logarithmic);
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_DOUBLE_EQ(values[k], c.expected[k]) << k;
        EXPECT_EQ(values.front(), c.from);
        EXPECT_EQ(values.back(), c.count > 1 ? c.to : c.from);
    }
}

// The parameter window's study on its logarithmic slider, w / 4 to 4 w in 41 values: each
// is the slider's value w * 4^((p - 1000) / 1000) at position p = 50 k, to the bit.
TEST(StudyValues, TheSlidersScaleToTheBit) {
    for (const double w : {14.7, 50.0, 0.005, 6300.0, -2.0, 1.0 / 3, 1e-300, 4e307, 7.25e-5}) {
        SCOPED_TRACE(w);
        const double from = w * std::pow(4.0, -1.0);
        const double to = w * std::pow(4.0, 1.0);
        const std::vector<double> values =
            studyValues(from, to, kStudyPoints, Spacing::Logarithmic);
        ASSERT_EQ(values.size(), std::size_t(kStudyPoints));
        for (int k = 0; k < kStudyPoints; ++k) {
            const int p = k * 2000 / (kStudyPoints - 1);
            EXPECT_EQ(values[std::size_t(k)], w * std::pow(4.0, (p - 1000.0) / 1000.0)) << k;
        }
        EXPECT_EQ(values[20], w);
    }
}

TEST(StudyValues, EndsThatDoNotAllowTheSpacingAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double from, to;
        Spacing spacing;
    };
    const Case cases[] = {
        {0, 1, Spacing::Logarithmic},   {1, 0, Spacing::Logarithmic},
        {-1, 1, Spacing::Logarithmic},  {DBL_MIN, DBL_MAX, Spacing::Logarithmic},
        {1, inf, Spacing::Logarithmic}, {1, inf, Spacing::Even},
        {nan, 1, Spacing::Even},        {-inf, 0, Spacing::Even},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.to));
        EXPECT_THROW(studyValues(c.from, c.to, 3, c.spacing), std::invalid_argument);
    }
    // Evenly, ends of both signs near the double limit: the step from the halves.
    const std::vector<double> wide = studyValues(-DBL_MAX, DBL_MAX, 3, Spacing::Even);
    EXPECT_EQ(wide, (std::vector<double>{-DBL_MAX, 0, DBL_MAX}));
}

// A row is the summary of the plain run of the record with the field set, whatever the
// record held there before; a fault is the row's message, not an exception.
TEST(StudyRows, EachRowIsThePlainRunOfItsValue) {
    const MechanismRecord topic = convertTopic(Mechanism::Travel, 1);
    constexpr int kMotorSpeed = 5; // "Predkosc obrotowa silnika [obr/min]"
    StudyArrays arrays;
    const auto run = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>();
    for (const double value : {750.0, 300.0, 0.0}) {
        SCOPED_TRACE(value);
        const StudyRow row =
            runStudyRow(topic, Scenario::TravelStartUp, 200, kMotorSpeed, value, arrays);
        MechanismRecord varied = topic;
        varied.field(kMotorSpeed) = value;
        const RunSummary plain = summariseRun(varied, Scenario::TravelStartUp, 200, *run, *scratch);
        EXPECT_EQ(row.value, value);
        EXPECT_EQ(row.error, plain.error);
        EXPECT_EQ(row.dt, plain.dt);
        EXPECT_EQ(row.extremes.max1, plain.extremes.max1);
        EXPECT_EQ(row.extremes.min3, plain.extremes.min3);
        EXPECT_EQ(row.dynamics.dynamicFactor.value, plain.dynamics.dynamicFactor.value);
        EXPECT_EQ(row.dynamics.stepCheckSeries1.value, plain.dynamics.stepCheckSeries1.value);
        EXPECT_EQ(row.dynamics.verdict, plain.dynamics.verdict);
        if (value == 0)
            EXPECT_EQ(row.error, kDivisionByZeroMessage);
        else
            EXPECT_TRUE(row.error.empty()) << row.error;
    }
}
