// kolvera-sim with record files: --records gives, record by record, exactly what single
// runs of the same values give; a refused file stops everything before the first run;
// --save-record writes a topic that --records then runs as --topic does.
#include "records/labels.h"
#include "records/topics.h"
#include "sim_outcome.h"
#include "tools/sim/names.h"
#include "tools/sim/run.h"
#include "tools/sim/writers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace kolvera::sim {
namespace {

using namespace kolvera::sim::test_support;

// Gives each test an empty directory of its own. The process id in the name keeps test programs
// running side by side apart; tests within one process can share the name because the directory is
// removed after each of them, even one ended by a failed assertion.
class SimRecords : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("kolvera-sim-records-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes the bytes unchanged: binary mode keeps "\n" and "\r\n" as the test spelled them,
    // which matters where line numbers are checked. The temporary stream closes at the end of its
    // statement, so the file is complete when the path is returned.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir;
};

// A record as the runner's --values takes it, and the JSON of its single run without the
// points of the series.
struct Record {
    int line;
    // The plain name, without the quotes and doubled quotes that a CSV file needs.
    std::string name;
    std::vector<std::string> texts; // field order
};

// Joins the texts as they are, without normalising any number: "5000" and "12" become "5000;12".
// Odd spellings thus reach the single run exactly as they reach the file.
std::string valuesText(const Record& r) {
    std::string v;
    for (const std::string& t : r.texts)
        v += (v.empty() ? "" : ";") + t;
    return v;
}

// Builds the expected JSON, CSV and error text from single runs, record by record and scenario by
// scenario, then compares them with one run over the file. The order of the two loops is therefore
// part of what is tested.
TEST_F(SimRecords, EveryRecordAsItsSingleRun) {
    const Mechanism m = Mechanism::Hoisting;
    const int fields = fieldCount(m);
    std::vector<Record> records;
    // The cell tables are read from row 1 for the first field, and the topic number is itself the
    // column index.
    for (const int topic : {3, 11}) {
        Record r{0, "Temat " + std::to_string(topic), {}};
        for (int row = 1; row <= fields; ++row)
            r.texts.emplace_back(
                hoistTopicCells()[static_cast<std::size_t>(row)][static_cast<std::size_t>(topic)]);
        records.push_back(r);
    }
    // A comma and quotes in one name call for quoting in the CSV and escaping in the JSON.
    records[1].name = "Wariant, \"B\"";
    // Spellings that must be read as plain numbers: surrounding blanks, an exponent, a plus sign
    // and a decimal comma. They stand for 6300 and 240.
    records[1].texts[0] = "  63e2 ";
    records[1].texts[23] = "+2,4E2";
    // Motor speed 0: every scenario stops with a division by zero.
    Record faulty = records[0];
    // This is a copy of the first record, topic 3, so the single changed field is what makes its
    // runs fail.
    faulty.name = "bez obrotów";
    faulty.texts[9] = "0";
    records.push_back(faulty);

    // Written by hand as another program might: topic-table spellings, columns in
    // reverse order, the name last, LF line ends, an empty line between records.
    std::string bytes;
    // Every label is followed by a semicolon, which leaves the name as the last column. The record
    // rows below must use the same reversed order.
    for (int i = fields - 1; i >= 0; --i)
        bytes += std::string(topicTableLabel(m, i)) + ";";
    bytes += "Nazwa\n";
    int line = 2;
    for (Record& r : records) {
        r.line = line;
        for (int i = fields - 1; i >= 0; --i)
            bytes += r.texts[static_cast<std::size_t>(i)] + ";";
        std::string quotedName = "\"";
        // Doubles each quote inside the name, as CSV requires: Wariant, "B" is written as
        // "Wariant, ""B""". All names are put in quotes, including those that do not need them.
        for (const char c : r.name)
            quotedName += c == '"' ? std::string("\"\"") : std::string(1, c);
        bytes += quotedName + "\"\n\n";
        line += 2;
    }
    const std::string path = file("warianty.csv", bytes);

    std::string json = "[";
    std::string csv = "line,name,scenario,steps,dt,max1,min1,max2,min2,max3,min3,"
                      "dynamic_factor,static_factor,period,damped_period,peak_time,braking_time,"
                      "stop_time,stopping_distance,step_check,verdict,covered,steps_needed,notes,"
                      "error,cause\n";
    std::string faults;
    for (const Record& r : records) {
        for (const Scenario s : scenariosOf(m)) {
            const std::string scenario(scenarioName(s));
            // No step count is given here or in the JSON and CSV runs over the file, so both sides
            // use the runner's default. The 100 written out in the expected CSV and passed to the
            // core below has to match it.
            const Outcome single = run({"--mechanism", "hoisting", "--values", valuesText(r),
                                        "--scenario", scenario, "--format", "json"});
            // Takes the place of the single run's opening brace, which is why the texts appended
            // to it start at index 1.
            const std::string head =
                "{\"line\":" + std::to_string(r.line) + ",\"name\":" + jsonText(r.name) + ",";
            // Only a name that needs it is quoted in the output, whatever the input file did. The
            // literal works because just one record here has a comma in its name.
            const std::string csvName =
                r.name.find(',') == std::string::npos ? r.name : "\"Wariant, \"\"B\"\"\"";
            if (json.size() > 1)
                json += ',';
            if (single.status == 0) {
                // The output for record files leaves out the points, so the object is cut before
                // its series and closed again. In {"a":1,"series": the match is at index 6, and 5
                // characters from index 1 give "a":1.
                const std::size_t series = single.out.find(",\"series\":");
                ASSERT_NE(series, std::string::npos);
                json += head + single.out.substr(1, series - 1) + "}";
                auto arrays = std::make_unique<ResultArrays>();
                const ScenarioResult result =
                    runScenario(valuesInput(m, valuesText(r)), s, 100, *arrays);
                csv += std::to_string(r.line) + "," + csvName + "," + scenario + ",100," +
                       numberText(result.hoist.dt);
                const SeriesExtremes& e = result.extremes;
                for (const double v : {e.max1, e.min1, e.max2, e.min2, e.max3, e.min3})
                    csv += "," + numberText(v);
                const RunDynamics d =
                    computeRunDynamics(completedRun(valuesInput(m, valuesText(r)), result));
                // The order must follow the header from dynamic_factor to step_check. A quantity
                // without a value still takes its cell, left empty, or the later columns would
                // shift.
                for (const DynamicQuantity* q :
                     {&d.dynamicFactor, &d.staticFactor, &d.period, &d.dampedPeriod, &d.peakTime,
                      &d.brakingTime, &d.stopTime, &d.stoppingDistance, &d.stepCheckSeries1})
                    csv += "," + (q->value ? numberText(*q->value) : std::string());
                csv += "," + std::string(verdictKeyOf(d));
                ASSERT_TRUE(d.coverage);
                csv += std::string(d.coverage->covered ? ",true," : ",false,") +
                       std::to_string(*d.coverage->stepsNeeded);
                ASSERT_TRUE(d.notes.empty());
                // After steps_needed come three empty cells: notes, error and cause.
                csv += ",,,\n";
            } else {
                ASSERT_EQ(single.status, 1);
                // The single run's message and its cause, each after the runner's name; its
                // JSON object.
                const std::vector<std::string> err = split(single.err, '\n');
                const std::string prefix = "kolvera-sim: ";
                // Two lines of error text and the empty piece after the last line break.
                ASSERT_EQ(err.size(), 3u) << single.err;
                ASSERT_EQ(err[0].rfind(prefix, 0), 0u) << single.err;
                ASSERT_EQ(err[1].rfind(prefix, 0), 0u) << single.err;
                const std::string message = err[0].substr(prefix.size());
                const std::string cause = err[1].substr(prefix.size());
                // A failed run has no series to cut away. Dropping the first character and the
                // last removes the opening brace and the line break but keeps the closing brace.
                json += head + single.out.substr(1, single.out.size() - 2);
                // The cause holds a comma: quoted.
                ASSERT_NE(cause.find(','), std::string::npos);
                // Twenty cells stay empty between steps and error: seven from dt to min3, nine
                // dynamic quantities, three from verdict to steps_needed, and the notes.
                csv += std::to_string(r.line) + "," + csvName + "," + scenario + ",100" +
                       std::string(20, ',') + "," + message + ",\"" + cause + "\"\n";
                faults += "kolvera-sim: line " + std::to_string(r.line) + " " + scenario + ": " +
                          message + ": " + cause + "\n";
            }
        }
    }
    json += "]\n";
    // Makes sure the record with motor speed 0 did fail; otherwise the failing branch and the
    // error text would go untested.
    ASSERT_FALSE(faults.empty());

    const Outcome asJson = run({"--records", path, "--scenario", "all", "--format", "json"});
    // The failing runs turn the exit status to 1 but do not stop the others: the output still has
    // to hold every record and scenario.
    EXPECT_EQ(asJson.status, 1);
    EXPECT_EQ(asJson.out, json);
    EXPECT_EQ(asJson.err, faults);
    // Without --format the table comes as CSV.
    const Outcome asCsv = run({"--records", path, "--scenario", "all"});
    EXPECT_EQ(asCsv.out, csv);

    const Outcome one = run({"--records", path, "--scenario", "braking-lowering", "--format",
                             "text", "--steps", "100"});
    std::istringstream table(one.out);
    std::vector<std::string> rows;
    for (std::string row; std::getline(table, row);)
        rows.push_back(row);
    // The header and one row for each of the three records. Reading by lines gives no empty piece
    // at the end, unlike split.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].substr(0, 4), "line");
    EXPECT_NE(rows[2].find("Wariant, \"B\"  braking-lowering"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find("Floating point division by zero"), std::string::npos) << rows[3];
}

// The first record is good and the second is not. Empty output shows that the whole file is
// checked before the good record is run.
TEST_F(SimRecords, RefusedFileStopsBeforeAnyRun) {
    std::string bytes;
    // The semicolon goes before every label but the first, so the header has no name column and no
    // empty last one.
    for (int i = 0; i < fieldCount(Mechanism::Travel); ++i)
        bytes += std::string(i ? ";" : "") + std::string(entryFormLabel(Mechanism::Travel, i));
    const std::string topic1 =
        "6300;180;1800;2000;3,3;750;14,7;0,94;0,25;0,001;0,05;0,05;0,24;0,24;50;1250;14;0,005;350";
    std::string bad = topic1;
    bad.replace(bad.find("3,3"), 3, "3.3");
    const std::string path = file("zle.csv", bytes + "\n" + topic1 + "\n" + bad + "\n");
    const Outcome o = run({"--records", path, "--scenario", "all", "--format", "json"});
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.out.empty());
    EXPECT_EQ(o.err, "kolvera-sim: " + path +
                         ": Wiersz 3, kolumna 5 („Moc silnika [kW]”): „3.3” nie jest liczbą "
                         "(liczbę pisze się z przecinkiem dziesiętnym, np. 3,3)\n");
}

TEST_F(SimRecords, SavedTopicRunsAsTheTopic) {
    const std::string path = (dir / "temat7.csv").string();
    Outcome o = run({"--mechanism", "travel", "--topic", "7", "--save-record", path});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.out.empty());
    o = run({"--records", path, "--scenario", "braking", "--format", "json", "--steps", "300"});
    ASSERT_EQ(o.status, 0) << o.err;
    const Outcome topic = run({"--mechanism", "travel", "--topic", "7", "--scenario", "braking",
                               "--format", "json", "--steps", "300"});
    const std::size_t series = topic.out.find(",\"series\":");
    EXPECT_EQ(o.out,
              "[{\"line\":2,\"name\":\"Temat 7\"," + topic.out.substr(1, series - 1) + "}]\n");
}

