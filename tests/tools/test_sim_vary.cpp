// kolvera-sim --vary: each row is the single run of the record with the parameter set to
// the row's value, each column of its CSV and Polish CSV holds what its header says, and
// what a study refuses.
#include "fault_of.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/topics.h"
#include "analysis/readouts.h"
#include "analysis/study.h"
#include "sim_outcome.h"
#include "study_columns.h"
#include "tools/sim/names.h"
#include "tools/sim/study.h"
#include "tools/sim/writers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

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
    // 3 ((0,3 - 0,1)/3) + 0,1 is 0,30000000000000004: TO only when set so.
    {"hoisting start-up, slack whose last step misses TO", Mechanism::Hoisting, 4, "startup",
     Scenario::HoistStartUp, "Luz [m]", "0,1", "0,3", 4, 200},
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
        EXPECT_EQ(rows[0], "value,steps,dt,max1,min1,max2,min2,max3,min3,dynamic_factor,"
                           "static_factor,period,damped_period,peak_time,braking_time,stop_time,"
                           "stopping_distance,step_check,verdict,covered,steps_needed,notes,error,"
                           "cause,spacing");
        const int field = *fieldByLabel(c.mechanism, c.label);
        const double from = textToDouble(c.from);
        const double to = textToDouble(c.to);
        bool faulted = false;
        for (int k = 0; k < c.count; ++k) {
            SCOPED_TRACE(k);
            // A quoted cell (the notes hold commas) is one.
            const std::vector<std::string> f =
                kolvera::test_support::csvCells(rows[static_cast<std::size_t>(k) + 1], ',');
            ASSERT_EQ(f.size(), 25u);
            EXPECT_EQ(f.back(), "lin"); // evenly spaced, without a suffix
            const double value = parse(f[0]);
            // Value k is k ((TO - FROM)/(COUNT - 1)) + FROM, the last one TO exactly.
            if (k == c.count - 1) {
                EXPECT_EQ(value, to);
            } else {
                EXPECT_EQ(value, k * ((to - from) / (c.count - 1)) + from);
            }
            if (k == 0) {
                EXPECT_EQ(value, from);
            }

            MechanismRecord record = convertTopic(c.mechanism, c.topic);
            record.field(field) = value;
            // Each row is run for as many steps as cover its dynamics, --steps or more: the
            // single run at the steps the row says, which is the first that covers.
            const int steps = std::stoi(f[1]);
            ScenarioResult single;
            const std::string fault =
                faultOf([&] { single = runScenario(record, c.s, steps, *arrays); });
            if (!fault.empty()) {
                faulted = true;
                EXPECT_EQ(steps, c.steps);
                EXPECT_EQ(f[22], fault);
                EXPECT_EQ(f[2], "");
                EXPECT_EQ(f[18], "");
                continue;
            }
            EXPECT_EQ(f[22], "");
            EXPECT_EQ(parse(f[2]),
                      c.mechanism == Mechanism::Travel ? single.travel.dt : single.hoist.dt);
            const SeriesExtremes& e = single.extremes;
            const double expected[] = {e.max1, e.min1, e.max2, e.min2, e.max3, e.min3};
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(parse(f[static_cast<std::size_t>(j) + 3]), expected[j]) << j;
            const RunDynamics d = computeRunDynamics(completedRun(record, single));
            ASSERT_TRUE(d.coverage);
            EXPECT_TRUE(d.coverage->covered);
            EXPECT_EQ(f[19], "true");
            if (steps > c.steps) {
                // The run one slider position shorter did not cover.
                auto shorter = std::make_unique<ResultArrays>();
                const ScenarioResult less = runScenario(record, c.s, steps - 100, *shorter);
                EXPECT_FALSE(
                    computeRunDynamics(completedRun(record, less), nullptr).coverage->covered);
            }
            const DynamicQuantity* quantities[] = {&d.dynamicFactor, &d.staticFactor, &d.period,
                                                   &d.dampedPeriod, &d.stepCheckSeries1};
            const std::size_t columns[] = {9, 10, 11, 12, 17};
            for (std::size_t j = 0; j < 5; ++j) {
                if (quantities[j]->value)
                    EXPECT_EQ(parse(f[columns[j]]), *quantities[j]->value) << j;
                else
                    EXPECT_EQ(f[columns[j]], "") << j;
            }
            ASSERT_TRUE(d.verdict);
            EXPECT_EQ(f[18], verdictKey(*d.verdict));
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
        // The header begins with the label (right-aligned over the values).
        EXPECT_EQ(text.out.substr(text.out.find_first_not_of(' '))
                      .rfind(std::string(trimBlanks(entryFormLabel(c.mechanism, field))), 0),
                  0u)
            << text.out;
        EXPECT_EQ(split(text.out, '\n').size(), static_cast<std::size_t>(c.count) + 2);
    }
}

