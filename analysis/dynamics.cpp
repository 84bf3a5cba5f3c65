#include "analysis/dynamics.h"

#include "core/checked.h"
#include "core/errors.h"
#include "model/runs.h"
#include "analysis/run.h"

#include <algorithm>
#include <memory>
#include <numbers>

namespace kolvera {

namespace {

constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;

// The quantity `compute` returns, or none with the message of the fault that stopped it.
template <typename F> DynamicQuantity checkedQuantity(F compute) {
    DynamicQuantity q;
    try {
        q.value = compute();
    } catch (const FloatingPointError& e) {
        q.fault = e.what();
    }
    return q;
}

// A quantity that another one needs: a none input makes the dependent none with the
// input's reason.
double need(const DynamicQuantity& q) {
    if (!q.value)
        throw FloatingPointError(q.fault.empty() ? kInvalidOperationMessage : q.fault);
    return *q.value;
}

// The two masses, the two forces (moments) and the damping of the run's own form, in
// one notation: mass 1 is driven by f1, mass 2 loaded by f2.
struct TwoMass {
    double m1, m2, f1, f2, k, h, omega0, dt;
};

TwoMass twoMassOf(const CompletedRun& r) {
    if (isTravel(r.scenario)) {
        const TravelCoefficients& c = r.travel;
        return {c.I1, c.I2, c.M1, c.M2, c.k, c.h, c.omega0, c.dt};
    }
    const HoistCoefficients& c = r.hoist;
    return {c.m1, c.m2, c.S1, c.S2, c.k, c.h, c.omega0, c.dt};
}

// Series 1 when both masses move with one acceleration a (no stretching, no relative
// speed): from m1 a = ±f1 - S and m2 a = ±f2 + S of the scenario's own equations,
// S = (f1 m2 ∓ f2 m1) / (m1 + m2) with the signs of its forces.
Ext steadyValue(Scenario s, const TwoMass& t) {
    const Ext m1(t.m1), m2(t.m2), f1(t.f1), f2(t.f2);
    const ScenarioRow& row = scenarioRow(s);
    // The positive term first, so that a fault is the one of the written formula.
    if (row.steadyF1Sign < 0)
        return (f2 * m1 - f1 * m2) / (m1 + m2);
    if (row.steadyF2Sign < 0)
        return (f1 * m2 - f2 * m1) / (m1 + m2);
    return (f1 * m2 + f2 * m1) / (m1 + m2);
}

// Index of the finer run (dt/2, twice the steps) at the time of index i of the run: the
// same time (i - i0) dt = (j - i0) dt/2 with i0 the index of the initial state.
int finerIndex(Scenario s, int i) {
    return 2 * i - scenarioRow(s).initialIndex;
}

double relativeChange(double finer, double coarse, double max, double min) {
    const Ext range = Ext(max) - Ext(min);
    if (range.value() == 0.0L)
        return 0.0;
    const Ext diff = Ext(finer) - Ext(coarse);
    const Ext magnitude = diff.value() < 0 ? -diff : diff;
    return (magnitude / range).toDouble();
}

void noneStepCheck(StepCheck& c, const std::string& why) {
    for (DynamicQuantity* q : {&c.max1, &c.min1, &c.max2, &c.min2, &c.max3, &c.min3}) {
        q->value.reset();
        q->fault = why;
    }
}

void compareStepCheck(const CompletedRun& run, const FinerRun& finer, RunDynamics& d) {
    StepCheck& c = d.stepCheck;
    if (!finer.extremes) {
        noneStepCheck(c, finer.fault);
        return;
    }
    const SeriesExtremes& f = *finer.extremes;
    const SeriesExtremes& e = run.extremes;
    const auto change = [](double fine, double coarse, double max, double min) {
        return checkedQuantity([&] { return relativeChange(fine, coarse, max, min); });
    };
    c.max1 = change(f.max1, e.max1, e.max1, e.min1);
    c.min1 = change(f.min1, e.min1, e.max1, e.min1);
    c.max2 = change(f.max2, e.max2, e.max2, e.min2);
    c.min2 = change(f.min2, e.min2, e.max2, e.min2);
    c.max3 = change(f.max3, e.max3, e.max3, e.min3);
    c.min3 = change(f.min3, e.min3, e.max3, e.min3);
}

RunDynamics dynamicsWith(const CompletedRun& run, const FinerRun* finer) {
    RunDynamics d;
    const Scenario s = run.scenario;
    const TwoMass t = twoMassOf(run);
    const SeriesExtremes& e = run.extremes;
    const int points = std::clamp(run.steps, 0, kResultCapacity - 1);

    // omega0 is the value the reduction computed for dt.
    d.omega0 = checkedQuantity([&] { return Ext(t.omega0).toDouble(); });
    d.frequency = checkedQuantity([&] { return (Ext(need(d.omega0)) / Ext(kTwoPi)).toDouble(); });
    d.period = checkedQuantity([&] { return (Ext(kTwoPi) / Ext(need(d.omega0))).toDouble(); });
    d.dampingRatio = checkedQuantity([&] {
        const Ext m1(t.m1), m2(t.m2);
        return (Ext(t.h) * (m1 + m2) / (Ext(2.0L) * Ext(need(d.omega0)) * m1 * m2)).toDouble();
    });
    d.steady = checkedQuantity([&] { return steadyValue(s, t).toDouble(); });
    if (d.steady.has() && *d.steady.value > 0)
        d.dynamicFactor =
            checkedQuantity([&] { return (Ext(e.max1) / Ext(*d.steady.value)).toDouble(); });
    else if (!d.steady.has())
        d.dynamicFactor.fault = d.steady.fault;
    if (t.f2 > 0)
        d.staticFactor = checkedQuantity([&] { return (Ext(e.max1) / Ext(t.f2)).toDouble(); });
    for (int i = 1; run.arrays && i <= points; ++i) {
        if (series1Value(*run.arrays, i, s) == e.max1) {
            d.peakTime.value = pointX(i, s, t.dt);
            break;
        }
    }
    d.omegaDt = checkedQuantity([&] { return (Ext(need(d.omega0)) * Ext(t.dt)).toDouble(); });

    if (finer) {
        compareStepCheck(run, *finer, d);
        d.stepCheckSeries1 = checkedQuantity(
            [&] { return std::max(need(d.stepCheck.max1), need(d.stepCheck.min1)); });
    }

    if (t.dt == 0.0) {
        d.verdict = StepVerdict::ZeroStep;
    } else if (!d.omegaDt.has()) {
        d.verdictFault = d.omegaDt.fault;
    } else if (*d.omegaDt.value >= kRk4StabilityLimit) {
        d.verdict = StepVerdict::Unstable;
    } else if (!finer) {
        // No step check asked for: no verdict that needs one.
    } else if (!d.stepCheckSeries1.has()) {
        d.verdictFault = d.stepCheckSeries1.fault;
    } else {
        const double c = *d.stepCheckSeries1.value;
        d.verdict = c <= kAccurateStepCheck   ? StepVerdict::Accurate
                    : c <= kAdequateStepCheck ? StepVerdict::Adequate
                                              : StepVerdict::Inaccurate;
    }
    return d;
}

} // namespace

CompletedRun completedRun(const MechanismRecord& record, const ScenarioResult& result) {
    CompletedRun r;
    r.scenario = result.scenario;
    r.steps = result.steps;
    r.record = &record;
    r.travel = result.travel;
    r.hoist = result.hoist;
    r.arrays = result.arrays;
    r.extremes = result.extremes;
    return r;
}

FinerRun runFinerCheck(Scenario s, const MechanismRecord* record, const TravelCoefficients& tc,
                       const HoistCoefficients& hc, int steps, ResultArrays& scratch) {
    FinerRun r;
    if (!record) {
        r.fault = kNoRunDataFault;
        return r;
    }
    const int points = std::clamp(steps, 0, kResultCapacity - 1);
    if (2 * points > kResultCapacity - 1) {
        r.fault = stepCapacityFault(polishText);
        return r;
    }
    try {
        TravelCoefficients travel = tc;
        HoistCoefficients hoist = hc;
        // Halving a double is exact: the finer run's 2i steps span the run's i steps.
        const double dt = runTimeStep(s, tc, hc);
        travel.dt = dt / 2;
        hoist.dt = dt / 2;
        // No zeroing first (as a drawn travel run has): the integration writes every index
        // read below, and a fault leaves the arrays unread.
        integrateRun(s, record->travel, record->hoist, travel, hoist, 2 * points, scratch);
        SeriesExtremes f;
        for (int i = 1; i <= points; ++i) {
            const int k = finerIndex(s, i);
            const double v1 = series1Value(scratch, k, s);
            const double v2 = scratch.a2[static_cast<std::size_t>(k)];
            const double v3 = scratch.a3[static_cast<std::size_t>(k)];
            if (i == 1) {
                f.max1 = f.min1 = v1;
                f.max2 = f.min2 = v2;
                f.max3 = f.min3 = v3;
                continue;
            }
            f.max1 = std::max(f.max1, v1);
            f.min1 = std::min(f.min1, v1);
            f.max2 = std::max(f.max2, v2);
            f.min2 = std::min(f.min2, v2);
            f.max3 = std::max(f.max3, v3);
            f.min3 = std::min(f.min3, v3);
        }
        r.extremes = f;
    } catch (const FloatingPointError& e) {
        // The finer run itself faulted.
        r.fault = e.what();
    }
    return r;
}

FinerRun runFinerCheck(Scenario s, const MechanismRecord& record, int steps,
                       ResultArrays& scratch) {
    RunCoefficients c;
    try {
        computeRunCoefficients(s, record, c);
    } catch (const FloatingPointError& e) {
        FinerRun r;
        r.fault = e.what();
        return r;
    }
    return runFinerCheck(s, &record, c.travel, c.hoist, steps, scratch);
}

RunDynamics computeRunDynamics(const CompletedRun& run, ResultArrays& scratch) {
    return computeRunDynamics(run, &scratch);
}

RunDynamics computeRunDynamics(const CompletedRun& run, ResultArrays* scratch) {
    if (!scratch)
        return dynamicsWith(run, nullptr);
    const FinerRun finer =
        runFinerCheck(run.scenario, run.record, run.travel, run.hoist, run.steps, *scratch);
    return dynamicsWith(run, &finer);
}

RunDynamics computeRunDynamics(const CompletedRun& run, const FinerRun& finer) {
    return dynamicsWith(run, &finer);
}


RunDynamics computeRunDynamics(const CompletedRun& run) {
    const auto scratch = std::make_unique<ResultArrays>();
    return computeRunDynamics(run, *scratch);
}

std::string_view verdictKey(StepVerdict v) {
    switch (v) {
    case StepVerdict::ZeroStep:
        return "zero-step";
    case StepVerdict::Unstable:
        return "unstable";
    case StepVerdict::Accurate:
        return "accurate";
    case StepVerdict::Adequate:
        return "adequate";
    case StepVerdict::Inaccurate:
        return "inaccurate";
    }
    return {};
}

// ---------------------------------------------------------------- shown texts

namespace {

// Significant digits of the shown values, in the readouts' style.
constexpr int kFrequencyDigits = 5;
constexpr int kRatioDigits = 4;
constexpr int kSteadyDigits = 7; // as "M max" / "S max"
constexpr int kTimeDigits = 5;
constexpr int kPercentDigits = 3;

DynamicsRow row(std::string name, const DynamicQuantity& q, int digits, std::string unit,
                TextLookup lookup, double scale = 1.0) {
    DynamicsRow r{std::move(name), {}, std::move(unit), shownFault(q.fault, lookup)};
    if (q.value)
        r.value = formatGeneral(*q.value * scale, digits);
    else
        r.value = q.fault.empty() ? lookup(QT_TRANSLATE_NOOP("Kolvera", "brak"))
                                  : lookup(QT_TRANSLATE_NOOP("Kolvera", "błąd"));
    return r;
}

std::string percentText(double fraction) {
    return formatGeneral(fraction * 100.0, 2);
}

} // namespace

std::string stepCapacityFault(TextLookup lookup) {
    return fillArgs(
        lookup(QT_TRANSLATE_NOOP("Kolvera", "Sprawdzenie kroku wymaga ponad %1 kroków.")),
        {std::to_string(kResultCapacity - 1)});
}

std::string shownFault(const std::string& fault, TextLookup lookup) {
    if (fault == kNoRunDataFault)
        return lookup(kNoRunDataFault);
    if (fault == stepCapacityFault(polishText))
        return stepCapacityFault(lookup);
    // The floating-point messages read the same in every language.
    return fault;
}

std::vector<DynamicsRow> dynamicsRows(const RunDynamics& d, Scenario s, TextLookup lookup) {
    const bool travel = isTravel(s);
    const std::string_view series = travel ? "M" : "S";
    const std::string_view seriesUnit = travel ? "Nm" : "N";
    const std::string_view v1 = travel ? "om1" : "v1";
    const std::string_view v2 = travel ? "om2" : "v2";
    const std::string check = lookup(QT_TRANSLATE_NOOP("Kolvera", "zmiana przy kroku dt/2: %1"));
    const auto checked = [&](std::string_view symbol, std::string_view what) {
        return fillArgs(check, {std::string(symbol) + std::string(what)});
    };
    const auto text = [&](const char* source) { return lookup(source); };
    std::vector<DynamicsRow> rows{
        row(text(QT_TRANSLATE_NOOP("Kolvera", "częstość kołowa drgań własnych ω0")), d.omega0,
            kFrequencyDigits, "rad/s", lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "częstotliwość drgań własnych")), d.frequency,
            kFrequencyDigits, "Hz", lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "okres drgań własnych")), d.period, kTimeDigits, "s",
            lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "stopień tłumienia")), d.dampingRatio, kRatioDigits,
            "-", lookup),
        row(fillArgs(text(QT_TRANSLATE_NOOP("Kolvera", "wartość ustalona %1")), {series}), d.steady,
            kSteadyDigits, std::string(seriesUnit), lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "współczynnik dynamiczny")), d.dynamicFactor,
            kRatioDigits, "-", lookup),
        row(travel ? text(QT_TRANSLATE_NOOP("Kolvera", "współczynnik względem momentu oporów M2"))
                   : text(QT_TRANSLATE_NOOP("Kolvera", "współczynnik względem ciężaru S2")),
            d.staticFactor, kRatioDigits, "-", lookup),
        row(fillArgs(text(QT_TRANSLATE_NOOP("Kolvera", "czas wystąpienia %1 max")), {series}),
            d.peakTime, kTimeDigits, "s", lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "liczba kroku ω0·dt")), d.omegaDt, kRatioDigits, "-",
            lookup),
        row(checked(series, " max"), d.stepCheck.max1, kPercentDigits, "%", lookup, 100.0),
        row(checked(series, " min"), d.stepCheck.min1, kPercentDigits, "%", lookup, 100.0),
        row(checked(v1, " max"), d.stepCheck.max2, kPercentDigits, "%", lookup, 100.0),
        row(checked(v1, " min"), d.stepCheck.min2, kPercentDigits, "%", lookup, 100.0),
        row(checked(v2, " max"), d.stepCheck.max3, kPercentDigits, "%", lookup, 100.0),
        row(checked(v2, " min"), d.stepCheck.min3, kPercentDigits, "%", lookup, 100.0),
        row(fillArgs(check,
                     {fillArgs(text(QT_TRANSLATE_NOOP("Kolvera", "%1 (ocena kroku)")), {series})}),
            d.stepCheckSeries1, kPercentDigits, "%", lookup, 100.0),
    };
    DynamicsRow verdict{text(QT_TRANSLATE_NOOP("Kolvera", "ocena kroku całkowania")),
                        verdictText(d, lookup), "-", shownFault(d.verdictFault, lookup)};
    rows.push_back(std::move(verdict));
    return rows;
}

