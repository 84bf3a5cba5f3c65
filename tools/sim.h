#pragma once
// kolvera-sim: the computations of the results window without any window.
//
// Scenarios run through the core's runScenario (results/run.h), the path the results
// window's runs take too. The writers turn a result into CSV or JSON; the command line
// layer parses arguments and maps failures to exit codes (1: the program's own
// floating-point or conversion message, 2: wrong arguments).
//
// The library links only the pure core. A front end that wants more (a chart file, for
// instance) registers its value options, a check of their values and a hook through
// SimExtension: the hook gets the parsed command line and the finished result of a
// single-scenario run. The program itself serves those options from a shared module that
// it opens only when one of them is given (tools/sim_drawing.h).
#include "input/params.h"
#include "model/scenario.h"
#include "results/run.h"
#include "tools/sim_summary.h"
#include "tools/sim_vary.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera::sim {

using kolvera::Mechanism;
enum class OutputFormat { Text, Csv, CsvPl, Json };

// Command-line names: "travel"/"hoisting"; "startup", "braking", "braking-lifting",
// "braking-lowering".
// A whole number of decimal digits only (no sign, no blanks) within low..high.
bool parseWholeNumber(std::string_view text, int low, int high, int& value);

std::string_view mechanismName(Mechanism m);
std::string_view scenarioName(Scenario s);
bool parseScenario(Mechanism m, std::string_view name, Scenario& out);

// The pieces of `text` between the separators (n separators give n + 1 pieces, empty
// ones included).
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// The data of one run: the record of the mechanism (the other one is ignored).
using ScenarioInput = MechanismRecord;

// Topic 1..20 of the built-in table, converted cell by cell with the number rule.
ScenarioInput topicInput(Mechanism m, int topic);
// The 19 or 25 values in field order, separated by ";", each by the number rule.
// Throws ConversionError for a value; std::invalid_argument for a wrong count.
ScenarioInput valuesInput(Mechanism m, std::string_view values);

using kolvera::ScenarioResult;

inline constexpr int kMinSteps = 1;
inline constexpr int kMaxSteps = 100000;
inline constexpr int kDefaultSteps = 100;

using kolvera::runScenario;

// i,Czas [s],<series titles>, then one row per point; numbers in C notation, shortest
// text that reads back to the same double.
void writeCsv(const ScenarioResult& r, std::ostream& out);
// The single run's JSON object with the points of its series and its dynamics.
void writeJson(const ScenarioResult& r, const RunDynamics& d, std::ostream& out);

// Every topic with every scenario of the mechanism: the time step and the extremes.
struct TopicRow : RunSummary {
    int topic = 0;
    Scenario scenario = Scenario::TravelStartUp;
};
std::vector<TopicRow> runAllTopics(Mechanism m, int steps, ResultArrays& arrays);
void writeTopicRows(const std::vector<TopicRow>& rows, Mechanism m, int steps, OutputFormat format,
                    std::ostream& out);

// A parameter study (--vary): one row per value, as CSV, a JSON array of
// {"value", "dt", "extremes"} or {"value", "error"}, or a text table of readout texts.
void writeVaryRows(const std::vector<VaryRow>& rows, const VaryStudy& study, Mechanism m,
                   OutputFormat format, std::ostream& out);

// The writers' number and text notations, for the writers of other modules: the shortest
// C-notation text that reads back to the same double, a JSON string, and the six
// extremes as a JSON object {"max1", "min1", ..., "min3"}.
std::string numberText(double v);
std::string jsonText(std::string_view s);
std::string extremesJsonText(const SeriesExtremes& e);
// The "dynamics" object: every quantity of RunDynamics, null where none, the verdict's key.
std::string dynamicsJsonText(const RunDynamics& d);

