/*
 * Turns a parsed command into one action and an exit status. runCommandLine settles the arguments,
 * execute deals first with the jobs that need no records read here (help, saving a topic, the
 * check, the kit), then has readRecords fill one SourceRecords, which act borrows for the rest of
 * the command. In act the order matters: the refusals come first, then the report, then the
 * numbers, so a command refused there has drawn and written nothing but its message. Results go to
 * `out` and messages to `err`.
 */
#include "tools/sim/run.h"

#include "core/errors.h"
#include "analysis/notes.h"
#include "analysis/runtable.h"
#include "tools/sim/kit.h"
#include "tools/sim/sources.h"
#include "tools/sim/study.h"
#include "tools/sim/tables.h"
#include "tools/sim/writers.h"

#include <memory>
#include <ostream>
#include <stdexcept>

namespace kolvera::sim {

namespace {

// Returns the status along with writing the message, so a caller can refuse in a single return
// statement.
int refuse(const std::string& problem, std::ostream& err) {
    err << "kolvera-sim: " << problem << '\n';
    return kWrongArguments;
}

// One record with one scenario: the chart (if asked for) and then the points.
int runSingle(const Command& c, const MechanismRecord& record, Scenario s, std::ostream& out,
              std::ostream& err, const Drawer& draw) {
    // Holds the run that is written at the end, so it must outlive the last use of `r`. The other
    // runs go to `scratch`, which keeps them from overwriting this one.
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>(); // the step check's and search's runs
    int steps = c.steps;
    try {
        // When the search gives no step count, `steps` keeps the count of the command.
        if (c.autoSteps)
            if (const std::optional<int> n = coveringSteps(s, record, c.steps, *scratch))
                steps = *n;
    } catch (const FloatingPointError&) {
        // The run below meets the same fault.
    }
    ScenarioResult r;
    try {
        r = runScenario(record, s, steps, *arrays);
    } catch (const FloatingPointError& e) {
        // The fault in the program's words too, and in JSON the run's object with it.
        const std::string cause = explainRunFault(s, record);
        // `steps` here is the count after the search, so the JSON object names the count the
        // faulted run really used, which may differ from the one in the command.
        if (c.format == OutputFormat::Json)
            out << faultJsonObject(record, s, steps, e.what()) << '\n';
        err << "kolvera-sim: " << e.what() << '\n';
        if (!cause.empty())
            err << "kolvera-sim: " << cause << '\n';
        return kProgramFault;
    }
    // Drawn before anything is written to `out`: a chart that fails ends the command with its own
    // status and no numbers.
    if (c.chart)
        if (const int status = draw(ChartDrawing{*c.chart, &r}, err); status != kDone)
            return status;
    std::optional<SwayAnalysis> sway;
    // Reading the travel half of the record and of the result is right because act refuses a rope
    // for the other mechanism.
    if (c.rope)
        sway = analyseSway(s, record.travel, r.travel, r.steps, *c.rope);
    const SwayAnalysis* swayShown = sway ? &*sway : nullptr;
    if (c.format == OutputFormat::Json) {
        // `scratch` is free again at this point, since the step search has finished with it; the
        // run in `arrays` is still needed and must not be passed here.
        const RunDynamics d = computeRunDynamics(completedRun(record, r), *scratch);
        std::optional<HoistFactor> hoist;
        // The classes may be given with another hoisting scenario; the factor is then left out and
        // writeJson gets a null pointer.
        if (c.hoistClasses && s == Scenario::HoistStartUp)
            hoist = computeHoistFactor(record.hoist, d, *c.hoistClasses);
        writeJson(r, d, out, swayShown, hoist ? &*hoist : nullptr);
    } else if (c.format == OutputFormat::CsvPl) {
        out << runTableCsv(r.scenario, *r.arrays, r.steps, r.dt());
    } else {
        writeCsv(r, out, swayShown);
    }
    // A sway analysis that could not be made is the program's own message (the output
    // says where).
    if (sway && !sway->figures.hasFigures()) {
        // Comes after the output on purpose: the run itself succeeded and stays written, and only
        // the status and the message tell of the sway.
        err << "kolvera-sim: " << swayNotes(sway->figures).front() << '\n';
        return kProgramFault;
    }
    return kDone;
}

// The records read: what the file allows, then the report, then the numbers.
int act(const Command& c, const SourceRecords& read, std::ostream& out, std::ostream& err,
        const Drawer& draw) {
    // Null for a topic, typed values or every topic, so the later tests of `file` also tell the
    // kind of source.
    const auto* file = std::get_if<RecordFileRecords>(&c.source);
    if (c.study && file && read.records.size() != 1) {
        std::vector<int> lines;
        for (const SimRecord& r : read.records)
            lines.push_back(r.line);
        return refuse(studyNeedsOneRecord(file->path, lines), err);
    }
    // Two different results: no value means the scenario does not fit the mechanism and is
    // refused, while an empty list is valid and means that no numbers are wanted after the report.
    const std::optional<std::vector<Scenario>> scenarios = chosenScenarios(c, read.mechanism);
    if (!scenarios)
        return refuse(scenarioNotOfFile(read.mechanism, c.study.has_value()), err);
    if (c.rope && read.mechanism != Mechanism::Travel)
        return refuse(ropeNotOfFile(), err);
    if (c.hoistClasses && read.mechanism != Mechanism::Hoisting)
        return refuse(hoistClassesNotOfFile(), err);
    // Parsed before the report is drawn, so a study that cannot be read is refused before any
    // drawing starts.
    std::optional<VaryStudy> study;
    if (c.study) {
        std::string problem;
        study = parseVaryStudy(read.mechanism, *c.study, problem);
        if (!study)
            return refuse(problem, err);
    }
    if (c.report) {
        ReportDrawing report;
        report.path = *c.report;
        // Borrowed, not copied: `read` has to stay alive and unchanged for as long as the drawing
        // uses it.
        report.records = &read.records;
        report.steps = c.steps;
        report.autoSteps = c.autoSteps;
        report.answerKey = std::holds_alternative<EveryTopic>(c.source);
        report.typedValues = std::holds_alternative<TypedValues>(c.source);
        report.rope = c.rope;
        report.hoistClasses = c.hoistClasses.value_or(HoistFactorChoice{});
        if (const int status = draw(report, err); status != kDone)
            return status;
    }
    if (scenarios->empty())
        return kDone; // the report was the whole job
    // Tested before the tables, because a study of a record file also has `file` set and would
    // otherwise end as a table of one row.
    if (study)
        return runStudy(read.records.front().record, scenarios->front(), c.steps, *study, c.format,
                        out, err, c.rope, c.hoistClasses);
    if (std::holds_alternative<EveryTopic>(c.source))
        return runTopicTable(read, c.steps, c.autoSteps, c.format, out, err, c.rope,
                             c.hoistClasses);
    if (file)
        return runRecordTable(read, *scenarios, c.steps, c.autoSteps, c.format, out, err, c.rope,
                              c.hoistClasses);
    // A single topic or typed values remain here, and readRecords gives exactly one record for
    // either, so front() is valid.
    return runSingle(c, read.records.front().record, scenarios->front(), out, err, draw);
}

} // namespace

int execute(const Command& c, std::ostream& out, std::ostream& err, const Drawer& draw) {
    if (c.help) {
        out << usage();
        return kDone;
    }
    // std::get throws when the source is another kind, so a command with saveRecord set must carry
    // a TopicRecord.
    if (c.saveRecord)
        return saveTopicRecord(std::get<TopicRecord>(c.source), *c.saveRecord, err);
    if (c.check)
        return runCheck(*c.check, out, err, draw);
    if (c.kit) {
        try {
            return runKit(c, out, err, draw);
        } catch (const KolveraError& e) {
            err << "kolvera-sim: " << e.what() << '\n';
            return kProgramFault;
        }
    }
    // Covers the reading and the whole action. A std::invalid_argument, as typed values can raise,
    // counts as wrong arguments and brings the short usage; a KolveraError counts as a program
    // fault and does not.
    try {
        SourceRecords read;
        if (const int status = readRecords(c.source, read, err); status != kDone)
            return status;
        return act(c, read, out, err, draw);
    } catch (const std::invalid_argument& e) {
        err << "kolvera-sim: " << e.what() << '\n' << shortUsage();
        return kWrongArguments;
    } catch (const KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
        return kProgramFault;
    }
}

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const Drawer& draw) {
    ParsedCommand parsed = parseCommand(args);
    // An empty Drawer is turned into a parse problem here, so that a command needing a drawing
    // stops before it reads or writes anything.
    if (parsed.command && needsDrawing(*parsed.command) && !draw)
        parsed.problem = drawingUnavailable(*parsed.command);
    if (!parsed.problem.empty()) {
        err << "kolvera-sim: " << parsed.problem << '\n' << shortUsage();
        return kWrongArguments;
    }
    // The command is dereferenced unchecked: parseCommand must leave a problem text whenever it
    // gives no command.
    return execute(*parsed.command, out, err, draw);
}

} // namespace kolvera::sim
