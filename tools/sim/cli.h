#pragma once
// kolvera-sim's command line: every option read once, each value by the one function for
// its kind (whole number, mechanism, scenario, format, file, size, study, value list), into
// a Command. Every message that refuses a command — at once, or once a record file shows
// what it holds — is made here.
#include "records/params.h"
#include "model/scenario.h"
#include "analysis/study.h"
#include "analysis/hoistfactor.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kolvera::sim {

// Exit statuses: done; the program's own message (a floating-point fault, a value the
// number rule refuses, a file refused or not written); wrong arguments.
inline constexpr int kDone = 0;
inline constexpr int kProgramFault = 1;
inline constexpr int kWrongArguments = 2;

enum class OutputFormat { Text, Csv, CsvPl, Json };

inline constexpr int kMinVaryCount = 2;
inline constexpr int kMaxVaryCount = 1000;

// --vary LABEL=FROM:TO:COUNT: the field (0-based) that LABEL names, FROM and TO by the
// number rule, COUNT values spaced by `spacing`.
struct VaryStudy {
    int field = -1;
    std::string label; // as given, for the text table's header
    double from = 0;
    double to = 0;
    int count = 0;
    Spacing spacing = Spacing::Even;
};

inline constexpr int kMinSteps = 1;
inline constexpr int kMaxSteps = 100000;
inline constexpr int kDefaultSteps = 100;

// The chart file's default size in pixels: the results window's chart at the window's own
// size (the drawing module checks that the two agree); each side at most kMaxChartSide.
inline constexpr int kDefaultChartWidth = 1010;
inline constexpr int kDefaultChartHeight = 460;
inline constexpr int kMaxChartSide = 10000;

// Where the records come from.
struct TopicRecord { // --topic N: the built-in table's column, 1..20
    Mechanism mechanism = Mechanism::Travel;
    int topic = 1;
};
struct TypedValues { // --values: converted when run (a refused value is exit 1)
    Mechanism mechanism = Mechanism::Travel;
    std::string text;
};
struct EveryTopic { // --topic all
    Mechanism mechanism = Mechanism::Travel;
};
struct RecordFileRecords { // --records FILE [--line N]; the file names the mechanism
    std::string path;
    std::optional<int> line; // only the record that begins on this line
};
using RecordSource = std::variant<TopicRecord, TypedValues, EveryTopic, RecordFileRecords>;

struct ChartFile { // --chart FILE [--size WxH]
    std::string path;
    int width = kDefaultChartWidth;
    int height = kDefaultChartHeight;
};

// The course kit (--variants N | --students FILE): a set of individual variants of one
// record (--mechanism M --topic T, or --records FILE [--line N]) written into a folder.
inline constexpr double kDefaultKitTolerance = 2;
struct KitCommand {
    std::optional<int> count;               // --variants N
    std::optional<std::string> studentList; // --students FILE
    double spreadPercent = 10;              // --spread P
    std::vector<std::string> fieldLabels;   // --fields LABEL,... (checked once the mechanism is known)
    std::string seed;                       // --seed S
    std::string folder;                     // --out DIR
    std::string title;                      // --title TEXT
    std::optional<int> steps;               // --steps N; none: the set chooses
    double tolerancePercent = kDefaultKitTolerance; // --tolerance P[;FIGURE=P...]
    std::vector<std::pair<std::string, double>> figureTolerances;
};

// Checking answers (--check ANSWERS --key KEY).
struct CheckCommand {
    std::string answers;
    std::string key;
    std::optional<double> tolerancePercent; // --tolerance P: one for every figure
    std::optional<std::string> marked;      // --out FILE.csv: the marked rows
    std::optional<std::string> summary;     // --summary FILE.csv|.pdf
};

// A command line that passed every check that needs no file.
struct Command {
    bool help = false;
    RecordSource source;
    // The scenario's runner name, checked against the mechanism when that is known (for a
    // record file: a name of either mechanism, or "all"). Absent with --report alone.
    std::optional<std::string> scenario;
    int steps = kDefaultSteps;
    // --steps auto: each run as long as it takes to cover its dynamics (the smallest
    // multiple of 100 steps that does, up to 100000); `steps` is then where the search starts.
    bool autoSteps = false;
    OutputFormat format = OutputFormat::Csv;
    std::optional<std::string> study;      // --vary LABEL=FROM:TO:COUNT
    std::optional<std::string> saveRecord; // --save-record FILE (with a TopicRecord)
    std::optional<ChartFile> chart;
    std::optional<std::string> report; // --report FILE.pdf
    std::optional<double> rope;        // --rope L: the sway analysis's rope length [m]
    // --hoisting-class HCn / --drive-class HDn [--creep-speed V]: the hoisting start-up's
    // phi2 against the crane standard's (the other option's default as the dynamics window's).
    std::optional<HoistFactorChoice> hoistClasses;
    std::optional<KitCommand> kit;
    std::optional<CheckCommand> check;
};

// The command, or what is wrong with the arguments.
struct ParsedCommand {
    std::optional<Command> command;
    std::string problem;
};
ParsedCommand parseCommand(const std::vector<std::string>& args);

// Whether the command draws (a chart or a report): only then is Qt loaded.
bool needsDrawing(const Command& c);

// Why a command that draws cannot run where nothing draws (a runner without its module).
std::string drawingUnavailable(const Command& c);

std::string usage();
// What an argument error shows after its message: the synopsis and where the rest is.
std::string shortUsage();

// The 19 or 25 values of --values in field order, separated by ";" (one trailing ";"
// tolerated), each by the number rule. Throws ConversionError for a value and
// std::invalid_argument for a wrong count.
MechanismRecord valuesInput(Mechanism m, std::string_view values);

// The fields (0-based) that --fields names for mechanism `m`, or (in `problem`) the label
// that names none, with the mechanism's labels.
std::optional<std::vector<int>> kitFields(Mechanism m, const std::vector<std::string>& labels,
                                          std::string& problem);

// The study `text` names for mechanism `m`, or (in `problem`) what is wrong with it.
std::optional<VaryStudy> parseVaryStudy(Mechanism m, std::string_view text, std::string& problem);

// The scenarios a command runs for mechanism `m`: every one for --topic all or "all", none
// without --scenario; nothing when the name is of the other mechanism (possible with a record
// file).
std::optional<std::vector<Scenario>> chosenScenarios(const Command& c, Mechanism m);

// What a record file does not allow (exit kWrongArguments), each a line without the
// program's name in front.
std::string scenarioNotOfFile(Mechanism fileMechanism, bool study);
std::string noRecordOnLine(const std::string& path, int line);
// --rope with the hoisting mechanism, given or read from a file.
std::string ropeNotOfMechanism();
std::string ropeNotOfFile();
// --hoisting-class (or --drive-class) with the travel mechanism, given or read from a file.
std::string hoistClassesNotOfMechanism();
std::string hoistClassesNotOfFile();
std::string studyNeedsOneRecord(const std::string& path, const std::vector<int>& recordLines);

} // namespace kolvera::sim
