/*
 * Turns one integrated run of the hanging load into shown figures, chart points and sentences.
 * analyseSway checks its input, runs the model once and derives the figures from the state at the
 * instant, the end of the acceleration or braking. Each derived figure is a quantity that holds a
 * value or the fault that stopped it, so one failed figure leaves the others standing. The row and
 * sentence functions work on the finished figures alone and the curve function on the run, so
 * analyseSway must come first. A run that ends before the instant still has figures, but those
 * that need the instant stay empty.
 */
#include "analysis/sway.h"

#include "core/checked.h"
#include "core/errors.h"
#include "core/polish.h"
#include "analysis/series.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolvera {

// Starts empty. Nothing below reads it: analyseSway takes its rope length as an argument, so a
// study can vary the length without touching this shared setting.
std::optional<double> SwayRopeLength;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegrees = 180.0L / kPi; // degrees per radian
constexpr int kStepsGrain = 100;               // the slider's steps per position

// The quantity `compute` returns, or none with the message of the fault that stopped it.
template <typename F> DynamicQuantity quantity(F compute) {
    // Only a FloatingPointError becomes the quantity's fault; an exception of another type passes
    // through to the caller. A figure computed outside analyseSway's try block, as the period is,
    // therefore still cannot stop the analysis with an arithmetic fault.
    DynamicQuantity q;
    try {
        q.value = compute();
    } catch (const FloatingPointError& e) {
        q.fault = e.what();
    }
    return q;
}

// Lets one figure build on another inside quantity(): a missing input is thrown again with its own
// message, which quantity() then stores in the dependent figure. A fault of the period thus
// reaches the cancelling time, then its acceleration, then its moment, each showing the original
// cause. An input that is empty without a fault gives the general invalid-operation message.
double need(const DynamicQuantity& q) {
    if (!q.value)
        throw FloatingPointError(q.fault.empty() ? kInvalidOperationMessage : q.fault);
    return *q.value;
}

Ext absolute(Ext v) {
    return v.value() < 0 ? -v : v;
}

} // namespace

bool validRopeLength(double l) {
    return std::isfinite(l) && l > 0;
}

std::optional<int> stepsReachingStep(int step) {
    if (step > kSwayMaxSteps)
        return std::nullopt;
    // Rounds up to whole hundreds, with one hundred as the least: step 0 gives 100, step 100 gives
    // 100, step 101 gives 200 and step 5201 gives 5300. A negative step counts as 0.
    const int grains = std::max(1, (std::max(step, 0) + kStepsGrain - 1) / kStepsGrain);
    return grains * kStepsGrain;
}

