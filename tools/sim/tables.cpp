/*
 * Runs many simulations in one call and renders them as a single CSV, JSON or text table, one row
 * per pair of record and scenario. The topic table gathers all its rows before formatting them,
 * while the record table formats CSV and JSON inside the loop and passes them on in pieces. Both
 * reuse two result buffers for the whole loop, so what a row keeps has to be taken before the next
 * run. Fault messages wait until the table is written, and one fault is enough to change the
 * returned status.
 */
#include "tools/sim/tables.h"

#include "core/csvcell.h"
#include "core/errors.h"
#include "analysis/notes.h"
#include "tools/sim/names.h"
#include "tools/sim/summary.h"
#include "tools/sim/writers.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace kolvera::sim {

namespace {

// Output is collected in pieces of this size before it goes to the stream.
constexpr std::size_t kOutputChunk = 1 << 16;

struct TopicRow : RunSummary {
    int topic = 0;
    Scenario scenario = Scenario::TravelStartUp;
};

std::string topicTableText(const std::vector<TopicRow>& rows, Mechanism m, int steps,
                           bool autoSteps, OutputFormat format, bool sway, bool hoist) {
    std::string s;
    if (format == OutputFormat::Csv) {
        // The column texts and the cell helpers are joined on without a comma, so each has to
        // bring its own leading one. Header and rows must test the same flags, or cells shift
        // against their titles.
        s += "topic,scenario" + std::string(kSummaryCsvColumns) +
             (sway ? std::string(kSwayCsvColumns) : std::string()) +
             (hoist ? std::string(kHoistCsvColumns) : std::string()) + '\n';
        for (const TopicRow& row : rows)
            s += std::to_string(row.topic) + ',' + std::string(scenarioName(row.scenario)) +
                 summaryCsvCells(row) + (sway ? swayCsvCells(row.sway) : std::string()) +
                 (hoist ? hoistCsvCells(row.hoistFactor) : std::string()) + '\n';
    } else if (format == OutputFormat::Json) {
        s += "{\"mechanism\":" + jsonText(mechanismName(m)) +
             ",\"steps\":" + std::to_string(steps) +
             ",\"autoSteps\":" + (autoSteps ? "true" : "false") + ",\"runs\":[";
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const TopicRow& row = rows[k];
            // The comma goes before every object but the first, so no rows still give a valid
            // "runs":[] and two give [{...},{...}].
            s += (k > 0 ? ",{\"topic\":" : "{\"topic\":") + std::to_string(row.topic) +
                 ",\"scenario\":" + jsonText(scenarioName(row.scenario)) + summaryJsonMembers(row) +
                 '}';
        }
        s += "]}\n";
    } else {
        std::vector<SummaryRow> table;
        // Takes over just the RunSummary part of the row; topic and scenario become key texts,
        // whose order has to match the titles given to summaryTable.
        for (const TopicRow& row : rows)
            table.push_back(SummaryRow{
                row, {std::to_string(row.topic), std::string(scenarioName(row.scenario))}});
        s = summaryTable({{"topic", false}, {"scenario", true}}, table, m, sway, hoist);
    }
    return s;
}

} // namespace

int runTopicTable(const SourceRecords& topics, int steps, bool autoSteps, OutputFormat format,
                  std::ostream& out, std::ostream& err, std::optional<double> rope,
                  std::optional<HoistFactorChoice> hoist) {
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>(); // the step checks' runs
    std::vector<TopicRow> rows;
    for (const SimRecord& record : topics.records)
        for (const Scenario s : scenariosOf(topics.mechanism)) {
            TopicRow row;
            // This replaces the whole base part of the row, so sway and hoist factor have to be
            // added after it or they would be wiped out.
            static_cast<RunSummary&>(row) =
                autoSteps ? summariseCoveringRun(record.record, s, steps, *arrays, *scratch)
                          : summariseRun(record.record, s, steps, *arrays, *scratch);
            if (rope)
                addSway(row, record.record, s, *swayOptions(rope));
            if (hoist && s == Scenario::HoistStartUp)
                addHoistFactor(row, record.record, s, *hoist);
            row.topic = record.origin.topic;
            row.scenario = s;
            rows.push_back(row);
        }
    out << topicTableText(rows, topics.mechanism, steps, autoSteps, format, rope.has_value(),
                          hoist.has_value());
    int status = kDone;
    // A row is faulty if its run left an error or, failing that, if runFault finds something. The
    // error wins, so a row gets one line at most, and the loop goes on to list the remaining rows.
    for (const TopicRow& row : rows)
        if (!row.error.empty()) {
            err << "kolvera-sim: topic " << row.topic << ' ' << scenarioName(row.scenario) << ": "
                << row.error << (row.cause.empty() ? "" : ": " + row.cause) << '\n';
            status = kProgramFault;
        } else if (const std::string fault = runFault(row); !fault.empty()) {
            err << "kolvera-sim: topic " << row.topic << ' ' << scenarioName(row.scenario) << ": "
                << fault << '\n';
            status = kProgramFault;
        }
    return status;
}

