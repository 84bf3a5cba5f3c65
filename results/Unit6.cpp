#include "results/Unit6.h"

#include "drawing/chartrun.h"
#include "drawing/chartview.h"
#include "drawing/report.h"
#include "records/params.h"
#include "model/hoist.h"
#include "model/runs.h"
#include "model/travel.h"
#include "analysis/arrays.h"
#include "results/chartactions.h"
#include "results/dynamicswindow.h"
#include "results/resultsdynamics.h"
#include "results/swaywindow.h"
#include "analysis/sway.h"
#include "analysis/readouts.h"
#include "results/resultfiles.h"
#include "analysis/run.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/registry.h"
#include "ui/text.h"
#include "results/whatif.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <exception>
#include <string>

using kolvera::InputMode;
using kolvera::Results;
using kolvera::Scenario;
using kolvera::StepCount;
using kolvera::ui::formFont;
using kolvera::ui::guarded;
using kolvera::ui::runGuarded;
using kolvera::ui::setCaption;

namespace {

constexpr int kClientWidth = kolvera::ui::kResultsChartWidth;
constexpr int kPanelHeight = 168;
constexpr int kClientHeight = kPanelHeight + kolvera::ui::kResultsChartHeight;

template <std::size_t N>
void addItems(QComboBox* box, const std::array<kolvera::ReadoutItem, N>& items) {
    for (const kolvera::ReadoutItem& item : items)
        box->addItem(QString::fromUtf8(item.text.data(), static_cast<int>(item.text.size())));
    box->setCurrentIndex(-1);
}

// The caption of a mechanism's radio button 1..3, empty for a button it does not use.
QString radioCaption(kolvera::Mechanism m, int radio) {
    Scenario s{};
    if (!kolvera::scenarioOfRadio(m, radio, s))
        return {};
    return kolvera::ui::trCore(kolvera::scenarioRow(s).caption);
}

// The scenario that radio button 1..3 selects in input mode `mode`; false when the mode
// names no mechanism.
bool radioScenario(kolvera::InputModeValue mode, int radio, Scenario& s) {
    if (kolvera::isTravelMode(mode))
        return kolvera::scenarioOfRadio(kolvera::Mechanism::Travel, radio, s);
    if (kolvera::isHoistMode(mode))
        return kolvera::scenarioOfRadio(kolvera::Mechanism::Hoisting, radio, s);
    return false;
}

} // namespace

TForm6::TForm6(QWidget* parent)
    : kolvera::ui::FormBase(parent), m_chart(std::make_unique<kolvera::ui::ResultsChart>()) {
    setObjectName(QStringLiteral("TForm6"));
    setFont(formFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(pal);
    setAutoFillBackground(true);

    createControls();
    m_dynamics = std::make_unique<kolvera::ui::ResultsDynamics>(this, *m_chart,
                                                                [this] { return shownRun(); });
    retranslate();

    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    kolvera::ui::centerOnScreen(this);
    setWindowState(Qt::WindowMaximized);
    layoutTopLevel();
}

TForm6::~TForm6() {
    // The dynamics window goes first (see ResultsDynamics).
    m_dynamics.reset();
    delete m_sway;
    m_sway = nullptr;
    // The view's scene owns the chart item: delete the view first so the chart goes
    // with it and the chart object below finds nothing left to delete.
    delete Chart1;
    Chart1 = nullptr;
}

void TForm6::createControls() {
    createMenus();
    createPanel();
    createScenarioButtons();
    createSeriesBoxes();
    createReadouts();
    createSlider();
    createChart();
}

void TForm6::createMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Plik1 = MainMenu1->addMenu(QString());
    Plik1->setObjectName(QStringLiteral("Plik1"));
    Zamknij1 = Plik1->addAction(QString());
    Zamknij1->setObjectName(QStringLiteral("Zamknij1"));
    createFileActions();
    Zamknij2 = Plik1->addAction(QString());
    Zamknij2->setObjectName(QStringLiteral("Zamknij2"));
    connect(Zamknij1, &QAction::triggered, this, guarded(this, &TForm6::Zamknij1Click));
    connect(Zamknij2, &QAction::triggered, this, guarded(this, &TForm6::Zamknij2Click));
    Analiza1 = MainMenu1->addMenu(QString());
    Analiza1->setObjectName(QStringLiteral("Analiza1"));
    Zmianaparametru1 = Analiza1->addAction(QString());
    Zmianaparametru1->setObjectName(QStringLiteral("Zmianaparametru1"));
    connect(Zmianaparametru1, &QAction::triggered, this,
            guarded(this, &TForm6::Zmianaparametru1Click));
    Wskaznikidynamiczne1 = Analiza1->addAction(QString());
    Wskaznikidynamiczne1->setObjectName(QStringLiteral("Wskaznikidynamiczne1"));
    connect(Wskaznikidynamiczne1, &QAction::triggered, this,
            guarded(this, &TForm6::Wskaznikidynamiczne1Click));
    Kolysanieladunku1 = Analiza1->addAction(QString());
    Kolysanieladunku1->setObjectName(QStringLiteral("Kolysanieladunku1"));
    connect(Kolysanieladunku1, &QAction::triggered, this,
            guarded(this, &TForm6::Kolysanieladunku1Click));
}

