// The window "Kołysanie ładunku" of the results window, driven offscreen: its menu items
// (travel only), where it opens and how it closes, that it follows the runs with the core's
// figures (and computes nothing while closed), the rope length it is given and keeps, a run
// too short and what to do about it, its chart, copy and file, and the report's sway pages.
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "drawing/swaychart.h"
#include "records/params.h"
#include "records/topics.h"
#include "model/travel.h"
#include "results/Unit6.h"
#include "results/swaywindow.h"
#include "analysis/sway.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <string_view>

using namespace kolvera;
using kolvera::ui::SwayWindow;

namespace {

// Pages of a PDF: its "/Type /Page" objects (not the "/Type /Pages" tree).
int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    int pages = 0;
    for (qsizetype at = 0; (at = pdf.indexOf("/Type /Page", at)) >= 0; at += 11)
        if (pdf.mid(at + 11, 1) != "s")
            ++pages;
    return pages;
}

} // namespace

class TestSwayWindow : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    QTemporaryDir dir;
    QString chosenFile; // what the stand-in user picks in a save dialog

    SwayWindow* openSway() {
        form->findChild<QAction*>(QStringLiteral("Kolysanieladunku1"))->trigger();
        SwayWindow* w = form->swayWindow();
        if (!w)
            qFatal("no sway window");
        return w;
    }
    // The sway of the working travel record's run, as the window should show it.
    static SwayAnalysis expected(Scenario s, int steps, double rope) {
        const TravelParams p = TravelWorkParams;
        return analyseSway(s, p,
                           computeTravelCoefficients(p, s == Scenario::TravelStartUp
                                                            ? TravelForm::StartUp
                                                            : TravelForm::Braking),
                           steps, rope);
    }
    QStringList shownRows(SwayWindow* w) {
        auto* grid = child<QTableWidget>(w, "SwayGrid");
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r)
            rows << grid->item(r, 0)->text() + '|' + grid->item(r, 1)->text() + '|' +
                        grid->item(r, 2)->text();
        return rows;
    }
    static QStringList rowsOf(const SwayAnalysis& a) {
        QStringList rows;
        for (const DynamicsRow& r : swayRows(a.figures))
            rows << QString::fromStdString(r.name + '|' + r.value + '|' + r.unit);
        return rows;
    }
    QString notes(SwayWindow* w) { return child<QLabel>(w, "NotesLabel")->text(); }
    void typeRope(SwayWindow* w, const QString& text) {
        auto* edit = child<QLineEdit>(w, "RopeEdit");
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        recordMessageBoxes();
        ui::setDialogRunner([this](QDialog& d) {
            auto* f = qobject_cast<QFileDialog*>(&d);
            if (!f || chosenFile.isEmpty())
                return int(QDialog::Rejected);
            f->selectFile(chosenFile);
            d.done(QDialog::Accepted);
            return f->result();
        });
    }

    void init() {
        SwayRopeLength.reset();
        chosenFile.clear();
        showOnTravelTopic1();
    }

    void cleanup() {
        destroyResultsWindow();
        SwayRopeLength.reset();
    }

    void menusOpenOneWindowForTravelOnly() {
        QAction* main = child<QAction>("Kolysanieladunku1");
        QAction* popup = child<QAction>("Kolysanieladunku2");
        QCOMPARE(main->text(), QString::fromUtf8("&Kołysanie ładunku..."));
        QCOMPARE(popup->text(), QString::fromUtf8("K&ołysanie ładunku..."));
        QVERIFY(child<QMenu>("Analiza1")->actions().contains(main));
        QVERIFY(child<QMenu>("PopupMenu1")->actions().contains(popup));
        QVERIFY(main->isEnabled() && popup->isEnabled());
        // No window until asked for; then one, from either menu.
        QVERIFY(!form->swayWindow());
        popup->trigger();
        SwayWindow* w = form->swayWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Kołysanie ładunku"));
        QCOMPARE(openSway(), w);
        QCOMPARE(form->findChildren<SwayWindow*>().size(), 1);
        for (const char* name :
             {"RopeEdit", "SwayGrid", "NotesLabel", "SwayChartView", "CopyButton",
              "SaveChartButton", "CloseButton"})
            QVERIFY2(!child<QWidget>(w, name)->accessibleName().isEmpty(), name);
        QVERIFY(!w->accessibleName().isEmpty());
        QCOMPARE(child<QLineEdit>(w, "RopeEdit")->accessibleName(),
                 QString::fromUtf8("Długość liny [m]"));

        // A hoisting showing: the items are disabled, and the open window says why it
        // shows nothing.
        destroyResultsWindow();
        HoistKeyboardParams = convertHoistTopic(3);
        InputMode = InputModeValue::HoistKeyboard;
        createResultsWindow();
        form->showModeless();
        QVERIFY(!child<QAction>("Kolysanieladunku1")->isEnabled());
        QVERIFY(!child<QAction>("Kolysanieladunku2")->isEnabled());
        // The window as a travel showing left it open, the results window then shown for
        // hoisting: it follows with the reason.
        destroyResultsWindow();
        showOnTravelTopic1();
        w = openSway();
        HoistKeyboardParams = convertHoistTopic(3);
        InputMode = InputModeValue::HoistKeyboard;
        form->hide();
        form->showModeless();
        w->open();
        child<QRadioButton>("RadioButton2")->click();
        QCOMPARE(child<QTableWidget>(w, "SwayGrid")->rowCount(), 0);
        QCOMPARE(notes(w), QString::fromUtf8("Kołysanie ładunku liczy się dla mechanizmu jazdy."));
        QVERIFY(!child<QAction>("Kolysanieladunku1")->isEnabled());
    }

    void opensCentredClosesAndKeepsItsPlace() {
        form->setWindowState(Qt::WindowNoState);
        form->setGeometry(60, 40, 1200, 800);
        SwayWindow* w = openSway();
        // Centred on the results window, kept on the screen (the offscreen one is small).
        const QRect area = form->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        const QPoint ownerCentre = form->frameGeometry().center();
        const int left = std::clamp(ownerCentre.x() - frame.width() / 2, area.left(),
                                    std::max(area.left(), area.right() - frame.width()));
        const int top = std::clamp(ownerCentre.y() - frame.height() / 2, area.top(),
                                   std::max(area.top(), area.bottom() - frame.height()));
        QVERIFY2(std::abs(frame.left() - left) <= 2 && std::abs(frame.top() - top) <= 2,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(frame.left())
                                .arg(frame.top())
                                .arg(left)
                                .arg(top)));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        openSway();
        w->move(w->pos() + QPoint(23, 17));
        const QPoint moved = w->pos();
        child<QPushButton>(w, "CloseButton")->click();
        QVERIFY(!w->isVisible());
        openSway();
        QCOMPARE(w->pos(), moved);
        form->hide();
        QVERIFY(!w->isVisible());
    }

    void followsTheRunsWithTheCoresFigures() {
        SwayWindow* w = openSway();
        // Opened over the activation's start-up of 100 steps: too short (800 are needed).
        QCOMPARE(*SwayRopeLength, kDefaultRopeLength);
        QCOMPARE(child<QLineEdit>(w, "RopeEdit")->text(), QStringLiteral("10"));
        QCOMPARE(shownRows(w), rowsOf(expected(Scenario::TravelStartUp, 100, 10)));
        QVERIFY(child<QLabel>(w, "HeadingLabel")->text().contains(QStringLiteral("100")));
        QVERIFY2(notes(w).contains(QString::fromUtf8(
                     "Przesuń suwak na pozycję 8 (800 kroków) lub dalej.")),
                 qPrintable(notes(w)));
        QCOMPARE(child<QTableWidget>(w, "SwayGrid")->item(3, 1)->text(),
                 QString::fromUtf8("za krótki przebieg"));
        // As the advice says: the slider at 8 reaches the end of the start-up.
        child<QSlider>("TrackBar1")->setValue(8);
        const SwayAnalysis up = expected(Scenario::TravelStartUp, 800, 10);
        QVERIFY(up.figures.coverage.covered);
        QCOMPARE(shownRows(w), rowsOf(up));
        QVERIFY(!notes(w).contains(QString::fromUtf8("Przesuń suwak")));
        // The braking of 2500 steps.
        child<QSlider>("TrackBar1")->setValue(25);
        child<QRadioButton>("RadioButton2")->click();
        const SwayAnalysis down = expected(Scenario::TravelBraking, 2500, 10);
        QCOMPARE(shownRows(w), rowsOf(down));
        QVERIFY(child<QLabel>(w, "HeadingLabel")->text().contains(QStringLiteral("2500")));
        QVERIFY(notes(w).contains(QString::fromUtf8("do przodu")));

        // The chart: the run to the instant, then two periods of the free swing.
        ui::SwayChart& chart = w->swayChart();
        const SwayCurve curve = swayCurve(*down.run);
        QCOMPARE(chart.series(1)->count(), static_cast<int>(curve.run.size()));
        QCOMPARE(chart.series(2)->count(), kSwayFreePoints + 1);
        QCOMPARE(chart.series(2)->at(0).x(), *down.figures.instant.value);
        QVERIFY(chart.series(2)->pen().style() != chart.series(1)->pen().style());
        QCOMPARE(chart.titleText(), QString::fromUtf8("Kołysanie ładunku przy hamowaniu"));

        // "Kopiuj": the table as text, one line per row.
        QGuiApplication::clipboard()->clear();
        child<QPushButton>(w, "CopyButton")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(dynamicsRowsText(swayRows(down.figures))));
        // "Kopiuj wykres": a picture with its SVG, as the results chart's copy.
        child<QAction>(w, "CopyChart1")->trigger();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasImage());
        QVERIFY(copied->hasFormat(QStringLiteral("image/svg+xml")));

        // Closed, the window is left as it was by the runs that follow.
        w->close();
        const QStringList before = shownRows(w);
        child<QSlider>("TrackBar1")->setValue(3);
        QCOMPARE(shownRows(w), before);
        // Opened again: the run shown now.
        openSway();
        QCOMPARE(shownRows(w), rowsOf(expected(Scenario::TravelBraking, 300, 10)));
    }

    void theRopeLengthIsTypedAndKept() {
        child<QSlider>("TrackBar1")->setValue(25);
        SwayWindow* w = openSway();
        typeRope(w, QStringLiteral("12,5"));
        QCOMPARE(*SwayRopeLength, 12.5);
        QCOMPARE(shownRows(w), rowsOf(expected(Scenario::TravelStartUp, 2500, 12.5)));
        QVERIFY(child<QLabel>(w, "RopeStatusLabel")->text().isEmpty());
        // What is not a positive number is said beside the edit and changes nothing.
        const QStringList good = shownRows(w);
        for (const char* bad : {"0", "-3", "", ",", "abc", "0,0", "1e999"}) {
            // As typed, or pasted whole (a typed "1e999" passes 1e99 on the way).
            if (std::string_view(bad) == "1e999")
                emit child<QLineEdit>(w, "RopeEdit")->textEdited(QString::fromLatin1(bad));
            else
                typeRope(w, QString::fromLatin1(bad));
            QVERIFY2(!child<QLabel>(w, "RopeStatusLabel")->text().isEmpty(), bad);
            QCOMPARE(*SwayRopeLength, 12.5);
            QCOMPARE(shownRows(w), good);
        }
        QVERIFY(boxes.empty());
        typeRope(w, QStringLiteral("5"));
        QVERIFY(child<QLabel>(w, "RopeStatusLabel")->text().isEmpty());
        QCOMPARE(shownRows(w), rowsOf(expected(Scenario::TravelStartUp, 2500, 5)));
        // A run uses the length set; so does a results window shown anew (the program runs
        // on): the length is remembered.
        child<QRadioButton>("RadioButton2")->click();
        QCOMPARE(shownRows(w), rowsOf(expected(Scenario::TravelBraking, 2500, 5)));
        destroyResultsWindow();
        showOnTravelTopic1();
        SwayWindow* again = openSway();
        QCOMPARE(child<QLineEdit>(again, "RopeEdit")->text(), QStringLiteral("5"));
        QCOMPARE(shownRows(again), rowsOf(expected(Scenario::TravelStartUp, 100, 5)));
    }

    void beyondTheSliderTheRunnerIsNamed() {
        // Travel topic 2's start-up ends after 10400 steps.
        destroyResultsWindow();
        TravelTopicParams = convertTravelTopic(2);
        InputMode = InputModeValue::TravelTopic;
        createResultsWindow();
        form->showModeless();
        child<QSlider>("TrackBar1")->setValue(25);
        SwayWindow* w = openSway();
        const SwayAnalysis a = expected(Scenario::TravelStartUp, 2500, 10);
        QVERIFY(!a.figures.coverage.covered);
        QCOMPARE(shownRows(w), rowsOf(a));
        QVERIFY2(notes(w).contains(QStringLiteral("kolvera-sim --steps %1 --rope 10")
                                       .arg(*a.figures.coverage.stepsNeeded)),
                 qPrintable(notes(w)));
        // The chart shows what the run computed, no free swing.
        QVERIFY(w->swayChart().series(1)->count() > 0);
        QCOMPARE(w->swayChart().series(2)->count(), 0);
    }

    void aFaultedRunHasNoSway() {
        SwayWindow* w = openSway();
        TravelWorkParams = TravelParams{};
        child<QSlider>("TrackBar1")->setValue(2);
        QCOMPARE(child<QTableWidget>(w, "SwayGrid")->rowCount(), 0);
        QVERIFY(notes(w).contains(QString::fromUtf8("przerwał błąd")));
        QCOMPARE(w->swayChart().series(1)->count(), 0);
    }

    void savesTheChartAndTheReportHasSwayPages() {
        child<QSlider>("TrackBar1")->setValue(10);
        // Before the sway window: the report has no sway pages (1 + 2 pages).
        chosenFile = dir.filePath(QStringLiteral("plain.pdf"));
        child<QAction>("Zapiszraport1")->trigger();
        QCOMPARE(pdfPageCount(chosenFile), 3);

        SwayWindow* w = openSway();
        chosenFile = dir.filePath(QStringLiteral("sway.png"));
        child<QPushButton>(w, "SaveChartButton")->click();
        QImage saved(chosenFile);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), w->chartSize());

        // With a rope length set, a sway page after each scenario's page.
        chosenFile = dir.filePath(QStringLiteral("with-sway.pdf"));
        child<QAction>("Zapiszraport1")->trigger();
        QCOMPARE(pdfPageCount(chosenFile), 5);
        QVERIFY(boxes.empty());
    }
};

KOLVERA_QTEST_MAIN(TestSwayWindow)
#include "test_sway_window.moc"
