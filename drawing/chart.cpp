#include "drawing/chart.h"

#include "core/errors.h"
#include "drawing/curveitem.h"
#include "drawing/hover.h"
#include "analysis/axisrange.h"
#include "ui/text.h"

#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kolvera::ui {

namespace {

void checkSeriesNumber(int n) {
    if (n < 1 || n > ResultsChart::kSeriesCount)
        throw KolveraError("Series number out of range");
}

// Range, tick interval and label format of an axis covering [lo, hi], safe for any
// finite range (analysis/axisrange.h). Only what changes is set: every axis change makes
// the chart lay out its axes and labels again.
void setAxisRange(QValueAxis* axis, double lo, double hi, int targetTicks) {
    const AxisRange a = axisRange(lo, hi, targetTicks);
    const QString format = QStringLiteral("%.%1%2")
                               .arg(a.precision)
                               .arg(a.exponent ? QLatin1Char('e') : QLatin1Char('f'));
    // The axis finds its ticks by adding the interval to the first one, and near zero
    // that sum may end a few ulps below 0, which a label writes "-0,0". With zero in the
    // range (fixed notation) the ticks are lifted by 64 ulps of the largest magnitude,
    // more than that sum can lose and far below a label's last digit or a pixel, and the
    // top of the range with them, so that the last tick still counts.
    double anchor = 0;
    double top = a.hi;
    if (!a.exponent && a.lo < 0 && a.hi >= 0) {
        const double largest = std::max(-a.lo, a.hi);
        anchor = 64 * (std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest);
        top = a.hi + 2 * anchor;
    }
    if (axis->tickAnchor() != anchor)
        axis->setTickAnchor(anchor);
    // Interval and range change together: a new narrow range under the old interval (or
    // the other way round) could ask for countless ticks in between, so the coarser of
    // the two settings goes first.
    if (a.interval >= axis->tickInterval()) {
        if (axis->tickInterval() != a.interval)
            axis->setTickInterval(a.interval);
        if (axis->min() != a.lo || axis->max() != top)
            axis->setRange(a.lo, top);
    } else {
        if (axis->min() != a.lo || axis->max() != top)
            axis->setRange(a.lo, top);
        if (axis->tickInterval() != a.interval)
            axis->setTickInterval(a.interval);
    }
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
}

} // namespace

// The chart's texts are in the interface's language; kolvera-sim installs no translator
// and draws them in Polish.
QString steadyMarkTitle() {
    return QCoreApplication::translate("ResultsChart", "wartość ustalona");
}

QString timeAxisTitle() {
    return QCoreApplication::translate("ResultsChart", "Czas [s]");
}

QString designTimeChartTitle() {
    return QCoreApplication::translate("ResultsChart", "Wykres momentow i predkosci przy ...");
}

QString designTimeSeriesTitle(int n) {
    checkSeriesNumber(n);
    static const char* const titles[] = {"M [0.001Nm]", "om1 [rad/s]", "om2 [rad/s]"};
    return QString::fromUtf8(titles[n - 1]);
}

QString scenarioChartTitle(Scenario s) {
    return trCore(scenarioRow(s).chartTitle);
}

