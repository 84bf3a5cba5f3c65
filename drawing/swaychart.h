#pragma once
// The chart of the load's sway: the angle theta [deg] against time [s] (positive: the load
// trails behind the trolley), over the start-up or braking as the sway run integrated it
// (a solid line in the colour of the results chart's first series) and for two pendulum
// periods after it as the free swing's analytic solution (a dashed line in the third
// series' colour), with a thin vertical line at the instant t_a where the one hands over
// to the other, and the values under the mouse. The sway window, the report and with it
// kolvera-sim draw it; it needs no window.
#include "drawing/chart.h"
#include "drawing/hover.h"
#include "analysis/sway.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

class QChart;
class QGraphicsScene;
class QLineSeries;
class QPainter;
class QValueAxis;

namespace kolvera::ui {

class SwayChart final : public PictureChart {
    Q_DECLARE_TR_FUNCTIONS(SwayChart)

public:
    SwayChart();
    ~SwayChart() override;
    SwayChart(const SwayChart&) = delete;
    SwayChart& operator=(const SwayChart&) = delete;

    // The chart item; a view may take it into its scene (which then owns it).
    QChart* chart() const;
    // 1 the integrated angle, 2 the free swing, 3 the line at the instant.
    QLineSeries* series(int n) const;
    QValueAxis* axisX() const { return m_axisX; }
    QValueAxis* axisY() const { return m_axisY; }

    // The curves of a sway run of scenario `s` (analysis/sway.h: swayCurve), or none (an
    // empty chart under the scenario's title).
    void setSway(Scenario s, const SwayCurve& curve);
    void clearSway(Scenario s);
    const SwayCurve& curve() const { return m_curve; }
    Scenario scenario() const { return m_scenario; }

    // The results window's colours and background.
    void setLook(const ChartLook& look);
    // The chart's texts in the interface's language.
    void retranslate();

    HoverReadout* hover() const;

    void render(QPainter* painter, const QRectF& target) override;
    QString titleText() const override;

private:
    void fitRanges();

    QPointer<QChart> m_chart;
    QLineSeries* m_run = nullptr;
    QLineSeries* m_free = nullptr;
    QLineSeries* m_instant = nullptr;
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QPointer<HoverReadout> m_hover;
    SwayCurve m_curve;
    Scenario m_scenario = Scenario::TravelStartUp;
    std::unique_ptr<QGraphicsScene> m_ownScene;
};

} // namespace kolvera::ui
