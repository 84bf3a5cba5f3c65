/*
 * Turns a command line into simulation runs and writes the results as CSV, JSON or text tables.
 * runCommandLine has parseCommandLine fill a CommandLine, and execute then takes one path from it:
 * help, a record file, saving a record, a table over the topics, a study, or a single run.
 * Extensions join in through SimExtension: their options are accepted while parsing, and their
 * callbacks run before or after the simulation and can end it with a nonzero status. Parsing
 * reports a problem as returned text, while execution reports faults on the error stream and by
 * exit status 0, 1 or 2. The number and JSON helpers are shared by the single-run and topic-table
 * writers, so both print values alike.
 */
#include "tools/sim.h"

#include "core/errors.h"
#include "input/labels.h"
#include "input/numconv.h"
#include "input/recordfile.h"
#include "input/topics.h"
#include "results/readouts.h"
#include "results/runtable.h"
#include "results/study.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace kolvera::sim {

namespace {

// Shortest C-notation text that reads back to the same double ("." separator).
std::string num(double v) {
    // The point is passed explicitly because both output forms depend on it: JSON knows no decimal
    // comma, and in the comma-separated CSV a decimal comma would split one value into two cells.
    return shortestNumberText(v, '.');
}

// Returns the text with its surrounding quotes, so callers can append the result as a complete
// JSON value or key. Quotes, backslashes and control characters are escaped, and an empty input
// gives just the two quotes.
std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        // Plain char may be signed, and then a UTF-8 byte such as 0xC5 would be negative and pass
        // the test for control characters below. As unsigned char it is 197 and is copied
        // unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                // The high and low four bits each pick one hex digit: byte 0x1b gives 1 and then
                // b, which completes the escape as 001b.
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch; // UTF-8 passes through
            }
        }
    }
    return out + "\"";
}

// A JSON object written member by member.
class JsonObject {
public:
    // Writes the opening brace at once and appends to whatever the string already holds, which
    // lets writeTopicRows build objects directly inside its list. The string is held by reference,
    // so it must outlive this object.
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    // The key is escaped here but rawValue is copied as it is, so it must already be valid JSON: a
    // number, null, a jsonString result or a closed object. Duplicate keys are not detected.
    void member(std::string_view key, const std::string& rawValue) {
        if (!first_)
            out_ += ',';
        first_ = false;
        out_ += jsonString(key);
        out_ += ':';
        out_ += rawValue;
    }
    void number(std::string_view key, double v) { member(key, num(v)); }
    // Must be called once after the last member. No destructor does it, so without this call the
    // text stays an unfinished object.
    void close() { out_ += '}'; }

private:
    std::string& out_;
    // True until the first member is written, so that commas stand between members and not before
    // the first one.
    bool first_ = true;
};

// Expects plain numbers for all six extremes, unlike the step check in dynamicsJson, whose entries
// may be null.
std::string extremesJson(const SeriesExtremes& e) {
    std::string s;
    JsonObject o(s);
    o.number("max1", e.max1);
    o.number("min1", e.min1);
    o.number("max2", e.max2);
    o.number("min2", e.min2);
    o.number("max3", e.max3);
    o.number("min3", e.min3);
    o.close();
    return s;
}

// A quantity of the dynamics: its number, or null when it is none.
std::string optionalNumber(const DynamicQuantity& q) {
    // The test is on presence and not on size: a quantity that is present and equal to 0 is
    // written as a number, not as null.
    return q.value ? num(*q.value) : "null";
}

std::string dynamicsJson(const RunDynamics& d) {
    std::string s;
    JsonObject o(s);
    o.member("omega0", optionalNumber(d.omega0));
    o.member("frequency", optionalNumber(d.frequency));
    o.member("period", optionalNumber(d.period));
    o.member("dampingRatio", optionalNumber(d.dampingRatio));
    o.member("steady", optionalNumber(d.steady));
    o.member("dynamicFactor", optionalNumber(d.dynamicFactor));
    o.member("staticFactor", optionalNumber(d.staticFactor));
    o.member("peakTime", optionalNumber(d.peakTime));
    o.member("omegaDt", optionalNumber(d.omegaDt));
    // The nested object grows in its own string with its own comma state. It has to be closed
    // before it is handed to the outer object, because member copies the text as it stands at that
    // moment.
    std::string check;
    JsonObject c(check);
    c.member("max1", optionalNumber(d.stepCheck.max1));
    c.member("min1", optionalNumber(d.stepCheck.min1));
    c.member("max2", optionalNumber(d.stepCheck.max2));
    c.member("min2", optionalNumber(d.stepCheck.min2));
    c.member("max3", optionalNumber(d.stepCheck.max3));
    c.member("min3", optionalNumber(d.stepCheck.min3));
    c.close();
    o.member("stepCheck", check);
    o.member("stepCheckSeries1", optionalNumber(d.stepCheckSeries1));
    // The verdict is written as a quoted key, or as a bare null without quotes when there is none.
    o.member("verdict", d.verdict ? jsonString(verdictKey(*d.verdict)) : "null");
    o.close();
    return s;
}

