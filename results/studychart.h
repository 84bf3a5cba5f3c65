#pragma once
// The study chart of the parameter window ("Wpływ parametru"): the two curves of one study
// figure (analysis/study.h: the dynamic factor and the factor over the static load, or the
// load's residual and largest sway angle) of one scenario against the value of one
// parameter, over the slider's whole range and on the slider's scale (a logarithmic value
// axis, or a linear one for a working value of 0), with a vertical line at the value now
// set and, under the mouse, the values of the nearest study point.
//
// Points are the study's values in ascending order; a value with no figure (its run
// faulted, or the figure has no value) is left out and its neighbours are joined. On the
// logarithmic scale the chart's x is log10 of the value, under an axis labelled with the
// values 1, 2 and 5 times a power of ten (Qt's logarithmic axis labels powers of ten only,
// and a slider's range of 1/4 to 4 times a value often holds none or one).
#include "drawing/chart.h"
#include "drawing/hover.h"
#include "analysis/study.h"

#include <QColor>
#include <QCoreApplication>
#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QAbstractAxis;
class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;

namespace kolvera::ui {


// One study point: the parameter's value and the figure's two curves there (missing: left
// out).
struct StudyPoint {
    double value = 0;
    std::array<std::optional<double>, 2> curves;
};

class StudyChart {
    Q_DECLARE_TR_FUNCTIONS(StudyChart)

public:
    StudyChart();
    ~StudyChart();
    StudyChart(const StudyChart&) = delete;
    StudyChart& operator=(const StudyChart&) = delete;

    QChart* chart() const;
    // Curves 1 and 2 of the figure (the dynamic factor and the factor over the static load,
    // or the residual and the largest angle); 3 the marker line.
    QLineSeries* series(int n) const;
    QAbstractAxis* axisX() const;
    QValueAxis* axisY() const;
    bool logarithmic() const { return m_logarithmic; }
    // The chart's x of a parameter value (log10 of it on the logarithmic scale).
    double chartX(double value) const;

    // The whole study: the parameter's name (the x axis title), the scale's ends, the
    // scale's kind and the points.
    void setStudy(const QString& parameter, double lowest, double highest, bool logarithmic,
                  const std::vector<StudyPoint>& points);
    void clearStudy();
    const std::vector<StudyPoint>& points() const { return m_points; }
    QString parameterName() const { return m_parameter; }
    // The parameter's name (and the bottom axis's title) in another language.
    void setParameterName(const QString& parameter);
    // The figure drawn: the chart's title, the value axis's title and the curves' names.
    void setFigure(StudyFigure figure);
    StudyFigure figure() const { return m_figure; }
    // The chart's own texts in the interface's language: title, axis, legend entries.
    void retranslate();

    // The vertical line at the value now set (kept inside the axis' range).
    void setCurrentValue(std::optional<double> value);
    std::optional<double> currentValue() const { return m_current; }

    // Curve colours (the dynamic factor in Series1's colour, the static one in Series3's)
    // and the background of the results chart.
    void setLook(const ChartLook& look);

    HoverReadout* hover() const;

private:
    void placeMarker();

    QPointer<QChart> m_chart;
    QLineSeries* m_dynamic = nullptr;
    QLineSeries* m_static = nullptr;
    QLineSeries* m_marker = nullptr;
    QValueAxis* m_linearX = nullptr;
    QCategoryAxis* m_logX = nullptr;
    QValueAxis* m_axisY = nullptr;
    bool m_logarithmic = true;
    QString m_parameter;
    std::vector<StudyPoint> m_points;
    std::optional<double> m_current;
    StudyFigure m_figure = StudyFigure::DynamicFactors;
    QPointer<HoverReadout> m_hover;
};

} // namespace kolvera::ui
