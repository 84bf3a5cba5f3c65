// Keyboard entry forms: layout and focus, the emptiness warning, field-by-field storing
// with partial results on a conversion failure, the modal results window, hiding.
#include "core/errors.h"
#include "forms_fixture.h"
#include "qtest_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>

using namespace fixture;
using kolvera::HoistKeyboardParams;
using kolvera::InputMode;
using kolvera::InputModeValue;
using kolvera::TravelKeyboardParams;

namespace {

// What differs between the two forms, so most tests run as a table over both.
struct FormCase {
    const char* name;
    // Edits are numbered 1 to count and record fields 0 to count - 1, so edit k is read back with
    // stored(k - 1).
    int count;     // edits
    InputModeValue inputMode; // what "OK" charts
    // Takes the Windows as an argument because these tables are constants, set up before
    // initTestCase makes any window.
    QWidget* (*form)(Windows&);
    double (*stored)(int field); // keyboard record field
    // Puts one value into all fields of the record, so that a field written later stands out from
    // those left alone.
    void (*setStored)(double value);
};

// The lambdas capture nothing, which lets them turn into plain function pointers; they read the
// global record at the moment of the call, not when the table is built.
const FormCase kTravel{"travel",
                       TForm2::kEditCount,
                       InputModeValue::TravelKeyboard,
                       [](Windows& w) -> QWidget* { return &w.form2; },
                       [](int i) { return TravelKeyboardParams.field(i); },
                       [](double v) { TravelKeyboardParams = recordOf<kolvera::TravelParams>(v); }};
const FormCase kHoist{"hoisting",
                      TForm3::kEditCount,
                      InputModeValue::HoistKeyboard,
                      [](Windows& w) -> QWidget* { return &w.form3; },
                      [](int i) { return HoistKeyboardParams.field(i); },
                      [](double v) { HoistKeyboardParams = recordOf<kolvera::HoistParams>(v); }};

} // namespace

// Lets a pointer to a FormCase be a column of a test table. It must stand outside any namespace
// and before the first addColumn or QFETCH of that type.
Q_DECLARE_METATYPE(const FormCase*)

class TestEntryForms : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> w;

    // The cast down is unchecked: it holds because both functions in the tables return a FormBase.
    // Helpers stay above "private slots", since QtTest would run a slot without arguments as a
    // test.
    FormBase* formOf(const FormCase* c) { return static_cast<FormBase*>(c->form(*w)); }

    // Shared by the _data slots of tests that need no other column. QtTest calls such a slot first
    // and then runs the test once for each row.
    static void addFormRows() {
        // QFETCH finds the column by this name and type, so the variable in the tests has to be
        // called "form" too.
        QTest::addColumn<const FormCase*>("form");
        QTest::newRow("travel") << &kTravel;
        QTest::newRow("hoisting") << &kHoist;
    }

    // Names of the form's focusable controls in tab order, starting at Edit1.
    static QStringList tabOrder(QWidget* form) {
        QStringList names;
        QWidget* start = edit(form, 1);
        QWidget* current = start;
        // The focus chain is a ring that also passes through labels and containers, which the
        // TabFocus test leaves out. The walk ends on coming back to Edit1; the limit of 100 names
        // stops it if the chain never leads back there.
        do {
            if (current->focusPolicy() & Qt::TabFocus)
                names << current->objectName();
            current = current->nextInFocusChain();
        } while (current != start && names.size() < 100);
        return names;
    }

