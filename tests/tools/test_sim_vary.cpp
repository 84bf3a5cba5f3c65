// kolvera-sim --vary: each row is the single run of the record with the parameter set to
// the row's value, and what a study refuses.
#include "fault_of.h"
#include "input/labels.h"
#include "input/numconv.h"
#include "results/readouts.h"
#include "sim_outcome.h"
#include "tools/sim.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kolvera::sim {
namespace {

using namespace kolvera::sim::test_support;

struct Study {
    const char* name;
    Mechanism mechanism;
    int topic;
    const char* scenario;
    Scenario s;
    const char* label; // either spelling
    const char* from;
    const char* to;
    int count;
    int steps;
};

// Topic 1 of either table; the shaft diameter range reaches 0, where the travel model
// divides by zero, so one row is a fault.
const Study kStudies[] = {
    {"travel braking, shaft to 0", Mechanism::Travel, 1, "braking", Scenario::TravelBraking,
     "Srednica walu [mm]", "60", "0", 4, 300},
    {"travel start-up, topic spelling", Mechanism::Travel, 3, "startup", Scenario::TravelStartUp,
     "Moment bezwl. silnika [kgm]", "0,02", "0,2", 7, 100},
    {"hoisting lowering, load", Mechanism::Hoisting, 1, "braking-lowering", Scenario::HoistLowering,
     "Masa podnoszona [kg]", "1e3", "2,5e4", 5, 250},
    {"hoisting start-up, slack", Mechanism::Hoisting, 2, "startup", Scenario::HoistStartUp,
     "  Luz [m] ", "0", "0,3", 3, 1000},
};

std::vector<std::string> studyArgs(const Study& c, const char* format) {
    return {"--mechanism",
            std::string(mechanismName(c.mechanism)),
            "--topic",
            std::to_string(c.topic),
            "--scenario",
            c.scenario,
            "--steps",
            std::to_string(c.steps),
            "--vary",
            std::string(c.label) + "=" + c.from + ":" + c.to + ":" + std::to_string(c.count),
            "--format",
            format};
}

TEST(SimVary, RowsEqualSingleRunsOfTheSameRecords) {
    auto arrays = std::make_unique<ResultArrays>();
    for (const Study& c : kStudies) {
        SCOPED_TRACE(c.name);
        const Outcome o = run(studyArgs(c, "csv"));
        const std::vector<std::string> rows = split(o.out, '\n');
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.count) + 2) << o.err; // + header, ""
        EXPECT_EQ(rows[0], "value,dt,max1,min1,max2,min2,max3,min3,dynamic_factor,static_factor,"
                           "period,step_check,verdict,error");
        const int field = *fieldByLabel(c.mechanism, c.label);
        const double from = textToDouble(c.from);
        const double to = textToDouble(c.to);
        bool faulted = false;
        for (int k = 0; k < c.count; ++k) {
            SCOPED_TRACE(k);
            const std::vector<std::string> f = split(rows[static_cast<std::size_t>(k) + 1], ',');
            ASSERT_EQ(f.size(), 14u);
            const double value = parse(f[0]);
            // Evenly spaced, both ends exact.
            EXPECT_NEAR(value, from + (to - from) * k / (c.count - 1),
                        1e-12 * std::fabs(to - from));
            if (k == 0) {
                EXPECT_EQ(value, from);
            }
            if (k == c.count - 1) {
                EXPECT_EQ(value, to);
            }

            MechanismRecord record = topicInput(c.mechanism, c.topic);
            record.field(field) = value;
            ScenarioResult single;
            const std::string fault =
                faultOf([&] { single = runScenario(record, c.s, c.steps, *arrays); });
            if (!fault.empty()) {
                faulted = true;
                EXPECT_EQ(f[13], fault);
                EXPECT_EQ(f[1], "");
                EXPECT_EQ(f[12], "");
                continue;
            }
            EXPECT_EQ(f[13], "");
            EXPECT_EQ(parse(f[1]),
                      c.mechanism == Mechanism::Travel ? single.travel.dt : single.hoist.dt);
            const SeriesExtremes& e = single.extremes;
            const double expected[] = {e.max1, e.min1, e.max2, e.min2, e.max3, e.min3};
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(parse(f[static_cast<std::size_t>(j) + 2]), expected[j]) << j;
            const RunDynamics d = computeRunDynamics(completedRun(record, single));
            const DynamicQuantity* quantities[] = {&d.dynamicFactor, &d.staticFactor, &d.period,
                                                   &d.stepCheckSeries1};
            for (std::size_t j = 0; j < 4; ++j) {
                if (quantities[j]->value)
                    EXPECT_EQ(parse(f[j + 8]), *quantities[j]->value) << j;
                else
                    EXPECT_EQ(f[j + 8], "") << j;
            }
            ASSERT_TRUE(d.verdict);
            EXPECT_EQ(f[12], verdictKey(*d.verdict));
        }
        // A study with a faulting value still writes every row, and says so in its status.
        EXPECT_EQ(o.status, faulted ? 1 : 0) << o.err;
        EXPECT_EQ(o.err.empty(), !faulted);

