#pragma once
// What the benchmarks of the results window and the parameter study window share: the
// application offscreen with error boxes ending the run, the results window as it is
// measured, the repaint the user sees, and the console report that keeps the medians for
// the closing ratios.
#include "records/params.h"
#include "records/topics.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kolvera::bench {

// Before the application is made: offscreen unless a platform is named.
inline void preferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The results window as it is measured: registered, travel topic 1 as the working record,
// shown at the size of a maximised window on a 1280 x 1024 screen, not yet run. An error
// box ends the benchmark: the path measured would not be the normal one.
inline std::unique_ptr<TForm6> openResultsWindow(bool hover = true) {
    ui::setMessageInterceptor([](const ui::MessageRecord& r) {
        std::fprintf(stderr, "error box: %s\n", qPrintable(r.text));
        std::exit(1);
    });
    auto form = std::make_unique<TForm6>();
    ui::windows().form6 = form.get();
    TravelTopicParams = convertTravelTopic(1);
    InputMode = InputModeValue::TravelTopic;
    if (!hover)
        form->resultsChart().setHoverEnabled(false);
    form->showModeless();
    form->setWindowState(Qt::WindowNoState);
    form->resize(1280, 1000);
    QCoreApplication::processEvents();
    return form;
}

inline void closeResultsWindow(TForm6& form) {
    form.hide();
    ui::windows() = ui::Windows{};
}

// The drawing area of the chart view `name` of `window`.
inline QWidget* chartViewport(QWidget* window, const char* name) {
    return window->findChild<QChartView*>(QString::fromLatin1(name))->viewport();
}

// What the user sees: the chart's pending lay-out is done, then the chart is painted.
// (Only the lay-out requests are sent here: the other posted events would paint the
// window once more; they are sent outside the timed part, see settle().)
inline void repaint(QWidget* view) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    view->repaint();
}

inline void settle(benchmark::State& state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// The console report, keeping the medians (wall time, in the benchmarks' unit) by
// "function/args" for the closing ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                medians[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace kolvera::bench
