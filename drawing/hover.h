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

// A thin vertical line at a point of a chart and beside it a label of text lines, each
// but the first with a small mark of its series: the mechanics shared by the values
// under the mouse of every chart. A subclass finds the point nearest the pointer, makes
// its lines and draws the marks.
class HoverReadout : public QGraphicsObject {
    Q_OBJECT
public:
    // Lies over the plot area of `chart`, just under its legend.
    explicit HoverReadout(QChart* chart);

    static constexpr double kMarkLength = 12; // pixels of a series' mark before its text

    // The readout for the pointer at `plotX` pixels from the left edge of the plot area
    // (what a pointer move over the plot area does).
    void showAt(double plotX);
    void hideReadout();

    bool readoutShown() const { return m_index >= 0; }
    // 0-based index of the point read, -1 when nothing is shown.
    int pointIndex() const { return m_index; }
    QStringList lines() const { return m_lines; }
    // The colour sample of value line `line` (1 = the first line after the first), in
    // item coordinates; empty for the first line or a line not shown.
    QRectF swatchRect(int line) const;
    // Pixel x of the line within the plot area.
    double lineX() const { return m_lineX; }

    // While set, painting draws nothing (a picture of the chart is being made).
    void setLeftOutOfPictures(bool on) { m_leftOut = on; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // The point nearest to `plotX`: its index and the pixel x of its line (on a pixel
    // centre); false when there is nothing to read.
    virtual bool nearestPoint(double plotX, int& index, double& lineX) = 0;
    // The label's lines for point `index`.
    virtual QStringList readoutLines(int index) = 0;
    // The mark of value line `line` (1..), its left edge at `left` and its text line's
    // middle at `midY`.
    virtual void paintMark(QPainter& painter, int line, double left, double midY) = 0;

    QChart* chart() const;
    QSizeF plotSize() const { return m_size; }

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void followPlotArea(const QRectF& area);
    // The line and the label as drawn now, in item coordinates.
    QRectF coveredRect() const;
    QRectF labelRect() const;

    QPointer<QChart> m_chart;
    QSizeF m_size;
    int m_index = -1;
    double m_lineX = 0;
    QStringList m_lines;
    bool m_leftOut = false;
};

// The values under the mouse over a ResultsChart. The lines: "Czas [s]: <x>", then
// "<series title>: <value>" per visible series; nothing is shown when no series has
// points. The marks are boxes of the series' colours.
class HoverItem final : public HoverReadout {
    Q_OBJECT
public:
    HoverItem(ResultsChart& owner, QChart* chart);

protected:
    bool nearestPoint(double plotX, int& index, double& lineX) override;
    QStringList readoutLines(int index) override;
    void paintMark(QPainter& painter, int line, double left, double midY) override;

private:
    ResultsChart& m_owner;
    double m_pointTime = 0;  // x [s] of the point found last
    QList<int> m_lineSeries; // series number of each value line
};

} // namespace kolvera::ui
