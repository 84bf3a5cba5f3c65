// The whole way with the program's real windows: main window -> entry form or topic
// dialog -> results window -> chart, for both mechanisms.
#include "app/startup.h"
#include "forms_fixture.h"
#include "records/topics.h"
#include "qtest_main.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"

#include <QRadioButton>

using namespace fixture;
using kolvera::InputMode;
using kolvera::InputModeValue;

namespace {

// What the chart shows, read while the results window is open.
struct ChartState {
    // The defaults describe a chart that was never read, so a test whose reading step did not run
    // fails on visible instead of passing by accident.
    bool visible = false;
    bool modal = false;
    QStringList titles;
    QList<int> counts;
    // One non-zero y value in any of the three series is enough to set this. It tells a computed
    // run from curves that have the right point count but are flat at zero.
    bool anyNonZero = false;
};

// Returns a copy, so a test can still compare the values after the results window has closed.
ChartState readChart() {
    ChartState s;
    // The cast gives null when form6 is unset or is not a TForm6. The default state then comes
    // back and the caller's visible check fails, with no null pointer followed.
    auto* results = qobject_cast<TForm6*>(kolvera::ui::windows().form6);
    if (!results)
        return s;
    s.visible = results->isVisible();
    s.modal = results->isShownModal();
    // Series are numbered from 1, while the lists filled here start at 0: series 1 lands in
    // titles[0] and counts[0].
    for (int n = 1; n <= 3; ++n) {
        const kolvera::ui::ResultsChart& chart = results->resultsChart();
        s.titles << chart.seriesTitle(n);
        s.counts << chart.pointCount(n);
        for (const QPointF& p : chart.points(n))
            if (p.y() != 0.0)
                s.anyNonZero = true;
    }
    return s;
}

// The order matters, because the whole list is compared with the titles of series 1, 2 and 3.
const QStringList kTravelTitles{"M [Nm]", "om1 [rad/s]", "om2 [rad/s]"};
const QStringList kHoistTitles{"S [N]", "v1 [m/s]", "v2 [m/s]"};

} // namespace

class TestInputPaths : public QObject {
    Q_OBJECT
    FormBase* main = nullptr;

    static kolvera::ui::Windows& win() { return kolvera::ui::windows(); }
    void choose(const char* radio) { child<QRadioButton>(main, radio)->click(); }

    // "Dalej >" of a group; a dialog it opens modally is driven by `inside`.
    void next(const char* button, const std::function<void()>& inside = {}) {
        // The timer has to be queued before the click. A modal dialog keeps click() from
        // returning, so inside can only run from the dialog's own event loop, and it must close
        // the dialog or the test hangs.
        if (inside)
            QTimer::singleShot(0, main, inside);
        child<QPushButton>(main, button)->click();
    }

private slots:
    void initTestCase() {
        // The windows are created once and shared by all tests here, so init() has to undo what
        // the previous test left behind.
        main = kolvera::ui::createWindows();
        main->show();
    }
    void cleanupTestCase() {
        for (FormBase* f : {win().form2, win().form3, win().form4, win().form5, win().form6})
            f->hide();
        kolvera::ui::destroyWindows();
    }
    void init() {
        // The input state is global and outlives each test. The main window is left visible, since
        // every test starts from its buttons.
        resetInputState();
        for (FormBase* f : {win().form2, win().form3, win().form4, win().form5, win().form6})
            f->hide();
    }

    void travelTopicToChart() {
        BoxLog log;
        choose("RadioButton2");
        next("Button11", [] {
            edit(win().form4, 1)->setText(QStringLiteral("5"));
            button(win().form4, 2)->click();
        });
        QVERIFY2(log.boxes.empty(), qPrintable(log.texts()));
        QVERIFY(!win().form4->isVisible());
        QCOMPARE(InputMode, InputModeValue::TravelTopic);
        // Topic 5 gives 25000, which shows that the chosen column reached the work record.
        QCOMPARE(kolvera::TravelWorkParams.hoistedMass, 25000.0);
        const ChartState chart = readChart();
        QVERIFY(chart.visible);
        // A chosen topic leaves the results window modeless, which is why it can be read here
        // after next() has returned.
        QVERIFY(!chart.modal);
        QCOMPARE(chart.titles, kTravelTitles);
        QCOMPARE(chart.counts, (QList<int>{100, 100, 100}));
        QVERIFY(chart.anyNonZero);
    }

