// The four readout lists of the results window, item by item: the item's text, the value
// it shows and the significant digits it shows it with.
//
// Each row is checked twice. First after the window's own first run of topic 1 (start-up,
// 100 steps), against figures worked out without the program's code (readout_figures.py
// next to this file: the two models and runs in plain Python doubles, the coefficients in
// 40-digit decimal arithmetic stored as the nearest double; it prints these rows). Then with every
// coefficient and extreme set to a distinct value with more digits than any readout shows, because
// some topic 1 figures are too short to tell a wrong digit count (250, 0,00075, the zero minima of
// a start-up).
#include "qtest_main.h"

#include "records/params.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "results/Unit6.h"
#include "analysis/series.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

using namespace kolvera;

namespace {

// The probe values: each field distinct, none a rounding tie at its own digits or one
// digit more or fewer.
void setProbeValues() {
    TravelCoefficients& t = LastTravelCoefficients;
    t.I1 = 12.3456789;
    t.I2 = 23.4567891;
    t.M1 = 345.678912;
    t.M2 = 456.789123;
    t.k = 56789.1234;
    t.h = 678.912345;
    t.dt = 0.000789123456;
    HoistCoefficients& h = LastHoistCoefficients;
    h.m1 = 12345.678912;
    h.m2 = 2345.678912;
    h.S1 = 34567.8912;
    h.S2 = 45678.91234;
    h.k = 567891.23456;
    h.h = 6789.12345;
    h.dt = 0.00789123456;
}
void setProbeExtremes(bool travel) {
    SeriesExtremes& e = LastSeriesExtremes;
    if (travel)
        e = {1234.5678912, -234.56789123, 3.4567, -1.234, 5.6789, -0.0678912};
    else
        e = {98765.4321, 8765.43219, 0.987654, -0.0876543, 1.23456, -0.765432};
}

// A user's pick of an item from a drop-down list.
void pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

class TestReadouts : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm6> form;
    int errorBoxes = 0;

    template <typename T> T* child(const QString& name) {
        T* w = form->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

private slots:
    void initTestCase() {
        ui::setMessageInterceptor([this](const ui::MessageRecord&) { ++errorBoxes; });
    }

    void init() {
        errorBoxes = 0;
        TravelTopicParams = convertTravelTopic(1);
        HoistWorkParams = convertHoistTopic(1);
        form = std::make_unique<TForm6>();
        ui::windows().form6 = form.get();
    }

    void cleanup() {
        form->hide();
        ui::windows() = ui::Windows{};
        form.reset();
    }

    void everyItem_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("topic1"); // null: the item shows nothing
        QTest::addColumn<QString>("probe");
        struct Row {
            const char* list;
            const char* item;
            const char* topic1;
            const char* probe;
        };
        // Topic 1 figures: travel I1 20.9955846, I2 39.5425 (exactly halfway at five
        // digits; the stored double, the one nearest to it, lies below), M1 870.884389,
        // k 78550, n = 3 so dt = 3/4000 s; moment 194.444845 to 1124.72550, om1 0.42892 to
        // 0.89831, om2 0 to 0.91908. Hoisting m1 32595.699, m2 1661.0302, S1 46218.769,
        // S2 33220.604, k 237512.953, dt 0.005 s; rope force 0 to 44352.556 (largest at
        // index 81), v1 0 to 0.62805, v2 0 to 1.05821 (the load moves from index 57).
        const Row rows[] = {
            {"ComboBox1", "I1", "20,996", "12,346"},
            {"ComboBox1", "I2", "39,542", "23,457"},
            {"ComboBox1", "M1", "870,884", "345,679"},
            {"ComboBox1", "M2", "250", "456,789"},
            {"ComboBox1", "k", "78550", "56789,1"},
            {"ComboBox1", "h", "392,75", "678,912"},
            {"ComboBox1", "dt", "0,00075", "0,0007891235"},
            {"ComboBox1", " ", nullptr, nullptr},
            {"ComboBox2", "M max", "1124,726", "1234,568"},
            {"ComboBox2", "M min", "194,4448", "-234,5679"},
            {"ComboBox2", "om1 max", "0,898", "3,46"},
            {"ComboBox2", "om1 min", "0,429", "-1,23"},
            {"ComboBox2", "om2 max", "0,919", "5,68"},
            {"ComboBox2", "om2 min", "0", "-0,0679"},
            {"ComboBox4", "m1", "32595,7", "12345,68"},
            {"ComboBox4", "m2", "1661,03", "2345,68"},
            {"ComboBox4", "S1", "46218,8", "34567,9"},
            {"ComboBox4", "S2", "33220,6", "45678,91"},
            {"ComboBox4", "k", "237512,95", "567891,23"},
            {"ComboBox4", "h", "2375,13", "6789,12"},
            {"ComboBox4", "dt", "0,005", "0,00789123"},
            {"ComboBox3", "S max", "44352,56", "98765,43"},
            {"ComboBox3", "S min", "0", "8765,432"},
            {"ComboBox3", "v1 max ", "0,628", "0,988"},
            {"ComboBox3", "v1 min", "0", "-0,0877"},
            {"ComboBox3", "v2 max", "1,06", "1,23"},
            {"ComboBox3", "v2 min", "0", "-0,765"},
        };
        QString previous;
        int index = 0;
        for (const Row& r : rows) {
            const QString list = QLatin1String(r.list);
            index = list == previous ? index + 1 : 0;
            previous = list;
            QTest::addRow("%s %d", r.list, index)
                << list << index << QString::fromLatin1(r.item)
                << (r.topic1 ? QString::fromLatin1(r.topic1) : QString())
                << (r.probe ? QString::fromLatin1(r.probe) : QString());
        }
    }

    void everyItem() {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, topic1);
        QFETCH(QString, probe);
        const bool travel =
            list == QLatin1String("ComboBox1") || list == QLatin1String("ComboBox2");
        const bool coefficients =
            list == QLatin1String("ComboBox1") || list == QLatin1String("ComboBox4");

        // The first showing of topic 1 runs the start-up over 100 steps.
        InputMode = travel ? InputModeValue::TravelTopic : InputModeValue::HoistTopic;
        form->showModeless();
        QCOMPARE(errorBoxes, 0);

        auto* box = child<QComboBox>(list);
        auto* edit =
            child<QLineEdit>(coefficients ? QStringLiteral("Edit8") : QStringLiteral("Edit1"));
        const int items = list == QLatin1String("ComboBox1")   ? 8
                          : list == QLatin1String("ComboBox4") ? 7
                                                               : 6;
        QCOMPARE(box->count(), items);
        QCOMPARE(box->itemText(index), item);

        if (topic1.isNull()) {
            // The blank item shows nothing: the readout keeps its text.
            const QString before = edit->text();
            QVERIFY(!before.isEmpty());
            pick(box, index);
            QCOMPARE(edit->text(), before);
            return;
        }
        pick(box, index);
        QCOMPARE(edit->text(), topic1);

        setProbeValues();
        setProbeExtremes(travel);
        pick(box, index);
        QCOMPARE(edit->text(), probe);
        QCOMPARE(errorBoxes, 0);
    }
};

KOLVERA_QTEST_MAIN(TestReadouts)
#include "test_readouts.moc"