// Selects the two hoist scenarios for which runJsonObject adds ratedRopeSpeed to the coefficients.
bool isBrakingHoist(Scenario s) {
    return s == Scenario::HoistLifting || s == Scenario::HoistLowering;
}

// On failure steps keeps its earlier value, because parseWholeNumber writes its result only after
// every check has passed.
bool parseSteps(std::string_view text, int& steps) {
    return parseWholeNumber(text, kMinSteps, kMaxSteps, steps);
}

} // namespace

// Accepts decimal digits only, so a sign, a space or a decimal separator makes it fail. Both
// limits are inclusive, leading zeros are accepted ("007" gives 7), and value is left untouched
// when the function returns false.
bool parseWholeNumber(std::string_view text, int low, int high, int& value) {
    // At most 9 digits: the value fits an int before the range is checked.
    if (text.empty() || text.size() > 9)
        return false;
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        // Shifts the digits read so far one place and adds the next: "250" goes through 2, 25 and
        // 250.
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

std::string_view mechanismName(Mechanism m) {
    return m == Mechanism::Travel ? "travel" : "hoisting";
}

// Both start-up scenarios share the name "startup", so a name identifies a scenario only together
// with its mechanism. These texts serve both as command-line values and as output labels, so
// changing one changes what parseScenario accepts.
std::string_view scenarioName(Scenario s) {
    switch (s) {
    case Scenario::TravelStartUp:
    case Scenario::HoistStartUp:
        return "startup";
    case Scenario::TravelBraking:
        return "braking";
    case Scenario::HoistLifting:
        return "braking-lifting";
    case Scenario::HoistLowering:
        return "braking-lowering";
    }
    // Reached only for a value outside the cases above; an enumerator added without a case would
    // end up here with an empty name.
    return "";
}

// Searches only the scenarios of the given mechanism, which is what resolves the shared name
// "startup". It compares against scenarioName, so input and output spellings cannot drift apart.
// On failure out is unchanged.
bool parseScenario(Mechanism m, std::string_view name, Scenario& out) {
    for (const Scenario s : scenariosOf(m))
        if (scenarioName(s) == name) {
            out = s;
            return true;
        }
    return false;
}

ScenarioInput topicInput(Mechanism m, int topic) {
    return convertTopic(m, topic);
}

// Keeps empty parts, so n separators give n + 1 parts: "a;;b" yields "a", "" and "b", and an empty
// text yields one empty part. The parts are views into text, which must stay alive as long as they
// are used.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t sep = text.find(separator, start);
        // When no separator is left, npos is passed as the length and substr takes everything up
        // to the end.
        parts.push_back(text.substr(start, sep == std::string_view::npos ? sep : sep - start));
        if (sep == std::string_view::npos)
            return parts;
        start = sep + 1;
    }
}

// Reads the values in field order, the first into field 0. A wrong count throws
// std::invalid_argument, which execute reports together with the short usage and status 2.
ScenarioInput valuesInput(Mechanism m, std::string_view values) {
    // Only one empty part at the end is dropped: "1;2;" counts as two values, but "1;2;;" still
    // counts as three. The size check below keeps a completely empty list at one part.
    std::vector<std::string_view> parts = splitAt(values, ';');
    // One trailing ";" is tolerated (lists copied from a spreadsheet often end so).
    if (parts.size() > 1 && parts.back().empty())
        parts.pop_back();
    const int expected = fieldCount(m);
    if (static_cast<int>(parts.size()) != expected)
        throw std::invalid_argument("--values needs " + std::to_string(expected) +
                                    " values separated by \";\", got " +
                                    std::to_string(parts.size()));
    ScenarioInput in;
    in.mechanism = m;
    for (int i = 0; i < expected; ++i)
        in.field(i) = textToDouble(parts[static_cast<std::size_t>(i)]);
    return in;
}

