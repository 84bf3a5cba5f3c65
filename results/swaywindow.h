#pragma once
// "Kołysanie ładunku": the sway of the load hanging on its rope under the trolley during the
// travel run the results window shows (analysis/sway.h): the rope length "Długość liny [m]",
// the table of figures (name, value as the readouts write numbers, unit), sentences on
// what they mean or why there are none, and the chart of the sway angle over the start-up
// or braking and the free swing after it, with the values under the mouse.
//
// The window is a tool window of the results window (above it, to the front and hidden
// with it, usable while the results window is modal).
// TForm6 hands it each run while it is visible (showRun / showNoRun) and nothing while it
// is hidden; the window computes the sway of the run itself, with its rope length, again
// when the length is edited (RopeEditChange). The length is remembered while the program
// runs (SwayRopeLength; the results window's report then has its sway pages). It opens
// centred on the results window the first time and where it was left after that; Escape
// and the title bar's button close it. CopyButtonClick puts the table on the clipboard as
// text (name TAB value TAB unit), SaveChartButtonClick saves the chart, and the chart's
// pop-up menu copies (CopyChart1Click) or saves it.
#include "drawing/chart.h"
#include "analysis/sway.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QChartView;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;

namespace kolvera::ui {

class SwayChart;

class SwayWindow : public QWidget {
    Q_OBJECT
public:
    // `owner` is the results window; the window is hidden with it.
    explicit SwayWindow(QWidget* owner);
    ~SwayWindow() override;

    // Shows the window: centred on the results window the first time, where the user
    // left it after that; then brings it to the front.
    void open();

    // A completed travel run (`heading` names it: scenario, steps) to show the sway of.
    void showRun(const QString& heading, Scenario s, const TravelParams& record,
                 const TravelCoefficients& coefficients, int steps);
    // No sway: no run yet, a hoisting run, or a run a fault ended (`reason` says which).
    void showNoRun(const QString& heading, const QString& reason);
    // The heading in the interface's language (the results window's captions).
    void setHeading(const QString& heading);

    // The rope length edit changed: a positive number recomputes the sway, anything else
    // is said beside the edit and changes nothing else.
    void RopeEditChange(const QString& text);
    // "&Kopiuj": the table as text to the clipboard.
    void CopyButtonClick();
    // "Zapisz &wykres...": the chart as PNG, SVG or PDF.
    void SaveChartButtonClick();
    // The chart's pop-up menu: "Kopiuj wykres" (a picture and an SVG, as the results chart).
    void CopyChart1Click();

    // The text "&Kopiuj" puts on the clipboard.
    QString tableText() const;
    // What the window shows, for tests.
    const std::optional<SwayAnalysis>& analysis() const { return m_analysis; }
    SwayChart& swayChart() { return *m_chart; }
    // The size the chart is shown at (what a copy or a file reproduces).
    QSize chartSize() const;

    // The results window's colours for the chart.
    void setChartLook(const ChartLook& look);
    // Every text the window owns made again in the interface's language.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void createChartMenu();
    void recompute();
    void showTexts();
    int screenDpi() const;

    std::unique_ptr<SwayChart> m_chart;
    // The run shown (none: no sway to show, `m_reason` says why).
    struct Run {
        Scenario scenario;
        TravelParams record;
        TravelCoefficients coefficients;
        int steps;
    };
    std::optional<Run> m_run;
    QString m_reason;
    std::optional<SwayAnalysis> m_analysis;
    bool m_badLength = false;
    bool m_placed = false;
    QPoint m_lastPosition;

    QLabel* HeadingLabel = nullptr;
    QLabel* RopeLabel = nullptr;
    QLineEdit* RopeEdit = nullptr;
    QLabel* RopeStatusLabel = nullptr;
    QTableWidget* SwayGrid = nullptr;
    QLabel* NotesLabel = nullptr;
    QChartView* SwayChartView = nullptr;
    QMenu* SwayPopupMenu = nullptr;
    QAction* CopyChart1 = nullptr;
    QAction* SaveChart1 = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* SaveChartButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

} // namespace kolvera::ui
