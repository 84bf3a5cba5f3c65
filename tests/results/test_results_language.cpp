// The results window, its dynamics and parameter windows and the report in both interface
// languages, offscreen: each shows the catalogue's English for a sample of its texts once
// the English catalogue is installed, every text of every window (open or hidden) comes
// back exactly when Polish returns, and a switch leaves the run shown, the readouts, the
// picks and the typed value as they were. The report written in English is the same
// report (the same numbers, decimal commas) with English texts.
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "drawing/chart.h"
#include "drawing/report.h"
#include "records/labels.h"
#include "records/params.h"
#include "records/topics.h"
#include "results/Unit6.h"
#include "results/swaywindow.h"
#include "drawing/swaychart.h"
#include "results/dynamicswindow.h"
#include "ui/language.h"
#include "ui/text.h"
#include "results/whatif.h"

#include <QAbstractAxis>
#include <QPushButton>
#include <QGuiApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include <memory>

using namespace kolvera;

namespace {

// Every text a widget tree shows or gives a reader, one line each, named by the object
// it belongs to: titles, captions, tool tips, accessible names and descriptions, menu
// and list items, table cells and headers, tab texts, and the texts of the charts shown.
QStringList treeTexts(QWidget* root) {
    // The result is positional: two snapshots of the same windows list the same objects in the
    // same order, so callers can compare them index by index. That holds only while a language
    // switch adds or removes no widget, item or header.
    QStringList out;
    // The object name in front of the text lets a failed comparison point at the control. An
    // object without a name still gets its line, starting with the dot.
    const auto add = [&](const QObject* o, const char* what, const QString& text) {
        out << o->objectName() + QLatin1Char('.') + QLatin1String(what) + QLatin1Char('=') + text;
    };
    // findChildren searches the whole tree, hidden widgets included, but leaves out the root
    // itself. Prepending it brings in the window's own title.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        add(w, "title", w->windowTitle());
        add(w, "tip", w->toolTip());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        // The casts are separate tests rather than an else chain, so a widget contributes the
        // texts of each kind it matches and is passed over by the rest.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(w, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            add(w, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(w, "box", g->title());
        if (auto* m = qobject_cast<QMenu*>(w))
            add(w, "menu", m->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            add(w, "text", e->text());
        // The whole list is read, not just the current item, so an entry left in the old language
        // is caught even when it is not picked.
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                add(w, "item", c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                add(w, "tab", t->tabText(i));
        // Cells and headers without an item give a null pointer and add no line. The line count
        // therefore depends on which items are set, and a switch that created or dropped one would
        // show up as a different list size.
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* h = t->horizontalHeaderItem(c))
                    add(w, "column", h->text());
            for (int r = 0; r < t->rowCount(); ++r) {
                if (const QTableWidgetItem* h = t->verticalHeaderItem(r))
                    add(w, "row", h->text());
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem* i = t->item(r, c))
                        add(w, "cell", i->text() + QLatin1Char('|') + i->toolTip());
            }
        }
        // Chart texts belong to graphics objects, not to child widgets, so the walk over
        // findChildren does not meet them. They are reached through the view that holds the chart.
        if (auto* v = qobject_cast<QChartView*>(w)) {
            const QChart* chart = v->chart();
            add(w, "chart", chart->title());
            for (const QAbstractSeries* s : chart->series())
                add(w, "series", s->name());
            for (const QAbstractAxis* a : chart->axes())
                add(w, "axis", a->titleText());
        }
        for (const QAction* a : w->actions())
            add(a, "action", a->text());
    }
    return out;
}

// The last argument "-" sends the text to standard output. pdftotext ends each page with a form
// feed, so after the split index 0 is the first page and an empty entry follows the last one:
// three pages give four entries.
QStringList pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A program that does not start, runs longer than a minute or exits with an error gives an
    // empty list. The caller has to check the size before it indexes a page.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
}

} // namespace