QString scenarioSeriesTitle(Scenario s, int n) {
    checkSeriesNumber(n);
    const std::string_view title = seriesTitle(s, n);
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString speedAxisTitle(const QString& title2, const QString& title3) {
    // "om1 [rad/s]": the name, then the unit in brackets.
    const auto split = [](const QString& t) {
        const qsizetype at = t.lastIndexOf(QStringLiteral(" ["));
        return at < 0 || !t.endsWith(QLatin1Char(']')) ? std::pair{t, QString()}
                                                        : std::pair{t.left(at), t.mid(at + 1)};
    };
    const auto [name2, unit2] = split(title2);
    const auto [name3, unit3] = split(title3);
    if (unit2.isEmpty() || unit2 != unit3)
        return title2 + QStringLiteral(", ") + title3;
    return QStringLiteral("%1, %2 %3").arg(name2, name3, unit2);
}

namespace {

// The look of a value axis: numbers in the charts' face, black axis line, dotted grid.
void styleValueAxis(QValueAxis* axis) {
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setLabelsFont(arialFont(11));
    axis->setLabelsColor(Qt::black);
    axis->setLinePen(QPen(Qt::black, 1));
    axis->setGridLinePen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    axis->setMinorGridLineVisible(false);
    axis->setRange(0, 1);
    axis->setTickInterval(0.1);
    axis->setLabelFormat(QStringLiteral("%.1f"));
}

// Points i = 1..steps of a series, x = pointX(i, s, dt), y = value(i), written in place.
template <typename Value>
QList<QPointF> seriesPoints(int steps, Scenario s, double dt, Value value) {
    QList<QPointF> points;
    const int n = std::min(steps, kResultCapacity - 1);
    if (n <= 0)
        return points;
    points.resize(n);
    QPointF* out = points.data();
    for (int i = 1; i <= n; ++i)
        out[i - 1] = QPointF(pointX(i, s, dt), value(i));
    return points;
}

} // namespace

QList<QPointF> arrayPoints(const std::array<double, kResultCapacity>& values, int steps, Scenario s,
                           double dt) {
    return seriesPoints(steps, s, dt, [&](int i) { return values[static_cast<std::size_t>(i)]; });
}

QList<QPointF> series1Points(const ResultArrays& r, int steps, Scenario s, double dt,
                             const SeriesScaling* scaling) {
    if (!scaling)
        return seriesPoints(steps, s, dt, [&](int i) { return series1Value(r, i, s); });
    // The scaled values divide by scaleFactor: a zero factor (no run has completed its
    // scaling yet) is a fault, reported before the series is touched.
    return seriesPoints(steps, s, dt,
                        [&](int i) { return checkedScaledValue(series1Value(r, i, s), *scaling); });
}

QFont arialFont(int pixelSize, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

QBrush chartBackground(bool gradient, const QColor& panel) {
    if (!gradient)
        return QBrush(panel);
    QLinearGradient top(0, 0, 0, 1);
    top.setCoordinateMode(QGradient::ObjectBoundingMode);
    top.setColorAt(0, QColor::fromRgb(kGradientStartColor));
    top.setColorAt(1, QColor::fromRgb(kGradientEndColor));
    return QBrush(top);
}

QChart* newPlainChart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundPen(Qt::NoPen);
    // Back wall: white, clear style, i.e. the background shows through the plot area.
    chart->setPlotAreaBackgroundVisible(false);
    chart->setPlotAreaBackgroundBrush(QBrush(Qt::white, Qt::NoBrush));
    // Axis labels in the program's number notation (decimal comma).
    chart->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    chart->setLocalizeNumbers(true);
    // A bold 19-pixel title; the legend under the plot area on its grey field.
    chart->setTitleFont(arialFont(19, true));
    chart->setTitleBrush(QBrush(Qt::black));
    QLegend* legend = chart->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setBackgroundVisible(true);
    legend->setBrush(QBrush(QColor::fromRgb(kLegendColor)));
    legend->setPen(QPen(QColor::fromRgb(kLegendFrameColor), 1));
    legend->setFont(arialFont(11));
    legend->setLabelColor(Qt::black);
    return chart;
}

ResultsChart::ResultsChart() {
    QChart* chart = newPlainChart();
    m_chart = chart;

    m_axisX = new QValueAxis;
    m_axisY = new QValueAxis;
    m_axisX->setObjectName(QStringLiteral("BottomAxis"));
    m_axisY->setObjectName(QStringLiteral("LeftAxis"));
    m_axisX->setTitleText(timeAxisTitle());
    m_axisX->setTitleFont(arialFont(11));
    m_axisX->setTitleBrush(QBrush(Qt::black));
    for (QValueAxis* axis : {m_axisX, m_axisY})
        styleValueAxis(axis);
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);

    for (int n = 1; n <= kSeriesCount; ++n) {
        auto* s = new QLineSeries;
        s->setObjectName(QStringLiteral("Series%1").arg(n));
        // Lines only, one pixel wide (see CurveItem for where they are drawn).
        s->setPointsVisible(false);
        s->setPointLabelsVisible(false);
        QPen pen(QColor::fromRgb(kInitialSeriesColors[static_cast<std::size_t>(n - 1)]), 1);
        s->setPen(pen);
        chart->addSeries(s);
        s->attachAxis(m_axisX);
        s->attachAxis(m_axisY);
        m_series[static_cast<std::size_t>(n - 1)] = s;
    }
    CurveItem::SeriesList curves{};
    std::copy(m_series.begin(), m_series.end(), curves.begin());
    m_curves = new CurveItem(chart, m_axisX, m_axisY, curves);
    setDesignTimeTitles();
    applyBackground();
}