void writeCsv(const ScenarioResult& r, std::ostream& out) {
    std::string s;
    // An estimate to avoid repeated reallocation, not a limit: 100 steps reserve 100 * 80 + 64 =
    // 8064 bytes, and longer text still fits because the string grows.
    s.reserve(static_cast<std::size_t>(r.steps) * 80 + 64);
    s += "i,Czas [s],";
    s += seriesTitle(r.scenario, 1);
    s += ',';
    s += seriesTitle(r.scenario, 2);
    s += ',';
    s += seriesTitle(r.scenario, 3);
    s += '\n';
    // The result's points are counted from 1 to steps inclusive, and the same number is printed in
    // the first column.
    for (int i = 1; i <= r.steps; ++i) {
        s += std::to_string(i);
        s += ',';
        s += num(r.x(i));
        s += ',';
        s += num(r.s1(i));
        s += ',';
        s += num(r.s2(i));
        s += ',';
        s += num(r.s3(i));
        s += '\n';
    }
    out << s;
}

void writeJson(const ScenarioResult& r, const RunDynamics& d, std::ostream& out) {
    out << runJsonObject(r, d, true) + '\n';
}

// Builds one complete object without a trailing newline, so it can also be embedded in a larger
// document; writeJson adds the newline. Each nested object is built in its own string and closed
// before it becomes a member of root.
std::string runJsonObject(const ScenarioResult& r, const RunDynamics& d, bool withSeries) {
    std::string s;
    s.reserve((withSeries ? static_cast<std::size_t>(r.steps) * 90 : 0) + 2048);
    JsonObject root(s);
    root.member("mechanism", jsonString(r.travelMechanism() ? "travel" : "hoisting"));
    root.member("scenario", jsonString(scenarioName(r.scenario)));
    root.member("steps", std::to_string(r.steps));

    std::string coefficients;
    JsonObject c(coefficients);
    // Only the coefficients of the run's own mechanism are written, so the set of keys in this
    // object differs between travel and hoisting.
    if (r.travelMechanism()) {
        const TravelCoefficients& t = r.travel;
        c.number("I1", t.I1);
        c.number("I2", t.I2);
        c.number("M1", t.M1);
        c.number("M2", t.M2);
        c.number("k", t.k);
        c.number("h", t.h);
        c.number("omega0", t.omega0);
        c.number("dt", t.dt);
    } else {
        const HoistCoefficients& h = r.hoist;
        c.number("totalRatio", h.totalRatio);
        c.number("reducedInertia", h.reducedInertia);
        c.number("m1", h.m1);
        c.number("m2", h.m2);
        c.number("S1", h.S1);
        c.number("S2", h.S2);
        c.number("k", h.k);
        c.number("h", h.h);
        c.number("dt", h.dt);
        c.number("omega0", h.omega0);
        if (isBrakingHoist(r.scenario))
            c.number("ratedRopeSpeed", h.ratedRopeSpeed);
    }
    c.close();
    root.member("coefficients", coefficients);
    root.member("extremes", extremesJson(r.extremes));

    std::string scaling;
    JsonObject sc(scaling);
    // A scaling that failed does not fail the run: its object then holds a single "error" member
    // in place of the six figures, and the rest of the document is still written.
    if (r.scalingOk) {
        sc.number("range2", r.scaling.range2);
        sc.number("range1", r.scaling.range1);
        sc.number("scaleFactor", r.scaling.scaleFactor);
        sc.number("centre2", r.scaling.centre2);
        sc.number("centre1", r.scaling.centre1);
        sc.number("scaleOffset", r.scaling.scaleOffset);
    } else {
        sc.member("error", jsonString(r.scalingError));
    }
    sc.close();
    root.member("scaling", scaling);

    // What the results window's two readouts would show for each item of its lists.
    std::string readouts;
    JsonObject ro(readouts);
    // Travel and hoisting have separate coefficient lists, so the length is taken from the list in
    // use. The same k then picks the label and is passed on as the index of the text, which keeps
    // the two paired.
    const bool travel = r.travelMechanism();
    const std::size_t coefficientItems =
        travel ? kTravelCoefficientItems.size() : kHoistCoefficientItems.size();
    for (std::size_t k = 0; k < coefficientItems; ++k) {
        std::string text;
        const int index = static_cast<int>(k);
        const bool shown = travel ? travelCoefficientText(r.travel, index, text)
                                  : hoistCoefficientText(r.hoist, index, text);
        if (shown) // the blank item shows nothing
            ro.member(travel ? kTravelCoefficientItems[k].text : kHoistCoefficientItems[k].text,
                      jsonString(text));
    }
    // Unlike the coefficients, every extreme item is written, without a test for a blank one.
    const auto& extremeItems = travel ? kTravelExtremeItems : kHoistExtremeItems;
    for (std::size_t k = 0; k < extremeItems.size(); ++k)
        ro.member(extremeItems[k].text,
                  jsonString(extremeText(r.extremes, static_cast<int>(k), travel)));
    ro.close();
    root.member("readouts", readouts);
    root.member("dynamics", dynamicsJson(d));

    if (withSeries) {
        std::string series = "{";
        // Appends one named array to the series object. The accessor comes in as a generic
        // parameter because each of the four lambdas below has its own type.
        const auto array = [&](const char* key, auto value) {
            // The text starts as a lone brace, so a length above 1 means that an array is already
            // there and a comma is needed.
            if (series.size() > 1)
                series += ',';
            series += jsonString(key);
            series += ":[";
            for (int i = 1; i <= r.steps; ++i) {
                if (i > 1)
                    series += ',';
                series += num(value(i));
            }
            series += ']';
        };
        array("x", [&](int i) { return r.x(i); });
        array("s1", [&](int i) { return r.s1(i); });
        array("s2", [&](int i) { return r.s2(i); });
        array("s3", [&](int i) { return r.s3(i); });
        series += '}';
        root.member("series", series);
    }
    root.close();
    return s;
}

