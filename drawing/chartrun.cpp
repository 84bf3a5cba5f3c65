/*
 * Fills a ResultsChart from a run's arrays. drawRunSeries works in two passes: it draws the series
 * unscaled, reads their extremes back from the chart, derives the scaling and then redraws Series1
 * with it. drawFinishedRun runs both passes with every box on and turns a scaling fault into text,
 * while drawPaperRun draws the unscaled series only.
 */
#include "drawing/chartrun.h"

#include "core/errors.h"

namespace kolvera::ui {

void drawSeries1(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps, double dt,
                 bool shown, const SeriesScaling* scaling) {
    // Set before the `shown` test, so a hidden series also gets the title for this scenario.
    chart.setSeriesTitle(1, scenarioSeriesTitle(s, 1));
    if (!shown) {
        chart.clearSeries(1);
        return;
    }
    QList<QPointF> points = series1Points(r, steps, s, dt, scaling);
    if (!scaling) {
        chart.fillSeries(1, points);
        return;
    }
    // Drawn scaled, read in its own unit.
    QList<double> values(points.size());
    // Points count from 0 but series1Value from 1: values[0] belongs to point 1. Both lists must
    // stay the same length and order.
    for (qsizetype k = 0; k < values.size(); ++k)
        values[k] = series1Value(r, static_cast<int>(k) + 1, s);
    chart.fillSeries(1, points, values);
}

void drawArraySeries(ResultsChart& chart, int n, Scenario s, const ResultArrays& r, int steps,
                     double dt, bool shown) {
    if (!shown) {
        chart.clearSeries(n);
        return;
    }
    // Any `n` other than 2 reads array 3, so callers pass only 2 or 3.
    chart.fillSeries(n, arrayPoints(n == 2 ? r.a2 : r.a3, steps, s, dt));
}

void drawRunSeries(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps, double dt,
                   const SeriesBoxes& boxes, SeriesExtremes& extremes, SeriesScaling& scaling,
                   const std::function<void()>& afterExtremes) {
    // Unscaled even when boxes.scaled is set, because the extremes read below must be those of the
    // raw values.
    drawSeries1(chart, s, r, steps, dt, boxes.series1, nullptr);
    drawArraySeries(chart, 2, s, r, steps, dt, boxes.series2);
    drawArraySeries(chart, 3, s, r, steps, dt, boxes.series3);
    extremes = chart.readExtremes();
    // Calling an empty std::function would throw, and empty is the default.
    if (afterExtremes)
        afterExtremes();
    // Runs whether or not boxes.scaled is set, so `scaling` is filled, or the fault raised, in
    // both cases.
    computeSeriesScalingInto(extremes, scaling);
    if (boxes.scaled)
        drawSeries1(chart, s, r, steps, dt, boxes.series1, &scaling);
}

std::string drawFinishedRun(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps,
                            double dt) {
    // Lives until the function returns, so it spans both passes and the fault path.
    const ResultsChart::UpdateGroup update(chart);
    chart.setScenarioTitles(s);
    SeriesExtremes extremes;
    SeriesScaling scaling;
    try {
        drawRunSeries(chart, s, r, steps, dt, SeriesBoxes{}, extremes, scaling);
    } catch (const FloatingPointError& e) {
        return e.what();
    }
    return {};
}

void drawPaperRun(ResultsChart& chart, Scenario s, const ResultArrays& r, int steps, double dt) {
    const ResultsChart::UpdateGroup update(chart);
    chart.setScenarioTitles(s);
    drawSeries1(chart, s, r, steps, dt, true, nullptr);
    drawArraySeries(chart, 2, s, r, steps, dt, true);
    drawArraySeries(chart, 3, s, r, steps, dt, true);
}

} // namespace kolvera::ui
