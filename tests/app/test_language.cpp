// The interface's language: every window of the program in Polish and in English, a
// live switch that keeps what the user typed and chose, Qt's own texts following the
// language, the command-line option and the remembered choice.
#include "app/nowy.h"
#include "app/startup.h"
#include "qtest_main.h"
#include "schematics/schematicform.h"
#include "ui/formbase.h"
#include "ui/language.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>

using namespace kolvera::ui;

namespace {

// Looks the window up in the registry by its object name. The null check on each slot lets it pass
// over windows that are not created, and an unknown name gives null, which windowTexts checks
// before it uses the result.
FormBase* windowNamed(const QString& name) {
    const Windows& w = windows();
    for (FormBase* f : {w.form1, w.form2, w.form3, w.form4, w.form5, w.form6, w.form9, w.form10})
        if (f && f->objectName() == name)
            return f;
    return nullptr;
}

// The text a control shows: a window's title, a label's or button's text, a group's or
// menu's title, an action's text.
QString shownText(FormBase* window, const QString& child) {
    // An empty child name stands for the window itself, as in the data rows with "" for the
    // control.
    if (child.isEmpty())
        return window->windowTitle();
    // The search asks for QObject and not QWidget because menu entries are actions, which are no
    // widgets.
    QObject* o = window->findChild<QObject*>(child);
    // A wrong name comes back as a readable text, so the comparison in the test fails and shows
    // which control was not found, with no null pointer to follow.
    if (!o)
        return QStringLiteral("<no %1>").arg(child);
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->title();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text();
    // A table has no caption of its own, so the name it announces to assistive tools is compared.
    // The row for StringGrid1 of TForm5 relies on this.
    if (auto* t = qobject_cast<QTableWidget*>(o))
        return t->accessibleName();
    return QStringLiteral("<%1 shows no text>").arg(child);
}

// Every text the window tree shows or announces, with where it is: the state a switch
// to another language and back must give back exactly.
QStringList allTexts(QWidget* root) {
    QStringList texts;
    // One entry reads like "TForm2/Button1 text=Anuluj": window, object, kind of text, text. All
    // four values go into one arg() call, which replaces the places in a single pass, so a percent
    // sign inside a shown text is not taken for another place to fill.
    const auto add = [&](const QObject* o, const QString& what, const QString& text) {
        texts << QStringLiteral("%1/%2 %3=%4").arg(root->objectName(), o->objectName(), what, text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the root, so it is put in front. Its first entry then has the
    // window's name twice, as in "TForm4/TForm4 title=...", the form that
    // switchBackRestoresEveryText builds to look a title up.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        add(w, QStringLiteral("title"), w->windowTitle());
        add(w, QStringLiteral("name"), w->accessibleName());
        add(w, QStringLiteral("description"), w->accessibleDescription());
        add(w, QStringLiteral("tip"), w->toolTip());
        // The casts below stand side by side and not in an else chain: each adds its entries if
        // the class fits. The order of the entries comes from the widget tree and the item counts,
        // not from the texts, so two lists taken in different languages can be compared index by
        // index.
        if (auto* l = qobject_cast<QLabel*>(w))
            add(w, QStringLiteral("text"), l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(w, QStringLiteral("text"), b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(w, QStringLiteral("text"), g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            add(w, QStringLiteral("text"), e->text());
        // Every item of the list is recorded, not only the current one, since the others show as
        // soon as the list is opened.
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                add(w, QStringLiteral("item%1").arg(i), c->itemText(i));
        // item() gives null for a cell that was never filled. Such cells add no entry.
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem* item = t->item(r, c))
                        add(w, QStringLiteral("cell%1,%2").arg(r).arg(c), item->text());
        // A menu is a widget and so is found in the tree, but its actions are not and have to be
        // read from the menu. A separator or an entry with a submenu is recorded like the others,
        // with whatever text it has.
        if (auto* m = qobject_cast<QMenu*>(w)) {
            add(w, QStringLiteral("text"), m->title());
            for (const QAction* a : m->actions())
                add(a, QStringLiteral("action"), a->text());
        }
    }
    return texts;
}

// Joins the texts of all registered windows in a fixed order. Unlike windowNamed it does not check
// for null, so it may be called only between createWindows and destroyWindows.
QStringList allWindowsTexts() {
    QStringList texts;
    const Windows& w = windows();
    for (FormBase* f : {w.form1, w.form2, w.form3, w.form4, w.form5, w.form6, w.form9, w.form10})
        texts += allTexts(f);
    return texts;
}

// The controls a label, button or list may not run into at the fixed geometry.
bool isControl(const QWidget* w) {
    // Group boxes, tables and plain containers do not count as controls here, so
    // textsFitTheirControls neither measures them nor compares them with their neighbours.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

// Where a control draws: a radio button or check box its indicator and caption, one text
// line high in the middle of its box (neighbouring boxes may share a pixel row); any
// other control its whole box.
QRect drawnArea(const QWidget* w) {
    // Example with a box at y 40, 17 pixels high, and the next one at y 56: the boxes share pixel
    // row 56 and would count as overlapping. With a text line of 13 pixels the areas start at 40 +
    // (17 - 13) / 2 = 42 and at 58, so they cover rows 42 to 54 and 58 to 70 and stay apart.
    const QRect box = w->geometry();
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        const int line = w->fontMetrics().height();
        // The width is what the indicator and caption ask for, not the width of the box. A
        // translation that outgrows its box is therefore seen running into a neighbour, while an
        // unused right part of a wide box does no harm.
        return QRect(box.x(), box.y() + (box.height() - line) / 2, w->sizeHint().width(), line);
    }
    return box;
}

} // namespace

// All tests share one set of windows, created before the first test and destroyed after the last.
// Each test may therefore count on Polish at its start, which cleanup() provides, and has to leave
// the shared windows as the next one expects them: hidden, with no text typed in.
class TestLanguage : public QObject {
    Q_OBJECT

    // The remembered choice as the settings file holds it; a null text removes it.
    static void storeSetting(const QString& stored) {
        // Format, scope and both names have to match the place storedLanguage() reads from.
        // Otherwise the values stored here would have no effect on startLanguage and storedValue.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kolvera"),
                    QStringLiteral("Kolvera"));
        // The test is for null, not for empty: a default-constructed QString removes the key,
        // while an empty text that is not null would be written as a value.
        if (stored.isNull())
            s.remove(QStringLiteral("interface/language"));
        else
            s.setValue(QStringLiteral("interface/language"), stored);
    }

private slots:
    void initTestCase() {
        // The remembered choice goes to a test folder, never to the user's settings.
        QStandardPaths::setTestModeEnabled(true);
        createWindows();
    }
    void cleanupTestCase() {
        // Removing the group name takes away every key below it, so no remembered choice is left
        // for the next run.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kolvera"),
                  QStringLiteral("Kolvera"))
            .remove(QStringLiteral("interface"));
        setLanguage(Language::Polish);
        destroyWindows();
    }
    // Runs after every test and every data row, also after a failed check has left the test early
    // in English.
    void cleanup() { setLanguage(Language::Polish); }

    // A sample of every window's texts in both languages (the whole texts, not a part).
    void windowTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty: the window's title
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");
        // Builds one data row and names it after the window and control, for example "TForm1
        // Plik1", or "TForm2 title" when the control is empty. The expected texts are read as
        // UTF-8 because of the Polish letters; object names are plain ASCII.
        const auto row = [](const char* window, const char* control, const char* pl,
                            const char* en) {
            QTest::addRow("%s %s", window, *control ? control : "title")
                << QString::fromLatin1(window) << QString::fromLatin1(control)
                << QString::fromUtf8(pl) << QString::fromUtf8(en);
        };
        row("TForm1", "", "Kolvera 1.0", "Kolvera 1.0");
        row("TForm1", "Plik1", "&Plik", "&File");
        row("TForm1", "OtworzDane1", "&Otwórz dane...", "&Open data...");
        // This entry carries both languages at once and is the same in both, so that a user can
        // find it in whichever language is on.
        row("TForm1", "Jezyk1", "&Język / Language", "&Język / Language");
        row("TForm1", "RadioGroup2", "Obliczenia mechanizmu podnoszenia",
            "Hoisting mechanism calculations");
        // The space at the end belongs to the caption in both languages. The comparison is exact,
        // so a translation without it fails.
        row("TForm1", "RadioButton3", "Schemat mechanizmu jazdy ", "Travel mechanism diagram ");
        row("TForm1", "Button11", "Dalej >", "Next >");
        row("TForm2", "", "Wprowadzanie danych do obliczeń mechanizmu jazdy",
            "Data entry for the travel mechanism calculations");
        row("TForm2", "Button1", "Anuluj", "Cancel");
        row("TForm2", "WypelnijZTematu1", "Wypełnij z &tematu...", "Fill from &topic...");
        row("TForm3", "", "Wprowadzanie danych do obliczeń mechanizmu podnoszenia",
            "Data entry for the hoisting mechanism calculations");
        row("TForm3", "Button1", "Zamknij", "Close");
        row("TForm3", "ZapiszDane1", "&Zapisz dane...", "&Save data...");
        row("TForm4", "", "Wybór tematu zadania", "Choice of task topic");
        row("TForm4", "Label1", "Podaj numer tematu", "Topic number");
        row("TForm5", "StringGrid1", "Tabela tematów zadań", "Table of task topics");
        row("TForm5", "Button1", "Anuluj", "Cancel");
        row("TForm9", "", "Schemat mechanizmu jazdy suwnicy hakowej",
            "Diagram of the travel mechanism of a hook crane");
        row("TForm10", "", "Schemat mechanizmu podnoszenia suwnicy hakowej",
            "Diagram of the hoisting mechanism of a hook crane");
        row("TForm10", "Zamknij1", "&Zamknij", "&Close");
    }
    // Each row goes Polish, English, Polish. The last comparison catches a text that is translated
    // once but does not find its way back.
    void windowTexts() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        FormBase* form = windowNamed(window);
        QVERIFY(form);
        QCOMPARE(shownText(form, control), polish);
        QVERIFY(setLanguage(Language::English));
        QCOMPARE(shownText(form, control), english);
        QVERIFY(setLanguage(Language::Polish));
        QCOMPARE(shownText(form, control), polish);
    }

    // Switching to English changes the texts of every window, shown or hidden; switching
    // back gives every Polish text back exactly, in the whole widget tree.
    void switchBackRestoresEveryText() {
        windows().form2->show(); // one window open, the others hidden
        const QStringList polish = allWindowsTexts();
        QVERIFY(setLanguage(Language::English));
        const QStringList english = allWindowsTexts();
        // Equal sizes show that the switch changes texts only, and neither adds nor removes
        // widgets, list items or filled cells.
        QCOMPARE(english.size(), polish.size());
        for (const char* window :
             {"TForm1", "TForm2", "TForm3", "TForm4", "TForm5", "TForm9", "TForm10"}) {
            const QString title = windowNamed(QString::fromLatin1(window))->windowTitle();
            // The main window's title is the same in both languages and cannot prove a change, so
            // it is let through. For the others the English title must not occur among the Polish
            // entries under the same window.
            QVERIFY2(title == QLatin1String("Kolvera 1.0") ||
                         !polish.contains(QStringLiteral("%1/%1 title=%2").arg(window, title)),
                     window);
        }
        QVERIFY(setLanguage(Language::Polish));
        const QStringList back = allWindowsTexts();
        // Going entry by entry makes a failure print the one text that differs, together with its
        // window and object name.
        for (qsizetype i = 0; i < polish.size(); ++i)
            QCOMPARE(back.at(i), polish.at(i));
        windows().form2->hide();
    }

    // What the user typed, where the caret is, the chosen radio button and the grid's
    // current cell survive a switch both ways.
    void userStateSurvivesSwitch() {
        const Windows& w = windows();
        auto* edit = w.form2->findChild<QLineEdit*>(QStringLiteral("Edit3"));
        auto* radio = w.form1->findChild<QRadioButton*>(QStringLiteral("RadioButton5"));
        auto* grid = w.form4->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        QVERIFY(edit && radio && grid);
        edit->setText(QStringLiteral("12,5"));
        // Selects two characters from index 1 of "12,5", which is "2,", and leaves the caret
        // behind them at 3. Setting the field's text again, even to the same value, would drop the
        // selection, so the check on it below catches a switch that rewrites the field.
        edit->setSelection(1, 2);
        radio->setChecked(true);
        grid->setCurrentCell(7, 12);
        // The cell must be filled, since its item is used without a check. Its text is data and
        // has to read the same in both languages.
        const QString value = grid->item(7, 12)->text();
        // The loop ends with Polish, so the state has to outlast both switches in a row and not
        // just one.
        for (Language language : {Language::English, Language::Polish}) {
            QVERIFY(setLanguage(language));
            QCOMPARE(edit->text(), QStringLiteral("12,5"));
            QCOMPARE(edit->selectedText(), QStringLiteral("2,"));
            QVERIFY(radio->isChecked());
            QCOMPARE(grid->currentRow(), 7);
            QCOMPARE(grid->currentColumn(), 12);
            QCOMPARE(grid->item(7, 12)->text(), value);
        }
        // The window is shared with the later tests, so the typed value is taken out again.
        edit->clear();
    }

    // The schematic's drawing has its words in the interface's language: an open window
    // changes its picture at once, a hidden one when it is shown again.
    void schematicPictureFollowsLanguage() {
        using kolvera::schematics::SchematicForm;
        // The casts rely on these two slots holding schematic windows; static_cast does not check
        // it at run time.
        auto* open = static_cast<SchematicForm*>(windows().form10);
        auto* hidden = static_cast<SchematicForm*>(windows().form9);
        // Both windows are shown in Polish first. The later checks on the hidden one then prove
        // that an existing picture was replaced, and not merely that a first one was drawn.
        hidden->show();
        open->show();
        // These copies keep the Polish pixels after the windows have changed their own pictures.
        const QImage openPolish = open->image()->picture();
        const QImage hiddenPolish = hidden->image()->picture();
        hidden->hide();
        // Two null images compare equal and have the same empty size, so without this check some
        // of the comparisons below could pass with no drawing at all.
        QVERIFY(!openPolish.isNull() && !hiddenPolish.isNull());
        QVERIFY(setLanguage(Language::English));
        // The test runs no event loop after the switch, so the open window has to have its new
        // picture ready by the time setLanguage returns.
        QVERIFY(open->pictureDecoded());
        // Only the words in the drawing change. The size has to stay, since the window's geometry
        // is fixed.
        QCOMPARE(open->image()->picture().size(), openPolish.size());
        QVERIFY(open->image()->picture() != openPolish);
        // The window that was hidden during the switch is looked at only after it is shown again,
        // the moment by which its picture has to be up to date.
        hidden->show();
        QCOMPARE(hidden->image()->picture().size(), hiddenPolish.size());
        QVERIFY(hidden->image()->picture() != hiddenPolish);
        QVERIFY(setLanguage(Language::Polish));
        // Both windows are open this time, so both pictures have to change back at once, and to
        // exactly the same pixels as before.
        QVERIFY(open->image()->picture() == openPolish);
        QVERIFY(hidden->image()->picture() == hiddenPolish);
        open->hide();
        hidden->hide();
    }

    // Qt's own texts follow the interface: its Polish catalogue in Polish, its English in
    // English.
    void standardButtonFollowsLanguage() {
        // A new box is made on every call because the button gets its text when it is created. The
        // ampersand is taken out since some platform styles add a shortcut mark and others do not.
        const auto cancelText = [] {
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        };
        QCOMPARE(cancelText(), QStringLiteral("Anuluj"));
        QVERIFY(setLanguage(Language::English));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
        QVERIFY(setLanguage(Language::Polish));
        QCOMPARE(cancelText(), QStringLiteral("Anuluj"));
    }

    // The language menu: checkable, exclusive, switches at once and is remembered.
    void languageMenu() {
        auto* form = static_cast<TForm1*>(windows().form1);
        auto* polski = form->findChild<QAction*>(QStringLiteral("JezykPolski1"));
        auto* english = form->findChild<QAction*>(QStringLiteral("JezykEnglish1"));
        QVERIFY(polski && english);
        QVERIFY(polski->isChecked() && !english->isChecked());
        // trigger() takes the same way as a user's click, so the switch, the check marks and the
        // storing of the choice are all tested through the menu's own handler.
        english->trigger();
        QCOMPARE(currentLanguage(), Language::English);
        QVERIFY(english->isChecked() && !polski->isChecked());
        QCOMPARE(storedLanguage(), Language::English);
        // A button in another window, which is not open, shows that the menu switches the whole
        // program and not only the window it belongs to.
        QCOMPARE(windows().form3->findChild<QPushButton*>(QStringLiteral("Button1"))->text(),
                 QStringLiteral("Close"));
        polski->trigger();
        QCOMPARE(currentLanguage(), Language::Polish);
        QCOMPARE(storedLanguage(), Language::Polish);
        // The specified items keep their places; the language follows them, and the
        // teacher's submenu comes last, after a separator.
        QStringList items;
        const QList<QAction*> actions = form->findChild<QMenu*>(QStringLiteral("Plik1"))->actions();
        for (const QAction* a : actions)
            items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        // The action that stands for a submenu has no object name, so places 3 and 5 are empty in
        // this list. The two comparisons below tell which submenu is behind each, and this one has
        // to come first because it proves that index 3 exists.
        QCOMPARE(items, (QStringList{"OtworzDane1", "Zamknij1", "-", QString(), "-", QString()}));
        QCOMPARE(actions.at(3)->menu(), form->findChild<QMenu*>(QStringLiteral("Jezyk1")));
        QCOMPARE(actions.last()->menu(), form->findChild<QMenu*>(QStringLiteral("DlaProwadzacego1")));
    }

    // A start follows the remembered choice; a Polish one loads no English catalogue.
    void startLanguage_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("given"); // -1: no --language
        QTest::addColumn<int>("language");
        // The null text makes storeSetting remove the key, which is the state of a first start.
        QTest::newRow("nothing remembered") << QString() << -1 << int(Language::Polish);
        QTest::newRow("English remembered") << "en" << -1 << int(Language::English);
        // The option wins over the remembered choice, here and in the opposite direction in the
        // next row.
        QTest::newRow("English remembered, --language pl")
            << "en" << int(Language::Polish) << int(Language::Polish);
        QTest::newRow("--language en") << "pl" << int(Language::English) << int(Language::English);
    }
    void startLanguage() {
        QFETCH(QString, stored);
        QFETCH(int, given);
        QFETCH(int, language);
        storeSetting(stored);
        // The data column is a plain int, so -1 has to be turned into an empty option. This needs
        // the values of Language to be zero or more.
        const std::optional<Language> option =
            given < 0 ? std::nullopt : std::optional<Language>(static_cast<Language>(given));
        QCOMPARE(int(applyStartLanguage(option)), language);
        QCOMPARE(int(currentLanguage()), language);
        // Earlier rows and tests have had English on in this same process, so a count of 0 also
        // proves that going back to Polish unloads the catalogues.
        if (language == int(Language::Polish))
            QCOMPARE(loadedEnglishCatalogues(), 0);
        else
            QVERIFY(loadedEnglishCatalogues() >= 1);
        // An option on the command line holds for one run only. With "en" stored and Polish given,
        // the program runs in Polish and English stays remembered.
        QCOMPARE(storedLanguage(),
                 stored == QLatin1String("en") ? Language::English : Language::Polish);
    }

    // Any code other than the two known ones is treated like a missing one, so a settings file
    // with a foreign value still gives a usable language.
    void storedValue_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        QTest::newRow("en") << "en" << int(Language::English);
        QTest::newRow("pl") << "pl" << int(Language::Polish);
        QTest::newRow("nothing: Polish") << QString() << int(Language::Polish);
        QTest::newRow("foreign value: Polish") << "de" << int(Language::Polish);
    }
    void storedValue() {
        QFETCH(QString, stored);
        QFETCH(int, language);
        storeSetting(stored);
        QCOMPARE(int(storedLanguage()), language);
    }

    void commandLineOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("given"); // -1: none
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("none") << QStringList{"kolvera", "a.csv"} << true << -1
                              << QStringList{"kolvera", "a.csv"};
        // The option and its code are two elements and both are taken out: four arguments become
        // two, and the file name stays in its order.
        QTest::newRow("en, then a file")
            << QStringList{"kolvera", "--language", "en", "a.csv"} << true << int(Language::English)
            << QStringList{"kolvera", "a.csv"};
        // Written with an equals sign the option is a single element. The code is accepted in
        // capitals, too.
        QTest::newRow("=pl after a file")
            << QStringList{"kolvera", "a.csv", "--language=PL"} << true << int(Language::Polish)
            << QStringList{"kolvera", "a.csv"};
        // On an unknown or missing code nothing is taken out: the arguments stay as they were,
        // valid is false and no language is given.
        QTest::newRow("unknown code") << QStringList{"kolvera", "--language", "de"} << false << -1
                                      << QStringList{"kolvera", "--language", "de"};
        QTest::newRow("no code") << QStringList{"kolvera", "--language"} << false << -1
                                 << QStringList{"kolvera", "--language"};
    }
    void commandLineOption() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(int, given);
        QFETCH(QStringList, rest);
        // The function removes what it has used from the list passed to it. QFETCH has made a
        // local copy, so the data row itself is not changed.
        const LanguageOption option = takeLanguageOption(arguments);
        QCOMPARE(option.valid, valid);
        QCOMPARE(option.given ? int(*option.given) : -1, given);
        QCOMPARE(arguments, rest);
    }

    // At the fixed geometry no text of a control runs into another control and no
    // button's caption is wider than the button, in either language.
    void textsFitTheirControls_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Polish") << int(Language::Polish);
        QTest::newRow("English") << int(Language::English);
    }
    void textsFitTheirControls() {
        QFETCH(int, language);
        QVERIFY(setLanguage(static_cast<Language>(language)));
        const Windows& w = windows();
        for (FormBase* form : {w.form1, w.form2, w.form3, w.form4, w.form5}) {
            const QList<QWidget*> all = form->findChildren<QWidget*>();
            for (QWidget* a : all) {
                // isVisibleTo(form) asks whether the control would show if the window did. The
                // windows are hidden here, so isVisible() would be false throughout and the test
                // would check nothing.
                if (!isControl(a) || !a->isVisibleTo(form))
                    continue;
                if (auto* b = qobject_cast<QPushButton*>(a)) {
                    // The ampersand only marks the shortcut letter and takes no width. Eight
                    // pixels are kept for the button's edges: on a button 75 wide a caption of 67
                    // still fits, and one of 68 fails.
                    const int need = b->fontMetrics().horizontalAdvance(
                                         QString(b->text()).remove(QLatin1Char('&'))) +
                                     8;
                    QVERIFY2(need <= b->width(),
                             qPrintable(form->objectName() + "/" + b->objectName()));
                }
                for (QWidget* other : all) {
                    // Only controls with the same parent are compared, because geometry() is given
                    // in the parent's coordinates and rectangles from different parents do not
                    // share an origin.
                    if (other == a || other->parentWidget() != a->parentWidget() ||
                        !isControl(other) || !other->isVisibleTo(form))
                        continue;
                    QVERIFY2(!drawnArea(a).intersects(drawnArea(other)),
                             qPrintable(form->objectName() + ": " + a->objectName() +
                                        " runs into " + other->objectName()));
                }
            }
        }
    }
};

KOLVERA_QTEST_MAIN(TestLanguage)
#include "test_language.moc"
