#pragma once
// "Zmiana parametru": one parameter of the working record changed by a slider or typed
// value, and the scenario the results window shows run again at once with it ("wariant",
// in the series' colours) over the run of the unchanged record ("oryginał", dashed and
// lighter), with the six extremes of both runs and their ratio below the chart.
//
// The window is a tool window of the results window (it stays above it and comes to the
// front with it; a window of the results window's own, so it takes input also while the
// results window is shown modally) and follows its runs: followRun is connected to
// TForm6::scenarioRan. Both runs go through the core's runScenario on
// arrays of this window's own; nothing of the results window's state is read but the
// working record, StepCount and the scenario of its last run, and nothing is written.
//
// Changes are coalesced: a slider move or an edit only replaces the pending value and
// posts one update; the update, when the event loop reaches it, runs the latest value
// and redraws (ParamSlider / ParamEdit / ParamList / RestoreButton -> requestUpdate ->
// runUpdate). A fault of a run is shown on one line of the window (StatusLabel), never
// in a message box.
//
// The frame (the axis ranges) stays put while the value streams in from the slider or
// the edit: it only widens for a curve that leaves it, and is fitted to the curves again
// once the input pauses (kRefitDelayMs after the last change, or when the slider is
// released). Laying the axes out anew costs over half a plain repaint; held, an update
// by keys costs what a step of a drag does, and the variant is seen moving against the
// original. A new parameter, "Przywróć" and a new run of the results window fit at once.
//
// A travel record has one parameter more than its fields, last in the list: the rope
// length of the load's sway ("Długość liny [m]", from SwayRopeLength or its default). It
// changes no run, only the sway: the time chart shows the two runs alike, and the study,
// which draws the figure its list "Wielkość na wykresie:" chooses (StudyFigureListChange:
// the dynamic factors or, for travel, the load's sway with the rope length set), shows what
// it does.
#include "core/workerthread.h"
#include "drawing/chart.h"
#include "drawing/dynamicsview.h"
#include "records/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "analysis/run.h"
#include "analysis/hoistfactor.h"
#include "analysis/study.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace kolvera::ui {

class StudyChart;

// The slider's scale for a parameter whose working value is w: logarithmic from w / 4
// to 4 w with w in the middle; for w = 0 linear from 0 to `zeroSpan` (four times the
// largest value the built-in topic table has for the parameter, or 1 if none has any).
class ParameterScale {
public:
    static constexpr int kPositions = 2000; // slider positions 0..kPositions

    ParameterScale() = default;
    ParameterScale(double working, double zeroSpan);

    bool logarithmic() const { return m_working != 0; }
    double lowest() const;
    double highest() const;
    double valueAt(int position) const;
    // The nearest position (clamped to the ends) of a value.
    int positionOf(double value) const;
    int workingPosition() const { return positionOf(m_working); }

private:
    double m_working = 0;
    double m_zeroSpan = 1;
};

// Four times the largest value of field `field` over the built-in topics of `m`, or 1
// when every topic has 0 there.
double zeroValueSpan(Mechanism m, int field);

class WhatIfWindow : public QWidget {
    Q_OBJECT
public:
    // `owner` is the results window; the window is hidden with it.
    explicit WhatIfWindow(QWidget* owner);
    ~WhatIfWindow() override;

    // The results window finished a run of `s` (also one ended by a fault): the window
    // takes that scenario, the current StepCount and working record at its next update.
    void followRun(Scenario s);

    // Handlers of the controls (public so tests raise them as the controls do).
    void ParamListChange(int index);
    void ParamSliderChange(int position);
    void ParamEditChange(const QString& text);
    void RestoreButtonClick();
    // "Zapisz wariant...": the varied record as a record file.
    void SaveVariantButtonClick();
    // "Zapisz badanie...": the study's rows as a Polish CSV file.
    void SaveStudyButtonClick();
    // The tab shown changed (0 the time chart, 1 the study chart).
    void ViewTabsChange(int index);
    // The study's figure list: item `index` of the mechanism's figures.
    void StudyFigureListChange(int index);

    // Runs a pending update now (tests and benchmarks; the event loop does it otherwise).
    void runPendingUpdate();
    bool updatePending() const { return m_updatePosted; }
    // The frame is held for streaming input and waits to be fitted to the curves.
    bool refitPending() const;
    // Fits the frame now (what the pause after the input does).
    void fitFrame();

    // The background and series colours of the results window's chart.
    void setChartLook(const ChartLook& look);

    static constexpr int kRefitDelayMs = 400;

