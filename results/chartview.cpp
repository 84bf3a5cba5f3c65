#include "results/chartview.h"

#include <QChart>

namespace kolvera::ui {

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event); // sizes the chart to the whole widget
    if (QChart* shown = chart()) {
        const QRectF area(QPointF(0, 0), QSizeF(viewport()->size()));
        shown->setGeometry(area);
        setSceneRect(area);
    }
}

} // namespace kolvera::ui