void TForm6::createPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);

    // Frames are drawn first so that the radio buttons (children of the panel, one
    // exclusive set) lie on top of RadioGroup1.
    const QFont normal = formFont(11);
    const QFont bold = formFont(11, true);
    auto frame = [&](const char* name, QRect geometry, const QFont& font) {
        return kolvera::ui::makeGroupBox(Panel1, name, QString(), geometry, font);
    };
    RadioGroup1 = frame("RadioGroup1", {49, 8, 200, 97}, bold);
    GroupBox1 = frame("GroupBox1", {288, 8, 217, 97}, bold);
    GroupBox2 = frame("GroupBox2", {544, 8, 209, 97}, bold);
    GroupBox3 = frame("GroupBox3", {792, 8, 193, 97}, bold);
    GroupBox4 = frame("GroupBox4", {48, 112, 937, 49}, normal);
    // Each mechanism shows its own lists and buttons at the same places: a reader finds
    // only those shown.
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(RadioGroup1),
                       static_cast<QWidget*>(GroupBox3)})
        kolvera::ui::exposeShownChildrenOnly(w);
}

void TForm6::createScenarioButtons() {
    auto radio = [&](const char* name, QRect geometry) {
        return kolvera::ui::makeRadio(Panel1, name, QString(), geometry, formFont(11));
    };
    RadioButton1 = radio("RadioButton1", {64, 32, 113, 17});
    RadioButton2 = radio("RadioButton2", {64, 56, 177, 17});
    RadioButton3 = radio("RadioButton3", {64, 80, 177, 17});
    // Children of the panel, so that a caption longer than the frame is not cut at its
    // edge; a reader finds them in the frame, which names them.
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        kolvera::ui::setAccessibleFrame(b, RadioGroup1);
    RadioButton1->setChecked(true);
    RadioButton3->hide();
    // A radio button's handler runs when it becomes selected (by a click or by code);
    // a click on the selected button changes nothing.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runGuarded([this] { RadioButton1Click(); });
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runGuarded([this] { RadioButton2Click(); });
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runGuarded([this] { RadioButton3Click(); });
    });
}

void TForm6::createSeriesBoxes() {
    auto check = [&](const char* name, QRect geometry) {
        return kolvera::ui::makeCheckBox(GroupBox1, name, QString(), geometry, formFont(11));
    };
    CheckBox1 = check("CheckBox1", {16, 16, 177, 17});
    CheckBox2 = check("CheckBox2", {16, 32, 185, 17});
    CheckBox3 = check("CheckBox3", {16, 48, 169, 17});
    CheckBox4 = check("CheckBox4", {16, 72, 169, 17});
    connect(CheckBox1, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox1Click));
    connect(CheckBox2, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox2Click));
    connect(CheckBox3, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox3Click));
    connect(CheckBox4, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox4Click));
}

void TForm6::createReadouts() {
    const QFont normal = formFont(11);
    auto list = [&](const char* name, QWidget* parent, QPoint at) {
        return kolvera::ui::makeList(parent, name, QRect(at, QSize(121, 21)), normal);
    };
    auto readout = [&](const char* name, QWidget* parent, QPoint at) {
        return kolvera::ui::makeReadout(parent, name, QRect(at, QSize(121, 21)), normal);
    };
    // The coefficients: the travel and the hoisting list at the same place, one shown.
    ComboBox1 = list("ComboBox1", Panel1, {592, 32});
    addItems(ComboBox1, kolvera::kTravelCoefficientItems);
    ComboBox4 = list("ComboBox4", Panel1, {592, 32});
    addItems(ComboBox4, kolvera::kHoistCoefficientItems);
    Edit8 = readout("Edit8", Panel1, {592, 64});
    // The extremes, likewise.
    ComboBox2 = list("ComboBox2", GroupBox3, {40, 24});
    addItems(ComboBox2, kolvera::kTravelExtremeItems);
    ComboBox3 = list("ComboBox3", GroupBox3, {40, 24});
    addItems(ComboBox3, kolvera::kHoistExtremeItems);
    Edit1 = readout("Edit1", GroupBox3, {40, 56});
    // Only a pick by the user shows a value; items set by code raise nothing.
    connect(ComboBox1, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox1Click));
    connect(ComboBox2, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox2Click));
    connect(ComboBox3, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox3Click));
    connect(ComboBox4, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox4Click));
    // The frames sit under the controls that lie over them.
    GroupBox2->lower();
    RadioGroup1->lower();
}

