#include "analysis/study.h"

#include "core/csvcell.h"
#include "core/errors.h"
#include "records/labels.h"
#include "analysis/notes.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"
#include "model/travel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kolvera {

std::string_view spacingWordPl(Spacing spacing) {
    return spacing == Spacing::Logarithmic ? "logarytmiczny" : "równomierny";
}

std::string_view spacingKey(Spacing spacing) {
    return spacing == Spacing::Logarithmic ? "log" : "lin";
}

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

void addHoistFactor(RunSummary& run, const MechanismRecord& record, Scenario s,
                    const HoistFactorChoice& choice) {
    if (record.mechanism != Mechanism::Hoisting)
        return;
    // A faulted run has no dynamics: the standard's phi2 comes from the record alone.
    run.hoistFactor = hoistFactorOfRun(record.hoist, s,
                                       run.error.empty() ? run.dynamics : RunDynamics{}, choice);
    if (!run.error.empty() && s == Scenario::HoistStartUp) {
        run.hoistFactor->phi2Simulated = {};
        run.hoistFactor->phi2Simulated.fault = run.error;
        run.hoistFactor->simulatedGap = SimulatedPhi2Gap::Fault;
    }
}

void addSway(RunSummary& run, const MechanismRecord& record, Scenario s, const SwayOptions& sway) {
    if (!run.error.empty() || !isTravel(s))
        return;
    try {
        // The run's coefficients again (they are cheap): the sway needs its M1, I1, I2, dt.
        const TravelCoefficients c = computeTravelCoefficients(
            record.travel, s == Scenario::TravelStartUp ? TravelForm::StartUp : TravelForm::Braking);
        run.sway = analyseSway(s, record.travel, c, sway.covering ? kSwayMaxSteps : run.steps,
                               sway.ropeLength)
                       .figures;
    } catch (const FloatingPointError&) {
        // The run completed with the same coefficients: not reached.
    }
}

