#pragma once
// TForm6, "Wykresy wielkości dynamicznych": the window that starts every computation
// and charts it. FormShow adapts the window to the mechanism of InputMode, FormActivate
// resets it and runs the start-up, RadioButton1Click..RadioButton3Click and
// TrackBar1Change run a scenario (runTravel / runHoist hold the order of a run), the
// CheckBox handlers redraw from the last run, the ComboBox handlers show one number and
// Zamknij2Click closes the results and the input windows. The chart's pop-up menu
// PopupMenu1 and the main menu recolour the chart (Wybierzkolorta1Click, Gradient1Click,
// pierwszej1Click..trzeciej1Click), copy it (Kopiujwykres1Click = Zamknij1Click) and
// print it on the window's application printer (ust1Click, Drukowaniewykresu1Click).
// "Zapisz dane...", "Zapisz wykres..." and "Zapisz raport..." (both menus) save the
// shown run, the chart and the report as files (Zapiszdane1Click, Zapiszwykres1Click,
// Zapiszraport1Click; the work is in resultfiles.h and report.h).
// "Analiza" > "Zmiana parametru..." (Zmianaparametru1Click, also in the pop-up menu)
// opens the parameter study window, which follows the runs through scenarioRan.
// "Analiza" > "Wskaźniki dynamiczne..." (Wskaznikidynamiczne1Click, also in the pop-up
// menu) opens the dynamics window; while it is shown, every run computes the dynamics of
// what it drew and the chart marks the peak and the steady value on Series1 as drawn,
// scaled or not (results/resultsdynamics.h keeps that window, its finer run and marks).
// "Analiza" > "Kołysanie ładunku..." (Kolysanieladunku1Click, also in the pop-up menu;
// travel only) opens the sway window, which gets every run while it is shown
// (refreshSway).
#include "drawing/chart.h"
#include "drawing/dynamicsview.h"
#include "records/params.h"
#include "results/resultsdynamics.h"
#include "analysis/series.h"
#include "ui/formbase.h"

#include <QColor>
#include <QSize>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QColorDialog;
class QPrinter;
class QChartView;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QAction;
class QRadioButton;
class QSlider;

namespace kolvera::ui {
class DynamicsWindow;
class SwayWindow;
class WhatIfWindow;
} // namespace kolvera::ui

class TForm6 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // The chart shown in Chart1.
    kolvera::ui::ResultsChart& resultsChart() { return *m_chart; }

    // Handlers (connected to the controls; public so the program's own code and tests
    // can raise them as the controls do).
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void TrackBar1Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void ComboBox1Click();
    void ComboBox2Click();
    void ComboBox3Click();
    void ComboBox4Click();
    void Zamknij2Click();
    void Zamknij1Click();
    void Wybierzkolorta1Click();
    void Gradient1Click();
    void pierwszej1Click();
    void drugiej1Click();
    void trzeciej1Click();
    void Kopiujwykres1Click();
    void ust1Click();
    void Drukowaniewykresu1Click();
    void Zapiszdane1Click();
    void Zapiszwykres1Click();
    void Zapiszraport1Click();
    void Zmianaparametru1Click();
    void Wskaznikidynamiczne1Click();
    void Kolysanieladunku1Click();

    // The parameter study window (nullptr until first opened).
    kolvera::ui::WhatIfWindow* whatIfWindow() const { return m_whatIf; }
    // The dynamics window (nullptr until first opened).
    kolvera::ui::DynamicsWindow* dynamicsWindow() const;
    // The sway window (nullptr until first opened).
    kolvera::ui::SwayWindow* swayWindow() const { return m_sway; }

    // The application printer: shared by the printer set-up and the print dialog, so a
    // choice made in the set-up applies to the next print. Created on first use.
    QPrinter& printer();
    // The size the chart is shown at, in pixels (what a copy or a print reproduces).
    QSize chartSize() const;

signals:
    // Every run of a scenario ends with this, also one that a fault ended early.
    void scenarioRan(kolvera::Scenario s);

protected:
    void FormShow() override;
    void FormActivate() override;
    void resizeEvent(QResizeEvent* event) override;
    // Every text of the window in the interface's language, made again from the window's
    // state (the mechanism shown, the last run); lists keep their items and picks.
    void retranslate() override;

