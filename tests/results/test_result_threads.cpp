// The second core in the results windows: a thread that cannot be made (out of threads or
// memory) is reported in the error box by the handler that needed it, which ends there;
// nothing is left waiting, and the next run or study uses the thread made then. A fault of
// a run still ends in scenarioRan and the dynamics window's note, the fault in the box.
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "core/filewrite.h"
#include "core/workerthread.h"
#include "results/Unit6.h"
#include "results/dynamicswindow.h"
#include "results/whatif.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include <cerrno>
#include <system_error>
#include <thread>
#include <vector>

using namespace kolvera;

class TestResultThreads : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    int m_failures = 0; // threads the maker refuses before it makes them again

    void refuseThreads(int count) {
        m_failures = count;
        WorkerThread::replaceThreadMaker([this](std::function<void()> body) {
            if (m_failures > 0) {
                --m_failures;
                throw std::system_error(EAGAIN, std::generic_category());
            }
            return std::thread(std::move(body));
        });
    }
    static QString threadMessage() {
        return QString::fromStdString("Nie można uruchomić wątku obliczeń: " +
                                      systemErrorText(EAGAIN));
    }
    QStringList boxTexts() const {
        QStringList texts;
        for (const ui::MessageRecord& b : boxes)
            texts << b.text;
        return texts;
    }

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init() { showOnTravelTopic1(); }
    void cleanup() {
        destroyResultsWindow();
        WorkerThread::replaceThreadMaker({});
    }

    void aThreadThatCannotBeMadeIsReported_data() {
        QTest::addColumn<QString>("needer");
        QTest::newRow("the finer run of the step check") << "dynamics";
        QTest::newRow("the parameter study") << "study";
    }
    void aThreadThatCannotBeMadeIsReported() {
        QFETCH(QString, needer);
        if (needer == QLatin1String("dynamics")) {
            // The finer run starts beside a run only while the dynamics window is shown.
            form->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1"))->trigger();
            ui::DynamicsWindow* d = form->dynamicsWindow();
            QVERIFY(d && d->isVisible());
            refuseThreads(1);
            child<QSlider>("TrackBar1")->setValue(3);
            QCOMPARE(boxTexts(), QStringList{threadMessage()});
            // The run did not take place: the window says so instead of old figures.
            QCOMPARE(child<QTableWidget>(d, "DynamicsGrid")->rowCount(), 0);
            boxes.clear();
            child<QSlider>("TrackBar1")->setValue(4);
            QVERIFY2(boxes.empty(), qPrintable(boxTexts().join('\n')));
            QVERIFY(child<QTableWidget>(d, "DynamicsGrid")->rowCount() > 0);
        } else {
            form->findChild<QAction*>(QStringLiteral("Zmianaparametru1"))->trigger();
            ui::WhatIfWindow* w = form->whatIfWindow();
            QVERIFY(w);
            w->runPendingUpdate();
            refuseThreads(1);
            auto* tabs = child<QTabWidget>(w, "ViewTabs");
            tabs->setCurrentIndex(1);
            QCOMPARE(boxTexts(), QStringList{threadMessage()});
            QVERIFY(w->studyRows().empty()); // no study half computed
            boxes.clear();
            tabs->setCurrentIndex(0);
            tabs->setCurrentIndex(1); // what the study depends on is unchanged: computed now
            QVERIFY2(boxes.empty(), qPrintable(boxTexts().join('\n')));
            QCOMPARE(w->studyRows().size(), std::size_t(kStudyPoints));
            for (const StudyRow& row : w->studyRows())
                QVERIFY2(row.error.empty() && row.dt > 0, row.error.c_str());
        }
        QCOMPARE(m_failures, 0);
    }

    void aFaultedRunStillEndsInScenarioRan() {
        form->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1"))->trigger();
        std::vector<Scenario> ran;
        connect(form.get(), &TForm6::scenarioRan, form.get(),
                [&](Scenario s) { ran.push_back(s); });
        // A motor at rest: the travel run divides by zero.
        TravelWorkParams.motorSpeed = 0;
        boxes.clear();
        child<QSlider>("TrackBar1")->setValue(2);
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Floating point division by zero")});
        QCOMPARE(ran, std::vector<Scenario>{Scenario::TravelStartUp});
        ui::DynamicsWindow* d = form->dynamicsWindow();
        QCOMPARE(child<QTableWidget>(d, "DynamicsGrid")->rowCount(), 0);
        QVERIFY(
            child<QLabel>(d, "VerdictLabel")->text().contains(QString::fromUtf8("przerwał błąd")));
    }
};

KOLVERA_QTEST_MAIN(TestResultThreads)
#include "test_result_threads.moc"