// The study files by their headers: under each header of the CSV and of the Polish CSV
// (the parameter window's file), every row holds that figure of the study's row for the
// same value (runStudyRow), a faulted row its message. Two columns swapped, or a caption over the wrong
// column, differ.
TEST(SimVary, StudyFilesColumnByColumnUnderTheirHeaders) {
    using kolvera::test_support::csvCells;
    const auto optional = [](const std::optional<double>& v) {
        return v ? numberText(*v) : std::string();
    };
    using Cell = std::function<std::string(const StudyRow&)>;
    // A faulted row has its value and its error only.
    const auto ran = [](Cell cell) {
        return [cell](const StudyRow& r) { return r.error.empty() ? cell(r) : std::string(); };
    };
    const std::map<std::string, Cell> csvColumns = {
        {"value", [](const StudyRow& r) { return numberText(r.value); }},
        {"dt", ran([](const StudyRow& r) { return numberText(r.dt); })},
        {"max1", ran([](const StudyRow& r) { return numberText(r.extremes.max1); })},
        {"min1", ran([](const StudyRow& r) { return numberText(r.extremes.min1); })},
        {"max2", ran([](const StudyRow& r) { return numberText(r.extremes.max2); })},
        {"min2", ran([](const StudyRow& r) { return numberText(r.extremes.min2); })},
        {"max3", ran([](const StudyRow& r) { return numberText(r.extremes.max3); })},
        {"min3", ran([](const StudyRow& r) { return numberText(r.extremes.min3); })},
        {"dynamic_factor",
         ran([&](const StudyRow& r) { return optional(r.dynamics.dynamicFactor.value); })},
        {"static_factor",
         ran([&](const StudyRow& r) { return optional(r.dynamics.staticFactor.value); })},
        {"period", ran([&](const StudyRow& r) { return optional(r.dynamics.period.value); })},
        {"step_check",
         ran([&](const StudyRow& r) { return optional(r.dynamics.stepCheckSeries1.value); })},
        {"verdict", ran([](const StudyRow& r) {
             return r.dynamics.verdict ? std::string(verdictKey(*r.dynamics.verdict))
                                       : std::string();
         })},
        {"error", [](const StudyRow& r) { return r.error; }},
        {"spacing", [](const StudyRow&) { return std::string("lin"); }},
        {"cause", [](const StudyRow& r) { return r.cause; }},
        {"steps", [](const StudyRow& r) { return std::to_string(r.steps); }},
        {"damped_period",
         ran([&](const StudyRow& r) { return optional(r.dynamics.dampedPeriod.value); })},
        {"peak_time", ran([&](const StudyRow& r) { return optional(r.dynamics.peakTime.value); })},
        {"braking_time",
         ran([&](const StudyRow& r) { return optional(r.dynamics.brakingTime.value); })},
        {"stop_time", ran([&](const StudyRow& r) { return optional(r.dynamics.stopTime.value); })},
        {"stopping_distance",
         ran([&](const StudyRow& r) { return optional(r.dynamics.stoppingDistance.value); })},
        {"covered", ran([](const StudyRow& r) {
             return std::string(r.dynamics.coverage && r.dynamics.coverage->covered ? "true"
                                                                                    : "false");
         })},
        {"steps_needed", ran([](const StudyRow& r) {
             return r.dynamics.coverage && r.dynamics.coverage->stepsNeeded
                        ? std::to_string(*r.dynamics.coverage->stepsNeeded)
                        : std::string();
         })},
        {"notes", ran([](const StudyRow& r) {
             std::string notes;
             for (const FigureNote& n : r.dynamics.notes)
                 notes += (notes.empty() ? "" : " | ") + noteText(n);
             return notes;
         })},
    };
    for (const Study& c : kStudies) {
        SCOPED_TRACE(c.name);
        VaryStudy study;
        study.field = *fieldByLabel(c.mechanism, c.label);
        study.from = textToDouble(c.from);
        study.to = textToDouble(c.to);
        study.count = c.count;
        const MechanismRecord record = convertTopic(c.mechanism, c.topic);

        // The study's rows, as the parameter window and the runner compute them.
        StudyArrays arrays;
        std::vector<StudyRow> rows;
        for (const double value : varyValues(study))
            rows.push_back(runStudyRow(record, c.s, c.steps, study.field, value, arrays));
        const Outcome pl = run(studyArgs(c, "csv-pl"));
        for (const std::string& fault :
             kolvera::test_support::studyCsvPlFaults(pl.out, rows, c.mechanism, study.field))
            ADD_FAILURE() << "csv-pl " << fault;

        const Outcome csv = run(studyArgs(c, "csv"));
        const std::vector<std::string> lines = split(csv.out, '\n');
        ASSERT_EQ(lines.size(), rows.size() + 2); // the header, the rows, "" after the last
        const std::vector<std::string> header = csvCells(lines[0], ',');
        ASSERT_EQ(header.size(), csvColumns.size()) << lines[0];
        for (const std::string& h : header)
            ASSERT_EQ(csvColumns.count(h), 1u) << "unknown column " << h;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r + 1));
            const std::vector<std::string> cells = csvCells(lines[r + 1], ',');
            ASSERT_EQ(cells.size(), header.size()) << lines[r + 1];
            for (std::size_t k = 0; k < header.size(); ++k)
                EXPECT_EQ(cells[k], csvColumns.at(header[k])(rows[r])) << "column " << header[k];
        }
    }
}