// Runs each scenario of the mechanism for each topic, with rows ordered by topic and then by
// scenario. The caller's arrays are reused for every run, so whatever is needed later must be kept
// in the row itself.
std::vector<TopicRow> runAllTopics(Mechanism m, int steps, ResultArrays& arrays) {
    std::vector<TopicRow> rows;
    const auto scratch = std::make_unique<ResultArrays>(); // the step checks' runs
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        for (const Scenario s : scenariosOf(m)) {
            TopicRow row;
            // Assigns only the RunSummary part of the row, so topic and scenario have to be filled
            // in separately afterwards.
            static_cast<RunSummary&>(row) =
                summariseRun(topicInput(m, topic), s, steps, arrays, *scratch);
            row.topic = topic;
            row.scenario = s;
            rows.push_back(row);
        }
    }
    return rows;
}

// Formats the rows that runAllTopics made. Any format other than Csv and Json ends in the text
// table; parseCommandLine refuses csv-pl for all topics, so that format does not come here from
// the command line.
void writeTopicRows(const std::vector<TopicRow>& rows, Mechanism m, int steps, OutputFormat format,
                    std::ostream& out) {
    // Pairs a row with its two leading cells, topic and scenario, in the order of the column
    // headings given to summaryTable. Only the text branch uses it.
    const auto summary = [](const TopicRow& row) {
        return SummaryRow{row,
                          {std::to_string(row.topic), std::string(scenarioName(row.scenario))}};
    };
    std::string s;
    if (format == OutputFormat::Csv) {
        s += "topic,scenario";
        s += kSummaryCsvColumns;
        s += '\n';
        for (const TopicRow& row : rows)
            s += std::to_string(row.topic) + ',' + std::string(scenarioName(row.scenario)) +
                 summaryCsvCells(row) + '\n';
    } else if (format == OutputFormat::Json) {
        JsonObject root(s);
        root.member("mechanism", jsonString(mechanismName(m)));
        root.member("steps", std::to_string(steps));
        std::string list = "[";
        for (const TopicRow& row : rows) {
            if (list.size() > 1)
                list += ',';
            // Writes straight into the list, after the comma, so no temporary string is needed.
            // The object must be closed before the next pass appends to the same string.
            JsonObject o(list);
            o.member("topic", std::to_string(row.topic));
            o.member("scenario", jsonString(scenarioName(row.scenario)));
            // A run that failed carries only its error text, so a reader of the JSON must test for
            // "error" before looking for dt, extremes or dynamics.
            if (row.error.empty()) {
                o.number("dt", row.dt);
                o.member("extremes", extremesJson(row.extremes));
                o.member("dynamics", dynamicsJson(row.dynamics));
            } else {
                o.member("error", jsonString(row.error));
            }
            o.close();
        }
        list += ']';
        root.member("runs", list);
        root.close();
        s += '\n';
    } else {
        std::vector<SummaryRow> table;
        for (const TopicRow& row : rows)
            table.push_back(summary(row));
        s = summaryTable({{"topic", false}, {"scenario", true}}, table, m);
    }
    out << s;
}

