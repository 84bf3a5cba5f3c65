// Typed-character filters of every edit of the four input windows: number fields take
// backspace, comma and digits, topic-number fields backspace and digits; keys that type
// no character still edit; keyboard clipboard shortcuts do nothing.
#include "forms_fixture.h"
#include "qtest_main.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace fixture;

namespace {

struct KeyCase {
    const char* name;
    std::function<void(QLineEdit*)> keys;
    const char* numberField; // resulting text in a number field
    const char* topicField;  // resulting text in a topic-number field
};

// Types each character as its own key press (non-Latin-1 letters as a key press carrying
// that text, as a keyboard layout would deliver them).
void typeText(QLineEdit* e, const char* text) {
    for (QChar c : QString::fromUtf8(text)) {
        if (c.unicode() < 0x80)
            QTest::keyClick(e, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

const std::vector<KeyCase>& keyCases() {
    static const std::vector<KeyCase> cases{
        {"letters", [](QLineEdit* e) { typeText(e, "aZx"); }, "", ""},
        {"point, minus, plus, blank", [](QLineEdit* e) { typeText(e, ".-+ "); }, "", ""},
        {"exponent letter dropped", [](QLineEdit* e) { typeText(e, "1e5"); }, "15", "15"},
        {"decimal comma", [](QLineEdit* e) { typeText(e, "12,5"); }, "12,5", "125"},
        {"Polish letter", [](QLineEdit* e) { typeText(e, "ą7"); }, "7", "7"},
        {"Enter, keypad Enter, Escape",
         [](QLineEdit* e) {
             typeText(e, "3");
             QTest::keyClick(e, Qt::Key_Return);
             QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
             QTest::keyClick(e, Qt::Key_Escape);
         },
         "3", "3"},
        {"Ctrl+V with a number on the clipboard",
         [](QLineEdit* e) {
             QGuiApplication::clipboard()->setText(QStringLiteral("77"));
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         },
         "", ""},
        {"Ctrl+A then Ctrl+X",
         [](QLineEdit* e) {
             typeText(e, "12");
             QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
         },
         "12", "12"},
        {"Ctrl+Z after typing",
         [](QLineEdit* e) {
             typeText(e, "45");
             QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
         },
         "45", "45"},
        {"Backspace",
         [](QLineEdit* e) {
             typeText(e, "123");
             QTest::keyClick(e, Qt::Key_Backspace);
         },
         "12", "12"},
        {"arrows and Delete still edit",
         [](QLineEdit* e) {
             typeText(e, "123");
             QTest::keyClick(e, Qt::Key_Left);
             QTest::keyClick(e, Qt::Key_Left);
             QTest::keyClick(e, Qt::Key_Delete);
             QTest::keyClick(e, Qt::Key_Home);
             typeText(e, "9");
         },
         "913", "913"},
    };
    return cases;
}

} // namespace

class TestKeyFilters : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> w;

    // Every edit of the four windows with the filter it should have.
    std::vector<std::pair<QLineEdit*, bool /*number*/>> allEdits() {
        std::vector<std::pair<QLineEdit*, bool>> edits;
        for (int k = 1; k <= TForm2::kEditCount; ++k)
            edits.emplace_back(edit(&w->form2, k), true);
        for (int k = 1; k <= TForm3::kEditCount; ++k)
            edits.emplace_back(edit(&w->form3, k), true);
        edits.emplace_back(edit(&w->form4, 1), false);
        edits.emplace_back(edit(&w->form5, 1), false);
        return edits;
    }

private slots:
    void initTestCase() {
        w = std::make_unique<Windows>();
        w->form2.showModeless();
        w->form3.showModeless();
        w->form4.showModeless();
        w->form5.showModeless();
    }
    void cleanupTestCase() { w.reset(); }

    void everyEditFiltersTypedCharacters() {
        const auto edits = allEdits();
        QCOMPARE(edits.size(), std::size_t(46));
        QStringList wrong; // one line per case: how many edits, and the first of them
        for (const KeyCase& c : keyCases()) {
            int count = 0;
            QString first;
            for (const auto& [e, number] : edits) {
                e->clear();
                c.keys(e);
                const QString expected = QString::fromUtf8(number ? c.numberField : c.topicField);
                if (e->text() != expected && count++ == 0)
                    first =
                        QStringLiteral("%1/%2 got \"%3\", expected \"%4\"")
                            .arg(e->window()->objectName(), e->objectName(), e->text(), expected);
            }
            if (count)
                wrong << QStringLiteral("%1: %2 edits wrong, e.g. %3")
                             .arg(QString::fromUtf8(c.name))
                             .arg(count)
                             .arg(first);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void contextMenuPasteIsNotFiltered() {
        // The paste of the edit's context menu is no key press: the text arrives whole
        // and only the conversion judges it.
        QGuiApplication::clipboard()->setText(QStringLiteral("1,2,3"));
        for (const auto& [e, number] : allEdits()) {
            e->clear();
            e->paste();
            QCOMPARE(e->text(), QStringLiteral("1,2,3"));
        }
    }
};

KOLVERA_QTEST_MAIN(TestKeyFilters)
#include "test_key_filters.moc"
