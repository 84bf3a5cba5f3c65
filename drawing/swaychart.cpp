/*
 * Charts a load's sway over time: the angle during the run, the free swing after it as a dashed
 * curve, and a vertical line at the first free point. setSway takes a scenario and its curve,
 * keeps a copy in m_curve, fills the two series, fits the axes to the copy and only then draws the
 * vertical line, whose ends are the limits of the angle axis. The hover item reads the same
 * m_curve through its owner, numbering both parts as one sequence. render paints the chart into
 * any painter at the target's size and then puts the geometry back.
 */
#include "drawing/swaychart.h"

#include "analysis/axisrange.h"
#include "analysis/series.h"
#include "ui/text.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kolvera::ui {

namespace {

constexpr int kTimeDigits = 5;  // as the values under the results chart
constexpr int kAngleDigits = 4; // as the sway table

QString number(double value, int digits) {
    return toQString(formatGeneral(value, digits));
}

// Only what changes is set: every change of an axis lays the chart out again, which costs
// more than the curves themselves.
void setRange(QValueAxis* axis, double lo, double hi, int ticks) {
    const AxisRange a = axisRange(lo, hi, ticks);
    // The first arg fills the precision, the second the letter: precision 1 without exponent gives
    // "%.1f", with exponent "%.1e".
    const QString format = QStringLiteral("%.%1%2")
                               .arg(a.precision)
                               .arg(a.exponent ? QLatin1Char('e') : QLatin1Char('f'));
    // Dynamic ticks stand at the anchor plus whole multiples of the interval, so anchor 0 puts a
    // tick on zero whenever the range includes it.
    if (axis->tickAnchor() != 0)
        axis->setTickAnchor(0);
    if (axis->tickInterval() != a.interval)
        axis->setTickInterval(a.interval);
    if (axis->min() != a.lo || axis->max() != a.hi)
        axis->setRange(a.lo, a.hi);
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
}

QList<QPointF> points(const std::vector<SwayPoint>& curve) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(curve.size()));
    for (const SwayPoint& p : curve)
        out.append(QPointF(p.t, p.angle));
    return out;
}

// The values under the mouse over the sway chart: the time and the angle of the point of
// either curve nearest the pointer, named after its curve.
class SwayHoverItem final : public HoverReadout {
public:
    SwayHoverItem(SwayChart& owner, QChart* chart) : HoverReadout(chart), m_owner(owner) {}

protected:
    // Turns the pointer's x into a time, halves the joint sequence down to two neighbouring points
    // and picks the nearer; on a tie the earlier one wins. A pointer before the first point or
    // past the last gets that end point, and a single point is taken without any search.
    bool nearestPoint(double plotX, int& index, double& lineX) override {
        const SwayCurve& c = m_owner.curve();
        const std::size_t count = c.run.size() + c.free.size();
        const QValueAxis* x = m_owner.axisX();
        const double width = plotSize().width();
        // Written as a negated comparison so that a NaN limit is refused too; past this line the
        // divisions by the width and by the time span are sound, and count - 1 cannot wrap.
        if (count == 0 || width <= 0 || !(x->max() > x->min()))
            return false;
        const double t = x->min() + plotX / width * (x->max() - x->min());
        // The points are in time order, the free swing after the run.
        std::size_t lo = 0, hi = count - 1;
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            (at(mid).t <= t ? lo : hi) = mid;
        }
        const std::size_t best = std::abs(at(lo).t - t) <= std::abs(at(hi).t - t) ? lo : hi;
        index = static_cast<int>(best);
        // Rounded to a whole pixel and moved by half of one, to a pixel's centre: t = 3 on an axis
        // 0 to 8 with a width of 400 gives 150, so 150.5.
        lineX = std::round((at(best).t - x->min()) / (x->max() - x->min()) * width) + 0.5;
        return true;
    }

    QStringList readoutLines(int index) override {
        const SwayPoint& p = at(static_cast<std::size_t>(index));
        const bool free = static_cast<std::size_t>(index) >= m_owner.curve().run.size();
        // Kept for paintMark, which ignores its index and takes the pen of the curve read out
        // last; this must therefore run first for the same point.
        m_freeLine = free;
        return {timeAxisTitle() + QStringLiteral(": ") + number(p.t, kTimeDigits),
                m_owner.series(free ? 2 : 1)->name() + QStringLiteral(": ") +
                    number(p.angle, kAngleDigits)};
    }

    void paintMark(QPainter& painter, int, double left, double midY) override {
        QPen mark = m_owner.series(m_freeLine ? 2 : 1)->pen();
        mark.setWidth(2);
        painter.setPen(mark);
        painter.drawLine(QPointF(left, midY), QPointF(left + kMarkLength, midY));
    }