// Merges part into to, so several extensions can act as one. Options and usage lines are appended
// and callbacks are chained, with those already in to running first. The part is taken by value so
// that its callbacks can be moved into the chain.
void addExtension(SimExtension& to, SimExtension part) {
    to.valueOptions.insert(to.valueOptions.end(), part.valueOptions.begin(),
                           part.valueOptions.end());
    to.usageLines += part.usageLines;
    if (part.check) {
        if (to.check)
            to.check = [first = std::move(to.check),
                        second = std::move(part.check)](const CommandLine& cl) {
                // The second check runs only if the first finds no problem, so the user sees one
                // message at a time. The old callback was moved into the lambda before the lambda
                // replaces it.
                std::string problem = first(cl);
                return problem.empty() ? second(cl) : problem;
            };
        else
            to.check = std::move(part.check);
    }
    to.allScenarioOptions.insert(to.allScenarioOptions.end(), part.allScenarioOptions.begin(),
                                 part.allScenarioOptions.end());
    if (part.onRecords) {
        if (to.onRecords)
            to.onRecords = [first = std::move(to.onRecords), second = std::move(part.onRecords)](
                               const CommandLine& cl, const std::vector<SimRecord>& records,
                               std::ostream& err) {
                // A nonzero status from the first callback is returned at once and the second is
                // skipped; afterRun is chained below by the same rule.
                const int status = first(cl, records, err);
                return status != 0 ? status : second(cl, records, err);
            };
        else
            to.onRecords = std::move(part.onRecords);
    }
    if (part.afterRun) {
        if (to.afterRun)
            to.afterRun = [first = std::move(to.afterRun), second = std::move(part.afterRun)](
                              const CommandLine& cl, const ScenarioResult& r, std::ostream& err) {
                const int status = first(cl, r, err);
                return status != 0 ? status : second(cl, r, err);
            };
        else
            to.afterRun = std::move(part.afterRun);
    }
}

namespace {

// The synopsis: the first part of the usage, which an argument error repeats.
constexpr const char* kSynopsis =
    "Usage:\n"
    "  kolvera-sim --mechanism travel|hoisting (--topic N | --values \"v1;v2;...\")\n"
    "              --scenario S [--steps N] [--format csv|csv-pl|json]\n"
    "  kolvera-sim --mechanism travel|hoisting (--topic N | --values \"v1;v2;...\")\n"
    "              --scenario S --vary LABEL=FROM:TO:COUNT [--steps N]\n"
    "              [--format csv|csv-pl|json|text]\n"
    "  kolvera-sim --mechanism travel|hoisting --topic all [--steps N]\n"
    "              [--format text|csv|json]\n"
    "  kolvera-sim --records FILE --scenario S|all [--line N] [--steps N]\n"
    "              [--format csv|json|text]\n"
    "  kolvera-sim --records FILE --scenario S [--line N] --vary LABEL=FROM:TO:COUNT\n"
    "              [--steps N] [--format csv|json|text]\n"
    "  kolvera-sim --mechanism travel|hoisting --topic N --save-record FILE\n"
    "  kolvera-sim --help\n";

} // namespace

// Printed after an argument error, where the full option list would bury the message.
std::string shortUsage() {
    return std::string(kSynopsis) + "Run 'kolvera-sim --help' for the options.\n";
}

std::string usage(const SimExtension& ext) {
    std::string u =
        std::string(kSynopsis) +
        "\n"
        "  S: startup or braking (travel); startup, braking-lifting or\n"
        "     braking-lowering (hoisting)\n"
        "  --topic N   built-in topic 1..20\n"
        "  --values    the 19 (travel) or 25 (hoisting) values in the order of the entry\n"
        "              form, separated by \";\", with a decimal comma (\"3,3\")\n"
        "  --steps N   integration steps and points, 1..100000 (default 100)\n"
        "  --vary      the record run with the parameter LABEL (entry-form label or\n"
        "              topic-table spelling) set to COUNT (2..1000) values evenly spaced\n"
        "              from FROM to TO (decimal comma); one row per value: dt and the\n"
        "              six extremes, or the fault\n"
        "  --format    csv (default for one scenario or a study), json, or text (default\n"
        "              for all; also for a study);\n"
        "              csv-pl: one scenario for a spreadsheet in Polish conventions\n"
        "              (\";\" between cells, decimal comma), as the results window saves it;\n"
        "              with --vary the study as the parameter window saves it (value, dt,\n"
        "              extremes, dynamic and static factors, period, verdict)\n"
        "  --records   a record file (\"Dane Kolvera\", .csv): every record in file order;\n"
        "              the file is checked whole before the first run\n"
        "  --line N    with --records: only the record that begins on line N of the\n"
        "              file (needed for a study when the file holds several records)\n"
        "  --save-record  writes the topic as a record file, a start for variants\n";
    // Inserted verbatim between the built-in options and the exit status, so an extension has to
    // supply its own indentation and line breaks.
    u += ext.usageLines;
    u += "\nExit status: 0 done, 1 floating-point fault, invalid value or refused file, 2 wrong\n"
         "arguments.\n";
    return u;
}

