/*
 * Shows the sway of the load hanging under the trolley for one run: a table of figures, notes and
 * a chart, for a rope length the user can edit. showRun stores the run's inputs and recompute
 * analyses them with the shared SwayRopeLength, hands the curve to the chart and ends in
 * showTexts, which fills the table and notes from m_analysis. Typing a valid rope length goes
 * through the same recompute, so the caller need not pass the run again. A language change repeats
 * the texts without a new analysis.
 */
#include "results/swaywindow.h"

#include "drawing/chartexport.h"
#include "drawing/chartview.h"
#include "drawing/swaychart.h"
#include "records/numconv.h"
#include "results/chartactions.h"
#include "results/resultfiles.h"
#include "analysis/dynamics.h"
#include "analysis/series.h"
#include "ui/application.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/text.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kolvera::ui {

namespace {

// The steps the results window's slider reaches: 100 a position, 25 positions.
constexpr int kSliderSteps = 100;
constexpr int kSliderPositions = 25;
constexpr int kRopeDigits = 6;

// Used for the edit field and for the command named in the advice, so both write the length alike.
QString ropeText(double l) {
    return toQString(formatPlain(l, kRopeDigits));
}

} // namespace

// SwayRopeLength lives outside the window and is filled only when empty, so a length chosen
// earlier carries over to a new window. It must have a value before createControls, which reads it
// into the edit field, and retranslate needs the controls to exist.
SwayWindow::SwayWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool), m_chart(std::make_unique<SwayChart>()) {
    setObjectName(QStringLiteral("SwayWindow"));
    setFont(formFont(11));
    if (!SwayRopeLength)
        SwayRopeLength = kDefaultRopeLength;
    createControls();
    retranslate();
    if (owner)
        owner->installEventFilter(this);
}

// Left to itself, the view would be deleted as a child in QWidget's destructor, which runs after
// the members, m_chart among them, are gone.
SwayWindow::~SwayWindow() {
    // The view's scene owns the chart item: the view goes first, the chart with it.
    delete SwayChartView;
    SwayChartView = nullptr;
}

// The controls are made without their fixed texts; retranslate sets these, at the start and after
// each language change.
void SwayWindow::createControls() {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 0);

    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    HeadingLabel->setFont(formFont(11, true));
    left->addWidget(HeadingLabel);

    auto* ropeRow = new QHBoxLayout;
    RopeLabel = new QLabel(this);
    RopeLabel->setObjectName(QStringLiteral("RopeLabel"));
    RopeEdit = new QLineEdit(this);
    RopeEdit->setObjectName(QStringLiteral("RopeEdit"));
    RopeEdit->setFixedWidth(90);
    RopeEdit->setText(ropeText(*SwayRopeLength));
    // The buddy makes the mnemonic in the label's text move the focus to the edit field.
    RopeLabel->setBuddy(RopeEdit);
    RopeStatusLabel = new QLabel(this);
    RopeStatusLabel->setObjectName(QStringLiteral("RopeStatusLabel"));
    QPalette red = RopeStatusLabel->palette();
    red.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    RopeStatusLabel->setPalette(red);
    ropeRow->addWidget(RopeLabel);
    ropeRow->addWidget(RopeEdit);
    ropeRow->addWidget(RopeStatusLabel, 1);
    left->addLayout(ropeRow);

    SwayGrid = new QTableWidget(0, 3, this);
    SwayGrid->setObjectName(QStringLiteral("SwayGrid"));
    SwayGrid->verticalHeader()->hide();
    SwayGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SwayGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table has no scroll bars: it adjusts its size to its contents, so every row has to fit.
    // That is why showTexts calls updateGeometry when the number of rows changes.
    SwayGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SwayGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SwayGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    SwayGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    SwayGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    SwayGrid->verticalHeader()->setDefaultSectionSize(SwayGrid->fontMetrics().height() + 6);
    SwayGrid->setMinimumWidth(420);
    SwayGrid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    SwayGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    left->addWidget(SwayGrid);

    NotesLabel = new QLabel(this);
    NotesLabel->setObjectName(QStringLiteral("NotesLabel"));
    NotesLabel->setWordWrap(true);
    NotesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NotesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NotesLabel->setMaximumWidth(440);
    left->addWidget(NotesLabel);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    SwayChartView = new ChartView(m_chart->chart(), this);
    SwayChartView->setObjectName(QStringLiteral("SwayChartView"));
    SwayChartView->setMinimumSize(480, 380);
    // The values under the mouse follow the pointer without a button pressed.
    SwayChartView->viewport()->setMouseTracking(true);
    right->addWidget(SwayChartView, 1);
    createChartMenu();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CopyButton = new QPushButton(this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAutoDefault(false);
    SaveChartButton = new QPushButton(this);
    SaveChartButton->setObjectName(QStringLiteral("SaveChartButton"));
    SaveChartButton->setAutoDefault(false);
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveChartButton);
    buttons->addWidget(CloseButton);
    right->addLayout(buttons);

    // textEdited reports the user's typing and not texts set by the program, so filling the field
    // never starts a computation.
    connect(RopeEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { runGuarded([&] { RopeEditChange(text); }); });
    connect(CopyButton, &QPushButton::clicked, this, guarded(this, &SwayWindow::CopyButtonClick));
    connect(SaveChartButton, &QPushButton::clicked, this,
            guarded(this, &SwayWindow::SaveChartButtonClick));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // The chain follows the layout, from the rope length over the table and the chart to the
    // buttons.
    setTabOrder(RopeEdit, SwayGrid);
    setTabOrder(SwayGrid, SwayChartView);
    setTabOrder(SwayChartView, CopyButton);
    setTabOrder(CopyButton, SaveChartButton);
    setTabOrder(SaveChartButton, CloseButton);
}

