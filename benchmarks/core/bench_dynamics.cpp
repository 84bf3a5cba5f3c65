// The dynamics of a run with its step check against one plain run, both at the longest
// slider setting (2500 steps), topic 1 data, per scenario. BM_PlainRun is the complete
// model part of a run (runScenario: coefficients, integration, extremes, scaling);
// BM_RunWithDynamics adds computeRunDynamics, whose step check integrates the scenario
// again at dt/2 with 5000 steps into arrays of its own. Compare the medians of one run:
//
//   build/benchmarks/core/bench_dynamics --benchmark_repetitions=15
//       --benchmark_report_aggregates_only=true   (one command line)
#include "records/params.h"
#include "records/topics.h"
#include "analysis/dynamics.h"
#include "analysis/run.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kolvera;

constexpr int kSteps = 2500;

MechanismRecord topicOne(Scenario s) {
    MechanismRecord r;
    r.mechanism = mechanismOf(s);
    r.travel = convertTravelTopic(1);
    r.hoist = convertHoistTopic(1);
    return r;
}

void BM_PlainRun(benchmark::State& state, Scenario s) {
    const MechanismRecord record = topicOne(s);
    const auto arrays = std::make_unique<ResultArrays>();
    for (auto _ : state) {
        const ScenarioResult r = runScenario(record, s, kSteps, *arrays);
        benchmark::DoNotOptimize(r.extremes);
        benchmark::ClobberMemory();
    }
}

void BM_RunWithDynamics(benchmark::State& state, Scenario s) {
    const MechanismRecord record = topicOne(s);
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>(); // as a window keeps one
    for (auto _ : state) {
        const ScenarioResult r = runScenario(record, s, kSteps, *arrays);
        const RunDynamics d = computeRunDynamics(completedRun(record, r), *scratch);
        benchmark::DoNotOptimize(d.verdict);
        benchmark::ClobberMemory();
    }
}

// The dynamics alone, of a run already made.
void BM_DynamicsOnly(benchmark::State& state, Scenario s) {
    const MechanismRecord record = topicOne(s);
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>();
    const ScenarioResult r = runScenario(record, s, kSteps, *arrays);
    for (auto _ : state) {
        const RunDynamics d = computeRunDynamics(completedRun(record, r), *scratch);
        benchmark::DoNotOptimize(d.verdict);
        benchmark::ClobberMemory();
    }
}

#define KOLVERA_DYNAMICS_BENCHMARKS(name, scenario)                                                \
    BENCHMARK_CAPTURE(BM_PlainRun, name, scenario)->Unit(benchmark::kMicrosecond);                 \
    BENCHMARK_CAPTURE(BM_RunWithDynamics, name, scenario)->Unit(benchmark::kMicrosecond);          \
    BENCHMARK_CAPTURE(BM_DynamicsOnly, name, scenario)->Unit(benchmark::kMicrosecond)

KOLVERA_DYNAMICS_BENCHMARKS(travel_startup, Scenario::TravelStartUp);
KOLVERA_DYNAMICS_BENCHMARKS(travel_braking, Scenario::TravelBraking);
KOLVERA_DYNAMICS_BENCHMARKS(hoist_startup, Scenario::HoistStartUp);
KOLVERA_DYNAMICS_BENCHMARKS(hoist_lifting, Scenario::HoistLifting);
KOLVERA_DYNAMICS_BENCHMARKS(hoist_lowering, Scenario::HoistLowering);

} // namespace

BENCHMARK_MAIN();
