/*
 * Draws the two curves of a parameter study, with a dashed line at the value now set and a readout
 * under the mouse. setStudy does the main work: it picks the logarithmic or linear bottom axis,
 * turns the points into curves, fits both axes and then places the marker. The logarithmic scale
 * is a category axis laid over log10 values, so a parameter value has to pass through chartX
 * before it is drawn. The hover item reads points, names and pens back from the chart object when
 * asked, and so follows later changes.
 */
#include "results/studychart.h"

#include "analysis/axisrange.h"
#include "analysis/readouts.h"
#include "ui/text.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSceneHoverEvent>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kolvera::ui {

namespace {

constexpr int kFactorDigits = 4; // a factor to a tenth of a per cent
constexpr int kValueDigits = 5;  // the slider's digits

QString number(double value, int digits) {
    return toQString(formatGeneral(value, digits));
}

void styleAxis(QAbstractAxis* axis) {
    axis->setLabelsFont(arialFont(11));
    axis->setLabelsColor(Qt::black);
    axis->setTitleFont(arialFont(11));
    axis->setTitleBrush(QBrush(Qt::black));
    axis->setLinePen(QPen(Qt::black, 1));
    axis->setGridLinePen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
}

// Missing and non-finite figures are skipped, so the line joins the neighbours on either side. The
// x comes from chartX, which depends on the scale's kind: setStudy must have switched
// m_logarithmic before this runs.
QList<QPointF> curvePoints(const StudyChart& chart, const std::vector<StudyPoint>& points,
                           std::size_t curve) {
    QList<QPointF> out;
    for (const StudyPoint& p : points) {
        const std::optional<double>& f = p.curves[curve];
        const double x = chart.chartX(p.value);
        if (f && std::isfinite(*f) && std::isfinite(x))
            out.append(QPointF(x, *f));
    }
    return out;
}

// The values under the mouse over the study chart: a thin vertical line at the nearest
// study point and a label with the value and both factors, as over the results chart.
class StudyHoverItem final : public HoverReadout {
public:
    StudyHoverItem(StudyChart& owner, QChart* chart);

protected:
    bool nearestPoint(double plotX, int& index, double& lineX) override;
    QStringList readoutLines(int index) override;
    void paintMark(QPainter& painter, int line, double left, double midY) override;

private:
    StudyChart& m_owner;
};

} // namespace

// Both bottom axes live in the chart from the start and one of them is shown at a time. The state
// built here must match m_logarithmic, which starts as true: series attached to m_logX, m_linearX
// hidden. setStudy relies on that when it first changes the scale. retranslate and setLook come
// last because they use the axes and series made above.
StudyChart::StudyChart() {
    QChart* chart = newPlainChart();
    m_chart = chart;

    m_linearX = new QValueAxis;
    m_linearX->setObjectName(QStringLiteral("StudyLinearAxis"));
    m_logX = new QCategoryAxis;
    m_logX->setObjectName(QStringLiteral("StudyLogAxis"));
    m_logX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisY = new QValueAxis;
    m_axisY->setObjectName(QStringLiteral("StudyFactorAxis"));
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_linearX->setTickType(QValueAxis::TicksDynamic);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_linearX), static_cast<QAbstractAxis*>(m_logX),
          static_cast<QAbstractAxis*>(m_axisY)})
        styleAxis(axis);
    chart->addAxis(m_logX, Qt::AlignBottom);
    chart->addAxis(m_linearX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);

    // A series has to be in the chart before an axis can be attached to it, hence addSeries first.
    // With markers the pen is 2 wide and the study points show; without them it is a plain thin
    // line.
    const auto curve = [&](const char* name, const QString& title, QRgb colour, bool markers) {
        auto* s = new QLineSeries;
        s->setObjectName(QString::fromLatin1(name));
        s->setName(title);
        s->setPen(QPen(QColor::fromRgb(colour), markers ? 2 : 1));
        s->setPointsVisible(markers);
        s->setMarkerSize(5);
        chart->addSeries(s);
        s->attachAxis(m_logX);
        s->attachAxis(m_axisY);
        return s;
    };
    m_dynamic = curve("DynamicFactorSeries", QString(), kInitialSeriesColors[0], true);
    m_static = curve("StaticFactorSeries", QString(), kInitialSeriesColors[2], true);
    m_marker = curve("CurrentValueSeries", QString(), 0x404040, false);
    QPen markerPen(QColor(0x40, 0x40, 0x40), 1, Qt::DashLine);
    m_marker->setPen(markerPen);
    m_linearX->hide();
    m_hover = new StudyHoverItem(*this, chart);
    retranslate();
    setLook(ChartLook{});
}

