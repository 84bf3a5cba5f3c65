// The headless runner: argument handling, exit codes, that its CSV/JSON carry the numbers
// of the core exactly, and the tables of every topic column by column under their headers.
#include "core/errors.h"
#include "records/labels.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "model/scenario.h"
#include "analysis/dynamics.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"
#include "analysis/series.h"
#include "sim_outcome.h"
#include "study_columns.h"
#include "tools/sim/names.h"
#include "tools/sim/run.h"
#include "tools/sim/writers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kolvera::sim {
namespace {

using namespace kolvera::sim::test_support;

// Splits at newlines with getline, so a final newline adds no empty entry: "a\nb\n" gives 2 lines.
// The row counts below rely on that, as one header and n rows make n + 1 entries. Empty text gives
// an empty vector, so a test has to know there is output before it takes front() or an index.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// Nineteen values parted by semicolons, with a decimal comma. ValuesEqualTheTopic holds them equal
// to built-in travel topic 1. Other tests break one value by searching or by position ("3,3",
// ";750;", the first four characters), so a change to the text or its order must keep those
// anchors in place.
const char* const kTopicOneTravel =
    "6300;180;1800;2000;3,3;750;14,7;0,94;0,25;0,001;0,05;0,05;0,24;0,24;50;1250;14;0,005;350";

// Each row leaves out, repeats or spoils something in a command. All must end alike: exit 2,
// nothing on stdout, and on stderr the program's name with a message and the short usage.
TEST(SimArguments, WrongArgumentsExitTwoWithUsage) {
    // The step counts 0 and 100001 lie just outside the range, since 100000 is run successfully
    // further down. "1e3" is refused although it would mean 1000, so a step count is not read like
    // a parameter value. The text format is refused here for a single run, while a table of all
    // topics can be printed in it.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--mechanism", "crane", "--topic", "1", "--scenario", "startup"},
        {"--topic", "1", "--scenario", "startup"},
        {"--mechanism", "travel", "--scenario", "startup"},
        {"--mechanism", "travel", "--topic", "1", "--values", "1", "--scenario", "startup"},
        {"--mechanism", "travel", "--topic", "0", "--scenario", "startup"},
        {"--mechanism", "travel", "--topic", "21", "--scenario", "startup"},
        {"--mechanism", "travel", "--topic", "x", "--scenario", "startup"},
        {"--mechanism", "travel", "--topic", "1"},
        {"--mechanism", "travel", "--topic", "1", "--scenario", "braking-lifting"},
        {"--mechanism", "hoisting", "--topic", "1", "--scenario", "braking"},
        {"--mechanism", "travel", "--topic", "all", "--scenario", "startup"},
        {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--steps", "0"},
        {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--steps", "100001"},
        {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--steps", "1e3"},
        {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--format", "text"},
        {"--mechanism", "travel", "--topic", "all", "--format", "xml"},
        {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--bogus"},
        {"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--steps"},
        {"--mechanism", "travel", "--mechanism", "travel", "--topic", "1", "--scenario", "startup"},
        {"--mechanism", "travel", "--values", "1;2;3", "--scenario", "startup"},
        {"--mechanism", "hoisting", "--values", kTopicOneTravel, "--scenario", "startup"},
    };
    for (const auto& args : cases) {
        // The joined command goes into the trace, since the same checks run for each row and a
        // failure would otherwise not say which command caused it.
        std::string joined;
        for (const auto& a : args)
            joined += a + ' ';
        SCOPED_TRACE(joined);
        const Outcome o = run(args);
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(o.out.empty());
        // A short usage: the synopsis and where the rest is, not every option.
        EXPECT_EQ(o.err.rfind("kolvera-sim: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find("Usage:"), std::string::npos);
        EXPECT_NE(o.err.find("kolvera-sim --help"), std::string::npos);
        EXPECT_EQ(o.err.find("integration steps"), std::string::npos) << o.err;
    }
}

// Both spellings of an option, "--topic 2" and "--topic=2", must be understood. Help that was
// asked for is a success: exit 0 and the text on stdout, unlike the usage after a wrong command,
// which goes to stderr.
TEST(SimArguments, HelpAndEqualsForm) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--mechanism travel|hoisting"), std::string::npos);
    const Outcome eq = run({"--mechanism=travel", "--topic=2", "--scenario=braking", "--steps=7"});
    EXPECT_EQ(eq.status, 0);
    // No format is given, so a single run prints CSV: the header and 7 steps make 8 lines.
    EXPECT_EQ(lines(eq.out).size(), 8u);
}

// Here the command itself is well formed and the failure comes from its values or from the
// calculation, so the status is 1 instead of 2 and no usage is printed. The stderr texts are
// compared whole, so an extra line or a changed word fails too.
TEST(SimFailures, ProgramMessagesExitOne) {
    // A value that the number rule refuses.
    std::string bad = kTopicOneTravel;
    // The first "3,3" in the text is the fifth value. Only its decimal mark changes, which makes
    // it a text the number rule rejects, and the message must quote it as typed.
    bad.replace(bad.find("3,3"), 3, "3.3");
    Outcome o = run({"--mechanism", "travel", "--values", bad, "--scenario", "startup"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "kolvera-sim: '3.3' is not a valid floating point value\n");
    EXPECT_TRUE(o.out.empty());
    // A floating-point fault: motor speed 0 divides by zero.
    std::string zero = kTopicOneTravel;
    // The semicolons belong to the search so that only a whole value can match, and they are put
    // back around the 0. The replaced value is the sixth, the motor speed.
    zero.replace(zero.find(";750;"), 5, ";0;");
    // The fault's message, then its cause in the program's words naming the field.
    o = run({"--mechanism", "travel", "--values", zero, "--scenario", "startup"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "kolvera-sim: Floating point division by zero\n"
                     "kolvera-sim: Dzielenie przez zero: Predkosc obrotowa silnika [obr/min] = 0, "
                     "a model dzieli przez tę wartość.\n");
    EXPECT_TRUE(o.out.empty());
    // As JSON, the run's object with the error, its cause and the record's notes.
    o = run({"--mechanism", "travel", "--values", zero, "--scenario", "startup", "--format",
             "json"});
    // In JSON the failure is still exit 1, but the object is printed to stdout so that a reading
    // program gets the error in the place where it expects the result. The 100 steps in it are the
    // default, as the command gives none.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out,
              "{\"mechanism\":\"travel\",\"scenario\":\"startup\",\"steps\":100,"
              "\"error\":\"Floating point division by zero\",\"cause\":\"Dzielenie przez zero: "
              "Predkosc obrotowa silnika [obr/min] = 0, a model dzieli przez tę wartość.\","
              "\"notes\":[{\"kind\":\"zero\",\"field\":\"Predkosc obrotowa silnika [obr/min]\","
              "\"value\":0,\"text\":\"Predkosc obrotowa silnika [obr/min] = 0: ta wielkość musi "
              "być większa od 0.\"}]}\n");
    // A value beyond the double range.
    std::string huge = kTopicOneTravel;
    // Overwrites the first value, 6300, which is four characters long. 1e400 is readable as a
    // number but lies above the largest double, about 1.8e308, so the outcome is an overflow
    // message and not the "not a valid floating point value" one.
    huge.replace(0, 4, "1e400");
    o = run({"--mechanism", "travel", "--values", huge, "--scenario", "braking"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "kolvera-sim: Floating point overflow\n");
}

// Runs the same topic, scenario and step count twice, once through the command line and once
// directly through the core, and compares the doubles without tolerance. That works only while the
// CSV writes texts that read back to the identical double; rounding the output would fail here.
TEST(SimCsv, RowsCarryTheCoreNumbersExactly) {
    const Outcome o = run({"--mechanism", "hoisting", "--topic", "1", "--scenario",
                           "braking-lowering", "--steps", "400"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto rows = lines(o.out);
    // The header and one row for each of 400 steps. Row i therefore holds index i, which the loop
    // and the two checks after it use.
    ASSERT_EQ(rows.size(), 401u);
    EXPECT_EQ(rows[0], "i,Czas [s],S [N],v1 [m/s],v2 [m/s]");

    auto arrays = std::make_unique<ResultArrays>();
    const ScenarioResult r =
        runScenario(convertTopic(Mechanism::Hoisting, 1), Scenario::HoistLowering, 400, *arrays);
    for (int i = 1; i <= 400; ++i) {
        const auto f = split(rows[static_cast<std::size_t>(i)], ',');
        ASSERT_EQ(f.size(), 5u);
        EXPECT_EQ(f[0], std::to_string(i));
        // The expected time is a product, compared bit for bit. Adding 0.004 step by step would
        // collect rounding errors and could differ in the last digits.
        EXPECT_EQ(parse(f[1]), i * 0.004);      // t = i dt, dt = 0.004 s
        // The core stores this series with the opposite sign for the scenario, and the writer
        // turns it round. The two speeds in the next columns are written as stored.
        EXPECT_EQ(parse(f[2]), -arrays->a1[i]); // drawn positive
        EXPECT_EQ(parse(f[3]), arrays->a2[i]);
        EXPECT_EQ(parse(f[4]), arrays->a3[i]);
    }
    // Mass 1 stops in the step stored at index 300.
    EXPECT_LT(parse(split(rows[300], ',')[3]), 0);
    // Compared as text, so the held speed must be written as a plain "0"; a "-0" would be equal as
    // a number but fails here.
    EXPECT_EQ(split(rows[301], ',')[3], "0");
}

// The same run asked for by topic number and by its typed values must give byte for byte the same
// CSV. The typed list also ends in a semicolon, which must be accepted and not be counted as one
// more value.
TEST(SimCsv, ValuesEqualTheTopic) {
    const Outcome a =
        run({"--mechanism", "travel", "--topic", "1", "--scenario", "braking", "--steps", "500"});
    const Outcome b = run({"--mechanism", "travel", "--values", kTopicOneTravel + std::string(";"),
                           "--scenario", "braking", "--steps", "500"});
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(lines(a.out)[0], "i,Czas [s],M [Nm],om1 [rad/s],om2 [rad/s]");
    // The 500 steps are needed to reach this index; the default of 100 would end long before the
    // speed is held at 0.
    EXPECT_EQ(split(lines(a.out)[443], ',')[3], "0"); // held from index 443 on
}

// At the largest step count every format still ends with the last point, index 100000,
// carrying the core's numbers for it.
TEST(SimCsv, LastPointAtTheLargestStepCount) {
    // One direct run at the largest step count supplies the expected last point for all three
    // formats below, so the core is not run again for each of them.
    auto arrays = std::make_unique<ResultArrays>();
    const ScenarioResult r = runScenario(convertTopic(Mechanism::Hoisting, 6),
                                         Scenario::HoistLowering, kMaxSteps, *arrays);
    const std::size_t last = static_cast<std::size_t>(kMaxSteps);
    struct Case {
        const char* format;
        char separator;
        std::string lastRow;
    };
    // The two CSV forms differ in more than the separator: the Polish one writes decimal commas,
    // so its cells have to be parted by semicolons. The first series is negated in both, as the
    // writer does for this scenario.
    const Case cases[] = {
        {"csv", ',',
         "100000," + numberText(r.x(kMaxSteps)) + "," + numberText(-arrays->a1[last]) + "," +
             numberText(arrays->a2[last]) + "," + numberText(arrays->a3[last])},
        {"csv-pl", ';',
         "100000;" + shortestNumberText(r.x(kMaxSteps), ',') + ";" +
             shortestNumberText(-arrays->a1[last], ',') + ";" +
             shortestNumberText(arrays->a2[last], ',') + ";" +
             shortestNumberText(arrays->a3[last], ',')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const Outcome o = run({"--mechanism", "hoisting", "--topic", "6", "--scenario",
                               "braking-lowering", "--steps", "100000", "--format", c.format});
        ASSERT_EQ(o.status, 0) << o.err;
        const auto rows = lines(o.out);
        // 100000 rows and the header. A writer that stopped one point early would fail here before
        // its last row is looked at.
        ASSERT_EQ(rows.size(), last + 1);
        EXPECT_EQ(rows.back(), c.lastRow);
        // Rows are numbered from 1; there is no row for index 0.
        EXPECT_EQ(split(rows[1], c.separator)[0], "1");
    }
    // JSON: every series holds 100000 points, the last one the core's.
    const Outcome json = run({"--mechanism", "hoisting", "--topic", "6", "--scenario",
                              "braking-lowering", "--steps", "100000", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const std::size_t s2 = json.out.find("\"s2\":[");
    // If the "s2" key were missing, s2 would be npos and this search would start past the end and
    // give npos too, so the one assertion below covers both a missing key and a missing bracket.
    const std::size_t end = json.out.find(']', s2);
    ASSERT_NE(end, std::string::npos);
    // The searched text "s2":[ is 6 characters long, so s2 + 6 is the first character after the
    // bracket and end is the closing one. What lies between is a plain list of numbers that can be
    // split at commas.
    const std::vector<std::string> points = split(json.out.substr(s2 + 6, end - (s2 + 6)), ',');
    ASSERT_EQ(points.size(), last);
    EXPECT_EQ(points.back(), numberText(arrays->a2[last]));
}

// Checks the JSON by searching its text, without a parser: the members that must be there,
// balanced brackets, and no text that JSON cannot hold. The last part compares what differs
// between scenarios and mechanisms.
TEST(SimJson, MembersAndReadouts) {
    const Outcome o = run({"--mechanism", "hoisting", "--topic", "1", "--scenario",
                           "braking-lifting", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string& j = o.out;
    for (const char* key :
         {"\"mechanism\":\"hoisting\"", "\"scenario\":\"braking-lifting\"", "\"steps\":100",
          "\"dt\":0.004", "\"ratedRopeSpeed\":", "\"omega0\":", "\"totalRatio\":",
          "\"extremes\":{\"max1\":", "\"scaling\":{\"range2\":", "\"dt\":\"0,004\"",
          "\"v1 max\":", "\"S max\":", "\"series\":{\"x\":[0.004,0.008,"}) // x: t = i dt
        EXPECT_NE(j.find(key), std::string::npos) << key;
    // A running count of open brackets. It may never fall below 0, which would mean a bracket
    // closed before it was opened, and it must end at 0. Braces and square brackets share the
    // count, so it shows balance but not that each kind closes its own.
    int depth = 0;
    for (char c : j) {
        // The comparisons count as 1 or 0: an opening bracket adds 1, a closing one takes 1 away,
        // and another character leaves the depth unchanged.
        depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    // These are the usual texts of non-finite doubles, which are not valid JSON numbers. The
    // search covers the keys as well, so a new key containing one of these letter groups would
    // fail here too.
    EXPECT_EQ(j.find("inf"), std::string::npos);
    EXPECT_EQ(j.find("nan"), std::string::npos);
    // No key ends in a blank ("v1 max " is the readout list's text, not a key).
    EXPECT_EQ(j.find(" \":"), std::string::npos);

    // The rated rope speed was required in the lifting run above; a startup of the same topic must
    // leave the key out altogether.
    const Outcome s = run(
        {"--mechanism", "hoisting", "--topic", "1", "--scenario", "startup", "--format", "json"});
    EXPECT_EQ(s.out.find("ratedRopeSpeed"), std::string::npos);
    const Outcome t =
        run({"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--format", "json"});
    // Readouts are JSON strings as shown to a user, with a decimal comma, whereas the other
    // figures are bare JSON numbers such as the 250 in the next check.
    EXPECT_NE(t.out.find("\"I1\":\"20,996\""), std::string::npos);
    EXPECT_NE(t.out.find("\"M2\":250,"), std::string::npos);
    EXPECT_EQ(t.out.find("\" \":"), std::string::npos); // the blank item is left out
}

// No JSON key and no CSV header cell carries a blank at either end, whatever the
// mechanism and the command (the hoisting list's "v1 max " is shown with its blank, but a
// program reading the output looks its keys up as typed).
TEST(SimJson, KeysAndHeadersWithoutBlanksAtTheEnds) {
    // The loops below address these rows by position: [1] is the topic, [3] the scenario or, for
    // "all", the step count. Only the --vary row has more than 6 entries, and its variation must
    // stay last because it gets replaced for travel.
    const std::vector<std::vector<std::string>> commands = {
        {"--topic", "1", "--scenario", "braking-lifting"},
        {"--topic", "1", "--scenario", "startup"},
        {"--topic", "all", "--steps", "10"},
        {"--topic", "1", "--scenario", "startup", "--steps", "10", "--vary", "Luz [m]=0:0,1:2"},
    };
    for (const char* mechanism : {"travel", "hoisting"})
        for (const std::vector<std::string>& command : commands)
            for (const char* format : {"json", "csv", "csv-pl"}) {
                if (command[1] == "all" && std::string(format) == "csv-pl")
                    continue; // a table of every topic has no Polish CSV
                std::vector<std::string> args{"--mechanism", mechanism};
                args.insert(args.end(), command.begin(), command.end());
                // The clearance field has another name and unit in the travel record. This must
                // happen before --format is appended, while the variation is still the last
                // argument.
                if (std::string(mechanism) == "travel" && command.size() > 6)
                    args.back() = "Luz zredukowany [rad]=0:0,1:2";
                // Travel has no lifting scenario. The mechanism's two arguments come first, so
                // command[3] has become args[5].
                if (std::string(mechanism) == "travel" && command[3] == "braking-lifting")
                    args[5] = "braking";
                args.insert(args.end(), {"--format", format});
                SCOPED_TRACE(mechanism + (" " + command[1]) + " " + format);
                const Outcome o = run(args);
                // Stops here on empty output, since taking the first line of nothing would be
                // undefined in the CSV branch and the key search would pass without checking
                // anything.
                ASSERT_FALSE(o.out.empty()) << o.err;
                if (std::string(format) == "json") {
                    // Each key is followed by a quote and a colon, so p stands on the key's
                    // closing quote. The search backwards from p - 1 finds the opening one, and
                    // the key is what lies between: for "dt": that is dt.
                    for (std::size_t p = o.out.find("\":"); p != std::string::npos;
                         p = o.out.find("\":", p + 1)) {
                        const std::size_t open = o.out.rfind('"', p - 1);
                        const std::string key = o.out.substr(open + 1, p - open - 1);
                        EXPECT_EQ(key, std::string(trimBlanks(key)));
                    }
                } else {
                    const std::string header = lines(o.out).front();
                    for (const std::string& cell :
                         split(header, std::string(format) == "csv" ? ',' : ';'))
                        EXPECT_EQ(cell, std::string(trimBlanks(cell))) << header;
                }
            }
}

// The "dynamics" object: exactly the keys of the quantities, in their order, null where a
// quantity is none, the verdict by its key.
TEST(SimJson, DynamicsObjectKeysAndNulls) {
    RunDynamics d;
    d.omega0.value = 80;
    d.period.value = 0.25;
    d.steady.value = -3;
    d.stepCheck.max1.value = 0.5;
    // A quantity with a fault has no value and must come out as null, the same as min1, which was
    // never set. The fault's text does not appear in the object.
    d.stepCheck.min3.fault = kOverflowMessage;
    d.verdict = StepVerdict::ZeroStep;
    EXPECT_EQ(dynamicsJsonText(d),
              "{\"omega0\":80,\"frequency\":null,\"period\":0.25,\"dampedPeriod\":null,"
              "\"dampingRatio\":null,\"steady\":-3,\"dynamicFactor\":null,\"staticFactor\":null,"
              "\"peakTime\":null,\"brakingTime\":null,\"stopTime\":null,"
              "\"stoppingDistance\":null,\"omegaDt\":null,\"coverage\":null,"
              "\"stepCheck\":{\"max1\":0.5,\"min1\":null,\"max2\":null,"
              "\"min2\":null,\"max3\":null,\"min3\":null},\"stepCheckSeries1\":null,"
              "\"verdict\":\"zero-step\",\"notes\":[]}");
    // A run too short, a braking with its figures, a note, a verdict a fault left none.
    d.verdict.reset();
    // With no verdict left, this fault makes the writer print "fault" as the verdict instead of
    // null or an older key.
    d.verdictFault = kOverflowMessage;
    // Only the first two members reach the JSON, as covered and stepsNeeded; the third does not
    // appear in the expected text.
    d.coverage = Coverage{false, 400, true};
    d.stopTime.value = 1.25;
    // Field 7 must be turned into its label in the output. The value appears twice: as the JSON
    // number 1.5 and, inside the Polish sentence, as 1,5.
    d.notes.push_back({NoteKind::EfficiencyAboveOne, Mechanism::Travel, 7, 1.5, 0});
    const std::string json = dynamicsJsonText(d);
    EXPECT_NE(json.find("\"stopTime\":1.25,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"coverage\":{\"covered\":false,\"stepsNeeded\":400}"),
              std::string::npos);
    EXPECT_NE(json.find("\"verdict\":\"fault\",\"notes\":[{\"kind\":\"efficiency-above-one\","
                        "\"field\":\"Sprawnosc reduktora\",\"value\":1.5,\"text\":"
                        "\"Sprawnosc reduktora = 1,5: sprawność nie może przekraczać 1.\"}]}"),
              std::string::npos)
        << json;
}

// Every output of many runs carries the dynamics of each run as the core computes them:
// the single run's JSON, --topic all as JSON, CSV cells and the text table's columns.
TEST(SimJson, DynamicsOfEveryRun) {
    auto arrays = std::make_unique<ResultArrays>();
    const MechanismRecord input = convertTopic(Mechanism::Travel, 2);
    const ScenarioResult r = runScenario(input, Scenario::TravelBraking, 300, *arrays);
    const RunDynamics d = computeRunDynamics(completedRun(input, r));
    // The verdict is dereferenced when the expected CSV cells are built, so a run without one has
    // to stop the test here.
    ASSERT_TRUE(d.verdict);
    const std::string object = "\"dynamics\":" + dynamicsJsonText(d);

    const Outcome single = run({"--mechanism", "travel", "--topic", "2", "--scenario", "braking",
                                "--steps", "300", "--format", "json"});
    ASSERT_EQ(single.status, 0) << single.err;
    // The text after the object is part of the search: in a single run the dynamics must come
    // directly before the series.
    EXPECT_NE(single.out.find(object + ",\"series\":"), std::string::npos);

    const Outcome all =
        run({"--mechanism", "travel", "--topic", "all", "--steps", "300", "--format", "json"});
    // Braking is the second of travel's two scenarios, so topic 2's braking entry is followed by
    // topic 3. This ending proves that the dynamics stand in the right entry, as its last member.
    EXPECT_NE(all.out.find(object + "},{\"topic\":3"), std::string::npos);

    const Outcome csv =
        run({"--mechanism", "travel", "--topic", "all", "--steps", "300", "--format", "csv"});
    // Travel braking at 300 steps: neither mass has stopped, the braking figures are empty
    // cells.
    ASSERT_FALSE(d.brakingTime.has());
    ASSERT_FALSE(d.stopTime.has());
    // The four commas after the peak time enclose three empty cells: braking time, stop time and
    // stopping distance. The three at the end stand before the empty notes, error and cause. A new
    // column in the table changes these counts.
    const std::string cells =
        "," + numberText(*d.dynamicFactor.value) + "," + numberText(*d.staticFactor.value) + "," +
        numberText(*d.period.value) + "," + numberText(*d.dampedPeriod.value) + "," +
        numberText(*d.peakTime.value) + ",,,," +
        numberText(*d.stepCheckSeries1.value) + "," + std::string(verdictKey(*d.verdict)) +
        ",true," + std::to_string(*d.coverage->stepsNeeded) + ",,,";
    EXPECT_EQ(lines(csv.out)[4],
              "2,braking,300," + numberText(r.travel.dt) + "," + numberText(r.extremes.max1) + "," +
                  numberText(r.extremes.min1) + "," + numberText(r.extremes.max2) + "," +
                  numberText(r.extremes.min2) + "," + numberText(r.extremes.max3) + "," +
                  numberText(r.extremes.min3) + cells);

    const Outcome text =
        run({"--mechanism", "travel", "--topic", "all", "--steps", "300", "--format", "text"});
    const auto t = lines(text.out);
    EXPECT_NE(t[0].find("om2 min  factor  period [s]  damped [s]   verdict"), std::string::npos)
        << t[0];
    // The text table shows the same formatted strings as the dynamics rows, so the expected cells
    // are taken from there and not formatted again. The row constants are indexes into this list.
    const std::vector<DynamicsRow> rows = dynamicsRows(d, Scenario::TravelBraking);
    const std::string& factor = rows[kDynamicFactorRow].value;
    const std::string& period = rows[kPeriodRow].value;
    const std::string& damped = rows[kDampedPeriodRow].value;
    EXPECT_NE(t[4].find(" " + factor + "  "), std::string::npos) << t[4];
    // The blanks are part of the check and come from the column widths, so widening a column or a
    // figure of another length needs a new expected text.
    EXPECT_NE(t[4].find(" " + period + "    " + damped + "  accurate"), std::string::npos)
        << t[4];
    EXPECT_EQ(t[4].rfind("    2  braking     300  ", 0), 0u) << t[4];
}

TEST(SimJson, ScalingFaultIsReportedInPlace) {
    // A rope so stiff that dt is 0: every point is the same, the scaling divides 0 by 0.
    HoistParams p = convertHoistTopic(1);
    p.ropeSection = 1e9;
    std::string values;
    // Rebuilds the --values text from the changed record. to_chars gives the shortest text that
    // reads back to the same double, so no field but the changed one differs from topic 1; its
    // point becomes the decimal comma and semicolons go between the fields.
    for (int i = 0; i < HoistParams::kFieldCount; ++i) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, p.field(i));
        std::string v(buf, r.ptr);
        for (char& c : v)
            if (c == '.')
                c = ',';
        values += (i ? ";" : "") + v;
    }
    const Outcome o = run({"--mechanism", "hoisting", "--values", values, "--scenario",
                           "braking-lifting", "--format", "json", "--steps", "20"});
    // The run itself succeeds with exit 0. Only the scaling fails, and its error takes the place
    // of the figures inside that one member while the rest of the object is still printed.
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\"dt\":0,"), std::string::npos);
    EXPECT_NE(o.out.find("\"scaling\":{\"error\":\"Invalid floating point operation\"}"),
              std::string::npos);
}

TEST(SimAllTopics, EveryTopicAndScenario) {
    const Outcome csv = run({"--mechanism", "hoisting", "--topic", "all", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto rows = lines(csv.out);
    // Hoisting has three scenarios: 20 topics x 3 rows and the header make 61. Travel has two,
    // hence 41 lines further down. Rows go by topic first and by scenario within it, so row 60 is
    // topic 20's braking-lowering.
    ASSERT_EQ(rows.size(), 61u);
    EXPECT_EQ(rows[0], "topic,scenario,steps,dt,max1,min1,max2,min2,max3,min3,dynamic_factor,"
                       "static_factor,period,damped_period,peak_time,braking_time,stop_time,"
                       "stopping_distance,step_check,verdict,covered,steps_needed,notes,error,"
                       "cause");
    EXPECT_EQ(rows[1].rfind("1,startup,100,0.005,", 0), 0u);
    EXPECT_EQ(rows[2].rfind("1,braking-lifting,100,0.004,", 0), 0u);
    EXPECT_EQ(rows[60].rfind("20,braking-lowering,", 0), 0u);

    // With no format given, a table of all topics is printed as text, while a single run defaults
    // to CSV.
    const Outcome text = run({"--mechanism", "travel", "--topic", "all"});
    ASSERT_EQ(text.status, 0);
    const auto t = lines(text.out);
    ASSERT_EQ(t.size(), 41u);
    EXPECT_NE(t[0].find("M max"), std::string::npos);
    EXPECT_NE(t[1].find("0,00075"), std::string::npos);

    const Outcome json =
        run({"--mechanism", "travel", "--topic", "all", "--format", "json", "--steps", "50"});
    // An explicit --steps turns autoSteps off, and the count is repeated in each run's entry.
    EXPECT_NE(json.out.find("\"steps\":50,\"autoSteps\":false,\"runs\":[{\"topic\":1,"
                            "\"scenario\":\"startup\",\"steps\":50,"),
              std::string::npos);
}

// One run of a topic made on its own (fresh arrays, nothing shared with any other run),
// what every column of a table of many runs is checked against.
struct SingleRun {
    std::unique_ptr<ResultArrays> arrays = std::make_unique<ResultArrays>();
    MechanismRecord record;
    ScenarioResult result;
    RunDynamics dynamics;
    std::vector<DynamicsRow> rows;
};

// Follows the core's own order: the run needs the converted record, the dynamics need the finished
// run, and the rows need the dynamics. It returns a pointer, so the arrays and the result stay
// where they are when the caller moves it into a map.
std::unique_ptr<SingleRun> singleRun(Mechanism m, int topic, Scenario s, int steps) {
    auto r = std::make_unique<SingleRun>();
    r->record = convertTopic(m, topic);
    r->result = runScenario(r->record, s, steps, *r->arrays);
    r->dynamics = computeRunDynamics(completedRun(r->record, r->result));
    r->rows = dynamicsRows(r->dynamics, s);
    return r;
}

// The cells of a line of the text table: separated by two blanks or more (a header such
// as "M max" or "period [s]" holds one).
std::vector<std::string> textCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t p = line.find_first_not_of(' ');
    while (p != std::string::npos) {
        std::size_t end = line.find("  ", p);
        cells.push_back(line.substr(p, end == std::string::npos ? end : end - p));
        // Jumps over the whole gap. If only blanks are left, this gives npos and the loop ends
        // without adding an empty cell.
        p = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    return cells;
}

// --topic all as CSV and as text: every column, found by its header, holds in every row
// the figure of the single run of that row's topic and scenario, and the rows are every
// topic with every scenario in order. A caption over the wrong column, or a row showing
// another run's figure (the topic before it), differs.
TEST(SimAllTopics, EveryColumnByItsHeaderIsTheSingleRunOfItsRow) {
    constexpr int kSteps = 150;
    using Expected = std::function<std::string(const SingleRun&)>;
    const auto number = [](double v) { return numberText(v); };
    // A quantity without a value is an empty cell in CSV, neither 0 nor a dash.
    const auto optional = [](const DynamicQuantity& q) {
        return q.value ? numberText(*q.value) : std::string();
    };
    // CSV: numbers as shortest round-trip texts (each the single run's double exactly).
    const std::map<std::string, Expected> csvColumns = {
        {"dt", [&](const SingleRun& r) { return number(r.result.dt()); }},
        {"max1", [&](const SingleRun& r) { return number(r.result.extremes.max1); }},
        {"min1", [&](const SingleRun& r) { return number(r.result.extremes.min1); }},
        {"max2", [&](const SingleRun& r) { return number(r.result.extremes.max2); }},
        {"min2", [&](const SingleRun& r) { return number(r.result.extremes.min2); }},
        {"max3", [&](const SingleRun& r) { return number(r.result.extremes.max3); }},
        {"min3", [&](const SingleRun& r) { return number(r.result.extremes.min3); }},
        {"dynamic_factor", [&](const SingleRun& r) { return optional(r.dynamics.dynamicFactor); }},
        {"static_factor", [&](const SingleRun& r) { return optional(r.dynamics.staticFactor); }},
        {"period", [&](const SingleRun& r) { return optional(r.dynamics.period); }},
        {"step_check", [&](const SingleRun& r) { return optional(r.dynamics.stepCheckSeries1); }},
        {"verdict",
         [](const SingleRun& r) { return std::string(verdictKey(*r.dynamics.verdict)); }},
        {"error", [](const SingleRun&) { return std::string(); }},
        {"steps", [](const SingleRun& r) { return std::to_string(r.result.steps); }},
        {"damped_period", [&](const SingleRun& r) { return optional(r.dynamics.dampedPeriod); }},
        {"peak_time", [&](const SingleRun& r) { return optional(r.dynamics.peakTime); }},
        {"braking_time", [&](const SingleRun& r) { return optional(r.dynamics.brakingTime); }},
        {"stop_time", [&](const SingleRun& r) { return optional(r.dynamics.stopTime); }},
        {"stopping_distance",
         [&](const SingleRun& r) { return optional(r.dynamics.stoppingDistance); }},
        {"covered",
         [](const SingleRun& r) {
             return std::string(r.dynamics.coverage->covered ? "true" : "false");
         }},
        {"steps_needed",
         [](const SingleRun& r) { return std::to_string(*r.dynamics.coverage->stepsNeeded); }},
        // Built-in topics have no notes on their data; a travel braking that stops has
        // one on the trolley driven backwards.
        {"notes",
         [](const SingleRun& r) {
             // Several notes share one cell, joined by " | " in the order in which the dynamics
             // list them; without notes the cell is empty.
             std::string notes;
             for (const FigureNote& n : r.dynamics.notes)
                 notes += (notes.empty() ? "" : " | ") + noteText(n);
             return notes;
         }},
        {"cause", [](const SingleRun&) { return std::string(); }},
    };
    for (const Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        SCOPED_TRACE(std::string(mechanismName(m)));
        const bool travel = m == Mechanism::Travel;
        // Text: the readouts' texts under the readout items' names, the dynamics table's
        // texts under "factor" and "period [s]".
        std::map<std::string, Expected> textColumns = {
            {"dt",
             [travel](const SingleRun& r) {
                 for (const ReadoutRow& c :
                      coefficientReadouts(r.result.travel, r.result.hoist, travel))
                     if (c.name == "dt")
                         return c.text;
                 // If no readout is called dt, this text is compared with the cell and fails
                 // there, showing the reason in the message.
                 return std::string("<no dt readout>");
             }},
            // A factor withheld from a run too short reads "-", the verdict says why and
            // how many steps would do.
            {"factor",
             [](const SingleRun& r) {
                 const std::string& v = r.rows[kDynamicFactorRow].value;
                 return v.empty() ? std::string("-") : v;
             }},
            {"period [s]", [](const SingleRun& r) { return r.rows[kPeriodRow].value; }},
            {"damped [s]", [](const SingleRun& r) { return r.rows[kDampedPeriodRow].value; }},
            {"steps", [](const SingleRun& r) { return std::to_string(r.result.steps); }},
            {"verdict",
             [](const SingleRun& r) {
                 // A run too short has the needed steps added to its verdict, for example "
                 // (400)". The single blank keeps both in one cell for textCells.
                 std::string v(verdictKey(*r.dynamics.verdict));
                 if (!r.dynamics.coverage->covered)
                     v += " (" + std::to_string(*r.dynamics.coverage->stepsNeeded) + ")";
                 return v;
             }},
        };
        // There are six captions, a maximum and a minimum for each of three series. The empty
        // extremes serve only to get the names, and the figures come from the row's own run. k is
        // captured by value because the function is called after the loop has ended.
        for (std::size_t k = 0; k < 6; ++k)
            textColumns[extremeReadouts(SeriesExtremes{}, travel)[k].name] =
                [k, travel](const SingleRun& r) {
                    return extremeReadouts(r.result.extremes, travel)[k].text;
                };

        // The single runs, in the order the rows must come.
        std::vector<std::pair<int, Scenario>> runs;
        std::map<std::pair<int, Scenario>, std::unique_ptr<SingleRun>> single;
        // The nesting sets the expected row order: topic outside, scenario inside. runs keeps that
        // order, while single finds a run by its topic and scenario; both formats are then checked
        // against the same 20 runs per scenario.
        for (int topic = 1; topic <= 20; ++topic)
            for (const Scenario s : scenariosOf(m)) {
                runs.emplace_back(topic, s);
                auto one = singleRun(m, topic, s, kSteps);
                // The verdict columns dereference this value, so a run without a verdict must stop
                // the test before the tables are compared.
                ASSERT_TRUE(one->dynamics.verdict);
                single[{topic, s}] = std::move(one);
            }

        for (const char* format : {"csv", "text"}) {
            SCOPED_TRACE(format);
            const bool csv = std::string(format) == "csv";
            const Outcome o = run({"--mechanism", std::string(mechanismName(m)), "--topic", "all",
                                   "--steps", std::to_string(kSteps), "--format", format});
            ASSERT_EQ(o.status, 0) << o.err;
            const std::vector<std::string> table = lines(o.out);
            ASSERT_EQ(table.size(), runs.size() + 1);
            const auto cellsOf = [csv](const std::string& line) {
                return csv ? kolvera::test_support::csvCells(line, ',') : textCells(line);
            };
            const std::vector<std::string> header = cellsOf(table[0]);
            const std::map<std::string, Expected>& columns = csv ? csvColumns : textColumns;
            // Every header is known: "topic", "scenario" or a column checked below.
            ASSERT_EQ(header.size(), columns.size() + 2) << table[0];
            ASSERT_EQ(header[0], "topic");
            ASSERT_EQ(header[1], "scenario");
            // An assertion that stops the test, because columns.at() below would throw on a header
            // that is not in the map.
            for (std::size_t c = 2; c < header.size(); ++c)
                ASSERT_TRUE(columns.count(header[c])) << "unknown column " << header[c];
            for (std::size_t k = 0; k < runs.size(); ++k) {
                const auto [topic, s] = runs[k];
                SCOPED_TRACE("topic " + std::to_string(topic) + " " +
                             std::string(scenarioName(s)));
                const std::vector<std::string> cells = cellsOf(table[k + 1]);
                ASSERT_EQ(cells.size(), header.size()) << table[k + 1];
                EXPECT_EQ(cells[0], std::to_string(topic));
                EXPECT_EQ(cells[1], scenarioName(s));
                for (std::size_t c = 2; c < header.size(); ++c)
                    EXPECT_EQ(cells[c], columns.at(header[c])(*single[{topic, s}]))
                        << "column " << header[c];
            }
        }
    }
}

// The callback stands in for real drawing and notes what it was given: the file name from --chart
// and a run that already has its 30 steps. std::get throws if the command hands over another kind
// of drawing.
TEST(SimDrawing, TheChartGetsTheFinishedRun) {
    std::string seen;
    int points = 0;
    const Drawer draw = [&](const Drawing& d, std::ostream&) {
        const auto& chart = std::get<ChartDrawing>(d);
        seen = chart.file.path;
        points = chart.run->steps;
        return 0;
    };
    const Outcome o = run({"--mechanism", "travel", "--topic", "1", "--scenario", "startup",
                           "--chart", "out.png", "--steps", "30"},
                          draw);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(seen, "out.png");
    EXPECT_EQ(points, 30);
    // Without a callback the same option is a wrong argument and gives exit 2, instead of being
    // ignored.
    EXPECT_EQ(
        run({"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--chart", "x.png"})
            .status,
        2); // nothing here draws
}

// The drawings of one command in order: the report before any run, the chart after the
// run and before its numbers. A refused drawing option stops everything (exit 2, nothing
// drawn or run); a drawing that fails ends the command with its status before any numbers.
TEST(SimDrawing, ReportThenChartThenNumbers) {
    std::vector<std::string> calls;
    const std::vector<std::string> base = {"--mechanism", "travel",  "--topic", "1",
                                           "--scenario",  "startup", "--steps", "5"};
    // Works on a copy, so the options of one case do not pile up in the next.
    const auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    // The two statuses are what the fake drawings return; status, calls and csv are the expected
    // exit code, drawing order and presence of numbers on stdout. reported is filled only for
    // refused commands and has a default so that the other rows can leave it out.
    struct Case {
        int reportStatus, chartStatus;
        std::vector<std::string> extra;
        int status;
        std::vector<std::string> calls;
        bool csv;
        std::string reported = {};
    };
    // The second row matters most: its report is fine and would be drawn first, yet the bad chart
    // name must prevent it, so both names are checked before any drawing. In the fourth row a
    // failed report keeps the chart from being drawn; in the fifth the report is already done when
    // the chart fails.
    const Case cases[] = {
        {0, 0, {"--report", "r.pdf", "--chart", "c.png"}, 0, {"report", "chart"}, true},
        {0,
         0,
         {"--report", "r.pdf", "--chart", "c.gif"},
         2,
         {},
         false,
         "--chart file must end in .png, .svg or .pdf"},
        {0,
         0,
         {"--report", "r.txt", "--chart", "c.png"},
         2,
         {},
         false,
         "--report file must end in .pdf"},
        {1, 0, {"--report", "r.pdf", "--chart", "c.png"}, 1, {"report"}, false},
        {0, 1, {"--report", "r.pdf", "--chart", "c.png"}, 1, {"report", "chart"}, false},
    };
    for (const Case& c : cases) {
        // The list outlives the loop, so without this a case would also see the drawings of the
        // cases before it.
        calls.clear();
        const Drawer draw = [&](const Drawing& d, std::ostream&) {
            const bool report = std::holds_alternative<ReportDrawing>(d);
            calls.push_back(report ? "report" : "chart");
            return report ? c.reportStatus : c.chartStatus;
        };
        const Outcome o = run(with(c.extra), draw);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(!o.out.empty(), c.csv);
        // Both sides are truth values: a refused command must open stderr with exactly its message
        // line, and a command with another status must not.
        EXPECT_EQ(o.err.find("kolvera-sim: " + c.reported + "\n") == 0, c.status == 2) << o.err;
    }
}

} // namespace
} // namespace kolvera::sim
