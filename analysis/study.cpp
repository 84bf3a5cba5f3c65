#include "analysis/study.h"

#include "core/csvcell.h"
#include "core/errors.h"
#include "records/labels.h"
#include "analysis/notes.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kolvera {

std::vector<double> studyValues(double from, double to, int count, Spacing spacing) {
    std::vector<double> values;
    if (count < 1)
        return values;
    if (!std::isfinite(from) || !std::isfinite(to))
        throw std::invalid_argument("a study's ends must be finite");
    values.reserve(static_cast<std::size_t>(count));
    const int intervals = std::max(count - 1, 1);
    if (spacing == Spacing::Even) {
        // FROM and TO are finite, but their difference may still overflow (opposite signs
        // near the double limit): the step is then formed from the halves.
        const double span = to - from;
        const double step =
            std::isfinite(span) ? span / intervals : to / intervals - from / intervals;
        for (int k = 0; k < count; ++k)
            values.push_back(k * step + from);
    } else {
        const double ratio2 = to / from; // r^2 (positive for ends of one sign)
        if (!(ratio2 > 0) || !std::isfinite(ratio2))
            throw std::invalid_argument("a logarithmic study needs ends of one sign, not 0");
        const double ratio = std::sqrt(ratio2);
        const double middle = from * ratio;
        // The exponent (2k - intervals) / intervals, a correctly rounded quotient of two
        // whole numbers: for 41 values the slider's (50k - 1000) / 1000 to the bit.
        for (int k = 0; k < count; ++k)
            values.push_back(middle *
                             std::pow(ratio, static_cast<double>(2 * k - intervals) / intervals));
        values.front() = from;
    }
    if (count > 1)
        values.back() = to;
    return values;
}

RunSummary summariseRun(const MechanismRecord& record, Scenario s, int steps, ResultArrays& arrays,
                        ResultArrays& scratch) {
    RunSummary run;
    run.steps = std::clamp(steps, 0, kMaxRunSteps);
    try {
        const ScenarioResult r = runScenario(record, s, steps, arrays);
        run.dt = r.dt();
        run.extremes = r.extremes;
        run.dynamics = computeRunDynamics(completedRun(record, r), scratch);
    } catch (const FloatingPointError& e) {
        run.error = e.what();
        run.cause = explainRunFault(s, record);
    } catch (const KolveraError& e) {
        run.error = e.what();
    }
    return run;
}

RunSummary summariseCoveringRun(const MechanismRecord& record, Scenario s, int atLeast,
                                ResultArrays& arrays, ResultArrays& scratch) {
    const int first = std::clamp(atLeast, 0, kMaxRunSteps);
    std::optional<int> longer;
    try {
        // The run asked for, first without the step check: most runs cover, and then the
        // step check is all that is left to do.
        const ScenarioResult r = runScenario(record, s, first, arrays);
        const CompletedRun completed = completedRun(record, r);
        const RunDynamics quick = computeRunDynamics(completed, nullptr);
        if (!quick.covers()) {
            const int from = (first / kCoverageStepMultiple + 1) * kCoverageStepMultiple;
            if (from <= kMaxCoverageSteps)
                longer = coveringSteps(s, record, from, scratch);
        }
        if (!longer) {
            // It covers, or nothing up to 100000 steps does: this run it is (its arrays
            // hold it still; the search used the step check's).
            RunSummary run;
            run.steps = first;
            run.dt = r.dt();
            run.extremes = r.extremes;
            const FinerRun finer = runFinerCheck(s, &record, r.travel, r.hoist, first, scratch);
            run.dynamics = computeRunDynamics(completed, finer, nullptr);
            if (run.dynamics.coverage && !run.dynamics.coverage->covered)
                run.dynamics.coverage->searched = true;
            return run;
        }
    } catch (const FloatingPointError&) {
        // summariseRun meets the same fault and keeps its message.
        return summariseRun(record, s, first, arrays, scratch);
    }
    return summariseRun(record, s, *longer, arrays, scratch);
}

StudyRow runStudyRow(const MechanismRecord& record, Scenario s, int steps, int field, double value,
                     StudyArrays& arrays) {
    MechanismRecord varied = record;
    varied.field(field) = value;
    StudyRow row;
    static_cast<RunSummary&>(row) =
        summariseCoveringRun(varied, s, steps, *arrays.run, *arrays.check);
    row.value = value;
    return row;
}

namespace {

std::string cell(const DynamicQuantity& q) {
    return q.value ? shortestNumberText(*q.value, ',') : std::string();
}

} // namespace

std::string studyCsvPl(const std::vector<StudyRow>& rows, Mechanism m, int field) {
    const bool travel = m == Mechanism::Travel;
    std::string out = csvCell(trimBlanks(entryFormLabel(m, field)), ';');
    out += ";liczba kroków;dt [s]";
    for (const ReadoutItem& item : travel ? kTravelExtremeItems : kHoistExtremeItems)
        out += ';' + std::string(trimBlanks(item.text));
    out += ";współczynnik dynamiczny;współczynnik obciążenia statycznego;"
           "okres drgań nietłumionych [s];okres drgań tłumionych [s];ocena kroku\n";
    for (const StudyRow& row : rows) {
        out += shortestNumberText(row.value, ',');
        out += ';' + std::to_string(row.steps);
        if (!row.error.empty()) {
            const std::string why = row.cause.empty() ? row.error : row.error + ": " + row.cause;
            out += std::string(11, ';') + ';' + csvCell("błąd: " + why, ';') + '\n';
            continue;
        }
        const SeriesExtremes& e = row.extremes;
        for (const double v : {row.dt, e.max1, e.min1, e.max2, e.min2, e.max3, e.min3})
            out += ';' + shortestNumberText(v, ',');
        const RunDynamics& d = row.dynamics;
        // A run too short even at 100000 steps: its verdict says so, and what it lacks.
        std::string verdict = verdictText(d);
        if (d.coverage)
            if (const std::string needed = stepsNeededText(*d.coverage); !needed.empty())
                verdict += ' ' + needed;
        out += ';' + cell(d.dynamicFactor) + ';' + cell(d.staticFactor) + ';' + cell(d.period) +
               ';' + cell(d.dampedPeriod) + ';' + csvCell(verdict, ';') + '\n';
    }
    return out;
}

} // namespace kolvera
