/*
 * Turns the program's arguments into a Command or into the text of what is wrong with them.
 * readArguments first splits the arguments into a map from option name to value; parseCommand then
 * hands the map to one mode reader, which checks the options in a fixed order and stops at the
 * first problem. The helpers share the Command being built, so source, scenario, study and format
 * must be set before readChart, readRope and readHoistClasses look at them. Checks that need the
 * mechanism of a record file cannot be made here: such values stay text, and parseVaryStudy,
 * chosenScenarios and kitFields resolve them once the mechanism is known.
 */
#include "tools/sim/cli.h"

#include "core/errors.h"
#include "core/platform.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/topics.h"
#include "analysis/study.h"
#include "analysis/sway.h"
#include "analysis/coursekit.h"
#include "analysis/kitfiles.h"
#include "analysis/students.h"
#include "tools/sim/names.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace kolvera::sim {

namespace {

// The word is kept as text in Command::scenario and compared again in chosenScenarios, which turns
// it into the mechanism's full list of scenarios. The same word for --topic is a separate constant
// because it selects another source, EveryTopic.
constexpr std::string_view kAllScenarios = "all";
constexpr std::string_view kAllTopics = "all";

// The largest line number --line takes (a record file of at most 10 MB has fewer lines).
constexpr int kMaxRecordLine = std::numeric_limits<int>::max();

// Every option; each takes a value ("--name value" or "--name=value").
const char* const kOptions[] = {
    "--mechanism",   "--topic", "--values", "--scenario", "--steps", "--format", "--records",
    "--save-record", "--vary",  "--line",   "--chart",    "--size",  "--report", "--rope",
    "--hoisting-class", "--drive-class", "--creep-speed",
    // The course kit and the checking of answers.
    "--variants", "--students", "--spread", "--fields", "--seed", "--out", "--title",
    "--tolerance", "--check", "--key", "--summary"};
// The drawing options, in the order their refusals are checked.
const char* const kDrawingOptions[] = {"--chart", "--size", "--report"};

// The synopsis: the first part of the usage, which an argument error repeats.
constexpr const char* kSynopsis =
    "Usage:\n"
    "  kolvera-sim --mechanism travel|hoisting (--topic N | --values \"v1;v2;...\")\n"
    "              --scenario S [--steps N|auto] [--format csv|csv-pl|json]\n"
    "  kolvera-sim --mechanism travel|hoisting (--topic N | --values \"v1;v2;...\")\n"
    "              --scenario S --vary LABEL=FROM:TO:COUNT[:log|:lin] [--steps N|auto]\n"
    "              [--format csv|csv-pl|json|text]\n"
    "  kolvera-sim --mechanism travel|hoisting --topic all [--steps N|auto]\n"
    "              [--format text|csv|json]\n"
    "  kolvera-sim --records FILE --scenario S|all [--line N] [--steps N|auto]\n"
    "              [--format csv|json|text]\n"
    "  kolvera-sim --records FILE --scenario S [--line N]\n"
    "              --vary LABEL=FROM:TO:COUNT[:log|:lin] [--steps N|auto]\n"
    "              [--format csv|json|text]\n"
    "  kolvera-sim --mechanism travel|hoisting --topic N --save-record FILE\n"
    "  kolvera-sim --variants N|--students FILE (--mechanism M --topic T |\n"
    "              --records FILE [--line N]) [--spread P] [--fields LABEL,...]\n"
    "              --seed S --out DIR [--title TEXT] [--steps N]\n"
    "              [--tolerance P[;FIGURE=P...]]\n"
    "  kolvera-sim --check ANSWERS --key KEY [--tolerance P] [--out FILE]\n"
    "              [--summary FILE.csv|FILE.pdf]\n"
    "  kolvera-sim --help\n";

// The options given, by name (sorted: the first option a mode refuses is the first by name).
using Given = std::map<std::string, std::string>;

// A whole number of decimal digits only (no sign, no blanks) within low..high. At most 9
// digits: the value fits an int before the range is checked.
std::optional<int> wholeNumber(std::string_view text, int low, int high) {
    // Leading zeros count towards the nine digits: "007" reads as 7, but the ten characters
    // "0000000100" are refused although their value is 100. For --line this limit bites before
    // kMaxRecordLine does, so the largest line that can be given is 999999999.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // For "120" the value goes 1, 12, 120. Signs, blanks and decimal marks have already ended
        // the loop with no value, so "+5" and " 5" are refused, not read as 5.
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

// The pieces of `text` between the separators (n separators give n + 1 pieces, empty ones
// included).
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    // The pieces are views into `text` and copy nothing, so the caller's characters must outlive
    // the result. "a;;b" gives "a", "" and "b"; an empty text gives one empty piece, so the result
    // has at least one element.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t sep = text.find(separator, start);
        // Without a further separator npos serves as the length, and substr then takes everything
        // up to the end.
        parts.push_back(text.substr(start, sep == std::string_view::npos ? sep : sep - start));
        if (sep == std::string_view::npos)
            return parts;
        // After a separator at the very end, start equals the text's size. That is still a valid
        // position for find and substr, and the next pass adds the empty last piece and returns.
        start = sep + 1;
    }
}

// `text` in lines of at most kUsageWidth characters, broken at blanks; the lines after
// the first stand under the text after "  S: ".
constexpr std::size_t kUsageWidth = 76;
// Lines are built word by word: `line` collects the current one and moves to `out` when the next
// word no longer fits. A word longer than the width is never split; it gets a line of its own that
// runs over. An empty text gives a single line break.
std::string wrapped(std::string_view text) {
    std::string out;
    std::string line;
    for (std::size_t pos = 0; pos < text.size();) {
        // The next word with the blanks before it.
        const std::size_t word = text.find_first_not_of(' ', pos);
        // Only blanks are left. They are dropped, so no line ends in trailing blanks because of
        // them.
        if (word == std::string_view::npos)
            break;
        // find gives npos for the last word, which is the largest size_t, so the minimum falls
        // back to the end of the text.
        const std::size_t end = std::min(text.find(' ', word), text.size());
        const std::string_view piece = text.substr(pos, end - pos);
        // The test for an empty line keeps the first word from being preceded by a blank line when
        // that word alone exceeds the width. The blanks before a word count towards the width
        // because they are written with it.
        if (!line.empty() && line.size() + piece.size() > kUsageWidth) {
            out += line + '\n';
            // A word that starts a new line loses the blanks before it and gets the five-column
            // indent instead, so the continuation lines align whatever the spacing in `text` was.
            line = "     " + std::string(text.substr(word, end - word));
        } else {
            line += piece;
        }
        pos = end;
    }
    return out + line + '\n';
}

