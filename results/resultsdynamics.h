#pragma once
// The results window's dynamics: the window "Wskaźniki dynamiczne", the step check's
// finer run on the second core and the chart's marks of the peak and the steady value.
// TForm6 owns one and tells it of its runs: runStarting (the finer run starts beside the
// run while the window is shown), refresh after every run (the dynamics of what it drew,
// computed only while the window is shown, so that a run with it closed costs what it
// always did), refreshMarks when Series1's boxes change, retranslate on a language change.
// What the results window shows is asked through the ShownRun it is given.
#include "drawing/chart.h"
#include "drawing/dynamicsview.h"
#include "analysis/finerrunner.h"
#include "model/scenario.h"

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QWidget;

namespace kolvera::ui {

class DynamicsWindow;

class ResultsDynamics {
public:
    // What the results window shows now.
    struct ShownRun {
        std::optional<Scenario> scenario; // of the last run; none before the first
        bool complete = false; // it drew its series and read its extremes (no fault first)
        const QAbstractButton* radio = nullptr; // its scenario's button (the heading's name)
        bool series1Unscaled = false;           // Series1 drawn and not scaled
        int sliderSteps = 0; // the most steps the results window's slider reaches
    };

    // `owner` (the results window) holds `chart` and is the window's parent.
    ResultsDynamics(QWidget* owner, ResultsChart& chart, std::function<ShownRun()> shown);
    ~ResultsDynamics(); // the window goes first, unheard
    ResultsDynamics(const ResultsDynamics&) = delete;
    ResultsDynamics& operator=(const ResultsDynamics&) = delete;

    // The window (nullptr until first opened).
    DynamicsWindow* window() const { return m_window; }
    // "Wskaźniki dynamiczne...": the window made at first, filled, then shown.
    void open();
    // A run of `s` with StepCount steps starts on the working record.
    void runStarting(Scenario s);
    // A run ended (also one a fault ended early): its dynamics into the window and the
    // marks, while the window is shown.
    void refresh() { refresh(false); }
    // The marks over Series1 as the results window now draws it.
    void refreshMarks();
    // No run shown any more ("Zamknij"): no marks.
    void clearMarks();
    // The window's texts in the interface's language (also while it is hidden).
    void retranslate();

private:
    void refresh(bool opening);
    // The user chose other classes of the crane standard in the window.
    void hoistChoiceChanged(const HoistFactorChoice& choice);
    void showTexts(bool retext);
    FinerRunner& finerRunner();

    QWidget* m_owner;
    ResultsChart& m_chart;
    std::function<ShownRun()> m_shown;
    DynamicsWindow* m_window = nullptr;
    ChartMarks m_marks; // of the last run, for the boxes' redraws
    // The dynamics last computed for the window (none: no completed run) and the run's
    // radio button and step count, which its heading names.
    std::optional<DynamicsView> m_view;
    const QAbstractButton* m_radio = nullptr;
    int m_steps = 0;
    // The step check's finer run, on a thread of its own (made when the window first
    // needs it).
    std::unique_ptr<FinerRunner> m_finerRunner;
};

} // namespace kolvera::ui