// QObject comes first among the bases because moc requires it. The fixture is inherited privately
// and supplies the main window and the lookup of child controls that the tests use.
class TestResultsLanguage : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    // As the language menu switches: every window, shown or hidden, hears of it before
    // this returns.
    void setEnglish(bool on) {
        // A failed QVERIFY would return only from this helper and let the test run on in the wrong
        // language, so a failed load ends the program instead.
        if (!ui::setLanguage(on ? ui::Language::English : ui::Language::Polish))
            qFatal("the English catalogues did not load");
    }
    // The source's English in the catalogue (the source itself while Polish is on).
    static QString catalogue(const char* context, const char* source) {
        // translate() hands back the source unchanged when the catalogue has no entry for this
        // context and text. A caller that must know a translation exists has to compare the result
        // with the source.
        return QCoreApplication::translate(context, source);
    }
    // All four windows open on a travel run.
    void openAll() {
        // The windows are opened through the menu actions, the way a user opens them. The pending
        // update of the parameter window is run straight away, so its texts and curves are settled
        // before a test reads them.
        form->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1"))->trigger();
        form->findChild<QAction*>(QStringLiteral("Kolysanieladunku1"))->trigger();
        form->findChild<QAction*>(QStringLiteral("Zmianaparametru1"))->trigger();
        form->whatIfWindow()->runPendingUpdate();
    }