        // The same rows as JSON objects and as the readout texts of the text table.
        const Outcome json = run(studyArgs(c, "json"));
        EXPECT_EQ(json.out.front(), '[');
        EXPECT_EQ(json.out.substr(json.out.size() - 2), "]\n");
        std::size_t objects = 0;
        for (std::size_t p = 0; (p = json.out.find("{\"value\":", p)) != std::string::npos; ++p)
            ++objects;
        EXPECT_EQ(objects, static_cast<std::size_t>(c.count));
        EXPECT_EQ(json.out.find("\"error\":\"Floating point division by zero\"") !=
                      std::string::npos,
                  faulted);
        const Outcome text = run(studyArgs(c, "text"));
        EXPECT_EQ(text.out.rfind(std::string(trimBlanks(entryFormLabel(c.mechanism, field))), 0),
                  0u)
            << text.out;
        EXPECT_EQ(split(text.out, '\n').size(), static_cast<std::size_t>(c.count) + 2);
    }
}

TEST(SimVary, JsonOfOneValue) {
    const Outcome o = run({"--mechanism", "travel", "--values",
                           "6300;180;1800;2000;3,3;750;14,7;0,94;0,25;0,001;0,05;0,05;0,24;"
                           "0,24;50;1250;14;0,005;350",
                           "--scenario", "startup", "--vary", "Obroty silnika [obr/min]=750:0:2",
                           "--format", "json"});
    auto arrays = std::make_unique<ResultArrays>();
    const ScenarioResult r =
        runScenario(topicInput(Mechanism::Travel, 1), Scenario::TravelStartUp, 100, *arrays);
    const RunDynamics d = computeRunDynamics(completedRun(topicInput(Mechanism::Travel, 1), r));
    EXPECT_EQ(o.out, "[{\"value\":750,\"dt\":" + numberText(r.travel.dt) + ",\"extremes\":" +
                         extremesJsonText(r.extremes) + ",\"dynamics\":" + dynamicsJsonText(d) +
                         "},{\"value\":0,\"error\":\"" + faultOf([&] {
                             MechanismRecord z = topicInput(Mechanism::Travel, 1);
                             z.travel.motorSpeed = 0;
                             runScenario(z, Scenario::TravelStartUp, 100, *arrays);
                         }) +
                         "\"}]\n");
}

TEST(SimVary, BadStudiesExitTwoWithAShortMessage) {
    struct Case {
        const char* vary;
        const char* message;
    };
    const Case cases[] = {
        {"Masa wozka=1:2:3", "--vary: 'Masa wozka' names no parameter of the travel mechanism"},
        {"Masa wozka [kg]", "--vary needs LABEL=FROM:TO:COUNT"},
        {"Masa wozka [kg]=1:2", "--vary: the range must be FROM:TO:COUNT"},
        {"Masa wozka [kg]=1:2:3:4", "--vary: the range must be FROM:TO:COUNT"},
        {"Masa wozka [kg]=1.5:2:3", "--vary: FROM and TO must be numbers with a decimal comma"},
        {"Masa wozka [kg]=1:1e999:3", "--vary: FROM and TO must be numbers with a decimal comma"},
        {"Masa wozka [kg]=1::3", "--vary: FROM and TO must be numbers with a decimal comma"},
        {"Masa wozka [kg]=1:2:1", "--vary: COUNT must be a whole number from 2 to 1000"},
        {"Masa wozka [kg]=1:2:1001", "--vary: COUNT must be a whole number from 2 to 1000"},
        {"Masa wozka [kg]=1:2:3,0", "--vary: COUNT must be a whole number from 2 to 1000"},
        {"Masa wozka [kg]=1:2:", "--vary: COUNT must be a whole number from 2 to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vary);
        const Outcome o = run(
            {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--vary", c.vary});
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(o.out.empty());
        EXPECT_EQ(split(o.err, '\n')[0], std::string("kolvera-sim: ") + c.message);
    }
    // A study needs one record and one scenario.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--mechanism", "travel", "--topic", "all", "--vary", "Masa wozka [kg]=1:2:3"},
             {"--mechanism", "travel", "--topic", "1", "--vary", "Masa wozka [kg]=1:2:3"},
             {"--mechanism", "hoisting", "--topic", "1", "--scenario", "startup", "--vary",
              "Masa wozka [kg]=1:2:3"}}) {
        const Outcome o = run(args);
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(o.out.empty());
    }
}

} // namespace
} // namespace kolvera::sim