// The menu's save action runs the same handler as the button below the chart. The view must exist
// already, as the menu is hooked to it.
void SwayWindow::createChartMenu() {
    SwayPopupMenu = new QMenu(this);
    SwayPopupMenu->setObjectName(QStringLiteral("SwayPopupMenu"));
    CopyChart1 = SwayPopupMenu->addAction(QString());
    CopyChart1->setObjectName(QStringLiteral("CopyChart1"));
    SaveChart1 = SwayPopupMenu->addAction(QString());
    SaveChart1->setObjectName(QStringLiteral("SaveChart1"));
    connect(CopyChart1, &QAction::triggered, this, guarded(this, &SwayWindow::CopyChart1Click));
    connect(SaveChart1, &QAction::triggered, this,
            guarded(this, &SwayWindow::SaveChartButtonClick));
    SwayChartView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SwayChartView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // For a scroll area such as this view the position comes in the viewport's coordinates, so
        // it is mapped from the viewport and not from the view with its frame.
        SwayPopupMenu->popup(SwayChartView->viewport()->mapToGlobal(pos));
    });
}

// The heading's text is not renewed here, since the caller composes it and passes it through
// setHeading. showTexts comes last because rows, notes and the error line are worded afresh from
// the stored analysis.
void SwayWindow::retranslate() {
    setWindowTitle(tr("Kołysanie ładunku"));
    setAccessibleName(tr("Kołysanie ładunku"));
    HeadingLabel->setAccessibleName(tr("Przebieg"));
    RopeLabel->setText(tr("Długość &liny [m]:"));
    RopeEdit->setAccessibleName(tr("Długość liny [m]"));
    RopeEdit->setAccessibleDescription(
        tr("Długość liny, na której ładunek wisi pod wózkiem, w metrach"));
    RopeStatusLabel->setAccessibleName(tr("Błąd długości liny"));
    SwayGrid->setAccessibleName(tr("Tabela kołysania ładunku"));
    SwayGrid->setHorizontalHeaderLabels({tr("Wielkość"), tr("Wartość"), tr("Jednostka")});
    NotesLabel->setAccessibleName(tr("Uwagi o kołysaniu"));
    SwayChartView->setAccessibleName(tr("Wykres kąta wychylenia ładunku"));
    CopyChart1->setText(tr("Kopiuj wykres"));
    SaveChart1->setText(tr("Zapisz wykres..."));
    CopyButton->setText(tr("&Kopiuj"));
    CopyButton->setAccessibleName(tr("Kopiuj tabelę do schowka"));
    CopyButton->setToolTip(tr("Kopiuje tabelę jako tekst: nazwa, wartość i jednostka "
                              "rozdzielone tabulatorem"));
    SaveChartButton->setText(tr("Zapisz &wykres..."));
    SaveChartButton->setAccessibleName(tr("Zapisz wykres kołysania do pliku"));
    CloseButton->setText(tr("&Zamknij"));
    CloseButton->setAccessibleName(tr("Zamknij okno kołysania ładunku"));
    m_chart->retranslate();
    showTexts();
}

void SwayWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        runGuarded([this] { retranslate(); });
    QWidget::changeEvent(event);
}

// The first opening sizes and centres the window; a later one returns it to the place hideEvent
// noted when it was hidden.
void SwayWindow::open() {
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        show();
        // Centred on the results window, once shown: only then does its frame count.
        if (const QWidget* owner = parentWidget())
            centerOnWindow(this, owner);
    } else {
        move(m_lastPosition);
        show();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void SwayWindow::setHeading(const QString& heading) {
    if (HeadingLabel->text() != heading)
        HeadingLabel->setText(heading);
}

// The inputs are kept in m_run, so that a new rope length can be applied without the caller. An
// old reason is cleared before the texts are made.
void SwayWindow::showRun(const QString& heading, Scenario s, const TravelParams& record,
                         const TravelCoefficients& coefficients, int steps) {
    setHeading(heading);
    m_run = Run{s, record, coefficients, steps};
    m_reason.clear();
    recompute();
}

// Run and analysis are both dropped: with m_run empty, a rope length typed now leaves the window
// empty, and with m_analysis empty, showTexts gives the reason as the only note. The chart is
// cleared for a fixed scenario, as there is no run to take one from.
void SwayWindow::showNoRun(const QString& heading, const QString& reason) {
    setHeading(heading);
    m_run.reset();
    m_reason = reason;
    m_analysis.reset();
    m_chart->clearSway(Scenario::TravelStartUp);
    showTexts();
}

// Brings analysis, chart and texts into step with m_run and the rope length. SwayRopeLength must
// hold a value here, which the constructor sees to.
void SwayWindow::recompute() {
    if (!m_run) {
        m_analysis.reset();
        m_chart->clearSway(Scenario::TravelStartUp);
    } else {
        m_analysis = analyseSway(m_run->scenario, m_run->record, m_run->coefficients,
                                 m_run->steps, *SwayRopeLength);
        // An analysis can come without a run to draw. Its figures and notes are still shown,
        // beside an empty chart of the same scenario.
        if (m_analysis->run)
            m_chart->setSway(m_run->scenario, swayCurve(*m_analysis->run));
        else
            m_chart->clearSway(m_run->scenario);
    }
    showTexts();
}

// Runs at each keystroke. A valid length is stored in the shared SwayRopeLength and the run is
// computed again; another one changes the error line alone.
void SwayWindow::RopeEditChange(const QString& text) {
    double l = 0;
    try {
        l = textToDouble(toUtf8String(text));
    } catch (const KolveraError&) {
        // Text that cannot be read counts as 0 and so goes through the same check as a typed 0.
        l = 0;
    }
    // A half-typed length is normal while typing: the line says what is wrong, the rest
    // keeps the last length's figures.
    m_badLength = !validRopeLength(l);
    if (m_badLength) {
        showTexts();
        return;
    }
    SwayRopeLength = l;
    recompute();
}

// Rebuilds all that depends on the analysis, but writes just the texts that differ, as this runs
// at each keystroke in the rope field. An analysis goes before a reason; with neither, the table
// and the notes are empty.
void SwayWindow::showTexts() {
    RopeStatusLabel->setText(m_badLength ? tr("Podaj liczbę dodatnią, np. 10 lub 7,5.") : QString());
    std::vector<DynamicsRow> rows;
    QStringList notes;
    if (m_analysis) {
        const SwayFigures& f = m_analysis->figures;
        rows = swayRows(f, coreLookup);
        for (const std::string& n : swayNotes(f, coreLookup))
            notes << toQString(n);
        // What to do about a run too short, after the sentence that says so: the slider, or
        // beyond it kolvera-sim.
        if (f.hasFigures() && !f.coverage.covered && f.coverage.stepsNeeded) {
            // The slider ends at 100 * 25 = 2500 steps. A run that needs 1800, or exactly 2500,
            // gets the slider advice; one that needs 3200 gets the command line with its steps and
            // rope length filled in.
            const int needed = *f.coverage.stepsNeeded;
            // Within the slider the same advice as the dynamics window's.
            const QString advice =
                needed <= kSliderSteps * kSliderPositions
                    ? toQString(sliderAdvice(Coverage{false, needed, true},
                                             kSliderSteps * kSliderPositions, coreLookup))
                    : tr("To więcej niż %1 kroków suwaka: policz przebieg poleceniem "
                         "kolvera-sim --steps %2 --rope %3.")
                          .arg(kSliderSteps * kSliderPositions)
                          .arg(needed)
                          .arg(ropeText(f.ropeLength));
            // Position 1 is right behind the first note, so swayNotes must give the sentence about
            // the short run first, and at least that one note.
            notes.insert(1, advice);
        }
    } else if (!m_reason.isEmpty()) {
        notes << m_reason;
    }
    const int count = static_cast<int>(rows.size());
    // Laying the window out again costs more than the rest: only for a new row count.
    if (SwayGrid->rowCount() != count) {
        SwayGrid->setRowCount(count);
        SwayGrid->updateGeometry();
    }
    for (int r = 0; r < count; ++r) {
        const DynamicsRow& row = rows[static_cast<std::size_t>(r)];
        const QString texts[3] = {toQString(row.name), toQString(row.value), toQString(row.unit)};
        for (int c = 0; c < 3; ++c) {
            // A row just added has no items yet, so they are made on first use. Later calls reuse
            // them, with the alignment set then: values to the right, names and units to the left.
            QTableWidgetItem* item = SwayGrid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment((c == 1 ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
                SwayGrid->setItem(r, c, item);
            }
            if (item->text() != texts[c])
                item->setText(texts[c]);
            // The value's cell carries the row's fault as its tooltip; an empty fault removes one
            // left from an earlier analysis.
            if (c == 1 && item->toolTip() != toQString(row.fault))
                item->setToolTip(toQString(row.fault));
        }
    }
    const QString text = notes.join(QLatin1Char('\n'));
    if (NotesLabel->text() != text)
        NotesLabel->setText(text);
    // The chart's picture says nothing to a screen reader, so the first note, or the reason there
    // is no run, describes it.
    const QString description = notes.isEmpty() ? QString() : notes.front();
    if (SwayChartView->accessibleDescription() != description)
        SwayChartView->setAccessibleDescription(description);
}

// Built from the analysis and not read back from the table's cells. Without an analysis the text
// is empty.
QString SwayWindow::tableText() const {
    if (!m_analysis)
        return {};
    return toQString(dynamicsRowsText(swayRows(m_analysis->figures, coreLookup)));
}

void SwayWindow::CopyButtonClick() {
    QGuiApplication::clipboard()->setText(tableText());
}

// The viewport's size is that of the visible chart without the view's frame; copied and saved
// pictures take it.
QSize SwayWindow::chartSize() const {
    return SwayChartView->viewport()->size();
}

// Takes the window's own screen, then the primary one, and 96 when there is no screen at all.
int SwayWindow::screenDpi() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? qRound(s->logicalDotsPerInch()) : 96;
}

void SwayWindow::CopyChart1Click() {
    copyChartToClipboard(*m_chart, chartSize(), screenDpi());
}

void SwayWindow::SaveChartButtonClick() {
    // Without a target from the dialog nothing is written.
    if (const auto target = askSaveTarget(this, ResultFileKind::Chart))
        exportChart(*m_chart, target->path, target->format, chartSize(), screenDpi());
}

void SwayWindow::setChartLook(const ChartLook& look) {
    m_chart->setLook(look);
}

// A spontaneous hide comes from the window system, as when the owner is minimised, and leaves this
// window alone. The event is passed on, so the owner still handles it.
bool SwayWindow::eventFilter(QObject* watched, QEvent* event) {
    // Hidden with the results window (its "Zamknij" or its close button).
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    return QWidget::eventFilter(watched, event);
}

// A plain tool window, unlike a dialog, does not close on Escape by itself. With a modifier held
// the key goes the usual way.
void SwayWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Notes the place for the next open(). A hide by the window system is left out, as the program has
// not closed the window then.
void SwayWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        m_lastPosition = pos();
    QWidget::hideEvent(event);
}

} // namespace kolvera::ui