private:
    enum class RunKind { Ordinary, Activation };

    // The controls, frame by frame.
    void createControls();
    void createMenus();
    void createPanel(); // the panel and its frames
    void createScenarioButtons();
    void createSeriesBoxes();
    void createReadouts(); // coefficients and extremes
    void createSlider();
    void createChart(); // the chart view and its pop-up menu
    void layoutTopLevel();
    // The captions that follow the mechanism last shown.
    void setMechanismCaptions();

    // The scenario the window shows now: mechanism from InputMode, scenario from the
    // selected radio button. False when InputMode names no mechanism.
    bool currentScenario(kolvera::Scenario& s) const;
    // Runs the scenario of radio button 1..3 in the current input mode; with no mechanism
    // chosen, only checks the series boxes.
    void runRadioScenario(int radio);

    // A run and what follows every run (also one a fault ends early): the dynamics, the
    // chart's description, scenarioRan; the run's fault is rethrown after them.
    void runScenario(kolvera::Scenario s, RunKind kind = RunKind::Ordinary);
    // The run itself, in the order of its steps.
    void runSteps(kolvera::Scenario s, RunKind kind);
    void setAllBoxesChecked();
    // The chart's accessible name and description after a run or a box.
    void describeChart();
    void refreshCoefficientReadout(bool travel, RunKind kind);
    void refreshExtremeReadout(bool travel, RunKind kind);

    // Series1 as its boxes ask: emptied, or titled and filled (scaled or not).
    // dt [s] of the mechanism's last run, which x of every drawn point is the time of.
    static double lastTimeStep(kolvera::Scenario s);
    void drawSeries1(kolvera::Scenario s, bool scaled);
    void drawArraySeries(int n, kolvera::Scenario s, bool shown);
    void series1BoxClick();
    void arraySeriesBoxClick(int n, const QCheckBox* box);

    void createChartMenu();
    // Runs ColorDialog<n> from its last confirmed colour; true and the colour when the
    // user confirms it. The dialog is created on first use.
    bool chooseColor(int dialog, QColor& color);
    void chooseSeriesColor(int n);
    void lookChanged();
    void copyChart();
    int screenDpi() const;
    void createFileActions();
    void setFileActionsEnabled(bool on);
    // What the dynamics are asked for: the last run, its button, Series1's boxes.
    kolvera::ui::ResultsDynamics::ShownRun shownRun() const;
    // The last run into the sway window (only while it is shown, or when it opens).
    void refreshSway(bool opening = false);
    QString runHeading() const;
    // "Kołysanie ładunku..." only for a travel mechanism.
    void enableSwayActions();

    std::unique_ptr<kolvera::ui::ResultsChart> m_chart;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* Plik1 = nullptr;
    QAction* Zamknij1 = nullptr;
    QAction* Zamknij2 = nullptr;
    // In "&Plik" above "&Zamknij" and at the end of the chart's pop-up menu.
    QAction* Zapiszdane1 = nullptr;
    QAction* Zapiszwykres1 = nullptr;
    QAction* Zapiszraport1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* Kolorta1 = nullptr;
    QAction* Wybierzkolorta1 = nullptr;
    QAction* Gradient1 = nullptr;
    QMenu* Kolorserii1 = nullptr;
    QAction* pierwszej1 = nullptr;
    QAction* drugiej1 = nullptr;
    QAction* trzeciej1 = nullptr;
    QAction* Kopiujwykres1 = nullptr;
    QAction* ust1 = nullptr;
    QAction* Drukowaniewykresu1 = nullptr;
    // ColorDialog1 (background), ColorDialog2..4 (Series1..3) and the colour each was
    // last confirmed with (black before the first confirmation).
    std::array<QColorDialog*, 4> m_colorDialogs{};
    std::array<QColor, 4> m_dialogColors{Qt::black, Qt::black, Qt::black, Qt::black};
    std::unique_ptr<QPrinter> m_printer;
    // The mode the window was last shown with (its captions' mechanism), or None.
    kolvera::InputModeValue m_shownMode = kolvera::InputModeValue::None;
    // The scenario of the last run, for a parameter study window opened after it.
    std::optional<kolvera::Scenario> m_lastRun;
    kolvera::ui::WhatIfWindow* m_whatIf = nullptr;
    // The last run drew its series and read its extremes (a fault before that leaves
    // it without dynamics, as without extremes).
    bool m_lastRunComplete = false;
    // Series1 is drawn scaled by LastSeriesScaling (the dynamics marks follow it there).
    bool m_series1Scaled = false;
    // The dynamics window, the step check's finer run and the chart's marks.
    std::unique_ptr<kolvera::ui::ResultsDynamics> m_dynamics;
    // The captions of the mechanism shown: hoisting's series boxes and third button, and
    // hoisting's name of the second button (a show with no mechanism gives it the travel
    // name back and leaves the rest).
    bool m_hoistCaptions = false;
    bool m_hoistBrakingCaption = false;
    QMenu* Analiza1 = nullptr;
    QAction* Zmianaparametru1 = nullptr;
    QAction* Zmianaparametru2 = nullptr;
    QAction* Wskaznikidynamiczne1 = nullptr;
    QAction* Wskaznikidynamiczne2 = nullptr;
    QAction* Kolysanieladunku1 = nullptr;
    QAction* Kolysanieladunku2 = nullptr;
    kolvera::ui::SwayWindow* m_sway = nullptr;
    QFrame* Panel1 = nullptr;
    QChartView* Chart1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSlider* TrackBar1 = nullptr;
};