SwayAnalysis analyseSway(Scenario s, const TravelParams& p, const TravelCoefficients& c, int steps,
                         double ropeLength, bool findStepsNeeded) {
    SwayAnalysis a;
    SwayFigures& f = a.figures;
    // What identifies the run is filled in before the checks, so figures returned with a problem
    // still tell the scenario, the rope length and the load.
    f.scenario = s;
    f.steps = std::clamp(steps, 0, kSwayMaxSteps);
    f.ropeLength = ropeLength;
    f.loadMass = p.hoistedMass + p.hookBlockMass;
    f.runMoment = c.M1;
    if (!isTravel(s)) {
        f.problem = kSwayTravelOnlyText;
        return a;
    }
    if (!validRopeLength(ropeLength)) {
        f.problem = QT_TRANSLATE_NOOP("Kolvera", "Długość liny musi być liczbą dodatnią.");
        return a;
    }
    // Only the sum of the two masses is checked. A sum of 0 is allowed and goes on as the no-load
    // case, which swayNotes explains instead of a swing direction.
    if (!std::isfinite(f.loadMass) || f.loadMass < 0) {
        f.problem = QT_TRANSLATE_NOOP(
            "Kolvera", "Masa podnoszona i masa zblocza razem muszą być liczbą nieujemną.");
        return a;
    }
    f.noLoad = f.loadMass == 0;
    f.period = quantity([&] {
        return (Ext(2) * Ext(kPi) * sqrtChecked(Ext(ropeLength) / Ext(kSwayGravity))).toDouble();
    });
    try {
        // The classical Runge-Kutta method is unstable for an undamped oscillation when
        // w dt reaches 2 sqrt(2); the swing of the load coupled with the trolley is the
        // fastest one the rope adds, w^2 = g/l (1 + m_L r^2 / I2).
        const SwayModel m =
            swayModel(p, c, s == Scenario::TravelStartUp ? TravelForm::StartUp : TravelForm::Braking,
                      ropeLength);
        // Without a pendulum in the model only g/l remains, since there is no load to couple with
        // the trolley.
        const Ext swing2 = Ext(m.gOverL) + (m.pendulum ? Ext(m.rOverL) * Ext(m.coupling) : Ext(0));
        // The limit itself is refused too. With no coupling, l = 0.01 m gives w^2 = 981 and w =
        // 31.3 rad/s; a step of 0.1 s makes w dt = 3.13, above 2.83, so the rope is too short. The
        // test comes before runSway because the figures of an unstable integration would mean
        // nothing.
        if (swing2.value() > 0 &&
            (sqrtChecked(swing2) * Ext(c.dt)).value() >= kRk4StabilityLimit) {
            f.problem = QT_TRANSLATE_NOOP(
                "Kolvera", "Lina jest za krótka dla kroku całkowania tego przebiegu: wahania "
                           "ładunku byłyby liczone metodą niestabilną.");
            return a;
        }
        // The last argument is how far the instant is looked for: up to the program's longest run
        // when the steps needed are wanted, else no further than the run itself.
        a.run = runSway(s, p, c, steps, ropeLength, findStepsNeeded ? kSwayMaxSteps : steps);
    } catch (const KolveraError& e) {
        f.problem = e.what();
        // Marks the text as a fault's message, which swayNotes passes through inPolish and wraps
        // in a sentence; the problems set above are marked source texts that it looks up directly.
        f.problemIsFault = true;
        return a;
    }
    const SwayRun& run = *a.run;
    f.coverage.covered = run.covered();
    if (run.instantStep)
        f.coverage.stepsNeeded = stepsReachingStep(*run.instantStep);
    // Set before the return for a short run, so the notes can tell the direction of the swing seen
    // so far even when the table has no angles.
    if (run.peakTheta != 0)
        f.direction = run.peakTheta > 0 ? 1 : -1;
    if (!f.coverage.covered)
        return a; // the figures of the instant are none: "za krótki przebieg"

    const Ext l(ropeLength), g(kSwayGravity), r(run.wheelRadius);
    // The change of the trolley's speed during t_a [m/s], as a magnitude.
    const auto speedChange = [&] {
        // Both speeds are angular, so the wheel radius turns their difference into m/s. Braking
        // lowers the speed and gives a negative difference, hence the magnitude.
        return absolute((Ext(run.atInstant.om2) - Ext(run.startSpeed)) * r);
    };
    f.instant.value = run.instant;
    f.meanAcceleration = quantity([&] { return (speedChange() / Ext(run.instant)).toDouble(); });
    f.maxAngle = quantity([&] { return (absolute(Ext(run.peakTheta)) * Ext(kDegrees)).toDouble(); });
    // The angle at which a load would hang under the steady mean acceleration, with tan taken as
    // the angle itself: 0.5 m/s^2 gives 0.5 / 9.81 = 0.051 rad, or 2.92 degrees.
    f.quasiStaticAngle = quantity(
        [&] { return (Ext(need(f.meanAcceleration)) / g * Ext(kDegrees)).toDouble(); });
    // After the instant the load swings freely, so its amplitude follows from the angle and the
    // angular rate together; the angle alone would read 0 for a load caught passing the vertical
    // at full speed. An angle of 0.03 rad and a rate over w_p of 0.04 rad give 0.05 rad. Kept in
    // radians because the sine of the residual swing needs them; on a 5 m rope that is 5 sin 0.05
    // = 0.25 m.
    const DynamicQuantity residualRadians = quantity([&] {
        const Ext wp = sqrtChecked(g / l);
        const Ext th(run.atInstant.theta);
        const Ext rate = Ext(run.atInstant.thetaDot) / wp;
        return sqrtChecked(th * th + rate * rate).toDouble();
    });
    f.residualAngle =
        quantity([&] { return (Ext(need(residualRadians)) * Ext(kDegrees)).toDouble(); });
    f.residualSwing = quantity([&] {
        return (l * Ext(std::sin(static_cast<long double>(need(residualRadians))))).toDouble();
    });
    f.maxRopeForce = quantity([&] {
        return (Ext(run.loadMass) * g * absolute(Ext(run.peakTheta))).toDouble();
    });
    // A trolley already at its speed (or standing) at t = 0 has nothing to cancel: the
    // cancelling time and what it implies are none.
    if (run.instant > 0) {
        f.cancellingTime = quantity([&] {
            const Ext tp(need(f.period));
            // A t_a within a millionth of a whole number of periods needs no more of them.
            const long double periods = std::ceil((Ext(run.instant) / tp).value() - 1e-6L);
            // At least one period: for a t_a below a millionth of a period the rounding gives 0,
            // and the acceleration below would then divide by a zero time. With l = 5 m, T_p is
            // 4.486 s: a t_a of 3 s gives one period, and 6 s (1.34 periods) gives two, 8.971 s.
            return (Ext(std::max(periods, 1.0L)) * tp).toDouble();
        });
        f.cancellingAcceleration =
            quantity([&] { return (speedChange() / Ext(need(f.cancellingTime))).toDouble(); });
        // a / r is the angular acceleration of the wheel shaft. With a total inertia of 200 kg
        // m^2, a = 0.2 m/s^2 and r = 0.25 m the masses take 160 N m; with M2 = 60 N m the drive
        // must give 220 and the brake 100. The braking result may be negative, when the resistance
        // alone exceeds what the masses take; the sign is kept because swayNotes explains it.
        f.cancellingMoment = quantity([&] {
            const Ext inertia = Ext(c.I1) + Ext(c.I2) + Ext(run.loadMass) * r * r;
            const Ext moment = inertia * Ext(need(f.cancellingAcceleration)) / r;
            return (s == Scenario::TravelStartUp ? Ext(c.M2) + moment : moment - Ext(c.M2))
                .toDouble();
        });
    }
    // Exactly at the limit is not yet large. A largest angle that ended in a fault leaves the flag
    // false.
    f.largeAngle = f.maxAngle.has() && *f.maxAngle.value > kSwayLinearLimit;
    return a;
}

