#include "results/Unit6.h"

#include "input/params.h"
#include "model/hoist.h"
#include "model/runs.h"
#include "model/travel.h"
#include "results/arrays.h"
#include "results/readouts.h"
#include "ui/application.h"
#include "ui/guard.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <string>

using kolvera::InputMode;
using kolvera::Results;
using kolvera::Scenario;
using kolvera::StepCount;
using kolvera::ui::formFont;
using kolvera::ui::guarded;
using kolvera::ui::runGuarded;

namespace {

constexpr int kClientWidth = 1010;
constexpr int kClientHeight = 628;
constexpr int kPanelHeight = 168;
constexpr int kChartHeight = 530;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Buttons keep their given width unless this platform's font needs a few more pixels
// for the caption; then they grow to the right instead of cutting the caption off.
const char* const kGivenWidth = "givenWidth";

void setCaption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    const int given = button->property(kGivenWidth).toInt();
    button->resize(std::max(given, button->sizeHint().width()), button->height());
}

template <std::size_t N>
void addItems(QComboBox* box, const std::array<kolvera::ReadoutItem, N>& items) {
    for (const kolvera::ReadoutItem& item : items)
        box->addItem(QString::fromUtf8(item.text.data(), static_cast<int>(item.text.size())));
    box->setCurrentIndex(-1);
}

} // namespace

TForm6::TForm6(QWidget* parent)
    : kolvera::ui::FormBase(parent), m_chart(std::make_unique<kolvera::ui::ResultsChart>()) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(utf8("Wykresy wielkości dynamicznych"));
    setFont(formFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(pal);
    setAutoFillBackground(true);

    createControls();

    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    kolvera::ui::centerOnScreen(this);
    setWindowState(Qt::WindowMaximized);
    layoutTopLevel();
}

TForm6::~TForm6() {
    // The view's scene owns the chart item: delete the view first so the chart goes
    // with it and the chart object below finds nothing left to delete.
    delete Chart1;
    Chart1 = nullptr;
}

