// The results window driven by its controls, offscreen: showings of both mechanisms,
// the scenario buttons, the slider, the series boxes and scaling, the readouts,
// re-activation, closing, and a floating-point fault in a run.
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "records/params.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"
#include "analysis/series.h"
#include "ui/formbase.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLegend>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QValueAxis>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kolvera;
using kolvera::ui::FormBase;

namespace {

QString fmt(double value, int digits) {
    return QString::fromStdString(formatGeneral(value, digits));
}

// The y values of a series, and the largest and smallest of them.
QList<QPointF> points(TForm6& f, int n) {
    return f.resultsChart().points(n);
}
double maxOf(const QList<QPointF>& p) {
    return std::max_element(p.begin(), p.end(), [](auto a, auto b) { return a.y() < b.y(); })->y();
}
double minOf(const QList<QPointF>& p) {
    return std::min_element(p.begin(), p.end(), [](auto a, auto b) { return a.y() < b.y(); })->y();
}

// A user's pick of an item from a drop-down list.
void pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

class TestResultsWindow : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    QCheckBox* box(int n) {
        return child<QCheckBox>((QByteArray("CheckBox") + char('0' + n)).constData());
    }
    QRadioButton* radio(int n) {
        return child<QRadioButton>((QByteArray("RadioButton") + char('0' + n)).constData());
    }
    QString edit(const char* name) { return child<QLineEdit>(name)->text(); }

    void showWith(InputModeValue mode) {
        InputMode = mode;
        form->showModeless();
    }
    // The user comes back to the results window from another window of the program.
    void reactivate() {
        others[0]->activateFromProgram();
        form->activateFromProgram();
    }

private slots:
    void initTestCase() { recordMessageBoxes(); }

    void init() {
        boxes.clear();
        TravelTopicParams = convertTravelTopic(1);
        HoistWorkParams = convertHoistTopic(1);
        HoistKeyboardParams = convertHoistTopic(2);
        InputMode = InputModeValue::TravelTopic;
        StepCount = 0;
        createResultsWindow();
    }

    void cleanup() { destroyResultsWindow(); }

