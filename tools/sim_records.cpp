// kolvera-sim and record files: every record of a file run with one scenario or all of
// them (--records), and a topic written out as a record file (--save-record).
#include "core/errors.h"
#include "input/numconv.h"
#include "input/recordfile.h"
#include "input/topics.h"
#include "results/readouts.h"
#include "tools/sim.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

namespace kolvera::sim {

namespace {

constexpr std::string_view kAllScenarios = "all";

// The largest line number --line takes (a record file of at most 10 MB has fewer lines).
constexpr int kMaxRecordLine = std::numeric_limits<int>::max();

// Output is collected in pieces of this size before it goes to the stream.
constexpr std::size_t kOutputChunk = 1 << 16;

// Accepts a name of either mechanism, because the command line is checked before the file is read
// and its mechanism known. fileScenario() narrows the choice afterwards; the parsed value is
// dropped here.
bool isScenarioName(std::string_view name) {
    Scenario s{};
    return parseScenario(Mechanism::Travel, name, s) || parseScenario(Mechanism::Hoisting, name, s);
}

} // namespace

// Turns the options of --records or --save-record into a CommandLine and returns the first problem
// found, or an empty text. The fields are set on a local object and copied to out only on success,
// so a refused command line leaves out untouched. The caller must have seen one of the two
// options: without --records the code takes --save-record for granted, and given.at() throws when
// it is missing.
std::string parseRecordOptions(const std::map<std::string, std::string>& given, CommandLine& out) {
    CommandLine cl;
    const auto has = [&](const char* n) { return given.count(n) != 0; };
    const auto value = [&](const char* n) { return given.at(n); };
    // Guards each mode against options of the other, --records given together with --save-record
    // included. The map is walked in name order, so with several unwanted options the message
    // names the alphabetically first, not the first typed.
    const auto onlyThese = [&](const char* mode,
                               const std::set<std::string>& allowed) -> std::string {
        for (const auto& [name, v] : given)
            if (!allowed.count(name))
                return name + " is not used with " + mode;
        return {};
    };
    if (has("--records")) {
        if (std::string problem = onlyThese("--records", {"--records", "--scenario", "--steps",
                                                          "--format", "--line", "--vary"});
            !problem.empty())
            return problem;
        cl.recordsFile = value("--records");
        if (cl.recordsFile.empty())
            return "--records needs a file name";
        // --vary turns the mode into a study of one record and one scenario; the flag also selects
        // the wording of the messages, which must not offer "all" to a study.
        const bool study = has("--vary");
        if (!has("--scenario"))
            return study ? "--scenario is required" : "--scenario is required (a scenario, or all)";
        cl.recordsScenario = value("--scenario");
        if (study && cl.recordsScenario == kAllScenarios)
            return "--vary needs one scenario, not all";
        if (cl.recordsScenario != kAllScenarios && !isScenarioName(cl.recordsScenario))
            return study ? "--scenario must be startup, braking, braking-lifting or "
                           "braking-lowering"
                         : "--scenario must be startup, braking, braking-lifting, "
                           "braking-lowering or all";
        cl.hasScenario = true;
        // Lines count from 1, so the execute functions can take a recordLine above 0 as a sign
        // that --line was given.
        if (has("--line") && !parseWholeNumber(value("--line"), 1, kMaxRecordLine, cl.recordLine))
            return "--line must be a whole number: the line a record begins on";
        if (study) {
            // The label is checked against the file's mechanism once the file is read; the
            // form of the text is checked now.
            cl.recordsVary = value("--vary");
            if (cl.recordsVary.empty())
                return "--vary needs LABEL=FROM:TO:COUNT";
        }
        if (has("--steps")) {
            // The message spells the limits out, so a change of kMinSteps or kMaxSteps has to be
            // carried into the text.
            if (!parseWholeNumber(value("--steps"), kMinSteps, kMaxSteps, cl.steps))
                return "--steps must be a whole number from 1 to 100000";
        }
        // CSV stands when --format is left out; hasFormat is set below only when the option was
        // given.
        cl.format = OutputFormat::Csv;
        if (has("--format")) {
            // value() returns a copy; binding it to a const reference keeps that copy alive to the
            // end of this block.
            const std::string& f = value("--format");
            cl.hasFormat = true;
            if (f == "csv")
                cl.format = OutputFormat::Csv;
            else if (f == "json")
                cl.format = OutputFormat::Json;
            else if (f == "text")
                cl.format = OutputFormat::Text;
            else if (f == "csv-pl" && study) // the study as the parameter window saves it
                cl.format = OutputFormat::CsvPl;
            else
                return study ? "--format must be csv, csv-pl, json or text"
                             : "--format must be csv, json or text";
        }
        out = cl;
        return {};
    }

    if (std::string problem =
            onlyThese("--save-record", {"--save-record", "--mechanism", "--topic"});
        !problem.empty())
        return problem;
    cl.saveRecordFile = value("--save-record");
    if (cl.saveRecordFile.empty())
        return "--save-record needs a file name";
    if (!has("--mechanism"))
        return "--mechanism is required";
    if (value("--mechanism") == "travel")
        cl.mechanism = Mechanism::Travel;
    else if (value("--mechanism") == "hoisting")
        cl.mechanism = Mechanism::Hoisting;
    else
        return "--mechanism must be travel or hoisting";
    const std::string topic = has("--topic") ? value("--topic") : std::string();
    // Only one or two plain digits reach std::stoi, which therefore can neither throw nor
    // overflow. Everything else becomes topic 0 and fails the range check below: "7" and "07" both
    // give 7, while "007", "all" and a missing --topic are refused.
    const bool digits =
        !topic.empty() && topic.size() <= 2 &&
        std::all_of(topic.begin(), topic.end(), [](char c) { return c >= '0' && c <= '9'; });
    cl.topic = digits ? std::stoi(topic) : 0;
    if (cl.topic < 1 || cl.topic > kTopicCount)
        return "--save-record needs --topic 1..20";
    out = cl;
    return {};
}

namespace {

// Reads the file of --records whole; a refused file gets its message on `err`.
std::optional<RecordFile> readRecords(const CommandLine& cl, std::ostream& err) {
    try {
        return readRecordFile(cl.recordsFile, EmptyCells::Refuse);
    } catch (const RecordFileError& e) {
        // The file name is put in front of this message only; a KolveraError below goes out as it
        // stands.
        err << "kolvera-sim: " << cl.recordsFile << ": " << e.what() << '\n';
    } catch (const KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
    }
    return std::nullopt;
}

// The scenario of --scenario for the file's mechanism; false (the message on `err`) when
// the name belongs to the other mechanism.
bool fileScenario(const CommandLine& cl, Mechanism m, Scenario& s, std::ostream& err) {
    // The name already passed isScenarioName(), so a failure here means it belongs to the other
    // mechanism: "braking-lifting" for a travel file, for example. The message offers "all" only
    // outside a study.
    if (parseScenario(m, cl.recordsScenario, s))
        return true;
    err << "kolvera-sim: the file holds " << mechanismName(m) << " records: --scenario must be "
        << (m == Mechanism::Travel ? "startup, braking"
                                   : "startup, braking-lifting, braking-lowering")
        << (cl.recordsVary.empty() ? " or all\n" : "\n");
    return false;
}

// The index of the record that begins on line `line`, if one does.
std::optional<std::size_t> recordOnLine(const RecordFile& file, int line) {
    for (std::size_t r = 0; r < file.size(); ++r)
        if (file.line(r) == line)
            return r;
    return std::nullopt;
}

std::string noRecordOnLine(const CommandLine& cl) {
    return "kolvera-sim: " + cl.recordsFile + ": no record begins on line " +
           std::to_string(cl.recordLine) + "\n";
}

} // namespace

// Settles on one record, then checks the scenario and the study against the mechanism, which is
// known only once the file is read, and hands the record's values to executeVary(). The status is
// 1 when the file cannot be read, 2 when the command line does not fit its content, and otherwise
// that of executeVary().
int executeRecordsVary(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    const std::optional<RecordFile> file = readRecords(cl, err);
    if (!file)
        return 1;
    const Mechanism m = file->mechanism();
    // Stays 0 when the file holds a single record and --line is left out; with several records the
    // choice has to be explicit.
    std::size_t r = 0;
    if (cl.recordLine > 0) {
        const std::optional<std::size_t> found = recordOnLine(*file, cl.recordLine);
        if (!found) {
            err << noRecordOnLine(cl);
            return 2;
        }
        r = *found;
    } else if (file->size() > 1) {
        err << "kolvera-sim: " << cl.recordsFile << " holds " << file->size()
            << " records: --line N chooses the one that begins on line N (lines ";
        for (std::size_t k = 0; k < file->size() && k < 3; ++k)
            err << (k > 0 ? ", " : "") << file->line(k);
        err << (file->size() > 3 ? ", ...)\n" : ")\n");
        return 2;
    }
    Scenario s{};
    if (!fileScenario(cl, m, s, err))
        return 2;
    VaryStudy study;
    if (const std::string problem = parseVaryStudy(m, cl.recordsVary, study); !problem.empty()) {
        err << "kolvera-sim: " << problem << '\n';
        return 2;
    }
    return executeVary(file->values(r), m, s, cl.steps, study, cl.format, out, err);
}

// Runs each chosen record with each chosen scenario, records in file order outside and scenarios
// inside. A floating-point fault costs only its own row: the loop goes on, and the status becomes
// 1 at the end. Status 2 means that the scenario or the line does not fit the file; nothing has
// been written to out by then.
int executeRecords(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    const std::optional<RecordFile> read = readRecords(cl, err);
    if (!read)
        return 1;
    const RecordFile& file = *read;
    const Mechanism m = file.mechanism();
    std::vector<Scenario> scenarios;
    // "all" skips fileScenario(), since the list is taken from the file's own mechanism.
    if (cl.recordsScenario == kAllScenarios) {
        for (const Scenario s : scenariosOf(m))
            scenarios.push_back(s);
    } else {
        Scenario s{};
        if (!fileScenario(cl, m, s, err))
            return 2;
        scenarios.push_back(s);
    }
    // The records to run are first up to but not including last. --line narrows this to one: index
    // 4 gives first 4 and last 5.
    std::size_t first = 0;
    std::size_t last = file.size();
    if (cl.recordLine > 0) {
        const std::optional<std::size_t> found = recordOnLine(file, cl.recordLine);
        if (!found) {
            err << noRecordOnLine(cl);
            return 2;
        }
        first = *found;
        last = first + 1;
    }

    // Both sets are allocated once and reused by every run below. runScenario() works on arrays
    // and computeRunDynamics() on scratch, so the second does not write over the first.
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>(); // the step checks' runs
    std::string buffer;
    // Called after each row, it hands the buffer over only once 65536 bytes have gathered, which
    // keeps memory small for a long CSV or JSON output. The last, partly filled piece needs the
    // call with true.
    const auto flush = [&](bool always) {
        if (always || buffer.size() >= kOutputChunk) {
            out << buffer;
            buffer.clear();
        }
    };
    std::vector<SummaryRow> table; // text format only
    std::string faults;
    bool firstJson = true;
    if (cl.format == OutputFormat::Csv)
        buffer += "line,name,scenario" + std::string(kSummaryCsvColumns) + '\n';
    else if (cl.format == OutputFormat::Json)
        buffer += '[';

    for (std::size_t r = first; r < last; ++r) {
        const MechanismRecord input = file.values(r); // checked with the file
        const int line = file.line(r);
        const std::string_view name = file.name(r);
        for (const Scenario s : scenarios) {
            // Declared anew for each run, so after a fault the row is built from default values
            // and not from the numbers of the run before.
            ScenarioResult result;
            RunDynamics dynamics;
            std::string error;
            // Only FloatingPointError becomes a row; another exception leaves the function. An
            // empty error is what marks a completed run from here on.
            try {
                result = runScenario(input, s, cl.steps, *arrays);
                dynamics = computeRunDynamics(completedRun(input, result), *scratch);
            } catch (const FloatingPointError& e) {
                error = e.what();
                faults += "kolvera-sim: line " + std::to_string(line) + ' ' +
                          std::string(scenarioName(s)) + ": " + error + '\n';
            }
            // dt is taken from the half of the result that fits the scenario. The key order line,
            // name, scenario must match the CSV header above and the column list given to
            // summaryTable() below.
            SummaryRow row{{error, isTravel(s) ? result.travel.dt : result.hoist.dt,
                            result.extremes, dynamics},
                           {std::to_string(line), std::string(name), std::string(scenarioName(s))}};
            switch (cl.format) {
            case OutputFormat::CsvPl: // one scenario's points only; refused with --records
            case OutputFormat::Csv:
                // The name is free text from the file and may hold commas or quotes, so it alone
                // among the key cells goes through csvField().
                buffer += row.key[0] + ',' + csvField(name) + ',' + row.key[2] +
                          summaryCsvCells(row) + '\n';
                break;
            case OutputFormat::Json: {
                // The comma goes before each object except the first, so the array needs no
                // trimming at its end, and a fault row is separated like the others.
                if (!firstJson)
                    buffer += ',';
                firstJson = false;
                // Opens the object and ends in a comma, so both branches must go on with a member.
                // substr(1) drops the opening brace runJsonObject() would repeat; the fault branch
                // writes its own members and the closing brace.
                std::string head =
                    "{\"line\":" + std::to_string(line) + ",\"name\":" + jsonText(name) + ',';
                if (error.empty()) {
                    // The single run's object with the record's line and name in front.
                    buffer += head + runJsonObject(result, dynamics, false).substr(1);
                } else {
                    buffer += head + "\"scenario\":" + jsonText(scenarioName(s)) +
                              ",\"error\":" + jsonText(error) + '}';
                }
                break;
            }
            case OutputFormat::Text:
                // A name is shown on one line.
                std::replace_if(
                    row.key[1].begin(), row.key[1].end(),
                    [](char c) { return c == '\n' || c == '\r'; }, ' ');
                // The row can be moved away because nothing reads it again. Text rows wait here
                // until the end, as summaryTable() takes them all at once, so flush(false) finds
                // an empty buffer in this format.
                table.push_back(std::move(row));
                break;
            }
            flush(false);
        }
    }
    if (cl.format == OutputFormat::Json)
        buffer += "]\n";
    else if (cl.format == OutputFormat::Text)
        buffer += summaryTable({{"line", false}, {"name", true}, {"scenario", true}}, table, m);
    flush(true);
    // Held back until the rows are written, so a fault message does not split them. One fault is
    // enough for status 1, although the other rows are complete.
    err << faults;
    return faults.empty() ? 0 : 1;
}

// Writes a file of one record from the topic's cell texts, with no conversion to numbers on the
// way. cl.topic is used as an index unchecked, so it must have passed the range check in
// parseRecordOptions().
int executeSaveRecord(const CommandLine& cl, std::ostream& err) {
    RecordFile file(cl.mechanism);
    std::vector<std::string> texts;
    // Row and topic numbers index the cell tables directly, without a shift, while texts starts at
    // 0: the cell of row 1 becomes its first entry.
    for (int row = 1; row <= fieldCount(cl.mechanism); ++row)
        texts.emplace_back(cl.mechanism == Mechanism::Travel
                               ? travelTopicCells()[static_cast<std::size_t>(row)]
                                                   [static_cast<std::size_t>(cl.topic)]
                               : hoistTopicCells()[static_cast<std::size_t>(row)]
                                                  [static_cast<std::size_t>(cl.topic)]);
    // The record is named after its topic, so topic 7 is saved as "Temat 7".
    file.add("Temat " + std::to_string(cl.topic), texts);
    try {
        writeRecordFile(cl.saveRecordFile, file);
    } catch (const KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace kolvera::sim