// The values of a study, exactly: evenly spaced by one step from FROM, the last one TO
// itself even where the steps miss it by a rounding.
TEST(SimVary, ValuesEndOnToExactly) {
    struct Case {
        double from, to;
        int count;
    };
    const Case cases[] = {{0.1, 0.3, 4}, {0.1, 0.7, 7},  {1.1, 0.1, 6},
                          {60, 0, 4},    {-0.3, 0.4, 3}, {1e-3, 2.2e-3, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.to));
        VaryStudy study;
        study.from = c.from;
        study.to = c.to;
        study.count = c.count;
        const std::vector<double> values = varyValues(study);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(c.count));
        const double step = (c.to - c.from) / (c.count - 1);
        for (int k = 0; k + 1 < c.count; ++k)
            EXPECT_EQ(values[static_cast<std::size_t>(k)], k * step + c.from) << k;
        EXPECT_EQ(values.back(), c.to);
    }
    // The first case is one where the step misses TO: the table above can fail.
    EXPECT_NE(3 * ((0.3 - 0.1) / 3) + 0.1, 0.3);

    // And what the runner writes: the last row's value is TO as typed.
    const Outcome o = run({"--mechanism", "hoisting", "--topic", "1", "--scenario", "startup",
                           "--vary", "Luz [m]=0,1:0,3:4"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> rows = split(o.out, '\n');
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(split(rows[4], ',')[0], "0.3");
    EXPECT_EQ(split(rows[1], ',')[0], "0.1");
}

// ":log" spaces the values one ratio apart, as the parameter window's study does on its
// logarithmic slider (W / 4 to 4 W, W in the middle, 41 values); ":lin" and no suffix
// space them evenly. Each CSV row names the spacing in its last column.
TEST(SimVary, LogSpacingIsTheWindowsAndEveryRowNamesIt) {
    const auto values = [](const std::string& range) {
        const Outcome o = run({"--mechanism", "travel", "--topic", "1", "--scenario", "startup",
                               "--vary", "Srednica walu [mm]=" + range, "--steps", "20"});
        EXPECT_EQ(o.status, 0) << o.err;
        std::vector<std::string> rows = split(o.out, '\n');
        EXPECT_EQ(rows.back(), "");
        rows.pop_back();
        const std::vector<std::string> header = split(rows.front(), ',');
        EXPECT_EQ(header.back(), "spacing");
        std::vector<std::pair<double, std::string>> out;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const std::vector<std::string> cells =
                kolvera::test_support::csvCells(rows[r], ','); // the notes hold commas
            EXPECT_EQ(cells.size(), header.size()) << rows[r];
            out.emplace_back(parse(cells.front()), cells.back());
        }
        return out;
    };
    // The window's 41 values for a working diameter of 50 mm: 50 * 4^((k - 20) / 20).
    const std::vector<std::pair<double, std::string>> log = values("12,5:200:41:log");
    const std::vector<double> window = studyValues(12.5, 200, kStudyPoints, Spacing::Logarithmic);
    ASSERT_EQ(log.size(), window.size());
    for (std::size_t k = 0; k < log.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(log[k].first, window[k]);
        EXPECT_EQ(log[k].second, "log");
    }
    EXPECT_EQ(log[20].first, 50.0);
    EXPECT_NEAR(log[21].first / log[20].first, std::pow(4.0, 0.05), 1e-12);
    // Evenly without a suffix and with ":lin", as before the choice.
    const std::vector<std::pair<double, std::string>> even = values("12,5:200:41");
    EXPECT_EQ(values("12,5:200:41:lin"), even);
    for (std::size_t k = 0; k < even.size(); ++k) {
        EXPECT_EQ(even[k].first, 12.5 + k * (187.5 / 40)) << k;
        EXPECT_EQ(even[k].second, "lin");
    }
    EXPECT_NE(even[20].first, log[20].first);
}