    void hoistTopicToChart() {
        BoxLog log;
        choose("RadioButton5");
        next("Button12", [] {
            edit(win().form5, 1)->setText(QStringLiteral("5"));
            button(win().form5, 2)->click();
        });
        QVERIFY2(log.boxes.empty(), qPrintable(log.texts()));
        QCOMPARE(InputMode, InputModeValue::HoistTopic);
        QCOMPARE(kolvera::HoistWorkParams.hoistedMass, 25000.0);
        const ChartState chart = readChart();
        QVERIFY(chart.visible);
        QCOMPARE(chart.titles, kHoistTitles);
        QCOMPARE(chart.counts, (QList<int>{100, 100, 100}));
        QVERIFY(chart.anyNonZero);
    }

    // With the results window left open, a newly chosen topic is charted at once, also
    // when it belongs to the other mechanism.
    void topicChosenWhileResultsOpen() {
        BoxLog log;
        choose("RadioButton2");
        next("Button11", [] {
            edit(win().form4, 1)->setText(QStringLiteral("5"));
            button(win().form4, 2)->click();
        });
        // The results window is still open from topic 5. Topic 1 has a different mass, 6300
        // against 25000, so a stale record would be noticed.
        next("Button11", [] {
            edit(win().form4, 1)->setText(QStringLiteral("1"));
            button(win().form4, 2)->click();
        });
        QCOMPARE(kolvera::TravelWorkParams.hoistedMass, 6300.0);
        QCOMPARE(readChart().titles, kTravelTitles);

        choose("RadioButton5");
        next("Button12", [] {
            edit(win().form5, 1)->setText(QStringLiteral("3"));
            button(win().form5, 2)->click();
        });
        QVERIFY2(log.boxes.empty(), qPrintable(log.texts()));
        const ChartState chart = readChart();
        QVERIFY(chart.visible);
        QCOMPARE(chart.titles, kHoistTitles);
        QCOMPARE(chart.counts, (QList<int>{100, 100, 100}));
    }

    // Typing topic 1 of each table into the entry form charts the same mechanism the
    // topic would, in the modal results window.
    void keyboardToChart_data() {
        QTest::addColumn<bool>("travel");
        QTest::newRow("travel") << true;
        QTest::newRow("hoisting") << false;
    }
    void keyboardToChart() {
        QFETCH(bool, travel);
        BoxLog log;
        choose(travel ? "RadioButton1" : "RadioButton4");
        next(travel ? "Button11" : "Button12");
        FormBase* form = travel ? win().form2 : win().form3;
        QVERIFY(form->isVisible());
        QCOMPARE(InputMode,
                 travel ? InputModeValue::TravelKeyboard : InputModeValue::HoistKeyboard);
        const int count = travel ? TForm2::kEditCount : TForm3::kEditCount;
        // Edit fields and table rows are both counted from 1, so the loop includes count. The
        // second index, 1, picks the topic.
        for (int k = 1; k <= count; ++k) {
            const std::string_view cell =
                travel ? kolvera::travelTopicCells()[k][1] : kolvera::hoistTopicCells()[k][1];
            edit(form, k)->setText(QString::fromUtf8(cell.data(), qsizetype(cell.size())));
        }

        ChartState chart;
        // Queued before "OK" is clicked, because that click returns only once the modal results
        // window is closed. The lambda reads the chart first, then closes the window to let the
        // test continue.
        QTimer::singleShot(0, form, [&chart] {
            chart = readChart();
            win().form6->close(); // the title-bar close
        });
        button(form, 2)->click();
        QVERIFY2(log.boxes.empty(), qPrintable(log.texts()));
        QVERIFY(chart.visible);
        QVERIFY(chart.modal);
        QCOMPARE(chart.titles, travel ? kTravelTitles : kHoistTitles);
        QCOMPARE(chart.counts, (QList<int>{100, 100, 100}));
        QVERIFY(chart.anyNonZero);
        QCOMPARE(travel ? kolvera::TravelWorkParams.hoistedMass
                        : kolvera::HoistWorkParams.hoistedMass,
                 6300.0);
        // Closing by the title bar hides only the results window, and the entry form stays open
        // beneath it.
        QVERIFY(!win().form6->isVisible());
        QVERIFY(form->isVisible());
    }
};

KOLVERA_QTEST_MAIN(TestInputPaths)
#include "test_input_paths.moc"
