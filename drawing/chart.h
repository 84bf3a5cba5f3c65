#pragma once
// The results chart: one QChart with the three line series Series1..Series3, a value
// axis for time (bottom) and one for all values (left), and the chart's fixed look.
// It needs no window: TForm6 shows it in a QChartView, and the same object renders
// the chart into any painter (clipboard picture, printer page, exported file), so the
// chart is drawn by one piece of code wherever it goes.
//
// The QLineSeries give the chart its legend entries and the series colours but hold no
// points: the curves are drawn by one plain item over the plot area from the point
// lists kept here. Qt Charts lays a series out again and builds a stroked outline of it
// for mouse hit-testing whenever its points change, about a millisecond per 2500
// points, more than a whole repaint of the chart; the chart needs neither.
//
// Series are numbered 1..3 as in the window: 1 the shaft moment [N*m] or rope force [N],
// 2 om1 [rad/s] or v1 [m/s], 3 om2 [rad/s] or v2 [m/s]. x values are seconds.
#include "analysis/arrays.h"
#include "analysis/series.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QChart;
class QGraphicsScene;
class QLineSeries;
class QPainter;
class QValueAxis;

namespace kolvera::ui {

// Fixed look of the chart.
inline constexpr QRgb kGradientStartColor = 0xE6E3E6; // top of the background
inline constexpr QRgb kGradientEndColor = 0x9F9F9F;   // bottom of the background
inline constexpr QRgb kLegendColor = 0xE0DEE2;
inline constexpr QRgb kLegendFrameColor = 0x400040;
inline constexpr std::array<QRgb, 3> kInitialSeriesColors{0xFF0000, 0xFFFF80, 0x0000FF};

// Texts shown before the first run.
QString designTimeChartTitle();
QString designTimeSeriesTitle(int n);
// Texts of a scenario: the chart title and the three series titles.
QString scenarioChartTitle(Scenario s);
QString scenarioSeriesTitle(Scenario s, int n);
// The title of an axis shared by Series2 and Series3 titled `title2` and `title3`: both
// names and their unit, "om1, om2 [rad/s]" (both titles as they are when the units differ).
QString speedAxisTitle(const QString& title2, const QString& title3);

// Points of a series, i = 1..steps: x = pointX(i, s, dt), the simulated time of index i
// of a run with time step dt [s]. Empty when steps <= 0.
QList<QPointF> arrayPoints(const std::array<double, kResultCapacity>& values, int steps, Scenario s,
                           double dt);
// A chart as the program's charts start: no animation, shadow, rounding or margins, the
// plot area clear over the background, axis numbers with the decimal comma. The caller
// owns it.
QChart* newPlainChart();
// The charts' face, Arial (a sans serif where it is missing), at `pixelSize` pixels: the
// titles 19 px, the rest the charts' usual 8-point Arial (11 px).
QFont arialFont(int pixelSize, bool italic = false);
// The charts' background: the grey gradient from top to bottom, or the plain panel colour.
QBrush chartBackground(bool gradient, const QColor& panel);

// Series1: s(i) (array 1, negated when braking while lowering), or with `scaling`
// s(i) / scaleFactor + scaleOffset. A fault in the scaled values (a zero scaleFactor)
// throws FloatingPointError before anything is returned.
QList<QPointF> series1Points(const ResultArrays& r, int steps, Scenario s, double dt,
                             const SeriesScaling* scaling);

// Marks of the dynamics of a run over Series1 as drawn unscaled: a small marker at the
// first peak (time [s], value in Series1's unit) and a thin dashed horizontal line at the
// steady value, which has a legend entry of its own. Either may be missing (a quantity
// the run could not give). In travel braking also the instant the trolley stopped (time
// [s]): a thin grey dash-dot vertical line over the whole plot, the end of the part of
// the run that describes the trolley; it marks a time, so it does not depend on how
// Series1 is drawn.
struct ChartMarks {
    std::optional<QPointF> peak;
    std::optional<double> steady;
    std::optional<double> stop;
    bool any() const { return peak.has_value() || steady.has_value() || stop.has_value(); }
};
// The legend text of the steady-value line.
QString steadyMarkTitle();
// The time axis's title.
QString timeAxisTitle();

class CurveItem; // draws the curves; drawing/curveitem.h
class HoverItem; // the values under the mouse; drawing/hover.h

// A chart that draws itself as a picture: what copying, printing and saving a chart need
// (drawing/chartexport.h). The results chart and the sway chart are both drawn so.
class PictureChart {
public:
    virtual ~PictureChart() = default;
    // Draws the chart into `target` of `painter` as it looks at the size of `target`,
    // without the values under the mouse.
    virtual void render(QPainter* painter, const QRectF& target) = 0;
    // The chart's title (a picture file's title).
    virtual QString titleText() const = 0;
};

class ResultsChart : public PictureChart {
public:
    static constexpr int kSeriesCount = 3;

