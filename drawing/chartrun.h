#pragma once
// Drawing a run's results into a ResultsChart. The results window and the chart export
// of kolvera-sim both go through these functions, so a chart file shows exactly what the
// window shows after the same run.
#include "drawing/chart.h"
#include "analysis/arrays.h"
#include "analysis/series.h"

#include <functional>
#include <string>

namespace kolvera::ui {

// Size of the results window's chart in pixels at the window's own size (a client area of
// 1010 x 628 under the menu bar): the full width, and the height under the 168-pixel
// panel. The chart follows the window when it is resized or maximised.
inline constexpr int kResultsChartWidth = 1010;
inline constexpr int kResultsChartHeight = 460;

// The four boxes of the "Serie danych" frame: which series are shown, and whether
// Series1 is drawn scaled onto the range of Series2.
struct SeriesBoxes {
    bool series1 = true;
    bool series2 = true;
    bool series3 = true;
    bool scaled = true;
};

// Series1: titled, then filled with s(i), or with `scaling` with the scaled values, when
// `shown`; emptied otherwise (it keeps its legend entry).
// `dt` is the run's time step [s]: point i is drawn at its simulated time (pointX).
void drawSeries1(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps, double dt,
                 bool shown, const SeriesScaling* scaling);
// Series 2 or 3 from array 2 or 3, or emptied.
void drawArraySeries(ResultsChart& chart, int n, Scenario s, const ResultArrays& r, int steps,
                     double dt, bool shown);

// The drawing that ends every run: the first pass of the three series (Series1 unscaled),
// the six extremes read back from the drawn series into `extremes`, then `afterExtremes`
// (the window refreshes its extreme readout there), the scaling computed field by field
// into `scaling`, and Series1 redrawn scaled when boxes.scaled. A series with one value
// at every point makes the scaling divide by zero: FloatingPointError leaves this
// function with Series1 unscaled and the fields before the faulting one written.
void drawRunSeries(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps, double dt,
                   const SeriesBoxes& boxes, SeriesExtremes& extremes, SeriesScaling& scaling,
                   const std::function<void()>& afterExtremes = {});

// A finished run drawn from scratch as the window shows it after that run: the scenario's
// titles, every series shown, Series1 scaled. Returns the scaling's fault message, or an
// empty string; after a fault Series1 stays unscaled, as in the window.
std::string drawFinishedRun(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps,
                            double dt);

// A finished run drawn for paper on a chart with separateSpeedAxis (the report): the
// scenario's titles and every series shown, Series1 unscaled in its own unit on the left
// axis, the speeds on the right one. Nothing is scaled, so nothing can fault here.
void drawPaperRun(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps, double dt);

} // namespace kolvera::ui