private slots:
    void initTestCase() { recordMessageBoxes(); }

    // Qt Test calls this before each test function and before each data row, so no row sees a
    // window that an earlier one has changed.
    void init() { showOnTravelTopic1(); }

    void cleanup() {
        // A failed QCOMPARE returns from the test at once, possibly with English still on. The
        // language belongs to the whole application, so it is put back here, where it happens
        // whether the test passed or not.
        setEnglish(false);
        destroyResultsWindow();
    }

    // A sample of each window's texts in both languages: the catalogue's English once it
    // is installed (and not the Polish), the Polish source again after.
    void windowsShowTheCatalogue_data() {
        // "window" picks the widget to search. "control" is either an object name or one of the
        // words title, chart, axis, column, row, tab and item, which stand for texts that have no
        // named control of their own.
        QTest::addColumn<QString>("window"); // results, dynamics, whatif, sway
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // The tag joins window and control, as in "sway axis", and identifies the row in the test
        // output. Only the source goes through fromUtf8, since it is the column that holds Polish
        // letters.
        const auto row = [](const char* window, const char* control, const char* context,
                            const char* source) {
            QTest::addRow("%s %s", window, control)
                << QString::fromLatin1(window) << QString::fromLatin1(control)
                << QString::fromLatin1(context) << QString::fromUtf8(source);
        };
        // The source text is the lookup key, so it has to match the program's string character for
        // character, with its ampersands, dots and spelling. The context is part of the key too.
        row("results", "title", "TForm6", "Wykresy wielkości dynamicznych");
        row("results", "Plik1", "TForm6", "&Plik");
        row("results", "Zapiszraport1", "TForm6", "Zapisz &raport...");
        row("results", "Wskaznikidynamiczne2", "TForm6", "W&skaźniki dynamiczne...");
        row("results", "GroupBox2", "TForm6", "Wspolczynniki równań ruchu");
        // The context follows the place where the text is translated, not the window that shows
        // it: this button sits in the results window, yet its caption is looked up under "Kolvera"
        // and not "TForm6".
        row("results", "RadioButton2", "Kolvera", "Wykres hamowania");
        row("results", "CheckBox2", "TForm6", "Prędkość kątowa om1 masy m1");
        row("results", "Label2", "TForm6", "długi");
        row("results", "chart", "Kolvera", "Wykres momentów i prędkosci przy rozruchu");
        row("results", "axis", "ResultsChart", "Czas [s]");
        row("dynamics", "title", "kolvera::ui::DynamicsWindow", "Wskaźniki dynamiczne");
        row("dynamics", "CopyButton", "kolvera::ui::DynamicsWindow", "&Kopiuj");
        row("dynamics", "column", "kolvera::ui::DynamicsWindow", "Wielkość");
        row("dynamics", "row", "Kolvera", "okres drgań nietłumionych");
        row("whatif", "title", "kolvera::ui::WhatIfWindow", "Zmiana parametru");
        row("whatif", "RestoreButton", "kolvera::ui::WhatIfWindow", "Przywróć");
        row("whatif", "tab", "kolvera::ui::WhatIfWindow", "&Wpływ parametru");
        row("whatif", "item", "Kolvera", "Masa wozka [kg]");
        row("whatif", "row", "kolvera::ui::WhatIfWindow", "współczynnik dynamiczny");
        row("results", "Kolysanieladunku1", "TForm6", "&Kołysanie ładunku...");
        row("sway", "title", "kolvera::ui::SwayWindow", "Kołysanie ładunku");
        row("sway", "RopeLabel", "kolvera::ui::SwayWindow", "Długość &liny [m]:");
        row("sway", "SaveChartButton", "kolvera::ui::SwayWindow", "Zapisz &wykres...");
        row("sway", "row", "Kolvera", "okres wahań T_p = 2π√(l/g)");
        row("sway", "chart", "Kolvera", "Kołysanie ładunku przy rozruchu");
        row("sway", "axis", "SwayChart", "kąt wychylenia θ [°]");
    }
    void windowsShowTheCatalogue() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, context);
        QFETCH(QString, source);
        openAll();
        // The text is read afresh from the live control at each call, so the same lambda serves
        // before the switch, in English and after the return to Polish.
        const auto shown = [&]() -> QString {
            QWidget* w = form.get();
            if (window == QLatin1String("dynamics"))
                w = form->dynamicsWindow();
            else if (window == QLatin1String("whatif"))
                w = form->whatIfWindow();
            else if (window == QLatin1String("sway"))
                w = form->swayWindow();
            if (control == QLatin1String("title"))
                return w->windowTitle();
            // The sway cases must stand before the general chart, axis and row tests. Otherwise
            // "sway chart" would fall into the general branch and compare the title of the results
            // chart.
            if (window == QLatin1String("sway") && control == QLatin1String("chart"))
                return form->swayWindow()->swayChart().titleText();
            if (window == QLatin1String("sway") && control == QLatin1String("axis"))
                return form->swayWindow()->swayChart().axisY()->titleText();
            // The sway and dynamics grids keep the quantity's name in the first column, so a cell
            // is read; the extremes grid of the parameter window keeps it in the vertical header.
            if (window == QLatin1String("sway") && control == QLatin1String("row"))
                return child<QTableWidget>(w, "SwayGrid")->item(2, 0)->text();
            if (control == QLatin1String("chart"))
                return form->resultsChart().titleText();
            if (control == QLatin1String("axis"))
                return form->resultsChart().axisX()->titleText();
            if (control == QLatin1String("column"))
                return child<QTableWidget>(w, "DynamicsGrid")->horizontalHeaderItem(0)->text();
            if (control == QLatin1String("row") && window == QLatin1String("dynamics"))
                return child<QTableWidget>(w, "DynamicsGrid")->item(2, 0)->text();
            // The sway and dynamics rows have returned by now, so this one serves the parameter
            // window.
            if (control == QLatin1String("row"))
                return child<QTableWidget>(w, "ExtremesGrid")->verticalHeaderItem(6)->text();
            if (control == QLatin1String("tab"))
                return child<QTabWidget>(w, "ViewTabs")->tabText(1);
            if (control == QLatin1String("item"))
                return child<QComboBox>(w, "ParamList")->itemText(2);
            const QByteArray name = control.toLatin1();
            // What is left is an object name. findChild gives null when no object of that type has
            // the name, so each kind is tried in turn. "CopyButton", a push button, passes the
            // first four and is read as a button at the end.
            if (auto* a = w->findChild<QAction*>(control))
                return a->text();
            if (auto* m = w->findChild<QMenu*>(control))
                return m->title();
            if (auto* g = w->findChild<QGroupBox*>(control))
                return g->title();
            if (auto* l = w->findChild<QLabel*>(control))
                return l->text();
            return child<QAbstractButton>(w, name.constData())->text();
        };
        // Named variables keep the bytes alive for as long as the pointers from constData() are in
        // use.
        const QByteArray ctx = context.toUtf8();
        const QByteArray src = source.toUtf8();
        // Checking the Polish text first proves that the row points at the right control before
        // any switch takes place.
        QCOMPARE(shown(), source);
        setEnglish(true);
        const QString english = catalogue(ctx.constData(), src.constData());
        // Without this check a text that has no catalogue entry would pass: the lookup would
        // return the Polish source, and the control would show the same.
        QVERIFY2(english != source, qPrintable(source));
        QCOMPARE(shown(), english);
        setEnglish(false);
        QCOMPARE(shown(), source);
    }

    // Every text of the three windows (the dynamics window hidden) in Polish, in English
    // and in Polish again: English changes many, and Polish returns every one exactly.
    // Then the hoisting captions, which a travel run never shows, the same way.
    // "Kopiuj" of the dynamics window in English: the heading (window, scenario, steps,
    // data source) and the verdict in English, then the rows as the window shows them.
    void dynamicsCopyInEnglish() {
        // The form is hidden while the record and its origin are replaced, then shown again so
        // that the run comes from topic 5, the number expected in the copied heading.
        form->hide();
        TravelTopicParams = convertTravelTopic(5);
        TravelTopicOrigin = RecordOrigin{5, {}};
        form->showModeless();
        form->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1"))->trigger();
        setEnglish(true);
        ui::DynamicsWindow* w = form->dynamicsWindow();
        // Emptying the clipboard first means that a button which copies nothing cannot pass on
        // text left from before.
        QGuiApplication::clipboard()->clear();
        w->findChild<QPushButton*>(QStringLiteral("CopyButton"))->click();
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        // The origin is a global, so it is reset before the first comparison; a failure there
        // returns early and would leave topic 5 set for later tests.
        TravelTopicOrigin = RecordOrigin{};
        // value() gives an empty string for an index past the end, so a copy that is too short
        // fails a comparison instead of crashing.
        QCOMPARE(lines.value(0), QString::fromUtf8("Dynamic indicators: Start-up chart, 100 steps — "
                                                   "topic no. 5"));
        QCOMPARE(lines.value(1), w->findChild<QLabel*>(QStringLiteral("VerdictLabel"))->text());
        // The comparison above would also hold if label and copy had both stayed Polish. A letter
        // that English does not use rules that out.
        QVERIFY2(!lines.value(1).contains(QString::fromUtf8("ł")), qPrintable(lines.value(1)));
        QCOMPARE(lines.value(2), QString());
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("DynamicsGrid"));
        // The cells of row 0 are dereferenced next, so an empty grid has to stop the test here.
        QVERIFY(grid->rowCount() > 0);
        QCOMPARE(lines.value(3), grid->item(0, 0)->text() + QLatin1Char('\t') +
                                     grid->item(0, 1)->text() + QLatin1Char('\t') +
                                     grid->item(0, 2)->text());
    }

    void switchingBackRestoresEveryText() {
        openAll();
        // The window exists but is hidden during the switch, so the snapshots also show whether a
        // hidden window is translated.
        form->dynamicsWindow()->hide();
        const auto all = [this] {
            return treeTexts(form.get()) + treeTexts(form->dynamicsWindow()) +
                   treeTexts(form->whatIfWindow()) + treeTexts(form->swayWindow());
        };
        const QStringList polish = all();
        setEnglish(true);
        const QStringList inEnglish = all();
        // The loop below pairs entries by index, so the sizes have to agree first.
        QCOMPARE(inEnglish.size(), polish.size());
        int changed = 0;
        for (qsizetype k = 0; k < polish.size(); ++k)
            changed += polish[k] != inEnglish[k];
        // This is a lower bound, not an exact count: many entries, such as empty tool tips and
        // numbers, read the same in both languages. The message prints the count that was reached.
        QVERIFY2(changed > 60, qPrintable(QString::number(changed)));
        setEnglish(false);
        QCOMPARE(all(), polish);

        form->hide();
        InputMode = InputModeValue::HoistTopic; // hoisting from a topic
        form->showModeless();
        form->whatIfWindow()->runPendingUpdate();
        // The hoisting run has other captions, so it needs a Polish baseline of its own; the first
        // snapshot describes the travel run.
        const QStringList hoisting = all();
        setEnglish(true);
        QCOMPARE(child<QRadioButton>("RadioButton3")->text(),
                 catalogue("Kolvera", "Wykres hamowania-opuszczanie"));
        QVERIFY(child<QRadioButton>("RadioButton3")->text() !=
                QString::fromUtf8("Wykres hamowania-opuszczanie"));
        setEnglish(false);
        QCOMPARE(all(), hoisting);
    }

    // A run shown, a readout picked and a value typed survive a switch: the same
    // curves, extremes, picks and text, the titles in the new language.
    void resultsAndTypedTextSurviveASwitch() {
        child<QRadioButton>("RadioButton2")->setChecked(true);
        auto* extremes = child<QComboBox>("ComboBox2");
        // Setting the index from code does not emit activated(), the signal of a user's pick, so
        // the handler is called directly. The parameter list and the edit field below are driven
        // in the same way.
        extremes->setCurrentIndex(3);
        form->ComboBox2Click();
        openAll();
        auto* whatIf = form->whatIfWindow();
        auto* list = child<QComboBox>(whatIf, "ParamList");
        list->setCurrentIndex(4);
        whatIf->ParamListChange(4);
        auto* edit = child<QLineEdit>(whatIf, "ParamEdit");
        // The value is typed with a decimal comma. The loop below expects the text to stay "4,5"
        // and the number read from it to be 4.5.
        edit->setText(QStringLiteral("4,5"));
        whatIf->ParamEditChange(edit->text());
        whatIf->runPendingUpdate();

        ui::ResultsChart& chart = form->resultsChart();
        // The chart numbers its curves from 1 and the list from 0, so curve n is kept at index n -
        // 1.
        QList<QList<QPointF>> curves;
        for (int n = 1; n <= 3; ++n)
            curves << chart.points(n);
        const QString extreme = child<QLineEdit>("Edit1")->text();
        const QString coefficient = child<QLineEdit>("Edit8")->text();
        // The cells are stored row by row, so cell (r, c) sits at r times the column count plus c.
        // With three columns, row 2, column 1 is entry 7.
        const QStringList rows = [&] {
            QStringList out;
            auto* grid = child<QTableWidget>(whatIf, "ExtremesGrid");
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    out << grid->item(r, c)->text();
            return out;
        }();
        const QList<QPointF> variant = whatIf->chart().points(1);
        // Empty lists would equal each other after a switch and prove nothing, so the test first
        // makes sure there is something to keep.
        QVERIFY(!curves[0].isEmpty() && !variant.isEmpty() && !extreme.isEmpty());

        // One pass covers the switch to English and the other the return to Polish. The body
        // serves both, because expected titles are looked up in the language in force while
        // numbers, picks and typed text are compared with the values saved before.
        for (const bool on : {true, false}) {
            setEnglish(on);
            for (int n = 1; n <= 3; ++n)
                QCOMPARE(chart.points(n), curves[n - 1]);
            QCOMPARE(child<QLineEdit>("Edit1")->text(), extreme);
            QCOMPARE(child<QLineEdit>("Edit8")->text(), coefficient);
            QCOMPARE(extremes->currentIndex(), 3);
            QVERIFY(child<QRadioButton>("RadioButton2")->isChecked());
            QCOMPARE(list->currentIndex(), 4);
            QCOMPARE(edit->text(), QStringLiteral("4,5"));
            QCOMPARE(whatIf->variantValue(), 4.5);
            QCOMPARE(whatIf->chart().points(1), variant);
            QCOMPARE(chart.titleText(),
                     catalogue("Kolvera", "Wykres momentów i prędkosci przy hamowaniu"));
            // The expected name combines two translated parts, the main chart's current series
            // title and the "(wariant)" pattern. A window that renewed just one of them would
            // fail.
            QCOMPARE(
                whatIf->chart().seriesTitle(2),
                catalogue("kolvera::ui::WhatIfWindow", "%1 (wariant)").arg(chart.seriesTitle(2)));
            auto* grid = child<QTableWidget>(whatIf, "ExtremesGrid");
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    QCOMPARE(grid->item(r, c)->text(), rows[r * grid->columnCount() + c]);
        }
    }

    // The report of a record in both languages: the English one has the catalogue's
    // texts where the Polish one has the sources, and the same numbers.
    void reportInBothLanguages() {
        // The check needs an external program. On a developer's machine its absence skips the
        // test, but under CI it is a failure, so the check cannot drop out unnoticed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("pdftotext (poppler-utils) is not installed");
            QSKIP("pdftotext (poppler-utils) is not installed: report text not checked");
        }
        QTemporaryDir dir;
        // Step count and date are fixed, so two reports should differ only by language. The record
        // and its source text are built inside the lambda, and so in the language in force at the
        // call.
        const auto write = [&](const QString& name) {
            ui::ReportRecord record;
            record.record = convertTopic(Mechanism::Travel, 3);
            record.source = ui::recordSource(RecordOrigin{3, {}});
            ui::ReportOptions options;
            options.steps = 200;
            options.made = QDateTime(QDate(2026, 12, 17), QTime(9, 30));
            QFile file(dir.filePath(name));
            // The lambda returns a list, so the test macros, which leave with a plain return,
            // cannot be used in it.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the report");
            ui::writeReport(file, {record}, options);
            // The file is closed before pdftotext opens it by name, so that buffered data is on
            // disk.
            file.close();
            return pdfText(file.fileName());
        };
        const QStringList polish = write(QStringLiteral("pl.pdf"));
        setEnglish(true);
        const QStringList english = write(QStringLiteral("en.pdf"));
        QCOMPARE(english.size(), polish.size());
        // The table below reads pages up to index 2. Two failed conversions would also have equal
        // sizes, both zero, and they are stopped here.
        QVERIFY(polish.size() >= 3);

        struct Text {
            const char* context;
            const char* source;
            // The index is zero-based and has to suit both languages, as the same page is looked
            // up in the Polish and the English report.
            int page;
        };
        const Text texts[] = {
            {"Report", "Obliczenia mechanizmu jazdy", 0},
            {"Report", "Dane wejściowe", 0},
            {"Kolvera", "Srednica kola jezdnego [m]", 0},
            {"Kolvera", "Wykres hamowania", 2},
            {"Report", "Wskaźniki dynamiczne", 1},
            {"Kolvera", "okres drgań nietłumionych", 1},
            {"ResultsChart", "Czas [s]", 1},
        };
        for (const Text& t : texts) {
            const QString source = QString::fromUtf8(t.source);
            const QString translated = catalogue(t.context, t.source);
            // The first check proves that the table names the right page, the second that no
            // Polish copy is left on it, the third that the translation took its place.
            QVERIFY2(polish[t.page].contains(source), t.source);
            QVERIFY2(!english[t.page].contains(source), t.source);
            QVERIFY2(english[t.page].contains(translated), qPrintable(translated));
        }
        // The date and time keep the same form in English, 17.12.2026 and 09:30, while the
        // sentence around them is translated.
        QVERIFY(
            english[0].contains(catalogue("Report", "Raport sporządzony %1, godz. %2")
                                    .arg(QStringLiteral("17.12.2026"), QStringLiteral("09:30"))));
        // The same numbers in the same notation: every number of the Polish pages (with
        // its decimal comma) is on the English page too.
        static const QRegularExpression number(QStringLiteral("-?\\d+,\\d+"));
        // The pattern takes only numbers with a decimal comma: "-0,35" counts, a whole number such
        // as 200 does not. An English page that switched to decimal points would lose its matches
        // and fail.
        for (qsizetype p = 0; p < polish.size(); ++p) {
            QStringList a;
            QStringList b;
            for (const auto& m : number.globalMatch(polish[p]))
                a << m.captured();
            for (const auto& m : number.globalMatch(english[p]))
                b << m.captured();
            // Translated texts have other widths, so pdftotext may list the numbers in another
            // order. Sorting removes the order but keeps repeats, so a value that is lost, added
            // or printed a different number of times still fails.
            a.sort();
            b.sort();
            QCOMPARE(b, a);
        }
    }
};

// The test class is declared in a source file, so the moc output is included after it to bring in
// the definitions that Q_OBJECT calls for.
KOLVERA_QTEST_MAIN(TestResultsLanguage)
#include "test_results_language.moc"