// The extension of the path's file name after its last ".", in lower case.
std::string extensionOf(std::string_view path) {
    // Only the file name is searched: a dot in a folder's name must not count as the start of an
    // extension. "out/Report.PDF" gives "pdf", "a.tar.gz" gives "gz", and a name without a dot
    // gives an empty text, which fails the callers' comparisons.
    const std::string_view name = platform::fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    std::string ext(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which the bytes of a UTF-8 name have where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The match is exact and case-sensitive: "Travel" gives no value, and readMechanism turns that
// into its refusal.
std::optional<Mechanism> mechanism(std::string_view text) {
    if (text == "travel")
        return Mechanism::Travel;
    if (text == "hoisting")
        return Mechanism::Hoisting;
    return std::nullopt;
}

// Knows numbers only. The word "auto" has no value here: readSteps handles it before calling,
// while readKitCommand calls directly and so refuses it.
std::optional<int> steps(std::string_view text) {
    return wholeNumber(text, kMinSteps, kMaxSteps);
}

// "WxH" (or "WXH"), both sides 1..kMaxChartSide.
std::optional<ChartFile> chartSize(std::string_view text) {
    // The text is cut at the first x or X and both sides must be whole numbers. "800x600" gives
    // 800 and 600; in "800x600x2" the second side is "600x2", which wholeNumber refuses. A missing
    // side is empty and is refused in the same way.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> w = wholeNumber(text.substr(0, x), 1, kMaxChartSide);
    const std::optional<int> h = wholeNumber(text.substr(x + 1), 1, kMaxChartSide);
    if (!w || !h)
        return std::nullopt;
    // Only the two sides are filled in. readChart adds the path afterwards.
    ChartFile size;
    size.width = *w;
    size.height = *h;
    return size;
}

// The formats one kind of command writes, and the refusal naming them.
struct FormatChoice {
    // Names paired with the format each one selects. A name missing from the list is refused, so
    // adding a format to a kind of command means adding it here and in the refusal text, which is
    // not derived from the list.
    std::vector<std::pair<std::string_view, OutputFormat>> formats;
    const char* refusal;
};

// Gives no value for a name the choice does not list, even when another kind of command knows it:
// "text" is found in kStudyFormats but not in kRunFormats.
std::optional<OutputFormat> format(std::string_view text, const FormatChoice& choice) {
    for (const auto& [name, f] : choice.formats)
        if (name == text)
            return f;
    return std::nullopt;
}

const FormatChoice kRunFormats{
    {{"csv", OutputFormat::Csv}, {"csv-pl", OutputFormat::CsvPl}, {"json", OutputFormat::Json}},
    "--format must be csv, csv-pl or json"};
const FormatChoice kTopicTableFormats{
    {{"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}, {"text", OutputFormat::Text}},
    "--format must be text, csv or json"};
const FormatChoice kStudyFormats{{{"csv", OutputFormat::Csv},
                                  {"csv-pl", OutputFormat::CsvPl},
                                  {"json", OutputFormat::Json},
                                  {"text", OutputFormat::Text}},
                                 "--format must be text, csv, csv-pl or json"};
const FormatChoice kRecordTableFormats{
    {{"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}, {"text", OutputFormat::Text}},
    "--format must be csv, json or text"};
// Copies the list of kStudyFormats and so must stay below it: objects of one source file are
// initialised in the order of their definitions, and above it the copy would be taken from a list
// not yet built.
const FormatChoice kRecordStudyFormats{kStudyFormats.formats,
                                       "--format must be csv, csv-pl, json or text"};

// Reads the arguments into `given`; a problem with their form ends it.
std::string readArguments(const std::vector<std::string>& args, Given& given, bool& help) {
    // The index is also moved on inside the loop when an option takes the next argument as its
    // value, so one pass may use up two arguments.
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string name = args[k];
        if (name == "--help" || name == "-h") {
            // Help ends the reading at once: later arguments are not looked at, but a problem
            // before it has already been returned. An argument taken as an option's value does not
            // count either: in "--title --help" the second word is the title.
            help = true;
            return {};
        }
        std::string value;
        bool hasValue = false;
        // Only names that start with "--" are cut, and at the first "=", so a value may hold
        // further ones: "--vary=LABEL=1:5:5" gives the name "--vary" and the value "LABEL=1:5:5".
        // In "--title=" the value is given and empty, and the next argument is not consumed.
        if (const std::size_t eq = name.find('=');
            name.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value must be copied before the name is shortened, since both come from the same
            // string.
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        // The check comes before a value is fetched, so an unknown word is reported itself and
        // does not swallow its neighbour. The message quotes the whole argument, including a part
        // after "=".
        if (std::find(std::begin(kOptions), std::end(kOptions), name) == std::end(kOptions))
            return "unknown argument '" + args[k] + "'";
        if (!hasValue) {
            if (k + 1 >= args.size())
                return name + " needs a value";
            value = args[++k];
        }
        // Repeating an option is an error even with the same value; neither the first nor the last
        // one wins silently. This also lets the mode readers rely on one value per name.
        if (given.count(name))
            return name + " given twice";
        given[name] = value;
    }
    return args.empty() ? "no arguments" : "";
}

// A study writes numbers only.
std::string drawingWithStudy(const Given& given) {
    for (const char* o : kDrawingOptions)
        if (given.count(o))
            return std::string(o) + " is not used with --vary";
    return {};
}

// The first option given that a mode does not use.
std::string onlyThese(const Given& given, const char* mode, const std::set<std::string>& allowed) {
    // The names come out of the map in alphabetical order, so the option reported does not depend
    // on the order on the command line. `mode` serves only for the message.
    for (const auto& [name, value] : given)
        if (!allowed.count(name))
            return name + " is not used with " + mode;
    return {};
}

std::string readSteps(const Given& given, Command& c) {
    if (const auto it = given.find("--steps"); it != given.end()) {
        if (it->second == "auto") {
            // The step count itself is left as the Command has it; autoSteps is what marks the
            // choice. Without --steps neither member is touched.
            c.autoSteps = true;
            return {};
        }
        const std::optional<int> n = steps(it->second);
        if (!n)
            return "--steps must be a whole number from 1 to 100000, or auto";
        c.steps = *n;
    }
    return {};
}

std::string readFormat(const Given& given, const FormatChoice& choice, Command& c) {
    // Without --format the Command keeps the format it has, so a mode with its own default must
    // set it before calling, as readRunCommand does.
    if (const auto it = given.find("--format"); it != given.end()) {
        const std::optional<OutputFormat> f = format(it->second, choice);
        if (!f)
            return choice.refusal;
        c.format = *f;
    }
    return {};
}

std::string readReport(const Given& given, Command& c) {
    if (const auto it = given.find("--report"); it != given.end()) {
        // Only the name is checked at this stage; the file is neither opened nor created. The
        // comparison is with the lower-case extension, so ".PDF" passes too.
        if (extensionOf(it->second) != "pdf")
            return "--report file must end in .pdf";
        c.report = it->second;
    }
    return {};
}

std::string readChart(const Given& given, Command& c) {
    const auto file = given.find("--chart");
    const auto size = given.find("--size");
    // --size means nothing without a file to draw, so alone it is refused instead of being
    // ignored.
    if (file == given.end())
        return size == given.end() ? std::string() : "--size is used only with --chart";
    // Reads what the mode reader stored, so it must run after source and scenario are set. A run
    // with --report may leave the scenario out, and then a chart is refused: it shows one scenario
    // and there would be none to choose.
    if (std::holds_alternative<EveryTopic>(c.source) || !c.scenario)
        return "--chart needs a single topic or --values and a --scenario";
    const std::string ext = extensionOf(file->second);
    if (ext != "png" && ext != "svg" && ext != "pdf")
        return "--chart file must end in .png, .svg or .pdf";
    ChartFile chart;
    // Without --size the chart keeps the width and height a new ChartFile starts with. The path is
    // set after this step because assigning the parsed size replaces the whole object.
    if (size != given.end()) {
        const std::optional<ChartFile> sized = chartSize(size->second);
        if (!sized)
            return "--size must be WxH, each 1.." + std::to_string(kMaxChartSide) + " pixels";
        chart = *sized;
    }
    chart.path = file->second;
    c.chart = chart;
    return {};
}

// --rope L: the rope length of the sway analysis [m], a positive number by the number rule.
// The travel mechanism only; with a record file that is known once the file is read.
std::string readRope(const Given& given, Command& c) {
    const auto it = given.find("--rope");
    if (it == given.end())
        return {};
    double l = 0;
    try {
        l = textToDouble(it->second);
    } catch (const KolveraError&) {
        // A text that is no number goes on as 0 to the range check below, so an unreadable length
        // and an unsuitable one end in the same message.
        l = 0;
    }
    if (!validRopeLength(l))
        return "--rope must be a positive number of metres with a decimal comma";
    // A run's csv-pl is the results window's data file; a study's has the sway's columns.
    if (c.format == OutputFormat::CsvPl && !c.study)
        return "--rope is not written in csv-pl: use csv, json or text";
    c.rope = l;
    return {};
}

// --hoisting-class HCn, --drive-class HDn, --creep-speed V [m/s of the hook]: the classes of
// the crane standard the hoisting start-up's phi2 is compared in; either class alone takes
// the other's default. The creep speed goes with the drive classes that use it (HD2, HD3),
// and they need it. The hoisting mechanism only; with a record file that is known once the
// file is read.
std::string readHoistClasses(const Given& given, Command& c) {
    const auto hc = given.find("--hoisting-class");
    const auto hd = given.find("--drive-class");
    const auto cs = given.find("--creep-speed");
    // With neither class given there is nothing to compare and the Command's hoistClasses stays
    // empty. A creep speed alone is an error because it only has a meaning together with a drive
    // class.
    if (hc == given.end() && hd == given.end()) {
        if (cs != given.end())
            return "--creep-speed is used with --drive-class HD2 or HD3";
        return {};
    }
    HoistFactorChoice choice;
    if (hc != given.end()) {
        const std::optional<HoistingClass> parsed = hoistingClassNamed(hc->second);
        if (!parsed)
            return "--hoisting-class must be HC1, HC2, HC3 or HC4";
        choice.hoistingClass = *parsed;
    }
    if (hd != given.end()) {
        const std::optional<HoistDriveClass> parsed = hoistDriveClassNamed(hd->second);
        if (!parsed)
            return "--drive-class must be HD1, HD2, HD3, HD4 or HD5";
        choice.driveClass = *parsed;
    }
    // Looked up after both classes are read, and for the default drive class too. Whether a speed
    // is required therefore follows from the class in force, not from which options were typed.
    const bool creep = hoistDriveClassRow(choice.driveClass).needsCreepSpeed;
    if (cs != given.end()) {
        // A speed for a class that does not use it is refused rather than dropped, so the user is
        // not led to think it entered the result.
        if (!creep)
            return "--creep-speed is used with --drive-class HD2 or HD3";
        double v = 0;
        try {
            v = textToDouble(cs->second);
        } catch (const KolveraError&) {
            v = 0;
        }
        if (!isCreepSpeed(v))
            return "--creep-speed must be a positive number of metres per second with a decimal "
                   "comma";
        choice.creepSpeed = v;
    } else if (creep) {
        return "--drive-class " + std::string(hoistDriveClassRow(choice.driveClass).name) +
               " needs --creep-speed V: the hook's creep speed in m/s (decimal comma)";
    }
    // A single run's points (csv, csv-pl) have no place for it; its JSON and the tables do.
    if (c.scenario && !c.study && !std::holds_alternative<EveryTopic>(c.source) &&
        !std::holds_alternative<RecordFileRecords>(c.source) && c.format != OutputFormat::Json)
        return "--hoisting-class and --drive-class are written in json for one run (or in the "
               "tables of --topic all, --records and --vary)";
    c.hoistClasses = choice;
    return {};
}

// `m` is written only on success. A missing option and a wrong name have different messages, so
// callers pass the text on unchanged.
std::string readMechanism(const Given& given, Mechanism& m) {
    const auto it = given.find("--mechanism");
    if (it == given.end())
        return "--mechanism is required";
    const std::optional<Mechanism> parsed = mechanism(it->second);
    if (!parsed)
        return "--mechanism must be travel or hoisting";
    m = *parsed;
    return {};
}

// --records FILE: every record of the file, or a study of one.
std::string readRecordsCommand(const Given& given, Command& c) {
    const bool study = given.count("--vary") != 0;
    // Checked before the general list, so that a drawing option is refused with the study as the
    // reason and not as foreign to --records.
    if (study)
        if (std::string problem = drawingWithStudy(given); !problem.empty())
            return problem;
    std::set<std::string> allowed = {"--records", "--scenario",        "--steps",
                                     "--format",  "--line",            "--vary",
                                     "--rope",    "--hoisting-class",  "--drive-class",
                                     "--creep-speed"};
    if (!study)
        allowed.insert("--report"); // the report covers every record
    if (std::string problem = onlyThese(given, "--records", allowed); !problem.empty())
        return problem;
    RecordFileRecords file;
    file.path = given.at("--records");
    if (file.path.empty())
        return "--records needs a file name";
    const auto scenario = given.find("--scenario");
    if (scenario == given.end())
        return study ? "--scenario is required" : "--scenario is required (a scenario, or all)";
    if (study && scenario->second == kAllScenarios)
        return "--vary needs one scenario, not all";
    // The file has not been read, so its mechanism is unknown: a name that fits either mechanism
    // is accepted here. chosenScenarios tries it again with the file's mechanism and gives no
    // value when it does not fit.
    if (scenario->second != kAllScenarios && !scenarioNamed(Mechanism::Travel, scenario->second) &&
        !scenarioNamed(Mechanism::Hoisting, scenario->second))
        return "--scenario must be " + (study ? scenarioNameList(std::nullopt, " or ")
                                              : scenarioNameList(std::nullopt, ", ") + " or all");
    c.scenario = scenario->second;
    if (const auto line = given.find("--line"); line != given.end()) {
        // Without --line the member stays empty, which stands for no choice of record. The number
        // is only checked for its form; whether a record begins there is known after reading, and
        // noRecordOnLine words that refusal.
        file.line = wholeNumber(line->second, 1, kMaxRecordLine);
        if (!file.line)
            return "--line must be a whole number: the line a record begins on";
    }
    // The source is a copy of `file`, so it has to be stored after the line is filled in.
    c.source = file;
    if (study) {
        // The label is checked against the file's mechanism once the file is read.
        c.study = given.at("--vary");
        if (c.study->empty())
            return "--vary needs LABEL=FROM:TO:COUNT";
    }
    if (std::string problem = readSteps(given, c); !problem.empty())
        return problem;
    // The study is already stored at this point, and the list of formats follows it: a study may
    // be written as csv-pl, the table of records may not.
    if (std::string problem =
            readFormat(given, study ? kRecordStudyFormats : kRecordTableFormats, c);
        !problem.empty())
        return problem;
    if (std::string problem = readRope(given, c); !problem.empty())
        return problem;
    if (std::string problem = readHoistClasses(given, c); !problem.empty())
        return problem;
    return readReport(given, c);
}

// --save-record FILE: a topic's column of the table as a record file.
std::string readSaveRecordCommand(const Given& given, Command& c) {
    // The mode writes a column of the table and runs nothing, so even --steps and --format are
    // refused.
    if (std::string problem =
            onlyThese(given, "--save-record", {"--save-record", "--mechanism", "--topic"});
        !problem.empty())
        return problem;
    c.saveRecord = given.at("--save-record");
    if (c.saveRecord->empty())
        return "--save-record needs a file name";
    TopicRecord topic;
    if (std::string problem = readMechanism(given, topic.mechanism); !problem.empty())
        return problem;
    const auto it = given.find("--topic");
    // A missing --topic and one that is out of range or "all" both give no value and share one
    // message.
    const std::optional<int> n =
        it == given.end() ? std::nullopt : wholeNumber(it->second, 1, kTopicCount);
    if (!n)
        return "--save-record needs --topic 1..20";
    topic.topic = *n;
    c.source = topic;
    return {};
}

// --topic or --values: one record (or every topic) of the mechanism given.
std::string readRunCommand(const Given& given, Command& c) {
    const auto has = [&](const char* n) { return given.count(n) != 0; };
    if (has("--line"))
        return "--line is used with --records";
    Mechanism m = Mechanism::Travel;
    if (std::string problem = readMechanism(given, m); !problem.empty())
        return problem;
    // Equal means both were given or neither was; either way there is not exactly one source.
    if (has("--topic") == has("--values"))
        return "give either --topic or --values";
    if (has("--topic")) {
        const std::string& t = given.at("--topic");
        if (t == kAllTopics) {
            c.source = EveryTopic{m};
        } else {
            const std::optional<int> n = wholeNumber(t, 1, kTopicCount);
            if (!n)
                return "--topic must be 1..20 or all";
            c.source = TopicRecord{m, *n};
        }
    } else {
        // The text is stored unchecked. valuesInput splits and converts it later, and reports a
        // wrong count or a bad number by throwing.
        c.source = TypedValues{m, given.at("--values")};
    }
    const bool everyTopic = std::holds_alternative<EveryTopic>(c.source);

    if (const auto it = given.find("--scenario"); it != given.end()) {
        if (everyTopic)
            return "--scenario is not used with --topic all (every scenario is run)";
        // Here the mechanism is known, so a scenario of the other one is refused at once, unlike
        // with --records.
        if (!scenarioNamed(m, it->second))
            return "--scenario must be " + scenarioNameList(m, " or ") + " for " +
                   std::string(mechanismName(m));
        // A missing scenario is let through below when --report is given. A study still has one in
        // the end: --vary together with --report is refused further down.
        c.scenario = it->second;
    } else if (!everyTopic && !has("--report")) { // a report covers every scenario
        return "--scenario is required";
    }
    if (std::string problem = readSteps(given, c); !problem.empty())
        return problem;
    if (const auto it = given.find("--vary"); it != given.end()) {
        if (everyTopic)
            return "--vary needs one record: --topic N, --values or --records";
        std::string problem;
        // Parsed only to find mistakes early; the result is thrown away and the text is stored.
        // With a record file the same text can be parsed only after the file is read, so both ways
        // keep the study in one form.
        if (!parseVaryStudy(m, it->second, problem))
            return problem;
        c.study = it->second;
        if (problem = drawingWithStudy(given); !problem.empty())
            return problem;
    }
    // The default has to be in place before readFormat, which leaves the format alone when the
    // option is missing. "text" is not among kRunFormats, so a single run cannot start from it.
    c.format = everyTopic ? OutputFormat::Text : OutputFormat::Csv;
    if (std::string problem = readFormat(given,
                                         everyTopic ? kTopicTableFormats
                                         : c.study  ? kStudyFormats
                                                    : kRunFormats,
                                         c);
        !problem.empty())
        return problem;
    if (std::string problem = readChart(given, c); !problem.empty())
        return problem;
    // The mechanism is checked before the length, so a hoisting run is told that the option does
    // not apply, not that its number is wrong.
    if (has("--rope") && m != Mechanism::Travel)
        return ropeNotOfMechanism();
    if (std::string problem = readRope(given, c); !problem.empty())
        return problem;
    if ((has("--hoisting-class") || has("--drive-class")) && m != Mechanism::Hoisting)
        return hoistClassesNotOfMechanism();
    if (std::string problem = readHoistClasses(given, c); !problem.empty())
        return problem;
    // One run compares only the start-up, which takes the load off the ground.
    if (c.hoistClasses && c.scenario && !c.study &&
        scenarioNamed(m, *c.scenario) != Scenario::HoistStartUp)
        return "--hoisting-class and --drive-class compare the hoisting start-up: --scenario " +
               std::string(scenarioName(Scenario::HoistStartUp));
    return readReport(given, c);
}

// A percentage: a number with a decimal comma or point within low..high.
std::optional<double> percentage(std::string_view text, double low, double high) {
    const std::optional<double> v = answerNumber(text);
    // Written as the negation of "within" so that a value that is not a number is refused too:
    // both of its comparisons are false. Testing for "below low or above high" would let it
    // through.
    if (!v || !(*v >= low && *v <= high))
        return std::nullopt;
    return v;
}

// --tolerance P[;FIGURE=P...]: the set's tolerance and single figures' (by their keys).
std::string readKitTolerance(const std::string& text, KitCommand& kit) {
    // Built once and used for every kind of mistake. The list of figures comes from
    // allKeyFigureKeys, the same source the check below uses, so the message names just the keys
    // that are accepted.
    const std::string refusal =
        "--tolerance must be P or P;FIGURE=P... (percent, 0 to " +
        std::to_string(static_cast<int>(kMaxTolerancePercent)) + "; FIGURE: " + [] {
            std::string all;
            for (const std::string_view k : allKeyFigureKeys())
                all += (all.empty() ? "" : ", ") + std::string(k);
            return all;
        }() + ")";
    bool first = true;
    for (const std::string_view part : splitAt(text, ';')) {
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) {
            const std::optional<double> p = percentage(part, 0, kMaxTolerancePercent);
            // A part without "=" is the tolerance of the whole set and may stand only in first
            // place. "2;max1=5" sets 2 and then 5 for max1; "max1=5;2" is refused, and so is "2;"
            // because its empty second part is not the first.
            if (!first || !p)
                return refusal;
            kit.tolerancePercent = *p;
        } else {
            // Blanks around the key are dropped, so "2; max1=5" works. The key must otherwise
            // match exactly, including its case.
            const std::string key(trimBlanks(part.substr(0, eq)));
            const std::optional<double> p = percentage(part.substr(eq + 1), 0, kMaxTolerancePercent);
            const std::vector<std::string_view> keys = allKeyFigureKeys();
            if (!p || std::find(keys.begin(), keys.end(), key) == keys.end())
                return refusal;
            kit.figureTolerances.emplace_back(key, *p);
        }
        first = false;
    }
    return {};
}

// --variants N | --students FILE with one record and the set's options.
std::string readKitCommand(const Given& given, Command& c) {
    // Both names stand in the allowed list on purpose: giving the two together then reaches the
    // message further down that asks for one of them, instead of a general refusal.
    if (std::string problem =
            onlyThese(given, given.count("--variants") ? "--variants" : "--students",
                      {"--variants", "--students", "--mechanism", "--topic", "--records", "--line",
                       "--spread", "--fields", "--seed", "--out", "--title", "--steps",
                       "--tolerance", "--hoisting-class", "--drive-class", "--creep-speed"});
        !problem.empty())
        return problem;
    KitCommand kit;
    if (given.count("--variants") && given.count("--students"))
        return "give either --variants N or --students FILE";
    if (const auto it = given.find("--variants"); it != given.end()) {
        // Just one of count and studentList is set from here on. drawingUnavailable relies on that
        // when it names the option that was used.
        kit.count = wholeNumber(it->second, 1, kMaxStudents);
        if (!kit.count)
            return "--variants must be a whole number from 1 to " + std::to_string(kMaxStudents);
    } else {
        kit.studentList = given.at("--students");
        if (kit.studentList->empty())
            return "--students needs a file name";
    }
    // The base record comes from the file or from the topic table, never from a mixture, so the
    // options of the one are refused next to the other.
    if (given.count("--records")) {
        if (given.count("--mechanism") || given.count("--topic"))
            return "give either --records FILE or --mechanism and --topic";
        RecordFileRecords file;
        file.path = given.at("--records");
        if (file.path.empty())
            return "--records needs a file name";
        if (const auto line = given.find("--line"); line != given.end()) {
            file.line = wholeNumber(line->second, 1, kMaxRecordLine);
            if (!file.line)
                return "--line must be a whole number: the line a record begins on";
        }
        c.source = file;
    } else {
        if (given.count("--line"))
            return "--line is used with --records";
        TopicRecord topic;
        if (std::string problem = readMechanism(given, topic.mechanism); !problem.empty())
            return problem;
        const auto it = given.find("--topic");
        const std::optional<int> n =
            it == given.end() ? std::nullopt : wholeNumber(it->second, 1, kTopicCount);
        if (!n)
            return "--topic must be 1..20: the record the variants are drawn from";
        topic.topic = *n;
        c.source = topic;
    }
    if (const auto it = given.find("--spread"); it != given.end()) {
        const std::optional<double> p = percentage(it->second, kMinSpreadPercent, kMaxSpreadPercent);
        if (!p)
            return "--spread must be a percentage from 0,1 to 50";
        kit.spreadPercent = *p;
    }
    if (const auto it = given.find("--fields"); it != given.end()) {
        // Empty and blank pieces are skipped, so "A, ,B," gives the two labels A and B. A list of
        // nothing but separators ends in the refusal below. Whether the labels name fields is
        // decided by kitFields, which needs the mechanism.
        for (const std::string_view label : splitAt(it->second, ','))
            if (!trimBlanks(label).empty())
                kit.fieldLabels.emplace_back(trimBlanks(label));
        if (kit.fieldLabels.empty())
            return "--fields needs the labels of the fields to vary, separated by \",\"";
    }
    const auto seed = given.find("--seed");
    // An empty seed is treated like a missing one, as is an empty folder below: "--seed=" does not
    // satisfy the requirement.
    if (seed == given.end() || seed->second.empty())
        return "--seed is required: the course's seed, any text (the same seed and list give "
               "the same set)";
    kit.seed = seed->second;
    const auto out = given.find("--out");
    if (out == given.end() || out->second.empty())
        return "--out is required: the folder the set's files are written to";
    kit.folder = out->second;
    if (const auto it = given.find("--title"); it != given.end())
        kit.title = it->second;
    if (const auto it = given.find("--steps"); it != given.end()) {
        // Read without readSteps, so "auto" is refused. Without the option the member stays empty,
        // which keeps "not given" apart from any number.
        kit.steps = steps(it->second);
        if (!kit.steps)
            return "--steps must be a whole number from 1 to 100000";
    }
    if (const auto it = given.find("--tolerance"); it != given.end())
        if (std::string problem = readKitTolerance(it->second, kit); !problem.empty())
            return problem;
    // The classes of the key's phi2 (default HC2, HD1).
    if ((given.count("--hoisting-class") || given.count("--drive-class")) &&
        std::holds_alternative<TopicRecord>(c.source) &&
        std::get<TopicRecord>(c.source).mechanism != Mechanism::Hoisting)
        return hoistClassesNotOfMechanism();
    if (std::string problem = readHoistClasses(given, c); !problem.empty())
        return problem;
    // Stored last, after everything has been checked. parseCommand also drops the whole Command
    // when a problem is returned, so a half-filled kit does not get out.
    c.kit = kit;
    return {};
}

// --check ANSWERS --key KEY.
std::string readCheckCommand(const Given& given, Command& c) {
    // The answers and the key replace any record, so the options that choose, run or draw one are
    // refused in this mode.
    if (std::string problem = onlyThese(given, "--check",
                                        {"--check", "--key", "--tolerance", "--out", "--summary"});
        !problem.empty())
        return problem;
    CheckCommand check;
    check.answers = given.at("--check");
    if (check.answers.empty())
        return "--check needs the answer file";
    const auto key = given.find("--key");
    if (key == given.end() || key->second.empty())
        return "--key is required: the set's klucz.csv";
    check.key = key->second;
    if (const auto it = given.find("--tolerance"); it != given.end()) {
        // Stays empty without the option, so that a given 0, which is within the range, remains
        // different from no tolerance given.
        check.tolerancePercent = percentage(it->second, 0, kMaxTolerancePercent);
        if (!check.tolerancePercent)
            return "--tolerance must be a percentage from 0 to " +
                   std::to_string(static_cast<int>(kMaxTolerancePercent));
    }
    if (const auto it = given.find("--out"); it != given.end()) {
        // In this mode --out names one CSV file, whereas in the course kit the same option names a
        // folder. The extension is checked here only.
        if (extensionOf(it->second) != "csv")
            return "--out file must end in .csv";
        check.marked = it->second;
    }
    if (const auto it = given.find("--summary"); it != given.end()) {
        // The extension decides more than the name: a PDF summary makes needsDrawing true, a CSV
        // one does not.
        const std::string ext = extensionOf(it->second);
        if (ext != "csv" && ext != "pdf")
            return "--summary file must end in .csv or .pdf";
        check.summary = it->second;
    }
    c.check = check;
    return {};
}

} // namespace

// The result holds either a command or a problem, and `command` is set only when `problem` is
// empty. Callers can therefore test either of the two.
ParsedCommand parseCommand(const std::vector<std::string>& args) {
    Command c;
    Given given;
    ParsedCommand parsed;
    parsed.problem = readArguments(args, given, c.help);
    if (c.help) {
        parsed.problem.clear();
        // Besides `help` nothing has been filled in, so the other members hold their starting
        // values and must not be taken as a request.
        parsed.command = c;
        return parsed;
    }
    // This pair is refused before a mode is chosen, with a message that says what a study needs;
    // otherwise readSaveRecordCommand would only report --vary as an option it does not use.
    if (parsed.problem.empty() && given.count("--vary") && given.count("--save-record"))
        parsed.problem = "--vary needs one record: --topic N, --values or --records";
    if (!parsed.problem.empty())
        return parsed;
    // The first match wins, so the order settles which mode a mixture belongs to. "--records F
    // --save-record G" goes to readRecordsCommand, which then refuses --save-record as foreign to
    // it.
    parsed.problem = given.count("--check")        ? readCheckCommand(given, c)
                     : given.count("--variants") || given.count("--students")
                         ? readKitCommand(given, c)
                     : given.count("--records")     ? readRecordsCommand(given, c)
                     : given.count("--save-record") ? readSaveRecordCommand(given, c)
                                                    : readRunCommand(given, c);
    if (parsed.problem.empty())
        parsed.command = c;
    return parsed;
}

bool needsDrawing(const Command& c) {
    // The last path is dereferenced only after both the check and its summary are known to be
    // present; the order of the conditions matters.
    const bool summaryPdf = c.check && c.check->summary && extensionOf(*c.check->summary) == "pdf";
    // A course kit counts whatever its options are, because its set contains PDF sheets. Help
    // never does, so the usage can be shown where nothing is able to draw.
    return !c.help && (c.chart || c.report || c.kit || summaryPdf);
}

std::string drawingUnavailable(const Command& c) {
    // Meant for a command for which needsDrawing is true. It names the first reason found in this
    // order; for any other command it would fall through to "--students", the last branch, which
    // makes no test of its own.
    const char* what = c.chart    ? "--chart"
                       : c.report ? "--report"
                       : c.check  ? "--summary FILE.pdf"
                       : c.kit && c.kit->count ? "--variants"
                                               : "--students";
    return std::string(what) + " is not available: nothing here draws";
}

std::optional<std::vector<int>> kitFields(Mechanism m, const std::vector<std::string>& labels,
                                          std::string& problem) {
    std::vector<int> fields;
    for (const std::string& label : labels) {
        // Labels are matched loosely, and the index of the field is kept, not the text. An empty
        // list of labels gives an empty list of indices, which is a result and not a failure.
        const std::optional<int> field = fieldByLooseLabel(m, label);
        if (!field) {
            problem = "--fields: '" + label + "' names no parameter of the " +
                      std::string(mechanismName(m)) + " mechanism\nits parameters:";
            for (int i = 0; i < fieldCount(m); ++i)
                problem += "\n  " + std::string(trimBlanks(entryFormLabel(m, i)));
            return std::nullopt;
        }
        // Compared by index, so two spellings of one field count as a repetition as well. Fields
        // keep the order in which they were given.
        if (std::find(fields.begin(), fields.end(), *field) != fields.end()) {
            problem = "--fields: '" + label + "' is given twice";
            return std::nullopt;
        }
        fields.push_back(*field);
    }
    return fields;
}

// For argument errors: the forms of the command without the long description, so that the error
// message stays in view.
std::string shortUsage() {
    return std::string(kSynopsis) + "Run 'kolvera-sim --help' for the options.\n";
}

std::string usage() {
    // Only the line with the scenario names is wrapped, because it is put together from lists of
    // names. The literal lines below are broken by hand and must be kept within the same width
    // when edited.
    return std::string(kSynopsis) + "\n" +
           wrapped("  S: " + scenarioNameList(Mechanism::Travel, " or ") + " (travel); " +
                   scenarioNameList(Mechanism::Hoisting, " or ") + " (hoisting)") +
           "  --topic N   built-in topic 1..20\n"
           "  --values    the 19 (travel) or 25 (hoisting) values in the order of the entry\n"
           "              form, separated by \";\", with a decimal comma (\"3,3\")\n"
           "  --steps N   integration steps and points, 1..100000 (default 100);\n"
           "              auto: each run as long as its figures need (the smallest\n"
           "              multiple of 100 steps, up to 100000, after whose peak a period\n"
           "              of the vibration passes; travel braking: the trolley stops)\n"
           "  --vary      the record run with the parameter LABEL (entry-form label or\n"
           "              topic-table spelling) set to COUNT (2..1000) values from FROM\n"
           "              to TO (decimal comma), evenly spaced (:lin, the default) or one\n"
           "              ratio apart (:log, FROM and TO of one sign, neither 0: the\n"
           "              parameter window's study of a working value W other than 0 is\n"
           "              LABEL=W/4:4W:41:log); one row per value: dt and the six\n"
           "              extremes, or the fault, and the spacing used; each value run as\n"
           "              long as its figures need, --steps N or more (the steps used in\n"
           "              each row)\n"
           "  --format    csv (default for one scenario or a study), json, or text (default\n"
           "              for all; also for a study);\n"
           "              csv-pl: one scenario for a spreadsheet in Polish conventions\n"
           "              (UTF-8 with a byte-order mark, \";\" between cells, decimal\n"
           "              comma), as the results window saves it; with --vary the study\n"
           "              as the parameter window saves it (value, dt, extremes, dynamic\n"
           "              and static factors, period, verdict, spacing)\n"
           "  --records   a record file (\"Dane Kolvera\", .csv): every record in file order;\n"
           "              the file is checked whole before the first run\n"
           "  --line N    with --records: only the record that begins on line N of the\n"
           "              file (needed for a study when the file holds several records)\n"
           "  --save-record  writes the topic as a record file, a start for variants\n"
           "  --chart F   also write the chart as the results window shows it after the\n"
           "              run, to F: .png, .svg or .pdf (a file that cannot be\n"
           "              written: exit status 1)\n"
           "  --size WxH  the chart's size in pixels (default " +
           std::to_string(kDefaultChartWidth) + "x" + std::to_string(kDefaultChartHeight) +
           ")\n"
           "  --report F  also write the report (PDF, A4) of every scenario of the record to "
           "F,\n"
           "              as the results window saves it; with --topic all one section per\n"
           "              topic (an answer key). --scenario may then be left out.\n"
           "  --rope L    travel only: the load's sway on a rope of L metres (decimal comma)\n"
           "              during each run's start-up or braking: a \"sway\" object in JSON,\n"
           "              sway columns in CSV and text, a \"theta [deg]\" column in a run's\n"
           "              CSV, and a sway page after each scenario of a report\n"
           "  --hoisting-class HC1..HC4, --drive-class HD1..HD5 [--creep-speed V]\n"
           "              hoisting only: the start-up's rope force peak over the weight (the\n"
           "              simulated phi2) against phi2 of EN 13001-2 for these classes\n"
           "              (default HC2, HD1; HD2 and HD3 need the hook's creep speed V in m/s):\n"
           "              \"hoistFactor\" in the start-up's JSON \"dynamics\", columns in the\n"
           "              tables; a report compares in these classes too\n"
           "\nThe course kit (a teacher's set of individual variants):\n"
           "  --variants N   N variants named \"Wariant 1\"..\"Wariant N\" (1..2000), or\n"
           "  --students F   one per student of the list F (UTF-8 text or CSV, one student a\n"
           "                 line: an ID and optionally a name)\n"
           "                 drawn from the topic (--mechanism, --topic) or the record\n"
           "                 (--records, --line) the set is based on\n"
           "  --spread P     each varied value drawn within base x (1 +- P %) (default 10)\n"
           "  --fields L,... the entry-form labels of the fields to vary (default: every\n"
           "                 field that enters a result)\n"
           "  --seed S       the course's seed: the same seed and student give the same data\n"
           "  --out DIR      the folder of the set's files, all written or none: warianty.csv,\n"
           "                 karty.pdf (a task sheet per student), klucz.pdf, klucz.csv,\n"
           "                 odpowiedzi.csv (the answer template)\n"
           "  --title T      the sheets' title line\n"
           "  --steps N      the step count of every run (default: the smallest slider\n"
           "                 position at which every variant covers its dynamics)\n"
           "  --tolerance    P[;FIGURE=P...]: the key's tolerance in percent (default 2), and\n"
           "                 of single figures (max1, min1, dynamicFactor, dampedPeriod,\n"
           "                 peakTime, brakingTime, stoppingDistance, phi2Standard,\n"
           "                 phi2Simulated)\n"
           "  --hoisting-class, --drive-class, --creep-speed  hoisting: the classes of the\n"
           "                 key's phi2 of the standard (default HC2, HD1), as above\n"
           "  --check A      mark the answers A (odpowiedzi.csv filled in) against --key K\n"
           "                 (the set's klucz.csv); --tolerance P: one tolerance for every\n"
           "                 figure; --out F.csv: the marked rows; --summary F.csv|F.pdf: the\n"
           "                 result per student. The summary is printed.\n"
           "\nExit status: 0 done, 1 floating-point fault, invalid value or refused file, 2 "
           "wrong\n"
           "arguments.\n";
}

MechanismRecord valuesInput(Mechanism m, std::string_view values) {
    std::vector<std::string_view> parts = splitAt(values, ';');
    // One trailing ";" is tolerated (lists copied from a spreadsheet often end so).
    if (parts.size() > 1 && parts.back().empty())
        parts.pop_back();
    const int expected = fieldCount(m);
    // Counted before anything is converted, so a missing or extra value is reported as such and
    // not as a bad number. It also guarantees that the loop below stays within `parts`.
    if (static_cast<int>(parts.size()) != expected)
        throw std::invalid_argument("--values needs " + std::to_string(expected) +
                                    " values separated by \";\", got " +
                                    std::to_string(parts.size()));
    MechanismRecord in;
    in.mechanism = m;
    for (int i = 0; i < expected; ++i)
        in.field(i) = textToDouble(parts[static_cast<std::size_t>(i)]);
    return in;
}

std::optional<VaryStudy> parseVaryStudy(Mechanism m, std::string_view text, std::string& problem) {
    // The last "=" is the divider because a label may contain one, while the range after it
    // cannot.
    const std::size_t eq = text.rfind('=');
    if (eq == std::string_view::npos) {
        problem = "--vary needs LABEL=FROM:TO:COUNT";
        return std::nullopt;
    }
    VaryStudy study;
    study.label = std::string(trimBlanks(text.substr(0, eq)));
    // People type labels with or without the Polish letters and in any case. Travel has the
    // sway's rope length after its fields.
    std::optional<int> field = fieldByLooseLabel(m, study.label);
    if (!field && m == Mechanism::Travel && sameLooseLabel(study.label, kRopeLengthLabel))
        field = fieldCount(m);
    if (!field) {
        problem = "--vary: '" + study.label + "' names no parameter of the " +
                  std::string(mechanismName(m)) + " mechanism\nits parameters:";
        // Runs over the study's parameters, not over the fields alone, so that the list matches
        // what the lookup above accepts.
        for (int i = 0; i < studyParameterCount(m); ++i)
            problem += "\n  " + std::string(trimBlanks(studyParameterLabel(m, i)));
        return std::nullopt;
    }
    study.field = *field;
    // "1:5:5:log" gives four pieces: from 1, to 5, count 5 and the spacing. The first three are
    // required; an empty piece still counts here and is refused when it is read.
    const std::vector<std::string_view> range = splitAt(text.substr(eq + 1), ':');
    if (range.size() != 3 && range.size() != 4) {
        problem = "--vary: the range must be FROM:TO:COUNT, optionally followed by :log or :lin";
        return std::nullopt;
    }
    // Without a spacing, evenly (as before there was a choice).
    if (range.size() == 4) {
        const std::string_view spacing = trimBlanks(range[3]);
        if (spacing == spacingKey(Spacing::Logarithmic)) {
            study.spacing = Spacing::Logarithmic;
        } else if (spacing == spacingKey(Spacing::Even)) {
            study.spacing = Spacing::Even;
        } else {
            problem = "--vary: the spacing after COUNT must be log or lin";
            return std::nullopt;
        }
    }
    // Both ends are read in one block because they share a message. FROM may be larger than TO as
    // far as this function's own checks go.
    try {
        study.from = textToDouble(range[0]);
        study.to = textToDouble(range[1]);
    } catch (const KolveraError&) {
        problem = "--vary: FROM and TO must be numbers with a decimal comma";
        return std::nullopt;
    }
    // Unlike the label and the spacing, the count is not trimmed: a blank next to the number makes
    // it invalid.
    const std::optional<int> count = wholeNumber(range[2], kMinVaryCount, kMaxVaryCount);
    if (!count) {
        problem = "--vary: COUNT must be a whole number from " + std::to_string(kMinVaryCount) +
                  " to " + std::to_string(kMaxVaryCount);
        return std::nullopt;
    }
    study.count = *count;
    if (study.spacing == Spacing::Logarithmic) {
        // The spacing's own rule decides which ends it takes.
        try {
            // Called only to see whether it throws; the values are discarded. The count has been
            // checked before, so an exception here is put down to the two ends.
            studyValues(study.from, study.to, study.count, study.spacing);
        } catch (const std::invalid_argument&) {
            problem = "--vary: a log spacing needs FROM and TO of one sign, neither of them 0";
            return std::nullopt;
        }
    }
    return study;
}

// Three outcomes must be kept apart: a list to run, an empty list when no scenario was given (a
// report alone), and no value when the name does not belong to mechanism `m`. The last can happen
// with a record file and is worded by scenarioNotOfFile.
std::optional<std::vector<Scenario>> chosenScenarios(const Command& c, Mechanism m) {
    if (std::holds_alternative<EveryTopic>(c.source))
        return scenariosOf(m);
    if (!c.scenario)
        return std::vector<Scenario>{};
    if (*c.scenario == kAllScenarios)
        return scenariosOf(m);
    if (const std::optional<Scenario> s = scenarioNamed(m, *c.scenario))
        return std::vector<Scenario>{*s};
    return std::nullopt;
}

std::string scenarioNotOfFile(Mechanism fileMechanism, bool study) {
    return "the file holds " + std::string(mechanismName(fileMechanism)) +
           " records: --scenario must be " + scenarioNameList(fileMechanism, ", ") +
           (study ? "" : " or all");
}

std::string hoistClassesNotOfMechanism() {
    return "--hoisting-class and --drive-class are used with the hoisting mechanism (the hoist "
           "load factor of the hoisting start-up)";
}

std::string hoistClassesNotOfFile() {
    return "the file holds travel records: " + hoistClassesNotOfMechanism();
}

std::string ropeNotOfMechanism() {
    return "--rope is used with the travel mechanism (the load's sway during travel)";
}

std::string ropeNotOfFile() {
    return "the file holds hoisting records: " + ropeNotOfMechanism();
}

std::string noRecordOnLine(const std::string& path, int line) {
    return path + ": no record begins on line " + std::to_string(line);
}

std::string studyNeedsOneRecord(const std::string& path, const std::vector<int>& recordLines) {
    std::string s = path + " holds " + std::to_string(recordLines.size()) +
                    " records: --line N chooses the one that begins on line N (lines ";
    for (std::size_t k = 0; k < recordLines.size() && k < 3; ++k)
        s += (k > 0 ? ", " : "") + std::to_string(recordLines[k]);
    return s + (recordLines.size() > 3 ? ", ...)" : ")");
}

} // namespace kolvera::sim