ResultsChart::~ResultsChart() {
    // The steady line's series is the chart's while in it, ours otherwise.
    if (!m_steadyInChart)
        delete m_steadySeries.data();
    // Still ours unless a view's scene has deleted it already.
    delete m_chart.data();
}

QChart* ResultsChart::chart() const {
    return m_chart.data();
}

QLineSeries* ResultsChart::series(int n) const {
    checkSeriesNumber(n);
    return m_series[static_cast<std::size_t>(n - 1)];
}

QValueAxis* ResultsChart::axisX() const {
    return m_axisX;
}
QValueAxis* ResultsChart::axisY() const {
    return m_axisY;
}

// A title set again to the text it has changes nothing, but Qt Charts would still lay
// out the whole chart again (title, legend, axes), which costs more than a run's curves:
// every run sets its titles, mostly to the texts they already have.
void ResultsChart::setTitleText(const QString& text) {
    if (m_chart->title() != text)
        m_chart->setTitle(text);
}
QString ResultsChart::titleText() const {
    return m_chart->title();
}

void ResultsChart::setSeriesTitle(int n, const QString& title) {
    QLineSeries* s = series(n);
    if (s->name() == title)
        return;
    s->setName(title);
    applyAxisTitles();
}

void ResultsChart::applyAxisTitles() {
    if (!m_axisSpeed)
        return;
    const QString left = seriesTitle(1);
    const QString right = speedAxisTitle(seriesTitle(2), seriesTitle(3));
    if (m_axisY->titleText() != left)
        m_axisY->setTitleText(left);
    if (m_axisSpeed->titleText() != right)
        m_axisSpeed->setTitleText(right);
}

void ResultsChart::separateSpeedAxis() {
    if (m_axisSpeed)
        return;
    m_axisSpeed = new QValueAxis;
    m_axisSpeed->setObjectName(QStringLiteral("RightAxis"));
    styleValueAxis(m_axisSpeed);
    // The left axis's grid serves the plot; a second grid of other ticks would only
    // confuse the reader.
    m_axisSpeed->setGridLineVisible(false);
    for (QValueAxis* axis : {m_axisY, m_axisSpeed}) {
        axis->setTitleFont(arialFont(11));
        axis->setTitleBrush(QBrush(Qt::black));
    }
    m_chart->addAxis(m_axisSpeed, Qt::AlignRight);
    for (int n = 2; n <= kSeriesCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        for (QLineSeries* s : {m_series[i], m_comparison[i]}) {
            if (!s)
                continue;
            s->detachAxis(m_axisY);
            s->attachAxis(m_axisSpeed);
        }
        if (m_curves) {
            m_curves->setAxisY(i, m_axisSpeed);
            m_curves->setAxisY(kSeriesCount + i, m_axisSpeed);
        }
    }
    applyAxisTitles();
    fitRanges();
}

QValueAxis* ResultsChart::valueAxisOf(int n) const {
    checkSeriesNumber(n);
    return n == 1 || !m_axisSpeed ? m_axisY : m_axisSpeed;
}
QString ResultsChart::seriesTitle(int n) const {
    return series(n)->name();
}

void ResultsChart::setScenarioTitles(Scenario s) {
    m_titlesOf = s;
    for (int n = 1; n <= kSeriesCount; ++n)
        setSeriesTitle(n, scenarioSeriesTitle(s, n));
    setTitleText(scenarioChartTitle(s));
}

void ResultsChart::setDesignTimeTitles() {
    m_titlesOf.reset();
    for (int n = 1; n <= kSeriesCount; ++n)
        setSeriesTitle(n, designTimeSeriesTitle(n));
    setTitleText(designTimeChartTitle());
}

void ResultsChart::retranslate() {
    if (m_titlesOf)
        setScenarioTitles(*m_titlesOf);
    else
        setDesignTimeTitles();
    m_axisX->setTitleText(timeAxisTitle());
    if (m_steadySeries)
        m_steadySeries->setName(steadyMarkTitle());
}

