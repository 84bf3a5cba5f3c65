// Topic dialogs: the grids, placement at the top of the work area, the topic-number
// checks, conversion of a column, the modeless results window and how a results window
// that is already open takes a newly chosen topic.
#include "forms_fixture.h"
#include "records/topics.h"
#include "qtest_main.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>

#include <array>

using namespace fixture;
using kolvera::HoistWorkParams;
using kolvera::InputMode;
using kolvera::InputModeValue;
using kolvera::TravelTopicParams;

namespace {

// Copies a table column of any length into a vector, so that the 19 travel values and the 25
// hoisting values fit the same test column and compare directly with storedValues.
template <std::size_t N> std::vector<double> values(const std::array<double, N>& a) {
    return std::vector<double>(a.begin(), a.end());
}

// Topic columns as the tables define them, in field order.
const std::array<double, 19> kTravelTopic1{6300, 180,  1800,  2000,  3.3,  750,  14.7,
                                           0.94, 0.25, 0.001, 0.05,  0.05, 0.24, 0.24,
                                           50,   1250, 14,    0.005, 350};
const std::array<double, 19> kTravelTopic20{50000, 1330, 27000, 5400,  3.7,   940,  81,
                                            0.94,  0.71, 0,     0.09,  0.105, 0.75, 0.75,
                                            75,    2800, 56,    0.005, 720};
const std::array<double, 25> kHoistTopic1{6300, 85,   19.3, 2,    0.961, 12,   57.3, 0.28, 14.5,
                                          710,  0.51, 0.57, 0.01, 1.8,   0.05, 24,   0.21, 2.24,
                                          5.66, 4.26, 0.97, 0.97, 0.975, 240,  0.1};
const std::array<double, 25> kHoistTopic20{50000, 1330, 12.5,  6,    0.927, 22,   184,  0.65, 30,
                                           970,   1.5,  0.475, 0.1,  14.6,  0.25, 22.4, 3.55, 82.2,
                                           9.09,  9.09, 0.98,  0.98, 0.95,  575,  0.2};

// What differs between the two topic dialogs, so that one test body serves both. The function
// pointers are filled by lambdas without captures; each looks up its window or global record when
// called, so the constants can exist before the windows do.
struct DialogCase {
    const char* name;
    int rows;      // grid rows, header included
    InputModeValue inputMode; // set on every showing
    // Tests compare its height only: a showing stretches the dialog to the width of the work area
    // and leaves the height alone.
    QSize clientSize;
    FormBase* (*dialog)(Windows&);
    // Reads one field, counted from 0 up to fieldCount - 1, of the record that "OK" fills.
    double (*stored)(int field);
    // Puts the same value into every field of that record; tests use it as a marker that any later
    // store would overwrite.
    void (*setStored)(double value);
    int fieldCount;
};

// The travel dialog stores into its own topic record, which is apart from the working record the
// results window shows.
const DialogCase kTravel{"travel",
                         kolvera::kTravelTopicRows,
                         InputModeValue::TravelTopic,
                         QSize(1021, 486),
                         [](Windows& w) -> FormBase* { return &w.form4; },
                         [](int i) { return TravelTopicParams.field(i); },
                         [](double v) { TravelTopicParams = recordOf<kolvera::TravelParams>(v); },
                         kolvera::TravelParams::kFieldCount};
// The hoisting dialog has no topic record in between: its stored values are read from the working
// record itself.
const DialogCase kHoist{"hoisting",
                        kolvera::kHoistTopicRows,
                        InputModeValue::HoistTopic,
                        QSize(1028, 599),
                        [](Windows& w) -> FormBase* { return &w.form5; },
                        [](int i) { return HoistWorkParams.field(i); },
                        [](double v) { HoistWorkParams = recordOf<kolvera::HoistParams>(v); },
                        kolvera::HoistParams::kFieldCount};

// Snapshot of the dialog's global record in field order. It reads the record at the moment of the
// call, so call it after the press whose effect is to be checked.
std::vector<double> storedValues(const DialogCase* c) {
    std::vector<double> v;
    for (int i = 0; i < c->fieldCount; ++i)
        v.push_back(c->stored(i));
    return v;
}

} // namespace