    // A screen reader finds the scenario buttons in their frame "Rodzaj wykresu" (which
    // names them), where they stay on screen, and only the controls of the mechanism
    // shown: the other one's lists and button, hidden at the same places, are not in the
    // tree. The keyboard's order through the panel stays.
    void screenReaderFindsTheShownControlsInTheirFrames() {
        auto* panel = child<QWidget>("Panel1");
        auto* group = child<QGroupBox>("RadioGroup1");
        const auto objectsOf = [](QAccessibleInterface* i) {
            QList<QObject*> objects;
            for (int k = 0; i && k < i->childCount(); ++k)
                if (QAccessibleInterface* c = i->child(k))
                    objects << c->object();
            return objects;
        };
        const auto related = [](QAccessibleInterface* i, QAccessible::Relation r) {
            QList<QObject*> objects;
            for (const auto& [other, relation] : i->relations(r))
                objects << other->object();
            return objects;
        };
        for (const InputModeValue mode : {InputModeValue::TravelTopic, InputModeValue::HoistTopic}) {
            const bool travel = mode == InputModeValue::TravelTopic;
            const QByteArray where = travel ? "travel" : "hoisting";
            form->hide();
            showWith(mode);
            // On the panel where they always were, over the frame (a long caption is not cut
            // at the frame's edge).
            const QPoint places[] = {{64, 32}, {64, 56}, {64, 80}};
            for (int k = 1; k <= 3; ++k) {
                QCOMPARE(radio(k)->parentWidget(), panel);
                QCOMPARE(radio(k)->pos(), places[k - 1]);
                QCOMPARE(radio(k)->height(), 17);
            }
            QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(group);
            QVERIFY(frame);
            QCOMPARE(frame->role(), QAccessible::Grouping);
            QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Rodzaj wykresu"));
            QList<QObject*> buttons{radio(1), radio(2)};
            if (!travel)
                buttons << radio(3);
            QVERIFY2(objectsOf(frame) == buttons, where.constData());
            QVERIFY2(related(frame, QAccessible::Labelled) == buttons, where.constData());
            for (QObject* b : buttons) {
                QAccessibleInterface* button = QAccessible::queryAccessibleInterface(b);
                QVERIFY2(related(button, QAccessible::Label).contains(group), where.constData());
                QCOMPARE(button->parent()->object(), group);
            }
            // The panel and every other frame of it: its shown children, none hidden (the
            // panel's scenario buttons are the frame's).
            QList<QWidget*> containers{panel};
            for (QGroupBox* g : panel->findChildren<QGroupBox*>())
                if (g != group)
                    containers << g;
            for (QWidget* c : containers) {
                QList<QObject*> shown;
                for (QObject* o : c->children())
                    if (auto* w = qobject_cast<QWidget*>(o);
                        w && !w->isWindow() && w->isVisibleTo(c) && !qobject_cast<QRadioButton*>(w))
                        shown << o;
                QVERIFY2(objectsOf(QAccessible::queryAccessibleInterface(c)) == shown,
                         qPrintable(where + ' ' + c->objectName().toUtf8()));
            }
            const QList<QObject*> inPanel = objectsOf(QAccessible::queryAccessibleInterface(panel));
            const QList<QObject*> inExtremes =
                objectsOf(QAccessible::queryAccessibleInterface(child<QGroupBox>("GroupBox3")));
            QCOMPARE(inPanel.contains(child<QComboBox>("ComboBox1")), travel);
            QCOMPARE(inPanel.contains(child<QComboBox>("ComboBox4")), !travel);
            QCOMPARE(inExtremes.contains(child<QComboBox>("ComboBox2")), travel);
            QCOMPARE(inExtremes.contains(child<QComboBox>("ComboBox3")), !travel);
        }
        // Tab goes through the panel in the order it always did.
        const QStringList order{"RadioButton1", "RadioButton2", "RadioButton3", "CheckBox1",
                                "CheckBox2",    "CheckBox3",    "CheckBox4",    "ComboBox1",
                                "ComboBox4",    "Edit8",        "ComboBox2",    "ComboBox3",
                                "Edit1",        "TrackBar1"};
        QStringList seen;
        QWidget* w = form.get();
        do {
            if (order.contains(w->objectName()))
                seen << w->objectName();
            w = w->nextInFocusChain();
        } while (w != form.get() && seen.size() < 100);
        QCOMPARE(seen, order);
    }