void ResultsChart::fillSeries(int n, const QList<QPointF>& points,
                              const QList<double>& readValues) {
    checkSeriesNumber(n);
    const UpdateGroup group(*this);
    m_pending[static_cast<std::size_t>(n - 1)] = points;
    m_pendingReadValues[static_cast<std::size_t>(n - 1)] =
        readValues.size() == points.size() ? readValues : QList<double>{};
}

void ResultsChart::clearSeries(int n) {
    fillSeries(n, {});
}

void ResultsChart::clearAll() {
    const UpdateGroup group(*this);
    for (int n = 1; n <= kSeriesCount; ++n)
        clearSeries(n);
}

QList<QPointF> ResultsChart::points(int n) const {
    checkSeriesNumber(n);
    const auto& pending = m_pending[static_cast<std::size_t>(n - 1)];
    return pending ? *pending : m_points[static_cast<std::size_t>(n - 1)];
}

int ResultsChart::pointCount(int n) const {
    return static_cast<int>(points(n).size());
}

double ResultsChart::readValue(int n, int index) const {
    checkSeriesNumber(n);
    const auto k = static_cast<std::size_t>(n - 1);
    const auto& pendingValues = m_pendingReadValues[k];
    const QList<double>& values = pendingValues ? *pendingValues : m_readValues[k];
    if (!values.isEmpty())
        return values.at(index);
    const auto& pending = m_pending[k];
    return (pending ? *pending : m_points[k]).at(index).y();
}

double ResultsChart::maxY(int n) const {
    const QList<QPointF> p = points(n);
    if (p.isEmpty())
        return 0;
    double m = p.front().y();
    for (const QPointF& q : p)
        m = std::max(m, q.y());
    return m;
}

double ResultsChart::minY(int n) const {
    const QList<QPointF> p = points(n);
    if (p.isEmpty())
        return 0;
    double m = p.front().y();
    for (const QPointF& q : p)
        m = std::min(m, q.y());
    return m;
}

SeriesExtremes ResultsChart::readExtremes() const {
    SeriesExtremes e;
    e.max1 = maxY(1);
    e.min1 = minY(1);
    e.max2 = maxY(2);
    e.min2 = minY(2);
    e.max3 = maxY(3);
    e.min3 = minY(3);
    return e;
}

void ResultsChart::commit() {
    bool changed = false;
    for (const auto& p : m_pending)
        changed = changed || p.has_value();
    if (m_pendingMarks) {
        m_marks = std::move(*m_pendingMarks);
        m_pendingMarks.reset();
        applyMarks();
        if (!changed) {
            setRanges(m_rangesHeld);
            return;
        }
    }
    if (!changed)
        return;
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i]) {
            m_points[i] = std::move(*m_pending[i]);
            m_pending[i].reset();
            // The series (not the comparison curves) keep their values in their own units.
            if (i < m_readValues.size()) {
                m_readValues[i] = std::move(m_pendingReadValues[i]).value_or(QList<double>{});
                m_pendingReadValues[i].reset();
            }
        }
    }
    // What the mouse pointed at is gone with the points it read.
    if (m_hover)
        m_hover->hideReadout();

    setRanges(m_rangesHeld);
    if (m_curves)
        for (std::size_t i = 0; i < m_points.size(); ++i)
            m_curves->setPoints(i, m_points[i]);
}

void ResultsChart::fitRanges() {
    setRanges(false);
}

