#pragma once
// The curves of the three series over the plot area, drawn in series order (Series3 on
// top), each as polylines in its series' pen; a hidden series draws none. Comparison
// curves, when the chart has them, are drawn first, under all three series. Each curve is
// drawn against the value axis it is given (at first the one axis of every curve; a chart
// for paper gives Series1 and the marks an axis of their own). The pixels are
// worked out at paint time from the axes' ranges and the plot area, so the item follows
// any change of either without laying anything out. It takes no mouse input and its
// shape is its rectangle: there is no outline to build when the points change.
#include "drawing/chart.h"

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

#include <array>

class QChart;
class QLineSeries;
class QPainter;
class QValueAxis;

namespace kolvera::ui {

class CurveItem final : public QGraphicsObject {
public:
    // Pixels the peak's marker reaches around its point.
    static constexpr double kMarkReach = 6;

    // Series 1..3 at 0..2, then the comparison curves (nullptr until the chart has them).
    using SeriesList = std::array<QLineSeries*, 2 * ResultsChart::kSeriesCount>;

    CurveItem(QChart* chart, QValueAxis* axisX, QValueAxis* axisY, const SeriesList& series);

    void setSeries(std::size_t i, QLineSeries* s);
    // The value axis curve i (0..5) is drawn against; the marks follow curve 0's axis.
    void setAxisY(std::size_t i, QValueAxis* axis);
    void setPoints(std::size_t i, const QList<QPointF>& points);
    // The dynamics marks over Series1: drawn after all curves, in `pen` (the steady line)
    // and a filled marker of `peakColor`.
    void setMarks(const ChartMarks& marks, const QPen& pen, const QColor& peakColor);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

private:
    void watchSeries(QLineSeries* s);
    void followPlotArea(const QRectF& area);
    // The plot area, widened to the pixel edges where its sides fall between pixels, so
    // that a line lying on a side (a series at the axis' minimum, say) is still drawn,
    // while nothing is drawn on the pixels beyond.
    QRectF clipRect() const;
    void drawRun(QPainter* painter) const;
    void drawMarks(QPainter* painter, double x0, double y0, double scaleX, double scaleY) const;
    void watchAxis(QValueAxis* axis);

    QValueAxis* m_axisX;
    std::array<QValueAxis*, 2 * ResultsChart::kSeriesCount> m_axesY;
    SeriesList m_series;
    std::array<QList<QPointF>, 2 * ResultsChart::kSeriesCount> m_points;
    QSizeF m_size;
    QPolygonF m_pixels; // pixels of the run being drawn, kept between paints
    ChartMarks m_marks;
    QPen m_markPen;
    QColor m_peakColor;
};

} // namespace kolvera::ui
