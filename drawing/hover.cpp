#include "drawing/hover.h"

#include "drawing/chart.h"
#include "analysis/readouts.h"
#include "analysis/series.h"
#include "ui/text.h"

#include <QChart>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kolvera::ui {

namespace {

constexpr double kPadding = 4; // pixels inside the label's frame
constexpr double kGap = 6;     // pixels between the line and the label
constexpr double kSwatch = HoverReadout::kMarkLength;
constexpr int kTimeDigits = 5; // the time of a point: (3i + 0.1) / divisor, i <= 2500

// Significant digits of a series' value: those of its extremes in the readout.
int valueDigits(int n) {
    return kTravelExtremeItems[n == 1 ? 0 : 2].digits;
}

QString number(double value, int digits) {
    return toQString(formatGeneral(value, digits));
}

} // namespace

// ---------------------------------------------------------------- the line and the label

HoverReadout::HoverReadout(QChart* chart) : QGraphicsObject(chart), m_chart(chart) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::NoButton);
    // Over the curves (just under the legend, see CurveItem), under nothing that takes
    // the mouse: the chart takes none.
    setZValue(chart->legend()->zValue() - 0.25);
    connect(chart, &QChart::plotAreaChanged, this, &HoverReadout::followPlotArea);
    followPlotArea(chart->plotArea());
}

QChart* HoverReadout::chart() const {
    return m_chart.data();
}

void HoverReadout::followPlotArea(const QRectF& area) {
    hideReadout();
    if (area.size() != m_size) {
        prepareGeometryChange();
        m_size = area.size();
    }
    setPos(area.topLeft());
}

QRectF HoverReadout::boundingRect() const {
    // The plot area: the pointer is over it exactly while it is over this item, and the
    // label is kept inside it.
    return QRectF(QPointF(0, 0), m_size);
}

QRectF HoverReadout::labelRect() const {
    const QFontMetricsF metrics(arialFont(11));
    double width = 0;
    for (qsizetype k = 0; k < m_lines.size(); ++k)
        width = std::max(width, metrics.horizontalAdvance(m_lines[k]) + (k > 0 ? kSwatch + 4 : 0));
    const QSizeF size(width + 2 * kPadding, m_lines.size() * metrics.height() + 2 * kPadding);
    double left = m_lineX + kGap;
    if (left + size.width() > m_size.width())
        left = m_lineX - kGap - size.width();
    left = std::max(0.0, left);
    return QRectF(QPointF(std::round(left), kGap), size);
}

QRectF HoverReadout::coveredRect() const {
    if (m_index < 0)
        return {};
    // The line with a pixel to spare on each side, and the label with its frame.
    const QRectF line(m_lineX - 2, 0, 4, m_size.height());
    return line.united(labelRect().adjusted(-1, -1, 1, 1));
}

void HoverReadout::showAt(double plotX) {
    const QRectF before = coveredRect();
    int index = -1;
    double lineX = 0;
    if (!m_chart || m_size.width() <= 0 || !nearestPoint(plotX, index, lineX)) {
        hideReadout();
        return;
    }
    if (index == m_index && lineX == m_lineX)
        return;
    m_index = index;
    m_lineX = lineX;
    m_lines = readoutLines(index);
    update(before);
    update(coveredRect());
}

void HoverReadout::hideReadout() {
    if (m_index < 0)
        return;
    const QRectF before = coveredRect();
    m_index = -1;
    m_lines.clear();
    update(before);
}

QRectF HoverReadout::swatchRect(int line) const {
    if (line < 1 || line >= m_lines.size())
        return {};
    const QRectF box = labelRect();
    const QFontMetricsF metrics(arialFont(11));
    const double mid = box.top() + kPadding + line * metrics.height() + metrics.height() / 2;
    return QRectF(box.left() + kPadding, std::round(mid) - 4, kSwatch, 8);
}

void HoverReadout::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_index < 0 || m_leftOut)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter->drawLine(QPointF(m_lineX, 0), QPointF(m_lineX, m_size.height()));

    const QRectF box = labelRect();
    painter->setBrush(QColor(0xFF, 0xFF, 0xE1));
    painter->drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    const QFont font = arialFont(11);
    const QFontMetricsF metrics(font);
    painter->setFont(font);
    double y = box.top() + kPadding;
    for (qsizetype k = 0; k < m_lines.size(); ++k) {
        double x = box.left() + kPadding;
        if (k > 0) {
            paintMark(*painter, static_cast<int>(k), x, y + metrics.height() / 2);
            x += kSwatch + 4;
        }
        painter->setPen(Qt::black);
        painter->drawText(QPointF(x, y + metrics.ascent()), m_lines[k]);
        y += metrics.height();
    }
    painter->restore();
}

void HoverReadout::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
    showAt(event->pos().x());
}

void HoverReadout::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    showAt(event->pos().x());
}

void HoverReadout::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    hideReadout();
}

// ---------------------------------------------------------------- the results chart

HoverItem::HoverItem(ResultsChart& owner, QChart* chart) : HoverReadout(chart), m_owner(owner) {}

bool HoverItem::nearestPoint(double plotX, int& index, double& lineX) {
    const QValueAxis* ax = m_owner.axisX();
    const double x0 = ax->min();
    const double span = ax->max() - x0;
    // The x of the points comes from the first visible series with points (all three
    // series of a run share their x).
    int reference = 0;
    for (int n = 1; n <= ResultsChart::kSeriesCount && reference == 0; ++n)
        if (m_owner.pointCount(n) > 0 && m_owner.series(n)->isVisible())
            reference = n;
    if (reference == 0 || !(span > 0))
        return false;
    const QList<QPointF> points = m_owner.points(reference);
    const double width = plotSize().width();
    const double t = x0 + plotX * span / width;
    auto it = std::lower_bound(points.begin(), points.end(), t,
                               [](const QPointF& p, double x) { return p.x() < x; });
    if (it == points.end() || (it != points.begin() && t - (it - 1)->x() <= it->x() - t))
        --it;
    index = static_cast<int>(it - points.begin());
    m_pointTime = it->x();
    lineX = std::round((it->x() - x0) * width / span) + 0.5;
    return true;
}

QStringList HoverItem::readoutLines(int index) {
    QStringList lines;
    m_lineSeries.clear();
    lines << timeAxisTitle() + QStringLiteral(": ") + number(m_pointTime, kTimeDigits);
    for (int n = 1; n <= ResultsChart::kSeriesCount; ++n) {
        if (m_owner.pointCount(n) <= index || !m_owner.series(n)->isVisible())
            continue;
        lines << m_owner.seriesTitle(n) + QStringLiteral(": ") +
                     number(m_owner.readValue(n, index), valueDigits(n));
        m_lineSeries << n;
    }
    return lines;
}

void HoverItem::paintMark(QPainter& painter, int line, double, double) {
    // The series' colour in a small box with a dark outline: a pale colour (the light
    // yellow of Series2) stays visible on the pale label.
    const int n = m_lineSeries[line - 1];
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(m_owner.series(n)->pen().color());
    painter.drawRect(swatchRect(line).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace kolvera::ui
