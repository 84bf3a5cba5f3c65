// Each window of the program sets its texts once per language change: the window layer's
// change event is the one place that calls retranslate() (the results window used to run
// it a second time from a change event of its own). A window whose retranslate() throws
// reports it in the error box, and the other windows still switch.
#include "app/nowy.h"
#include "input/Unit2.h"
#include "input/Unit3.h"
#include "input/Unit4.h"
#include "input/Unit5.h"
#include "qtest_main.h"
#include "results/Unit6.h"
#include "schematics/Unit10.h"
#include "schematics/unit55.h"
#include "ui/formbase.h"
#include "ui/language.h"
#include "ui/messages.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace kolvera::ui;

namespace {

// A window of the program that counts the calls of its retranslate().
template <class Window> class Counting : public Window {
public:
    int calls = 0;
    bool throws = false;

protected:
    void retranslate() override {
        ++calls;
        if (throws)
            throw std::runtime_error("retranslate failed");
        Window::retranslate();
    }
};

struct Counted {
    std::unique_ptr<FormBase> window;
    std::function<int()> calls;
    std::function<void()> makeThrow;
};

template <class Window> Counted counted() {
    auto* w = new Counting<Window>;
    return {std::unique_ptr<FormBase>(w), [w] { return w->calls; }, [w] { w->throws = true; }};
}

using Factory = Counted (*)();

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestRetranslateOnce : public QObject {
    Q_OBJECT
    std::vector<MessageRecord> boxes;

private slots:
    void initTestCase() {
        setMessageInterceptor([this](const MessageRecord& r) { boxes.push_back(r); });
    }
    void cleanup() {
        setLanguage(Language::Polish);
        boxes.clear();
    }

    void oncePerChange_data() {
        QTest::addColumn<Factory>("make");
        QTest::newRow("TForm1") << Factory(&counted<TForm1>);
        QTest::newRow("TForm2") << Factory(&counted<TForm2>);
        QTest::newRow("TForm3") << Factory(&counted<TForm3>);
        QTest::newRow("TForm4") << Factory(&counted<TForm4>);
        QTest::newRow("TForm5") << Factory(&counted<TForm5>);
        QTest::newRow("TForm6") << Factory(&counted<TForm6>);
        QTest::newRow("TForm9") << Factory(&counted<TForm9>);
        QTest::newRow("TForm10") << Factory(&counted<TForm10>);
    }
    void oncePerChange() {
        QFETCH(Factory, make);
        Counted w = make();
        QCOMPARE(w.calls(), 0); // the constructor's own call is the window's, not counted
        QVERIFY(setLanguage(Language::English));
        QCOMPARE(w.calls(), 1);
        QVERIFY(setLanguage(Language::Polish));
        QCOMPARE(w.calls(), 2);
        QVERIFY(setLanguage(Language::Polish)); // no change, no call
        QCOMPARE(w.calls(), 2);
        QVERIFY(boxes.empty());
    }

    void aFailingRetranslateIsReported() {
        Counted failing = counted<TForm6>();
        Counted other = counted<TForm1>();
        failing.makeThrow();
        QVERIFY(setLanguage(Language::English));
        QCOMPARE(failing.calls(), 1);
        QCOMPARE(other.calls(), 1);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("retranslate failed"));
    }
};

KOLVERA_QTEST_MAIN(TestRetranslateOnce)
#include "test_retranslate_once.moc"