// Lets addColumn and QFETCH carry the pointer as a test value. The macro has to stand at global
// scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(const DialogCase*)

class TestTopicDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> w;

    // Looks the dialog up in the current Windows object, so it may be called only between
    // initTestCase and cleanupTestCase.
    FormBase* dialogOf(const DialogCase* c) { return c->dialog(*w); }
    static QTableWidget* grid(QWidget* d) { return child<QTableWidget>(d, "StringGrid1"); }

    // One row per dialog for tests that need no other data. The rows hold the addresses of the two
    // constants, which is why a test may tell the dialogs apart by comparing with &kTravel.
    static void addDialogRows() {
        QTest::addColumn<const DialogCase*>("dialog");
        QTest::newRow("travel") << &kTravel;
        QTest::newRow("hoisting") << &kHoist;
    }

    // Opens the dialog modally, types `number` into its topic edit and presses "OK";
    // returns whether the dialog was still open right after the press.
    bool choose(FormBase* d, const QString& number) {
        bool stillOpen = true;
        runModal(d, [&] {
            // setText sends no key events, so the typed-character filter is bypassed and texts
            // such as "1,5" or "-3" reach the check behind "OK".
            edit(d, 1)->setText(number);
            // click() returns after the button's handlers have run, so the visibility read next
            // already shows whether the number was accepted (closed) or refused (open).
            button(d, 2)->click();
            stillOpen = d->isVisible();
        });
        return stillOpen;
    }

