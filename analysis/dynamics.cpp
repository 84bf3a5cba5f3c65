#include "analysis/dynamics.h"

#include "core/checked.h"
#include "core/errors.h"
#include "model/runs.h"
#include "analysis/run.h"

#include <algorithm>
#include <cmath>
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

TwoMass twoMassOf(Scenario s, const TravelCoefficients& tc, const HoistCoefficients& hc) {
    if (isTravel(s))
        return {tc.I1, tc.I2, tc.M1, tc.M2, tc.k, tc.h, tc.omega0, tc.dt};
    return {hc.m1, hc.m2, hc.S1, hc.S2, hc.k, hc.h, hc.omega0, hc.dt};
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

// The first point 1..steps at which the speed `v` (array 2 or 3) is at rest (<= 0), or 0.
int firstRest(const std::array<double, kResultCapacity>& v, int steps) {
    for (int i = 1; i <= steps; ++i)
        if (v[static_cast<std::size_t>(i)] <= 0.0)
            return i;
    return 0;
}

// The last point of a run's figures: travel braking ends them where the trolley stopped.
int figuresEndOf(Scenario s, const ResultArrays& a, int steps) {
    if (scenarioRow(s).figuresEndAtMass2Stop)
        if (const int stop = firstRest(a.a3, steps))
            return stop;
    return steps;
}

// The extremes of points 1..end (the figures' part of a run).
SeriesExtremes extremesUpTo(const ResultArrays& a, int end, Scenario s) {
    return computeSeriesExtremes(a, end, s);
}

void compareStepCheck(const SeriesExtremes& e, const FinerRun& finer, RunDynamics& d) {
    StepCheck& c = d.stepCheck;
    if (!finer.extremes) {
        noneStepCheck(c, finer.fault);
        return;
    }
    const SeriesExtremes& f = *finer.extremes;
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

// Whether a run of `steps` points covers, knowing the first point of its figures' maximum
// (`peak`) and whether mass 2's stop ends its figures (`stopped`).
bool coversWith(Scenario s, int steps, int peak, bool stopped, double dt, double period) {
    if (stopped)
        return true;
    if (steps < 1)
        return false;
    // (steps - peak) dt of simulated time after the peak, one rounding as in pointX.
    return pointX(steps, s, dt) - pointX(peak, s, dt) >= period;
}

// The first candidate step count 1..held whose prefix of the run in `a` covers: `first`
// itself, then every multiple of 100 above it. 0 when none up to `held` does.
int firstCoveringPrefix(Scenario s, const ResultArrays& a, int held, double dt, double period,
                        int first) {
    const bool endAtStop = scenarioRow(s).figuresEndAtMass2Stop;
    double max1 = 0;
    int peak = 0;
    bool stopped = false;
    int candidate = first;
    for (int i = 1; i <= held; ++i) {
        const double v = series1Value(a, i, s);
        // The first point at the maximum, as the peak time reads it.
        if (!stopped && (peak == 0 || v > max1)) {
            max1 = v;
            peak = i;
        }
        if (endAtStop && a.a3[static_cast<std::size_t>(i)] <= 0.0)
            stopped = true;
        if (i == candidate) {
            if (coversWith(s, i, peak, stopped, dt, period))
                return i;
            candidate = (candidate / kCoverageStepMultiple + 1) * kCoverageStepMultiple;
        }
    }
    return 0;
}

// The run's speed at rest: the instant between the last point above 0 and the first at or
// below it, on the straight line between them (point 0 is the start speed `v0`).
double restInstant(const std::array<double, kResultCapacity>& v, int rest, double v0,
                   Scenario s, double dt) {
    const double before = rest > 1 ? v[static_cast<std::size_t>(rest - 1)] : v0;
    const double after = v[static_cast<std::size_t>(rest)];
    const Ext t0(pointX(rest - 1, s, dt));
    if (!(before > 0.0))
        return t0.toDouble();
    return (t0 + Ext(dt) * Ext(before) / (Ext(before) - Ext(after))).toDouble();
}

// Travel of mass 2 from t = 0 to its rest instant: trapezoids of the speed's points, the
// last one a triangle down to the rest instant; in the model's coordinate (rad or m).
double travelToRest(const std::array<double, kResultCapacity>& v, int rest, double v0,
                    double restTime, Scenario s, double dt) {
    Ext sum(0.0L);
    double previous = v0;
    for (int i = 1; i < rest; ++i) {
        const double now = v[static_cast<std::size_t>(i)];
        sum = sum + (Ext(previous) + Ext(now)) * Ext(dt) / Ext(2.0L);
        previous = now;
    }
    const Ext last = Ext(restTime) - Ext(pointX(rest - 1, s, dt));
    return (sum + Ext(std::max(previous, 0.0)) * last / Ext(2.0L)).toDouble();
}

void brakingFigures(const CompletedRun& run, RunDynamics& d, int points, double dt) {
    const Scenario s = run.scenario;
    const ResultArrays& a = *run.arrays;
    std::optional<StartSpeeds> start;
    std::string startFault;
    if (run.record) {
        try {
            start = brakingStartSpeeds(s, run.record->travel, run.travel, run.hoist);
        } catch (const FloatingPointError& e) {
            startFault = e.what();
        }
    } else {
        startFault = kNoRunDataFault;
    }
    const auto atRest = [&](DynamicQuantity& q, const std::array<double, kResultCapacity>& v,
                            int rest, double v0) {
        if (rest == 0) {
            q.withheld = Withheld::RunEndsFirst;
            return;
        }
        q = checkedQuantity([&] { return restInstant(v, rest, v0, s, dt); });
    };
    const int stop1 = firstRest(a.a2, points);
    const int stop2 = firstRest(a.a3, points);
    if (!start) {
        // Without the start speeds only a stop after the first point can be placed.
        for (DynamicQuantity* q : {&d.brakingTime, &d.stopTime, &d.stoppingDistance})
            q->fault = startFault;
        if (stop1 > 1)
            atRest(d.brakingTime, a.a2, stop1, 0.0);
        if (stop2 > 1)
            atRest(d.stopTime, a.a3, stop2, 0.0);
        if (stop1 == 0)
            d.brakingTime = DynamicQuantity{{}, {}, Withheld::RunEndsFirst};
        if (stop2 == 0) {
            d.stopTime = DynamicQuantity{{}, {}, Withheld::RunEndsFirst};
            d.stoppingDistance = d.stopTime;
        }
        return;
    }
    atRest(d.brakingTime, a.a2, stop1, start->v1);
    atRest(d.stopTime, a.a3, stop2, start->v2);
    if (stop2 == 0) {
        d.stoppingDistance.withheld = Withheld::RunEndsFirst;
        return;
    }
    d.stoppingDistance = checkedQuantity([&] {
        const double coordinate =
            travelToRest(a.a3, stop2, start->v2, need(d.stopTime), s, dt);
        // Travel: the wheel's angle [rad] times its radius D/2 [m]; hoisting: the rope
        // travel at the drum [m] through the pulley block to the hook.
        if (isTravel(s))
            return (Ext(coordinate) * Ext(run.record->travel.wheelDiameter) / Ext(2.0L))
                .toDouble();
        return (Ext(coordinate) / Ext(run.record->hoist.pulleyRatio)).toDouble();
    });
}

// The steps needed of a run: from its own arrays when a prefix covers, else by running the
// record longer on `search` (none: not searched).
Coverage coverageOf(const CompletedRun& run, bool covered, int points, double dt, double period,
                    ResultArrays* search) {
    Coverage c;
    c.covered = covered;
    const Scenario s = run.scenario;
    if (dt == 0.0 || !(period > 0.0) || !std::isfinite(period)) {
        // Time stands still, or no period to wait for: no run covers.
        c.searched = true;
        return c;
    }
    if (covered) {
        if (const int n = firstCoveringPrefix(s, *run.arrays, points, dt, period,
                                              kCoverageStepMultiple)) {
            c.stepsNeeded = n;
            c.searched = true;
            return c;
        }
    }
    if (!search || !run.record)
        return c;
    // Multiples of 100 above the run's own steps (a covering run below a multiple of 100:
    // from the next multiple).
    const int from = (points / kCoverageStepMultiple + 1) * kCoverageStepMultiple;
    if (from > kMaxCoverageSteps) {
        c.searched = true;
        return c;
    }
    try {
        c.stepsNeeded = coveringSteps(s, *run.record, from, *search);
        c.searched = true;
    } catch (const FloatingPointError&) {
        // A longer run faulted: the steps needed stay unknown.
    }
    return c;
}

RunDynamics dynamicsWith(const CompletedRun& run, const FinerRun* finer, ResultArrays* search) {
    RunDynamics d;
    const Scenario s = run.scenario;
    const ScenarioRow& row = scenarioRow(s);
    const TwoMass t = twoMassOf(s, run.travel, run.hoist);
    const int points = std::clamp(run.steps, 0, kResultCapacity - 1);

    const NaturalVibration nv = naturalVibration(s, run.travel, run.hoist);
    d.omega0 = nv.omega0;
    d.frequency = nv.frequency;
    d.period = nv.period;
    d.dampingRatio = nv.dampingRatio;
    d.dampedPeriod = nv.dampedPeriod;
    d.steady = checkedQuantity([&] { return steadyValue(s, t).toDouble(); });

    // The figures' part of the run, its extremes and the maximum of series 1.
    d.figuresEnd = run.arrays ? figuresEndOf(s, *run.arrays, points) : points;
    const SeriesExtremes e = run.arrays && d.figuresEnd < points
                                 ? extremesUpTo(*run.arrays, d.figuresEnd, s)
                                 : run.extremes;
    d.max1 = e.max1;
    if (row.braking && run.arrays)
        brakingFigures(run, d, points, t.dt);

    if (d.steady.has() && *d.steady.value > 0)
        d.dynamicFactor =
            checkedQuantity([&] { return (Ext(e.max1) / Ext(*d.steady.value)).toDouble(); });
    else if (!d.steady.has())
        d.dynamicFactor.fault = d.steady.fault;
    if (t.f2 > 0)
        d.staticFactor = checkedQuantity([&] { return (Ext(e.max1) / Ext(t.f2)).toDouble(); });
    int peak = 0;
    for (int i = 1; run.arrays && i <= d.figuresEnd; ++i) {
        if (series1Value(*run.arrays, i, s) == e.max1) {
            d.peakTime.value = pointX(i, s, t.dt);
            peak = i;
            break;
        }
    }
    d.omegaDt = checkedQuantity([&] { return (Ext(need(d.omega0)) * Ext(t.dt)).toDouble(); });

    if (finer) {
        compareStepCheck(e, *finer, d);
        d.stepCheckSeries1 = checkedQuantity(
            [&] { return std::max(need(d.stepCheck.max1), need(d.stepCheck.min1)); });
    }

    // Coverage: a vibration period after the peak, or the trolley's stop in travel braking.
    // Judged only where time advances at a stable step: with dt = 0 nothing moves, and an
    // unstable step cannot show the vibration whose period the coverage waits for.
    const std::optional<double> period = nv.coveragePeriod();
    const bool stable = d.omegaDt.has() && *d.omegaDt.value < kRk4StabilityLimit;
    if (run.arrays && period && t.dt > 0.0 && stable) {
        const bool stopped = d.figuresEnd < points ||
                             (row.figuresEndAtMass2Stop && d.figuresEnd >= 1 &&
                              run.arrays->a3[static_cast<std::size_t>(d.figuresEnd)] <= 0.0);
        const bool covered = peak > 0 && coversWith(s, points, peak, stopped, t.dt, *period);
        d.coverage = coverageOf(run, covered, points, t.dt, *period, search);
    }
    if (!d.covers()) {
        // Not results: the next, higher peak may still come.
        for (DynamicQuantity* q : {&d.dynamicFactor, &d.staticFactor, &d.peakTime}) {
            q->value.reset();
            if (q->fault.empty())
                q->withheld = Withheld::TooShort;
        }
    }

    if (t.dt == 0.0) {
        d.verdict = StepVerdict::ZeroStep;
    } else if (!d.omegaDt.has()) {
        d.verdictFault = d.omegaDt.fault;
    } else if (!d.covers()) {
        d.verdict = StepVerdict::TooShort;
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

    // Notes: the record's fields, then the run's own.
    if (run.record)
        d.notes = recordNotes(*run.record);
    const Mechanism m = mechanismOf(s);
    if (d.dampingRatio.has() && *d.dampingRatio.value >= 1)
        d.notes.push_back({NoteKind::Overdamped, m, -1, *d.dampingRatio.value, 0});
    if (t.dt == 0.0)
        d.notes.push_back({NoteKind::ZeroStep, m, -1, 0, 0});
    else if (d.period.has() && t.dt > *d.period.value / 10)
        d.notes.push_back({NoteKind::CoarseStep, m, -1, t.dt, *d.period.value});
    if (d.figuresEnd < points && d.stopTime.has())
        d.notes.push_back({NoteKind::Mass2Reverses, m, -1, *d.stopTime.value, 0});
    return d;
}

} // namespace

std::optional<double> NaturalVibration::coveragePeriod() const {
    if (dampedPeriod.has())
        return dampedPeriod.value;
    if (dampedPeriod.withheld == Withheld::Overdamped && period.has())
        return period.value;
    return std::nullopt;
}

NaturalVibration naturalVibration(Scenario s, const TravelCoefficients& tc,
                                  const HoistCoefficients& hc) {
    const TwoMass t = twoMassOf(s, tc, hc);
    NaturalVibration v;
    // omega0 is the value the reduction computed for dt.
    v.omega0 = checkedQuantity([&] { return Ext(t.omega0).toDouble(); });
    v.frequency = checkedQuantity([&] { return (Ext(need(v.omega0)) / Ext(kTwoPi)).toDouble(); });
    v.period = checkedQuantity([&] { return (Ext(kTwoPi) / Ext(need(v.omega0))).toDouble(); });
    v.dampingRatio = checkedQuantity([&] {
        const Ext m1(t.m1), m2(t.m2);
        return (Ext(t.h) * (m1 + m2) / (Ext(2.0L) * Ext(need(v.omega0)) * m1 * m2)).toDouble();
    });
    // A free vibration of x'' + 2 zeta omega0 x' + omega0^2 x = 0 repeats its maxima every
    // 2 pi / (omega0 sqrt(1 - zeta^2)) for zeta < 1; for zeta >= 1 it does not repeat.
    if (v.dampingRatio.has() && *v.dampingRatio.value >= 1) {
        v.dampedPeriod.withheld = Withheld::Overdamped;
    } else {
        v.dampedPeriod = checkedQuantity([&] {
            const Ext zeta(need(v.dampingRatio));
            return (Ext(need(v.period)) / sqrtChecked(Ext(1.0L) - zeta * zeta)).toDouble();
        });
    }
    return v;
}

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

bool runCovers(Scenario s, const ResultArrays& arrays, int steps, double dt, double period) {
    const int points = std::clamp(steps, 0, kResultCapacity - 1);
    if (points < 1)
        return false;
    return firstCoveringPrefix(s, arrays, points, dt, period, points) == points;
}

std::optional<int> coveringSteps(Scenario s, const MechanismRecord& record, int atLeast,
                                 ResultArrays& scratch) {
    const int first = std::max(atLeast, 1);
    if (first > kMaxCoverageSteps)
        return std::nullopt;
    RunCoefficients c;
    computeRunCoefficients(s, record, c);
    const double dt = runTimeStep(s, c.travel, c.hoist);
    const std::optional<double> period = naturalVibration(s, c.travel, c.hoist).coveragePeriod();
    if (dt == 0.0 || !period || !(*period > 0.0))
        return std::nullopt;
    // Runs of 1000, 10000 and 100000 steps (each at least `first`): most records cover
    // within the first.
    for (int held = std::max(first, 1000);; held = std::min(held * 10, kMaxCoverageSteps)) {
        RunCoefficients run = c;
        if (isTravel(s))
            clearTravelResults(scratch, held);
        integrateRun(s, record, run, held, scratch);
        if (const int n = firstCoveringPrefix(s, scratch, held, dt, *period, first))
            return n;
        if (held >= kMaxCoverageSteps)
            return std::nullopt;
    }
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
        // In travel braking the figures end where the trolley stopped: here too, read at
        // the run's times.
        const bool endAtStop = scenarioRow(s).figuresEndAtMass2Stop;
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
            } else {
                f.max1 = std::max(f.max1, v1);
                f.min1 = std::min(f.min1, v1);
                f.max2 = std::max(f.max2, v2);
                f.min2 = std::min(f.min2, v2);
                f.max3 = std::max(f.max3, v3);
                f.min3 = std::min(f.min3, v3);
            }
            if (endAtStop && v3 <= 0.0)
                break;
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
        return dynamicsWith(run, nullptr, nullptr);
    const FinerRun finer =
        runFinerCheck(run.scenario, run.record, run.travel, run.hoist, run.steps, *scratch);
    // The finer run's extremes are read: its arrays are free for the search.
    return dynamicsWith(run, &finer, scratch);
}

RunDynamics computeRunDynamics(const CompletedRun& run, const FinerRun& finer,
                               ResultArrays* searchArrays) {
    return dynamicsWith(run, &finer, searchArrays);
}

RunDynamics computeRunDynamics(const CompletedRun& run) {
    const auto scratch = std::make_unique<ResultArrays>();
    return computeRunDynamics(run, *scratch);
}

std::string_view verdictKey(StepVerdict v) {
    switch (v) {
    case StepVerdict::ZeroStep:
        return "zero-step";
    case StepVerdict::TooShort:
        return "too-short";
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

std::string_view verdictKeyOf(const RunDynamics& d) {
    if (d.verdict)
        return verdictKey(*d.verdict);
    return d.verdictFault.empty() ? std::string_view() : kFaultVerdictKey;
}

// ---------------------------------------------------------------- shown texts

namespace {

// Significant digits of the shown values, in the readouts' style.
constexpr int kFrequencyDigits = 5;
constexpr int kRatioDigits = 4;
constexpr int kSteadyDigits = 7; // as "M max" / "S max"
constexpr int kTimeDigits = 5;
constexpr int kPercentDigits = 3;

DynamicsRow row(std::string key, std::string name, const DynamicQuantity& q, int digits,
                std::string unit, TextLookup lookup, double scale = 1.0) {
    DynamicsRow r{std::move(name), {}, std::move(unit), shownFault(q.fault, lookup),
                  std::move(key)};
    if (q.value)
        r.value = formatGeneral(*q.value * scale, digits);
    else if (q.withheld != Withheld::No && q.fault.empty())
        r.fault = withheldText(q.withheld, lookup); // an empty cell with its reason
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

std::string withheldText(Withheld w, TextLookup lookup) {
    switch (w) {
    case Withheld::No:
        return {};
    case Withheld::TooShort:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "za krótki przebieg"));
    case Withheld::RunEndsFirst:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "przebieg kończy się wcześniej"));
    case Withheld::Overdamped:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "model nie drga (ζ ≥ 1)"));
    }
    return {};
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
        row("omega0", text(QT_TRANSLATE_NOOP("Kolvera", "częstość kołowa drgań własnych ω0")),
            d.omega0, kFrequencyDigits, "rad/s", lookup),
        row("frequency", text(QT_TRANSLATE_NOOP("Kolvera", "częstotliwość drgań własnych")),
            d.frequency, kFrequencyDigits, "Hz", lookup),
        row("period", text(QT_TRANSLATE_NOOP("Kolvera", "okres drgań nietłumionych")), d.period,
            kTimeDigits, "s", lookup),
        row("dampedPeriod", text(QT_TRANSLATE_NOOP("Kolvera", "okres drgań tłumionych")),
            d.dampedPeriod, kTimeDigits, "s", lookup),
        row("dampingRatio", text(QT_TRANSLATE_NOOP("Kolvera", "stopień tłumienia")),
            d.dampingRatio, kRatioDigits, "-", lookup),
        row("steady", fillArgs(text(QT_TRANSLATE_NOOP("Kolvera", "wartość ustalona %1")), {series}),
            d.steady, kSteadyDigits, std::string(seriesUnit), lookup),
        row("dynamicFactor", text(QT_TRANSLATE_NOOP("Kolvera", "współczynnik dynamiczny")),
            d.dynamicFactor, kRatioDigits, "-", lookup),
        row("staticFactor",
            travel ? text(QT_TRANSLATE_NOOP("Kolvera", "współczynnik względem momentu oporów M2"))
                   : text(QT_TRANSLATE_NOOP("Kolvera", "współczynnik względem ciężaru S2")),
            d.staticFactor, kRatioDigits, "-", lookup),
        row("peakTime",
            fillArgs(text(QT_TRANSLATE_NOOP("Kolvera", "czas wystąpienia %1 max")), {series}),
            d.peakTime, kTimeDigits, "s", lookup),
    };
    if (scenarioRow(s).braking) {
        const std::string rest = text(QT_TRANSLATE_NOOP("Kolvera", "%1 (%2 = 0)"));
        rows.push_back(row(
            "brakingTime",
            fillArgs(rest, {text(QT_TRANSLATE_NOOP("Kolvera", "czas hamowania")), v1}),
            d.brakingTime, kTimeDigits, "s", lookup));
        rows.push_back(row(
            "stopTime",
            fillArgs(rest, {text(QT_TRANSLATE_NOOP("Kolvera", "czas zatrzymania")), v2}),
            d.stopTime, kTimeDigits, "s", lookup));
        rows.push_back(row("stoppingDistance",
                           travel ? text(QT_TRANSLATE_NOOP("Kolvera", "droga zatrzymania wózka"))
                                  : text(QT_TRANSLATE_NOOP("Kolvera", "droga zatrzymania ładunku")),
                           d.stoppingDistance, kTimeDigits, "m", lookup));
    }
    rows.push_back(row("omegaDt", text(QT_TRANSLATE_NOOP("Kolvera", "krok względny ω0·dt")),
                       d.omegaDt, kRatioDigits, "-", lookup));
    {
        // Whether the run covers, and the smallest step count that does.
        DynamicsRow covered{text(QT_TRANSLATE_NOOP("Kolvera", "przebieg obejmuje okres po szczycie")),
                            {}, "-", {}, "covered"};
        DynamicsRow needed{text(QT_TRANSLATE_NOOP("Kolvera", "najmniejsza wystarczająca liczba kroków")),
                           {}, "-", {}, "stepsNeeded"};
        if (!d.coverage) {
            covered.value = needed.value = text(QT_TRANSLATE_NOOP("Kolvera", "brak"));
        } else {
            covered.value = d.coverage->covered ? text(QT_TRANSLATE_NOOP("Kolvera", "tak"))
                                                : text(QT_TRANSLATE_NOOP("Kolvera", "nie"));
            if (d.coverage->stepsNeeded)
                needed.value = std::to_string(*d.coverage->stepsNeeded);
            else if (d.coverage->searched)
                needed.value = fillArgs(text(QT_TRANSLATE_NOOP("Kolvera", "ponad %1")),
                                        {std::to_string(kMaxCoverageSteps)});
            else
                needed.value = text(QT_TRANSLATE_NOOP("Kolvera", "brak"));
        }
        rows.push_back(std::move(covered));
        rows.push_back(std::move(needed));
    }
    const std::pair<const char*, std::string_view> checks[] = {
        {"stepCheck.max1", " max"}, {"stepCheck.min1", " min"}, {"stepCheck.max2", " max"},
        {"stepCheck.min2", " min"}, {"stepCheck.max3", " max"}, {"stepCheck.min3", " min"}};
    const DynamicQuantity* quantities[] = {&d.stepCheck.max1, &d.stepCheck.min1,
                                           &d.stepCheck.max2, &d.stepCheck.min2,
                                           &d.stepCheck.max3, &d.stepCheck.min3};
    const std::string_view symbols[] = {series, series, v1, v1, v2, v2};
    for (std::size_t k = 0; k < 6; ++k)
        rows.push_back(row(checks[k].first, checked(symbols[k], checks[k].second),
                           *quantities[k], kPercentDigits, "%", lookup, 100.0));
    rows.push_back(
        row("stepCheckSeries1",
            fillArgs(check,
                     {fillArgs(text(QT_TRANSLATE_NOOP("Kolvera", "%1 (ocena kroku)")), {series})}),
            d.stepCheckSeries1, kPercentDigits, "%", lookup, 100.0));
    rows.push_back(DynamicsRow{text(QT_TRANSLATE_NOOP("Kolvera", "ocena kroku całkowania")),
                               verdictText(d, lookup), "-", shownFault(d.verdictFault, lookup),
                               "verdict"});
    return rows;
}