// A study of a file's record is the study of the same record given as a topic (whose rows
// the --vary tests check against single runs), in every format; --line picks the record.
TEST_F(SimRecords, StudyOfOneRecordIsTheStudyOfItsTopic) {
    const std::string t3 = (dir / "t3.csv").string();
    const std::string t1 = (dir / "t1.csv").string();
    const std::string h2 = (dir / "h2.csv").string();
    ASSERT_EQ(run({"--mechanism", "travel", "--topic", "3", "--save-record", t3}).status, 0);
    ASSERT_EQ(run({"--mechanism", "travel", "--topic", "1", "--save-record", t1}).status, 0);
    ASSERT_EQ(run({"--mechanism", "hoisting", "--topic", "2", "--save-record", h2}).status, 0);
    // Both saved files hold travel records, so one header serves both rows; the second file's
    // header is read only to get past it.
    std::ifstream a(t3), b(t1);
    std::string header, row3, skip, row1;
    std::getline(a, header);
    std::getline(a, row3);
    std::getline(b, skip);
    std::getline(b, row1);
    // Topic 1 on line 4, after an empty line.
    const std::string both = file("both.csv", header + "\n" + row3 + "\n\n" + row1 + "\n");

    // One study described twice: by the options that pick the record from a file, and by the
    // mechanism and topic that name the same record directly. Scenario and variation are common to
    // both commands.
    struct Case {
        std::vector<std::string> records; // --records FILE [--line N]
        const char* mechanism;
        const char* topic;
        const char* scenario;
        const char* vary;
    };
    // The last file has a single record and needs no --line. Two of the ranges touch zero, so the
    // comparison of error text and status below also covers whatever the runner reports at such a
    // value.
    const Case cases[] = {
        {{"--records", both, "--line", "4"}, "travel", "1", "braking", "Srednica walu [mm]=60:0:4"},
        {{"--records", both, "--line", "2"},
         "travel",
         "3",
         "startup",
         "Moment bezwl. silnika [kgm]=0,02:0,2:5"},
        {{"--records", h2}, "hoisting", "2", "braking-lowering", "Luz [m]=0:0,3:3"},
    };
    for (const Case& c : cases)
        for (const char* format : {"csv", "json", "text"}) {
            SCOPED_TRACE(std::string(c.vary) + " " + format);
            std::vector<std::string> fromFile = c.records;
            for (const char* arg :
                 {"--scenario", c.scenario, "--steps", "200", "--vary", c.vary, "--format", format})
                fromFile.emplace_back(arg);
            const Outcome study = run(fromFile);
            const Outcome topic =
                run({"--mechanism", c.mechanism, "--topic", c.topic, "--scenario", c.scenario,
                     "--steps", "200", "--vary", c.vary, "--format", format});
            // Two commands that both wrote nothing would count as equal, so the output must not be
            // empty.
            EXPECT_FALSE(study.out.empty());
            EXPECT_EQ(study.out, topic.out);
            EXPECT_EQ(study.err, topic.err);
            EXPECT_EQ(study.status, topic.status);
        }

    // Without a study, --line runs only that record: its row of the whole file's table.
    const Outcome whole = run({"--records", both, "--scenario", "braking"});
    const Outcome one = run({"--records", both, "--scenario", "braking", "--line", "4"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, whole.out.substr(0, whole.out.find('\n') + 1) +
                           whole.out.substr(whole.out.find("\n4,") + 1));

    // What a study of a file refuses: exit 2 with one line naming the problem, or 1 for a
    // file that cannot be read; nothing on the output either way.
    struct Wrong {
        // The message is looked for as a part of the error text, so a row may give only the piece
        // that tells its problem from the others.
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string missing = (dir / "missing.csv").string();
    // "Luz [m]" is a parameter of the hoisting records only, which is why the same variation is
    // refused for a travel record and gets as far as other checks with the hoisting file.
    const Wrong wrong[] = {
        {{"--records", both, "--scenario", "braking", "--vary", "Luz [m]=0:1:2"},
         2,
         "holds 2 records: --line N chooses the one that begins on line N (lines 2, 4)"},
        {{"--records", both, "--line", "3", "--scenario", "braking", "--vary",
          "Srednica walu [mm]=1:2:2"},
         2,
         "no record begins on line 3"},
        {{"--records", both, "--line", "2", "--scenario", "braking", "--vary", "Luz [m]=0:1:2"},
         2,
         "--vary: 'Luz [m]' names no parameter of the travel mechanism"},
        {{"--records", h2, "--scenario", "braking", "--vary", "Luz [m]=0:1:2"},
         2,
         "the file holds hoisting records: --scenario must be startup, braking-lifting, "
         "braking-lowering\n"},
        {{"--records", h2, "--scenario", "all", "--vary", "Luz [m]=0:1:2"},
         2,
         "--vary needs one scenario, not all"},
        {{"--records", h2, "--scenario", "startup", "--vary", "Luz [m]=0:1:1"},
         2,
         "--vary: COUNT must be a whole number from 2 to 1000"},
        {{"--records", h2, "--scenario", "startup", "--line", "x", "--vary", "Luz [m]=0:1:2"},
         2,
         "--line must be a whole number"},
        {{"--records", missing, "--scenario", "startup", "--vary", "Luz [m]=0:1:2"},
         1,
         "missing.csv"},
        {{"--mechanism", "travel", "--topic", "1", "--scenario", "startup", "--line", "2"},
         2,
         "--line is used with --records"},
    };
    for (const Wrong& w : wrong) {
        SCOPED_TRACE(w.message);
        const Outcome o = run(w.args);
        EXPECT_EQ(o.status, w.status);
        EXPECT_TRUE(o.out.empty());
        EXPECT_NE(o.err.find(w.message), std::string::npos) << o.err;
    }
    // A study writes numbers only: no chart or report options beside it.
    for (const char* option : {"--chart", "--report"}) {
        const Outcome o = run({"--records", h2, "--scenario", "startup", "--vary", "Luz [m]=0:1:2",
                               option, (dir / "out").string()});
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(split(o.err, '\n')[0],
                  "kolvera-sim: " + std::string(option) + " is not used with --vary");
    }
}

// A file of many records whose output is several times the runner's output chunk: every
// row arrives, in file order, each the row that running its record alone gives. Names
// across lines and empty lines between records make the line numbers differ from any
// count of records.
TEST_F(SimRecords, LargeOutputsCarryEveryRecord) {
    const Mechanism m = Mechanism::Hoisting;
    const int fields = fieldCount(m);
    std::string bytes = "Nazwa";
    for (int i = 0; i < fields; ++i)
        bytes += ";" + std::string(entryFormLabel(m, i));
    bytes += "\r\n";
    int line = 2;
    std::vector<int> lines;
    std::vector<std::string> csvNames; // as the runner's CSV writes them
    for (int k = 0; k < 400; ++k) {
        // The empty line comes before the record, so it has to be counted before the record's line
        // is noted.
        if (k % 7 == 3) {
            bytes += "\r\n";
            ++line;
        }
        lines.push_back(line);
        // Every record its own load, so a lost, repeated or swapped row shows.
        std::string name = "Wariant " + std::to_string(k);
        if (k % 5 == 1) {
            name = "\"Wariant\r\n" + std::to_string(k) + "\"";
            ++line;
        }
        bytes += name;
        // The name is kept in the form it has in the file, quotes included, because the runner's
        // CSV quotes a name with a line break in the same way.
        csvNames.push_back(name);
        // The first field runs from 5000 to 19763 in steps of 37. The other fields repeat after 20
        // records, so this one alone tells such records apart.
        for (int row = 1; row <= fields; ++row)
            bytes +=
                ";" +
                (row == 1
                     ? std::to_string(5000 + 37 * k)
                     : std::string(hoistTopicCells()[static_cast<std::size_t>(row)][1 + k % 20]));
        bytes += "\r\n";
        ++line;
    }
    const std::string path = file("duzy.csv", bytes);

    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        const Outcome whole = run({"--records", path, "--scenario", "all", "--format", format});
        ASSERT_EQ(whole.status, 0) << whole.err;
        // The bound is 131072 bytes. A smaller output might fit in too few chunks to test how they
        // are joined.
        EXPECT_GT(whole.out.size(), std::size_t(2) << 16); // several output chunks
        // The same rows one record at a time.
        std::string expected;
        for (std::size_t r = 0; r < lines.size(); ++r) {
            const int l = lines[r];
            const Outcome one = run({"--records", path, "--scenario", "all", "--format", format,
                                     "--line", std::to_string(l)});
            ASSERT_EQ(one.status, 0) << one.err;
            if (std::string(format) == "csv") {
                const std::size_t header = one.out.find('\n') + 1;
                // The header is taken once, from the first record's run; the later runs add only
                // their rows.
                if (expected.empty())
                    expected = one.out.substr(0, header);
                expected += one.out.substr(header);
                // The line column holds the record's own line, in every scenario's row
                // (a row without a fault ends in ",\n"; a name across lines is quoted).
                std::vector<std::string> rows;
                const std::string body = one.out.substr(header);
                // Cuts at a comma followed by a line break, not at every line break, because a
                // quoted name may contain one. Each of the three scenarios gives one piece.
                for (std::size_t p = 0, e; (e = body.find(",\n", p)) != std::string::npos;
                     p = e + 2)
                    rows.push_back(body.substr(p, e - p));
                ASSERT_EQ(rows.size(), 3u);
                const char* const scenarios[] = {"startup", "braking-lifting", "braking-lowering"};
                for (std::size_t k = 0; k < 3; ++k)
                    EXPECT_EQ(rows[k].rfind(std::to_string(l) + "," + csvNames[r] + "," +
                                                scenarios[k] + ",",
                                            0),
                              0u)
                        << rows[k];
            } else {
                // "[...]\n": the objects joined by commas into one array.
                ASSERT_EQ(one.out.substr(one.out.size() - 2), "]\n");
                // Strips the bracket in front and the bracket and line break at the end: for
                // "[{}]\n", 5 characters long, 2 characters from index 1 leave "{}".
                expected += (expected.empty() ? "[" : ",") + one.out.substr(1, one.out.size() - 3);
            }
        }
        if (std::string(format) == "json")
            expected += "]\n";
        // The sizes are compared first to give a readable hint. The texts are then compared as a
        // plain condition, so a failure does not print both of them in full.
        EXPECT_EQ(whole.out.size(), expected.size());
        EXPECT_TRUE(whole.out == expected);
    }

    // The table for people: one row per record and scenario, the records' lines in order.
    const Outcome text = run({"--records", path, "--scenario", "all", "--format", "text"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> rows = split(text.out, '\n');
    // The header, three rows for each of the 400 records and the empty piece after the last line
    // break, 1202 in all. A line break inside a name must therefore not split a row of this table.
    ASSERT_EQ(rows.size(), 1 + 3 * lines.size() + 1);
    for (std::size_t r = 0; r < 3 * lines.size(); ++r) {
        // The line number may be padded with blanks on the left, so the cell runs from the first
        // character that is not a blank to the next blank. Three rows in a row belong to one
        // record, hence the division by 3.
        const std::string& row = rows[r + 1];
        const std::size_t first = row.find_first_not_of(' ');
        EXPECT_EQ(row.substr(first, row.find(' ', first) - first), std::to_string(lines[r / 3]))
            << row;
    }
}

// The record of --line, and only it, goes to the hook that writes a report; without
// --line every record does, each with its own line and name.
TEST_F(SimRecords, LineChoosesTheRecordOfTheReport) {
    const Mechanism m = Mechanism::Travel;
    std::string bytes;
    for (int i = 0; i < fieldCount(m); ++i)
        bytes += std::string(entryFormLabel(m, i)) + ";";
    bytes += "Nazwa\n";
    // The name is put in as given, so a caller whose name spans lines has to pass it already
    // quoted.
    const auto record = [&](int topic, const std::string& name) {
        std::string r;
        for (int row = 1; row <= fieldCount(m); ++row)
            r += std::string(travelTopicCells()[static_cast<std::size_t>(row)]
                                               [static_cast<std::size_t>(topic)]) +
                 ";";
        return r + name + "\n";
    };
    // Lines 2-3, 5 (after an empty line) and 6.
    bytes += record(2, "\"Pierwszy\nwariant\"") + "\n" + record(9, "Drugi") + record(14, "");
    const std::string path = file("raport.csv", bytes);

    std::vector<SimRecord> seen;
    // Stands in for the report writer: it copies the records it is handed and reports success
    // without writing a file. If the runner passed another kind of drawing, std::get would throw.
    const Drawer report = [&](const Drawing& d, std::ostream&) {
        seen = *std::get<ReportDrawing>(d).records;
        return 0;
    };
    // The three lists run in parallel, one entry for each record the hook should receive, in file
    // order.
    struct Case {
        const char* line; // nullptr: no --line
        std::vector<int> lines;
        std::vector<int> topics;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"5", {5}, {9}, {"Drugi"}},
        {"6", {6}, {14}, {""}},
        {"2", {2}, {2}, {"Pierwszy\nwariant"}},
        {nullptr, {2, 5, 6}, {2, 9, 14}, {"Pierwszy\nwariant", "Drugi", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "every record");
        // Clearing first means that a run which never calls the hook shows up as an empty list,
        // not as the records of the case before.
        seen.clear();
        std::vector<std::string> args{"--records", path,    "--scenario", "braking",
                                      "--report",  "r.pdf", "--format",   "json"};
        if (c.line) {
            args.emplace_back("--line");
            args.emplace_back(c.line);
        }
        const Outcome o = run(args, report);
        ASSERT_EQ(o.status, 0) << o.err;
        ASSERT_EQ(seen.size(), c.lines.size());
        for (std::size_t r = 0; r < seen.size(); ++r) {
            EXPECT_EQ(seen[r].line, c.lines[r]);
            EXPECT_EQ(seen[r].name, c.names[r]);
            // The record carries the bare file name, although the runner was given the full path.
            EXPECT_EQ(seen[r].origin.file, "raport.csv");
            const MechanismRecord topic = convertTopic(m, c.topics[r]);
            for (int i = 0; i < fieldCount(m); ++i)
                EXPECT_EQ(seen[r].record.field(i), topic.field(i)) << i;
        }
        // The numbers written beside the report are of the same records.
        std::size_t objects = 0;
        // Moving on by one character from each match is enough for the next search to find the
        // following object.
        for (std::size_t p = 0; (p = o.out.find("{\"line\":", p)) != std::string::npos; ++p)
            ++objects;
        EXPECT_EQ(objects, c.lines.size());
        EXPECT_NE(o.out.find("{\"line\":" + std::to_string(c.lines.back()) + ","),
                  std::string::npos);
    }
    // A line inside a name, or the empty line, begins no record.
    for (const char* line : {"3", "4", "7"}) {
        seen.clear();
        const Outcome o =
            run({"--records", path, "--scenario", "braking", "--report", "r.pdf", "--line", line},
                report);
        EXPECT_EQ(o.status, 2) << line;
        EXPECT_TRUE(seen.empty()) << line;
        EXPECT_EQ(o.err, "kolvera-sim: " + path + ": no record begins on line " + line + "\n");
    }
}

// The saved file is a valid one, so each refusal comes from the arguments or from how they fit the
// file, not from its contents.
TEST_F(SimRecords, WrongArguments) {
    const std::string path = (dir / "t.csv").string();
    ASSERT_EQ(run({"--mechanism", "hoisting", "--topic", "1", "--save-record", path}).status, 0);
    // The rows cover a missing, an unknown and a mismatched scenario, a mechanism given beside a
    // file, a bad format and step count, and --save-record with all topics or with a scenario.
    // Only the status, the empty output and the runner's prefix are checked, not the wording.
    const std::vector<std::vector<std::string>> wrong = {
        {"--records", path},
        {"--records", path, "--scenario", "sideways"},
        {"--records", path, "--scenario", "braking"}, // a travel scenario, hoisting records
        {"--records", path, "--scenario", "all", "--mechanism", "hoisting"},
        {"--records", path, "--scenario", "all", "--format", "pdf"},
        {"--records", path, "--scenario", "all", "--steps", "0"},
        {"--mechanism", "travel", "--topic", "all", "--save-record", path},
        {"--mechanism", "travel", "--topic", "3", "--save-record", path, "--scenario", "startup"},
    };
    for (const auto& args : wrong) {
        const Outcome o = run(args);
        EXPECT_EQ(o.status, 2) << args.back();
        EXPECT_TRUE(o.out.empty());
        EXPECT_NE(o.err.find("kolvera-sim: "), std::string::npos);
    }
}

} // namespace
} // namespace kolvera::sim