// Returns an empty string on success and otherwise the message to show. The arguments are first
// collected into a map and checked afterwards, so their order does not matter for the later rules.
// Outside the record-file branch, which passes out on to parseRecordOptions, out is assigned only
// on success.
std::string parseCommandLine(const std::vector<std::string>& args, CommandLine& out,
                             const SimExtension& ext) {
    CommandLine cl;
    std::map<std::string, std::string> given;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string name = args[k];
        // Help ends parsing at once, so arguments after it are not checked. An error in an
        // argument before it is still reported first.
        if (name == "--help" || name == "-h") {
            cl.help = true;
            out = cl;
            return {};
        }
        std::string value;
        bool hasValue = false;
        // Splits at the first "=" only, so "--vary=L=1:2:3" gives the name "--vary" and the value
        // "L=1:2:3". An empty value as in "--topic=" still counts as given.
        if (const std::size_t eq = name.find('=');
            name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        static const char* const kOptions[] = {
            "--mechanism", "--topic",   "--values",      "--scenario", "--steps",
            "--format",    "--records", "--save-record", "--vary",     "--line"};
        const bool known =
            std::find(std::begin(kOptions), std::end(kOptions), name) != std::end(kOptions) ||
            std::find(ext.valueOptions.begin(), ext.valueOptions.end(), name) !=
                ext.valueOptions.end();
        if (!known)
            return "unknown argument '" + args[k] + "'";
        if (!hasValue) {
            if (k + 1 >= args.size())
                return name + " needs a value";
            // The next argument is taken as the value whatever it looks like, even if it starts
            // with dashes, and the loop then skips it.
            value = args[++k];
        }
        // The name has already lost any "=value" part, so "--steps=5 --steps 6" is caught as a
        // repetition too.
        if (given.count(name))
            return name + " given twice";
        given[name] = value;
    }
    if (args.empty())
        return "no arguments";
    // Has to come before the record branch below, which would otherwise pass the pair on to
    // parseRecordOptions.
    if (given.count("--vary") && given.count("--save-record"))
        return "--vary needs one record: --topic N, --values or --records";
    if (given.count("--records") || given.count("--save-record")) {
        // The options covering every scenario (a report) serve record files too, but not
        // a study, which is about one scenario.
        std::map<std::string, std::string> own = given;
        std::map<std::string, std::string> extra;
        if (given.count("--vary"))
            for (const std::string& o : ext.valueOptions)
                if (given.count(o))
                    return o + " is not used with --vary";
        if (given.count("--records") && !given.count("--vary"))
            for (const std::string& o : ext.allScenarioOptions)
                if (const auto it = own.find(o); it != own.end()) {
                    // The value is copied before the erase, which invalidates the iterator. Moving
                    // the option out of own keeps it from parseRecordOptions, and it reaches the
                    // extension through out.extra.
                    extra[o] = it->second;
                    own.erase(it);
                }
        const std::string problem = parseRecordOptions(own, out);
        if (problem.empty())
            out.extra = extra;
        return problem;
    }

    const auto has = [&](const char* n) { return given.count(n) != 0; };
    if (has("--line"))
        return "--line is used with --records";
    if (!has("--mechanism"))
        return "--mechanism is required";
    if (given["--mechanism"] == "travel")
        cl.mechanism = Mechanism::Travel;
    else if (given["--mechanism"] == "hoisting")
        cl.mechanism = Mechanism::Hoisting;
    else
        return "--mechanism must be travel or hoisting";

    // The two flags are equal both when neither option is given and when both are, so one test
    // refuses both cases.
    if (has("--topic") == has("--values"))
        return "give either --topic or --values";
    if (has("--topic")) {
        const std::string& t = given["--topic"];
        if (t == "all") {
            cl.allTopics = true;
        } else {
            int n = 0;
            if (!parseWholeNumber(t, 1, kTopicCount, n))
                return "--topic must be 1..20 or all";
            cl.topic = n;
        }
    } else {
        cl.hasValues = true;
        cl.values = given["--values"];
    }

    if (has("--scenario")) {
        if (cl.allTopics)
            return "--scenario is not used with --topic all (every scenario is run)";
        if (!parseScenario(cl.mechanism, given["--scenario"], cl.scenario))
            return cl.mechanism == Mechanism::Travel
                       ? "--scenario must be startup or braking for travel"
                       : "--scenario must be startup, braking-lifting or braking-lowering "
                         "for hoisting";
        cl.hasScenario = true;
    } else if (!cl.allTopics) {
        // The scenario may be left out when an extension option that covers all scenarios is
        // given. hasScenario then stays false, and execute stops after the extension's onRecords
        // callback.
        bool coversAll = false;
        for (const std::string& o : ext.allScenarioOptions)
            coversAll = coversAll || has(o.c_str());
        if (!coversAll)
            return "--scenario is required";
    }

    if (has("--steps") && !parseSteps(given["--steps"], cl.steps))
        return "--steps must be a whole number from 1 to 100000";

    if (has("--vary")) {
        if (cl.allTopics)
            return "--vary needs one record: --topic N, --values or --records";
        if (const std::string problem = parseVaryStudy(cl.mechanism, given["--vary"], cl.vary);
            !problem.empty())
            return problem;
        cl.hasVary = true;
        // An extension's options are refused for a study, so a study never reaches the extension
        // with options of its own set.
        for (const std::string& o : ext.valueOptions)
            if (has(o.c_str()))
                return o + " is not used with --vary";
    }

    // The default depends on whether all topics are run, so it is chosen after --topic has been
    // read and before --format may replace it.
    cl.format = cl.allTopics ? OutputFormat::Text : OutputFormat::Csv;
    if (has("--format")) {
        const std::string& f = given["--format"];
        cl.hasFormat = true;
        if (f == "csv")
            cl.format = OutputFormat::Csv;
        else if (f == "csv-pl" && !cl.allTopics)
            cl.format = OutputFormat::CsvPl;
        else if (f == "json")
            cl.format = OutputFormat::Json;
        else if (f == "text" && (cl.allTopics || cl.hasVary))
            cl.format = OutputFormat::Text;
        else
            return cl.allTopics ? "--format must be text, csv or json"
                   : cl.hasVary ? "--format must be text, csv, csv-pl or json"
                                : "--format must be csv, csv-pl or json";
    }
    // Only options that were actually given are copied, so a callback can tell a missing option
    // from one with an empty value.
    for (const std::string& o : ext.valueOptions)
        if (has(o.c_str()))
            cl.extra[o] = given[o];
    // Runs last, so the extension sees a command line that is complete and has passed the built-in
    // checks. Its message is returned in the same way as the built-in ones.
    if (ext.check)
        if (std::string problem = ext.check(cl); !problem.empty())
            return problem;
    out = cl;
    return {};
}

