// One complete model part of a run per iteration, as the results window does it at the
// longest slider setting (2500 steps): travel arrays zeroed, coefficients, rated rope
// speed for the hoisting braking runs, integration, extremes, scaling. Topic 1 data.
#include "input/topics.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "results/arrays.h"
#include "results/series.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kolvera;

constexpr int kSteps = 2500;

ResultArrays& arrays() {
    static const auto r = std::make_unique<ResultArrays>();
    return *r;
}

void runOnce(Scenario s, const TravelParams& tp, const HoistParams& hp) {
    ResultArrays& r = arrays();
    switch (s) {
    case Scenario::TravelStartUp:
    case Scenario::TravelBraking: {
        const bool startUp = s == Scenario::TravelStartUp;
        r.clear(kSteps);
        r.a1[0] = 0.0;
        const TravelCoefficients c =
            computeTravelCoefficients(tp, startUp ? TravelForm::StartUp : TravelForm::Braking);
        if (startUp)
            integrateTravelStartUp(tp, c, kSteps, r);
        else
            integrateTravelBraking(tp, c, kSteps, r);
        break;
    }
    case Scenario::HoistStartUp:
        integrateHoistStartUp(hp, computeHoistCoefficients(hp, HoistForm::Drive), kSteps, r);
        break;
    case Scenario::HoistLifting:
    case Scenario::HoistLowering: {
        HoistCoefficients c = computeHoistCoefficients(hp, HoistForm::Braking);
        c.ratedRopeSpeed = computeRatedRopeSpeed(hp, c.totalRatio);
        if (s == Scenario::HoistLifting)
            integrateHoistLifting(hp, c, kSteps, r);
        else
            integrateHoistLowering(hp, c, kSteps, r);
        break;
    }
    }
    const SeriesExtremes e = computeSeriesExtremes(r, kSteps, s);
    const SeriesScaling sc = computeSeriesScaling(e);
    benchmark::DoNotOptimize(sc);
    benchmark::ClobberMemory();
}

void BM_Scenario(benchmark::State& state, Scenario s) {
    const TravelParams tp = convertTravelTopic(1);
    const HoistParams hp = convertHoistTopic(1);
    for (auto _ : state)
        runOnce(s, tp, hp);
    state.SetItemsProcessed(state.iterations() * kSteps);
}

BENCHMARK_CAPTURE(BM_Scenario, travel_startup, Scenario::TravelStartUp);
BENCHMARK_CAPTURE(BM_Scenario, travel_braking, Scenario::TravelBraking);
BENCHMARK_CAPTURE(BM_Scenario, hoist_startup, Scenario::HoistStartUp);
BENCHMARK_CAPTURE(BM_Scenario, hoist_braking_lifting, Scenario::HoistLifting);
BENCHMARK_CAPTURE(BM_Scenario, hoist_braking_lowering, Scenario::HoistLowering);

} // namespace

BENCHMARK_MAIN();