// ---------------------------------------------------------------- the chart's points

SwayCurve swayCurve(const SwayRun& run, int maxPoints) {
    SwayCurve curve;
    const int stored = static_cast<int>(run.theta.size());
    // The stride is the stored count over the point limit, rounded up: 5301 samples and 400 points
    // give 14. A limit below 2 counts as 2, which also keeps the division from zero.
    const int every = std::max(1, (stored + std::max(maxPoints, 2) - 1) / std::max(maxPoints, 2));
    const double degrees = static_cast<double>(kDegrees);
    for (int i = 0; i < stored; i += every)
        curve.run.push_back({i * run.dt, run.theta[static_cast<std::size_t>(i)] * degrees});
    if (run.covered()) {
        // The instant need not fall on the stride, so its point is added explicitly; the free
        // swing starts at the same time, and the two curves meet there.
        curve.run.push_back({run.instant, run.atInstant.theta * degrees});
        // Two periods of 2 pi sqrt(l / g). The loop includes both ends, so the free curve has one
        // point more than kSwayFreePoints.
        const double span = 2 * 2 * std::numbers::pi * std::sqrt(run.ropeLength / kSwayGravity);
        for (int k = 0; k <= kSwayFreePoints; ++k) {
            const double t = run.instant + span * k / kSwayFreePoints;
            curve.free.push_back({t, freeSwayAngle(run, t) * degrees});
        }
    } else if (stored > 0 && (stored - 1) % every != 0) {
        // Adds the last sample when the stride skipped it: with 1001 samples and a stride of 3 the
        // loop ends at 999, and sample 1000 is added. Without the remainder test a sample on the
        // stride would appear twice.
        curve.run.push_back({(stored - 1) * run.dt, run.theta.back() * degrees});
    }
    return curve;
}

// ---------------------------------------------------------------- shown texts

namespace {

constexpr int kTimeDigits = 5;
constexpr int kAngleDigits = 4;
constexpr int kLengthDigits = 4;
constexpr int kForceDigits = 5;

// Chooses the shown value in a fixed order: a run too short comes first for a figure that needs
// the instant, then the number, then "brak" for a quantity that is empty without a fault, such as
// the cancelling time when t_a is 0, and "błąd" for one stopped by a fault.
DynamicsRow row(std::string name, const DynamicQuantity& q, int digits, std::string unit,
                bool needsInstant, const SwayFigures& f, TextLookup lookup) {
    DynamicsRow r{std::move(name), {}, std::move(unit), shownFault(q.fault, lookup)};
    if (needsInstant && !f.coverage.covered)
        r.value = lookup(kShortRunText);
    else if (q.value)
        r.value = formatGeneral(*q.value, digits);
    else
        r.value = q.fault.empty() ? lookup(QT_TRANSLATE_NOOP("Kolvera", "brak"))
                                  : lookup(QT_TRANSLATE_NOOP("Kolvera", "błąd"));
    return r;
}

// Wraps a plain input number so that row() can format it like a computed figure.
DynamicQuantity known(double v) {
    DynamicQuantity q;
    q.value = v;
    return q;
}

} // namespace

