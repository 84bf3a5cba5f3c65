// Cost of a run of the results window, offscreen, at the size of a maximised window on
// a 1280 x 1024 screen, travel topic 1:
//   Repaint        one plain repaint of the finished 2500-point chart (the yardstick);
//   Run/N          a braking run of N steps (coefficients, integration, series fills,
//                  extremes, scaling, axis ranges) followed by the repaint;
//   RunWithoutPaint the same run with its lay-out but no painting;
//   SliderSweep    the slider moved through 1..25, each position a run plus a repaint.
//   HoverStep      the mouse moved to the next drawn point of the 2500-point chart: the
//                  readout under the mouse follows it and its strips are repainted;
//   Report         the PDF report of hoisting topic 1 (three scenarios of 2500 steps:
//                  runs, charts, pages), written into memory.
//   RunWithDynamics/2500/0  BM_Run/2500 with "Wskaźniki dynamiczne" open: the run, its
//                  dynamics with the step check (a second run at half the step), the
//                  window's table and the marks handed to the chart (not drawn: every run
//                  draws Series1 scaled again), and the repaint of the chart;
//   RunWithDynamics/2500/1  the same, then "Skalowanie wykresów" unchecked: Series1
//                  redrawn unscaled (new axis ranges) with the peak and steady marks and
//                  the legend entry of the steady line, and the repaint;
//   Run/2500 after it is BM_Run again with the window closed.
//   SwayAnalysis   the load's sway of the 2500-step braking on a 10 m rope (the sway run
//                  to the end of the braking and its figures, rows and sentences), on the
//                  pure core, as the sway window computes it;
//   RunWithSway/2500  BM_Run/2500 with "Kołysanie ładunku" open: the run, the sway window
//                  given it (sway run, figures, table, sentences, chart points), and the
//                  repaint of the results chart;
//   SwayRepaint    one repaint of the sway window's chart (its run and free swing).
// The values under the mouse are switched on in the window, as in the program. Medians
// over repetitions are reported, and at the end the ratios of this same invocation (wall
// time): Run/2500 to Repaint (goal: at most 2), HoverStep to Repaint (goal: at most 0.5),
// RunWithDynamics/2500 to Repaint (goal: at most 1.8), Report to Run/2500 (for the
// record), SwayAnalysis to Repaint (goal: at most 1), RunWithSway/2500 less Run/2500 to
// Repaint (goal: at most 1) and SwayRepaint to Repaint.
#include "results_bench.h"

#include "drawing/hover.h"
#include "drawing/report.h"
#include "records/params.h"
#include "records/topics.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"
#include "results/dynamicswindow.h"
#include "results/swaywindow.h"
#include "model/travel.h"
#include "analysis/sway.h"
#include "ui/application.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <QDateTime>
#include <QValueAxis>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using kolvera::bench::settle;

TForm6* g_form = nullptr;

QWidget* chartViewport() {
    return kolvera::bench::chartViewport(g_form, "Chart1");
}
QSlider* slider() {
    return g_form->findChild<QSlider*>(QStringLiteral("TrackBar1"));
}

void repaintChart() {
    kolvera::bench::repaint(chartViewport());
}

void braking(int steps) {
    kolvera::StepCount = steps;
    g_form->RadioButton2Click();
}

void BM_Repaint(benchmark::State& state) {
    braking(2500);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        repaintChart();
        settle(state);
    }
}

void BM_Run(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        braking(steps);
        repaintChart();
        settle(state);
    }
}

// The run alone (model, integration, point lists, Qt Charts' lay-out of the series),
// to see what part of BM_Run is painting.
void BM_RunWithoutPaint(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        braking(steps);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        settle(state);
    }
}

void BM_SliderSweep(benchmark::State& state) {
    QSlider* s = slider();
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QSignalBlocker block(s);
            s->setValue(25);
        }
        state.ResumeTiming();
        for (int position = 1; position <= 25; ++position) {
            s->setValue(position);
            repaintChart();
            settle(state);
        }
    }
}

