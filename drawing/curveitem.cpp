#include "drawing/curveitem.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kolvera::ui {

CurveItem::CurveItem(QChart* chart, QValueAxis* axisX, QValueAxis* axisY, const SeriesList& series)
    : QGraphicsObject(chart), m_axisX(axisX), m_series(series) {
    m_axesY.fill(axisY);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // The exposed rectangle tells a paint of a small part of the plot area (under
    // the values shown at the mouse) which points it needs.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    // Over the grid and the axis lines, under the legend, as Qt Charts stacks series.
    setZValue(chart->legend()->zValue() - 0.5);
    connect(chart, &QChart::plotAreaChanged, this, &CurveItem::followPlotArea);
    watchAxis(axisX);
    watchAxis(axisY);
    for (QLineSeries* s : series)
        if (s)
            watchSeries(s);
    followPlotArea(chart->plotArea());
}

void CurveItem::setSeries(std::size_t i, QLineSeries* s) {
    m_series[i] = s;
    watchSeries(s);
    update();
}

void CurveItem::setAxisY(std::size_t i, QValueAxis* axis) {
    if (m_axesY[i] == axis)
        return;
    if (std::find(m_axesY.begin(), m_axesY.end(), axis) == m_axesY.end())
        watchAxis(axis);
    m_axesY[i] = axis;
    update();
}

void CurveItem::watchAxis(QValueAxis* axis) {
    connect(axis, &QValueAxis::rangeChanged, this, [this] { update(); });
}

void CurveItem::setPoints(std::size_t i, const QList<QPointF>& points) {
    m_points[i] = points;
    update();
}

void CurveItem::setMarks(const ChartMarks& marks, const QPen& pen, const QColor& peakColor) {
    m_marks = marks;
    m_markPen = pen;
    m_peakColor = peakColor;
    update();
}

QRectF CurveItem::boundingRect() const {
    // The curves' clip reaches at most one pixel past the plot area, the peak's marker
    // kMarkReach pixels.
    return QRectF(QPointF(-kMarkReach, -kMarkReach),
                  m_size + QSizeF(2 * kMarkReach, 2 * kMarkReach));
}

void CurveItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const double x0 = m_axisX->min();
    const double spanX = m_axisX->max() - x0;
    if (!(spanX > 0) || m_size.isEmpty())
        return;
    // Seconds and series units to pixels of the plot area, y growing downwards; each
    // curve's values by its own axis.
    const double scaleX = m_size.width() / spanX;
    const auto yScale = [this](std::size_t i) {
        const double span = m_axesY[i]->max() - m_axesY[i]->min();
        return span > 0 ? m_size.height() / span : 0.0;
    };
    const double height = m_size.height();
    // Seconds covered by the exposed part, a pixel wider on each side. The points of
    // a series are in ascending x, so the points drawn there are one index range
    // (plus the neighbour on each side, whose segment crosses the edge).
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    const double fromX = x0 + (exposed.left() - 1) / scaleX;
    const double toX = x0 + (exposed.right() + 1) / scaleX;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setClipRect(clipRect(), Qt::IntersectClip);
    constexpr std::size_t n = ResultsChart::kSeriesCount;
    for (std::size_t k = 0; k < m_points.size(); ++k) {
        const std::size_t i = (k + n) % m_points.size(); // comparison curves first
        const double y0 = m_axesY[i]->min();
        const double scaleY = yScale(i);
        if (m_points[i].size() < 2 || !m_series[i] || !m_series[i]->isVisible() || !(scaleY > 0))
            continue;
        painter->setPen(m_series[i]->pen());
        // A point that is not finite breaks the line; the finite runs are drawn.
        m_pixels.resize(0);
        const QList<QPointF>& points = m_points[i];
        const auto byX = [](const QPointF& p, double x) { return p.x() < x; };
        auto first = std::lower_bound(points.begin(), points.end(), fromX, byX);
        auto last = std::lower_bound(first, points.end(), toX, byX);
        first = first == points.begin() ? first : first - 1;
        last = last == points.end() ? last : last + 1;
        for (auto it = first; it != last; ++it) {
            const QPointF& p = *it;
            if (std::isfinite(p.x()) && std::isfinite(p.y())) {
                m_pixels.append(QPointF((p.x() - x0) * scaleX, height - (p.y() - y0) * scaleY));
            } else {
                drawRun(painter);
                m_pixels.resize(0);
            }
        }
        drawRun(painter);
    }
    painter->restore();
    if (m_marks.any() && yScale(0) > 0) {
        // The steady line inside the plot area; the peak's marker whole, also where the
        // peak lies on the plot area's edge.
        painter->save();
        painter->setClipRect(clipRect().adjusted(-kMarkReach, -kMarkReach, kMarkReach, kMarkReach),
                             Qt::IntersectClip);
        drawMarks(painter, x0, m_axesY[0]->min(), scaleX, yScale(0));
        painter->restore();
    }
}

void CurveItem::watchSeries(QLineSeries* s) {
    connect(s, &QLineSeries::penChanged, this, [this] { update(); });
    connect(s, &QLineSeries::visibleChanged, this, [this] { update(); });
}

void CurveItem::followPlotArea(const QRectF& area) {
    if (area.size() != m_size) {
        prepareGeometryChange();
        m_size = area.size();
    }
    setPos(area.topLeft());
    update();
}

QRectF CurveItem::clipRect() const {
    const auto fraction = [](double v) { return v - std::floor(v); };
    const double left = fraction(pos().x());
    const double top = fraction(pos().y());
    const double right = std::max(left, fraction(m_size.width() + 0.5));
    const double bottom = std::max(top, fraction(m_size.height() + 0.5));
    return QRectF(QPointF(0, 0), m_size).adjusted(-left, -top, right, bottom);
}

void CurveItem::drawRun(QPainter* painter) const {
    if (m_pixels.size() >= 2)
        painter->drawPolyline(m_pixels);
}

void CurveItem::drawMarks(QPainter* painter, double x0, double y0, double scaleX,
                          double scaleY) const {
    const double height = m_size.height();
    if (m_marks.steady && std::isfinite(*m_marks.steady)) {
        const double y = height - (*m_marks.steady - y0) * scaleY;
        painter->save();
        painter->setClipRect(clipRect(), Qt::IntersectClip);
        painter->setPen(m_markPen);
        painter->drawLine(QPointF(0, y), QPointF(m_size.width(), y));
        painter->restore();
    }
    if (m_marks.stop && std::isfinite(*m_marks.stop)) {
        // The trolley's stop: a vertical line over the whole plot, grey, since it marks
        // mass 2's motion rather than a value of Series1.
        const double x = (*m_marks.stop - x0) * scaleX;
        painter->save();
        painter->setClipRect(clipRect(), Qt::IntersectClip);
        QPen pen(QColor(0x50, 0x50, 0x50), 1, Qt::DashDotLine);
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        painter->drawLine(QPointF(x, 0), QPointF(x, height));
        painter->restore();
    }
    if (m_marks.peak && std::isfinite(m_marks.peak->x()) && std::isfinite(m_marks.peak->y())) {
        // A small diamond, 9 pixels across, outlined in black so that it stands out
        // on the curve it sits on.
        const QPointF c((m_marks.peak->x() - x0) * scaleX,
                        height - (m_marks.peak->y() - y0) * scaleY);
        constexpr double r = kMarkReach - 1.5;
        const QPolygonF diamond{c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r),
                                c + QPointF(-r, 0)};
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(m_peakColor);
        painter->drawPolygon(diamond);
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
}

} // namespace kolvera::ui