TEST(SimVary, JsonOfOneValue) {
    const Outcome o = run({"--mechanism", "travel", "--values",
                           "6300;180;1800;2000;3,3;750;14,7;0,94;0,25;0,001;0,05;0,05;0,24;"
                           "0,24;50;1250;14;0,005;350",
                           "--scenario", "startup", "--vary", "Obroty silnika [obr/min]=750:0:2",
                           "--format", "json"});
    // Topic 1's start-up covers its dynamics at 200 steps, not at 100: the row is that run.
    auto arrays = std::make_unique<ResultArrays>();
    const ScenarioResult r =
        runScenario(convertTopic(Mechanism::Travel, 1), Scenario::TravelStartUp, 200, *arrays);
    const RunDynamics d = computeRunDynamics(completedRun(convertTopic(Mechanism::Travel, 1), r));
    ASSERT_TRUE(d.coverage && d.coverage->covered);
    EXPECT_EQ(o.out, "[{\"value\":750,\"steps\":200,\"dt\":" + numberText(r.travel.dt) +
                         ",\"extremes\":" + extremesJsonText(r.extremes) +
                         ",\"dynamics\":" + dynamicsJsonText(d) +
                         "},{\"value\":0,\"steps\":100,\"error\":\"" + faultOf([&] {
                             MechanismRecord z = convertTopic(Mechanism::Travel, 1);
                             z.travel.motorSpeed = 0;
                             runScenario(z, Scenario::TravelStartUp, 100, *arrays);
                         }) +
                         "\",\"cause\":\"Dzielenie przez zero: Predkosc obrotowa silnika "
                         "[obr/min] = 0, a model dzieli przez tę wartość.\"}]\n");
}