    ResultsChart& chart() { return *m_chart; }
    StudyChart& studyChart() { return *m_study; }
    // The study of the whole slider range as computed last (empty before the first).
    const std::vector<StudyRow>& studyRows() const { return m_studyRows; }
    // Studies computed so far (each takes kStudyPoints runs with their step checks).
    int studyRunCount() const { return m_studyRuns; }
    // Computes the study now if what it depends on changed (the study tab does it when
    // it is shown; tests and benchmarks call it).
    void refreshStudy();
    // Marks the study as to be computed again (benchmarks measure a refresh with it).
    void invalidateStudy() { m_studyStale = true; }
    // The study's values: kStudyPoints positions evenly over the slider's range.
    std::vector<double> studyValues() const;
    // How studyValues spaces them: logarithmically on a logarithmic scale, else evenly.
    Spacing studySpacing() const;
    // What the window shows now.
    std::optional<Scenario> scenario() const { return m_scenario; }
    int steps() const { return m_steps; }
    int field() const { return m_field; }
    StudyFigure studyFigure() const { return m_figure; }
    double variantValue() const { return m_value; }
    const MechanismRecord& workingRecord() const { return m_working; }
    MechanismRecord variantRecord() const;
    const ParameterScale& scale() const { return m_scale; }
    // Variant runs done so far (each update runs the variant once).
    int variantRunCount() const { return m_variantRuns; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    // The fixed texts in the interface's language; retranslateState adds those made of
    // the window's state.
    void retranslate();
    void retranslateState();
    void describeSlider();
    void showStudyNote();
    void requestUpdate();
    void runUpdate();
    // Takes the scenario, StepCount and working record of the results window; true when
    // the record or the mechanism changed (the parameter's value goes back to the
    // working value).
    bool takeResultsState();
    void fillParameterList();
    void fillFigureList();
    // The parameter's value in the working state: the record's field, or the rope length.
    double workingValue(int field) const;
    bool ropeParameter() const;
    // The rope length a study with the sway figure takes when the rope is not its parameter.
    static double studyRopeLength();
    void setParameter(int field);
    void showValue(double value, bool moveSlider, bool rewriteEdit);
    void runOriginal();
    void runVariant();
    void drawCurves();
    void fillExtremesTable();
    void showStatus();
    void createStudyPage();
    void showStudy();

    std::unique_ptr<ResultsChart> m_chart;
    std::unique_ptr<ResultArrays> m_originalArrays;
    std::unique_ptr<ResultArrays> m_variantArrays;

    // What is shown: scenario, steps, the working record and the parameter.
    std::optional<Scenario> m_scenario;
    std::optional<Scenario> m_followed; // the results window's last run, not yet taken
    bool m_stale = true;                // the results window has run since the last update
    int m_steps = 0;
    MechanismRecord m_working;
    bool m_haveWorking = false;
    int m_field = 0;
    double m_value = 0;
    ParameterScale m_scale;

    std::optional<ScenarioResult> m_original;
    bool m_originalDrawn = false; // the comparison curves show m_original
    std::string m_originalError;
    std::optional<ScenarioResult> m_variant;
    std::string m_variantError;
    // The dynamic factor and period of both runs (the ratio table's last two rows).
    DynamicsView m_originalDynamics;
    DynamicsView m_variantDynamics;
    std::string m_inputError; // a value typed that does not convert
    bool m_updatePosted = false;
    int m_variantRuns = 0;
    // The study: its chart, its rows and whether what it depends on (scenario, steps,
    // record, parameter) changed since it was computed.
    std::unique_ptr<StudyChart> m_study;
    std::vector<StudyRow> m_studyRows;
    std::array<std::unique_ptr<StudyArrays>, 2> m_studyArrays; // one set per thread
    kolvera::WorkerThread m_studyWorker; // the study's second thread
    bool m_studyStale = true;
    int m_studyRuns = 0;
    StudyFigure m_figure = StudyFigure::DynamicFactors;
    double m_studyRope = 0; // the rope length the study's sway rows were computed with
    // The crane standard's classes the study's rows were computed with (none: no rows of
    // the hoist load factor).
    std::optional<HoistFactorChoice> m_studyHoist;
    bool m_holdFrame = false;       // the last change came from the slider or the edit
    QTimer* m_refitTimer = nullptr; // fits the frame once that input pauses
    bool m_placed = false;          // placed over the results window at its first showing

    QComboBox* ParamList = nullptr;
    QSlider* ParamSlider = nullptr;
    QLineEdit* ParamEdit = nullptr;
    QLabel* ParamLabel = nullptr;
    QLabel* ValueLabel = nullptr;
    QPushButton* RestoreButton = nullptr;
    QPushButton* SaveVariantButton = nullptr;
    QLabel* LowestLabel = nullptr;
    QLabel* HighestLabel = nullptr;
    QLabel* StatusLabel = nullptr;
    QChartView* VariantChart = nullptr;
    QTabWidget* ViewTabs = nullptr;
    QChartView* StudyChartView = nullptr;
    QLabel* StudyNoteLabel = nullptr;
    QPushButton* SaveStudyButton = nullptr;
    QLabel* StudyFigureLabel = nullptr;
    QComboBox* StudyFigureList = nullptr;
    // The study's rows that a fault skipped and those without a factor (its note).
    int m_studyFaulted = 0;
    int m_studyWithout = 0;
    QTableWidget* ExtremesGrid = nullptr;
};

} // namespace kolvera::ui