// The order of the branches decides the action: help comes first, then record files, then saving a
// record, and only then the runs on a topic or on given values.
int execute(const CommandLine& cl, std::ostream& out, std::ostream& err, const SimExtension& ext) {
    if (cl.help) {
        out << usage(ext);
        return 0;
    }
    if (!cl.recordsFile.empty() && !cl.recordsVary.empty())
        return executeRecordsVary(cl, out, err);
    if (!cl.recordsFile.empty()) {
        if (ext.onRecords) {
            // A file that is refused is reported by executeRecords below.
            std::vector<SimRecord> records;
            try {
                const RecordFile file = readRecordFile(cl.recordsFile, EmptyCells::Refuse);
                // Keeps what follows the last "/", so "data/a.csv" gives "a.csv"; a name without a
                // slash is used whole.
                const std::size_t slash = cl.recordsFile.rfind('/');
                const std::string fileName =
                    slash == std::string::npos ? cl.recordsFile : cl.recordsFile.substr(slash + 1);
                // A recordLine of 0 selects every record; any other value keeps only the record
                // that begins on that line.
                for (std::size_t r = 0; r < file.size(); ++r)
                    if (cl.recordLine == 0 || file.line(r) == cl.recordLine)
                        records.push_back({file.values(r), RecordOrigin{0, fileName}, file.line(r),
                                           std::string(file.name(r))});
            } catch (const KolveraError&) {
                // Records gathered before the fault are dropped, so the extension is not called
                // with part of a file.
                records.clear();
            }
            if (!records.empty())
                if (const int status = ext.onRecords(cl, records, err); status != 0)
                    return status;
        }
        return executeRecords(cl, out, err);
    }
    if (!cl.saveRecordFile.empty())
        return executeSaveRecord(cl, err);
    const auto arrays = std::make_unique<ResultArrays>();
    try {
        // The extension receives its records before any simulation here, in the same form whether
        // they come from topics or from given values. A topic record carries its topic number as
        // its origin.
        if (ext.onRecords) {
            std::vector<SimRecord> records;
            if (cl.allTopics) {
                for (int topic = 1; topic <= kTopicCount; ++topic)
                    records.push_back(
                        {topicInput(cl.mechanism, topic), RecordOrigin{topic, {}}, 0, {}});
            } else if (cl.hasValues) {
                records.push_back({valuesInput(cl.mechanism, cl.values), RecordOrigin{}, 0, {}});
            } else {
                records.push_back(
                    {topicInput(cl.mechanism, cl.topic), RecordOrigin{cl.topic, {}}, 0, {}});
            }
            const int status = ext.onRecords(cl, records, err);
            if (status != 0)
                return status;
        }
        if (!cl.allTopics && !cl.hasScenario)
            return 0; // the extension's job was the whole job
        if (cl.allTopics) {
            const std::vector<TopicRow> rows = runAllTopics(cl.mechanism, cl.steps, *arrays);
            // The table is written in full, failed rows included, before the faults are listed.
            // One failed run makes the status 1 but does not hide the results of the others.
            writeTopicRows(rows, cl.mechanism, cl.steps, cl.format, out);
            int status = 0;
            for (const TopicRow& row : rows)
                if (!row.error.empty()) {
                    err << "kolvera-sim: topic " << row.topic << ' ' << scenarioName(row.scenario)
                        << ": " << row.error << '\n';
                    status = 1;
                }
            return status;
        }
        const ScenarioInput input = cl.hasValues ? valuesInput(cl.mechanism, cl.values)
                                                 : topicInput(cl.mechanism, cl.topic);
        if (cl.hasVary)
            return executeVary(input, cl.mechanism, cl.scenario, cl.steps, cl.vary, cl.format, out,
                               err);
        const ScenarioResult r = runScenario(input, cl.scenario, cl.steps, *arrays);
        // Evaluated only for JSON, the one format here that needs the dynamics. It works in
        // separate scratch arrays, so its extra runs do not overwrite the series of r that are
        // still to be written.
        const auto dynamicsOf = [&] {
            const auto scratch = std::make_unique<ResultArrays>();
            return computeRunDynamics(completedRun(input, r), *scratch);
        };
        // Runs before anything is written to out, so a nonzero status ends the command without
        // result output.
        if (ext.afterRun) {
            const int status = ext.afterRun(cl, r, err);
            if (status != 0)
                return status;
        }
        if (cl.format == OutputFormat::Json)
            writeJson(r, dynamicsOf(), out);
        else if (cl.format == OutputFormat::CsvPl)
            out << runTableCsv(r.scenario, *r.arrays, r.steps, r.dt());
        else
            writeCsv(r, out);
        return 0;
    } catch (const std::invalid_argument& e) {
        // Covers input that could only be judged while running, such as a wrong number of values,
        // and is treated like an argument error: usage and status 2.
        err << "kolvera-sim: " << e.what() << '\n' << shortUsage();
        return 2;
    } catch (const KolveraError& e) {
        // The command itself was well formed, so the message comes without the usage and the
        // status is 1.
        err << "kolvera-sim: " << e.what() << '\n';
        return 1;
    }
}

