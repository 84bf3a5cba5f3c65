#include "drawing/chartview.h"

#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

namespace kolvera::ui {

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setRenderHint(QPainter::Antialiasing, false);
    setRubberBand(QChartView::NoRubberBand);
    setDragMode(QGraphicsView::NoDrag);
    setBackgroundBrush(Qt::white);
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event); // sizes the chart to the whole widget
    if (QChart* shown = chart()) {
        const QRectF area(QPointF(0, 0), QSizeF(viewport()->size()));
        shown->setGeometry(area);
        setSceneRect(area);
    }
}

void ChartView::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    // Over the scene, on the viewport only: pictures of the chart render the scene.
    // A dotted black line two pixels inside the border (styles differ in whether and how
    // they draw a focus frame; this one is seen on the gradient and on any colour).
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(viewport()->rect().adjusted(2, 2, -3, -3));
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The platform's second key for the context menu: the menu opens as for the Menu
        // key, near the middle of the chart.
        const QPoint at = rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        QApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}

void ChartView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}

} // namespace kolvera::ui
