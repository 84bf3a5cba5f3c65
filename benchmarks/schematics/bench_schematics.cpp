// Cost of the schematic pictures: decoding each JPEG (paid once, at the window's first
// showing) and stretching the decoded picture to the image area (paid at every resize).
#include "schematics/jpegdecode.h"
#include "schematics/pictures.h"

#include <benchmark/benchmark.h>

namespace {

using kolvera::schematics::decodeJpeg;

void BM_DecodeTravel(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeJpeg(kolvera::schematics::travelSchematicJpeg()));
}
BENCHMARK(BM_DecodeTravel)->Unit(benchmark::kMillisecond);

void BM_DecodeHoisting(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeJpeg(kolvera::schematics::hoistingSchematicJpeg()));
}
BENCHMARK(BM_DecodeHoisting)->Unit(benchmark::kMillisecond);

// Stretch to the window's initial image area and to a maximised window's.
void BM_StretchHoisting(benchmark::State& state) {
    const QImage picture = decodeJpeg(kolvera::schematics::hoistingSchematicJpeg());
    const QSize area(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            picture.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
BENCHMARK(BM_StretchHoisting)->Args({697, 535})->Args({1918, 1000})->Unit(benchmark::kMillisecond);

void BM_StretchTravel(benchmark::State& state) {
    const QImage picture = decodeJpeg(kolvera::schematics::travelSchematicJpeg());
    const QSize area(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            picture.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
BENCHMARK(BM_StretchTravel)->Args({771, 467})->Args({1918, 1000})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