void TForm6::createSlider() {
    const QFont normal = formFont(11);
    Label1 = kolvera::ui::makeLabel(GroupBox4, "Label1", QString(), {128, 16});
    Label1->setFont(normal);
    Label2 = kolvera::ui::makeLabel(GroupBox4, "Label2", QString(), {888, 16});
    Label2->setFont(normal);

    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox4);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(168, 8, 713, 33);
    TrackBar1->setRange(1, 25);
    TrackBar1->setValue(1);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(100);
    connect(TrackBar1, &QSlider::valueChanged, this, guarded(this, &TForm6::TrackBar1Change));
}

void TForm6::createChart() {
    Chart1 = new kolvera::ui::ChartView(m_chart->chart(), this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    // The values under the mouse follow the pointer without a button pressed.
    Chart1->viewport()->setMouseTracking(true);
    m_chart->setHoverEnabled(true);
    createChartMenu();
    describeChart();
}

void TForm6::createChartMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](QMenu* menu, const char* name, void (TForm6::*handler)()) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, guarded(this, handler));
        return a;
    };
    Kolorta1 = PopupMenu1->addMenu(QString());
    Kolorta1->setObjectName(QStringLiteral("Kolorta1"));
    Wybierzkolorta1 = item(Kolorta1, "Wybierzkolorta1", &TForm6::Wybierzkolorta1Click);
    Gradient1 = item(Kolorta1, "Gradient1", &TForm6::Gradient1Click);
    Kolorserii1 = PopupMenu1->addMenu(QString());
    Kolorserii1->setObjectName(QStringLiteral("Kolorserii1"));
    pierwszej1 = item(Kolorserii1, "pierwszej1", &TForm6::pierwszej1Click);
    drugiej1 = item(Kolorserii1, "drugiej1", &TForm6::drugiej1Click);
    trzeciej1 = item(Kolorserii1, "trzeciej1", &TForm6::trzeciej1Click);
    Kopiujwykres1 = item(PopupMenu1, "Kopiujwykres1", &TForm6::Kopiujwykres1Click);
    ust1 = item(PopupMenu1, "ust1", &TForm6::ust1Click);
    Drukowaniewykresu1 = item(PopupMenu1, "Drukowaniewykresu1", &TForm6::Drukowaniewykresu1Click);
    Zmianaparametru2 = item(PopupMenu1, "Zmianaparametru2", &TForm6::Zmianaparametru1Click);
    Wskaznikidynamiczne2 =
        item(PopupMenu1, "Wskaznikidynamiczne2", &TForm6::Wskaznikidynamiczne1Click);
    Kolysanieladunku2 = item(PopupMenu1, "Kolysanieladunku2", &TForm6::Kolysanieladunku1Click);
    enableSwayActions();
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({Zapiszdane1, Zapiszwykres1, Zapiszraport1});

    // A right click on the chart opens the pop-up menu where it was clicked. The view
    // hands its viewport's context-menu request on to its own policy.
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Chart1->viewport()->mapToGlobal(pos)); });
}

// ---------------------------------------------------------------- language

void TForm6::retranslate() {
    setWindowTitle(tr("Wykresy wielkości dynamicznych"));
    Plik1->setTitle(tr("&Plik"));
    Zamknij1->setText(tr("&Kopiuj wykres"));
    Zapiszdane1->setText(tr("Zapisz &dane..."));
    Zapiszwykres1->setText(tr("Zapisz &wykres..."));
    Zapiszraport1->setText(tr("Zapisz &raport..."));
    Zamknij2->setText(tr("&Zamknij"));
    Analiza1->setTitle(tr("&Analiza"));
    Zmianaparametru1->setText(tr("&Zmiana parametru..."));
    Wskaznikidynamiczne1->setText(tr("&Wskaźniki dynamiczne..."));
    Kolysanieladunku1->setText(tr("&Kołysanie ładunku..."));

    RadioGroup1->setTitle(tr("Rodzaj wykresu"));
    GroupBox1->setTitle(tr("Serie danych"));
    GroupBox2->setTitle(tr("Wspolczynniki równań ruchu"));
    GroupBox3->setTitle(tr("Ekstrema wykresów"));
    GroupBox4->setTitle(tr("Czas symulacji"));
    setCaption(RadioButton1, radioCaption(kolvera::Mechanism::Travel, 1));
    setCaption(CheckBox4, tr("Skalowanie wykresów"));
    setMechanismCaptions();
    // A reader names each list and its readout after their frame; the lists' items
    // would otherwise lend them the name of whatever is picked.
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox4),
                       static_cast<QWidget*>(Edit8)})
        w->setAccessibleName(GroupBox2->title());
    for (QWidget* w : {static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(ComboBox3),
                       static_cast<QWidget*>(Edit1)})
        w->setAccessibleName(GroupBox3->title());
    Label1->setText(tr("krótki"));
    Label1->adjustSize();
    Label2->setText(tr("długi"));
    Label2->adjustSize();
    TrackBar1->setAccessibleName(GroupBox4->title());
    TrackBar1->setAccessibleDescription(Label1->text() + QStringLiteral(" – ") + Label2->text());

    Kolorta1->setTitle(tr("Kolor tła"));
    Wybierzkolorta1->setText(tr("Wybierz kolor tła"));
    Gradient1->setText(tr("Gradient"));
    Kolorserii1->setTitle(tr("Kolor serii"));
    pierwszej1->setText(tr("pierwszej"));
    drugiej1->setText(tr("drugiej"));
    trzeciej1->setText(tr("trzeciej"));
    Kopiujwykres1->setText(tr("Kopiuj wykres"));
    ust1->setText(tr("Ustawienia drukarki"));
    Drukowaniewykresu1->setText(tr("Drukowanie wykresu"));
    Zmianaparametru2->setText(tr("&Zmiana parametru..."));
    // "Zapisz &wykres..." takes W in the pop-up menu.
    Wskaznikidynamiczne2->setText(tr("W&skaźniki dynamiczne..."));
    // K is "Kopiuj wykres"'s and "Kolor ..."'s first letter.
    Kolysanieladunku2->setText(tr("K&ołysanie ładunku..."));

    // The chart's titles as the last run (or none) set them, and what a reader hears.
    m_chart->retranslate();
    describeChart();
    // The dynamics window, hidden too, in the new language (opening it computes afresh).
    m_dynamics->retranslate();
    if (m_sway && m_lastRun)
        m_sway->setHeading(runHeading());
}

