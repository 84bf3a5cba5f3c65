// One complete model part of a run per iteration, as the results window does it at the
// longest slider setting (2500 steps): travel arrays zeroed, coefficients, rated rope
// speed for the hoisting braking runs, integration, extremes, scaling. Topic 1 data.
//
// BM_Records: kolvera-sim --records on a file of 10,000 records (topic 1 each) with one
// scenario at 2500 steps, as the program does it: the file read and checked whole, every
// record run, the CSV rows written (to /dev/null). Its "per_record" counter is the time
// of one record, to hold against BM_Scenario of the same scenario in the same run.
#include "records/recordfile.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "analysis/arrays.h"
#include "analysis/series.h"
#include "tools/sim/names.h"
#include "tools/sim/run.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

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

constexpr int kRecords = 10000;

// The record file of a mechanism, written once per process and removed at its end.
struct RecordFileOnDisk {
    std::string path;
    explicit RecordFileOnDisk(Mechanism m) {
        path = "/tmp/kolvera-bench-records-" + std::to_string(::getpid()) +
               (m == Mechanism::Travel ? "-travel.csv" : "-hoisting.csv");
        RecordFile file(m);
        std::vector<std::string> texts;
        for (int r = 1; r <= fieldCount(m); ++r)
            texts.emplace_back(m == Mechanism::Travel ? travelTopicCells()[r][1]
                                                      : hoistTopicCells()[r][1]);
        for (int k = 0; k < kRecords; ++k)
            file.add("Wariant " + std::to_string(k + 1), texts);
        writeRecordFile(path, file);
    }
    ~RecordFileOnDisk() { std::remove(path.c_str()); }
};

const std::string& recordFile(Mechanism m) {
    static const RecordFileOnDisk travel(Mechanism::Travel);
    static const RecordFileOnDisk hoisting(Mechanism::Hoisting);
    return m == Mechanism::Travel ? travel.path : hoisting.path;
}

void BM_Records(benchmark::State& state, Scenario s) {
    sim::Command cl;
    cl.source = sim::RecordFileRecords{recordFile(mechanismOf(s)), std::nullopt};
    cl.scenario = std::string(sim::scenarioName(s));
    cl.steps = kSteps;
    cl.format = sim::OutputFormat::Csv;
    std::ofstream out("/dev/null");
    std::ofstream err("/dev/null");
    for (auto _ : state)
        if (sim::execute(cl, out, err) != 0)
            state.SkipWithError("kolvera-sim --records failed");
    state.counters["per_record"] = benchmark::Counter(
        kRecords, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_Scenario, travel_startup, Scenario::TravelStartUp);
BENCHMARK_CAPTURE(BM_Scenario, travel_braking, Scenario::TravelBraking);
BENCHMARK_CAPTURE(BM_Scenario, hoist_startup, Scenario::HoistStartUp);
BENCHMARK_CAPTURE(BM_Scenario, hoist_braking_lifting, Scenario::HoistLifting);
BENCHMARK_CAPTURE(BM_Scenario, hoist_braking_lowering, Scenario::HoistLowering);
BENCHMARK_CAPTURE(BM_Records, travel_startup, Scenario::TravelStartUp)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Records, hoist_braking_lowering, Scenario::HoistLowering)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
