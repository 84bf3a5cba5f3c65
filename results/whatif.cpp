#include "results/whatif.h"

#include "core/errors.h"
#include "core/polish.h"
#include "drawing/chart.h"
#include "drawing/chartview.h"
#include "drawing/dynamicsview.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/recordfile.h"
#include "records/topics.h"
#include "analysis/arrays.h"
#include "analysis/readouts.h"
#include "results/resultfiles.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/savefile.h"
#include "ui/text.h"
#include "results/studychart.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <atomic>
#include <limits>

namespace kolvera::ui {

namespace {

// Significant digits of a value set by the slider: steps of the slider are 0.14 % of
// the value apart, five digits tell them apart and stay readable in the edit.
constexpr int kSliderDigits = 5;
// Digits of a value shown as it is (the working value, the ends of the scale): enough
// to show any value typed into a form unchanged.
constexpr int kExactDigits = 15;
// The ratio column: a relative change to a tenth of a per cent.
constexpr int kRatioDigits = 4;
// The table: the six extremes, then the dynamic factor and the period of the free
// vibration of both runs.
constexpr int kExtremeRows = 6;
constexpr double kLargestDouble = std::numeric_limits<double>::max();

// The shortest text by the number rule (decimal comma) that reads back to `value`
// exactly, so that a record file written from a value gives the same runs.
std::string exactText(double value) {
    for (int digits = kExactDigits; digits <= 17; ++digits) {
        std::string text = formatGeneral(value, digits);
        try {
            if (textToDouble(text) == value)
                return text;
        } catch (const KolveraError&) {
        }
    }
    return formatGeneral(value, 17);
}

} // namespace

// ---------------------------------------------------------------- the slider's scale

ParameterScale::ParameterScale(double working, double zeroSpan)
    : m_working(working), m_zeroSpan(zeroSpan > 0 ? zeroSpan : 1) {}

double ParameterScale::valueAt(int position) const {
    const int p = std::clamp(position, 0, kPositions);
    if (!logarithmic())
        return m_zeroSpan * p / kPositions;
    // w * 4^t, t from -1 to 1; the middle position gives w exactly (4^0 = 1).
    constexpr double half = kPositions / 2.0;
    return m_working * std::pow(4.0, (p - half) / half);
}

int ParameterScale::positionOf(double value) const {
    double p = 0;
    if (!logarithmic()) {
        p = value / m_zeroSpan * kPositions;
    } else {
        const double ratio = value / m_working;
        if (!(ratio > 0))
            return 0; // zero, or of the other sign than the working value: the low end
        constexpr double half = kPositions / 2.0;
        p = half + std::log(ratio) / std::log(4.0) * half;
    }
    if (!(p > 0))
        return 0;
    if (p >= kPositions)
        return kPositions;
    return static_cast<int>(std::lround(p));
}

double ParameterScale::lowest() const {
    return valueAt(0);
}

double ParameterScale::highest() const {
    return valueAt(kPositions);
}

double zeroValueSpan(Mechanism m, int field) {
    double largest = 0;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        largest = std::max(largest, convertTopic(m, topic).field(field));
    }
    return largest > 0 ? 4 * largest : 1;
}

// ---------------------------------------------------------------- the window

WhatIfWindow::WhatIfWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool), m_chart(std::make_unique<ResultsChart>()),
      m_originalArrays(std::make_unique<ResultArrays>()),
      m_variantArrays(std::make_unique<ResultArrays>()), m_study(std::make_unique<StudyChart>()),
      m_studyWorker(coreLookup) {
    setObjectName(QStringLiteral("WhatIfWindow"));
    setFont(formFont(11));
    m_chart->enableComparison();
    // Six legend entries of laid-out text, unchanged while the curves change: painted
    // once into a pixmap and copied on every repaint after that.
    m_chart->chart()->legend()->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    createControls();
    retranslate();
    m_refitTimer = new QTimer(this);
    m_refitTimer->setSingleShot(true);
    m_refitTimer->setInterval(kRefitDelayMs);
    connect(m_refitTimer, &QTimer::timeout, this, [this] { runGuarded([this] { fitFrame(); }); });
    resize(900, 720);
    if (owner)
        owner->installEventFilter(this);
}

WhatIfWindow::~WhatIfWindow() {
    // The view's scene owns the chart item: the view goes first and takes it along.
    delete VariantChart;
    VariantChart = nullptr;
    delete StudyChartView;
    StudyChartView = nullptr;
}