int runRecordTable(const SourceRecords& file, const std::vector<Scenario>& scenarios, int steps,
                   bool autoSteps, OutputFormat format, std::ostream& out, std::ostream& err,
                   std::optional<double> rope, std::optional<HoistFactorChoice> hoist) {
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>(); // the step checks' runs
    std::string buffer;
    // Called after each row, so a piece can exceed kOutputChunk (65536) by part of a row: 65500
    // bytes waiting plus a row of 300 go out as 65800.
    const auto flush = [&](bool always) {
        if (always || buffer.size() >= kOutputChunk) {
            out << buffer;
            buffer.clear();
        }
    };
    std::vector<SummaryRow> table; // text format only
    std::string faults;
    // A flag is needed because flush empties the buffer: an empty buffer does not mean that no
    // object has been written yet.
    bool firstJson = true;
    if (format == OutputFormat::Csv)
        buffer += "line,name,scenario" + std::string(kSummaryCsvColumns) +
                  (rope ? std::string(kSwayCsvColumns) : std::string()) +
                  (hoist ? std::string(kHoistCsvColumns) : std::string()) + '\n';
    else if (format == OutputFormat::Json)
        buffer += '[';

    for (const SimRecord& record : file.records) {
        for (const Scenario s : scenarios) {
            // Declared outside the try blocks so that a faulting run still has values for its row:
            // the defaults, or what was finished before the fault.
            ScenarioResult result;
            RunDynamics dynamics;
            std::optional<SwayAnalysis> sway;
            std::string error, cause;
            int used = steps;
            try {
                // Without a returned count the run keeps `steps`. With 500 asked for and 1200
                // returned, `used` is 1200, and the run, the row and a fault object all take that
                // number.
                if (autoSteps)
                    if (const std::optional<int> n = coveringSteps(s, record.record, steps, *scratch))
                        used = *n;
            } catch (const FloatingPointError&) {
                // The run below meets the same fault.
            }
            try {
                result = runScenario(record.record, s, used, *arrays);
                // The completed run has to stay intact in `arrays` while its dynamics are worked
                // out, hence the second buffer.
                dynamics = computeRunDynamics(completedRun(record.record, result), *scratch);
                if (rope)
                    sway = analyseSway(s, record.record.travel, result.travel, result.steps, *rope);
            } catch (const FloatingPointError& e) {
                error = e.what();
                cause = explainRunFault(s, record.record);
                faults += "kolvera-sim: line " + std::to_string(record.line) + ' ' +
                          std::string(scenarioName(s)) + ": " + error +
                          (cause.empty() ? "" : ": " + cause) + '\n';
            }
            // Sway without figures counts as a fault although the run succeeded. `error` stays
            // empty, so JSON still gets the full run object, whose sway part carries the message.
            if (sway && !sway->figures.hasFigures())
                faults += "kolvera-sim: line " + std::to_string(record.line) + ' ' +
                          std::string(scenarioName(s)) + ": sway: " +
                          swayNotes(sway->figures).front() + '\n';
            // Initialised by position, so the values must follow the member order. The last
            // summary member stays empty until addHoistFactor fills it, and the key order has to
            // match the table titles and the CSV indexes below.
            SummaryRow row{{used, error, cause, isTravel(s) ? result.travel.dt : result.hoist.dt,
                            result.extremes, dynamics,
                            sway ? std::optional<SwayFigures>(sway->figures) : std::nullopt,
                            std::nullopt},
                           {std::to_string(record.line), record.name, std::string(scenarioName(s))}};
            if (hoist && s == Scenario::HoistStartUp)
                addHoistFactor(row, record.record, s, *hoist);
            switch (format) {
            case OutputFormat::CsvPl: // one scenario's points only; refused with --records
            case OutputFormat::Csv:
                // The name is free text that may contain the separator, so it alone of the three
                // keys goes through csvCell.
                buffer += row.key[0] + ',' + csvCell(record.name, ',') + ',' + row.key[2] +
                          summaryCsvCells(row) + (rope ? swayCsvCells(row.sway) : std::string()) +
                          (hoist ? hoistCsvCells(row.hoistFactor) : std::string()) + '\n';
                break;
            case OutputFormat::Json: {
                if (!firstJson)
                    buffer += ',';
                firstJson = false;
                // The head ends in a comma and substr(1) drops the opening brace of the run's
                // object, so {"line":7,"name":"A", and {"mechanism":... join into one object. This
                // relies on that object having at least one member.
                const std::string head = "{\"line\":" + std::to_string(record.line) +
                                         ",\"name\":" + jsonText(record.name) + ',';
                if (error.empty()) {
                    // The single run's object with the record's line and name in front.
                    buffer += head + runJsonObject(result, dynamics, false,
                                                   sway ? &*sway : nullptr,
                                                   row.hoistFactor ? &*row.hoistFactor : nullptr)
                                         .substr(1);
                } else {
                    buffer += head + faultJsonObject(record.record, s, used, error).substr(1);
                }
                break;
            }
            case OutputFormat::Text:
                // A name is shown on one line.
                std::replace_if(
                    row.key[1].begin(), row.key[1].end(),
                    [](char c) { return c == '\n' || c == '\r'; }, ' ');
                table.push_back(std::move(row));
                break;
            }
            flush(false);
        }
    }
    // With no records this still completes a valid "[]". Text is rendered here because
    // summaryTable takes all rows at once.
    if (format == OutputFormat::Json)
        buffer += "]\n";
    else if (format == OutputFormat::Text)
        buffer += summaryTable({{"line", false}, {"name", true}, {"scenario", true}}, table,
                               file.mechanism, rope.has_value(), hoist.has_value());
    flush(true);
    err << faults;
    return faults.empty() ? kDone : kProgramFault;
}

} // namespace kolvera::sim