// The bottom axis's title is not renewed here: it is the parameter's name, which the caller passes
// through setParameterName. A figure may lack a second curve name; its series then gets an empty
// one.
void StudyChart::retranslate() {
    const StudyFigureRow& f = studyFigureRow(m_figure);
    m_chart->setTitle(trCore(f.chartTitle));
    m_axisY->setTitleText(trCore(f.axisTitle));
    m_dynamic->setName(trCore(f.curveNames[0]));
    m_static->setName(f.curveNames[1] ? trCore(f.curveNames[1]) : QString());
    m_marker->setName(tr("wartość ustawiona"));
}

// Changes the texts alone. The curves stay those of the last setStudy until it is called with the
// new figure's points.
void StudyChart::setFigure(StudyFigure figure) {
    if (figure == m_figure)
        return;
    m_figure = figure;
    retranslate();
}

// Titles the axis in use; the other one gets its title from setStudy when the scale changes.
void StudyChart::setParameterName(const QString& parameter) {
    m_parameter = parameter;
    axisX()->setTitleText(parameter);
}

// The chart is held by a QPointer: if a scene that owned it has already deleted it, this deletes
// null, which does nothing.
StudyChart::~StudyChart() {
    delete m_chart.data();
}

QChart* StudyChart::chart() const {
    return m_chart.data();
}

QLineSeries* StudyChart::series(int n) const {
    return n == 1 ? m_dynamic : n == 2 ? m_static : m_marker;
}

QAbstractAxis* StudyChart::axisX() const {
    return m_logarithmic ? static_cast<QAbstractAxis*>(m_logX)
                         : static_cast<QAbstractAxis*>(m_linearX);
}

QValueAxis* StudyChart::axisY() const {
    return m_axisY;
}

HoverReadout* StudyChart::hover() const {
    return m_hover.data();
}

// A value of 100 gives 2 on the logarithmic scale and stays 100 on the linear one. Zero and
// negative values have no logarithm and give NaN, which curvePoints drops and placeMarker handles
// apart.
double StudyChart::chartX(double value) const {
    if (!m_logarithmic)
        return value;
    return value > 0 ? std::log10(value) : std::numeric_limits<double>::quiet_NaN();
}