struct CommandLine {
    bool help = false;
    Mechanism mechanism = Mechanism::Travel;
    bool allTopics = false;
    int topic = 0; // 1..20 when a single topic was asked for
    bool hasValues = false;
    std::string values; // --values text
    bool hasScenario = false;
    Scenario scenario = Scenario::TravelStartUp;
    int steps = kDefaultSteps;
    bool hasFormat = false;
    OutputFormat format = OutputFormat::Csv;
    bool hasVary = false;
    VaryStudy vary;                           // --vary, checked against the mechanism
    std::map<std::string, std::string> extra; // values of the extension's options
    // Record files (tools/sim_records.cpp).
    std::string recordsFile;     // --records: run every record of this file
    std::string recordsScenario; // with --records: a scenario name or "all"
    std::string saveRecordFile;  // --save-record: write the topic as a record file
    int recordLine = 0;          // --line: only the record that begins on this line
    std::string recordsVary;     // --vary with --records: checked once the file's
                                 // mechanism is known
};

// A record the command line names, and where it came from (a topic; a record file with
// the record's line; neither for --values).
struct SimRecord {
    MechanismRecord record;
    RecordOrigin origin;
    int line = 0;     // of a record file: the record's line
    std::string name; // of a record file: the record's name, when it has one
};

struct SimExtension {
    // Further options taking a value, e.g. "--chart"; their values land in `extra`.
    std::vector<std::string> valueOptions;
    // Extra usage lines.
    std::string usageLines;
    // What is wrong with the values of these options on a parsed command line (empty when
    // nothing is); parseCommandLine reports it as a wrong argument (exit status 2).
    std::function<std::string(const CommandLine&)> check;
    // Called after a successful single-scenario run, before the CSV/JSON is written;
    // a non-zero return becomes the exit code and nothing is written to `out`.
    std::function<int(const CommandLine&, const ScenarioResult&, std::ostream& err)> afterRun;
    // Options whose job covers every scenario of a record (a report): with one of them
    // given, --scenario may be left out, and then no scenario's numbers are written.
    std::vector<std::string> allScenarioOptions;
    // Called once the records are known (the one of --topic N or --values, or every topic
    // of --topic all), before any numbers are written; a non-zero return becomes the exit
    // code and nothing is written to `out`.
    std::function<int(const CommandLine&, const std::vector<SimRecord>&, std::ostream& err)>
        onRecords;
};

// Adds `part` after what `to` has: its options and usage lines, its check (the first
// problem found is reported) and its hooks (the first non-zero status ends the run).
void addExtension(SimExtension& to, SimExtension part);

std::string usage(const SimExtension& ext = {});

// Returns an empty string on success, otherwise what is wrong with the arguments.
std::string parseCommandLine(const std::vector<std::string>& args, CommandLine& out,
                             const SimExtension& ext = {});

// Runs a parsed command line: 0 on success, 1 on a floating-point fault or a conversion
// error (the message on `err`), 2 on a wrong count of values.
int execute(const CommandLine& cl, std::ostream& out, std::ostream& err,
            const SimExtension& ext = {});

// ---- record files (tools/sim_records.cpp) -------------------------------------------

// The options of a --records or --save-record command line, from the parsed option map;
// an empty string on success, otherwise what is wrong.
std::string parseRecordOptions(const std::map<std::string, std::string>& given, CommandLine& out);
// --records: the whole file is checked first (a refused file: its message on `err`,
// exit 1, nothing on `out`), then every record with the scenario (or every scenario),
// in file order. 1 when a run stopped with a floating-point fault (listed on `err`).
int executeRecords(const CommandLine& cl, std::ostream& out, std::ostream& err);
// --records with --vary: the study of the file's one record (or the one --line names).
// A refused file exits 1; a study or scenario that does not fit the file's mechanism, or
// a file of several records without --line, exits 2.
int executeRecordsVary(const CommandLine& cl, std::ostream& out, std::ostream& err);
// A parameter study of `record` written in `format`; 1 when a value's run faulted (each
// listed on `err`), otherwise 0.
int executeVary(const MechanismRecord& record, Mechanism m, Scenario s, int steps,
                const VaryStudy& study, OutputFormat format, std::ostream& out, std::ostream& err);
// --save-record: the topic's column of the table as a record file.
int executeSaveRecord(const CommandLine& cl, std::ostream& err);

// The JSON object of one run (the one writeJson writes) with its dynamics, without the
// points of the series when withSeries is false.
std::string runJsonObject(const ScenarioResult& r, const RunDynamics& d, bool withSeries);

// The whole program: parse (2 and a usage on wrong arguments), then execute.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SimExtension& ext = {});

} // namespace kolvera::sim