    ResultsChart();
    ~ResultsChart() override;
    ResultsChart(const ResultsChart&) = delete;
    ResultsChart& operator=(const ResultsChart&) = delete;

    // The chart item; a QChartView may take it into its scene (the view's scene then
    // owns it; this object forgets it if the scene deletes it first).
    QChart* chart() const;
    // Series n = 1..3: title, colour and legend entry; its points are points(n), the
    // QLineSeries itself stays empty.
    QLineSeries* series(int n) const;
    QValueAxis* axisX() const;
    QValueAxis* axisY() const;

    // Titles. The chart title is one line.
    void setTitleText(const QString& text);
    QString titleText() const override;
    void setSeriesTitle(int n, const QString& title);
    QString seriesTitle(int n) const;
    void setScenarioTitles(Scenario s);
    void setDesignTimeTitles();
    // The texts of the chart made again in the interface's language: the titles the last
    // setScenarioTitles or setDesignTimeTitles gave, the time axis and the steady line.
    // Points, ranges and colours stay.
    void retranslate();

    // Points. fillSeries replaces all points of series n and sets both axis ranges from
    // the points then in the chart; clearSeries empties it (it stays in the legend).
    // `readValues`, when given, are the values a reader is shown for the points instead
    // of their y (Series1 drawn scaled is read in its own unit); one per point.
    void fillSeries(int n, const QList<QPointF>& points, const QList<double>& readValues = {});
    void clearSeries(int n);
    void clearAll();
    // The points of series n as the chart holds them (within an update group: as they
    // will be when the group ends).
    QList<QPointF> points(int n) const;
    int pointCount(int n) const;
    // The value shown for point `index` (0-based) of series n: its read value when the
    // fill gave them, its y otherwise.
    double readValue(int n, int index) const;
    // Largest and smallest y of the points of series n (0 for an empty series).
    double maxY(int n) const;
    double minY(int n) const;
    // The six extremes read back from the three series as they are drawn now.
    SeriesExtremes readExtremes() const;

    // Background: the gradient, or with the gradient off the panel colour.
    void setGradientVisible(bool on);
    bool gradientVisible() const { return m_gradientVisible; }
    void setPanelColor(const QColor& color);
    QColor panelColor() const { return m_panelColor; }
    // Line and legend marker colour of series n.
    void setSeriesColor(int n, const QColor& color);
    QColor seriesColor(int n) const;

    // Groups the changes of one handler: inside a group fillSeries and clearSeries only
    // record the new points (readable through points(), maxY(), minY()); when the
    // outermost group ends, also by an exception, the curves get their final points
    // once and the axes their final ranges once. Each change of an axis range makes
    // Qt Charts lay out its axes, labels and grid again, so a run that draws Series1
    // twice and all three series once changes each range at most once.
    class UpdateGroup {
    public:
        explicit UpdateGroup(ResultsChart& chart) : m_chart(chart) { ++m_chart.m_groupDepth; }
        ~UpdateGroup() {
            if (--m_chart.m_groupDepth == 0)
                m_chart.commit();
        }
        UpdateGroup(const UpdateGroup&) = delete;
        UpdateGroup& operator=(const UpdateGroup&) = delete;

    private:
        ResultsChart& m_chart;
    };

    // The values under the mouse (drawing/hover.h): off until switched on; the results
    // window switches them on for the chart it shows.
    void setHoverEnabled(bool on);
    HoverItem* hover() const;
    // A second set of three curves to compare the series with (another run of the same
    // scenario): drawn under the series, each in comparisonPen() of its series' colour,
    // with a legend entry of its own after the series' entries. A chart has none until
    // enableComparison(); one that never enables it looks as before. Comparison points
    // count in the axis ranges and are deferred by an update group like the series'.
    void enableComparison();
    bool comparisonEnabled() const { return m_comparison[0] != nullptr; }
    // Comparison n = 1..3 (nullptr before enableComparison).
    QLineSeries* comparisonSeries(int n) const;
    void setComparisonTitle(int n, const QString& title);
    void fillComparison(int n, const QList<QPointF>& points);
    void clearComparison(int n);
    QList<QPointF> comparisonPoints(int n) const;
    // The comparison pen of a series colour: a thin dashed line, lighter than the series.
    static QPen comparisonPen(const QColor& seriesColor);