// The order of the rows is fixed by the row index constants of the header (period 2, t_a 3,
// largest angle 5, residual angle 7, cancelling time 10) and by kSwayRowCount; a row added or
// moved must change them too. The first three rows do not depend on reaching the instant and show
// their values for a short run as well.
std::vector<DynamicsRow> swayRows(const SwayFigures& f, TextLookup lookup) {
    if (!f.hasFigures())
        return {};
    const bool startUp = f.scenario == Scenario::TravelStartUp;
    const auto text = [&](const char* source) { return lookup(source); };
    return {
        row(text(QT_TRANSLATE_NOOP("Kolvera", "długość liny l")), known(f.ropeLength),
            kLengthDigits, "m", false, f, lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "masa ładunku m_L (podnoszona i zblocze)")),
            known(f.loadMass), kForceDigits, "kg", false, f, lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "okres wahań T_p = 2π√(l/g)")), f.period,
            kTimeDigits, "s", false, f, lookup),
        row(startUp ? text(QT_TRANSLATE_NOOP("Kolvera", "czas rozruchu t_a"))
                    : text(QT_TRANSLATE_NOOP("Kolvera", "czas hamowania t_a")),
            f.instant, kTimeDigits, "s", true, f, lookup),
        row(startUp ? text(QT_TRANSLATE_NOOP("Kolvera", "przyspieszenie średnie a_śr"))
                    : text(QT_TRANSLATE_NOOP("Kolvera", "opóźnienie średnie a_śr")),
            f.meanAcceleration, kAngleDigits, "m/s²", true, f, lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "największe wychylenie θ_max w czasie t_a")),
            f.maxAngle, kAngleDigits, "°", true, f, lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "wychylenie quasi-statyczne a_śr/g")),
            f.quasiStaticAngle, kAngleDigits, "°", true, f, lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "amplituda wahań resztkowych θ_res")),
            f.residualAngle, kAngleDigits, "°", true, f, lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "wahania resztkowe ładunku l·sin θ_res")),
            f.residualSwing, kLengthDigits, "m", true, f, lookup),
        row(text(QT_TRANSLATE_NOOP("Kolvera", "największa siła pozioma liny m_L·g·θ_max")),
            f.maxRopeForce, kForceDigits, "N", true, f, lookup),
        row(startUp ? text(QT_TRANSLATE_NOOP("Kolvera", "czas rozruchu bez wahań resztkowych"))
                    : text(QT_TRANSLATE_NOOP("Kolvera", "czas hamowania bez wahań resztkowych")),
            f.cancellingTime, kTimeDigits, "s", true, f, lookup),
        row(startUp ? text(QT_TRANSLATE_NOOP("Kolvera", "przyspieszenie przy tym czasie"))
                    : text(QT_TRANSLATE_NOOP("Kolvera", "opóźnienie przy tym czasie")),
            f.cancellingAcceleration, kAngleDigits, "m/s²", true, f, lookup),
        row(startUp
                ? text(QT_TRANSLATE_NOOP("Kolvera", "moment napędowy na wale kół (szacunek)"))
                : text(QT_TRANSLATE_NOOP("Kolvera", "moment hamowania na wale kół (szacunek)")),
            f.cancellingMoment, kForceDigits, "Nm", true, f, lookup),
    };
}

std::string swayShortRunSentence(const SwayFigures& f, TextLookup lookup) {
    if (!f.hasFigures() || f.coverage.covered)
        return {};
    const bool startUp = f.scenario == Scenario::TravelStartUp;
    // Missing steps needed are read as "not even the longest run reaches the instant". That holds
    // for figures made with findStepsNeeded true; with false the search stops at the run's own end
    // and proves nothing about longer ones.
    if (!f.coverage.stepsNeeded)
        return fillArgs(
            startUp ? lookup(QT_TRANSLATE_NOOP(
                          "Kolvera", "Za krótki przebieg: wózek nie osiąga prędkości znamionowej "
                                     "w %1 krokach, najdłuższym przebiegu programu."))
                    : lookup(QT_TRANSLATE_NOOP(
                          "Kolvera", "Za krótki przebieg: wózek nie zatrzymuje się w %1 krokach, "
                                     "najdłuższym przebiegu programu.")),
            {std::to_string(kSwayMaxSteps)});
    // The arguments follow the placeholders: the steps needed first, then the run's own steps.
    return fillArgs(
        startUp ? lookup(QT_TRANSLATE_NOOP(
                      "Kolvera", "Za krótki przebieg: wózek osiąga prędkość znamionową dopiero "
                                 "po %1 krokach, a przebieg ma ich %2."))
                : lookup(QT_TRANSLATE_NOOP("Kolvera", "Za krótki przebieg: wózek zatrzymuje się "
                                                      "dopiero po %1 krokach, a przebieg ma ich %2.")),
        {std::to_string(*f.coverage.stepsNeeded), std::to_string(f.steps)});
}