void ResultsChart::setRanges(bool held) {
    // The ranges cover every finite point of the three series and of the comparison
    // curves; a point that is not finite is left out of the ranges (and breaks its line).
    // With the speeds on an axis of their own, each value axis covers its own curves.
    constexpr double inf = std::numeric_limits<double>::infinity();
    double xLo = inf;
    double xHi = -inf;
    double yLo = inf;
    double yHi = -inf;
    double speedLo = inf;
    double speedHi = -inf;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const bool speed = m_axisSpeed && i % kSeriesCount != 0;
        double& lo = speed ? speedLo : yLo;
        double& hi = speed ? speedHi : yHi;
        for (const QPointF& p : m_points[i]) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            xLo = std::min(xLo, p.x());
            xHi = std::max(xHi, p.x());
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
    }
    // The steady line is seen where it lies, also off the curves.
    if (m_marks.steady && std::isfinite(*m_marks.steady) && xLo <= xHi) {
        yLo = std::min(yLo, *m_marks.steady);
        yHi = std::max(yHi, *m_marks.steady);
    }
    // An empty chart keeps the ranges it had; so does an axis with no curve of its own.
    if (!(xLo <= xHi))
        return;
    if (!held) {
        setAxisRange(m_axisX, xLo, xHi, 12);
        if (yLo <= yHi)
            setAxisRange(m_axisY, yLo, yHi, 10);
        if (m_axisSpeed && speedLo <= speedHi)
            setAxisRange(m_axisSpeed, speedLo, speedHi, 10);
        return;
    }
    // Held ranges only widen: an axis whose range holds every point is left untouched.
    // Set again from its own ends it would not stay put (a range across zero has its top
    // lifted by a few ulps, see setAxisRange), and every axis change lays the chart out
    // again - at each slider move of the parameter window.
    const auto widen = [](QValueAxis* axis, double lo, double hi, int ticks) {
        if (lo >= axis->min() && hi <= axis->max())
            return;
        setAxisRange(axis, std::min(lo, axis->min()), std::max(hi, axis->max()), ticks);
    };
    widen(m_axisX, xLo, xHi, 12);
    if (yLo <= yHi)
        widen(m_axisY, yLo, yHi, 10);
    if (m_axisSpeed && speedLo <= speedHi)
        widen(m_axisSpeed, speedLo, speedHi, 10);
}

void ResultsChart::setGradientVisible(bool on) {
    m_gradientVisible = on;
    applyBackground();
}

void ResultsChart::setPanelColor(const QColor& color) {
    m_panelColor = color;
    applyBackground();
}

void ResultsChart::applyBackground() {
    m_chart->setBackgroundBrush(chartBackground(m_gradientVisible, m_panelColor));
}

void ResultsChart::setSeriesColor(int n, const QColor& color) {
    QLineSeries* s = series(n);
    QPen pen = s->pen();
    pen.setColor(color);
    s->setPen(pen);
    if (n == 1)
        applyMarks(); // the marks are drawn in Series1's colour
    if (QLineSeries* c = m_comparison[static_cast<std::size_t>(n - 1)])
        c->setPen(comparisonPen(color));
}

// ---------------------------------------------------------------- dynamics marks