void WhatIfWindow::createStudyPage() {
    auto* page = new QWidget(ViewTabs);
    page->setObjectName(QStringLiteral("StudyPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    StudyChartView = new ChartView(m_study->chart(), page);
    StudyChartView->setObjectName(QStringLiteral("StudyChartView"));
    StudyChartView->setRenderHint(QPainter::Antialiasing, true);
    StudyChartView->viewport()->setMouseTracking(true);
    layout->addWidget(StudyChartView, 1);
    auto* figureRow = new QHBoxLayout;
    StudyFigureLabel = new QLabel(page);
    StudyFigureLabel->setObjectName(QStringLiteral("StudyFigureLabel"));
    StudyFigureList = new QComboBox(page);
    StudyFigureList->setObjectName(QStringLiteral("StudyFigureList"));
    StudyFigureList->setEditable(false);
    StudyFigureList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    StudyFigureLabel->setBuddy(StudyFigureList);
    figureRow->addWidget(StudyFigureLabel);
    figureRow->addWidget(StudyFigureList);
    figureRow->addStretch(1);
    layout->insertLayout(0, figureRow);
    connect(StudyFigureList, &QComboBox::activated, this,
            [this](int index) { runGuarded([&] { StudyFigureListChange(index); }); });
    auto* row = new QHBoxLayout;
    StudyNoteLabel = new QLabel(page);
    StudyNoteLabel->setObjectName(QStringLiteral("StudyNoteLabel"));
    StudyNoteLabel->setWordWrap(true);
    SaveStudyButton = new QPushButton(page);
    SaveStudyButton->setObjectName(QStringLiteral("SaveStudyButton"));
    SaveStudyButton->setEnabled(false);
    row->addWidget(StudyNoteLabel, 1);
    row->addWidget(SaveStudyButton);
    layout->addLayout(row);
    ViewTabs->addTab(page, QString());
    connect(ViewTabs, &QTabWidget::currentChanged, this,
            [this](int index) { runGuarded([&] { ViewTabsChange(index); }); });
    connect(SaveStudyButton, &QPushButton::clicked, this,
            guarded(this, &WhatIfWindow::SaveStudyButtonClick));
}

void WhatIfWindow::createControls() {
    auto* layout = new QVBoxLayout(this);

    auto* parameterRow = new QHBoxLayout;
    ParamLabel = new QLabel(this);
    ParamLabel->setObjectName(QStringLiteral("ParamLabel"));
    ParamList = new QComboBox(this);
    ParamList->setObjectName(QStringLiteral("ParamList"));
    ParamList->setEditable(false);
    ParamList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ParamLabel->setBuddy(ParamList);
    parameterRow->addWidget(ParamLabel);
    parameterRow->addWidget(ParamList);
    parameterRow->addSpacing(24);
    ValueLabel = new QLabel(this);
    ValueLabel->setObjectName(QStringLiteral("ValueLabel"));
    ParamEdit = new QLineEdit(this);
    ParamEdit->setObjectName(QStringLiteral("ParamEdit"));
    ParamEdit->setFixedWidth(130);
    ValueLabel->setBuddy(ParamEdit);
    RestoreButton = new QPushButton(this);
    RestoreButton->setObjectName(QStringLiteral("RestoreButton"));
    parameterRow->addWidget(ValueLabel);
    parameterRow->addWidget(ParamEdit);
    parameterRow->addWidget(RestoreButton);
    SaveVariantButton = new QPushButton(this);
    SaveVariantButton->setObjectName(QStringLiteral("SaveVariantButton"));
    parameterRow->addWidget(SaveVariantButton);
    parameterRow->addStretch(1);
    layout->addLayout(parameterRow);

    auto* sliderRow = new QHBoxLayout;
    LowestLabel = new QLabel(this);
    LowestLabel->setObjectName(QStringLiteral("LowestLabel"));
    HighestLabel = new QLabel(this);
    HighestLabel->setObjectName(QStringLiteral("HighestLabel"));
    ParamSlider = new QSlider(Qt::Horizontal, this);
    ParamSlider->setObjectName(QStringLiteral("ParamSlider"));
    ParamSlider->setRange(0, ParameterScale::kPositions);
    ParamSlider->setSingleStep(1);
    ParamSlider->setPageStep(ParameterScale::kPositions / 20);
    ParamSlider->setTickPosition(QSlider::TicksBelow);
    ParamSlider->setTickInterval(ParameterScale::kPositions / 8);
    sliderRow->addWidget(LowestLabel);
    sliderRow->addWidget(ParamSlider, 1);
    sliderRow->addWidget(HighestLabel);
    layout->addLayout(sliderRow);

    // One line for the fault of the last change, empty otherwise; it keeps its height so
    // that the chart does not jump when a message comes and goes.
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(false);
    StatusLabel->setMinimumHeight(StatusLabel->fontMetrics().height() + 4);
    StatusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QPalette warn = StatusLabel->palette();
    warn.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
    StatusLabel->setPalette(warn);
    layout->addWidget(StatusLabel);

    // The time chart and, on a second tab, the study chart of the whole slider range.
    ViewTabs = new QTabWidget(this);
    ViewTabs->setObjectName(QStringLiteral("ViewTabs"));
    VariantChart = new ChartView(m_chart->chart(), ViewTabs);
    VariantChart->setObjectName(QStringLiteral("VariantChart"));
    VariantChart->setMinimumHeight(320);
    ViewTabs->addTab(VariantChart, QString());
    createStudyPage();
    layout->addWidget(ViewTabs, 1);

    ExtremesGrid = new QTableWidget(kExtremeRows + 2, 3, this);
    ExtremesGrid->setObjectName(QStringLiteral("ExtremesGrid"));
    ExtremesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Read by keys as well: the arrows move the current cell (shown selected, which
    // changes nothing), Tab leaves the table.
    ExtremesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ExtremesGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    ExtremesGrid->setFocusPolicy(Qt::StrongFocus);
    ExtremesGrid->setTabKeyNavigation(false);
    // Fixed column widths, shared out by resizeEvent: a stretching header lays the table
    // out again at every change of a cell, which costs more than the variant's run.
    ExtremesGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ExtremesGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r < kExtremeRows + 2; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ExtremesGrid->setItem(r, c, item);
        }
    const int rowHeight = ExtremesGrid->fontMetrics().height() + 6;
    ExtremesGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    ExtremesGrid->setFixedHeight(ExtremesGrid->horizontalHeader()->sizeHint().height() +
                                 (kExtremeRows + 2) * rowHeight + 2 * ExtremesGrid->frameWidth());
    ExtremesGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExtremesGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(ExtremesGrid);
    ExtremesGrid->viewport()->installEventFilter(this);

    connect(ParamList, &QComboBox::activated, this,
            [this](int index) { runGuarded([&] { ParamListChange(index); }); });
    connect(ParamSlider, &QSlider::valueChanged, this,
            [this](int position) { runGuarded([&] { ParamSliderChange(position); }); });
    // The end of a drag fits the axes to the curves again.
    connect(ParamSlider, &QSlider::sliderReleased, this,
            [this] { runGuarded([this] { fitFrame(); }); });
    connect(ParamEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { runGuarded([&] { ParamEditChange(text); }); });
    connect(SaveVariantButton, &QPushButton::clicked, this,
            guarded(this, &WhatIfWindow::SaveVariantButtonClick));
    connect(RestoreButton, &QPushButton::clicked, this,
            guarded(this, &WhatIfWindow::RestoreButtonClick));
}

// ---------------------------------------------------------------- following the results

void WhatIfWindow::followRun(Scenario s) {
    m_followed = s;
    m_stale = true;
    m_holdFrame = false;
    requestUpdate();
}

bool WhatIfWindow::takeResultsState() {
    if (!m_followed)
        return false;
    const Scenario s = *m_followed;
    const Mechanism m = mechanismOf(s);
    const MechanismRecord record = kolvera::workingRecord(m);

    const bool mechanismChanged = !m_scenario || mechanismOf(*m_scenario) != m;
    bool recordChanged = mechanismChanged || !m_haveWorking;
    for (int i = 0; i < record.fieldCount() && !recordChanged; ++i)
        recordChanged = record.field(i) != m_working.field(i);

    if (!m_scenario || *m_scenario != s || m_steps != StepCount)
        m_studyStale = true;
    m_scenario = s;
    m_steps = StepCount;
    m_working = record;
    m_haveWorking = true;
    if (mechanismChanged) {
        fillParameterList();
        fillFigureList();
        m_field = 0;
    }
    // Another record: the parameter starts again from its working value and the scale
    // is laid around that value.
    if (recordChanged)
        setParameter(m_field);
    return recordChanged;
}

void WhatIfWindow::fillParameterList() {
    const QSignalBlocker block(ParamList);
    ParamList->clear();
    const Mechanism m = m_working.mechanism;
    for (int i = 0; i < studyParameterCount(m); ++i)
        ParamList->addItem(trCore(studyParameterLabel(m, i).data()));
}

void WhatIfWindow::fillFigureList() {
    const QSignalBlocker block(StudyFigureList);
    StudyFigureList->clear();
    const std::vector<StudyFigure> figures = studyFiguresOf(m_working.mechanism);
    for (const StudyFigure f : figures)
        StudyFigureList->addItem(trCore(studyFigureRow(f).name));
    if (std::find(figures.begin(), figures.end(), m_figure) == figures.end())
        m_figure = figures.front();
    StudyFigureList->setCurrentIndex(static_cast<int>(
        std::find(figures.begin(), figures.end(), m_figure) - figures.begin()));
    m_study->setFigure(m_figure);
}

double WhatIfWindow::studyRopeLength() {
    return SwayRopeLength.value_or(kDefaultRopeLength);
}

bool WhatIfWindow::ropeParameter() const {
    return m_haveWorking && isRopeLengthParameter(m_working.mechanism, m_field);
}

double WhatIfWindow::workingValue(int field) const {
    return isRopeLengthParameter(m_working.mechanism, field) ? studyRopeLength()
                                                             : m_working.field(field);
}

void WhatIfWindow::StudyFigureListChange(int index) {
    if (!m_haveWorking)
        return;
    const std::vector<StudyFigure> figures = studyFiguresOf(m_working.mechanism);
    if (index < 0 || index >= static_cast<int>(figures.size()))
        return;
    const StudyFigure chosen = figures[static_cast<std::size_t>(index)];
    if (chosen == m_figure)
        return;
    m_figure = chosen;
    m_study->setFigure(m_figure);
    m_studyStale = true;
    if (ViewTabs->currentIndex() == 1)
        refreshStudy();
}

void WhatIfWindow::setParameter(int field) {
    m_field = field;
    m_studyStale = true;
    const double working = workingValue(field);
    // The rope length changes the sway only: its study shows the sway.
    if (ropeParameter() && !studyFigureRow(m_figure).needsRope) {
        m_figure = StudyFigure::LoadSway;
        fillFigureList();
    }
    SaveVariantButton->setEnabled(!ropeParameter());
    m_scale = ParameterScale(working, working == 0 ? zeroValueSpan(m_working.mechanism, field) : 1);
    // The ends as one would type them into "Wartość:" (no exponent for ordinary sizes).
    LowestLabel->setText(toQString(formatPlain(m_scale.lowest(), kSliderDigits)));
    HighestLabel->setText(toQString(formatPlain(m_scale.highest(), kSliderDigits)));
    describeSlider();
    {
        const QSignalBlocker block(ParamList);
        ParamList->setCurrentIndex(field);
    }
    showValue(working, true, true);
}

void WhatIfWindow::showValue(double value, bool moveSlider, bool rewriteEdit) {
    m_value = value;
    m_inputError.clear();
    if (moveSlider) {
        const QSignalBlocker block(ParamSlider);
        ParamSlider->setValue(m_scale.positionOf(value));
    }
    if (rewriteEdit)
        ParamEdit->setText(toQString(formatGeneral(value, kExactDigits)));
}

MechanismRecord WhatIfWindow::variantRecord() const {
    MechanismRecord r = m_working;
    if (m_haveWorking && !ropeParameter())
        r.field(m_field) = m_value;
    return r;
}

// ---------------------------------------------------------------- the controls

void WhatIfWindow::ParamListChange(int index) {
    if (index < 0 || !m_haveWorking || index >= studyParameterCount(m_working.mechanism))
        return;
    setParameter(index);
    m_holdFrame = false;
    requestUpdate();
}

void WhatIfWindow::ParamSliderChange(int position) {
    if (!m_haveWorking)
        return;
    // The value is what the edit shows, so that a value read off the window and typed
    // again (or given to kolvera-sim) gives the same run.
    const std::string text = formatGeneral(m_scale.valueAt(position), kSliderDigits);
    ParamEdit->setText(toQString(text));
    try {
        showValue(textToDouble(text), false, false);
    } catch (const KolveraError& e) {
        m_inputError = e.what(); // 4 x a working value near the double limit
        showStatus();
        return;
    }
    m_holdFrame = true;
    requestUpdate();
}

void WhatIfWindow::ParamEditChange(const QString& text) {
    if (!m_haveWorking)
        return;
    double value = 0;
    try {
        value = textToDouble(text.toStdString());
    } catch (const KolveraError& e) {
        // Half-typed values are normal while typing: the line says why, the chart keeps
        // the last variant.
        m_inputError = e.what();
        showStatus();
        return;
    }
    showValue(value, true, false);
    m_holdFrame = true;
    requestUpdate();
}

void WhatIfWindow::RestoreButtonClick() {
    if (!m_haveWorking)
        return;
    showValue(workingValue(m_field), true, true);
    m_holdFrame = false;
    requestUpdate();
}

// The varied record as a record file of one record, named after the change, written
// whole or not at all.
void WhatIfWindow::SaveVariantButtonClick() {
    // The rope length is no field of a record file.
    if (!m_haveWorking || ropeParameter())
        return;
    const QString path = askSaveRecordPath(this, tr("Zapisz wariant"));
    if (path.isEmpty())
        return;
    const MechanismRecord record = variantRecord();
    RecordFile file(record.mechanism);
    std::vector<std::string> texts;
    for (int i = 0; i < record.fieldCount(); ++i)
        texts.push_back(exactText(record.field(i)));
    file.add("Wariant: " + std::string(trimBlanks(entryFormLabel(record.mechanism, m_field))) +
                 " = " + exactText(m_value),
             texts);
    try {
        writeRecordFile(ui::utf8Path(path), file, coreLookup);
    } catch (const KolveraError& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- updates

// One update at a time: a change while an update is pending only replaces the value
// (m_value) the pending update will take.
void WhatIfWindow::requestUpdate() {
    if (m_updatePosted || !isVisible())
        return;
    m_updatePosted = true;
    QMetaObject::invokeMethod(
        this, [this] { runGuarded([this] { runPendingUpdate(); }); }, Qt::QueuedConnection);
}

void WhatIfWindow::runPendingUpdate() {
    if (m_updatePosted)
        runUpdate();
}

void WhatIfWindow::runUpdate() {
    m_updatePosted = false;
    if (m_stale) {
        m_stale = false;
        takeResultsState();
        runOriginal();
    }
    runVariant();
    drawCurves();
    fillExtremesTable();
    showStatus();
    // The study is computed for its tab only, and again only when what it depends on
    // changed; the slider only moves its marker.
    if (ViewTabs->currentIndex() == 1)
        refreshStudy();
    m_study->setCurrentValue(m_scenario ? std::optional<double>(m_value) : std::nullopt);
}

// ---------------------------------------------------------------- the study

Spacing WhatIfWindow::studySpacing() const {
    return m_scale.logarithmic() ? Spacing::Logarithmic : Spacing::Even;
}

std::vector<double> WhatIfWindow::studyValues() const {
    // Logarithmic on a logarithmic scale (a working value w other than 0: w / 4 to 4 w),
    // at every 50th slider position, as kolvera-sim --vary 'LABEL=W/4:4W:41:log' spaces
    // its values; evenly from 0 on a linear one (w = 0), as --vary 'LABEL=0:HIGHEST:41'
    // does: both give the same rows. A working value beyond a quarter of the largest
    // double has no end on the far side: the study stops at the largest double.
    return kolvera::studyValues(m_scale.lowest(),
                                std::clamp(m_scale.highest(), -kLargestDouble, kLargestDouble),
                                kStudyPoints, studySpacing());
}

void WhatIfWindow::refreshStudy() {
    if (!m_scenario || !m_haveWorking)
        return;
    // A sway study follows the rope length set in the sway window meanwhile. Rows of the
    // rope length as the parameter have their sway whatever the figure.
    const bool sway =
        (studyFigureRow(m_figure).needsRope || ropeParameter()) && isTravel(*m_scenario);
    if (sway && !ropeParameter() && m_studyRope != studyRopeLength())
        m_studyStale = true;
    // The hoist load factor follows the classes chosen in the dynamics window meanwhile.
    const std::optional<HoistFactorChoice> hoist =
        studyFigureRow(m_figure).needsHoistClasses && !isTravel(*m_scenario)
            ? std::optional<HoistFactorChoice>(HoistFactorSettings)
            : std::nullopt;
    if (hoist != m_studyHoist)
        m_studyStale = true;
    if (!m_studyStale)
        return;
    m_studyRope = studyRopeLength();
    m_studyHoist = hoist;
    // The sway's rope; each row's sway runs to the end of the acceleration, as its
    // dynamics run as long as they need.
    const std::optional<SwayOptions> swayRows =
        sway ? std::optional<SwayOptions>(SwayOptions{m_studyRope, false}) : std::nullopt;
    ++m_studyRuns;
    const std::vector<double> values = studyValues();
    // Into rows of its own: a study that does not end keeps the last one shown and saved.
    std::vector<StudyRow> rows(values.size());
    // Two threads at once, each on arrays of its own: the rows are independent runs. Each
    // takes the next row left, so that a thread is not left waiting on the other's share
    // (a row that faults early costs little, one with a long-held brake more). The worker
    // shares this function's locals: runBeside returns only once it has ended, also when
    // either side throws (what it threw reaches the error boundary from here).
    std::atomic<std::size_t> next{0};
    const auto compute = [&](StudyArrays& arrays) {
        for (std::size_t k = next++; k < values.size(); k = next++)
            rows[k] = runStudyRow(m_working, *m_scenario, m_steps, m_field, values[k], arrays,
                                  swayRows, hoist);
    };
    if (!m_studyArrays[0])
        for (auto& a : m_studyArrays)
            a = std::make_unique<StudyArrays>();
    m_studyWorker.runBeside([&] { compute(*m_studyArrays[1]); },
                            [&] { compute(*m_studyArrays[0]); });
    m_studyRows = std::move(rows);
    m_studyStale = false;
    showStudy();
}

void WhatIfWindow::showStudy() {
    std::vector<StudyPoint> points;
    int faulted = 0;
    int without = 0;
    const StudyFigureRow& figure = studyFigureRow(m_figure);
    for (const StudyRow& row : m_studyRows) {
        if (!row.error.empty()) {
            ++faulted;
            continue;
        }
        const std::array<std::optional<double>, 2> curves = figure.values(row);
        if (!curves[0] || !curves[1])
            ++without;
        points.push_back({row.value, curves});
    }
    m_study->setFigure(m_figure);
    m_study->setStudy(trCore(studyParameterLabel(m_working.mechanism, m_field).data()).trimmed(),
                      m_scale.lowest(), m_scale.highest(), m_scale.logarithmic(), points);
    m_studyFaulted = faulted;
    m_studyWithout = without;
    showStudyNote();
    SaveStudyButton->setEnabled(!m_studyRows.empty());
}

void WhatIfWindow::ViewTabsChange(int index) {
    if (index == 1)
        refreshStudy();
}

void WhatIfWindow::SaveStudyButtonClick() {
    if (m_studyRows.empty() || !m_haveWorking)
        return;
    const auto target = askSaveTarget(this, ResultFileKind::Study);
    if (!target)
        return;
    // A failure reaches the error box through the handler boundary.
    saveTextFile(target->path,
                 studyCsvPl(m_studyRows, m_working.mechanism, m_field, studySpacing()));
}

void WhatIfWindow::runOriginal() {
    m_originalDrawn = false;
    m_original.reset();
    m_originalError.clear();
    if (!m_scenario)
        return;
    m_originalDynamics = {};
    try {
        m_original = runScenario(m_working, *m_scenario, m_steps, *m_originalArrays);
        // The factor and the period only: the step check is the dynamics window's.
        m_originalDynamics = dynamicsView(m_working, *m_original, nullptr);
    } catch (const KolveraError& e) {
        m_originalError = e.what();
    }
}

void WhatIfWindow::runVariant() {
    m_variant.reset();
    m_variantError.clear();
    if (!m_scenario)
        return;
    ++m_variantRuns;
    m_variantDynamics = {};
    try {
        const MechanismRecord record = variantRecord();
        m_variant = runScenario(record, *m_scenario, m_steps, *m_variantArrays);
        m_variantDynamics = dynamicsView(record, *m_variant, nullptr);
    } catch (const KolveraError& e) {
        m_variantError = e.what();
    }
}

// Both runs are drawn as the results window draws a run, Series1 scaled onto the range
// of Series2 - with the original run's scaling for both, so that the two moment (rope
// force) curves keep their true proportion to each other. With no scaling of the
// original (a flat series) both are drawn unscaled.
void WhatIfWindow::drawCurves() {
    ResultsChart& c = *m_chart;
    const ResultsChart::UpdateGroup group(c);
    if (!m_scenario) {
        for (int n = 1; n <= ResultsChart::kSeriesCount; ++n) {
            c.clearSeries(n);
            c.clearComparison(n);
        }
        return;
    }
    const Scenario s = *m_scenario;
    c.setTitleText(scenarioChartTitle(s));
    for (int n = 1; n <= ResultsChart::kSeriesCount; ++n) {
        c.setSeriesTitle(n, tr("%1 (wariant)").arg(scenarioSeriesTitle(s, n)));
        c.setComparisonTitle(n, tr("%1 (oryginał)").arg(scenarioSeriesTitle(s, n)));
    }
    const SeriesScaling* scaling =
        m_original && m_original->scalingOk ? &m_original->scaling : nullptr;
    // Streaming input holds the frame until it pauses (see the header).
    c.holdRanges(m_holdFrame);
    if (!m_holdFrame)
        m_refitTimer->stop();
    else if (!ParamSlider->isSliderDown())
        m_refitTimer->start(); // again from now: the frame is fitted after the last change
    if (m_originalDrawn) {
        // The original run has not changed since it was drawn.
    } else if (m_original) {
        // Each run at the simulated times of its own time step.
        const double dt = m_original->dt();
        c.fillComparison(1, series1Points(*m_originalArrays, m_steps, s, dt, scaling));
        c.fillComparison(2, arrayPoints(m_originalArrays->a2, m_steps, s, dt));
        c.fillComparison(3, arrayPoints(m_originalArrays->a3, m_steps, s, dt));
    } else {
        for (int n = 1; n <= ResultsChart::kSeriesCount; ++n)
            c.clearComparison(n);
    }
    m_originalDrawn = true;
    if (m_variant) {
        try {
            c.fillSeries(1, series1Points(*m_variantArrays, m_steps, s, m_variant->dt(), scaling));
        } catch (const FloatingPointError& e) {
            // The variant's moment beyond the double range once scaled.
            m_variant.reset();
            m_variantError = e.what();
        }
    }
    if (m_variant) {
        c.fillSeries(2, arrayPoints(m_variantArrays->a2, m_steps, s, m_variant->dt()));
        c.fillSeries(3, arrayPoints(m_variantArrays->a3, m_steps, s, m_variant->dt()));
    } else {
        for (int n = 1; n <= ResultsChart::kSeriesCount; ++n)
            c.clearSeries(n);
    }
}

bool WhatIfWindow::refitPending() const {
    return m_refitTimer->isActive();
}

void WhatIfWindow::fitFrame() {
    m_refitTimer->stop();
    m_holdFrame = false;
    m_chart->holdRanges(false);
    m_chart->fitRanges();
}

void WhatIfWindow::setChartLook(const ChartLook& look) {
    applyChartLook(*m_chart, look);
}

void WhatIfWindow::fillExtremesTable() {
    const bool travel = !m_scenario || isTravel(*m_scenario);
    QStringList rows;
    for (const ReadoutRow& e : extremeReadouts(SeriesExtremes{}, travel))
        rows << toQString(e.name);
    rows << tr("współczynnik dynamiczny") << tr("okres drgań nietłumionych");
    if (ExtremesGrid->verticalHeaderItem(0) == nullptr ||
        ExtremesGrid->verticalHeaderItem(0)->text() != rows.front() ||
        ExtremesGrid->verticalHeaderItem(kExtremeRows)->text() != rows[kExtremeRows])
        ExtremesGrid->setVerticalHeaderLabels(rows);

    const QString fault = tr("błąd");
    const auto readouts = [&](const std::optional<ScenarioResult>& r) {
        return r ? extremeReadouts(r->extremes, travel) : std::vector<ReadoutRow>{};
    };
    const std::vector<ReadoutRow> original = readouts(m_original);
    const std::vector<ReadoutRow> variant = readouts(m_variant);
    const auto runText = [&](const std::vector<ReadoutRow>& r, const std::string& error, int row) {
        if (!r.empty())
            return toQString(r[static_cast<std::size_t>(row)].text);
        return error.empty() ? QString() : fault;
    };
    // Only cells whose text changes are set: each change repaints its cell.
    const auto set = [this](int row, int column, const QString& text, const QString& tip) {
        QTableWidgetItem* item = ExtremesGrid->item(row, column);
        if (item->text() != text)
            item->setText(text);
        if (item->toolTip() != tip)
            item->setToolTip(tip);
    };
    const auto ratioText = [&](std::optional<double> o, std::optional<double> v) {
        // No ratio to an extreme of 0 (a velocity starting from rest, say) or where a run
        // has no value.
        if (o && v && *o != 0)
            return toQString(formatGeneral(*v / *o, kRatioDigits));
        if ((m_original && m_variant) || !m_variantError.empty() || !m_originalError.empty())
            return QStringLiteral("—");
        return QString();
    };
    for (int row = 0; row < kExtremeRows; ++row) {
        set(row, 0, runText(original, m_originalError, row), toQString(m_originalError));
        set(row, 1, runText(variant, m_variantError, row), toQString(m_variantError));
        std::optional<double> o;
        std::optional<double> v;
        if (m_original && m_variant) {
            o = original[static_cast<std::size_t>(row)].value;
            v = variant[static_cast<std::size_t>(row)].value;
        }
        set(row, 2, ratioText(o, v), QString());
    }
    // The dynamic factor and the period, as the dynamics window writes them.
    const auto dynamicsText = [&](const std::optional<ScenarioResult>& r, const DynamicsView& d,
                                  const std::string& error, bool factor) {
        if (!r)
            return error.empty() ? QString() : fault;
        const QString& text = factor ? d.dynamicFactor : d.period;
        return text.isEmpty() ? QStringLiteral("—") : text;
    };
    for (int k = 0; k < 2; ++k) {
        const bool factor = k == 0;
        const int row = kExtremeRows + k;
        set(row, 0, dynamicsText(m_original, m_originalDynamics, m_originalError, factor),
            toQString(m_originalError));
        set(row, 1, dynamicsText(m_variant, m_variantDynamics, m_variantError, factor),
            toQString(m_variantError));
        const auto value = [&](const DynamicsView& d) {
            return factor ? d.dynamicFactorValue : d.periodValue;
        };
        set(row, 2,
            m_original && m_variant ? ratioText(value(m_originalDynamics), value(m_variantDynamics))
                                    : ratioText(std::nullopt, std::nullopt),
            QString());
    }
}

void WhatIfWindow::showStatus() {
    QString text;
    if (!m_inputError.empty())
        text = tr("Nie przyjęto wartości: %1").arg(toQString(inPolish(m_inputError, coreLookup)));
    else if (!m_variantError.empty())
        text =
            tr("Wariant nie dał wyniku: %1").arg(toQString(inPolish(m_variantError, coreLookup)));
    else if (!m_originalError.empty())
        text =
            tr("Oryginał nie dał wyniku: %1").arg(toQString(inPolish(m_originalError, coreLookup)));
    else if (!m_scenario)
        text = tr("Okno wyników nie pokazało jeszcze żadnego przebiegu.");
    else if (ropeParameter())
        text = tr("Długość liny zmienia tylko kołysanie ładunku: przebiegi są te same, jego "
                  "zmiany pokazuje zakładka „Wpływ parametru”.");
    if (StatusLabel->text() == text)
        return;
    StatusLabel->setText(text);
    // A reader hears the line when it changes, wherever the focus is.
    announceNameChange(StatusLabel);
}

// ---------------------------------------------------------------- language

void WhatIfWindow::retranslate() {
    setWindowTitle(tr("Zmiana parametru"));
    ParamLabel->setText(tr("Parametr:"));
    ParamList->setAccessibleName(ParamLabel->text());
    ValueLabel->setText(tr("Wartość:"));
    ParamEdit->setAccessibleName(ValueLabel->text());
    RestoreButton->setText(tr("Przywróć"));
    RestoreButton->setToolTip(tr("Wartość parametru z danych okna wyników"));
    SaveVariantButton->setText(tr("Zapisz wariant..."));
    SaveVariantButton->setToolTip(tr("Zapisuje dane z tą wartością parametru jako plik danych"));
    // Named for a reader; its description gives the range of the end labels.
    ParamSlider->setAccessibleName(tr("Wartość parametru (suwak)"));
    describeSlider();
    ViewTabs->setAccessibleName(tr("Widok wykresu"));
    ViewTabs->setTabText(0, tr("&Przebieg w czasie"));
    ViewTabs->setTabText(1, tr("&Wpływ parametru"));
    VariantChart->setAccessibleName(tr("Wykres wariantu na tle oryginału"));
    StudyChartView->setAccessibleName(tr("Wykres wpływu parametru"));
    StudyNoteLabel->setAccessibleName(tr("Uwagi do badania"));
    StudyFigureLabel->setText(tr("Wielkość na wy&kresie:"));
    StudyFigureList->setAccessibleName(StudyFigureLabel->text());
    SaveStudyButton->setText(tr("Zapisz &badanie..."));
    SaveStudyButton->setAccessibleName(tr("Zapisz badanie jako plik CSV"));
    SaveStudyButton->setToolTip(tr("Zapisuje %1 wierszy badania (wartość, krok, ekstrema, "
                                   "współczynniki, okres, ocena) jako plik CSV z przecinkiem "
                                   "dziesiętnym")
                                    .arg(kStudyPoints));
    ExtremesGrid->setHorizontalHeaderLabels(
        {tr("oryginał"), tr("wariant"), tr("wariant / oryginał")});
    ExtremesGrid->setAccessibleName(tr("Ekstrema oryginału i wariantu"));
}

void WhatIfWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        runGuarded([this] { retranslateState(); });
    QWidget::changeEvent(event);
}

// The texts made of the window's state: the parameter list (its pick kept), the charts'
// titles, the table, the study's note and the status line; nothing is run again.
void WhatIfWindow::retranslateState() {
    retranslate();
    if (m_haveWorking) {
        const QSignalBlocker block(ParamList);
        const Mechanism m = m_working.mechanism;
        for (int i = 0; i < studyParameterCount(m) && i < ParamList->count(); ++i)
            ParamList->setItemText(i, trCore(studyParameterLabel(m, i).data()));
        const std::vector<StudyFigure> figures = studyFiguresOf(m);
        for (std::size_t i = 0;
             i < figures.size() && static_cast<int>(i) < StudyFigureList->count(); ++i)
            StudyFigureList->setItemText(static_cast<int>(i),
                                         trCore(studyFigureRow(figures[i]).name));
    }
    m_chart->retranslate();
    if (m_scenario) {
        // drawCurves titles the chart itself (the series as variant and original).
        const Scenario s = *m_scenario;
        m_chart->setTitleText(scenarioChartTitle(s));
        for (int n = 1; n <= ResultsChart::kSeriesCount; ++n) {
            m_chart->setSeriesTitle(n, tr("%1 (wariant)").arg(scenarioSeriesTitle(s, n)));
            m_chart->setComparisonTitle(n, tr("%1 (oryginał)").arg(scenarioSeriesTitle(s, n)));
        }
    }
    if (m_original)
        retextDynamicsView(m_originalDynamics);
    if (m_variant)
        retextDynamicsView(m_variantDynamics);
    fillExtremesTable();
    m_study->retranslate();
    if (m_haveWorking && !m_study->parameterName().isEmpty())
        m_study->setParameterName(
            trCore(studyParameterLabel(m_working.mechanism, m_field).data()).trimmed());
    if (!StudyNoteLabel->text().isEmpty())
        showStudyNote();
    showStatus();
}

void WhatIfWindow::describeSlider() {
    ParamSlider->setAccessibleDescription(
        tr("od %1 do %2").arg(LowestLabel->text(), HighestLabel->text()));
}

void WhatIfWindow::showStudyNote() {
    QString note = tr("%1 wartości parametru na skali suwaka").arg(m_studyRows.size());
    if (m_studyFaulted > 0)
        note += tr("; pominięte (obliczenia przerwał błąd): %1").arg(m_studyFaulted);
    if (m_studyWithout > 0)
        note += trCore(studyFigureRow(m_figure).withoutNote).arg(m_studyWithout);
    StudyNoteLabel->setText(note + QLatin1Char('.'));
}

// ---------------------------------------------------------------- window events

bool WhatIfWindow::eventFilter(QObject* watched, QEvent* event) {
    // Hidden with the results window (its "Zamknij" or its close button).
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    // The three columns of the table share its width.
    if (watched == ExtremesGrid->viewport() && event->type() == QEvent::Resize) {
        const int width = static_cast<QResizeEvent*>(event)->size().width();
        for (int c = 0; c < 3; ++c)
            ExtremesGrid->setColumnWidth(c, (width * (c + 1)) / 3 - (width * c) / 3);
    }
    return QWidget::eventFilter(watched, event);
}

void WhatIfWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, as the title-bar button does (it is only hidden).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WhatIfWindow::showEvent(QShowEvent* event) {
    // The first showing places the window over the middle of the results window; later
    // it comes back where the user left it.
    if (!m_placed && parentWidget()) {
        // Not larger than nine tenths of the screen, so that it can lie over the middle.
        if (const QScreen* screen = parentWidget()->screen()) {
            const QSize room = screen->availableGeometry().size() * 9 / 10;
            resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
        }
        centerOnWindow(this, parentWidget());
        m_placed = true;
    }
    QWidget::showEvent(event);
    requestUpdate();
}

} // namespace kolvera::ui