void TForm6::setMechanismCaptions() {
    setCaption(RadioButton2, radioCaption(m_hoistBrakingCaption ? kolvera::Mechanism::Hoisting
                                                                : kolvera::Mechanism::Travel,
                                          2));
    // The third button keeps its caption once given, also while hidden in a travel mode.
    if (m_hoistCaptions || !RadioButton3->text().isEmpty())
        setCaption(RadioButton3, radioCaption(kolvera::Mechanism::Hoisting, 3));
    if (m_hoistCaptions) {
        setCaption(CheckBox1, tr("Siła w linie S"));
        setCaption(CheckBox2, tr("Prędkość liniowa v1 masy m1"));
        setCaption(CheckBox3, tr("Prędkość liniowa v2 masy m2"));
    } else {
        setCaption(CheckBox1, tr("Moment na wale pędnianym"));
        setCaption(CheckBox2, tr("Prędkość kątowa om1 masy m1"));
        setCaption(CheckBox3, tr("Prędkość kątowa om2 masy m2"));
    }
}

void TForm6::layoutTopLevel() {
    const int menuHeight = MainMenu1->sizeHint().height();
    const int w = width();
    MainMenu1->setGeometry(0, 0, w, menuHeight);
    // The panel keeps its height at the top; the chart takes the rest of the client area,
    // whatever the window's size, so its axis title and legend are never cut off and no
    // empty band is left below it.
    Panel1->setGeometry(0, menuHeight, w, kPanelHeight);
    const int chartTop = menuHeight + kPanelHeight;
    Chart1->setGeometry(0, chartTop, w, std::max(height() - chartTop, 0));
}

void TForm6::resizeEvent(QResizeEvent* event) {
    kolvera::ui::FormBase::resizeEvent(event);
    layoutTopLevel();
}

// ---------------------------------------------------------------- show and activation

void TForm6::FormShow() {
    m_hoistBrakingCaption = false;
    kolvera::copyWorkingRecord(InputMode);
    if (kolvera::isTravelMode(InputMode) || kolvera::isHoistMode(InputMode))
        m_shownMode = InputMode;
    if (kolvera::isTravelMode(InputMode)) {
        ComboBox1->show();
        ComboBox2->show();
        ComboBox3->hide();
        ComboBox4->hide();
        RadioButton3->hide();
        m_hoistCaptions = false;
    } else if (kolvera::isHoistMode(InputMode)) {
        m_hoistBrakingCaption = true;
        m_hoistCaptions = true;
        RadioButton3->show();
        ComboBox3->show();
        ComboBox4->show();
        ComboBox1->hide();
        ComboBox2->hide();
    }
    setMechanismCaptions();
    enableSwayActions();
}

void TForm6::FormActivate() {
    // Only the show steps switch the window to another mechanism. A mode the other
    // mechanism's entry form set meanwhile (the hoisting form on every activation, or an
    // "OK" whose modal show this visible window refused) would run that mechanism under
    // these captions: the window keeps the mode it was shown with.
    const bool shownTravel = kolvera::isTravelMode(m_shownMode);
    if ((shownTravel && kolvera::isHoistMode(InputMode)) ||
        (kolvera::isHoistMode(m_shownMode) && kolvera::isTravelMode(InputMode)))
        InputMode = m_shownMode;
    StepCount = 100;
    // The slider, the boxes and (in the run) RadioButton1 are reset without raising
    // their handlers: the start-up run below redraws everything they would have drawn.
    {
        const QSignalBlocker block(TrackBar1);
        TrackBar1->setValue(1);
    }
    m_chart->setGradientVisible(true);
    setAllBoxesChecked();
    if (kolvera::isTravelMode(InputMode))
        runScenario(kolvera::startUpScenario(kolvera::Mechanism::Travel), RunKind::Activation);
    else if (kolvera::isHoistMode(InputMode))
        runScenario(kolvera::startUpScenario(kolvera::Mechanism::Hoisting), RunKind::Activation);
}