    void beforeTheFirstRun() {
        QCOMPARE(form->objectName(), QStringLiteral("TForm6"));
        QCOMPARE(form->windowTitle(), QString::fromUtf8("Wykresy wielkości dynamicznych"));
        QCOMPARE(form->resultsChart().titleText(),
                 QStringLiteral("Wykres momentow i predkosci przy ..."));
        QCOMPARE(form->resultsChart().seriesTitle(1), QStringLiteral("M [0.001Nm]"));
        QVERIFY(radio(1)->isChecked());
        QVERIFY(radio(3)->isHidden());
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
            QVERIFY(!child<QComboBox>(name)->isEnabled());
            QCOMPARE(child<QComboBox>(name)->currentIndex(), -1);
        }
        QCOMPARE(child<QComboBox>("ComboBox1")->count(), 8);
        QCOMPARE(child<QComboBox>("ComboBox1")->itemText(7), QStringLiteral(" "));
        QCOMPARE(child<QComboBox>("ComboBox3")->itemText(2), QStringLiteral("v1 max "));
        QVERIFY(child<QLineEdit>("Edit1")->isReadOnly());
        QVERIFY(child<QLineEdit>("Edit8")->isReadOnly());
        auto* slider = child<QSlider>("TrackBar1");
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 25);
        QCOMPARE(slider->value(), 1);
        QCOMPARE(child<QWidget>("Panel1")->height(), 168);
        // At the window's own size (1010 x 628 under the menu) the chart takes what the
        // panel leaves.
        QCOMPARE(child<QChartView>("Chart1")->height(), 460);
        QCOMPARE(child<QChartView>("Chart1")->width(), 1010);
        QCOMPARE(child<QChartView>("Chart1")->rubberBand(), QChartView::NoRubberBand);
    }

    void firstTravelShowing() {
        showWith(InputModeValue::TravelTopic);
        QVERIFY(boxes.empty());
        QCOMPARE(StepCount, 100);
        QCOMPARE(TravelWorkParams.motorPower, TravelTopicParams.motorPower);
        ui::ResultsChart& c = form->resultsChart();
        QCOMPARE(c.titleText(), QString::fromUtf8("Wykres momentów i prędkosci przy rozruchu"));
        QCOMPARE(c.seriesTitle(1), QStringLiteral("M [Nm]"));
        QCOMPARE(c.seriesTitle(2), QStringLiteral("om1 [rad/s]"));
        QCOMPARE(c.seriesTitle(3), QStringLiteral("om2 [rad/s]"));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(c.pointCount(n), 100);
        // Topic 1 start-up: dt = 3/4000 s, point i at i dt.
        QCOMPARE(points(*form, 2).first().x(), 0.00075);
        QCOMPARE(points(*form, 2).last().x(), 100 * 0.00075);
        QCOMPARE(points(*form, 3).last().y(), Results.a3[100]);

        // Readouts: item 0 of both travel lists, hoisting lists hidden.
        auto* coeffs = child<QComboBox>("ComboBox1");
        auto* extremes = child<QComboBox>("ComboBox2");
        QVERIFY(coeffs->isEnabled() && extremes->isEnabled());
        QCOMPARE(coeffs->currentText(), QStringLiteral("I1"));
        QCOMPARE(extremes->currentText(), QStringLiteral("M max"));
        QVERIFY(child<QComboBox>("ComboBox3")->isHidden());
        QVERIFY(child<QComboBox>("ComboBox4")->isHidden());
        QVERIFY(!child<QComboBox>("ComboBox4")->isEnabled());
        QCOMPARE(edit("Edit8"), fmt(LastTravelCoefficients.I1, 5));
        // max1 is of the unscaled moment, although Series1 ends up scaled.
        const SeriesExtremes e = computeSeriesExtremes(Results, 100, Scenario::TravelStartUp);
        QCOMPARE(LastSeriesExtremes.max1, e.max1);
        QCOMPARE(edit("Edit1"), fmt(e.max1, 7));
        QVERIFY(!edit("Edit1").isEmpty() && !edit("Edit8").isEmpty());
    }

    void firstHoistingShowing() {
        showWith(InputModeValue::HoistTopic);
        QVERIFY(boxes.empty());
        ui::ResultsChart& c = form->resultsChart();
        QCOMPARE(c.titleText(), QString::fromUtf8("Wykres sił i prędkosci przy rozruchu"));
        QCOMPARE(c.seriesTitle(1), QStringLiteral("S [N]"));
        QCOMPARE(c.seriesTitle(2), QStringLiteral("v1 [m/s]"));
        QCOMPARE(c.seriesTitle(3), QStringLiteral("v2 [m/s]"));
        QCOMPARE(c.pointCount(1), 100);
        // Topic 1 start-up: dt = 0.005 s; point 1 is the start (t = 0), point j the state
        // after j - 1 steps.
        const QList<QPointF> p = points(*form, 2);
        QCOMPARE(p[0].x(), 0.0);
        QCOMPARE(p[9].x(), 9 * 0.005);

        QCOMPARE(radio(2)->text(), QStringLiteral("Wykres hamowania-podnoszenie"));
        QCOMPARE(radio(3)->text(), QStringLiteral("Wykres hamowania-opuszczanie"));
        QVERIFY(!radio(3)->isHidden());
        QCOMPARE(box(1)->text(), QString::fromUtf8("Siła w linie S"));
        QCOMPARE(box(2)->text(), QString::fromUtf8("Prędkość liniowa v1 masy m1"));
        QCOMPARE(box(3)->text(), QString::fromUtf8("Prędkość liniowa v2 masy m2"));
        QCOMPARE(box(4)->text(), QString::fromUtf8("Skalowanie wykresów"));
        QVERIFY(child<QComboBox>("ComboBox1")->isHidden());
        QCOMPARE(child<QComboBox>("ComboBox4")->currentText(), QStringLiteral("m1"));
        QCOMPARE(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("S max"));
        QCOMPARE(edit("Edit8"), fmt(LastHoistCoefficients.m1, 7));
        QCOMPARE(edit("Edit1"), fmt(LastSeriesExtremes.max1, 7));
    }

    void hoistingKeyboardModeCopiesItsRecord() {
        HoistWorkParams = HoistParams{};
        showWith(InputModeValue::HoistKeyboard);
        QVERIFY(boxes.empty());
        QCOMPARE(HoistWorkParams.hoistedMass, HoistKeyboardParams.hoistedMass);
        QCOMPARE(form->resultsChart().pointCount(1), 100);
    }

    void sliderInBraking() {
        showWith(InputModeValue::TravelTopic);
        QTest::mouseClick(radio(2), Qt::LeftButton);
        QVERIFY(radio(2)->isChecked());
        QCOMPARE(form->resultsChart().titleText(),
                 QString::fromUtf8("Wykres momentów i prędkosci przy hamowaniu"));
        QCOMPARE(form->resultsChart().pointCount(3), 100);

        child<QSlider>("TrackBar1")->setValue(25);
        QVERIFY(boxes.empty());
        QCOMPARE(StepCount, 2500);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(form->resultsChart().pointCount(n), 2500);
        // Topic 1 braking: dt = 6/4000 s.
        QCOMPARE(points(*form, 1).last().x(), 2500 * 0.0015);
        QCOMPARE(form->resultsChart().axisX()->max(), 2500 * 0.0015);

        // A scenario button uses the length last set.
        QTest::mouseClick(radio(1), Qt::LeftButton);
        QCOMPARE(form->resultsChart().pointCount(2), 2500);
        QCOMPARE(points(*form, 2).last().x(), 2500 * 0.00075);
    }

    void shownChartDrawsAtAnotherSize() {
        // The chart in the window can be drawn at any size (a printed page, say) and
        // stays as it was on screen.
        showWith(InputModeValue::TravelTopic);
        QChart* chart = form->resultsChart().chart();
        const QRectF onScreen = chart->geometry();
        QImage page(900, 500, QImage::Format_RGB32);
        page.fill(Qt::black);
        {
            QPainter painter(&page);
            form->resultsChart().render(&painter, QRectF(0, 0, 900, 500));
        }
        QCOMPARE(chart->geometry(), onScreen);
        QCOMPARE(page.pixel(2, 2) & 0xFFFFFF, 0xE6E3E6u);
        int red = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                red += (page.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
        QVERIFY(red > 100);
    }

    void brakingWithinAFewUlpsDraws() {
        // A motor speed of 1.9e17 rev/min: braking leaves the three series, scaled,
        // within a few units in the last place of 1.4e15 rad/s. The window once hung
        // laying out the ticks of that axis, growing without end.
        TravelTopicParams.motorSpeed = 193380100000000000.0;
        showWith(InputModeValue::TravelTopic);
        QTest::mouseClick(radio(2), Qt::LeftButton);
        QVERIFY(boxes.empty());
        QCOMPARE(form->resultsChart().pointCount(3), 100);
        const QValueAxis* y = form->resultsChart().axisY();
        QVERIFY(y->min() < 1.4e15 && y->max() > 1.3e15);
        QVERIFY(y->tickInterval() >= 16 * 0.25); // the ulp there is 0.25
        QVERIFY(!form->grab().isNull());         // laid out and painted
    }

    void chartFillsTheClientArea() {
        // At any window size the panel keeps its 168 pixels at the top, every control in
        // it, and the chart takes all that is left: down to the bottom edge, full width.
        showWith(InputModeValue::TravelTopic);
        auto* chartView = child<QChartView>("Chart1");
        auto* panel = child<QWidget>("Panel1");
        const int menu = child<QWidget>("MainMenu1")->height();
        const QSize own(1010, 628 + menu);
        form->setWindowState(Qt::WindowNoState);
        for (const QSize size : {QSize(1600, 1000), QSize(1280, 700), QSize(900, 400), own}) {
            const QString row = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            form->resize(size);
            QTRY_COMPARE(form->size(), size);
            QCOMPARE(panel->geometry(), QRect(0, menu, size.width(), 168));
            QVERIFY2(chartView->geometry() ==
                         QRect(0, menu + 168, size.width(), size.height() - menu - 168),
                     qPrintable(row));
            // The chart inside the view is laid out at the view's size: the legend and
            // the time axis title lie inside it.
            const QRectF laidOut = form->resultsChart().chart()->geometry();
            QVERIFY2(qAbs(laidOut.height() - chartView->height()) <= 2 &&
                         qAbs(laidOut.width() - chartView->width()) <= 2,
                     qPrintable(row));
            QVERIFY2(form->resultsChart().chart()->legend()->geometry().bottom() <=
                         laidOut.bottom(),
                     qPrintable(row));
            QCOMPARE(form->chartSize(), chartView->contentsRect().size());
        }
        QCOMPARE(form->chartSize(), QSize(1008, 458)); // back at the own size: inside the border
        for (QWidget* w : panel->findChildren<QWidget*>())
            QVERIFY2(panel->rect().contains(w->geometry()) || w->parentWidget() != panel,
                     qPrintable(w->objectName()));
    }

    void clickOnTheSelectedButtonDoesNothing() {
        showWith(InputModeValue::TravelTopic);
        child<QLineEdit>("Edit1")->setText(QStringLiteral("marker"));
        QTest::mouseClick(radio(1), Qt::LeftButton);
        QCOMPARE(edit("Edit1"), QStringLiteral("marker"));
    }

    void reactivationResetsToStartUp() {
        showWith(InputModeValue::TravelTopic);
        child<QSlider>("TrackBar1")->setValue(7);
        QTest::mouseClick(radio(2), Qt::LeftButton);
        QTest::mouseClick(box(2), Qt::LeftButton);
        pick(child<QComboBox>("ComboBox2"), 3);
        form->resultsChart().setGradientVisible(false);
        QCOMPARE(form->resultsChart().pointCount(1), 700);
        QCOMPARE(form->resultsChart().pointCount(2), 0);

        reactivate();
        QVERIFY(boxes.empty());
        QCOMPARE(StepCount, 100);
        QCOMPARE(child<QSlider>("TrackBar1")->value(), 1);
        QVERIFY(radio(1)->isChecked());
        QCOMPARE(form->resultsChart().titleText(),
                 QString::fromUtf8("Wykres momentów i prędkosci przy rozruchu"));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(box(n)->isChecked());
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(form->resultsChart().pointCount(n), 100);
        QVERIFY(form->resultsChart().gradientVisible());
        QCOMPARE(child<QComboBox>("ComboBox2")->currentIndex(), 0);
        QCOMPARE(edit("Edit1"), fmt(LastSeriesExtremes.max1, 7));
    }

    void travelShowingAfterHoisting() {
        showWith(InputModeValue::HoistTopic);
        QTest::mouseClick(radio(3), Qt::LeftButton);
        QCOMPARE(form->resultsChart().seriesTitle(1), QStringLiteral("S [N]"));
        form->close(); // title-bar close only hides
        QVERIFY(!form->isVisible());
        QCOMPARE(InputMode, InputModeValue::HoistTopic);

        showWith(InputModeValue::TravelTopic);
        QVERIFY(boxes.empty());
        QVERIFY(radio(3)->isHidden());
        QVERIFY(radio(1)->isChecked());
        QCOMPARE(radio(2)->text(), QStringLiteral("Wykres hamowania"));
        QCOMPARE(box(1)->text(), QString::fromUtf8("Moment na wale pędnianym"));
        QCOMPARE(box(2)->text(), QString::fromUtf8("Prędkość kątowa om1 masy m1"));
        QCOMPARE(box(3)->text(), QString::fromUtf8("Prędkość kątowa om2 masy m2"));
        QCOMPARE(form->resultsChart().seriesTitle(1), QStringLiteral("M [Nm]"));
        QCOMPARE(form->resultsChart().seriesTitle(2), QStringLiteral("om1 [rad/s]"));
        QCOMPARE(form->resultsChart().seriesTitle(3), QStringLiteral("om2 [rad/s]"));
        QVERIFY(!child<QComboBox>("ComboBox1")->isHidden());
        QVERIFY(child<QComboBox>("ComboBox4")->isHidden());
        // The hoisting lists keep their state while hidden.
        QVERIFY(child<QComboBox>("ComboBox4")->isEnabled());
    }

    void boxesAndScaling() {
        showWith(InputModeValue::TravelTopic);
        const SeriesExtremes e = LastSeriesExtremes;
        const SeriesScaling sc = LastSeriesScaling;
        const QString edit1 = edit("Edit1");
        // After a run Series1 spans exactly Series2's range.
        QVERIFY(qFuzzyCompare(maxOf(points(*form, 1)), e.max2));
        QVERIFY(qFuzzyCompare(minOf(points(*form, 1)) + 1.0, e.min2 + 1.0));

        // Scaling off: the stored moment itself; nothing recomputed.
        QTest::mouseClick(box(4), Qt::LeftButton);
        QCOMPARE(maxOf(points(*form, 1)), e.max1);
        QCOMPARE(form->resultsChart().seriesTitle(1), QStringLiteral("M [Nm]"));

        // Series2 emptied (legend entry stays); scaling back on uses the last run's range.
        QTest::mouseClick(box(2), Qt::LeftButton);
        QCOMPARE(form->resultsChart().pointCount(2), 0);
        QCOMPARE(form->resultsChart().chart()->legend()->markers().size(), 3);
        QTest::mouseClick(box(4), Qt::LeftButton);
        QVERIFY(qFuzzyCompare(maxOf(points(*form, 1)), e.max2));

        // Series1 off and on again: redrawn scaled.
        QTest::mouseClick(box(1), Qt::LeftButton);
        QCOMPARE(form->resultsChart().pointCount(1), 0);
        QTest::mouseClick(box(4), Qt::LeftButton); // with Series1 off: stays empty
        QCOMPARE(form->resultsChart().pointCount(1), 0);
        QTest::mouseClick(box(4), Qt::LeftButton);
        QTest::mouseClick(box(1), Qt::LeftButton);
        QCOMPARE(form->resultsChart().pointCount(1), 100);
        QVERIFY(qFuzzyCompare(maxOf(points(*form, 1)), e.max2));

        QTest::mouseClick(box(2), Qt::LeftButton);
        QCOMPARE(form->resultsChart().pointCount(2), 100);
        QCOMPARE(LastSeriesExtremes.max1, e.max1);
        QCOMPARE(LastSeriesScaling.scaleFactor, sc.scaleFactor);
        QCOMPARE(edit("Edit1"), edit1);
        QVERIFY(boxes.empty());
    }

    void brakingWhileLowering() {
        showWith(InputModeValue::HoistTopic);
        pick(child<QComboBox>("ComboBox4"), 3);
        QTest::mouseClick(radio(3), Qt::LeftButton);
        QVERIFY(boxes.empty());
        QCOMPARE(form->resultsChart().titleText(),
                 QString::fromUtf8("Wykres momentów i prędkosci przy hamowaniu-opuszczanie"));
        QCOMPARE(form->resultsChart().seriesTitle(1), QStringLiteral("S [N]"));
        // The coefficient readout is refreshed like in the other runs.
        QCOMPARE(edit("Edit8"), fmt(LastHoistCoefficients.S2, 7));
        const SeriesExtremes e = computeSeriesExtremes(Results, 100, Scenario::HoistLowering);
        QCOMPARE(LastSeriesExtremes.max1, e.max1);
        QCOMPARE(edit("Edit1"), fmt(e.max1, 7)); // "S max" stays selected
        QTest::mouseClick(box(4), Qt::LeftButton);
        const QList<QPointF> p = points(*form, 1);
        QCOMPARE(p[41].y(), -Results.a1[42]);
        QCOMPARE(p.first().x(), 0.004); // topic 1 braking: dt = 0.004 s
        QCOMPARE(form->resultsChart().seriesTitle(1), QStringLiteral("S [N]"));
    }

    void readoutPicks() {
        showWith(InputModeValue::TravelTopic);
        auto* coeffs = child<QComboBox>("ComboBox1");
        pick(coeffs, 6);
        QCOMPARE(edit("Edit8"), fmt(LastTravelCoefficients.dt, 7));
        pick(coeffs, 7); // the blank item leaves the readout as it is
        QCOMPARE(edit("Edit8"), fmt(LastTravelCoefficients.dt, 7));
        pick(child<QComboBox>("ComboBox2"), 3);
        QCOMPARE(edit("Edit1"), fmt(LastSeriesExtremes.min2, 3));

        // The blank item stays selected through a braking run: the run empties the
        // readout and there is nothing to show until an item is picked.
        QTest::mouseClick(radio(2), Qt::LeftButton);
        QCOMPARE(edit("Edit8"), QString());
        QCOMPARE(edit("Edit1"), fmt(LastSeriesExtremes.min2, 3));
    }

    void closeEmptiesEverything() {
        showWith(InputModeValue::HoistTopic);
        for (int i = 1; i <= 4; ++i)
            others[static_cast<std::size_t>(i)]->show();
        child<QAction>("Zamknij2")->trigger();
        QVERIFY(!form->isVisible());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!others[static_cast<std::size_t>(i)]->isVisible());
        QVERIFY(others[0]->isHidden()); // the main window is not touched (never shown here)
        QCOMPARE(InputMode, InputModeValue::None);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(form->resultsChart().pointCount(n), 0);
        QVERIFY(radio(3)->isHidden());
        QVERIFY(edit("Edit1").isEmpty());
        QVERIFY(edit("Edit8").isEmpty());

        // Shown again with no mechanism: nothing is computed.
        const QString title = form->resultsChart().titleText();
        showWith(InputModeValue::None);
        QVERIFY(boxes.empty());
        QCOMPARE(form->resultsChart().pointCount(1), 0);
        QCOMPARE(form->resultsChart().titleText(), title);
        QVERIFY(edit("Edit1").isEmpty());
        form->hide();

        // A mechanism set again: the next showing fills everything.
        showWith(InputModeValue::TravelTopic);
        QCOMPARE(form->resultsChart().pointCount(1), 100);
        QCOMPARE(edit("Edit8"), fmt(LastTravelCoefficients.I1, 5));
    }

    void floatingPointFaultEndsTheRun() {
        showWith(InputModeValue::TravelTopic);
        QCOMPARE(form->resultsChart().pointCount(1), 100);
        const QList<QPointF> before = points(*form, 2);

        // A zero shaft length divides by zero in the model: the run ends there, the error
        // box shows the message, the window keeps what the run had done.
        TravelWorkParams.shaftLength = 0;
        QTest::mouseClick(radio(2), Qt::LeftButton);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QVERIFY(radio(2)->isChecked());
        QCOMPARE(form->resultsChart().titleText(),
                 QString::fromUtf8("Wykres momentów i prędkosci przy hamowaniu"));
        QCOMPARE(points(*form, 2), before);
        QVERIFY(edit("Edit8").isEmpty());
        QCOMPARE(StepCount, 100);

        // The program goes on: with the length back the same button's next run works.
        TravelWorkParams.shaftLength = TravelTopicParams.shaftLength;
        QTest::mouseClick(radio(1), Qt::LeftButton);
        QTest::mouseClick(radio(2), Qt::LeftButton);
        QCOMPARE(boxes.size(), std::size_t(1));
        QVERIFY(!edit("Edit8").isEmpty());
    }

    void faultOnShowingIsReported() {
        TravelTopicParams.motorSpeed = 0;
        showWith(InputModeValue::TravelTopic);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero"));
        QVERIFY(form->isVisible());
        QCOMPARE(form->resultsChart().pointCount(1), 0);
    }

    void scaledRedrawWithoutScalingIsAFault() {
        // No run has completed a scaling: a box that asks for the scaled curve reports
        // the fault instead of drawing inf or NaN.
        showWith(InputModeValue::TravelTopic);
        QTest::mouseClick(box(4), Qt::LeftButton);
        const QList<QPointF> unscaled = points(*form, 1);
        LastSeriesScaling = SeriesScaling{};
        QTest::mouseClick(box(4), Qt::LeftButton);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero"));
        QCOMPARE(points(*form, 1), unscaled);
    }
};

KOLVERA_QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
