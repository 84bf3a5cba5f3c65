// Cost of one update of the parameter study window "Zmiana parametru" against the
// yardstick of a plain repaint of the results chart, in one run of this program, offscreen,
// travel topic 1, braking, 2500 steps:
//   Repaint        one plain repaint of the results window's finished chart (the window at
//                  1280 x 1000, as bench_results_run has it);
//   StudyUpdate/1  one slider move of the study while it is dragged: the variant's run
//                  (coefficients, integration, extremes), both sets of curves into the
//                  chart, the table of extremes, then the repaint of the study's chart;
//   StudyUpdate/0  the same for a change by keys or the edit (the frame held as in a
//                  drag; the axes are fitted once that input pauses);
//   StudyRefit     that fit once the input pauses, with its repaint (once per pause, not
//                  per change);
//   StudyUpdateWithoutPaint  the same update with its lay-out, not painted;
//   StudyRepaint   a plain repaint of the study's chart with both sets of curves;
//   StudyDrag      ten slider moves arriving before the event loop runs (a fast drag),
//                  then the event loop: one update for the latest value, and the repaint.
//   StudyChartRefresh  the tab "Wpływ parametru": the study of the whole slider range
//                  computed again (41 runs of 2500 steps with their step checks, on both
//                  cores) and the study chart repainted (goal: at most 10 repaints);
//   StudyChartDrag the same slider move as StudyUpdate/1 with that tab shown: the variant's
//                  update, the marker moved, the study chart repainted (goal: at most 3).
// Medians over repetitions are reported, and at the end the ratio of the StudyUpdate and
// Repaint medians (wall time) of this same invocation; the goal is at most 3. The study's
// chart is given the size of the results chart.
#include "results_bench.h"

#include "records/params.h"
#include "records/topics.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"
#include "ui/application.h"
#include "ui/messages.h"
#include "ui/registry.h"
#include "results/whatif.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

TForm6* g_form = nullptr;
kolvera::ui::WhatIfWindow* g_study = nullptr;

// The count of slider moves over all benchmarks and repetitions: each move goes to the
// other of two values, also the first one of a repetition, so that none is a no-op.
int g_moves = 0;

using kolvera::bench::repaint;
using kolvera::bench::settle;

QWidget* viewport(QWidget* window, const char* name) {
    return kolvera::bench::chartViewport(window, name);
}

void showStudyTab(bool on) {
    g_study->findChild<QTabWidget*>(QStringLiteral("ViewTabs"))->setCurrentIndex(on ? 1 : 0);
    QCoreApplication::processEvents();
}

QSlider* studySlider() {
    return g_study->findChild<QSlider*>(QStringLiteral("ParamSlider"));
}

void BM_Repaint(benchmark::State& state) {
    QWidget* view = viewport(g_form, "Chart1");
    for (auto _ : state) {
        repaint(view);
        settle(state);
    }
}

// Arg 1: the slider held down by the mouse (a drag: the axes keep their frame unless a
// curve leaves it, and are fitted when it is released); 0: a change by keys, a click on
// the groove or the edit (the frame held the same way until the input pauses).
void BM_StudyUpdate(benchmark::State& state) {
    QWidget* view = viewport(g_study, "VariantChart");
    QSlider* slider = studySlider();
    slider->setSliderDown(state.range(0) != 0);
    for (auto _ : state) {
        // Each move a new value: 0.87 or 1.15 times the shaft diameter, in turn.
        slider->setValue(++g_moves % 2 ? 900 : 1100);
        g_study->runPendingUpdate();
        repaint(view);
        settle(state);
    }
    slider->setSliderDown(false);
}

// The same update with its lay-out but no painting, to see what part is painting.
void BM_StudyUpdateWithoutPaint(benchmark::State& state) {
    QSlider* slider = studySlider();
    slider->setSliderDown(true);
    for (auto _ : state) {
        slider->setValue(++g_moves % 2 ? 900 : 1100);
        g_study->runPendingUpdate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        settle(state);
    }
    slider->setSliderDown(false);
}

// The frame fitted to the curves after a held change, and the repaint.
void BM_StudyRefit(benchmark::State& state) {
    QWidget* view = viewport(g_study, "VariantChart");
    QSlider* slider = studySlider();
    for (auto _ : state) {
        state.PauseTiming();
        slider->setValue(++g_moves % 2 ? 900 : 1100);
        g_study->runPendingUpdate();
        repaint(view);
        state.ResumeTiming();
        g_study->fitFrame();
        repaint(view);
        settle(state);
    }
}

void BM_StudyRepaint(benchmark::State& state) {
    QWidget* view = viewport(g_study, "VariantChart");
    for (auto _ : state) {
        repaint(view);
        settle(state);
    }
}

void BM_StudyDrag(benchmark::State& state) {
    QWidget* view = viewport(g_study, "VariantChart");
    QSlider* slider = studySlider();
    slider->setSliderDown(true);
    int base = 800;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            slider->setValue(base + 20 * i);
        base = base == 800 ? 1000 : 800;
        QCoreApplication::processEvents(); // the one posted update
        repaint(view);
        settle(state);
    }
    slider->setSliderDown(false);
}

