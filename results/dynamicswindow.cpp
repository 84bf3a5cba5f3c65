/*
 * Shows the dynamics of a run in a separate window: a table of values, a verdict on the
 * integration step, advice, notes and a group for the standard's hoist factor. It computes none of
 * these itself: its owner pushes results in through the show methods, and the window answers with
 * signals when the user changes the hoist choice, asks for another slider position, or when the
 * window is shown or hidden. The controls are created once without texts, and retranslate fills
 * these in, so it has to run after createControls. Methods that change how much there is to show
 * end in fitTableHeight, which makes the window grow to hold it.
 */
#include "results/dynamicswindow.h"

#include "ui/application.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "records/numconv.h"
#include "analysis/series.h"
#include "core/errors.h"

#include <algorithm>

namespace kolvera::ui {

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it. The event filter lets it follow the owner when that is hidden.
DynamicsWindow::DynamicsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("DynamicsWindow"));
    setFont(formFont(11));
    createControls();
    retranslate();
    if (owner)
        owner->installEventFilter(this);
}

void DynamicsWindow::createControls() {
    auto* layout = new QVBoxLayout(this);
    // The window grows with its table (the rows come after it is first laid out).
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    HeadingLabel->setFont(formFont(11, true));
    layout->addWidget(HeadingLabel);

    // Starts with no rows; showDynamics sets their number and creates the cells.
    DynamicsGrid = new QTableWidget(0, 3, this);
    DynamicsGrid->setObjectName(QStringLiteral("DynamicsGrid"));
    DynamicsGrid->verticalHeader()->hide();
    DynamicsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DynamicsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With both scroll bars off, a row that does not fit would be out of reach, which is why the
    // table and the window are sized to hold all rows.
    DynamicsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DynamicsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The name column takes the width left over, while value and unit are as wide as their
    // contents.
    DynamicsGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DynamicsGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    DynamicsGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    DynamicsGrid->verticalHeader()->setDefaultSectionSize(DynamicsGrid->fontMetrics().height() + 6);
    DynamicsGrid->setMinimumWidth(440);
    // As high as all its rows, never scrolled.
    DynamicsGrid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    DynamicsGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(DynamicsGrid);

    VerdictLabel = new QLabel(this);
    VerdictLabel->setObjectName(QStringLiteral("VerdictLabel"));
    VerdictLabel->setWordWrap(true);
    VerdictLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(VerdictLabel);

    // A run too short: the advice and, where the slider reaches the steps needed, the
    // button moving it there.
    auto* advice = new QHBoxLayout;
    AdviceLabel = new QLabel(this);
    AdviceLabel->setObjectName(QStringLiteral("AdviceLabel"));
    AdviceLabel->setWordWrap(true);
    AdviceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AdviceLabel->hide();
    advice->addWidget(AdviceLabel, 1);
    layout->addLayout(advice);

    // The crane standard's phi2, below the step's verdict and what to do about it.
    layout->addWidget(createHoistClassGroup());

    NotesLabel = new QLabel(this);
    NotesLabel->setObjectName(QStringLiteral("NotesLabel"));
    NotesLabel->setWordWrap(true);
    // Plain text keeps the line breaks that showNotes puts between notes and shows characters such
    // as < as they are.
    NotesLabel->setTextFormat(Qt::PlainText);
    NotesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NotesLabel->hide();
    layout->addWidget(NotesLabel);

    MarksNoteLabel = new QLabel(this);
    MarksNoteLabel->setObjectName(QStringLiteral("MarksNoteLabel"));
    MarksNoteLabel->setWordWrap(true);
    QPalette grey = MarksNoteLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    MarksNoteLabel->setPalette(grey);
    layout->addWidget(MarksNoteLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CopyButton = new QPushButton(this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    // Without auto-default, Enter does not press a button merely because it has the focus.
    CopyButton->setAutoDefault(false);
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    // Made after "Kopiuj" and "Zamknij" (the window's first buttons), beside the advice.
    CoverButton = new QPushButton(this);
    CoverButton->setObjectName(QStringLiteral("CoverButton"));
    CoverButton->setAutoDefault(false);
    CoverButton->hide();
    advice->addWidget(CoverButton, 0, Qt::AlignTop);

    // The guarded wrapper stands between the button and the handler, as it does for the cover
    // button; closing is Qt's own slot and is connected directly.
    connect(CopyButton, &QPushButton::clicked, this,
            guarded(this, &DynamicsWindow::CopyButtonClick));
    connect(CoverButton, &QPushButton::clicked, this,
            guarded(this, &DynamicsWindow::CoverButtonClick));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // The order is given explicitly because the cover button is created last but stands above the
    // hoist group. The chain uses the group's controls, so createHoistClassGroup must have run
    // before it.
    setTabOrder(DynamicsGrid, CoverButton);
    setTabOrder(CoverButton, HoistingClassList);
    setTabOrder(HoistingClassList, DriveClassList);
    setTabOrder(DriveClassList, CreepSpeedEdit);
    setTabOrder(CreepSpeedEdit, CopyButton);
    setTabOrder(CopyButton, CloseButton);
}

// Sets the window's fixed texts again in the current language. It runs once from the constructor
// and again at each language change, so it must change texts only and leave the user's picks and
// typed speed alone.
void DynamicsWindow::retranslate() {
    setWindowTitle(tr("Wskaźniki dynamiczne"));
    setAccessibleName(tr("Wskaźniki dynamiczne"));
    HeadingLabel->setAccessibleName(tr("Przebieg"));
    DynamicsGrid->setAccessibleName(tr("Tabela wskaźników dynamicznych"));
    DynamicsGrid->setHorizontalHeaderLabels({tr("Wielkość"), tr("Wartość"), tr("Jednostka")});
    VerdictLabel->setAccessibleName(tr("Ocena kroku całkowania"));
    MarksNoteLabel->setText(tr("Na wykresie okna wyników zaznaczone są szczyt pierwszej serii i "
                               "wartość ustalona, gdy seria ta jest pokazana bez skalowania."));
    AdviceLabel->setAccessibleName(tr("Jak wydłużyć przebieg"));
    NotesLabel->setAccessibleName(tr("Uwagi o danych i przebiegu"));
    CoverButton->setAccessibleName(tr("Przesuń suwak okna wyników na pozycję, przy której "
                                      "przebieg pokazuje swoją dynamikę"));
    CoverButton->setToolTip(tr("Ustawia suwak liczby kroków w oknie wyników; przebieg "
                               "liczy się od nowa jak po przesunięciu suwaka"));
    // The number in this caption is state and not a fixed text, so it is rebuilt from the stored
    // position. With no position the button is hidden and its caption does not matter.
    if (m_coverPosition)
        CoverButton->setText(tr("Przesuń &suwak na pozycję %1").arg(*m_coverPosition));
    CopyButton->setText(tr("&Kopiuj"));
    CopyButton->setAccessibleName(tr("Kopiuj tabelę do schowka"));
    CopyButton->setToolTip(tr("Kopiuje tabelę jako tekst: nazwa, wartość i jednostka "
                              "rozdzielone tabulatorem"));
    CloseButton->setText(tr("&Zamknij"));
    CloseButton->setAccessibleName(tr("Zamknij okno wskaźników"));

    HoistClassGroup->setTitle(tr("Współczynnik φ2 według normy (EN 13001-2)"));
    // Copied from the title just set, so the order of these two lines matters; the labels below
    // work the same way.
    HoistClassGroup->setAccessibleName(HoistClassGroup->title());
    HoistingClassLabel->setText(tr("Klasa &podnoszenia:"));
    // Named as their labels read, as every labelled control of the program.
    HoistingClassList->setAccessibleName(HoistingClassLabel->text());
    HoistingClassList->setToolTip(tr("HC1 do HC4: im sztywniejsza suwnica i jej podparcie, "
                                     "tym wyższa klasa"));
    DriveClassLabel->setText(tr("Klasa &napędu:"));
    DriveClassList->setAccessibleName(DriveClassLabel->text());
    DriveClassList->setToolTip(tr("Jak napęd odrywa ładunek od podłoża"));
    // Rewrites the items in place instead of clearing the list, which would lose the current pick.
    // Item k belongs to table row k, and setHoistChoice and hoistChoice rely on that match.
    for (std::size_t k = 0; k < kHoistingClasses.size(); ++k)
        HoistingClassList->setItemText(
            static_cast<int>(k),
            toQString(hoistingClassItem(kHoistingClasses[k].hoistingClass, coreLookup)));
    for (std::size_t k = 0; k < kHoistDriveClasses.size(); ++k)
        DriveClassList->setItemText(
            static_cast<int>(k),
            toQString(hoistDriveClassItem(kHoistDriveClasses[k].driveClass, coreLookup)));
    CreepSpeedLabel->setText(tr("Prędkość pełzająca v_h,&CS [m/s]:"));
    CreepSpeedEdit->setAccessibleName(CreepSpeedLabel->text());
    CreepSpeedEdit->setAccessibleDescription(
        tr("Prędkość pełzająca haka v_h,CS w metrach na sekundę"));
    CreepSpeedEdit->setToolTip(tr("Prędkość haka na biegu pełzającym, z przecinkiem "
                                  "dziesiętnym, np. 0,05"));
    CreepSpeedProblem->setText(tr("Prędkość pełzająca musi być liczbą dodatnią "
                                  "(z przecinkiem dziesiętnym), np. 0,05."));
    HoistFactorLabel->setAccessibleName(tr("Ocena φ2 według normy"));
}

// Builds the group hidden; showHoistFactor decides when it appears. Its controls are filled from
// HoistFactorSettings, so the window opens with the choice held there.
QGroupBox* DynamicsWindow::createHoistClassGroup() {
    HoistClassGroup = new QGroupBox(this);
    HoistClassGroup->setObjectName(QStringLiteral("HoistClassGroup"));
    auto* grid = new QGridLayout(HoistClassGroup);
    HoistingClassLabel = new QLabel(HoistClassGroup);
    HoistingClassLabel->setObjectName(QStringLiteral("HoistingClassLabel"));
    HoistingClassList = new QComboBox(HoistClassGroup);
    HoistingClassList->setObjectName(QStringLiteral("HoistingClassList"));
    // Empty items give the list its length now, so that an index can be selected below;
    // retranslate supplies their texts later.
    for (std::size_t k = 0; k < kHoistingClasses.size(); ++k)
        HoistingClassList->addItem(QString());
    HoistingClassLabel->setBuddy(HoistingClassList);
    DriveClassLabel = new QLabel(HoistClassGroup);
    DriveClassLabel->setObjectName(QStringLiteral("DriveClassLabel"));
    DriveClassList = new QComboBox(HoistClassGroup);
    DriveClassList->setObjectName(QStringLiteral("DriveClassList"));
    for (std::size_t k = 0; k < kHoistDriveClasses.size(); ++k)
        DriveClassList->addItem(QString());
    DriveClassLabel->setBuddy(DriveClassList);
    CreepSpeedLabel = new QLabel(HoistClassGroup);
    CreepSpeedLabel->setObjectName(QStringLiteral("CreepSpeedLabel"));
    CreepSpeedEdit = new QLineEdit(HoistClassGroup);
    CreepSpeedEdit->setObjectName(QStringLiteral("CreepSpeedEdit"));
    CreepSpeedEdit->setMaximumWidth(90);
    CreepSpeedLabel->setBuddy(CreepSpeedEdit);
    CreepSpeedProblem = new QLabel(HoistClassGroup);
    CreepSpeedProblem->setObjectName(QStringLiteral("CreepSpeedProblem"));
    CreepSpeedProblem->setWordWrap(true);
    QPalette red = CreepSpeedProblem->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    CreepSpeedProblem->setPalette(red);
    CreepSpeedProblem->hide();
    HoistFactorLabel = new QLabel(HoistClassGroup);
    HoistFactorLabel->setObjectName(QStringLiteral("HoistFactorLabel"));
    HoistFactorLabel->setWordWrap(true);
    HoistFactorLabel->setTextFormat(Qt::PlainText);
    HoistFactorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(HoistingClassLabel, 0, 0);
    grid->addWidget(HoistingClassList, 0, 1);
    grid->addWidget(DriveClassLabel, 1, 0);
    grid->addWidget(DriveClassList, 1, 1);
    grid->addWidget(CreepSpeedLabel, 2, 0);
    grid->addWidget(CreepSpeedEdit, 2, 1, Qt::AlignLeft);
    // The problem line and the verdict on the factor span both columns, so that long sentences
    // wrap over the group's full width.
    grid->addWidget(CreepSpeedProblem, 3, 0, 1, 2);
    grid->addWidget(HoistFactorLabel, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    HoistClassGroup->hide();
    // Needs the items added above and must come before the connections, though the signals chosen
    // there would not react to it anyway.
    setHoistChoice(HoistFactorSettings);

    const auto changed = [this] { runGuarded([this] { HoistClassChange(); }); };
    // activated and textEdited are raised by the user's actions and not by setCurrentIndex or
    // setText. That keeps setHoistChoice, which HoistClassChange itself calls, from starting the
    // handler again.
    connect(HoistingClassList, &QComboBox::activated, this, changed);
    connect(DriveClassList, &QComboBox::activated, this, changed);
    connect(CreepSpeedEdit, &QLineEdit::textEdited, this, changed);
    return HoistClassGroup;
}

// Writes a choice into the controls and then shows or hides the creep speed fields to suit its
// drive class. The enum values serve as list indices, so they must run from 0 in the order of the
// tables.
void DynamicsWindow::setHoistChoice(const HoistFactorChoice& choice) {
    HoistingClassList->setCurrentIndex(static_cast<int>(choice.hoistingClass));
    DriveClassList->setCurrentIndex(static_cast<int>(choice.driveClass));
    // The edit keeps what the user typed; a speed given elsewhere is written in.
    if (choice.creepSpeed && hoistChoice().creepSpeed != choice.creepSpeed)
        CreepSpeedEdit->setText(toQString(formatGeneral(*choice.creepSpeed, 6)));
    const bool creep = hoistDriveClassRow(choice.driveClass).needsCreepSpeed;
    CreepSpeedLabel->setVisible(creep);
    CreepSpeedEdit->setVisible(creep);
    // The complaint appears only for a text that gives no usable speed. An empty edit, or one with
    // blanks only, is not yet an error, so it shows nothing. This reads the edit again and so must
    // follow the setText above.
    CreepSpeedProblem->setVisible(creep && !CreepSpeedEdit->text().trimmed().isEmpty() &&
                                  !hoistChoice().creepSpeed);
}

// Reads the choice back from the controls. The creep speed stays unset when the edit is empty, is
// not a number or is a number that isCreepSpeed refuses; callers cannot tell these cases apart
// from the result alone.
HoistFactorChoice DynamicsWindow::hoistChoice() const {
    HoistFactorChoice c;
    // A list with nothing selected reports index -1, which the clamp turns into 0, the first
    // class, so the cast gives a class from the table.
    c.hoistingClass = static_cast<HoistingClass>(std::clamp(HoistingClassList->currentIndex(), 0,
                                                            int(kHoistingClasses.size()) - 1));
    c.driveClass = static_cast<HoistDriveClass>(
        std::clamp(DriveClassList->currentIndex(), 0, int(kHoistDriveClasses.size()) - 1));
    const QString text = CreepSpeedEdit->text().trimmed();
    if (!text.isEmpty()) {
        try {
            const double v = textToDouble(text.toStdString());
            if (isCreepSpeed(v))
                c.creepSpeed = v;
        } catch (const KolveraError&) {
            // Not a number: no creep speed (the group says so).
        }
    }
    return c;
}

// Passing the choice just read back through setHoistChoice refreshes which creep speed fields are
// visible, for example after a drive class that needs the speed was picked. The signal goes out
// last, when the group already matches the choice.
void DynamicsWindow::HoistClassChange() {
    const HoistFactorChoice choice = hoistChoice();
    setHoistChoice(choice);
    emit hoistChoiceChanged(choice);
}

// Shows or hides the hoist group with its result. When it is hidden, the controls keep their state
// and the given choice is not applied. The estimate, if there is one, goes on a second line below
// the sentence.
void DynamicsWindow::showHoistFactor(bool shown, const HoistFactorChoice& choice,
                                     const QString& sentence, const QString& estimate) {
    if (shown)
        setHoistChoice(choice);
    QString text = sentence;
    if (!estimate.isEmpty())
        text += QLatin1Char('\n') + estimate;
    // Must be worked out before the label and the group change below. isHidden equal to shown
    // means the visibility is about to flip: a hidden group (true) that is to be shown (true)
    // counts as a change, a hidden one that stays hidden (true, false) does not.
    const bool changed = HoistClassGroup->isHidden() == shown || HoistFactorLabel->text() != text;
    if (HoistFactorLabel->text() != text)
        HoistFactorLabel->setText(text);
    HoistClassGroup->setVisible(shown);
    if (changed)
        fitTableHeight();
}

void DynamicsWindow::changeEvent(QEvent* event) {
    // The table's rows, the heading and the verdict come from the results window, which
    // gives them again in the new language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The first opening sizes the window and centres it on its owner; later ones put it back where it
// was when last hidden, so a place chosen by the user is kept.
void DynamicsWindow::open() {
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        fitTableHeight(); // adjustSize may leave the wrapped sentences short of lines
        show();
        // Centred on the results window (the screen's corner would be far from the chart
        // it explains), once shown: only then does its frame count.
        if (const QWidget* owner = parentWidget())
            centerOnWindow(this, owner);
    } else {
        // hideEvent stored this position, which it can do because the window has been shown at
        // least once by now.
        move(m_lastPosition);
        show();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

// Replaces heading, rows and verdict. The cells are reused from run to run and only differences
// are written, which keeps frequent updates cheap, such as those while a slider moves.
void DynamicsWindow::showDynamics(const QString& heading, const std::vector<DynamicsRow>& rows,
                                  const QString& verdict) {
    HeadingLabel->setText(heading);
    // Kept for tableText, which copies from these rows and not from the cells.
    m_rows = rows;
    const int count = static_cast<int>(rows.size());
    const bool resized = DynamicsGrid->rowCount() != count;
    // Shrinking the table deletes the items of the removed rows, while new rows start without
    // items, which is why the loop below may find none.
    if (resized)
        DynamicsGrid->setRowCount(count);
    for (int r = 0; r < count; ++r) {
        const DynamicsRow& row = rows[static_cast<std::size_t>(r)];
        const QString texts[3] = {toQString(row.name), toQString(row.value), toQString(row.unit)};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = DynamicsGrid->item(r, c);
            if (!item) {
                // The table takes ownership of the item in setItem. The value column is aligned
                // right, the other two left.
                item = new QTableWidgetItem;
                item->setTextAlignment((c == 1 ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
                DynamicsGrid->setItem(r, c, item);
            }
            // Only cells whose text changes are set: each change repaints its cell.
            if (item->text() != texts[c])
                item->setText(texts[c]);
            // A value a fault made none says which fault.
            if (c == 1 && item->toolTip() != toQString(row.fault))
                item->setToolTip(toQString(row.fault));
        }
    }
    if (VerdictLabel->text() != verdict)
        VerdictLabel->setText(verdict);
    // Nothing to copy without rows.
    CopyButton->setEnabled(count > 0);
    // Laying the window out again costs more than the rest: only for a new row count.
    if (resized)
        fitTableHeight();
}

// Uses the empty-table case of showDynamics: the old rows go, the reason takes the verdict's place
// and copying is switched off.
void DynamicsWindow::showNoDynamics(const QString& heading, const QString& reason) {
    showDynamics(heading, {}, reason);
}

// One note per line; an empty list hides the label.
void DynamicsWindow::showNotes(const QStringList& notes) {
    const QString text = notes.join(QLatin1Char('\n'));
    // Nothing changed, so the costly layout is skipped. isHidden tells the label's own state,
    // whereas isVisible would also be false whenever the window itself is not shown.
    if (NotesLabel->text() == text && NotesLabel->isHidden() == text.isEmpty())
        return;
    NotesLabel->setText(text);
    NotesLabel->setVisible(!text.isEmpty());
    fitTableHeight();
}

// Advice and button are independent: advice without a position shows the text alone, for a run
// that the slider cannot make long enough.
void DynamicsWindow::showCoverageAdvice(const QString& advice, std::optional<int> position) {
    const bool buttonChanged = m_coverPosition != position;
    const bool adviceChanged =
        AdviceLabel->text() != advice || AdviceLabel->isHidden() != advice.isEmpty();
    if (!buttonChanged && !adviceChanged)
        return;
    // Stored for CoverButtonClick, which sends it, and for retranslate, which needs it to write
    // the caption again.
    m_coverPosition = position;
    AdviceLabel->setText(advice);
    AdviceLabel->setVisible(!advice.isEmpty());
    if (position)
        CoverButton->setText(tr("Przesuń &suwak na pozycję %1").arg(*position));
    CoverButton->setVisible(position.has_value());
    fitTableHeight();
}

// Only asks for the move; the slider belongs to another window, which has to act on the signal.
void DynamicsWindow::CoverButtonClick() {
    if (m_coverPosition)
        emit sliderPositionWanted(*m_coverPosition);
}

// Makes the window large enough for its contents but does not shrink it, so a size the user has
// enlarged survives a shorter table.
void DynamicsWindow::fitTableHeight() {
    // The table asks for the height of all its rows (AdjustToContents); a window already
    // laid out grows to hold it.
    DynamicsGrid->updateGeometry();
    // The layout caches its size hints; without these two calls sizeHint could still answer for
    // the old rows and texts.
    layout()->invalidate();
    layout()->activate();
    QSize wanted = sizeHint();
    // The wrapped sentences below the table are as high as the window's width makes them.
    const int width = std::max(this->width(), wanted.width());
    if (layout()->hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), layout()->totalHeightForWidth(width)));
    // Each dimension takes the larger of present and wanted. A window of 500 by 400 that wants 440
    // by 450 becomes 500 by 450; one of 500 by 600 stays as it is.
    if (height() < wanted.height() || this->width() < wanted.width())
        resize(width, std::max(height(), wanted.height()));
}

QString DynamicsWindow::tableText() const {
    return toQString(dynamicsRowsText(m_rows));
}

void DynamicsWindow::CopyButtonClick() {
    QGuiApplication::clipboard()->setText(tableText());
}

// Watches the owner for its hide event. Spontaneous ones come from the window system, for example
// when the owner is minimised, and are ignored. The event is passed on, so the owner still handles
// it.
bool DynamicsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Hidden with the results window (its "Zamknij" or its close button).
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    return QWidget::eventFilter(watched, event);
}

// Escape closes the window only without modifiers; other keys go on to the default handling.
void DynamicsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Reports the window as shown only when the program shows it; being restored after minimising is
// spontaneous and sends no signal.
void DynamicsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        emit visibilityChanged(true);
}

void DynamicsWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        // Taken while the window still has its place on the screen, for the next open. pos and
        // move both count the window frame, so the window does not drift from one opening to the
        // next.
        m_lastPosition = pos();
        emit visibilityChanged(false);
    }
    QWidget::hideEvent(event);
}

} // namespace kolvera::ui