std::size_t dynamicsRowIndex(const std::vector<DynamicsRow>& rows, std::string_view key) {
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].key == key)
            return k;
    return rows.size();
}

std::string dynamicsRowsText(const std::vector<DynamicsRow>& rows) {
    std::string out;
    for (const DynamicsRow& r : rows) {
        out += r.name;
        out += '\t';
        // A withheld value: no number, its reason instead.
        out += r.value.empty() && !r.fault.empty() ? "(" + r.fault + ")" : r.value;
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
    case StepVerdict::TooShort:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "za krótki przebieg"));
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

std::string stepsNeededText(const Coverage& c, TextLookup lookup) {
    if (c.covered || !c.searched)
        return {};
    if (c.stepsNeeded)
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Potrzeba co najmniej %1 kroków.")),
                        {std::to_string(*c.stepsNeeded)});
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie wystarcza nawet %1 kroków.")),
                    {std::to_string(kMaxCoverageSteps)});
}

std::string sliderAdvice(const Coverage& c, int sliderSteps, TextLookup lookup) {
    if (c.covered || !c.searched)
        return {};
    if (c.stepsNeeded && *c.stepsNeeded <= sliderSteps) {
        const int position = *c.stepsNeeded / kCoverageStepMultiple;
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera",
                                     "Przesuń suwak na pozycję %1 (%2 kroków) lub dalej.")),
            {std::to_string(position), std::to_string(*c.stepsNeeded)});
    }
    if (c.stepsNeeded)
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Potrzeba więcej niż %1 kroków, ile daje suwak: "
                                       "kolvera-sim --steps %2.")),
                        {std::to_string(sliderSteps), std::to_string(*c.stepsNeeded)});
    return stepsNeededText(c, lookup);
}