// The study chart's tab: the study of the whole range recomputed, and the repaint.
void BM_StudyChartRefresh(benchmark::State& state) {
    showStudyTab(true);
    QWidget* view = viewport(g_study, "StudyChartView");
    for (auto _ : state) {
        g_study->invalidateStudy();
        g_study->refreshStudy();
        repaint(view);
        settle(state);
    }
    state.counters["points"] = static_cast<double>(g_study->studyRows().size());
    showStudyTab(false);
}

// The same with the figure "kołysanie ładunku": every row also has its sway (10 m rope).
void BM_StudyChartRefreshSway(benchmark::State& state) {
    showStudyTab(true);
    g_study->StudyFigureListChange(1);
    QWidget* view = viewport(g_study, "StudyChartView");
    for (auto _ : state) {
        g_study->invalidateStudy();
        g_study->refreshStudy();
        repaint(view);
        settle(state);
    }
    state.counters["points"] = static_cast<double>(g_study->studyRows().size());
    g_study->StudyFigureListChange(0);
    showStudyTab(false);
}

void BM_StudyChartDrag(benchmark::State& state) {
    showStudyTab(true);
    QWidget* view = viewport(g_study, "StudyChartView");
    QSlider* slider = studySlider();
    slider->setSliderDown(true);
    const int studies = g_study->studyRunCount();
    for (auto _ : state) {
        slider->setValue(++g_moves % 2 ? 900 : 1100);
        g_study->runPendingUpdate();
        repaint(view);
        settle(state);
    }
    slider->setSliderDown(false);
    // Dragging never recomputes the study.
    state.counters["studies"] = g_study->studyRunCount() - studies;
    showStudyTab(false);
}

BENCHMARK(BM_Repaint)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyUpdate)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyRefit)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyUpdateWithoutPaint)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyRepaint)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyDrag)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_StudyChartRefresh)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyChartRefreshSway)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyChartDrag)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    kolvera::bench::preferOffscreen();
    kolvera::ui::KolveraApplication app(argc, argv);
    auto form = kolvera::bench::openResultsWindow();
    g_form = form.get();
    kolvera::StepCount = 2500;
    form->RadioButton2Click();

    // The study at the width of the results chart, its chart about as high.
    form->findChild<QAction*>(QStringLiteral("Zmianaparametru1"))->trigger();
    g_study = form->whatIfWindow();
    g_study->resize(1280, 880);
    QCoreApplication::processEvents();
    // The study's chart at the size of the results chart.
    for (int i = 0; i < 3; ++i) {
        const QSize target = viewport(g_form, "Chart1")->size();
        const QSize now = viewport(g_study, "VariantChart")->size();
        g_study->resize(g_study->width() + target.width() - now.width(),
                        g_study->height() + target.height() - now.height());
        QCoreApplication::processEvents();
    }
    auto* list = g_study->findChild<QComboBox*>(QStringLiteral("ParamList"));
    list->setCurrentIndex(14); // "Srednica walu [mm]"
    g_study->ParamListChange(14);
    g_study->runPendingUpdate();
    QCoreApplication::processEvents();
    const QSize results = viewport(g_form, "Chart1")->size();
    const QSize study = viewport(g_study, "VariantChart")->size();
    std::printf("results chart %dx%d, study chart %dx%d, %d steps\n", results.width(),
                results.height(), study.width(), study.height(), g_study->steps());

    benchmark::Initialize(&argc, argv);
    kolvera::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto repaintMedian = reporter.medians.find("BM_Repaint/");
    for (const char* name : {"BM_StudyUpdate/1", "BM_StudyUpdate/0", "BM_StudyRefit/"}) {
        const auto update = reporter.medians.find(name);
        if (repaintMedian != reporter.medians.end() && update != reporter.medians.end() &&
            repaintMedian->second > 0)
            std::printf(
                "%s median %.3f ms / Repaint median %.3f ms = %.2f%s\n", name, update->second,
                repaintMedian->second, update->second / repaintMedian->second,
                std::strcmp(name, "BM_StudyRefit/") == 0 ? " (once per pause)" : " (goal <= 3)");
    }
    for (const char* name :
         {"BM_StudyChartRefresh/", "BM_StudyChartRefreshSway/", "BM_StudyChartDrag/"}) {
        const auto m = reporter.medians.find(name);
        if (repaintMedian != reporter.medians.end() && m != reporter.medians.end() &&
            repaintMedian->second > 0)
            std::printf("%s median %.3f ms / Repaint median %.3f ms = %.2f (goal <= %s)\n", name,
                        m->second, repaintMedian->second, m->second / repaintMedian->second,
                        std::strcmp(name, "BM_StudyChartDrag/") == 0 ? "3" : "10");
    }
    g_study->hide();
    kolvera::bench::closeResultsWindow(*form);
    return 0;
}