std::string dynamicsRowsText(const std::vector<DynamicsRow>& rows) {
    std::string out;
    for (const DynamicsRow& r : rows) {
        out += r.name;
        out += '\t';
        out += r.value;
        out += '\t';
        out += r.unit;
        out += '\n';
    }
    return out;
}

std::string verdictText(const RunDynamics& d, TextLookup lookup) {
    if (!d.verdict)
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "błąd"));
    switch (*d.verdict) {
    case StepVerdict::ZeroStep:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "krok równy 0"));
    case StepVerdict::Unstable:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "metoda niestabilna"));
    case StepVerdict::Accurate:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "wystarczający"));
    case StepVerdict::Adequate:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "dopuszczalny"));
    case StepVerdict::Inaccurate:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "za duży"));
    }
    return {};
}

std::string verdictSentence(const RunDynamics& d, Scenario s, TextLookup lookup) {
    if (!d.verdict)
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można ocenić kroku całkowania: %1.")),
            {shownFault(d.verdictFault, lookup)});
    const std::string change =
        fillArgs(lookup(QT_TRANSLATE_NOOP(
                     "Kolvera", "wyniki zmieniają się o %1 % przy kroku dwa razy mniejszym")),
                 {percentText(d.stepCheckSeries1.value.value_or(0))});
    switch (*d.verdict) {
    case StepVerdict::ZeroStep: {
        std::string why;
        if (d.period.has()) {
            // The hoisting step is a whole number of milliseconds, a hundredth of the period.
            why = fillArgs(
                isTravel(s)
                    ? lookup(QT_TRANSLATE_NOOP("Kolvera", " (okres drgań własnych %1 s)"))
                    : lookup(QT_TRANSLATE_NOOP(
                          "Kolvera", " (okres drgań własnych %1 s jest krótszy niż 0,1 s)")),
                {formatGeneral(*d.period.value, 2)});
        }
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Krok całkowania równy 0%1: przebiegi nie zmieniają się w czasie.")),
            {why});
    }
    case StepVerdict::Unstable:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Metoda niestabilna przy tym kroku: ω0·dt = %1 nie jest mniejsze niż "
                           "2√2 ≈ 2,83, więc przebiegi nie opisują ruchu mechanizmu.")),
            {formatGeneral(d.omegaDt.value.value_or(0), kRatioDigits)});
    case StepVerdict::Accurate:
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Krok całkowania wystarczający: %1.")),
                        {change});
    case StepVerdict::Adequate:
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Krok całkowania dopuszczalny: %1.")),
                        {change});
    case StepVerdict::Inaccurate:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Krok całkowania za duży: %1, więc przebiegi nie są wiarygodne.")),
            {change});
    }
    return {};
}

} // namespace kolvera