// ---------------------------------------------------------------- runs

void TForm6::setAllBoxesChecked() {
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        const QSignalBlocker block(box);
        box->setChecked(true);
    }
}

bool TForm6::currentScenario(Scenario& s) const {
    const int radio = RadioButton3->isChecked() ? 3 : RadioButton2->isChecked() ? 2 : 1;
    return radioScenario(InputMode, radio, s);
}

void TForm6::runScenario(Scenario s, RunKind kind) {
    // A parameter study window follows every run, also one a fault ends early.
    m_lastRun = s;
    m_lastRunComplete = false;
    std::exception_ptr fault;
    try {
        runSteps(s, kind);
    } catch (...) {
        fault = std::current_exception();
    }
    // The dynamics window and the chart's marks follow too, and the chart's description
    // for screen readers, before the parameter study. The run's fault is the one
    // reported; one of these only when the run had none.
    try {
        m_dynamics->refresh();
        refreshSway();
        describeChart();
        emit scenarioRan(s);
    } catch (...) {
        if (!fault)
            throw;
    }
    if (fault)
        std::rethrow_exception(fault);
}

void TForm6::runSteps(Scenario s, RunKind kind) {
    using namespace kolvera;
    const bool travel = isTravel(s);
    // With the dynamics window open, the step check's finer run starts now beside this
    // one (its refresh after the run takes it).
    m_dynamics->runStarting(s);
    // The chart takes the series of this run in one go when the run ends, also when a
    // fault ends it early (then with what the run had drawn so far).
    const ui::ResultsChart::UpdateGroup chartUpdate(*m_chart);

    // 1. every series shown, Series1 scaled
    setAllBoxesChecked();
    setFileActionsEnabled(true);

    // 2. titles; the readouts are emptied so that none shows a value of another run
    m_chart->setScenarioTitles(s);
    if (kind == RunKind::Activation && !RadioButton1->isChecked()) {
        const QSignalBlocker block(RadioButton1);
        RadioButton1->setChecked(true);
    }
    Edit1->clear();
    Edit8->clear();

    // 3. travel arrays zeroed, 4. model, 5. coefficient readout, 6. integration
    if (travel)
        clearTravelResults();
    computeRunCoefficients(s);
    refreshCoefficientReadout(travel, kind);
    integrateRun(s);

    // 7. first drawing pass, extremes read back from the drawn series, extreme readout,
    //    scaling, Series1 redrawn scaled. A flat series makes the scaling divide by zero:
    //    the run ends there, Series1 unscaled; the fields computed before the fault are
    //    kept.
    const ui::SeriesBoxes boxes{CheckBox1->isChecked(), CheckBox2->isChecked(),
                                CheckBox3->isChecked(), CheckBox4->isChecked()};
    m_series1Scaled = false;
    ui::drawRunSeries(*m_chart, s, Results, StepCount, lastTimeStep(s), boxes, LastSeriesExtremes,
                      LastSeriesScaling, [&] {
                          m_lastRunComplete = true;
                          refreshExtremeReadout(travel, kind);
                      });
    m_series1Scaled = boxes.scaled;
}

double TForm6::lastTimeStep(Scenario s) {
    // The time step of the mechanism's last run: the arrays hold that run.
    return kolvera::runTimeStep(s, kolvera::LastTravelCoefficients, kolvera::LastHoistCoefficients);
}

void TForm6::drawSeries1(Scenario s, bool scaled) {
    kolvera::ui::drawSeries1(*m_chart, s, Results, StepCount, lastTimeStep(s),
                             CheckBox1->isChecked(),
                             scaled ? &kolvera::LastSeriesScaling : nullptr);
}

void TForm6::drawArraySeries(int n, Scenario s, bool shown) {
    kolvera::ui::drawArraySeries(*m_chart, n, s, Results, StepCount, lastTimeStep(s), shown);
}

// ---------------------------------------------------------------- readouts

void TForm6::refreshCoefficientReadout(bool travel, RunKind kind) {
    QComboBox* list = travel ? ComboBox1 : ComboBox4;
    list->setEnabled(true);
    if (kind == RunKind::Activation)
        list->setCurrentIndex(0);
    travel ? ComboBox1Click() : ComboBox4Click();
}