RunSummary summariseRun(const MechanismRecord& record, Scenario s, int steps, ResultArrays& arrays,
                        ResultArrays& scratch, std::optional<SwayOptions> sway) {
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
    if (sway)
        addSway(run, record, s, *sway);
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

int studyParameterCount(Mechanism m) {
    return fieldCount(m) + (m == Mechanism::Travel ? 1 : 0);
}

bool isRopeLengthParameter(Mechanism m, int parameter) {
    return m == Mechanism::Travel && parameter == fieldCount(m);
}

std::string_view studyParameterLabel(Mechanism m, int parameter) {
    return isRopeLengthParameter(m, parameter) ? std::string_view(kRopeLengthLabel)
                                               : entryFormLabel(m, parameter);
}

namespace {

std::array<std::optional<double>, 2> dynamicFactors(const RunSummary& row) {
    return {row.dynamics.dynamicFactor.value, row.dynamics.staticFactor.value};
}

// The residual amplitude and the largest angle of a run that reaches the end of its
// acceleration [deg]; none for a run too short or without figures.
std::array<std::optional<double>, 2> loadSway(const RunSummary& row) {
    if (!row.sway || !row.sway->hasFigures() || !row.sway->coverage.covered)
        return {};
    return {row.sway->residualAngle.value, row.sway->maxAngle.value};
}

// The standard's phi2 and the simulated one (a start-up that covers); none without the
// classes.
std::array<std::optional<double>, 2> hoistLoadFactor(const RunSummary& row) {
    if (!row.hoistFactor)
        return {};
    return {row.hoistFactor->phi2Standard.value, row.hoistFactor->phi2Simulated.value};
}

const StudyFigureRow kStudyFigures[] = {
    {StudyFigure::DynamicFactors,
     QT_TRANSLATE_NOOP("Kolvera", "współczynniki dynamiczne"),
     QT_TRANSLATE_NOOP("Kolvera", "Współczynniki dynamiczne w zakresie suwaka"),
     QT_TRANSLATE_NOOP("Kolvera", "współczynnik [-]"),
     {QT_TRANSLATE_NOOP("Kolvera", "współczynnik dynamiczny"),
      QT_TRANSLATE_NOOP("Kolvera", "współczynnik obciążenia statycznego")},
     QT_TRANSLATE_NOOP("Kolvera", "; bez współczynnika (obciążenie ustalone lub statyczne nie "
                                  "jest dodatnie): %1"),
     false, false, false, false, dynamicFactors},
    {StudyFigure::LoadSway,
     QT_TRANSLATE_NOOP("Kolvera", "kołysanie ładunku"),
     QT_TRANSLATE_NOOP("Kolvera", "Kołysanie ładunku w zakresie suwaka"),
     QT_TRANSLATE_NOOP("Kolvera", "kąt wychylenia [°]"),
     {QT_TRANSLATE_NOOP("Kolvera", "amplituda wahań resztkowych θ_res"),
      QT_TRANSLATE_NOOP("Kolvera", "największe wychylenie θ_max w czasie t_a")},
     QT_TRANSLATE_NOOP("Kolvera", "; bez kołysania (za krótki przebieg lub brak danych): %1"),
     true, true, false, false, loadSway},
    {StudyFigure::HoistLoadFactor,
     QT_TRANSLATE_NOOP("Kolvera", "φ2 według normy i z symulacji"),
     QT_TRANSLATE_NOOP("Kolvera", "Współczynnik φ2 w zakresie suwaka"),
     QT_TRANSLATE_NOOP("Kolvera", "φ2 [-]"),
     {QT_TRANSLATE_NOOP("Kolvera", "φ2 według normy (EN 13001-2)"),
      QT_TRANSLATE_NOOP("Kolvera", "φ2 z symulacji rozruchu")},
     QT_TRANSLATE_NOOP("Kolvera", "; bez φ2 (z symulacji tylko rozruch obejmujący dynamikę, "
                                  "a norma w klasach HD2 i HD3 potrzebuje prędkości "
                                  "pełzającej): %1"),
     false, false, true, true, hoistLoadFactor},
};

} // namespace

std::span<const StudyFigureRow> studyFigures() {
    return kStudyFigures;
}

const StudyFigureRow& studyFigureRow(StudyFigure f) {
    for (const StudyFigureRow& row : kStudyFigures)
        if (row.figure == f)
            return row;
    return kStudyFigures[0];
}

std::vector<StudyFigure> studyFiguresOf(Mechanism m) {
    std::vector<StudyFigure> out;
    for (const StudyFigureRow& row : kStudyFigures)
        if ((!row.travelOnly || m == Mechanism::Travel) &&
            (!row.hoistingOnly || m == Mechanism::Hoisting))
            out.push_back(row.figure);
    return out;
}

StudyRow runStudyRow(const MechanismRecord& record, Scenario s, int steps, int field, double value,
                     StudyArrays& arrays, std::optional<SwayOptions> sway,
                     std::optional<HoistFactorChoice> hoist) {
    MechanismRecord varied = record;
    if (isRopeLengthParameter(record.mechanism, field)) {
        // Not a field of the record: the sway's rope.
        SwayOptions options = sway.value_or(SwayOptions{});
        options.ropeLength = value;
        sway = options;
    } else {
        varied.field(field) = value;
    }
    StudyRow row;
    static_cast<RunSummary&>(row) =
        summariseCoveringRun(varied, s, steps, *arrays.run, *arrays.check);
    if (sway) {
        // A study's figures are those of runs that show them: the sway's too.
        SwayOptions covering = *sway;
        covering.covering = true;
        addSway(row, varied, s, covering);
    }
    if (hoist)
        addHoistFactor(row, varied, s, *hoist);
    row.value = value;
    return row;
}

namespace {

std::string cell(const DynamicQuantity& q) {
    return q.value ? shortestNumberText(*q.value, ',') : std::string();
}

// The sway's cells of a row (each after its ';'): see studyCsvPl.
std::string swayCellsPl(const std::optional<SwayFigures>& sway) {
    constexpr int kCells = 10;
    if (!sway)
        return std::string(kCells, ';');
    const SwayFigures& f = *sway;
    std::string out = ';' + shortestNumberText(f.ropeLength, ',');
    if (!f.hasFigures())
        return out + std::string(kCells - 2, ';') + ';' + csvCell(swayNotes(f).front(), ';');
    for (const DynamicQuantity* q : {&f.period, &f.instant, &f.maxAngle, &f.residualAngle,
                                     &f.residualSwing, &f.maxRopeForce, &f.cancellingTime})
        out += ';' + cell(*q);
    out += ';';
    if (f.coverage.stepsNeeded)
        out += std::to_string(*f.coverage.stepsNeeded);
    out += ';';
    if (!f.coverage.covered)
        out += kShortRunText;
    return out;
}

// The hoist load factor's cells of a row (each after its ';'): see studyCsvPl.
std::string hoistCellsPl(const std::optional<HoistFactor>& f) {
    constexpr int kCells = 7;
    if (!f)
        return std::string(kCells, ';');
    std::string out = ';' + hoistClassesText(f->choice);
    for (const DynamicQuantity* q : {&f->vh, &f->phi2Standard, &f->phi2Simulated, &f->phi2Estimate})
        out += ';' + cell(*q);
    out += ';' + hoistCoversText(*f);
    out += ';';
    if (f->margin)
        out += shortestNumberText(*f->margin * 100.0, ',');
    return out;
}

// The unit of series n (1 to 3) of mechanism m, as its title on the chart gives it
// ("M [Nm]": "Nm").
std::string_view seriesUnit(Mechanism m, int series) {
    const std::string_view title = seriesTitle(scenariosOf(m).front(), series);
    const std::size_t open = title.find('[');
    const std::size_t close = title.rfind(']');
    return open != std::string_view::npos && close > open
               ? title.substr(open + 1, close - open - 1)
               : std::string_view();
}

} // namespace

std::string studyCsvPl(const std::vector<StudyRow>& rows, Mechanism m, int field,
                       Spacing spacing) {
    const bool travel = m == Mechanism::Travel;
    const bool sway = std::any_of(rows.begin(), rows.end(),
                                  [](const StudyRow& r) { return r.sway.has_value(); });
    std::string out(kUtf8ByteOrderMark);
    out += csvCell(trimBlanks(studyParameterLabel(m, field)), ';');
    out += ";liczba kroków;dt [s]";
    // The extremes under the readout list's items with their series' units: "M max [Nm]".
    const auto& items = travel ? kTravelExtremeItems : kHoistExtremeItems;
    for (std::size_t k = 0; k < items.size(); ++k)
        out += ';' + std::string(trimBlanks(items[k].text)) + " [" +
               std::string(seriesUnit(m, static_cast<int>(k / 2) + 1)) + ']';
    out += ";współczynnik dynamiczny;współczynnik obciążenia statycznego;"
           "okres drgań nietłumionych [s];okres drgań tłumionych [s];ocena kroku";
    if (sway)
        out += ";długość liny [m];okres wahań [s];czas t_a [s];największe wychylenie [°];"
               "amplituda wahań resztkowych [°];wahania resztkowe [m];największa siła pozioma "
               "liny [N];czas bez wahań resztkowych [s];kroki do t_a;kołysanie: uwagi";
    const bool hoist = std::any_of(rows.begin(), rows.end(),
                                   [](const StudyRow& r) { return r.hoistFactor.has_value(); });
    if (hoist)
        out += ";klasy (EN 13001-2);v_h [m/s];φ2 według normy;φ2 z symulacji;"
               "φ2 oszacowanie;φ2 normy wobec symulacji;zapas φ2 normy [%]";
    out += ";rozstaw wartości\n";
    const std::string spacingCell = ';' + std::string(spacingWordPl(spacing)) + '\n';
    for (const StudyRow& row : rows) {
        out += shortestNumberText(row.value, ',');
        out += ';' + std::to_string(row.steps);
        if (!row.error.empty()) {
            const std::string why = row.cause.empty() ? row.error : row.error + ": " + row.cause;
            out += std::string(11, ';') + ';' + csvCell("błąd: " + why, ';') +
                   (sway ? swayCellsPl(std::nullopt) : std::string()) +
                   (hoist ? hoistCellsPl(row.hoistFactor) : std::string()) + spacingCell;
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
               ';' + cell(d.dampedPeriod) + ';' + csvCell(verdict, ';');
        if (sway)
            out += swayCellsPl(row.sway);
        if (hoist)
            out += hoistCellsPl(row.hoistFactor);
        out += spacingCell;
    }
    return out;
}

} // namespace kolvera
