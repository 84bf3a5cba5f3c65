#pragma once
// "Wskaźniki dynamiczne": the dynamics of the run the results window shows, as a table
// (name, value as the readouts write numbers, unit) with one sentence on whether the
// integration step can be trusted, and "&Kopiuj" putting the table on the clipboard as
// text, one line per row: name TAB value TAB unit.
//
// The window belongs to the results window (a child top-level window, hidden with it)
// and only shows what it is given: TForm6 computes the dynamics of each run while this
// window is visible (showDynamics / showNoDynamics), and nothing while it is hidden, so
// that a run with the window closed costs what it always did. It opens centred on the
// results window the first time and where it was left after that; Escape and the title
// bar's button close it. CopyButtonClick does the copying; "Kopiuj" is disabled while
// the table is empty. Below the verdict: what to do about a run too short for its
// dynamics (with a button that moves the results window's slider to the position that
// covers, where the slider reaches it) and the notes on implausible data.
//
// A hoisting start-up adds the group "Współczynnik φ2 według normy": the crane's hoisting
// class and hoist drive class (and the creep speed the drive classes HD2 and HD3 need),
// whose choice HoistClassChange hands to the results window (signal hoistChoiceChanged),
// and the sentences comparing the standard's phi2 with the simulated one; the rows follow
// the table's.
#include "drawing/dynamicsview.h"
#include "analysis/hoistfactor.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kolvera::ui {

class DynamicsWindow : public QWidget {
    Q_OBJECT
public:
    // `owner` is the results window; the window is hidden with it.
    explicit DynamicsWindow(QWidget* owner);

    // Shows the window: centred on the results window the first time, where the user
    // left it after that; then brings it to the front.
    void open();

    // What the window shows: `heading` names the run (scenario, steps).
    void showDynamics(const QString& heading, const std::vector<DynamicsRow>& rows,
                      const QString& verdict);
    // No dynamics: no run yet, or the run ended in a fault (`reason` says which).
    void showNoDynamics(const QString& heading, const QString& reason);
    // The notes on the run's data and on the run, one sentence each, below the verdict
    // (none: the place is hidden).
    void showNotes(const QStringList& notes);
    // What to do about a run too short for its dynamics (empty: it covers, the place is
    // hidden); with `position`, the button moving the results window's slider there.
    void showCoverageAdvice(const QString& advice, std::optional<int> position);

    // The hoist load factor's group: shown for a hoisting start-up (`shown`) with the
    // verdict and estimate sentences; the lists show `choice`.
    void showHoistFactor(bool shown, const HoistFactorChoice& choice, const QString& sentence,
                         const QString& estimate);
    // A class list or the creep speed changed: the choice goes to the results window.
    void HoistClassChange();
    // The choice the group's controls hold now (a creep speed that is no positive number
    // is none).
    HoistFactorChoice hoistChoice() const;

    // The button's click: asks the results window to move its slider to the position
    // that covers (the slider's own handler then runs the scenario).
    void CoverButtonClick();

    // "&Kopiuj": the table as text to the clipboard.
    void CopyButtonClick();
    // The text "&Kopiuj" puts on the clipboard.
    QString tableText() const;

    // Every text the window owns made again in the interface's language.
    void retranslate();

signals:
    // The window was shown or hidden (the results chart shows its marks only meanwhile).
    void visibilityChanged(bool visible);
    // The user asked for the slider at `position` (hundreds of steps).
    void sliderPositionWanted(int position);
    // The user chose other classes of the crane standard (or another creep speed).
    void hoistChoiceChanged(const kolvera::HoistFactorChoice& choice);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    QGroupBox* createHoistClassGroup();
    void setHoistChoice(const HoistFactorChoice& choice);
    void fitTableHeight();

    std::vector<DynamicsRow> m_rows;
    std::optional<int> m_coverPosition;
    bool m_placed = false; // opened before: keeps its place
    QPoint m_lastPosition;

    QLabel* HeadingLabel = nullptr;
    QTableWidget* DynamicsGrid = nullptr;
    QLabel* VerdictLabel = nullptr;
    QLabel* AdviceLabel = nullptr;
    QPushButton* CoverButton = nullptr;
    QLabel* NotesLabel = nullptr;
    QLabel* MarksNoteLabel = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
    // The hoist load factor (hoisting start-up only).
    QGroupBox* HoistClassGroup = nullptr;
    QLabel* HoistingClassLabel = nullptr;
    QComboBox* HoistingClassList = nullptr;
    QLabel* DriveClassLabel = nullptr;
    QComboBox* DriveClassList = nullptr;
    QLabel* CreepSpeedLabel = nullptr;
    QLineEdit* CreepSpeedEdit = nullptr;
    QLabel* CreepSpeedProblem = nullptr;
    QLabel* HoistFactorLabel = nullptr;
};

} // namespace kolvera::ui