void TForm6::refreshExtremeReadout(bool travel, RunKind kind) {
    QComboBox* list = travel ? ComboBox2 : ComboBox3;
    list->setEnabled(true);
    if (kind == RunKind::Activation)
        list->setCurrentIndex(0);
    travel ? ComboBox2Click() : ComboBox3Click();
}

void TForm6::ComboBox1Click() {
    std::string text;
    const int index = ComboBox1->currentIndex();
    if (index >= 0 && kolvera::travelCoefficientText(kolvera::LastTravelCoefficients, index, text))
        Edit8->setText(QString::fromStdString(text));
}

void TForm6::ComboBox4Click() {
    std::string text;
    const int index = ComboBox4->currentIndex();
    if (index >= 0 && kolvera::hoistCoefficientText(kolvera::LastHoistCoefficients, index, text))
        Edit8->setText(QString::fromStdString(text));
}

void TForm6::ComboBox2Click() {
    const int index = ComboBox2->currentIndex();
    if (index >= 0)
        Edit1->setText(
            QString::fromStdString(kolvera::extremeText(kolvera::LastSeriesExtremes, index, true)));
}

void TForm6::ComboBox3Click() {
    const int index = ComboBox3->currentIndex();
    if (index >= 0)
        Edit1->setText(QString::fromStdString(
            kolvera::extremeText(kolvera::LastSeriesExtremes, index, false)));
}

// ---------------------------------------------------------------- scenario controls

void TForm6::runRadioScenario(int radio) {
    Scenario s{};
    if (radioScenario(InputMode, radio, s))
        runScenario(s);
    else
        setAllBoxesChecked();
}

void TForm6::RadioButton1Click() {
    runRadioScenario(1);
}

void TForm6::RadioButton2Click() {
    runRadioScenario(2);
}

void TForm6::RadioButton3Click() {
    // Visible in the hoisting modes only, so it does not look at InputMode.
    Scenario s{};
    if (kolvera::scenarioOfRadio(kolvera::Mechanism::Hoisting, 3, s))
        runScenario(s);
}

void TForm6::TrackBar1Change() {
    StepCount = TrackBar1->value() * 100;
    if (RadioButton1->isChecked())
        RadioButton1Click();
    if (RadioButton2->isChecked())
        RadioButton2Click();
    if (RadioButton3->isChecked())
        RadioButton3Click();
}

// ---------------------------------------------------------------- series boxes
// The boxes redraw from the arrays, StepCount and scaling of the last run; they
// recompute neither the extremes nor the scaling and leave the readouts alone.

// Series1's box and the scaling box both redraw Series1 as the two boxes say; the boxes
// of Series2 and Series3 each show or hide their series.
void TForm6::series1BoxClick() {
    Scenario s;
    if (!currentScenario(s))
        return;
    const kolvera::ui::ResultsChart::UpdateGroup chartUpdate(*m_chart);
    if (CheckBox1->isChecked()) {
        // A scaling that fails throws before anything is drawn: Series1 stays as it was.
        drawSeries1(s, CheckBox4->isChecked());
        m_series1Scaled = CheckBox4->isChecked();
    } else {
        m_chart->clearSeries(1);
    }
    m_dynamics->refreshMarks();
}

void TForm6::arraySeriesBoxClick(int n, const QCheckBox* box) {
    Scenario s;
    if (currentScenario(s))
        drawArraySeries(n, s, box->isChecked());
}

void TForm6::CheckBox1Click() {
    series1BoxClick();
    describeChart();
}

void TForm6::CheckBox2Click() {
    arraySeriesBoxClick(2, CheckBox2);
    describeChart();
}

void TForm6::CheckBox3Click() {
    arraySeriesBoxClick(3, CheckBox3);
    describeChart();
}

void TForm6::CheckBox4Click() {
    series1BoxClick();
    describeChart();
}

// A reader hears the chart by its title and, in its description, the series drawn and
// the six extremes of the last run as the extreme readout writes them.
void TForm6::describeChart() {
    QString description;
    QStringList shown;
    for (int n = 1; n <= kolvera::ui::ResultsChart::kSeriesCount; ++n)
        if (m_chart->pointCount(n) > 0)
            shown << m_chart->seriesTitle(n);
    description = shown.isEmpty() ? tr("Wykres bez serii.")
                                  : tr("Serie: %1.").arg(shown.join(QStringLiteral(", ")));
    Scenario s;
    if (m_lastRunComplete && currentScenario(s))
        description += tr(" Ekstrema: %1.")
                           .arg(QString::fromStdString(kolvera::extremesSummary(
                               kolvera::LastSeriesExtremes, kolvera::isTravel(s))));
    const QString name = m_chart->titleText();
    if (Chart1->accessibleName() != name) {
        Chart1->setAccessibleName(name);
        kolvera::ui::announceNameChange(Chart1);
    }
    if (Chart1->accessibleDescription() != description) {
        Chart1->setAccessibleDescription(description);
        kolvera::ui::announceDescriptionChange(Chart1);
    }
}