private slots:
    // The windows are made once and serve all tests, so what one test leaves in them is there for
    // the next unless init puts it back.
    void initTestCase() { w = std::make_unique<Windows>(); }
    // Widgets have to be destroyed while the application object still exists, so they are not left
    // to the destructor of the test object.
    void cleanupTestCase() { w.reset(); }
    // Runs before each row of a table too, not just before each test. It resets records, mode,
    // visibility and texts, but not which edit has the focus.
    void init() {
        resetInputState();
        // The casts give the braced list one element type; without them the three different
        // pointer types would not compile.
        for (FormBase* f : {static_cast<FormBase*>(&w->form2), static_cast<FormBase*>(&w->form3),
                            static_cast<FormBase*>(&w->results)})
            f->hide();
        for (int k = 1; k <= TForm2::kEditCount; ++k)
            edit(&w->form2, k)->clear();
        for (int k = 1; k <= TForm3::kEditCount; ++k)
            edit(&w->form3, k)->clear();
        // Cleared after the hiding, so that nothing recorded while the windows of the last test
        // went away counts in this one.
        w->results.shows.clear();
        w->results.activations.clear();
        w->results.whileModal = nullptr;
    }

    void travelLayout() {
        TForm2& f = w->form2;
        QCOMPARE(f.windowTitle(),
                 QStringLiteral("Wprowadzanie danych do obliczeń mechanizmu jazdy"));
        // The client area as specified, the menu bar above it.
        auto* client = child<QWidget>(&f, "client");
        QCOMPARE(client->size(), QSize(642, 524));
        QCOMPARE(client->pos(), QPoint(0, child<QMenuBar>(&f, "MainMenu1")->height()));
        // The menu bar adds its height to the window instead of taking it from the client area:
        // with a bar of 22 pixels the window would be 546 high.
        QCOMPARE(f.size(), QSize(642, 524 + client->y()));
        // Equal limits are what keep the user from resizing the window.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Ten rows on the left and nine on the right, 48 pixels apart, each edit 16 below its
        // label. For k = 12 the row is 1, the label is at (368, 64) and the edit at (368, 80), 225
        // wide.
        for (int k = 1; k <= 19; ++k) {
            const bool left = k <= 10;
            const int row = left ? k - 1 : k - 11;
            const int x = left ? 56 : 368;
            auto* label = child<QLabel>(&f, QStringLiteral("Label%1").arg(k));
            QCOMPARE(label->pos(), QPoint(x, 16 + 48 * row));
            // A label narrower than its size hint would cut its caption.
            QVERIFY(label->width() >= label->sizeHint().width());
            QCOMPARE(edit(&f, k)->geometry(), QRect(x, 32 + 48 * row, left ? 241 : 225, 21));
            QCOMPARE(edit(&f, k)->parentWidget(), client);
            // pixelSize gives -1 for a font set in points, so this also requires the size to be
            // set in pixels, which does not change with the screen's resolution.
            QCOMPARE(edit(&f, k)->font().pixelSize(), 11);
        }
        // Captions that differ from the topic table's header column.
        QCOMPARE(child<QLabel>(&f, "Label2")->text(), QStringLiteral("Masa zblocza [ kg]"));
        QCOMPARE(child<QLabel>(&f, "Label6")->text(),
                 QStringLiteral("Predkosc obrotowa silnika [obr/min]"));
        // The space at the end is part of the caption, as strings are compared exactly.
        QCOMPARE(child<QLabel>(&f, "Label7")->text(), QStringLiteral("Przelozenie reduktora "));
        QCOMPARE(child<QLabel>(&f, "Label10")->text(),
                 QStringLiteral("Moment bezwladnosci bebna hamulcowego [kg*m]"));
        QCOMPARE(child<QLabel>(&f, "Label17")->text(), QStringLiteral("Moment hamulca [N*m]"));
        // Button2 is "OK" and Button1 closes in both forms, whatever its caption, so the
        // table-driven tests can click them by number.
        QCOMPARE(button(&f, 2)->text(), QStringLiteral("OK"));
        QCOMPARE(button(&f, 2)->geometry(), QRect(416, 464, 75, 25));
        QCOMPARE(button(&f, 1)->text(), QStringLiteral("Anuluj"));
        QCOMPARE(button(&f, 1)->geometry(), QRect(512, 464, 75, 25));

        // Button1 is the second stop here, between Edit1 and Edit2, and not next to Button2 as in
        // the hoisting form.
        QStringList expected{"Edit1", "Button1"};
        for (int k = 2; k <= 19; ++k)
            expected << QStringLiteral("Edit%1").arg(k);
        expected << "Button2";
        QCOMPARE(tabOrder(&f), expected);
    }

    void hoistLayout() {
        TForm3& f = w->form3;
        QCOMPARE(f.windowTitle(),
                 QStringLiteral("Wprowadzanie danych do obliczeń mechanizmu podnoszenia"));
        // The client area as specified, the menu bar above it.
        auto* client = child<QWidget>(&f, "client");
        QCOMPARE(client->size(), QSize(445, 549));
        QCOMPARE(client->pos(), QPoint(0, child<QMenuBar>(&f, "MainMenu1")->height()));
        QCOMPARE(f.size(), QSize(445, 549 + client->y()));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        // Thirteen rows on the left and twelve on the right, 40 pixels apart. For k = 25 the row
        // is 11, so the edit starts at y = 464 and ends above the buttons at 504; it is also 8
        // pixels wider than the others.
        for (int k = 1; k <= 25; ++k) {
            const bool left = k <= 13;
            const int row = left ? k - 1 : k - 14;
            const int x = left ? 24 : 248;
            auto* label = child<QLabel>(&f, QStringLiteral("Label%1").arg(k));
            QCOMPARE(label->pos(), QPoint(x, 8 + 40 * row));
            QVERIFY(label->width() >= label->sizeHint().width());
            QCOMPARE(edit(&f, k)->geometry(), QRect(x, 24 + 40 * row, k == 25 ? 177 : 169, 21));
            QCOMPARE(edit(&f, k)->parentWidget(), client);
        }
        QCOMPARE(child<QLabel>(&f, "Label1")->text(), QStringLiteral("Masa podnoszona [kg]"));
        QCOMPARE(child<QLabel>(&f, "Label3")->text(),
                 QStringLiteral("Wysokość podnoszoszenia [m]"));
        QCOMPARE(child<QLabel>(&f, "Label12")->text(),
                 QStringLiteral("Moment bezwł. sprz. ham. [kgm^2]"));
        QCOMPARE(child<QLabel>(&f, "Label25")->text(), QStringLiteral("Luz [m]"));
        QCOMPARE(button(&f, 2)->text(), QStringLiteral("OK"));
        QCOMPARE(button(&f, 2)->geometry(), QRect(248, 504, 75, 25));
        QCOMPARE(button(&f, 1)->text(), QStringLiteral("Zamknij"));
        QCOMPARE(button(&f, 1)->geometry(), QRect(352, 504, 75, 25));

        QStringList expected;
        for (int k = 1; k <= 25; ++k)
            expected << QStringLiteral("Edit%1").arg(k);
        expected << "Button1"
                 << "Button2";
        QCOMPARE(tabOrder(&f), expected);
    }

    void focusStartsInFirstEditThenStays_data() { addFormRows(); }
    void focusStartsInFirstEditThenStays() {
        QFETCH(const FormCase*, form);
        FormBase* f = formOf(form);
        f->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Holds for the first show only. The windows live through the whole run and init does not
        // move the focus back, so a test that moves it in these forms must come after this one;
        // QtTest runs the slots in the order they are declared.
        QCOMPARE(f->focusWidget(), edit(f, 1));
        // An edit far from the first, so that a focus put back to Edit1 on the second show would
        // be noticed.
        edit(f, 7)->setFocus();
        button(f, 1)->click(); // hide
        QVERIFY(!f->isVisible());
        f->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(f->focusWidget(), edit(f, 7));
    }

    void enterAndEscapeTriggerNothing_data() { addFormRows(); }
    void enterAndEscapeTriggerNothing() {
        QFETCH(const FormCase*, form);
        FormBase* f = formOf(form);
        BoxLog log;
        f->showModeless();
        // With all edits filled, an "OK" set off by a key would open the results window and show
        // in the checks below; with empty ones it would get no further than the warning.
        fillWithFieldNumbers(f, form->count);
        // The keys go once to an edit and once to the form itself, as either could handle them.
        // Return and the keypad's Enter are different keys in Qt, so both are sent.
        for (QWidget* target : {static_cast<QWidget*>(edit(f, 3)), static_cast<QWidget*>(f)}) {
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(!button(f, 1)->isDefault() && !button(f, 2)->isDefault());
        QVERIFY(f->isVisible());
        QVERIFY(w->results.shows.empty());
        QVERIFY(log.boxes.empty());
    }

    void emptyFieldWarnsAndStoresNothing_data() {
        QTest::addColumn<const FormCase*>("form");
        QTest::addColumn<int>("empty");
        QTest::newRow("travel, first") << &kTravel << 1;
        // Edit10 is the last of the left column, and Edit14 in the hoisting rows is the first of
        // the right one.
        QTest::newRow("travel, middle") << &kTravel << 10;
        QTest::newRow("travel, last") << &kTravel << 19;
        QTest::newRow("hoisting, first") << &kHoist << 1;
        QTest::newRow("hoisting, right column") << &kHoist << 14;
        QTest::newRow("hoisting, last") << &kHoist << 25;
    }
    void emptyFieldWarnsAndStoresNothing() {
        QFETCH(const FormCase*, form);
        QFETCH(int, empty);
        FormBase* f = formOf(form);
        f->showModeless();
        // A storing that had begun would show: field 1, for instance, would hold 2 instead of 7.
        // Only Edit7 writes the value that is there already.
        form->setStored(7);
        fillWithFieldNumbers(f, form->count);
        edit(f, empty)->clear();
        BoxLog log;
        button(f, 2)->click();
        // One box in all: the empty edit must not bring up a conversion error after the warning.
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QCOMPARE(log.boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(log.boxes[0].caption, QStringLiteral("Warning"));
        QCOMPARE(log.boxes[0].text, QStringLiteral("Musisz podać wszystkie dane !!!"));
        for (int i = 0; i < form->count; ++i)
            QCOMPARE(form->stored(i), 7.0);
        QVERIFY(w->results.shows.empty());
        QVERIFY(f->isVisible());
    }

    // Edit k goes to field k; comma-only and one-sided decimals convert; then the
    // results window opens modally with this form's mode and the stored values copied.
    void okStoresInFieldOrderAndOpensResultsModally_data() { addFormRows(); }
    void okStoresInFieldOrderAndOpensResultsModally() {
        QFETCH(const FormCase*, form);
        FormBase* f = formOf(form);
        f->showModeless();
        fillWithFieldNumbers(f, form->count);
        // A lone comma is not an empty text, so it passes the emptiness check and counts as 0.
        // "007" stands in Edit6, where the plain field number would give 6, so the expected 7 can
        // come only from this text.
        const struct {
            int edit;
            const char* text;
            double value;
        } specials[] = {{2, ",", 0.0},  {3, "0,5", 0.5}, {4, ",5", 0.5},
                        {5, "5,", 5.0}, {6, "007", 7.0}, {form->count, "12,5", 12.5}};
        for (const auto& s : specials)
            edit(f, s.edit)->setText(QString::fromUtf8(s.text));
        InputMode = InputModeValue::TravelTopic; // whatever another window set meanwhile

        BoxLog log;
        button(f, 2)->click();
        QVERIFY2(log.boxes.empty(), qPrintable(log.texts()));
        for (int k = 1; k <= form->count; ++k) {
            double expected = k;
            for (const auto& s : specials)
                if (s.edit == k)
                    expected = s.value;
            QCOMPARE(form->stored(k - 1), expected);
        }
        QCOMPARE(w->results.shows.size(), std::size_t(1));
        const FakeResults::Shown& shown = w->results.shows[0];
        QVERIFY(shown.modal);
        QCOMPARE(shown.inputMode, form->inputMode);
        // init zeroed the working records, so a match with the filled keyboard record means that
        // the values were stored before the results window copied them. Only the record of this
        // form's mechanism is compared.
        if (form == &kTravel)
            QVERIFY(sameRecord(shown.travelWork, TravelKeyboardParams));
        else
            QVERIFY(sameRecord(shown.hoistWork, HoistKeyboardParams));
        // Back from the results window: the form is open with its texts.
        QVERIFY(!w->results.isVisible());
        QVERIFY(f->isVisible());
        // The typed comma is still there and was not rewritten as the 0 it was stored as.
        QCOMPARE(edit(f, 2)->text(), QStringLiteral(","));
    }

    // A failing field stops the storing there: earlier fields hold the new values, it and
    // the later ones the old; the error is shown and the results window stays closed.
    void failingFieldStoresOnlyTheFieldsBefore_data() {
        QTest::addColumn<const FormCase*>("form");
        QTest::addColumn<int>("bad");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString twoCommas = QStringLiteral("'1,2,3' is not a valid floating point value");
        QTest::newRow("travel, pasted two commas")
            << &kTravel << 5 << QStringLiteral("1,2,3") << twoCommas;
        QTest::newRow("hoisting, pasted two commas")
            << &kHoist << 17 << QStringLiteral("1,2,3") << twoCommas;
        // With the first edit bad, nothing at all may be stored, and all fields keep the old
        // value.
        QTest::newRow("travel, pasted minus sign in the middle")
            << &kTravel << 1 << QStringLiteral("5-")
            << QStringLiteral("'5-' is not a valid floating point value");
        // 400 digits convert but do not fit a double.
        QTest::newRow("hoisting, beyond the double range")
            << &kHoist << 9 << QStringLiteral("1") + QString(400, QLatin1Char('0'))
            << QString::fromUtf8(kolvera::kOverflowMessage);
    }
    void failingFieldStoresOnlyTheFieldsBefore() {
        QFETCH(const FormCase*, form);
        QFETCH(int, bad);
        QFETCH(QString, text);
        QFETCH(QString, message);
        FormBase* f = formOf(form);
        f->showModeless();
        // Negative, so it cannot be mistaken for one of the field numbers put into the edits.
        form->setStored(-7);
        fillWithFieldNumbers(f, form->count);
        // Through the clipboard, as the context-menu paste brings it in.
        QGuiApplication::clipboard()->setText(text);
        // Pasting inserts at the cursor, so the field number has to go first or the two texts
        // would be joined.
        edit(f, bad)->clear();
        edit(f, bad)->paste();
        // A line edit can refuse or shorten a pasted text. This makes sure that the bad text got
        // in, so that the error below comes from its conversion.
        QCOMPARE(edit(f, bad)->text(), text);
        // Set beforehand, so the check at the end shows that the failed "OK" leaves this mode in
        // place; it does not show whether "OK" sets the mode before converting.
        InputMode = form->inputMode;

        BoxLog log;
        button(f, 2)->click();
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QCOMPARE(log.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(log.boxes[0].text, message);
        // With bad = 5, fields 0 to 3 hold 1 to 4, and field 4 and those after it still hold -7.
        for (int k = 1; k <= form->count; ++k)
            QCOMPARE(form->stored(k - 1), k < bad ? double(k) : -7.0);
        QVERIFY(w->results.shows.empty());
        QCOMPARE(InputMode, form->inputMode);
        QVERIFY(f->isVisible());
    }

    // Closing by the button or the title bar only hides: the keyboard record and
    // InputMode stay, the typed texts are there again next time.
    void closingHidesAndKeepsTexts_data() {
        QTest::addColumn<const FormCase*>("form");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("travel, Anuluj") << &kTravel << false;
        QTest::newRow("travel, title bar") << &kTravel << true;
        QTest::newRow("hoisting, Zamknij") << &kHoist << false;
        QTest::newRow("hoisting, title bar") << &kHoist << true;
    }
    void closingHidesAndKeepsTexts() {
        QFETCH(const FormCase*, form);
        QFETCH(bool, titleBar);
        FormBase* f = formOf(form);
        f->showModeless();
        // Typed key by key, so the text passes through the edit's own key handling, which setText
        // would go round.
        QTest::keyClicks(edit(f, 1), QStringLiteral("12,5"));
        // Differs from the typed 12,5, so a close that stored the edits would change field 0.
        form->setStored(3);
        // Neither a mode of these two forms nor the TravelTopic that init sets, so both a change
        // and a reset would show.
        InputMode = InputModeValue::HoistTopic;
        // close() takes the same path as the title bar's button, through the close event. The form
        // is a member of Windows, so closing must not delete it.
        if (titleBar)
            f->close();
        else
            button(f, 1)->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(InputMode, InputModeValue::HoistTopic);
        QCOMPARE(form->stored(0), 3.0);
        f->showModeless();
        QCOMPARE(edit(f, 1)->text(), QStringLiteral("12,5"));
    }

    // An "OK" while a modeless results window is open stores the values, charts
    // nothing and reports the refused modal show.
    void okWithResultsAlreadyOpenStoresThenRefuses_data() { addFormRows(); }
    void okWithResultsAlreadyOpenStoresThenRefuses() {
        QFETCH(const FormCase*, form);
        FormBase* f = formOf(form);
        w->results.showModeless();
        // Drops the record of the show just made, so that an entry found later could come only
        // from the "OK".
        w->results.shows.clear();
        f->showModeless();
        fillWithFieldNumbers(f, form->count);

        BoxLog log;
        button(f, 2)->click();
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QCOMPARE(log.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(log.boxes[0].text, QStringLiteral("Cannot make a visible window modal"));
        // Unlike a failed conversion, the refusal comes after the storing, so all the new values
        // are kept.
        for (int k = 1; k <= form->count; ++k)
            QCOMPARE(form->stored(k - 1), double(k));
        QVERIFY(w->results.shows.empty());
        QVERIFY(w->results.isVisible());
        QVERIFY(!w->results.isShownModal());
        // init left TravelTopic, so this mode was set by the "OK" and stays although the window
        // was not shown again.
        QCOMPARE(InputMode, form->inputMode);
    }
};

// The test class with its Q_OBJECT is declared in this source file, so the code moc generates for
// it has to be included here, after the class; without it the program would not link.
KOLVERA_QTEST_MAIN(TestEntryForms)
#include "test_entry_forms.moc"
