// kolvera-sim --hoisting-class/--drive-class/--creep-speed: the hoisting start-up's phi2
// against the crane standard's in the runner's JSON and tables, with the core's numbers
// exactly, and the commands it refuses.
#include "records/topics.h"
#include "analysis/dynamics.h"
#include "analysis/hoistfactor.h"
#include "analysis/run.h"
#include "sim_outcome.h"
#include "tools/sim/summary.h"
#include "tools/sim/writers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>


namespace kolvera::sim {
namespace {

using namespace kolvera::sim::test_support;

// Computes the factor by calling the core directly, without the command line, so the JSON test has
// figures to compare that never went through the runner's parsing or writing. The run fills one
// set of arrays, and the dynamics are computed with a second set handed over as working space. The
// step count must be the one given to the runner, since the simulated phi2 depends on the run.
HoistFactor coreFactor(int topic, int steps, const HoistFactorChoice& choice) {
    MechanismRecord rec;
    rec.mechanism = Mechanism::Hoisting;
    rec.hoist = convertHoistTopic(topic);
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>();
    const ScenarioResult r = runScenario(rec, Scenario::HoistStartUp, steps, *arrays);
    return computeHoistFactor(rec.hoist, computeRunDynamics(completedRun(rec, r), *scratch),
                              choice);
}

// Each row pairs a full argument list with the message it must produce. Rows built on the start-up
// command differ from it only by the options appended, so the refusal can come from nothing else.
TEST(SimHoistFactor, RefusedCommands) {
    const std::string h = "hoisting";
    const std::vector<std::string> startUp{"--mechanism", h, "--topic", "1", "--scenario",
                                           "startup", "--format", "json"};
    // Copies the base command on every call, so options appended for one row do not leak into the
    // next.
    const auto with = [&](std::initializer_list<std::string> more) {
        std::vector<std::string> args = startUp;
        args.insert(args.end(), more);
        return args;
    };
    // The creep speed is read with a decimal comma: "0.05" is refused as no number, while "0,05"
    // gets past that check and is refused only because its drive class is not HD2 or HD3.
    expectRefused({
        {{"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--format", "json",
          "--hoisting-class", "HC2"},
         "--hoisting-class and --drive-class are used with the hoisting mechanism"},
        {with({"--hoisting-class", "HC5"}), "--hoisting-class must be HC1, HC2, HC3 or HC4"},
        {with({"--drive-class", "HD0"}), "--drive-class must be HD1, HD2, HD3, HD4 or HD5"},
        {with({"--drive-class", "HD3"}), "--drive-class HD3 needs --creep-speed V"},
        {with({"--drive-class", "HD2", "--creep-speed", "0"}),
         "--creep-speed must be a positive number of metres per second"},
        {with({"--drive-class", "HD2", "--creep-speed", "0.05"}),
         "--creep-speed must be a positive number of metres per second"},
        {with({"--drive-class", "HD1", "--creep-speed", "0,05"}),
         "--creep-speed is used with --drive-class HD2 or HD3"},
        {with({"--creep-speed", "0,05"}), "--creep-speed is used with --drive-class HD2 or HD3"},
        {{"--mechanism", h, "--topic", "1", "--scenario", "startup", "--hoisting-class", "HC1"},
         "--hoisting-class and --drive-class are written in json for one run"},
        {{"--mechanism", h, "--topic", "1", "--scenario", "braking-lifting", "--format", "json",
          "--hoisting-class", "HC1"},
         "--hoisting-class and --drive-class compare the hoisting start-up: --scenario startup"},
        {{"--mechanism", h, "--topic", "1", "--save-record", "x.csv", "--hoisting-class", "HC1"},
         "--hoisting-class is not used with --save-record"},
    });
}

// With a record file the mechanism is not on the command line but in the file, so this refusal can
// only follow the reading. The message therefore speaks of the records the file holds, but the
// status is still that of wrong arguments and nothing reaches the output.
TEST(SimHoistFactor, TravelRecordFileIsRefusedOnceRead) {
    const Outcome o = runOnTopicFile("travel", {"--scenario", "startup", "--drive-class", "HD4"});
    EXPECT_EQ(o.status, kWrongArguments);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "kolvera-sim: the file holds travel records: --hoisting-class and "
                     "--drive-class are used with the hoisting mechanism (the hoist load factor "
                     "of the hoisting start-up)\n");
}

// One run's JSON: the start-up's dynamics end with the core's "hoistFactor"; a run too
// short has no simulated phi2 and no verdict; without the options, nothing of it.
TEST(SimHoistFactor, JsonCarriesTheCoreFigures) {
    // The same selection twice: as the runner's options and as the core's choice. The two must be
    // kept in step by hand, including the values the runner fills in for an option left out.
    struct Case {
        int steps;
        std::vector<std::string> options;
        HoistFactorChoice choice;
    };
    // The first row gives no drive class and expects HD1, the second no hoisting class and expects
    // HC2, so these rows also fix the defaults. They show too that "hc3" may be lower case and
    // that "0,08" is read as 0.08.
    const Case cases[] = {
        {2500, {"--hoisting-class", "hc3"}, {HoistingClass::HC3, HoistDriveClass::HD1, {}}},
        {2500, {"--drive-class", "HD2", "--creep-speed", "0,08"},
         {HoistingClass::HC2, HoistDriveClass::HD2, 0.08}},
        {100, {"--hoisting-class", "HC1", "--drive-class", "HD5"},
         {HoistingClass::HC1, HoistDriveClass::HD5, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::vector<std::string> args{"--mechanism", "hoisting", "--topic",
                                      "7",           "--scenario", "startup",
                                      "--steps",     std::to_string(c.steps),
                                      "--format",    "json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome o = run(args);
        ASSERT_EQ(o.status, kDone) << o.err;
        const HoistFactor f = coreFactor(7, c.steps, c.choice);
        // The text around the object fixes its place: directly after an empty notes list and last
        // before the closing brace. A note on any of these runs, or a member added after the
        // factor, makes the search fail.
        const std::string member = "\"notes\":[],\"hoistFactor\":" + hoistFactorJsonText(f) + "}";
        EXPECT_NE(o.out.find(member), std::string::npos) << o.out.substr(0, 4000);
        // These checks read the core's own text, which the search above has already tied to the
        // runner's output. At 100 steps the missing figures must appear as null members, not be
        // left out.
        if (c.steps == 100) {
            EXPECT_FALSE(f.phi2Simulated.has());
            EXPECT_NE(member.find("\"phi2Simulated\":null"), std::string::npos);
            EXPECT_NE(member.find("\"covers\":null,\"margin\":null"), std::string::npos);
        } else {
            ASSERT_TRUE(f.covers.has_value());
            EXPECT_NE(member.find("\"phi2Standard\":" + numberText(*f.phi2Standard.value)),
                      std::string::npos);
        }
    }
    // The options are what brings the member in: a plain start-up run must not mention it, not
    // even as null.
    const Outcome plain = run({"--mechanism", "hoisting", "--topic", "7", "--scenario", "startup",
                               "--steps", "100", "--format", "json"});
    EXPECT_EQ(plain.out.find("hoistFactor"), std::string::npos);
}

// Every topic: the start-up rows have the columns' cells, the braking rows empty ones;
// the text table shows the factors as the window's rows write them.
TEST(SimHoistFactor, TablesOfEveryTopic) {
    const Outcome csv = run({"--mechanism", "hoisting", "--topic", "all", "--steps", "auto",
                             "--format", "csv", "--hoisting-class", "HC4"});
    ASSERT_EQ(csv.status, kDone) << csv.err;
    const std::vector<std::string> lines = split(csv.out, '\n');
    ASSERT_NE(lines[0].find(std::string(kHoistCsvColumns)), std::string::npos);
    int startUps = 0;
    // Starts after the header and stops one short of the end, because splitting a text that ends
    // in a line break leaves an empty last piece.
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
        const std::vector<std::string> cells = split(lines[k], ',');
        // The factor's eight columns close the row, so they are counted from its end; with 30
        // cells they would start at index 22.
        const std::size_t first = cells.size() - 8;
        if (cells[1] == "startup") {
            ++startUps;
            EXPECT_EQ(cells[first], "HC4");
            EXPECT_EQ(cells[first + 1], "HD1");
            // v_h of the record, the standard's phi2 of it, a simulated one (auto steps
            // cover) and a verdict.
            const HoistParams p = convertHoistTopic(std::stoi(cells[0]));
            EXPECT_DOUBLE_EQ(parse(cells[first + 2]), maxHookSpeed(p));
            EXPECT_DOUBLE_EQ(parse(cells[first + 3]), standardPhi2(HoistingClass::HC4,
                                                                    maxHookSpeed(p)));
            EXPECT_FALSE(cells[first + 4].empty()) << lines[k];
            EXPECT_TRUE(cells[first + 6] == "true" || cells[first + 6] == "false");
        } else {
            for (std::size_t j = first; j < cells.size(); ++j)
                EXPECT_EQ(cells[j], "") << lines[k];
        }
    }
    // Without this count the loop would also pass on a table with no start-up rows at all. There
    // is one such row for each of the 20 topics.
    EXPECT_EQ(startUps, 20);

    const Outcome text = run({"--mechanism", "hoisting", "--topic", "all", "--steps", "2500",
                              "--format", "text", "--drive-class", "HD5"});
    ASSERT_EQ(text.status, kDone) << text.err;
    EXPECT_NE(text.out.find("phi2 norm"), std::string::npos);
    // HD5 lifts off at rest: phi2 = phi2,min of HC2 in every start-up row.
    const std::vector<std::string> rows = split(text.out, '\n');
    // The blanks on both sides make "1,1" a whole cell, so that "1,15" or "11,1" is not counted.
    // The factors are written with a decimal comma here.
    int withMin = 0;
    for (const std::string& row : rows)
        if (row.find(" startup ") != std::string::npos && row.find(" 1,1 ") != std::string::npos)
            ++withMin;
    EXPECT_EQ(withMin, 20) << text.out;
}

// A study of the drum diameter: each row's standard phi2 follows v_h,max of its record.
TEST(SimHoistFactor, StudyRowsFollowTheVariedRecord) {
    // The study runs the diameter from 0,3 to 0,6 in 4 values. The checks below take each diameter
    // from the row itself, so they do not depend on how the values are spaced.
    const Outcome o = run({"--mechanism", "hoisting", "--topic", "1", "--scenario", "startup",
                           "--vary", "Średnica bębna [m]=0,3:0,6:4", "--format", "csv",
                           "--hoisting-class", "HC3"});
    ASSERT_EQ(o.status, kDone) << o.err;
    const std::vector<std::string> lines = split(o.out, '\n');
    ASSERT_GE(lines.size(), 5u);
    // The column by its header, counted from the row's end (the notes before it may hold
    // quoted commas).
    const std::vector<std::string> header = split(lines[0], ',');
    const auto at = std::find(header.begin(), header.end(), "phi2_standard");
    ASSERT_NE(at, header.end()) << lines[0];
    // The distance from the row's end stays right even when a quoted comma adds cells further
    // left. For a header of 30 names with the match at index 25 it is 5, and the cell is then the
    // fifth from the end.
    const auto fromEnd = static_cast<std::size_t>(header.end() - at);
    std::vector<double> phi2;
    for (std::size_t k = 1; k <= 4; ++k) {
        const std::vector<std::string> cells = split(lines[k], ',');
        // The record starts afresh from topic 1 for each row, so only the drum diameter differs
        // from the topic.
        HoistParams p = convertHoistTopic(1);
        p.drumDiameter = parse(cells[0]);
        EXPECT_DOUBLE_EQ(parse(cells[cells.size() - fromEnd]),
                         standardPhi2(HoistingClass::HC3, maxHookSpeed(p)));
        phi2.push_back(parse(cells[cells.size() - fromEnd]));
    }
    // A larger drum winds faster: a larger v_h and phi2.
    EXPECT_LT(phi2.front(), phi2.back());
}

} // namespace
} // namespace kolvera::sim