QPen ResultsChart::steadyPen(const QColor& series1Color) {
    // A darker shade of Series1's colour, so that the line reads as belonging to it and
    // still stands apart from the curve where the two meet.
    QPen pen(series1Color.darker(150), 1, Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void ResultsChart::setMarks(const ChartMarks& marks) {
    // The same marks again change nothing (a run with the dynamics window closed sets
    // none, as before, and repaints nothing more).
    const ChartMarks& now = this->marks();
    if (now.peak == marks.peak && now.steady == marks.steady && now.stop == marks.stop)
        return;
    const UpdateGroup group(*this);
    m_pendingMarks = marks;
}

QLineSeries* ResultsChart::steadySeries() const {
    return m_steadyInChart ? m_steadySeries.data() : nullptr;
}

// The legend entry of the steady line is a series that holds no points, in the chart
// only while the line is drawn; the line and the marker are drawn by the curve item.
void ResultsChart::applyMarks() {
    const QPen pen = steadyPen(seriesColor(1));
    const bool steady = m_marks.steady.has_value();
    if (steady && !m_steadySeries) {
        m_steadySeries = new QLineSeries;
        m_steadySeries->setObjectName(QStringLiteral("SteadySeries"));
        m_steadySeries->setName(steadyMarkTitle());
        m_steadySeries->setPointsVisible(false);
        m_steadySeries->setPointLabelsVisible(false);
    }
    if (m_steadySeries && m_steadySeries->pen() != pen)
        m_steadySeries->setPen(pen);
    if (steady && !m_steadyInChart) {
        m_chart->addSeries(m_steadySeries);
        m_steadySeries->attachAxis(m_axisX);
        m_steadySeries->attachAxis(m_axisY);
        m_steadyInChart = true;
    } else if (!steady && m_steadyInChart) {
        m_chart->removeSeries(m_steadySeries);
        m_steadyInChart = false;
    }
    if (m_curves)
        m_curves->setMarks(m_marks, pen, seriesColor(1));
}

// ---------------------------------------------------------------- comparison curves

QPen ResultsChart::comparisonPen(const QColor& seriesColor) {
    // A third of the way towards white, so that the dashes read as the series' colour
    // but step back behind the solid series lines.
    const auto lighter = [](int c) { return c + (255 - c) / 3; };
    const QColor light(lighter(seriesColor.red()), lighter(seriesColor.green()),
                       lighter(seriesColor.blue()));
    QPen pen(light, 1, Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void ResultsChart::enableComparison() {
    if (comparisonEnabled())
        return;
    for (int n = 1; n <= kSeriesCount; ++n) {
        auto* s = new QLineSeries;
        s->setObjectName(QStringLiteral("Comparison%1").arg(n));
        s->setPointsVisible(false);
        s->setPointLabelsVisible(false);
        s->setPen(comparisonPen(seriesColor(n)));
        m_chart->addSeries(s);
        s->attachAxis(m_axisX);
        s->attachAxis(valueAxisOf(n));
        const auto i = static_cast<std::size_t>(n - 1);
        m_comparison[i] = s;
        if (m_curves) {
            m_curves->setSeries(kSeriesCount + i, s);
            m_curves->setAxisY(kSeriesCount + i, valueAxisOf(n));
        }
    }
}

QLineSeries* ResultsChart::comparisonSeries(int n) const {
    checkSeriesNumber(n);
    return m_comparison[static_cast<std::size_t>(n - 1)];
}

void ResultsChart::setComparisonTitle(int n, const QString& title) {
    enableComparison();
    QLineSeries* s = comparisonSeries(n);
    if (s->name() != title)
        s->setName(title);
}

void ResultsChart::fillComparison(int n, const QList<QPointF>& points) {
    checkSeriesNumber(n);
    enableComparison();
    const UpdateGroup group(*this);
    m_pending[static_cast<std::size_t>(kSeriesCount + n - 1)] = points;
}

void ResultsChart::clearComparison(int n) {
    fillComparison(n, {});
}

QList<QPointF> ResultsChart::comparisonPoints(int n) const {
    checkSeriesNumber(n);
    const auto i = static_cast<std::size_t>(kSeriesCount + n - 1);
    return m_pending[i] ? *m_pending[i] : m_points[i];
}

QColor ResultsChart::seriesColor(int n) const {
    return series(n)->pen().color();
}

void ResultsChart::setHoverEnabled(bool on) {
    if (on && !m_hover)
        m_hover = new HoverItem(*this, m_chart.data());
    else if (!on && m_hover)
        delete m_hover.data();
}

HoverItem* ResultsChart::hover() const {
    return m_hover.data();
}

void ResultsChart::render(QPainter* painter, const QRectF& target) {
    QChart* chart = m_chart.data();
    // A copy, a print or a file shows the chart, not the pointer's readout.
    if (m_hover)
        m_hover->setLeftOutOfPictures(true);
    if (!chart->scene()) {
        if (!m_ownScene)
            m_ownScene = std::make_unique<QGraphicsScene>();
        m_ownScene->addItem(chart);
    }
    QGraphicsScene* scene = chart->scene();
    const QRectF oldGeometry = chart->geometry();
    const QRectF drawn(oldGeometry.topLeft(), target.size());
    if (drawn != oldGeometry)
        chart->setGeometry(drawn);
    chart->layout()->activate();
    // The legend lays out its entries by a posted request; a series added or taken away
    // just before (the steady line's entry) must be in the picture without waiting for it.
    if (QGraphicsLayout* legendLayout = chart->legend()->layout())
        legendLayout->activate();
    scene->render(painter, target, drawn);
    if (drawn != oldGeometry)
        chart->setGeometry(oldGeometry);
    if (m_hover)
        m_hover->setLeftOutOfPictures(false);
}

// ---------------------------------------------------------------- look

ChartLook chartLook(const ResultsChart& chart) {
    ChartLook look;
    look.gradient = chart.gradientVisible();
    look.panel = chart.panelColor();
    for (int n = 1; n <= ResultsChart::kSeriesCount; ++n)
        look.series[static_cast<std::size_t>(n - 1)] = chart.seriesColor(n);
    return look;
}

void applyChartLook(ResultsChart& chart, const ChartLook& look) {
    chart.setPanelColor(look.panel);
    chart.setGradientVisible(look.gradient);
    for (int n = 1; n <= ResultsChart::kSeriesCount; ++n)
        chart.setSeriesColor(n, look.series[static_cast<std::size_t>(n - 1)]);
}

} // namespace kolvera::ui