// The order matters: the scale's kind is switched before the curves are computed, since chartX
// depends on it, and the axes are fitted before the marker is placed, since it is clamped to their
// ranges. Ends that make no valid range leave the bottom axis with its former range.
void StudyChart::setStudy(const QString& parameter, double lowest, double highest, bool logarithmic,
                          const std::vector<StudyPoint>& points) {
    m_parameter = parameter;
    m_points = points;
    // A readout still open would show figures of the study being replaced.
    if (m_hover)
        m_hover->hideReadout();
    // The series move to the axis of the scale's kind.
    if (logarithmic != m_logarithmic) {
        // axisX() answers by m_logarithmic, so the old axis must be fetched before the flag
        // changes and the new one after it.
        QAbstractAxis* from = axisX();
        m_logarithmic = logarithmic;
        QAbstractAxis* to = axisX();
        for (QLineSeries* s : {m_dynamic, m_static, m_marker}) {
            s->detachAxis(from);
            s->attachAxis(to);
        }
        from->hide();
        to->show();
    }
    axisX()->setTitleText(parameter);
    if (m_logarithmic) {
        if (lowest > 0 && highest > lowest && std::isfinite(highest)) {
            // Labels at 1, 2 and 5 times the powers of ten within the range.
            for (const QString& label : m_logX->categoriesLabels())
                m_logX->remove(label);
            const double lo = std::log10(lowest);
            const double hi = std::log10(highest);
            m_logX->setStartValue(lo - 1); // below the first label (log10 may be negative)
            // For a range of 2.5 to 40, lo is about 0.398 and hi about 1.602, so decades 0 to 2
            // are tried and the labels 5, 10 and 20 are kept.
            for (int decade = static_cast<int>(std::floor(lo)); decade <= std::ceil(hi); ++decade)
                for (const double mantissa : {1.0, 2.0, 5.0}) {
                    const double v = mantissa * std::pow(10.0, decade);
                    const double x = std::log10(v);
                    // The small tolerance keeps a label that falls exactly on an end of the range,
                    // where rounding in log10 could push it just outside.
                    if (x >= lo - 1e-12 && x <= hi + 1e-12)
                        m_logX->append(number(v, kValueDigits), x);
                }
            m_logX->setRange(lo, hi);
        }
    } else if (highest > lowest) {
        // Only the interval and the label format are taken from axisRange; the ends stay those of
        // the slider. With the anchor at 0, ticks fall on multiples of the interval rather than
        // being counted from the lowest value.
        const AxisRange a = axisRange(lowest, highest, 10);
        m_linearX->setTickAnchor(0);
        m_linearX->setTickInterval(a.interval);
        m_linearX->setRange(lowest, highest);
        // A precision of 2 gives "%.2f", or "%.2e" when the range calls for an exponent.
        m_linearX->setLabelFormat(QStringLiteral("%.%1%2")
                                      .arg(a.precision)
                                      .arg(a.exponent ? QLatin1Char('e') : QLatin1Char('f')));
    }
    const QList<QPointF> dynamic = curvePoints(*this, points, 0);
    const QList<QPointF> statics = curvePoints(*this, points, 1);
    m_dynamic->replace(dynamic);
    m_static->replace(statics);
    // The limits start crossed, so with no point in either curve lo stays above hi and the value
    // axis keeps its former range.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const QList<QPointF>* list : {&dynamic, &statics})
        for (const QPointF& p : *list) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
    if (lo <= hi) {
        // From 0 (no load above the static one) when the factors are near it, so that
        // their size is read at a glance.
        if (lo > 0 && lo < 0.5 * hi)
            lo = 0;
        // A flat curve at the lowest value (the standard's phi2 of one class over a
        // parameter it does not depend on) is drawn above the axis, not on it.
        else if (lo > 0 && hi > lo)
            lo = std::max(0.0, lo - 0.05 * (hi - lo));
        // Curves from 0.3 to 1.5 are fitted from 0, as 0.3 is under half of 1.5. Curves from 1.2
        // to 1.6 are fitted from 1.18, a twentieth of their spread lower. A negative lowest value
        // is passed on as it is.
        const AxisRange a = axisRange(lo, hi, 8);
        m_axisY->setTickAnchor(0);
        m_axisY->setTickInterval(a.interval);
        m_axisY->setRange(a.lo, a.hi);
        m_axisY->setLabelFormat(QStringLiteral("%.%1%2")
                                    .arg(a.precision)
                                    .arg(a.exponent ? QLatin1Char('e') : QLatin1Char('f')));
    }
    placeMarker();
}

// The value now set, the axes and the texts are kept, so the marker returns with the next
// setStudy.
void StudyChart::clearStudy() {
    m_points.clear();
    if (m_hover)
        m_hover->hideReadout();
    m_dynamic->clear();
    m_static->clear();
    m_marker->clear();
}

// An unchanged value needs no work here, because setStudy places the marker itself when the ranges
// change.
void StudyChart::setCurrentValue(std::optional<double> value) {
    if (value == m_current)
        return;
    m_current = value;
    placeMarker();
}