private:
    // Joint index over both parts: with 3 run points, 0 to 2 are in the run and 3 is the first
    // free one. The bounds are not checked, so k must be below the sum of both sizes.
    const SwayPoint& at(std::size_t k) const {
        const SwayCurve& c = m_owner.curve();
        return k < c.run.size() ? c.run[k] : c.free[k - c.run.size()];
    }

    SwayChart& m_owner;
    bool m_freeLine = false;
};

} // namespace

SwayChart::SwayChart() {
    QChart* chart = newPlainChart();
    m_chart = chart;
    m_axisX = new QValueAxis;
    m_axisY = new QValueAxis;
    m_axisX->setObjectName(QStringLiteral("SwayTimeAxis"));
    m_axisY->setObjectName(QStringLiteral("SwayAngleAxis"));
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setLabelsFont(arialFont(11));
        axis->setLabelsColor(Qt::black);
        axis->setTitleFont(arialFont(11));
        axis->setTitleBrush(QBrush(Qt::black));
        axis->setLinePen(QPen(Qt::black, 1));
        axis->setGridLinePen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    }
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    // A series can be attached only to axes of the chart it belongs to, so the axes are added
    // before this is called and addSeries comes before attachAxis. The chart owns both from then
    // on.
    const auto curve = [&](const char* name, const QPen& pen) {
        auto* s = new QLineSeries;
        s->setObjectName(QString::fromLatin1(name));
        s->setPen(pen);
        chart->addSeries(s);
        s->attachAxis(m_axisX);
        s->attachAxis(m_axisY);
        return s;
    };
    m_run = curve("SwayRunSeries", QPen(QColor::fromRgb(kInitialSeriesColors[0]), 2));
    m_free = curve("SwayFreeSeries",
                   QPen(QColor::fromRgb(kInitialSeriesColors[2]), 2, Qt::DashLine));
    m_instant = curve("SwayInstantSeries", QPen(QColor(0x30, 0x30, 0x30), 1, Qt::DashDotLine));
    m_hover = new SwayHoverItem(*this, chart);
    setLook(ChartLook{});
    // Called explicitly because setSway sets the texts only when the scenario differs from
    // m_scenario, which the first call need not do.
    retranslate();
    setSway(Scenario::TravelStartUp, SwayCurve{});
}

SwayChart::~SwayChart() {
    // Deleting the chart also takes it out of its scene, so when m_ownScene is destroyed after
    // this body it no longer holds the chart and cannot delete it again.
    delete m_chart.data();
}

QChart* SwayChart::chart() const {
    return m_chart.data();
}

// 1 is the run and 2 the free swing; any other number gives the vertical line.
QLineSeries* SwayChart::series(int n) const {
    return n == 1 ? m_run : n == 2 ? m_free : m_instant;
}

HoverReadout* SwayChart::hover() const {
    return m_hover.data();
}

QString SwayChart::titleText() const {
    return m_chart->title();
}

void SwayChart::retranslate() {
    m_chart->setTitle(toQString(swayChartTitle(m_scenario, coreLookup)));
    m_axisX->setTitleText(timeAxisTitle());
    m_axisY->setTitleText(tr("kąt wychylenia θ [°]"));
    m_run->setName(toQString(swayRunCurveTitle(coreLookup)));
    m_free->setName(toQString(swayFreeCurveTitle(coreLookup)));
    m_instant->setName(m_scenario == Scenario::TravelBraking ? tr("koniec hamowania t_a")
                                                             : tr("koniec rozruchu t_a"));
}