// Pointer moves to successive points; each iteration is one move and the repaint it
// causes (the scene's dirty strips, then the window's update), done at once.
void BM_HoverStep(benchmark::State& state) {
    braking(2500);
    QCoreApplication::processEvents();
    QChartView* view = g_form->findChild<QChartView*>(QStringLiteral("Chart1"));
    kolvera::ui::ResultsChart& chart = g_form->resultsChart();
    const QList<QPointF> points = chart.points(3);
    const QRectF area = chart.chart()->plotArea();
    const double x0 = chart.axisX()->min();
    const double span = chart.axisX()->max() - x0;
    // One pixel column per step: the next point is at most a pixel on.
    std::vector<QPoint> at;
    for (const QPointF& p : points) {
        const QPointF scene = chart.chart()->mapToScene(
            QPointF(area.left() + (p.x() - x0) * area.width() / span, area.center().y()));
        const QPoint pixel = view->mapFromScene(scene);
        if (at.empty() || at.back() != pixel)
            at.push_back(pixel);
    }
    std::size_t k = 0;
    int shown = 0;
    for (auto _ : state) {
        const QPoint p = at[k];
        k = (k + 1) % at.size();
        QMouseEvent move(QEvent::MouseMove, p, view->viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QCoreApplication::sendPostedEvents(); // the scene's dirty strips -> viewport update
        QCoreApplication::sendPostedEvents(); // the window's update request: painting
        shown += chart.hover()->readoutShown() ? 1 : 0;
    }
    state.counters["shown"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}

void BM_RunWithDynamics(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    g_form->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1"))->trigger();
    QCheckBox* scaled = g_form->findChild<QCheckBox*>(QStringLiteral("CheckBox4"));
    QCoreApplication::processEvents();
    const bool unscale = state.range(1) != 0;
    int marked = 0;
    for (auto _ : state) {
        braking(steps);
        if (unscale)
            scaled->setChecked(false);
        repaintChart();
        marked += g_form->resultsChart().marks().any() ? 1 : 0;
        settle(state);
    }
    state.counters["marked"] = benchmark::Counter(marked, benchmark::Counter::kAvgIterations);
    g_form->dynamicsWindow()->close();
    scaled->setChecked(true);
    QCoreApplication::processEvents();
}

void BM_SwayAnalysis(benchmark::State& state) {
    const kolvera::TravelParams p = kolvera::convertTravelTopic(1);
    const kolvera::TravelCoefficients c =
        kolvera::computeTravelCoefficients(p, kolvera::TravelForm::Braking);
    std::size_t rows = 0;
    for (auto _ : state) {
        const kolvera::SwayAnalysis a =
            kolvera::analyseSway(kolvera::Scenario::TravelBraking, p, c, 2500, 10);
        const auto table = kolvera::swayRows(a.figures);
        const auto notes = kolvera::swayNotes(a.figures);
        const auto curve = kolvera::swayCurve(*a.run);
        rows += table.size() + notes.size() + curve.run.size();
        benchmark::DoNotOptimize(rows);
    }
}

void BM_RunWithSway(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    g_form->findChild<QAction*>(QStringLiteral("Kolysanieladunku1"))->trigger();
    QCoreApplication::processEvents();
    int covered = 0;
    for (auto _ : state) {
        braking(steps);
        repaintChart();
        const auto& a = g_form->swayWindow()->analysis();
        covered += a && a->figures.coverage.covered ? 1 : 0;
        settle(state);
    }
    state.counters["covered"] = benchmark::Counter(covered, benchmark::Counter::kAvgIterations);
    g_form->swayWindow()->close();
    QCoreApplication::processEvents();
}

void BM_SwayRepaint(benchmark::State& state) {
    braking(2500);
    g_form->findChild<QAction*>(QStringLiteral("Kolysanieladunku1"))->trigger();
    QCoreApplication::processEvents();
    QWidget* view = kolvera::bench::chartViewport(g_form->swayWindow(), "SwayChartView");
    for (auto _ : state) {
        kolvera::bench::repaint(view);
        settle(state);
    }
    g_form->swayWindow()->close();
    QCoreApplication::processEvents();
}

void BM_Report(benchmark::State& state) {
    kolvera::ui::ReportRecord record{
        {kolvera::Mechanism::Hoisting, {}, kolvera::convertHoistTopic(1)},
        QStringLiteral("temat zadania nr 1")};
    kolvera::ui::ReportOptions options;
    options.steps = 2500;
    options.made = QDateTime::currentDateTime();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        kolvera::ui::writeReport(buffer, {record}, options);
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Run)
    ->Arg(100)
    ->Arg(2500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunWithoutPaint)
    ->Arg(2500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SliderSweep)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunWithDynamics)
    ->Args({2500, 0})
    ->Args({2500, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Run)
    ->Name("BM_RunClosedAgain")
    ->Arg(2500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HoverStep)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_SwayAnalysis)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunWithSway)
    ->Arg(2500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SwayRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    kolvera::bench::preferOffscreen();
    kolvera::ui::KolveraApplication app(argc, argv);
    // KOLVERA_BENCH_NO_HOVER=1: the same window without the values under the mouse, to
    // see what they cost a run.
    auto form = kolvera::bench::openResultsWindow(
        qEnvironmentVariableIntValue("KOLVERA_BENCH_NO_HOVER") != 1);
    g_form = form.get();

    benchmark::Initialize(&argc, argv);
    kolvera::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto repaint = reporter.medians.find("BM_Repaint/");
    const auto run = reporter.medians.find("BM_Run/2500");
    const auto hover = reporter.medians.find("BM_HoverStep/");
    const auto report = reporter.medians.find("BM_Report/");
    const auto dynamics = reporter.medians.find("BM_RunWithDynamics/2500/0");
    const auto unscaled = reporter.medians.find("BM_RunWithDynamics/2500/1");
    const auto closedAgain = reporter.medians.find("BM_RunClosedAgain/2500");
    const auto end = reporter.medians.end();
    if (repaint != end && run != end && repaint->second > 0)
        std::printf("Run/2500 median %.3f ms / Repaint median %.3f ms = %.2f (goal <= 2)\n",
                    run->second, repaint->second, run->second / repaint->second);
    if (repaint != end && hover != end && repaint->second > 0)
        std::printf("HoverStep median %.3f ms / Repaint median %.3f ms = %.2f (goal <= 0.5)\n",
                    hover->second, repaint->second, hover->second / repaint->second);
    if (repaint != end && dynamics != end && repaint->second > 0)
        std::printf(
            "RunWithDynamics/2500/0 median %.3f ms / Repaint median %.3f ms = %.2f (goal <= 1.8)\n",
            dynamics->second, repaint->second, dynamics->second / repaint->second);
    if (repaint != end && unscaled != end && repaint->second > 0)
        std::printf("RunWithDynamics/2500/1 (then unscaled, marks drawn) median %.3f ms / Repaint "
                    "= %.2f\n",
                    unscaled->second, unscaled->second / repaint->second);
    if (repaint != end && closedAgain != end && repaint->second > 0)
        std::printf("Run/2500 with the dynamics window closed again %.3f ms / Repaint = %.2f\n",
                    closedAgain->second, closedAgain->second / repaint->second);
    const auto swayAnalysis = reporter.medians.find("BM_SwayAnalysis/");
    const auto withSway = reporter.medians.find("BM_RunWithSway/2500");
    const auto swayRepaint = reporter.medians.find("BM_SwayRepaint/");
    if (repaint != end && swayAnalysis != end && repaint->second > 0)
        std::printf("SwayAnalysis median %.3f ms / Repaint median %.3f ms = %.2f (goal <= 1)\n",
                    swayAnalysis->second, repaint->second, swayAnalysis->second / repaint->second);
    if (repaint != end && withSway != end && run != end && repaint->second > 0)
        std::printf("RunWithSway/2500 median %.3f ms - Run/2500 %.3f ms = %.3f ms = %.2f repaints "
                    "(goal <= 1)\n",
                    withSway->second, run->second, withSway->second - run->second,
                    (withSway->second - run->second) / repaint->second);
    if (repaint != end && swayRepaint != end && repaint->second > 0)
        std::printf("SwayRepaint median %.3f ms / Repaint median %.3f ms = %.2f\n",
                    swayRepaint->second, repaint->second, swayRepaint->second / repaint->second);
    if (run != end && report != end && run->second > 0)
        std::printf("Report median %.3f ms / Run/2500 median %.3f ms = %.1f\n", report->second,
                    run->second, report->second / run->second);
    kolvera::bench::closeResultsWindow(*form);
    return 0;
}