void TForm6::createControls() {
    const QFont normal = formFont(11);
    const QFont bold = formFont(11, true);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Plik1 = MainMenu1->addMenu(utf8("&Plik"));
    Plik1->setObjectName(QStringLiteral("Plik1"));
    Zamknij1 = Plik1->addAction(utf8("&Kopiuj wykres"));
    Zamknij1->setObjectName(QStringLiteral("Zamknij1"));
    Zamknij2 = Plik1->addAction(utf8("&Zamknij"));
    Zamknij2->setObjectName(QStringLiteral("Zamknij2"));
    connect(Zamknij2, &QAction::triggered, this, guarded(this, &TForm6::Zamknij2Click));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);

    // Frames are drawn first so that the radio buttons (children of the panel, one
    // exclusive set) lie on top of RadioGroup1.
    RadioGroup1 = new QGroupBox(utf8("Rodzaj wykresu"), Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setFont(bold);
    RadioGroup1->setGeometry(49, 8, 200, 97);

    GroupBox1 = new QGroupBox(utf8("Serie danych"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(bold);
    GroupBox1->setGeometry(288, 8, 217, 97);

    GroupBox2 = new QGroupBox(utf8("Wspolczynniki równań ruchu"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFont(bold);
    GroupBox2->setGeometry(544, 8, 209, 97);

    GroupBox3 = new QGroupBox(utf8("Ekstrema wykresów"), Panel1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setFont(bold);
    GroupBox3->setGeometry(792, 8, 193, 97);

    GroupBox4 = new QGroupBox(utf8("Czas symulacji"), Panel1);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(48, 112, 937, 49);

    auto radio = [&](const char* name, const char* text, int x, int y, int w, int h) {
        auto* b = new QRadioButton(Panel1);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(normal);
        b->setGeometry(x, y, w, h);
        b->setProperty(kGivenWidth, w);
        setCaption(b, utf8(text));
        return b;
    };
    RadioButton1 = radio("RadioButton1", "Wykres rozruchu", 64, 32, 113, 17);
    RadioButton2 = radio("RadioButton2", "Wykres hamowania", 64, 56, 177, 17);
    RadioButton3 = radio("RadioButton3", "", 64, 80, 177, 17);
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

    auto check = [&](const char* name, const char* text, int x, int y, int w, int h) {
        auto* b = new QCheckBox(GroupBox1);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(normal);
        b->setGeometry(x, y, w, h);
        b->setProperty(kGivenWidth, w);
        setCaption(b, utf8(text));
        b->setChecked(true);
        return b;
    };
    CheckBox1 = check("CheckBox1", "Moment na wale pędnianym", 16, 16, 177, 17);
    CheckBox2 = check("CheckBox2", "Prędkość kątowa om1 masy m1", 16, 32, 185, 17);
    CheckBox3 = check("CheckBox3", "Prędkość kątowa om2 masy m2", 16, 48, 169, 17);
    CheckBox4 = check("CheckBox4", "Skalowanie wykresów", 16, 72, 169, 17);
    connect(CheckBox1, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox1Click));
    connect(CheckBox2, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox2Click));
    connect(CheckBox3, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox3Click));
    connect(CheckBox4, &QCheckBox::toggled, this, guarded(this, &TForm6::CheckBox4Click));

    auto combo = [&](const char* name, QWidget* parent, int x, int y) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setFont(normal);
        c->setEditable(false);
        c->setGeometry(x, y, 121, 21);
        c->setEnabled(false);
        return c;
    };
    auto readout = [&](const char* name, QWidget* parent, int x, int y) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setFont(normal);
        e->setReadOnly(true);
        e->setGeometry(x, y, 121, 21);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
        e->setPalette(p);
        return e;
    };
    ComboBox1 = combo("ComboBox1", Panel1, 592, 32);
    addItems(ComboBox1, kolvera::kTravelCoefficientItems);
    ComboBox4 = combo("ComboBox4", Panel1, 592, 32);
    addItems(ComboBox4, kolvera::kHoistCoefficientItems);
    Edit8 = readout("Edit8", Panel1, 592, 64);
    ComboBox2 = combo("ComboBox2", GroupBox3, 40, 24);
    addItems(ComboBox2, kolvera::kTravelExtremeItems);
    ComboBox3 = combo("ComboBox3", GroupBox3, 40, 24);
    addItems(ComboBox3, kolvera::kHoistExtremeItems);
    Edit1 = readout("Edit1", GroupBox3, 40, 56);
    // Only a pick by the user shows a value; items set by code raise nothing.
    connect(ComboBox1, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox1Click));
    connect(ComboBox2, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox2Click));
    connect(ComboBox3, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox3Click));
    connect(ComboBox4, &QComboBox::activated, this, guarded(this, &TForm6::ComboBox4Click));
    // The frames sit under the controls that lie over them.
    GroupBox2->lower();
    RadioGroup1->lower();

    Label1 = new QLabel(utf8("krótki"), GroupBox4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(normal);
    Label1->move(128, 16);
    Label1->adjustSize();
    Label2 = new QLabel(utf8("długi"), GroupBox4);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(normal);
    Label2->move(888, 16);
    Label2->adjustSize();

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

    Chart1 = new QChartView(m_chart->chart(), this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Chart1->setLineWidth(1);
    Chart1->setRenderHint(QPainter::Antialiasing, false);
    Chart1->setRubberBand(QChartView::NoRubberBand);
    Chart1->setDragMode(QGraphicsView::NoDrag);
    Chart1->setBackgroundBrush(Qt::white);
}

void TForm6::layoutTopLevel() {
    const int menuHeight = MainMenu1->sizeHint().height();
    const int w = width();
    MainMenu1->setGeometry(0, 0, w, menuHeight);
    // Panel and chart are stacked from the top at full width; what is left below them
    // shows the window's background.
    Panel1->setGeometry(0, menuHeight, w, kPanelHeight);
    Chart1->setGeometry(0, menuHeight + kPanelHeight, w, kChartHeight);
}

void TForm6::resizeEvent(QResizeEvent* event) {
    kolvera::ui::FormBase::resizeEvent(event);
    layoutTopLevel();
}

// ---------------------------------------------------------------- show and activation

void TForm6::FormShow() {
    setCaption(RadioButton2, utf8("Wykres hamowania"));
    kolvera::copyWorkingRecord(InputMode);
    if (kolvera::isTravelMode(InputMode)) {
        ComboBox1->show();
        ComboBox2->show();
        ComboBox3->hide();
        ComboBox4->hide();
        setCaption(RadioButton2, utf8("Wykres hamowania"));
        RadioButton3->hide();
        setCaption(CheckBox1, utf8("Moment na wale pędnianym"));
        setCaption(CheckBox2, utf8("Prędkość kątowa om1 masy m1"));
        setCaption(CheckBox3, utf8("Prędkość kątowa om2 masy m2"));
    } else if (kolvera::isHoistMode(InputMode)) {
        setCaption(RadioButton2, utf8("Wykres hamowania-podnoszenie"));
        setCaption(RadioButton3, utf8("Wykres hamowania-opuszczanie"));
        RadioButton3->show();
        ComboBox3->show();
        ComboBox4->show();
        ComboBox1->hide();
        ComboBox2->hide();
        setCaption(CheckBox1, utf8("Siła w linie S"));
        setCaption(CheckBox2, utf8("Prędkość liniowa v1 masy m1"));
        setCaption(CheckBox3, utf8("Prędkość liniowa v2 masy m2"));
    }
}

void TForm6::FormActivate() {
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
        runScenario(Scenario::TravelStartUp, RunKind::Activation);
    else if (kolvera::isHoistMode(InputMode))
        runScenario(Scenario::HoistStartUp, RunKind::Activation);
}

// ---------------------------------------------------------------- runs

void TForm6::setAllBoxesChecked() {
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        const QSignalBlocker block(box);
        box->setChecked(true);
    }
}