void SwayChart::setLook(const ChartLook& look) {
    m_chart->setBackgroundBrush(chartBackground(look.gradient, look.panel));
    // The pen is copied and only its colour changed, which keeps the width and the dashes. The
    // vertical line has no colour in the look and stays dark grey.
    QPen pen = m_run->pen();
    pen.setColor(look.series[0]);
    m_run->setPen(pen);
    pen = m_free->pen();
    pen.setColor(look.series[2]);
    m_free->setPen(pen);
}

void SwayChart::clearSway(Scenario s) {
    setSway(s, SwayCurve{});
}

void SwayChart::setSway(Scenario s, const SwayCurve& curve) {
    // The readout's index refers to the old curve and may lie beyond the end of the new one, so it
    // is hidden before m_curve changes.
    if (m_hover)
        m_hover->hideReadout();
    // The texts change with the scenario only: a title or a legend text set again lays the
    // chart out again.
    const bool retitle = s != m_scenario;
    m_scenario = s;
    m_curve = curve;
    if (retitle)
        retranslate();
    m_run->replace(points(curve.run));
    m_free->replace(points(curve.free));
    // Works from m_curve, and must precede the vertical line, which would otherwise span the
    // previous angle range.
    fitRanges();
    if (!curve.free.empty()) {
        const double t = curve.free.front().t;
        m_instant->replace({QPointF(t, m_axisY->min()), QPointF(t, m_axisY->max())});
    } else if (m_instant->count() > 0) {
        m_instant->clear();
    }
    // A run too short has no free swing and no instant: nor their legend entries.
    for (QLineSeries* part : {m_free, m_instant})
        for (QLegendMarker* marker : m_chart->legend()->markers(part))
            if (marker->isVisible() != !curve.free.empty())
                marker->setVisible(!curve.free.empty());
}

void SwayChart::fitRanges() {
    double tHi = 0, angle = 0;
    for (const std::vector<SwayPoint>* part : {&m_curve.run, &m_curve.free})
        for (const SwayPoint& p : *part) {
            // One NaN or infinite value would spoil the limits of the whole axis, so such a point
            // has no say in the range.
            if (!std::isfinite(p.t) || !std::isfinite(p.angle))
                continue;
            tHi = std::max(tHi, p.t);
            angle = std::max(angle, std::abs(p.angle));
        }
    // From the start of the run; the angle axis symmetric about 0, so that a swing reads
    // alike both ways and the side it favours shows at a glance.
    setRange(m_axisX, 0, tHi > 0 ? tHi : 1, 12);
    // Angles from -3.2 to 2.5 ask for -3.2 to 3.2. With no points, or all angles zero, -1 to 1
    // keeps the range from collapsing to nothing.
    const double reach = angle > 0 ? angle : 1;
    setRange(m_axisY, -reach, reach, 8);
}

void SwayChart::render(QPainter* painter, const QRectF& target) {
    QChart* chart = m_chart.data();
    if (m_hover)
        m_hover->setLeftOutOfPictures(true);
    // A chart can be painted only through a scene. One without any goes into a scene kept for this
    // purpose and stays there for later calls; one already in a scene is drawn where it is.
    if (!chart->scene()) {
        if (!m_ownScene)
            m_ownScene = std::make_unique<QGraphicsScene>();
        m_ownScene->addItem(chart);
    }
    QGraphicsScene* scene = chart->scene();
    const QRectF oldGeometry = chart->geometry();
    // Source and target have the same size, so the scene is painted unscaled: a larger target
    // gives a larger plot, not larger letters.
    const QRectF drawn(oldGeometry.topLeft(), target.size());
    if (drawn != oldGeometry)
        chart->setGeometry(drawn);
    // Layouts are normally redone later, from the event loop; without activating them here the
    // picture would show the old arrangement. The legend's comes second, since the chart's layout
    // decides the room it gets.
    chart->layout()->activate();
    if (QGraphicsLayout* legendLayout = chart->legend()->layout())
        legendLayout->activate();
    scene->render(painter, target, drawn);
    if (drawn != oldGeometry)
        chart->setGeometry(oldGeometry);
    if (m_hover)
        m_hover->setLeftOutOfPictures(false);
}

} // namespace kolvera::ui