// Runs one record once for each value of the varied field. A value that fails leaves its error in
// its row and the remaining values still run; the rows are written first, then each fault goes to
// err and the status becomes 1.
int executeVary(const MechanismRecord& record, Mechanism m, Scenario s, int steps,
                const VaryStudy& study, OutputFormat format, std::ostream& out, std::ostream& err) {
    if (format == OutputFormat::CsvPl) {
        // The study as the parameter window's "Zapisz badanie..." writes it.
        StudyArrays arrays;
        std::vector<StudyRow> rows;
        for (const double value : varyValues(study))
            rows.push_back(runStudyRow(record, s, steps, study.field, value, arrays));
        out << studyCsvPl(rows, m, study.field);
        int status = 0;
        for (const StudyRow& row : rows)
            if (!row.error.empty()) {
                err << "value " << formatGeneral(row.value, 15) << ": " << row.error << '\n';
                status = 1;
            }
        return status;
    }
    // Formats other than csv-pl take this path, where runVary makes all the rows in one call and
    // writeVaryRows picks the layout by format.
    const auto arrays = std::make_unique<ResultArrays>();
    const std::vector<VaryRow> rows = runVary(record, s, steps, study, *arrays);
    writeVaryRows(rows, study, m, format, out);
    int status = 0;
    for (const VaryRow& row : rows)
        if (!row.error.empty()) {
            err << "kolvera-sim: value " << formatGeneral(row.value, 15) << ": " << row.error
                << '\n';
            status = 1;
        }
    return status;
}

// Joins parsing and execution: a parsing problem is reported with the short usage and status 2
// before anything runs, and otherwise the status of execute is passed on.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SimExtension& ext) {
    CommandLine cl;
    const std::string problem = parseCommandLine(args, cl, ext);
    if (!problem.empty()) {
        err << "kolvera-sim: " << problem << '\n' << shortUsage();
        return 2;
    }
    return execute(cl, out, err, ext);
}

// This and the functions below give other code the file-local formatters, so numbers and JSON
// produced elsewhere match the output written here.
std::string numberText(double v) {
    return num(v);
}

// The result already includes its quotes, so callers must not add their own.
std::string jsonText(std::string_view s) {
    return jsonString(s);
}

std::string extremesJsonText(const SeriesExtremes& e) {
    return extremesJson(e);
}

std::string dynamicsJsonText(const RunDynamics& d) {
    return dynamicsJson(d);
}

} // namespace kolvera::sim