bool TForm6::currentScenario(Scenario& s) const {
    const bool travel = kolvera::isTravelMode(InputMode);
    if (!travel && !kolvera::isHoistMode(InputMode))
        return false;
    if (RadioButton3->isChecked())
        s = Scenario::HoistLowering;
    else if (RadioButton2->isChecked())
        s = travel ? Scenario::TravelBraking : Scenario::HoistLifting;
    else
        s = travel ? Scenario::TravelStartUp : Scenario::HoistStartUp;
    return true;
}

void TForm6::runScenario(Scenario s, RunKind kind) {
    using namespace kolvera;
    const bool travel = isTravel(s);
    // The chart takes the series of this run in one go when the run ends, also when a
    // fault ends it early (then with what the run had drawn so far).
    const ui::ResultsChart::UpdateGroup chartUpdate(*m_chart);

    // 1. every series shown, Series1 scaled
    setAllBoxesChecked();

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
    //    scaling, Series1 redrawn scaled
    drawSeries1(s, false);
    drawArraySeries(2, s, CheckBox2->isChecked());
    drawArraySeries(3, s, CheckBox3->isChecked());
    LastSeriesExtremes = m_chart->readExtremes();
    refreshExtremeReadout(travel, kind);
    // A flat series makes the scaling divide by zero: the run ends there, Series1
    // unscaled; the fields computed before the fault are kept.
    computeSeriesScalingInto(LastSeriesExtremes, LastSeriesScaling);
    if (CheckBox4->isChecked())
        drawSeries1(s, true);
}

void TForm6::drawSeries1(Scenario s, bool scaled) {
    m_chart->setSeriesTitle(1, kolvera::ui::scenarioSeriesTitle(s, 1));
    if (CheckBox1->isChecked())
        m_chart->fillSeries(
            1, kolvera::ui::series1Points(Results, StepCount, s,
                                          scaled ? &kolvera::LastSeriesScaling : nullptr));
    else
        m_chart->clearSeries(1);
}

void TForm6::drawArraySeries(int n, Scenario s, bool shown) {
    if (!shown) {
        m_chart->clearSeries(n);
        return;
    }
    m_chart->fillSeries(n,
                        kolvera::ui::arrayPoints(n == 2 ? Results.a2 : Results.a3, StepCount, s));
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

void TForm6::RadioButton1Click() {
    if (kolvera::isTravelMode(InputMode))
        runScenario(Scenario::TravelStartUp);
    else if (kolvera::isHoistMode(InputMode))
        runScenario(Scenario::HoistStartUp);
    else
        setAllBoxesChecked();
}

void TForm6::RadioButton2Click() {
    if (kolvera::isTravelMode(InputMode))
        runScenario(Scenario::TravelBraking);
    else if (kolvera::isHoistMode(InputMode))
        runScenario(Scenario::HoistLifting);
    else
        setAllBoxesChecked();
}

void TForm6::RadioButton3Click() {
    // Visible in the hoisting modes only, so it does not look at InputMode.
    runScenario(Scenario::HoistLowering);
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

void TForm6::CheckBox1Click() {
    Scenario s;
    if (!currentScenario(s))
        return;
    if (CheckBox1->isChecked())
        drawSeries1(s, CheckBox4->isChecked());
    else
        m_chart->clearSeries(1);
}

void TForm6::CheckBox2Click() {
    Scenario s;
    if (currentScenario(s))
        drawArraySeries(2, s, CheckBox2->isChecked());
}

void TForm6::CheckBox3Click() {
    Scenario s;
    if (currentScenario(s))
        drawArraySeries(3, s, CheckBox3->isChecked());
}

void TForm6::CheckBox4Click() {
    Scenario s;
    if (!currentScenario(s))
        return;
    if (CheckBox1->isChecked())
        drawSeries1(s, CheckBox4->isChecked());
    else
        m_chart->clearSeries(1);
}

// ---------------------------------------------------------------- closing

void TForm6::Zamknij2Click() {
    kolvera::ui::Windows& w = kolvera::ui::windows();
    for (kolvera::ui::FormBase* form : {w.form2, w.form3, w.form4, w.form5})
        if (form)
            form->hide();
    m_chart->clearAll();
    RadioButton3->hide();
    Edit1->clear();
    Edit8->clear();
    InputMode = kolvera::kInputModeNone;
    hide();
}