std::string verdictSentence(const RunDynamics& d, Scenario s, TextLookup lookup) {
    if (!d.verdict)
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można ocenić kroku całkowania: %1.")),
            {shownFault(d.verdictFault, lookup)});
    // The series-1 extreme whose change judges the step (the larger of the two).
    const bool travel = isTravel(s);
    const std::string_view series = travel ? "M" : "S";
    const bool minJudges = d.stepCheck.min1.has() && d.stepCheck.max1.has() &&
                           *d.stepCheck.min1.value > *d.stepCheck.max1.value;
    const std::string judged = std::string(series) + (minJudges ? " min" : " max");
    const std::string change =
        fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera",
                                          "%1 zmienia się o %2 % przy kroku dwa razy mniejszym")),
                 {judged, percentText(d.stepCheckSeries1.value.value_or(0))});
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
    case StepVerdict::TooShort: {
        // The period the run has to show after its peak.
        const bool damped = d.dampedPeriod.has();
        const double period =
            damped ? *d.dampedPeriod.value : d.period.value.value_or(0);
        std::string sentence = fillArgs(
            damped ? lookup(QT_TRANSLATE_NOOP(
                         "Kolvera", "Za krótki przebieg: po największej wartości %1 nie mija "
                                    "okres drgań tłumionych (%2 s), więc nie widać, czy %1 "
                                    "jeszcze nie wzrośnie; współczynników dynamicznych i czasu "
                                    "szczytu nie podano."))
                   : lookup(QT_TRANSLATE_NOOP(
                         "Kolvera", "Za krótki przebieg: po największej wartości %1 nie mija "
                                    "okres drgań nietłumionych (%2 s), więc nie widać, czy %1 "
                                    "jeszcze nie wzrośnie; współczynników dynamicznych i czasu "
                                    "szczytu nie podano.")),
            {series, formatGeneral(period, 3)});
        if (d.coverage) {
            const std::string needed = stepsNeededText(*d.coverage, lookup);
            if (!needed.empty())
                sentence += ' ' + needed;
        }
        return sentence;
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
