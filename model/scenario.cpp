/*
 * Maps each scenario to one constant table row holding its texts, its settings and two function
 * pointers, one for the coefficients and one for the integration. Small template adapters give the
 * travel and hoisting functions a common signature by ignoring the other mechanism's arguments, so
 * a caller can run either without branching. Rows are found by enumeration value, by mechanism, or
 * by mechanism and radio number. In a run the coefficient pointer must be called first, because
 * the integration reads what it stored.
 */
#include "model/scenario.h"

#include "core/trmark.h"
#include "model/hoist.h"
#include "model/travel.h"

#include <stdexcept>

namespace kolvera {

namespace {

// The form is a template argument, so each instantiation is a plain function whose address fits
// the row's pointer.
template <TravelForm form>
void travelCoefficients(const TravelParams& tp, const HoistParams&, TravelCoefficients& tc,
                        HoistCoefficients&) {
    computeTravelCoefficientsInto(tp, form, tc);
}

// Lifting and lowering share the Braking instantiation; the sign of the weight is chosen later, in
// their integrations.
template <HoistForm form>
void hoistCoefficients(const TravelParams&, const HoistParams& hp, TravelCoefficients&,
                       HoistCoefficients& hc) {
    computeHoistCoefficientsInto(hp, form, hc);
}

using TravelIntegration = void (*)(const TravelParams&, const TravelCoefficients&, int,
                                   ResultArrays&);
using HoistIntegration = void (*)(const HoistParams&, const HoistCoefficients&, int, ResultArrays&);

// Takes tc as const, so a travel run leaves its coefficients as they were computed.
template <TravelIntegration run>
void travelRun(const TravelParams& tp, const HoistParams&, const TravelCoefficients& tc,
               HoistCoefficients&, int steps, ResultArrays& arrays) {
    run(tp, tc, steps, arrays);
}

// Serves the start-up row, which begins with the load at rest and needs no rated rope speed.
template <HoistIntegration run>
void hoistRun(const TravelParams&, const HoistParams& hp, const TravelCoefficients&,
              HoistCoefficients& hc, int steps, ResultArrays& arrays) {
    run(hp, hc, steps, arrays);
}

// The braking runs start from steady motion at the rated rope speed.
template <HoistIntegration run>
void hoistBrakingRun(const TravelParams&, const HoistParams& hp, const TravelCoefficients&,
                     HoistCoefficients& hc, int steps, ResultArrays& arrays) {
    // Must precede the run, which copies this speed into both masses' starting velocities, and
    // needs totalRatio from the coefficient step. With a drum of 0.5 m, 960 rev/min and a ratio of
    // 40 it gives pi * 0.5 * 960 / (60 * 40), about 0.63 m/s.
    hc.ratedRopeSpeed = computeRatedRopeSpeed(hp, hc.totalRatio);
    run(hp, hc, steps, arrays);
}

// Label order follows the result arrays: a1, a2, a3.
constexpr std::array<const char*, 3> kTravelSeries{"M [Nm]", "om1 [rad/s]", "om2 [rad/s]"};
constexpr std::array<const char*, 3> kHoistSeries{"S [N]", "v1 [m/s]", "v2 [m/s]"};

// clang-format off
const ScenarioRow kScenarios[] = {
    {Scenario::TravelStartUp, Mechanism::Travel, 1, "startup",
     QT_TRANSLATE_NOOP("Kolvera", "Wykres rozruchu"),
     QT_TRANSLATE_NOOP("Kolvera", "rozruchu"),
     QT_TRANSLATE_NOOP("Kolvera", "Wykres momentów i prędkosci przy rozruchu"),
     kTravelSeries, 0, false, +1, +1, false, false, false,
     travelCoefficients<TravelForm::StartUp>, travelRun<integrateTravelStartUp>},
    // The stored moment is the negated shaft moment.
    {Scenario::TravelBraking, Mechanism::Travel, 2, "braking",
     QT_TRANSLATE_NOOP("Kolvera", "Wykres hamowania"),
     QT_TRANSLATE_NOOP("Kolvera", "hamowania"),
     QT_TRANSLATE_NOOP("Kolvera", "Wykres momentów i prędkosci przy hamowaniu"),
     kTravelSeries, 0, false, +1, -1, false, true, true,
     travelCoefficients<TravelForm::Braking>, travelRun<integrateTravelBraking>},
    // Point 1 holds the start (zeros), point j the state after j - 1 steps.
    {Scenario::HoistStartUp, Mechanism::Hoisting, 1, "startup",
     QT_TRANSLATE_NOOP("Kolvera", "Wykres rozruchu"),
     QT_TRANSLATE_NOOP("Kolvera", "rozruchu"),
     QT_TRANSLATE_NOOP("Kolvera", "Wykres sił i prędkosci przy rozruchu"),
     kHoistSeries, 1, false, +1, +1, false, false, false,
     hoistCoefficients<HoistForm::Drive>, hoistRun<integrateHoistStartUp>},
    {Scenario::HoistLifting, Mechanism::Hoisting, 2, "braking-lifting",
     QT_TRANSLATE_NOOP("Kolvera", "Wykres hamowania-podnoszenie"),
     QT_TRANSLATE_NOOP("Kolvera", "hamowania-podnoszenie"),
     QT_TRANSLATE_NOOP("Kolvera", "Wykres sił i prędkosci przy hamowaniu-podnoszenie"),
     kHoistSeries, 0, false, -1, +1, true, true, false,
     hoistCoefficients<HoistForm::Braking>, hoistBrakingRun<integrateHoistLifting>},
    // The rope force is stored with reversed sign; the chart shows the tension positive.
    {Scenario::HoistLowering, Mechanism::Hoisting, 3, "braking-lowering",
     QT_TRANSLATE_NOOP("Kolvera", "Wykres hamowania-opuszczanie"),
     QT_TRANSLATE_NOOP("Kolvera", "hamowania-opuszczanie"),
     QT_TRANSLATE_NOOP("Kolvera", "Wykres momentów i prędkosci przy hamowaniu-opuszczanie"),
     kHoistSeries, 0, true, +1, +1, true, true, false,
     hoistCoefficients<HoistForm::Braking>, hoistBrakingRun<integrateHoistLowering>},
};
// clang-format on

} // namespace

std::span<const ScenarioRow> allScenarios() {
    return kScenarios;
}

const ScenarioRow& scenarioRow(Scenario s) {
    // The rows stand in the order of the enumeration (checked by the tests), so a look-up
    // inside a drawing loop is one index.
    const auto index = static_cast<std::size_t>(s);
    // The range test comes first so that the row is read only at a valid index; the second test
    // rejects a table whose order no longer matches the enumeration.
    if (index >= std::size(kScenarios) || kScenarios[index].scenario != s)
        throw std::invalid_argument("unknown scenario");
    return kScenarios[index];
}

// Keeps table order, so Hoisting yields start-up, lifting, lowering.
std::vector<Scenario> scenariosOf(Mechanism m) {
    std::vector<Scenario> out;
    for (const ScenarioRow& row : kScenarios)
        if (row.mechanism == m)
            out.push_back(row.scenario);
    return out;
}

// Radio numbers restart at 1 for each mechanism, so both keys are needed: Hoisting with 3 gives
// HoistLowering, while Travel with 3 returns false and leaves out unchanged.
bool scenarioOfRadio(Mechanism m, int radio, Scenario& out) {
    for (const ScenarioRow& row : kScenarios)
        if (row.mechanism == m && row.radioButton == radio) {
            out = row.scenario;
            return true;
        }
    return false;
}

// Relies on radio number 1 being the start-up row of both mechanisms; the initial value of s is
// never returned, since a failed look-up throws.
Scenario startUpScenario(Mechanism m) {
    Scenario s{};
    if (!scenarioOfRadio(m, 1, s))
        throw std::invalid_argument("a mechanism without a first scenario");
    return s;
}

} // namespace kolvera