// A label typed by a person finds its parameter with or without the Polish letters and
// in any case; one that names nothing lists the mechanism's parameters.
TEST(SimVary, LabelsMatchLooselyAndAnUnknownOneListsTheParameters) {
    const auto study = [](const char* label) {
        return run({"--mechanism", "travel", "--topic", "1", "--scenario", "braking", "--vary",
                    std::string(label) + "=30:80:3"});
    };
    const Outcome reference = study("Srednica walu [mm]");
    ASSERT_EQ(reference.status, 0) << reference.err;
    for (const char* label : {"Średnica wału [mm]", "ŚREDNICA WAŁU [MM]", "  srednica WALU [mm] ",
                              "Średnica Walu [mm]"}) {
        SCOPED_TRACE(label);
        const Outcome o = study(label);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, reference.out);
    }
    const Outcome unknown = study("Srednica kola [mm]");
    EXPECT_EQ(unknown.status, 2);
    const std::vector<std::string> lines = split(unknown.err, '\n');
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "kolvera-sim: --vary: 'Srednica kola [mm]' names no parameter of the "
                        "travel mechanism");
    for (int i = 0; i < fieldCount(Mechanism::Travel); ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i) + 2],
                  "  " + std::string(trimBlanks(entryFormLabel(Mechanism::Travel, i))));
}

TEST(SimVary, BadStudiesExitTwoWithAShortMessage) {
    struct Case {
        const char* vary;
        const char* message;
    };
    const Case cases[] = {
        {"Masa wozka=1:2:3", "--vary: 'Masa wozka' names no parameter of the travel mechanism"},
        {"Masa wozka [kg]", "--vary needs LABEL=FROM:TO:COUNT"},
        {"Masa wozka [kg]=1:2",
         "--vary: the range must be FROM:TO:COUNT, optionally followed by :log or :lin"},
        {"Masa wozka [kg]=1:2:3:4", "--vary: the spacing after COUNT must be log or lin"},
        {"Masa wozka [kg]=1:2:3:", "--vary: the spacing after COUNT must be log or lin"},
        {"Masa wozka [kg]=1:2:3:log:lin",
         "--vary: the range must be FROM:TO:COUNT, optionally followed by :log or :lin"},
        {"Masa wozka [kg]=0:2:3:log",
         "--vary: a log spacing needs FROM and TO of one sign, neither of them 0"},
        {"Masa wozka [kg]=-1:2:3:log",
         "--vary: a log spacing needs FROM and TO of one sign, neither of them 0"},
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
    // With --format csv-pl a study is written as the parameter window's study file, never
    // as the spreadsheet table of one run's points: from a topic or from a record file,
    // the option before or after --vary.
    {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("kolvera-vary-" + std::to_string(::getpid()) + ".csv"))
                                     .string();
        ASSERT_EQ(run({"--mechanism", "travel", "--topic", "1", "--save-record", path}).status, 0);
        const int field = *fieldByLabel(Mechanism::Travel, "Masa wozka [kg]");
        std::vector<StudyRow> rows;
        StudyArrays arrays;
        for (const double value : {1.0, 1.5, 2.0})
            rows.push_back(runStudyRow(convertTopic(Mechanism::Travel, 1), Scenario::TravelStartUp,
                                       100, field, value, arrays));
        const std::string expected = studyCsvPl(rows, Mechanism::Travel, field, Spacing::Even);
        const std::vector<std::vector<std::string>> argLists = {
            {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--vary",
             "Masa wozka [kg]=1:2:3", "--format", "csv-pl"},
            {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--format", "csv-pl",
             "--vary", "Masa wozka [kg]=1:2:3"},
            {"--records", path, "--scenario", "startup", "--vary", "Masa wozka [kg]=1:2:3",
             "--format", "csv-pl"},
        };
        for (const std::vector<std::string>& args : argLists) {
            SCOPED_TRACE(args.front() + " ... " + args.back());
            const Outcome o = run(args);
            EXPECT_EQ(o.status, 0) << o.err;
            EXPECT_EQ(o.out, expected);
        }
        std::remove(path.c_str());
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
