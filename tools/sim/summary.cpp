/*
 * Turns run summaries into text in three forms: CSV cells, JSON members and an aligned table. The
 * CSV functions must give as many cells as the column lists in the header name, whatever is
 * absent, so each early return fills up with commas. The table is built as rows of strings, then
 * measured, then padded. The functions keep no state and write to no stream; the caller adds
 * whatever identifies the run.
 */
#include "tools/sim/summary.h"

#include "core/csvcell.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "analysis/notes.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"
#include "tools/sim/writers.h"

#include <algorithm>

namespace kolvera::sim {

namespace {

// Characters (not bytes) of a UTF-8 text, for aligning a table.
std::size_t textWidth(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "próba" takes 6
    // bytes, the ó being C3 B3; B3 is skipped, which gives 5. Padding by bytes would shift such
    // rows to the left.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The sway's cells of a table row: the texts of the sway table's rows (t_a, the largest and
// the residual angle, the cancelling time) and the steps that reach t_a; a problem stands
// in t_a's cell, and a run too short says so there.
void appendSwayCells(const std::optional<SwayFigures>& sway, std::vector<std::string>& line) {
    // Each path through this function adds exactly five cells, to match the five sway headers of
    // summaryTable: 5 empty, 1 + 4 for a problem, 4 + 1 for a covered run, 1 + 3 + 1 for a short
    // one.
    if (!sway) {
        line.insert(line.end(), 5, std::string());
        return;
    }
    const std::vector<DynamicsRow> rows = swayRows(*sway);
    // No rows means that the analysis has a problem to report, and swayNotes must then have at
    // least one note.
    if (rows.empty()) {
        line.push_back(swayNotes(*sway).front());
        line.insert(line.end(), 4, std::string());
        return;
    }
    if (sway->coverage.covered) {
        for (const std::size_t k :
             {kSwayInstantRow, kSwayMaxAngleRow, kSwayResidualRow, kSwayCancellingRow})
            line.push_back(rows[k].value);
    } else {
        line.push_back(std::string(kShortRunText));
        line.insert(line.end(), 3, std::string());
    }
    // Added for covered and short runs alike; for a short one it tells how many steps would reach
    // t_a, when that is known.
    line.push_back(sway->coverage.stepsNeeded ? std::to_string(*sway->coverage.stepsNeeded)
                                              : std::string());
}

// The hoist load factor's cells of a table row: the standard's phi2 and the simulated one as
// the window's rows write them, and whether the one covers the other ("yes", "no"); "-"
// where there is none (a braking row, a run too short, a missing creep speed).
void appendHoistCells(const std::optional<HoistFactor>& hoist, std::vector<std::string>& line) {
    // Three cells here as well as below, one for each phi2 header.
    if (!hoist) {
        line.insert(line.end(), 3, "-");
        return;
    }
    const std::vector<DynamicsRow> rows = hoistFactorRows(*hoist);
    const auto cell = [&](const DynamicQuantity& q, std::size_t k) {
        // The quantity decides, not the row's text, so whatever the row holds for an absent
        // quantity does not reach the table.
        return q.has() ? rows[k].value : std::string("-");
    };
    line.push_back(cell(hoist->phi2Standard, kPhi2StandardRow));
    line.push_back(cell(hoist->phi2Simulated, kPhi2SimulatedRow));
    // Three states: an unset `covers` means no comparison was made and must not read as "no".
    line.push_back(hoist->covers ? (*hoist->covers ? "yes" : "no") : "-");
}

} // namespace

std::string summaryCsvCells(const RunSummary& run) {
    std::string s = ',' + std::to_string(run.steps);
    // A fault fills the 23 columns as 1 + 20 + 2: the steps, empty cells from dt to notes, then
    // error and cause. A column added to kSummaryCsvColumns before `error` needs one more comma
    // here.
    if (!run.error.empty())
        return s + std::string(20, ',') + ',' + csvCell(run.error, ',') + ',' +
               csvCell(run.cause, ',');
    const SeriesExtremes& e = run.extremes;
    for (const double v : {run.dt, e.max1, e.min1, e.max2, e.min2, e.max3, e.min3})
        s += ',' + shortestNumberText(v, '.');
    const RunDynamics& d = run.dynamics;
    // The order of this list is the order of the columns dynamic_factor to step_check. An unset
    // value still gets its comma, so the cells after it stay in place.
    for (const DynamicQuantity* q :
         {&d.dynamicFactor, &d.staticFactor, &d.period, &d.dampedPeriod, &d.peakTime,
          &d.brakingTime, &d.stopTime, &d.stoppingDistance, &d.stepCheckSeries1}) {
        s += ',';
        if (q->value)
            s += shortestNumberText(*q->value, '.');
    }
    s += ',' + std::string(verdictKeyOf(d)) + ',';
    // Without coverage the cell stays empty, which keeps "not known" apart from false.
    if (d.coverage)
        s += d.coverage->covered ? "true" : "false";
    s += ',';
    if (d.coverage && d.coverage->stepsNeeded)
        s += std::to_string(*d.coverage->stepsNeeded);
    std::string notes;
    for (const FigureNote& n : d.notes)
        notes += (notes.empty() ? "" : " | ") + noteText(n);
    // The notes go through csvCell as one cell, and the two commas after them are the empty error
    // and cause of a run that succeeded.
    return s + ',' + csvCell(notes, ',') + ",,";
}

std::string summaryJsonMembers(const RunSummary& run) {
    // Begins with a comma, so the caller must already have written a member before it, as
    // studyText does with "value".
    const std::string steps = ",\"steps\":" + std::to_string(run.steps);
    // A faulted run has no dt, extremes or dynamics members at all; a reader has to look for
    // "error" first.
    if (!run.error.empty())
        return steps + ",\"error\":" + jsonText(run.error) +
               ",\"cause\":" + (run.cause.empty() ? std::string("null") : jsonText(run.cause));
    std::string s = steps + ",\"dt\":" + numberText(run.dt) +
                    ",\"extremes\":" + extremesJsonText(run.extremes) +
                    ",\"dynamics\":" +
                    dynamicsJsonText(run.dynamics, run.hoistFactor ? &*run.hoistFactor : nullptr);
    if (run.sway)
        s += ",\"sway\":" + swayJsonText(*run.sway);
    return s;
}

std::string runFault(const RunSummary& run) {
    // The run's own error takes precedence: its sway is not looked at, so the same failure is not
    // reported twice.
    if (run.error.empty() && run.sway && !run.sway->hasFigures())
        return "sway: " + swayNotes(*run.sway).front();
    return {};
}

std::string swayCsvCells(const std::optional<SwayFigures>& sway) {
    // Twelve commas for the twelve names in kSwayCsvColumns; the two counts have to change
    // together.
    if (!sway)
        return std::string(12, ',');
    const SwayFigures& f = *sway;
    std::string s = ',' + shortestNumberText(f.ropeLength, '.') + ',' +
                    shortestNumberText(f.loadMass, '.');
    // The rope length and the load mass are known even when the analysis failed, so they are
    // written. Nine empty cells follow, from sway_period to sway_steps_needed, and the problem
    // fills the twelfth: 2 + 9 + 1.
    if (!f.hasFigures())
        return s + std::string(9, ',') + ',' + csvCell(swayNotes(f).front(), ',');
    for (const DynamicQuantity* q : {&f.period, &f.instant, &f.maxAngle, &f.residualAngle,
                                     &f.residualSwing, &f.maxRopeForce, &f.cancellingTime}) {
        s += ',';
        if (q->value)
            s += shortestNumberText(*q->value, '.');
    }
    // The commas on both sides close the list above and open the cell of the steps needed. The
    // last comma below is the empty sway_error.
    s += f.coverage.covered ? ",true," : ",false,";
    if (f.coverage.stepsNeeded)
        s += std::to_string(*f.coverage.stepsNeeded);
    return s + ',';
}

std::string hoistCsvCells(const std::optional<HoistFactor>& hoist) {
    // Eight commas for the eight names in kHoistCsvColumns, the same count as 2 classes, 4
    // quantities, `covers` and the margin below.
    if (!hoist)
        return std::string(8, ',');
    const HoistFactor& f = *hoist;
    std::string s = ',' + std::string(hoistingClassRow(f.choice.hoistingClass).name) + ',' +
                    hoistDriveClassRow(f.choice.driveClass).name;
    for (const DynamicQuantity* q : {&f.vh, &f.phi2Standard, &f.phi2Simulated, &f.phi2Estimate}) {
        s += ',';
        if (q->value)
            s += shortestNumberText(*q->value, '.');
    }
    s += ',';
    if (f.covers)
        s += *f.covers ? "true" : "false";
    s += ',';
    if (f.margin)
        s += shortestNumberText(*f.margin, '.');
    return s;
}

std::string summaryTable(const std::vector<SummaryColumn>& keys,
                         const std::vector<SummaryRow>& rows, Mechanism m, bool sway,
                         bool hoist) {
    const bool travel = m == Mechanism::Travel;
    const int dtDigits =
        travel ? kTravelCoefficientItems[6].digits : kHoistCoefficientItems[6].digits;
    std::vector<std::string> header;
    for (const SummaryColumn& k : keys)
        header.push_back(k.title);
    header.emplace_back("steps");
    header.emplace_back("dt");
    // The extremes are empty because only the names are wanted. The rows take their texts from the
    // same function with the same `travel`, which keeps names and texts in the same order.
    for (const ReadoutRow& item : extremeReadouts(SeriesExtremes{}, travel))
        header.push_back(item.name);
    header.emplace_back("factor");
    header.emplace_back("period [s]");
    header.emplace_back("damped [s]");
    header.emplace_back("verdict");
    if (sway) {
        header.emplace_back("t_a [s]");
        header.emplace_back("max angle [deg]");
        header.emplace_back("residual [deg]");
        header.emplace_back("no-sway time [s]");
        header.emplace_back("steps to t_a");
    }
    if (hoist) {
        header.emplace_back("phi2 norm");
        header.emplace_back("phi2 sim");
        header.emplace_back("phi2 covers");
    }
    std::vector<std::vector<std::string>> table = {header};
    for (const SummaryRow& row : rows) {
        std::vector<std::string> line = row.key;
        // Gives the line exactly as many key cells as there are key columns: a short key is filled
        // with empty cells, a longer one is cut. The test for fault lines further down counts on
        // this.
        line.resize(keys.size());
        line.push_back(std::to_string(row.steps));
        if (row.error.empty()) {
            line.push_back(formatGeneral(row.dt, dtDigits));
            for (const ReadoutRow& item : extremeReadouts(row.extremes, travel))
                line.push_back(item.text);
            // The texts of the dynamics table's rows (their names follow the mechanism:
            // any of its scenarios gives them).
            const std::vector<DynamicsRow> dynamics =
                dynamicsRows(row.dynamics, startUpScenario(m));
            // A factor withheld from a run too short reads "-": the verdict says why.
            const std::string& factor = dynamics[kDynamicFactorRow].value;
            line.push_back(factor.empty() ? "-" : factor);
            line.push_back(dynamics[kPeriodRow].value);
            const std::string& damped = dynamics[kDampedPeriodRow].value;
            line.push_back(damped.empty() ? "-" : damped);
            std::string verdict(verdictKeyOf(row.dynamics));
            const std::optional<Coverage>& c = row.dynamics.coverage;
            // Adds a number only if the needed steps were searched for: a result of 1200 appends "
            // (1200)", a search without result appends " (>" with the limit kMaxCoverageSteps.
            if (c && !c->covered && c->searched)
                verdict += c->stepsNeeded ? " (" + std::to_string(*c->stepsNeeded) + ")"
                                          : " (>" + std::to_string(kMaxCoverageSteps) + ")";
            line.push_back(verdict.empty() ? "-" : verdict);
            if (sway)
                appendSwayCells(row.sway, line);
            if (hoist)
                appendHoistCells(row.hoistFactor, line);
        } else {
            // The line ends here with two cells after the keys, the steps and the fault.
            line.push_back(row.cause.empty() ? row.error : row.error + ": " + row.cause);
        }
        table.push_back(line);
    }
    // A fault's text stands where dt would, left-aligned, and runs over the columns.
    const std::size_t errorColumn = keys.size() + 1;
    // A fault line is recognised by its length. With one key column it has 3 cells and the fault
    // at index 2, while a line of figures also has the extremes and four dynamics cells and so is
    // longer.
    const auto isError = [&](const std::vector<std::string>& line, std::size_t k) {
        return line.size() == keys.size() + 2 && k == errorColumn;
    };
    // Sized by the header and indexed by the cells of every line, so no line may have more cells
    // than the header. A new column needs its title and its cell under the same condition.
    std::vector<std::size_t> width(header.size(), 0);
    for (const auto& line : table)
        for (std::size_t k = 0; k < line.size(); ++k)
            if (!isError(line, k))
                width[k] = std::max(width[k], textWidth(line[k]));
    std::string s;
    for (const auto& line : table) {
        std::string text;
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k > 0)
                text += "  ";
            const std::size_t w = textWidth(line[k]);
            // The widths are unsigned, so the comparison has to come before the subtraction. A
            // fault of 40 characters in a column 8 wide gets 0 blanks instead of a huge wrapped
            // count.
            const std::size_t pad = w < width[k] ? width[k] - w : 0;
            const bool left = isError(line, k) || (k < keys.size() && keys[k].leftAligned);
            if (left) {
                text += line[k];
                // A left-aligned cell at the end of a line gets no blanks after it, so a fault
                // line ends with its text.
                if (k + 1 < line.size())
                    text.append(pad, ' ');
            } else {
                text.append(pad, ' ');
                text += line[k];
            }
        }
        s += text + '\n';
    }
    return s;
}

} // namespace kolvera::sim
