#pragma once
// The values under the mouse: over the plot area of a ResultsChart, a thin vertical line
// at the drawn point nearest to the pointer and beside it the time and the value of
// every visible series at that point. Series1 is read in its own unit (N*m or N) even
// when it is drawn scaled onto the range of Series2; the numbers are written as the
// extreme readout writes them (formatGeneral: 7 significant digits for Series1, 3 for
// the velocities, decimal comma).
//
// It is an item of its own over the curves and repaints only the strips it covers: a
// move to the next point repaints the old and the new line and label, not the chart.
// It changes nothing of the chart, a run or a readout; it disappears when the pointer
// leaves the plot area or the chart gets new points, and no picture of the chart
// (copy, print, file, report) shows it.
#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>

class QChart;

namespace kolvera::ui {

class ResultsChart;

class HoverItem final : public QGraphicsObject {
    Q_OBJECT
public:
    HoverItem(ResultsChart& owner, QChart* chart);

    // The readout for the pointer at `plotX` pixels from the left edge of the plot area
    // (what a pointer move over the plot area does). Nothing is shown when no series has
    // points.
    void showAt(double plotX);
    void hideReadout();

    bool readoutShown() const { return m_index >= 0; }
    // 0-based index of the point read (i - 1), -1 when nothing is shown.
    int pointIndex() const { return m_index; }
    // The label's lines: "Czas [s]: <x>", then "<series title>: <value>" per visible series.
    QStringList lines() const { return m_lines; }
    // The colour sample of value line `line` (1 = the first series shown), in item
    // coordinates; empty for the time line or a line not shown.
    QRectF swatchRect(int line) const;
    // Pixel x of the line within the plot area.
    double lineX() const { return m_lineX; }

    // While set, painting draws nothing (a picture of the chart is being made).
    void setLeftOutOfPictures(bool on) { m_leftOut = on; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void followPlotArea(const QRectF& area);
    // The line and the label as drawn now, in item coordinates.
    QRectF coveredRect() const;
    QRectF labelRect() const;

    ResultsChart& m_owner;
    QPointer<QChart> m_chart;
    QSizeF m_size;
    int m_index = -1;
    double m_lineX = 0;
    QStringList m_lines;
    QList<int> m_lineSeries; // series number of each value line
    bool m_leftOut = false;
};

} // namespace kolvera::ui