// ---------------------------------------------------------------- closing

void TForm6::Zamknij2Click() {
    kolvera::ui::Windows& w = kolvera::ui::windows();
    for (kolvera::ui::FormBase* form : {w.form2, w.form3, w.form4, w.form5})
        if (form)
            form->hide();
    m_chart->clearAll();
    m_lastRunComplete = false;
    m_dynamics->clearMarks();
    RadioButton3->hide();
    Edit1->clear();
    Edit8->clear();
    InputMode = kolvera::InputModeValue::None;
    setFileActionsEnabled(false); // the chart is empty, no run is shown
    describeChart();
    hide();
}

// ---------------------------------------------------------------- chart menus
// None of these recomputes or redraws data: they change the chart's look or send the
// chart as it is shown to the clipboard or the printer.

bool TForm6::chooseColor(int dialog, QColor& color) {
    const auto k = static_cast<std::size_t>(dialog - 1);
    QColorDialog*& d = m_colorDialogs[k];
    if (!d) {
        d = new QColorDialog(this);
        d->setObjectName(QStringLiteral("ColorDialog%1").arg(dialog));
    }
    d->setCurrentColor(m_dialogColors[k]);
    // A cancelled dialog changes nothing, not even the colour it starts from next time.
    if (kolvera::ui::runDialog(*d) != QDialog::Accepted)
        return false;
    m_dialogColors[k] = d->currentColor();
    color = m_dialogColors[k];
    return true;
}

void TForm6::Wybierzkolorta1Click() {
    QColor color;
    if (!chooseColor(1, color))
        return;
    // The panel colour shows only with the gradient off.
    m_chart->setPanelColor(color);
    m_chart->setGradientVisible(false);
    lookChanged();
}

void TForm6::Gradient1Click() {
    m_chart->setGradientVisible(true);
    lookChanged();
}

void TForm6::chooseSeriesColor(int n) {
    QColor color;
    if (!chooseColor(n + 1, color))
        return;
    m_chart->setSeriesColor(n, color);
    lookChanged();
}

// The parameter study window draws in the colours chosen here.
void TForm6::lookChanged() {
    if (m_whatIf)
        m_whatIf->setChartLook(kolvera::ui::chartLook(*m_chart));
    if (m_sway)
        m_sway->setChartLook(kolvera::ui::chartLook(*m_chart));
}

void TForm6::pierwszej1Click() {
    chooseSeriesColor(1);
}

void TForm6::drugiej1Click() {
    chooseSeriesColor(2);
}

void TForm6::trzeciej1Click() {
    chooseSeriesColor(3);
}

QSize TForm6::chartSize() const {
    // The view's area inside its one-pixel border, where the chart is laid out (also
    // right while the window is hidden and the view has not been laid out yet).
    return Chart1->contentsRect().size();
}

int TForm6::screenDpi() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? qRound(s->logicalDotsPerInch()) : 96;
}

void TForm6::copyChart() {
    kolvera::ui::copyChartToClipboard(*m_chart, chartSize(), screenDpi());
}

void TForm6::Kopiujwykres1Click() {
    copyChart();
}

void TForm6::Zamknij1Click() {
    copyChart();
}

QPrinter& TForm6::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TForm6::ust1Click() {
    kolvera::ui::setUpPrinter(printer(), this);
}

