// kolvera-sim --rope: the load's sway in every output of the runner, with the core's numbers
// exactly, and the commands it refuses.
#include "records/topics.h"
#include "model/sway.h"
#include "model/travel.h"
#include "analysis/sway.h"
#include "sim_outcome.h"
#include "tools/sim/summary.h"
#include "tools/sim/writers.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>


namespace kolvera::sim {
namespace {

using namespace kolvera::sim::test_support;

// Drives the runner with argument lists and compares its exit status, standard output and standard
// error with results the tests compute themselves. `coreSway` is the reference: it takes a topic
// through parameters and coefficients to the sway analysis. The figures from it are then turned
// into the runner's own JSON text, or set against cells parsed back from CSV, by exact equality
// rather than within a tolerance. The scenario, step count and rope length given to the reference
// must therefore match those on the command line. `lines` cuts the output into rows for the CSV
// tests.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out = split(text, '\n');
    // Output that ends in a newline splits into one extra empty string; without dropping it each
    // row count below would be one too high. Just one is dropped, so a stray blank line at the end
    // still fails those counts.
    if (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

// Pass travel scenarios only: anything other than TravelStartUp gets the braking coefficients.
SwayAnalysis coreSway(int topic, Scenario s, int steps, double rope) {
    const TravelParams p = convertTravelTopic(topic);
    const TravelCoefficients c = computeTravelCoefficients(
        p, s == Scenario::TravelStartUp ? TravelForm::StartUp : TravelForm::Braking);
    return analyseSway(s, p, c, steps, rope);
}

TEST(SimSway, RefusedCommands) {
    const std::string t = "travel";
    // Each entry pairs a full command with the message it must give. 7.5 is refused for its
    // decimal point, while the JSON test below passes 7,5 and gets a run; 1e400 is beyond the
    // range of a double.
    expectRefused({
        {{"--mechanism", "hoisting", "--topic", "1", "--scenario", "startup", "--rope", "5"},
         "--rope is used with the travel mechanism"},
        {{"--mechanism", "hoisting", "--topic", "all", "--rope", "5"},
         "--rope is used with the travel mechanism"},
        {{"--mechanism", t, "--topic", "1", "--scenario", "startup", "--rope", "0"},
         "--rope must be a positive number of metres"},
        {{"--mechanism", t, "--topic", "1", "--scenario", "startup", "--rope", "-4"},
         "--rope must be a positive number of metres"},
        {{"--mechanism", t, "--topic", "1", "--scenario", "startup", "--rope", "7.5"},
         "--rope must be a positive number of metres"},
        {{"--mechanism", t, "--topic", "1", "--scenario", "startup", "--rope", "lina"},
         "--rope must be a positive number of metres"},
        {{"--mechanism", t, "--topic", "1", "--scenario", "startup", "--rope", "1e400"},
         "--rope must be a positive number of metres"},
        {{"--mechanism", t, "--topic", "1", "--scenario", "startup", "--rope", "5", "--format",
          "csv-pl"},
         "--rope is not written in csv-pl"},
        {{"--mechanism", t, "--topic", "1", "--save-record", "x.csv", "--rope", "5"},
         "--rope is not used with --save-record"},
    });
}

TEST(SimSway, HoistingRecordFileIsRefusedOnceRead) {
    // The arguments name no mechanism, so the conflict with --rope shows only from the records in
    // the file, and the message has to say what the file holds.
    const Outcome o = runOnTopicFile("hoisting", {"--scenario", "startup", "--rope", "5"});
    EXPECT_EQ(o.status, kWrongArguments);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "kolvera-sim: the file holds hoisting records: --rope is used with the "
                     "travel mechanism (the load's sway during travel)\n");
}

TEST(SimSway, JsonCarriesTheCoreFigures) {
    // Topic 1 braking is covered by 2500 steps; topic 2's start-up is not.
    for (const auto& [topic, scenario, name, covered] :
         {std::tuple{1, Scenario::TravelBraking, "braking", true},
          std::tuple{2, Scenario::TravelStartUp, "startup", false}}) {
        SCOPED_TRACE(topic);
        const Outcome o = run({"--mechanism", "travel", "--topic", std::to_string(topic),
                               "--scenario", name, "--steps", "2500", "--format", "json", "--rope",
                               "7,5"});
        ASSERT_EQ(o.status, kDone) << o.err;
        // The 7,5 typed with a decimal comma must reach the analysis as 7.5.
        const SwayFigures f = coreSway(topic, scenario, 2500, 7.5).figures;
        // Guards the case table: if the model changes so that 2500 steps cover a different case,
        // the test stops here instead of checking the wrong branch below.
        ASSERT_EQ(f.coverage.covered, covered);
        // Ending the expected text with the series key also pins the place of the sway object,
        // directly before the series.
        const std::string sway = "\"sway\":" + swayJsonText(f) + ",\"series\":";
        EXPECT_NE(o.out.find(sway), std::string::npos) << o.out.substr(0, 3000);
        // The listed keys first, in their order.
        const std::string keys[] = {"ropeLength", "loadMass", "period", "instant", "maxAngle",
                                    "residualAngle", "residualSwing", "maxRopeForce",
                                    "cancellingTime", "coverage"};
        // Each search starts where the previous key was found, so a key that is present but out of
        // order gives npos.
        std::size_t at = 0;
        for (const std::string& key : keys) {
            const std::size_t next = sway.find("\"" + key + "\":", at);
            ASSERT_NE(next, std::string::npos) << key;
            at = next;
        }
        if (covered) {
            EXPECT_NE(sway.find("\"instant\":" + numberText(*f.instant.value)), std::string::npos);
            EXPECT_NE(sway.find("\"coverage\":{\"covered\":true,\"stepsNeeded\":" +
                                std::to_string(*f.coverage.stepsNeeded) + "}"),
                      std::string::npos);
        } else {
            EXPECT_NE(sway.find("\"instant\":null,\"maxAngle\":null"), std::string::npos);
            EXPECT_NE(sway.find("\"coverage\":{\"covered\":false,\"stepsNeeded\":" +
                                std::to_string(*f.coverage.stepsNeeded) + "}"),
                      std::string::npos);
            // A run that is too short still reports how many steps it would need, and that number
            // must exceed the 2500 it had.
            EXPECT_GT(*f.coverage.stepsNeeded, 2500);
        }
        // The angle series is written for both cases, also where the figures are null.
        EXPECT_NE(o.out.find("\"theta\":["), std::string::npos);
    }
    // Without --rope nothing of the sway.
    const Outcome plain = run({"--mechanism", "travel", "--topic", "1", "--scenario", "braking",
                               "--steps", "10", "--format", "json"});
    EXPECT_EQ(plain.out.find("sway"), std::string::npos);
    EXPECT_EQ(plain.out.find("theta"), std::string::npos);
}

TEST(SimSway, CsvHasTheAngleOfEveryPoint) {
    const Outcome o = run({"--mechanism", "travel", "--topic", "1", "--scenario", "startup",
                           "--steps", "1200", "--rope", "10"});
    ASSERT_EQ(o.status, kDone) << o.err;
    const std::vector<std::string> rows = lines(o.out);
    // A header and 1200 points, numbered from 1, so rows[i] is point i.
    ASSERT_EQ(rows.size(), 1201u);
    EXPECT_EQ(rows[0], "i,Czas [s],M [Nm],om1 [rad/s],om2 [rad/s],theta [deg]");
    const SwayAnalysis a = coreSway(1, Scenario::TravelStartUp, 1200, 10);
    // The instant step is dereferenced below, so the run must exist and be covered first.
    ASSERT_TRUE(a.run && a.run->covered());
    // Points before the instant, and after it (the free swing).
    for (int i : {1, *a.run->instantStep - 1, *a.run->instantStep, 1200}) {
        SCOPED_TRACE(i);
        const std::vector<std::string> cells = split(rows[static_cast<std::size_t>(i)], ',');
        ASSERT_EQ(cells.size(), 6u);
        // The conversion factor is formed first and then multiplied; angle * 180 / pi could round
        // differently in the last bit and break the exact comparison.
        EXPECT_EQ(parse(cells[5]), swayAngleAtIndex(*a.run, i) * (180.0 / 3.14159265358979323846));
    }
    // Without --rope the columns are the five they were.
    EXPECT_EQ(lines(run({"--mechanism", "travel", "--topic", "1", "--scenario", "startup"}).out)[0],
              "i,Czas [s],M [Nm],om1 [rad/s],om2 [rad/s]");
}

TEST(SimSway, TablesOfEveryTopicAndOfAStudy) {
    const Outcome csv = run({"--mechanism", "travel", "--topic", "all", "--steps", "2500",
                             "--format", "csv", "--rope", "10"});
    ASSERT_EQ(csv.status, kDone) << csv.err;
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_NE(rows[0].find(std::string(kSwayCsvColumns)), std::string::npos);
    const std::size_t columns = split(rows[0], ',').size();
    for (int topic : {1, 2}) {
        // Each topic takes two rows with the start-up first: topic 1 is at row 1, topic 2 at row
        // 3.
        const std::vector<std::string> cells = split(rows[static_cast<std::size_t>(2 * topic - 1)], ',');
        // The split ignores quoting, so a comma inside a quoted cell would shift the columns
        // counted from the end; the equal count rules that out.
        ASSERT_EQ(cells.size(), columns);
        const SwayFigures f = coreSway(topic, Scenario::TravelStartUp, 2500, 10).figures;
        // ..., sway_instant, ..., sway_covered, sway_steps_needed, sway_error
        const std::string& instant = cells[columns - 9];
        // A figure the run did not reach is an empty cell, not a 0, while the steps needed are
        // filled in either way.
        if (f.coverage.covered)
            EXPECT_EQ(parse(instant), *f.instant.value);
        else
            EXPECT_EQ(instant, "");
        EXPECT_EQ(cells[columns - 3], f.coverage.covered ? "true" : "false");
        EXPECT_EQ(cells[columns - 2], std::to_string(*f.coverage.stepsNeeded));
        EXPECT_EQ(cells[columns - 1], "");
    }

    const Outcome text = run({"--mechanism", "travel", "--topic", "all", "--steps", "2500",
                              "--format", "text", "--rope", "10"});
    EXPECT_NE(text.out.find("max angle [deg]"), std::string::npos);
    // This needs at least one topic whose run is too short at 2500 steps.
    EXPECT_NE(text.out.find("za krótki przebieg"), std::string::npos);

    const Outcome vary = run({"--mechanism", "travel", "--topic", "1", "--scenario", "braking",
                              "--vary", "Moc silnika [kW]=3:4:2", "--steps", "2500", "--format",
                              "json", "--rope", "10"});
    ASSERT_EQ(vary.status, kDone) << vary.err;
    // The row of 4 kW: the record with that power.
    TravelParams p = convertTravelTopic(1);
    // The power is changed before the coefficients are computed, since they depend on the record;
    // `coreSway` would start from the unchanged topic.
    p.motorPower = 4;
    const SwayFigures four =
        analyseSway(Scenario::TravelBraking, p, computeTravelCoefficients(p, TravelForm::Braking),
                    2500, 10)
            .figures;
    // The range 3:4:2 gives the rows 3 and 4, so closing the object and the array right after the
    // sway ties the match to the last row, 4 kW.
    EXPECT_NE(vary.out.find("\"sway\":" + swayJsonText(four) + "}]"), std::string::npos)
        << vary.out;
}

TEST(SimSway, ASwayThatCannotBeMadeIsTheProgramsMessage) {
    // A gear ratio of 0 leaves the start-up standing (M1 = 0) but gives no rated speed.
    std::string values =
        "6300;180;1800;2000;3,3;750;0;0,94;0,25;0,001;0,05;0,05;0,24;0,24;50;1250;14;0,005;350";
    const Outcome o = run({"--mechanism", "travel", "--values", values, "--scenario", "startup",
                           "--steps", "5", "--format", "json", "--rope", "10"});
    // The fault shows in the status, yet the output is still written: the sway object keeps the
    // rope length and the load mass (6480 = 6300 + 180) and has the error in place of the figures.
    EXPECT_EQ(o.status, kProgramFault);
    EXPECT_NE(o.out.find("\"sway\":{\"ropeLength\":10,\"loadMass\":6480,\"error\":\"Obliczenia "
                         "kołysania przerwał błąd: dzielenie przez zero.\"}"),
              std::string::npos)
        << o.out.substr(0, 2000);
    EXPECT_EQ(o.err, "kolvera-sim: Obliczenia kołysania przerwał błąd: dzielenie przez zero.\n");
}

} // namespace
} // namespace kolvera::sim