std::string swayStepsAdvice(const SwayFigures& f, TextLookup lookup) {
    // Empty whenever there is no number to advise, including a run that no allowed number of steps
    // would complete.
    if (!f.hasFigures() || f.coverage.covered || !f.coverage.stepsNeeded)
        return {};
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Potrzeba co najmniej %1 kroków.")),
                    {std::to_string(*f.coverage.stepsNeeded)});
}

std::vector<std::string> swayNotes(const SwayFigures& f, TextLookup lookup) {
    if (!f.hasFigures()) {
        if (!f.problemIsFault)
            return {lookup(f.problem.c_str())};
        return {fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Obliczenia kołysania przerwał błąd: %1.")),
                         {inPolish(f.problem, lookup)})};
    }
    const bool startUp = f.scenario == Scenario::TravelStartUp;
    std::vector<std::string> notes;
    if (!f.coverage.covered)
        notes.push_back(swayShortRunSentence(f, lookup));
    if (f.noLoad) {
        notes.push_back(lookup(QT_TRANSLATE_NOOP(
            "Kolvera", "Masa podnoszona i masa zblocza są równe 0: na linie nic nie wisi, więc "
                       "nic się nie kołysze.")));
    } else if (f.direction > 0) {
        notes.push_back(lookup(QT_TRANSLATE_NOOP(
            "Kolvera", "Ładunek odchyla się do tyłu, przeciwnie do kierunku jazdy (kąt dodatni).")));
    } else if (f.direction < 0) {
        notes.push_back(lookup(QT_TRANSLATE_NOOP(
            "Kolvera", "Ładunek odchyla się do przodu, w kierunku jazdy (kąt ujemny).")));
    }
    if (f.largeAngle)
        notes.push_back(lookup(QT_TRANSLATE_NOOP(
            "Kolvera", "Największe wychylenie przekracza 10°: model liniowy (sin θ ≈ θ) jest przy "
                       "takim kącie niedokładny.")));
    // The theory and the moment estimate are explained only beside a cancelling time; a trolley
    // that needed no time to reach its speed gets neither sentence.
    if (f.coverage.covered && f.cancellingTime.has()) {
        notes.push_back(lookup(QT_TRANSLATE_NOOP(
            "Kolvera", "Przy stałym przyspieszeniu a amplituda wahań resztkowych wynosi "
                       "(2a/g)·|sin(π·t_a/T_p)|: znika, gdy czas t_a jest wielokrotnością okresu "
                       "T_p.")));
        notes.push_back(fillArgs(
            startUp ? lookup(QT_TRANSLATE_NOOP(
                          "Kolvera", "Moment napędowy to szacunek dla bryły sztywnej (bez drgań "
                                     "wału i wahań ładunku): M2 + (I1 + I2 + m_L·r²)·a/r; w tym "
                                     "przebiegu M1 = %1 Nm."))
                    : lookup(QT_TRANSLATE_NOOP(
                          "Kolvera", "Moment hamowania to szacunek dla bryły sztywnej (bez drgań "
                                     "wału i wahań ładunku): (I1 + I2 + m_L·r²)·a/r − M2; w tym "
                                     "przebiegu M1 = %1 Nm.")),
            {formatGeneral(f.runMoment, kForceDigits)}));
        if (!startUp && f.cancellingMoment.has() && *f.cancellingMoment.value < 0)
            notes.push_back(lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Szacunek jest ujemny: sam opór jazdy zatrzymuje wózek szybciej, więc "
                           "przy tym czasie hamowania napęd musiałby jeszcze ciągnąć.")));
    }
    return notes;
}

// Every scenario other than braking gets the start-up title, hoisting included.
std::string swayChartTitle(Scenario s, TextLookup lookup) {
    return s == Scenario::TravelBraking
               ? lookup(QT_TRANSLATE_NOOP("Kolvera", "Kołysanie ładunku przy hamowaniu"))
               : lookup(QT_TRANSLATE_NOOP("Kolvera", "Kołysanie ładunku przy rozruchu"));
}

std::string swayRunCurveTitle(TextLookup lookup) {
    return lookup(QT_TRANSLATE_NOOP("Kolvera", "θ [°] w przebiegu"));
}

std::string swayFreeCurveTitle(TextLookup lookup) {
    return lookup(QT_TRANSLATE_NOOP("Kolvera", "θ [°] wahania swobodne po t_a"));
}

} // namespace kolvera