void StudyChart::placeMarker() {
    double v = m_current ? chartX(*m_current) : std::numeric_limits<double>::quiet_NaN();
    if (m_current && m_logarithmic && *m_current <= 0)
        v = m_logX->min(); // below the scale: at its low end
    // Without a value, a finite x or a study there is nothing to mark, so the line is emptied.
    if (!std::isfinite(v) || m_points.empty()) {
        if (m_marker->count() > 0)
            m_marker->clear();
        return;
    }
    // Kept on the chart: a typed value beyond the slider's range sits at its end.
    if (m_logarithmic)
        v = std::clamp(v, m_logX->min(), m_logX->max());
    else
        v = std::clamp(v, m_linearX->min(), m_linearX->max());
    // The line has the height of the value axis at this moment, so it must be placed again
    // whenever that axis gets a new range.
    m_marker->replace({QPointF(v, m_axisY->min()), QPointF(v, m_axisY->max())});
}

// The pens are copied and only recoloured, which keeps their widths. The marker line keeps its own
// grey.
void StudyChart::setLook(const ChartLook& look) {
    m_chart->setBackgroundBrush(chartBackground(look.gradient, look.panel));
    QPen pen = m_dynamic->pen();
    pen.setColor(look.series[0]);
    m_dynamic->setPen(pen);
    m_dynamic->setBrush(look.series[0]);
    pen = m_static->pen();
    pen.setColor(look.series[2]);
    m_static->setPen(pen);
    m_static->setBrush(look.series[2]);
}

// ---------------------------------------------------------------- values under the mouse

StudyHoverItem::StudyHoverItem(StudyChart& owner, QChart* chart)
    : HoverReadout(chart), m_owner(owner) {}

// plotX and lineX are both measured from the plot area's left edge. A point without figures can be
// chosen too; its lines then say so. At equal distances the earlier point wins.
bool StudyHoverItem::nearestPoint(double plotX, int& index, double& lineX) {
    const std::vector<StudyPoint>& points = m_owner.points();
    if (points.empty())
        return false;
    // The nearest study point in pixels (the scale may be logarithmic).
    QLineSeries* reference = m_owner.series(1);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    double bestX = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Series 1 serves to find the axes in use; its y plays no part, as only the x of the
        // result is read.
        const double x =
            chart()
                ->mapToPosition(QPointF(m_owner.chartX(points[k].value), m_owner.axisY()->min()),
                                reference)
                .x() -
            chart()->plotArea().left();
        if (std::abs(x - plotX) < bestDistance) {
            bestDistance = std::abs(x - plotX);
            best = static_cast<int>(k);
            bestX = x;
        }
    }
    index = best;
    // Half a pixel puts a thin line on the pixel's centre: 123.4 becomes 123.5.
    lineX = std::round(bestX) + 0.5;
    return true;
}

QStringList StudyHoverItem::readoutLines(int index) {
    const StudyPoint& p = m_owner.points()[static_cast<std::size_t>(index)];
    const QString none = StudyChart::tr("brak");
    QStringList lines;
    lines << m_owner.parameterName() + QStringLiteral(": ") + number(p.value, kValueDigits);
    lines << m_owner.series(1)->name() + QStringLiteral(": ") +
                 (p.curves[0] ? number(*p.curves[0], kFactorDigits) : none);
    lines << m_owner.series(2)->name() + QStringLiteral(": ") +
                 (p.curves[1] ? number(*p.curves[1], kFactorDigits) : none);
    return lines;
}

void StudyHoverItem::paintMark(QPainter& painter, int line, double left, double midY) {
    // A short stretch of the series' own line.
    QPen mark = m_owner.series(line)->pen();
    mark.setWidth(2);
    painter.setPen(mark);
    painter.drawLine(QPointF(left, midY), QPointF(left + kMarkLength, midY));
}

} // namespace kolvera::ui