void TForm6::Drukowaniewykresu1Click() {
    QPrintDialog dialog(&printer(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (kolvera::ui::runDialog(dialog) != QDialog::Accepted)
        return;
    kolvera::ui::printChart(*m_chart, chartSize(), printer());
}

// ---------------------------------------------------------------- files
// The shown run, the chart as shown and the report, each saved whole or not at all; a
// failure reaches the error box through the handler boundary and changes nothing.

void TForm6::createFileActions() {
    auto item = [this](const char* name, QKeySequence key, void (TForm6::*handler)()) {
        QAction* a = Plik1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setEnabled(false); // until the window's first run
        connect(a, &QAction::triggered, this, guarded(this, handler));
        return a;
    };
    Zapiszdane1 =
        item("Zapiszdane1", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm6::Zapiszdane1Click);
    Zapiszwykres1 = item("Zapiszwykres1", QKeySequence(), &TForm6::Zapiszwykres1Click);
    Zapiszraport1 =
        item("Zapiszraport1", QKeySequence(Qt::CTRL | Qt::Key_R), &TForm6::Zapiszraport1Click);
    Plik1->addSeparator();
}

void TForm6::setFileActionsEnabled(bool on) {
    for (QAction* a : {Zapiszdane1, Zapiszwykres1, Zapiszraport1})
        a->setEnabled(on);
}

void TForm6::Zapiszdane1Click() {
    Scenario s;
    if (!currentScenario(s))
        return;
    if (const auto target = kolvera::ui::askSaveTarget(this, kolvera::ui::ResultFileKind::Data))
        kolvera::ui::saveRunData(target->path, s, Results, StepCount, lastTimeStep(s));
}

void TForm6::Zapiszwykres1Click() {
    if (const auto target = kolvera::ui::askSaveTarget(this, kolvera::ui::ResultFileKind::Chart))
        kolvera::ui::exportChart(*m_chart, target->path, target->format, chartSize(), screenDpi());
}

void TForm6::Zapiszraport1Click() {
    using namespace kolvera;
    Scenario s;
    if (!currentScenario(s))
        return;
    const auto target = ui::askSaveTarget(this, ui::ResultFileKind::Report);
    if (!target)
        return;
    // The working record of the shown mechanism, as the runs read it.
    ui::ReportRecord record;
    record.record = workingRecord(mechanismOf(s));
    record.source = ui::recordSource(isTravel(s) ? TravelWorkOrigin : HoistWorkOrigin);
    ui::ReportOptions options;
    options.steps = StepCount;
    options.look = ui::chartLook(*m_chart);
    options.made = QDateTime::currentDateTime();
    // The sway pages once the sway window has set a rope length.
    options.ropeLength = SwayRopeLength;
    ui::saveReportFile(target->path, {record}, options);
}

// ---------------------------------------------------------------- parameter study

void TForm6::Zmianaparametru1Click() {
    if (!m_whatIf) {
        m_whatIf = new kolvera::ui::WhatIfWindow(this);
        connect(this, &TForm6::scenarioRan, m_whatIf, &kolvera::ui::WhatIfWindow::followRun);
        lookChanged();
    }
    if (m_lastRun)
        m_whatIf->followRun(*m_lastRun);
    m_whatIf->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        m_whatIf->raise();
    m_whatIf->activateWindow();
}

// ---------------------------------------------------------------- dynamics

void TForm6::Wskaznikidynamiczne1Click() {
    m_dynamics->open();
    // The window's button moves the slider; the slider's own handler runs the scenario.
    connect(m_dynamics->window(), &kolvera::ui::DynamicsWindow::sliderPositionWanted, TrackBar1,
            &QSlider::setValue, Qt::UniqueConnection);
}

kolvera::ui::DynamicsWindow* TForm6::dynamicsWindow() const {
    return m_dynamics->window();
}

kolvera::ui::ResultsDynamics::ShownRun TForm6::shownRun() const {
    kolvera::ui::ResultsDynamics::ShownRun shown;
    shown.scenario = m_lastRun;
    shown.complete = m_lastRunComplete;
    shown.radio = RadioButton3->isChecked()   ? RadioButton3
                  : RadioButton2->isChecked() ? RadioButton2
                                              : RadioButton1;
    shown.series1Unscaled = CheckBox1->isChecked() && !m_series1Scaled;
    shown.series1Scaled = CheckBox1->isChecked() && m_series1Scaled;
    shown.sliderSteps = TrackBar1->maximum() * 100;
    return shown;
}

// ---------------------------------------------------------------- sway

void TForm6::Kolysanieladunku1Click() {
    if (!m_sway) {
        m_sway = new kolvera::ui::SwayWindow(this);
        m_sway->setChartLook(kolvera::ui::chartLook(*m_chart));
    }
    // Filled before it is shown, so that it is placed at its full size.
    refreshSway(true);
    m_sway->open();
}

void TForm6::enableSwayActions() {
    // The sway of the load belongs to the travel mechanism.
    const bool travel = kolvera::isTravelMode(m_shownMode);
    Kolysanieladunku1->setEnabled(travel);
    if (Kolysanieladunku2)
        Kolysanieladunku2->setEnabled(travel);
}

QString TForm6::runHeading() const {
    const QRadioButton* radio = RadioButton3->isChecked()   ? RadioButton3
                                : RadioButton2->isChecked() ? RadioButton2
                                                            : RadioButton1;
    return tr("%1, %2 kroków").arg(radio->text()).arg(StepCount);
}

void TForm6::refreshSway(bool opening) {
    using namespace kolvera;
    if (!m_sway || (!opening && !m_sway->isVisible()))
        return; // computed only for the window: a run with it closed costs nothing more
    if (!m_lastRun) {
        m_sway->showNoRun(QString(), tr("Okno wykresów nie pokazało jeszcze żadnego przebiegu."));
        return;
    }
    const Scenario s = *m_lastRun;
    if (!isTravel(s)) {
        m_sway->showNoRun(runHeading(), ui::trCore(kSwayTravelOnlyText));
        return;
    }
    if (!m_lastRunComplete) {
        m_sway->showNoRun(runHeading(),
                          tr("Obliczenia przebiegu przerwał błąd: nie ma kołysania ładunku."));
        return;
    }
    // The run's own record and coefficients (its scenario's form).
    m_sway->showRun(runHeading(), s, TravelWorkParams, LastTravelCoefficients,
                    std::clamp(StepCount, 0, kMaxRunSteps));
}