private slots:
    // The windows are built once and shared by all tests; whatever a test leaves in them is undone
    // by init.
    void initTestCase() { w = std::make_unique<Windows>(); }
    // Destroys the windows during the test run, while the application object still exists; widgets
    // must not outlive it.
    void cleanupTestCase() { w.reset(); }
    // Runs before every test function and every data row, since the windows, the global records
    // and the input mode outlive each of them.
    void init() {
        resetInputState();
        for (FormBase* f : {static_cast<FormBase*>(&w->form4), static_cast<FormBase*>(&w->form5),
                            static_cast<FormBase*>(&w->results)})
            f->hide();
        // A dialog keeps its number from one showing to the next, so it has to be emptied here or
        // a row would start with the previous row's text.
        edit(&w->form4, 1)->clear();
        edit(&w->form5, 1)->clear();
        // Tests compare the exact number of logged shows and activations, so both logs start
        // empty, after the hiding above.
        w->results.shows.clear();
        w->results.activations.clear();
    }

    void layout_data() { addDialogRows(); }
    void layout() {
        QFETCH(const DialogCase*, dialog);
        FormBase* d = dialogOf(dialog);
        const bool travel = dialog == &kTravel;
        QCOMPARE(d->windowTitle(), QStringLiteral("Wybór tematu zadania"));
        QCOMPARE(d->height(), dialog->clientSize.height());
        QVERIFY(!(d->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Each control's rectangle in both dialogs. The text is read for push buttons only, so the
        // grid can leave it null.
        const struct {
            const char* name;
            QRect travel, hoist;
            const char* text;
        } controls[] = {
            {"StringGrid1", {8, 9, 1009, 408}, {8, 8, 1009, 529}, nullptr},
            {"Edit1", {632, 448, 121, 21}, {720, 560, 65, 21}, ""},
            {"Button2", {824, 448, 75, 25}, {832, 560, 75, 25}, "OK"},
            {"Button1", {920, 448, 67, 25}, {928, 560, 75, 25}, "Anuluj"},
        };
        for (const auto& c : controls) {
            auto* control = child<QWidget>(d, c.name);
            QCOMPARE(control->geometry(), travel ? c.travel : c.hoist);
            if (auto* b = qobject_cast<QPushButton*>(control)) {
                QCOMPARE(b->text(), QString::fromUtf8(c.text));
                // No button may be the default one; this goes with keyboardGoesToTheNumber, where
                // Enter in the number field must leave the dialog open.
                QVERIFY(!b->isDefault());
            }
        }
        auto* label = child<QLabel>(d, "Label1");
        QCOMPARE(label->text(), QStringLiteral("Podaj numer tematu"));
        QCOMPARE(label->pos(), travel ? QPoint(512, 448) : QPoint(608, 560));
        if (!travel)
            QCOMPARE(child<QFrame>(d, "Bevel1")->geometry(), QRect(8, 0, 1009, 545));

        // Tab order (the number field has the focus on showing: keyboardGoesToTheNumber).
        const QStringList order = travel
                                      ? QStringList{"Button1", "Edit1", "Button2", "StringGrid1"}
                                      : QStringList{"StringGrid1", "Button1", "Edit1", "Button2"};
        QStringList seen;
        // Walks Qt's focus chain, a ring that also holds widgets Tab never stops at. The loop
        // tests its end after the step, because it starts on the very widget that ends it; the
        // limit of 10 bounds the list if the order is wrong.
        QWidget* current = child<QWidget>(d, order[0]);
        do {
            // The policy is a set of bits: a strong focus includes TabFocus and is listed, while
            // widgets with no focus or click focus alone are passed over.
            if (current->focusPolicy() & Qt::TabFocus)
                seen << current->objectName();
            current = current->nextInFocusChain();
        } while (current->objectName() != order[0] && seen.size() < 10);
        // The whole list is compared, so an extra Tab stop fails the test just as a wrong order
        // does.
        QCOMPARE(seen, order);
    }

    // Shown, the dialog takes typed digits in its number field at once, every time (also
    // after the focus was left elsewhere), and Enter typed there closes nothing. Under a
    // window manager: test_topic_focus_wm.
    void keyboardGoesToTheNumber_data() { addDialogRows(); }
    void keyboardGoesToTheNumber() {
        QFETCH(const DialogCase*, dialog);
        FormBase* d = dialogOf(dialog);
        // The second pass starts after the first one left the focus on "OK", which shows that each
        // showing sets the focus anew.
        for (int showing = 1; showing <= 2; ++showing) {
            // Opened from the main window, as the student opens it.
            w->main.show();
            // Activation arrives through the event loop, so the request is repeated at each poll
            // until the main window is active or 2000 ms have passed.
            QVERIFY(QTest::qWaitFor(
                [this] {
                    if (QApplication::activeWindow() == &w->main)
                        return true;
                    w->main.activateWindow();
                    return false;
                },
                2000));
            QString typed;
            bool openAfterEnter = false;
            QWidget* focused = nullptr;
            // The lambda only records what it sees. A failing QVERIFY returns from the function it
            // stands in, which here would be the lambda and not the test.
            runModal(d, [&] {
                // Offscreen, a window hidden just before may hand the activation on late: ask
                // again (whether the dialog activates itself is the window manager test's).
                (void)QTest::qWaitFor(
                    [d] {
                        if (QApplication::activeWindow() == d)
                            return true;
                        d->activateWindow();
                        return false;
                    },
                    2000);
                focused = QApplication::focusWidget();
                // The keys go to the window and not to the edit, so they land wherever the focus
                // really is; sent to the edit itself, they would arrive even with the focus
                // elsewhere.
                QTest::keyClick(d->windowHandle(), Qt::Key_1);
                QTest::keyClick(d->windowHandle(), Qt::Key_2);
                QTest::keyClick(d->windowHandle(), Qt::Key_Return);
                openAfterEnter = d->isVisible();
                typed = edit(d, 1)->text();
                button(d, 2)->setFocus(); // left on "OK": the next showing starts in the field
            });
            // Kept in a named variable because QVERIFY2 gets a bare pointer into it. The focused
            // widget may be null, hence the "nothing" branch.
            const QByteArray where = "showing " + QByteArray::number(showing) + ", focus on " +
                                     (focused ? focused->objectName().toUtf8() : "nothing");
            QVERIFY2(focused == edit(d, 1), where.constData());
            QVERIFY2(typed == QStringLiteral("12"), where.constData());
            QVERIFY2(openAfterEnter, where.constData());
            // The text would survive into the second showing, and the digits typed there would no
            // longer give just "12".
            edit(d, 1)->clear();
        }
        // init does not hide the main window, so the test has to do it.
        w->main.hide();
    }

    // Every cell as the table defines it, read-only, header cells not selectable, the
    // column widths and row height, and the whole table visible without scrolling.
    void gridShowsTheWholeTable_data() { addDialogRows(); }
    void gridShowsTheWholeTable() {
        QFETCH(const DialogCase*, dialog);
        FormBase* d = dialogOf(dialog);
        QTableWidget* g = grid(d);
        QCOMPARE(g->rowCount(), dialog->rows);
        // Column 0 holds the parameter names and columns 1 to 20 the topics, so a topic's number
        // is also its column index.
        QCOMPARE(g->columnCount(), 21);
        // A generic lambda, so that it takes either mechanism's cell table.
        auto check = [&](const auto& table) {
            for (int r = 0; r < dialog->rows; ++r)
                for (int c = 0; c < 21; ++c) {
                    const std::string_view cell = table[r][c];
                    QTableWidgetItem* item = g->item(r, c);
                    // Leaves the lambda when a cell has no item, before the lines below use the
                    // pointer.
                    QVERIFY(item);
                    // The length is passed along because a string_view need not end in a zero
                    // byte.
                    QCOMPARE(item->text(), QString::fromUtf8(cell.data(), qsizetype(cell.size())));
                    // The comparison above would also pass if table and grid were both empty at
                    // this cell.
                    QVERIFY(!item->text().isEmpty());
                    QVERIFY(!(item->flags() & Qt::ItemIsEditable));
                    // Row 0 and column 0 are headers: cell (0, 5) and cell (3, 0) must not be
                    // selectable, cell (3, 5) must be.
                    QCOMPARE(bool(item->flags() & Qt::ItemIsSelectable), r > 0 && c > 0);
                }
        };
        if (dialog == &kTravel) {
            check(kolvera::travelTopicCells());
            QCOMPARE(g->item(0, 0)->text(),
                     QStringLiteral("Parametr          \\         Nr tematu"));
        } else {
            check(kolvera::hoistTopicCells());
            QCOMPARE(g->item(0, 0)->text(), QStringLiteral("Parametr        /     Nr tematu"));
        }
        QCOMPARE(g->item(0, 20)->text(), QStringLiteral("20"));
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);

        // Adds up to 179 + 20 * 40 = 979 pixels, which has to fit the viewport inside the
        // 1009-pixel-wide grid.
        int width = 0;
        for (int c = 0; c < 21; ++c) {
            QCOMPARE(g->columnWidth(c), c == 0 ? 179 : 40);
            width += g->columnWidth(c);
        }
        int height = 0;
        for (int r = 0; r < dialog->rows; ++r) {
            QCOMPARE(g->rowHeight(r), 19);
            height += g->rowHeight(r);
        }
        // The viewport size and the scroll ranges are settled only when the grid is laid out on
        // showing, so they are measured after this call. A scroll bar maximum of 0 means there is
        // nothing to scroll.
        d->showModeless();
        QVERIFY(width <= g->viewport()->width());
        QVERIFY(height <= g->viewport()->height());
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(g->verticalScrollBar()->maximum(), 0);
        // Selecting a cell is allowed and chooses nothing.
        g->setCurrentCell(3, 5);
        QVERIFY(g->item(3, 5)->isSelected());
        QCOMPARE(edit(d, 1)->text(), QString());
    }

    // Every showing puts the dialog at the top of the work area across its full width,
    // height unchanged, and a move is undone.
    void placedAtTopOfWorkArea_data() { addDialogRows(); }
    void placedAtTopOfWorkArea() {
        QFETCH(const DialogCase*, dialog);
        FormBase* d = dialogOf(dialog);
        // The screen without the space reserved for panels and the like; its top-left corner need
        // not be (0, 0), so positions are compared with the area's corner.
        const QRect area = d->screen()->availableGeometry();
        for (int showing = 0; showing < 2; ++showing) {
            // Observed inside the modal loop, checked once it has returned.
            QRect placed;
            QPoint moved, afterMove;
            runModal(d, [&] {
                QTest::qWait(50); // the placement repeated once the frame is known
                placed = d->frameGeometry();
                d->move(area.topLeft() + QPoint(40, 30));
                // Read at once, before the dialog can return: it proves that the move took effect,
                // without which the position read after the wait would prove nothing.
                moved = d->frameGeometry().topLeft();
                (void)QTest::qWaitFor(
                    [&] { return d->frameGeometry().topLeft() == area.topLeft(); }, 2000);
                // If the wait ran out, this holds the place where the dialog was left, and the
                // comparison after the loop fails with it.
                afterMove = d->frameGeometry().topLeft();
            });
            QCOMPARE(placed.topLeft(), area.topLeft());
            QCOMPARE(placed.width(), area.width());
            // Position and width are those of the frame, but the height is that of the client
            // area, as in DialogCase.
            QCOMPARE(d->height(), dialog->clientSize.height());
            QCOMPARE(moved, area.topLeft() + QPoint(40, 30));
            QCOMPARE(afterMove, area.topLeft());
        }
    }

    void showingSetsInputModeAndAnulujStoresNothing_data() { addDialogRows(); }
    void showingSetsInputModeAndAnulujStoresNothing() {
        QFETCH(const DialogCase*, dialog);
        FormBase* d = dialogOf(dialog);
        // Every field gets 7, so a store by either way of cancelling would show in the comparisons
        // below.
        dialog->setStored(7);
        // A mode that belongs to neither topic dialog, so the mode seen inside can only come from
        // the showing.
        InputMode = InputModeValue::HoistKeyboard;
        InputModeValue modeInside = InputModeValue::None;
        bool modal = false;
        runModal(d, [&] {
            modeInside = InputMode;
            modal = d->isShownModal();
            // A number "OK" would accept, so it is the cancelling and not a refusal that keeps the
            // record unchanged.
            edit(d, 1)->setText(QStringLiteral("4"));
            button(d, 1)->click();
        });
        QVERIFY(modal);
        QCOMPARE(modeInside, dialog->inputMode);
        QVERIFY(!d->isVisible());
        // Cancelling does not bring back the mode that was set before the showing.
        QCOMPARE(InputMode, dialog->inputMode);
        QCOMPARE(storedValues(dialog), std::vector<double>(dialog->fieldCount, 7.0));
        QVERIFY(w->results.shows.empty());
        // The number stays for the next showing; the title-bar close cancels as well.
        QString kept;
        runModal(d, [&] {
            kept = edit(d, 1)->text();
            d->close();
        });
        QCOMPARE(kept, QStringLiteral("4"));
        QCOMPARE(storedValues(dialog), std::vector<double>(dialog->fieldCount, 7.0));
    }

    // Numbers the dialog refuses: the box, nothing stored, the dialog stays open.
    void refusedTopicNumbers_data() {
        QTest::addColumn<const DialogCase*>("dialog");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("message");
        // The icons travel as plain ints, the type of the column; the test casts the logged icon
        // the same way.
        const int warning = QMessageBox::Warning;
        const int error = QMessageBox::Critical;
        for (const DialogCase* c : {&kTravel, &kHoist}) {
            const QByteArray n(c->name);
            QTest::newRow((n + ", empty").constData())
                << c << QString() << warning << QStringLiteral("Podaj numer tematu !!!");
            // The length picks the expected box. Only "4294967297" has more than 9 characters; it
            // does not fit 32 bits and gets the integer error. It is 2^32 + 1, so cut to 32 bits
            // it would pass as topic 1. The short ones are integers outside 1 to 20 and get the
            // range warning.
            for (const char* number : {"0", "00", "21", "4294967297"})
                QTest::newRow((n + ", " + number).constData())
                    << c << QString::fromLatin1(number)
                    << (QByteArray(number).size() > 9 ? error : warning)
                    << (QByteArray(number).size() > 9
                            ? QStringLiteral("'%1' is not a valid integer value")
                                  .arg(QString::fromLatin1(number))
                            : QStringLiteral("Podaj numer tematu od 1 do 20"));
            // Placed into the field without typing (context-menu paste).
            QTest::newRow((n + ", pasted 1,5").constData())
                << c << QStringLiteral("1,5") << error
                << QStringLiteral("'1,5' is not a valid integer value");
            // "-3" is a valid integer, so it passes the integer rule that stops "1,5" and is
            // refused by the range check.
            QTest::newRow((n + ", pasted -3").constData())
                << c << QStringLiteral("-3") << warning
                << QStringLiteral("Podaj numer tematu od 1 do 20");
        }
    }
    void refusedTopicNumbers() {
        QFETCH(const DialogCase*, dialog);
        QFETCH(QString, number);
        QFETCH(int, icon);
        QFETCH(QString, message);
        FormBase* d = dialogOf(dialog);
        dialog->setStored(7);
        // Created before the press, so that the box it raises is logged.
        BoxLog log;
        QVERIFY(choose(d, number));
        // Exactly one box: a refused number must not go on to a second check and a second message.
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QCOMPARE(int(log.boxes[0].icon), icon);
        if (icon == QMessageBox::Warning)
            QCOMPARE(log.boxes[0].caption, QStringLiteral("Warning"));
        QCOMPARE(log.boxes[0].text, message);
        QCOMPARE(storedValues(dialog), std::vector<double>(dialog->fieldCount, 7.0));
        QVERIFY(w->results.shows.empty());
    }

    // Every topic of both tables converts without an error box, closes the dialog and
    // shows the results window modeless with the dialog's mode.
    void everyTopicConverts_data() { addDialogRows(); }
    void everyTopicConverts() {
        QFETCH(const DialogCase*, dialog);
        FormBase* d = dialogOf(dialog);
        // One log for all 20 topics; it must still be empty after each, and the message names the
        // topic that raised a box.
        BoxLog log;
        for (int topic = 1; topic <= 20; ++topic) {
            // Hidden and cleared for each topic, so that every one opens the window afresh and
            // counts as exactly one show. Reuse of an open window is tested in
            // openResultsWindowTakesTheNewTopic.
            w->results.hide();
            w->results.shows.clear();
            QVERIFY(!choose(d, QString::number(topic)));
            QVERIFY2(log.boxes.empty(),
                     qPrintable(QStringLiteral("topic %1: ").arg(topic) + log.texts()));
            QCOMPARE(w->results.shows.size(), std::size_t(1));
            QVERIFY(!w->results.shows[0].modal);
            QCOMPARE(w->results.shows[0].inputMode, dialog->inputMode);
            QVERIFY(w->results.isVisible());
            QVERIFY(!w->results.isShownModal());
        }
    }

    void topicValues_data() {
        QTest::addColumn<const DialogCase*>("dialog");
        QTest::addColumn<QString>("number");
        QTest::addColumn<std::vector<double>>("expected");
        // The first and the last topic bound the table: a conversion that is off by one column
        // would miss at one of them or read a header.
        QTest::newRow("travel 1") << &kTravel << "1" << values(kTravelTopic1);
        QTest::newRow("travel 20") << &kTravel << "20" << values(kTravelTopic20);
        QTest::newRow("hoisting 1") << &kHoist << "1" << values(kHoistTopic1);
        QTest::newRow("hoisting 20") << &kHoist << "20" << values(kHoistTopic20);
    }
    void topicValues() {
        QFETCH(const DialogCase*, dialog);
        QFETCH(QString, number);
        QFETCH(std::vector<double>, expected);
        QVERIFY(!choose(dialogOf(dialog), number));
        // Whole vectors are compared, so the number of fields has to match as well as each value.
        QCOMPARE(storedValues(dialog), expected);
        // The results window copies the travel topic; the hoisting topic is already in
        // the working record when it is shown.
        const FakeResults::Shown& shown = w->results.shows.back();
        for (int i = 0; i < dialog->fieldCount; ++i)
            QCOMPARE(dialog == &kTravel ? shown.travelWork.field(i) : shown.hoistWork.field(i),
                     expected[std::size_t(i)]);
    }

    // Single values worth a look: exponent forms, trailing zeros, leading zeros.
    void topicSingleValues_data() {
        QTest::addColumn<const DialogCase*>("dialog");
        QTest::addColumn<QString>("number");
        // Index of the field counted from 0, as DialogCase::stored takes it.
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("value");
        // The row name quotes the cell: "10e4" is 10 * 10^4 = 100000, and "10,0" in the next row
        // is 10 written with a decimal comma.
        QTest::newRow("travel 4, 10e4") << &kTravel << "4" << 0 << 100000.0;
        QTest::newRow("travel 2, 10,0") << &kTravel << "2" << 6 << 10.0;
        // The number is read as an integer, so "007" selects topic 7.
        QTest::newRow("travel 007") << &kTravel << "007" << 6 << 81.0;
        QTest::newRow("hoisting 11, 5e3") << &kHoist << "11" << 0 << 5000.0;
        QTest::newRow("hoisting 6, 7,0") << &kHoist << "6" << 16 << 7.0;
        QTest::newRow("hoisting 007") << &kHoist << "007" << 1 << 1330.0;
    }
    void topicSingleValues() {
        QFETCH(const DialogCase*, dialog);
        QFETCH(QString, number);
        QFETCH(int, field);
        QFETCH(double, value);
        QVERIFY(!choose(dialogOf(dialog), number));
        QCOMPARE(dialog->stored(field), value);
    }

    // A results window left open takes a newly chosen topic: its show steps run again
    // with the dialog's mode before it comes to the front, so the following activation
    // charts the new topic; also when the mechanism changes.
    void openResultsWindowTakesTheNewTopic() {
        QVERIFY(!choose(&w->form4, QStringLiteral("3")));
        QCOMPARE(w->results.shows.size(), std::size_t(1));
        QCOMPARE(w->results.shows[0].travelWork.hoistedMass, 6300.0);

        // The results window is still open from the first choice, as nothing hides it in between;
        // the new mass, 25000 after 6300, shows that the second show worked on topic 5.
        QVERIFY(!choose(&w->form4, QStringLiteral("5")));
        QCOMPARE(w->results.shows.size(), std::size_t(2));
        QCOMPARE(w->results.shows[1].inputMode, InputModeValue::TravelTopic);
        QCOMPARE(w->results.shows[1].travelWork.hoistedMass, 25000.0);
        QVERIFY(!w->results.shows[1].modal);
        // One activation for each choice, so the open window was also brought forward the second
        // time.
        QCOMPARE(w->results.activations.size(), std::size_t(2));

        // The same open window now changes from travel to hoisting, so the mode has to change
        // together with the record.
        QVERIFY(!choose(&w->form5, QStringLiteral("2")));
        QCOMPARE(w->results.shows.size(), std::size_t(3));
        QCOMPARE(w->results.shows[2].inputMode, InputModeValue::HoistTopic);
        QCOMPARE(w->results.shows[2].hoistWork.hoistedMass, 16000.0);
        QCOMPARE(w->results.activations.size(), std::size_t(3));
        QCOMPARE(w->results.activations.back(), InputModeValue::HoistTopic);
        QVERIFY(w->results.isVisible());
    }
};

KOLVERA_QTEST_MAIN(TestTopicDialogs)
#include "test_topic_dialogs.moc"