    // The dynamics marks (see ChartMarks). A chart has none until setMarks; one without
    // marks looks exactly as before (no legend entry, the same axis ranges). The steady
    // line counts in the axis ranges, so that it is seen also when the curve never
    // reaches it. Deferred by an update group like the points.
    void setMarks(const ChartMarks& marks);
    void clearMarks() { setMarks(ChartMarks{}); }
    const ChartMarks& marks() const { return m_pendingMarks ? *m_pendingMarks : m_marks; }
    // The legend's series of the steady line (nullptr while the chart has no steady mark).
    QLineSeries* steadySeries() const;
    // Marker and line pens of a Series1 colour.
    static QPen steadyPen(const QColor& series1Color);

    // A chart for paper (the report): Series1 in its own unit on the left axis, titled with
    // Series1's title ("M [Nm]", "S [N]"), and the two speeds on a right axis of their own,
    // titled with their names and unit ("om1, om2 [rad/s]"); the marks and the first
    // comparison curve go with Series1, the others with the speeds. Each axis fits its own
    // curves. Series1 is then to be drawn unscaled (drawPaperRun, drawing/chartrun.h).
    // The results window never asks for it: its chart keeps one axis for all three series.
    // The values under the mouse read the one axis and are not for such a chart.
    void separateSpeedAxis();
    bool speedAxisSeparate() const { return m_axisSpeed != nullptr; }
    // The right axis of the speeds (nullptr unless separateSpeedAxis).
    QValueAxis* axisSpeed() const { return m_axisSpeed; }
    // The axis series n (1..3) is drawn against.
    QValueAxis* valueAxisOf(int n) const;

    // While held, the axis ranges only widen to take in new points and never narrow, so
    // that curves changing fast (a slider being dragged) move within a fixed frame, and
    // the axes are not laid out again for every change. Off at first: every commit fits
    // the ranges to the points.
    void holdRanges(bool on) { m_rangesHeld = on; }
    // Fits the axis ranges to the points shown now (held or not), as a commit does
    // without holding.
    void fitRanges();

    // Draws the chart into `target` of `painter` as it looks at the size of `target`.
    // A chart shown in a view is laid out again at that size for the drawing and put
    // back afterwards; a chart in no view gets a scene of its own. The values under the
    // mouse are never drawn into a picture.
    void render(QPainter* painter, const QRectF& target) override;

private:
    void commit();
    void applyMarks();
    void setRanges(bool held);
    void applyBackground();
    void applyAxisTitles();

    QPointer<QChart> m_chart;
    std::array<QLineSeries*, kSeriesCount> m_series{};
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QValueAxis* m_axisSpeed = nullptr; // a chart for paper only
    QPointer<CurveItem> m_curves;
    std::array<QLineSeries*, kSeriesCount> m_comparison{};
    // The points drawn now, and those recorded inside an update group: the series
    // 1..3 at 0..2, the comparison curves at 3..5.
    std::array<QList<QPointF>, 2 * kSeriesCount> m_points;
    std::array<std::optional<QList<QPointF>>, 2 * kSeriesCount> m_pending;
    // The series' values in their own units (the values under the mouse read these).
    std::array<QList<double>, kSeriesCount> m_readValues;
    std::array<std::optional<QList<double>>, kSeriesCount> m_pendingReadValues;
    QPointer<HoverItem> m_hover;
    ChartMarks m_marks;
    std::optional<ChartMarks> m_pendingMarks;
    // Created on the first steady mark; in the chart (and its legend) only while shown,
    // owned by the chart then and by this object otherwise.
    QPointer<QLineSeries> m_steadySeries;
    bool m_steadyInChart = false;
    std::optional<Scenario> m_titlesOf; // the scenario of the titles (none: design time)
    int m_groupDepth = 0;
    bool m_rangesHeld = false;
    std::unique_ptr<QGraphicsScene> m_ownScene;
    bool m_gradientVisible = true;
    QColor m_panelColor = Qt::white;
};

// The look the user chose for a chart: background and series colours. A report and the
// parameter study window repeat the results window's look.
struct ChartLook {
    bool gradient = true;
    QColor panel = Qt::white;
    std::array<QColor, 3> series{QColor::fromRgb(kInitialSeriesColors[0]),
                                 QColor::fromRgb(kInitialSeriesColors[1]),
                                 QColor::fromRgb(kInitialSeriesColors[2])};
};
ChartLook chartLook(const ResultsChart& chart);
void applyChartLook(ResultsChart& chart, const ChartLook& look);

} // namespace kolvera::ui
