#pragma once
// The view that shows the results chart in the window.
//
// Qt Charts' own view lays its chart out over the whole widget, frame included, and
// shows it through the smaller area inside the frame. With the window's one-pixel border
// the user saw a chart laid out two pixels wider and higher than the one copied or
// printed (laid out at the area inside the border), cut by a pixel on every side. This
// view lays the chart out at exactly the area it shows, so that a copy at that size is
// what is on screen.
//
// For the keyboard: the view takes the focus (Tab, a click) and then shows a dotted
// focus frame inside its border, drawn over the view only, so no copy, print or file of
// the chart has it; Shift+F10 asks for the context menu as the Menu key does.
//
// Every chart of the program is shown the same way: a one-pixel plain frame, a white
// background, curves without antialiasing (the results chart draws its own), and no
// rubber band or dragging.
#include <QChartView>

namespace kolvera::ui {

class ChartView : public QChartView {
public:
    ChartView(QChart* chart, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace kolvera::ui
