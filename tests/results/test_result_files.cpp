// The results window's files and the values under the mouse, offscreen: the data file
// against kolvera-sim's csv-pl output, the report against the window's own readouts
// (read back with pdftotext), the window untouched by a report, failing saves, and the
// hover readout against the result arrays, taking the nearer of two points. Save dialogs
// are answered by a stand-in user.
#include "exact_compare.h"
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "core/errors.h"
#include "drawing/chartexport.h"
#include "drawing/hover.h"
#include "drawing/report.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/params.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "model/scenario.h"
#include "model/travel.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"
#include "results/chartactions.h"
#include "results/resultfiles.h"
#include "analysis/run.h"
#include "analysis/runtable.h"
#include "tools/sim/run.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/language.h"
#include "ui/settings.h"
#include "ui/messages.h"
#include "ui/registry.h"
#include "ui/savefile.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/resource.h>

using namespace kolvera;
using kolvera::ui::FormBase;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a PDF, page by page, as pdftotext reads it (layout kept, so a table row
// stays one line). Empty when pdftotext is missing.
QStringList pdfPages(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// pdftotext comes with poppler-utils, which the test set-up installs. A machine without
// it skips the report's text checks and says why; in CI (CI set) that is a failure.
bool havePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}
#define REQUIRE_PDFTOTEXT()                                                                        \
    do {                                                                                           \
        if (!havePdfToText()) {                                                                    \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL("pdftotext (poppler-utils) is not installed");                               \
            QSKIP("pdftotext (poppler-utils) is not installed: report text not checked");          \
        }                                                                                          \
    } while (false)

// The words of one page of a PDF with where each stands (pdftotext -bbox), in points
// from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
QList<PdfWord> pdfWords(const QString& path, int page) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// "<name>  <value>" on one line of a page.
bool hasRow(const QString& page, const QString& name, const QString& value) {
    const QRegularExpression row(
        QStringLiteral("(^|\\s)%1\\s+%2(\\s|$)")
            .arg(QRegularExpression::escape(name), QRegularExpression::escape(value)),
        QRegularExpression::MultilineOption);
    return page.contains(row);
}

QString fmt(double v, int digits) {
    return QString::fromStdString(formatGeneral(v, digits));
}

} // namespace

class TestResultFiles : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    QTemporaryDir dir;
    // The stand-in user: per dialog name, the file to choose (and the filter); every
    // dialog shown is recorded with the folder it started in.
    std::map<QString, std::pair<QString, QString>> choose;
    std::vector<QString> shown;
    std::vector<QString> startFolders;
    std::vector<QString> offered; // the file name each dialog offered first

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void saveAs(const char* dialog, const QString& file, const char* filter = nullptr) {
        choose[QString::fromLatin1(dialog)] = {file,
                                               filter ? QString::fromUtf8(filter) : QString()};
    }

    void showWith(InputModeValue mode) {
        InputMode = mode;
        form->showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void selectScenario(int button) {
        child<QRadioButton>((QByteArray("RadioButton") + char('0' + button)).constData())->click();
    }
    QWidget* viewport() { return child<QChartView>("Chart1")->viewport(); }

    // The viewport pixel over point `index` (0-based) of the drawn series, at mid height.
    QPoint pixelOfPoint(int index) {
        ui::ResultsChart& c = form->resultsChart();
        const QRectF area = c.chart()->plotArea();
        const double x0 = c.axisX()->min();
        const double span = c.axisX()->max() - x0;
        const QPointF scenePos(area.left() + (c.points(3).at(index).x() - x0) * area.width() / span,
                               area.center().y());
        return child<QChartView>("Chart1")->mapFromScene(c.chart()->mapToScene(scenePos));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        recordMessageBoxes();
        ui::setDialogRunner([this](QDialog& d) {
            shown.push_back(d.objectName());
            auto* f = qobject_cast<QFileDialog*>(&d);
            if (f) {
                startFolders.push_back(f->directory().absolutePath());
                offered.push_back(QFileInfo(f->selectedFiles().value(0)).fileName());
            }
            const auto c = choose.find(d.objectName());
            if (!f || c == choose.end())
                return int(QDialog::Rejected);
            if (!c->second.second.isEmpty()) {
                // As the user's pick in the dialog's type list does.
                f->selectNameFilter(c->second.second);
                emit f->filterSelected(c->second.second);
            }
            f->selectFile(c->second.first);
            d.done(QDialog::Accepted); // QDialog::done: public there
            return f->result();
        });
    }

    void init() {
        boxes.clear();
        choose.clear();
        shown.clear();
        startFolders.clear();
        offered.clear();
        ui::forgetFileDialogFolder();
        TravelTopicParams = convertTravelTopic(4);
        TravelTopicOrigin = RecordOrigin{4, {}};
        HoistWorkParams = convertHoistTopic(2);
        HoistWorkOrigin = RecordOrigin{2, {}};
        createResultsWindow();
    }

    void cleanup() {
        ui::setLanguage(ui::Language::Polish); // also after a failed check in English
        destroyResultsWindow();
    }

    void menuItemsAndWhenTheyWork() {
        const char* const names[] = {"Zapiszdane1", "Zapiszwykres1", "Zapiszraport1"};
        // "&Plik": copy, the three files, "&Zamknij" last; the pop-up menu ends with them.
        QStringList plik;
        for (QAction* a : child<QMenu>("Plik1")->actions())
            if (!a->isSeparator())
                plik << a->objectName();
        QCOMPARE(plik, QStringList({"Zamknij1", "Zapiszdane1", "Zapiszwykres1", "Zapiszraport1",
                                    "Zamknij2"}));
        const QList<QAction*> popup = child<QMenu>("PopupMenu1")->actions();
        for (int k = 0; k < 3; ++k)
            QCOMPARE(popup[popup.size() - 3 + k]->objectName(), QString::fromLatin1(names[k]));
        QCOMPARE(child<QAction>("Zapiszdane1")->text(), QStringLiteral("Zapisz &dane..."));
        QCOMPARE(child<QAction>("Zapiszwykres1")->text(), QStringLiteral("Zapisz &wykres..."));
        QCOMPARE(child<QAction>("Zapiszraport1")->text(), QStringLiteral("Zapisz &raport..."));
        QCOMPARE(child<QAction>("Zapiszdane1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(child<QAction>("Zapiszraport1")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+R")));

        for (const char* n : names)
            QVERIFY2(!child<QAction>(n)->isEnabled(), n); // no run yet
        showWith(InputModeValue::TravelTopic);
        for (const char* n : names)
            QVERIFY2(child<QAction>(n)->isEnabled(), n);

        // The first dialog starts in the documents folder, the next where the last file went.
        saveAs("SaveDialog1", path("first.csv"));
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(shown, std::vector<QString>{QStringLiteral("SaveDialog1")});
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(startFolders.back(),
                 QDir(documents).exists() ? QDir(documents).absolutePath() : QDir::homePath());
        QVERIFY(QFile::exists(path("first.csv")));
        child<QAction>("Zapiszwykres1")->trigger(); // cancelled: the stand-in has no answer
        QCOMPARE(startFolders.back(), QDir(dir.path()).absolutePath());

        child<QAction>("Zamknij2")->trigger();
        for (const char* n : names)
            QVERIFY2(!child<QAction>(n)->isEnabled(), n);
        QVERIFY(boxes.empty());
    }

    // Every file dialog of the program starts where the last one, in any window, left off:
    // the run's data saved into a folder, the entry forms' record dialog and the parameter
    // window's study dialog start there, also after a new start of the program (the folder
    // is in the settings file). Each offers a name of its own, in the interface's language:
    // chart data never as the record files' "dane.csv".
    void everyFileDialogStartsInTheLastFolderUsed() {
        showWith(InputModeValue::TravelTopic);
        QCOMPARE(offered, std::vector<QString>{});
        QTemporaryDir elsewhere;
        const QString folder = QDir(elsewhere.path()).absolutePath();
        saveAs("SaveDialog1", elsewhere.filePath(QStringLiteral("t4")));
        child<QAction>("Zapiszdane1")->trigger();
        QVERIFY(boxes.empty());
        QVERIFY(readAll(elsewhere.filePath(QStringLiteral("t4.csv"))).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(offered.back(), QStringLiteral("przebieg.csv"));
        // Cancelled: the stand-in has no answer for these.
        QVERIFY(ui::askSaveRecordPath(form.get(), QStringLiteral("Zapisz dane")).isEmpty());
        QCOMPARE(shown.back(), QStringLiteral("RecordFileDialog"));
        QCOMPARE(startFolders.back(), folder);
        QCOMPARE(offered.back(), QStringLiteral("dane.csv"));
        QVERIFY(!ui::askSaveTarget(form.get(), ui::ResultFileKind::Study));
        QCOMPARE(startFolders.back(), folder);
        QCOMPARE(offered.back(), QStringLiteral("badanie.csv"));
        // What a new start reads: the settings file's folder.
        QCOMPARE(ui::programSettings()->value(QStringLiteral("files/lastFolder")).toString(),
                 folder);
        // A record file opened elsewhere moves every dialog there.
        QTemporaryDir third;
        const QString recordPath = third.filePath(QStringLiteral("warianty.csv"));
        QVERIFY(QFile(recordPath).open(QIODevice::WriteOnly));
        saveAs("RecordFileDialog", recordPath);
        QCOMPARE(ui::askOpenRecordPath(form.get(), QStringLiteral("Wczytaj dane")), recordPath);
        child<QAction>("Zapiszwykres1")->trigger();
        QCOMPARE(startFolders.back(), QDir(third.path()).absolutePath());
        QCOMPARE(offered.back(), QStringLiteral("wykres.png"));
        // A folder that is gone: the documents folder again.
        const QString gone = QDir(third.path()).absolutePath();
        QVERIFY(third.remove());
        child<QAction>("Zapiszraport1")->trigger();
        QVERIFY(startFolders.back() != gone);
        // In English the names are English.
        choose.clear();
        QVERIFY(ui::setLanguage(ui::Language::English));
        for (const auto kind : {ui::ResultFileKind::Data, ui::ResultFileKind::Study})
            QVERIFY(!ui::askSaveTarget(form.get(), kind));
        QVERIFY(ui::askSaveRecordPath(form.get(), QStringLiteral("Save data")).isEmpty());
        QVERIFY(ui::setLanguage(ui::Language::Polish));
        const std::vector<QString> english(offered.end() - 3, offered.end());
        QCOMPARE(english, (std::vector<QString>{QStringLiteral("run.csv"),
                                                QStringLiteral("study.csv"),
                                                QStringLiteral("data.csv")}));
    }

    void dataFileEqualsTheRunnersCsvPl_data() {
        QTest::addColumn<InputModeValue>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QStringList>("runnerArgs");
        QTest::newRow("travel braking") << InputModeValue::TravelTopic << 2 << 3
                                        << QStringList{"--mechanism", "travel",  "--topic", "4",
                                                       "--scenario",  "braking", "--steps", "300"};
        // Series1 negated in the file as on the chart.
        QTest::newRow("hoisting lowering")
            << InputModeValue::HoistTopic << 3 << 5
            << QStringList{"--mechanism", "hoisting",         "--topic", "2",
                           "--scenario",  "braking-lowering", "--steps", "500"};
    }
    void dataFileEqualsTheRunnersCsvPl() {
        QFETCH(InputModeValue, mode);
        QFETCH(int, button);
        QFETCH(int, slider);
        QFETCH(QStringList, runnerArgs);
        showWith(mode);
        child<QSlider>("TrackBar1")->setValue(slider);
        selectScenario(button);
        QCOMPARE(StepCount, slider * 100);

        saveAs("SaveDialog1", path("run")); // typed without the extension
        child<QAction>("Zapiszdane1")->trigger();
        QVERIFY(boxes.empty());
        const QByteArray file = readAll(path("run.csv"));

        std::vector<std::string> args;
        for (const QString& a : runnerArgs + QStringList{"--format", "csv-pl"})
            args.push_back(a.toStdString());
        std::ostringstream out, err;
        QCOMPARE(sim::runCommandLine(args, out, err), 0);
        QCOMPARE(file, QByteArray::fromStdString(out.str()));

        // Every cell reads back, by the program's number rule, to the drawn value.
        const QList<QByteArray> lines = file.split('\n');
        QCOMPARE(lines.size(), StepCount + 2); // header, points, the empty rest
        const Scenario s = isTravelMode(mode) ? Scenario::TravelBraking : Scenario::HoistLowering;
        const QList<QPointF> series2 = form->resultsChart().points(2);
        for (int i = 1; i <= StepCount; ++i) {
            const QList<QByteArray> cells = lines[i].split(';');
            QCOMPARE(cells.size(), 5);
            QCOMPARE(cells[0].toInt(), i);
            COMPARE_EXACTLY(textToDouble(cells[1].toStdString()), series2[i - 1].x());
            COMPARE_EXACTLY(textToDouble(cells[2].toStdString()), series1Value(Results, i, s));
            COMPARE_EXACTLY(textToDouble(cells[3].toStdString()),
                            Results.a2[static_cast<std::size_t>(i)]);
            COMPARE_EXACTLY(textToDouble(cells[4].toStdString()),
                            Results.a3[static_cast<std::size_t>(i)]);
        }
    }

    void chartFileByTheChosenFilter() {
        showWith(InputModeValue::HoistTopic);
        const struct {
            const char* name;
            const char* filter;
            QByteArray magic;
        } cases[] = {{"c", "Obraz PNG (*.png)", "\x89PNG"},
                     {"c", "Rysunek SVG (*.svg)", "<?xml"},
                     {"c", "Dokument PDF (*.pdf)", "%PDF-"}};
        for (const auto& c : cases) {
            saveAs("SaveDialog2", path(c.name), c.filter);
            child<QAction>("Zapiszwykres1")->trigger();
            const QString ext = QString::fromUtf8(c.filter).section(QLatin1Char('.'), 1).chopped(1);
            QVERIFY2(readAll(path(c.name) + QLatin1Char('.') + ext).startsWith(c.magic), c.filter);
        }
        // The PNG is the chart as shown.
        QCOMPARE(QImage(path("c.png")).convertToFormat(QImage::Format_RGB32),
                 ui::chartImage(form->resultsChart(), form->chartSize()));
        QVERIFY(boxes.empty());
    }

    // The report holds, on each scenario's page, every value the window's two readouts
    // show for that scenario at the same step count, and the input table.
    void reportHoldsEveryReadout_data() {
        QTest::addColumn<InputModeValue>("mode");
        QTest::addColumn<int>("slider");
        QTest::newRow("travel topic 4, 200 steps") << InputModeValue::TravelTopic << 2;
        QTest::newRow("hoisting topic 2, 700 steps") << InputModeValue::HoistTopic << 7;
    }
    void reportHoldsEveryReadout() {
        REQUIRE_PDFTOTEXT();
        QFETCH(InputModeValue, mode);
        QFETCH(int, slider);
        // One input of seventeen significant digits: the table gives it in full.
        TravelTopicParams.gearRatio = std::nextafter(TravelTopicParams.gearRatio, 1e9);
        HoistWorkParams.hoistedMass = std::nextafter(HoistWorkParams.hoistedMass, 1e9);
        showWith(mode);
        child<QSlider>("TrackBar1")->setValue(slider);
        saveAs("SaveDialog3", path("report.pdf"));
        QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(boxes.empty());
        const QStringList pages = pdfPages(path("report.pdf"));
        const bool travel = isTravelMode(mode);
        const Mechanism m = travel ? Mechanism::Travel : Mechanism::Hoisting;
        const int scenarios = travel ? 2 : 3;
        // A hoisting report has the page of the standard's phi2 after the start-up's.
        QCOMPARE(pages.size(), 1 + scenarios + (travel ? 0 : 1));
        if (!travel) {
            QVERIFY(pages[2].contains(QString::fromUtf8("Współczynnik φ2 według normy")));
            QVERIFY(pages[2].contains(QString::fromUtf8("φ2 (norma)")));
            QVERIFY(pages[2].contains(QStringLiteral("HC2, HD1")));
        }
        for (int p = 0; p < pages.size(); ++p)
            QVERIFY(
                pages[p].contains(QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages.size())));

        const QString& input = pages[0];
        QVERIFY(input.contains(QStringLiteral("Kolvera 1.0")));
        QVERIFY(input.contains(travel ? QString::fromUtf8("Obliczenia mechanizmu jazdy")
                                      : QString::fromUtf8("Obliczenia mechanizmu podnoszenia")));
        QVERIFY(input.contains(QString::fromUtf8("temat zadania nr %1").arg(travel ? 4 : 2)));
        const MechanismRecord record{m, TravelWorkParams, HoistWorkParams};
        for (int i = 0; i < fieldCount(m); ++i) {
            const QString label =
                QString::fromUtf8(trimBlanks(entryFormLabel(m, i)).data(),
                                  static_cast<qsizetype>(trimBlanks(entryFormLabel(m, i)).size()));
            QVERIFY2(hasRow(input, label,
                            QString::fromStdString(shortestNumberText(record.field(i), ','))),
                     qPrintable(label));
        }

        // Each scenario as the window shows it: every item of both lists picked in turn.
        auto* coefficients = child<QComboBox>(travel ? "ComboBox1" : "ComboBox4");
        auto* extremes = child<QComboBox>(travel ? "ComboBox2" : "ComboBox3");
        for (int k = 0; k < scenarios; ++k) {
            selectScenario(k + 1);
            const int pageIndex = k + 1 + (!travel && k > 0 ? 1 : 0);
            const QString& page = pages[pageIndex];
            for (auto [list, edit] :
                 {std::pair{coefficients, "Edit8"}, std::pair{extremes, "Edit1"}}) {
                for (int item = 0; item < list->count(); ++item) {
                    const QString name = list->itemText(item).trimmed();
                    if (name.isEmpty())
                        continue; // the blank item shows nothing
                    list->setCurrentIndex(item);
                    emit list->activated(item);
                    const QString value = child<QLineEdit>(edit)->text();
                    QVERIFY2(
                        hasRow(page, name, value),
                        qPrintable(QStringLiteral("page %1: %2 %3").arg(pageIndex + 1).arg(name, value)));
                }
            }
        }
    }

    void reportShowsAFaultInPlaceOfTheResults() {
        REQUIRE_PDFTOTEXT();
        // A motor that does not turn: the hoisting model divides by its speed.
        MechanismRecord record{Mechanism::Hoisting, {}, convertHoistTopic(1)};
        record.hoist.motorSpeed = 0;
        QFile file(path("fault.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        ui::ReportOptions options;
        options.made = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
        ui::writeReport(file, {{record, QStringLiteral("dane z klawiatury")}}, options);
        file.close();
        const QStringList pages = pdfPages(path("fault.pdf"));
        // The input, the start-up, the standard's phi2 (none simulated), both brakings.
        QCOMPARE(pages.size(), 5);
        QVERIFY(pages[0].contains(QStringLiteral("02.01.2026, godz. 03:04")));
        for (int k : {1, 3, 4})
            QVERIFY2(pages[k].contains(QString::fromUtf8("przerwał błąd: dzielenie przez zero")),
                     qPrintable(pages[k]));
        QVERIFY2(pages[2].contains(QString::fromUtf8("nie ma φ2 z symulacji")), qPrintable(pages[2]));
    }

    // A report's chart is read off paper: Series1 in its true values on a left axis titled
    // with its unit, the speeds on a right axis titled with theirs.
    void reportChartHasAnAxisPerUnit_data() {
        QTest::addColumn<bool>("travel");
        QTest::addColumn<QString>("unit1");
        QTest::addColumn<QString>("speedUnit");
        QTest::newRow("travel") << true << "[Nm]" << "[rad/s]";
        QTest::newRow("hoisting") << false << "[N]" << "[m/s]";
    }
    void reportChartHasAnAxisPerUnit() {
        REQUIRE_PDFTOTEXT();
        QFETCH(bool, travel);
        QFETCH(QString, unit1);
        QFETCH(QString, speedUnit);
        const MechanismRecord record =
            travel ? MechanismRecord{Mechanism::Travel, convertTravelTopic(1), {}}
                   : MechanismRecord{Mechanism::Hoisting, {}, convertHoistTopic(1)};
        const QString file = path(travel ? "paper-travel.pdf" : "paper-hoist.pdf");
        ui::ReportOptions options;
        options.steps = 300;
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            ui::writeReport(out, {{record, QStringLiteral("dane z klawiatury")}}, options);
        }
        auto arrays = std::make_unique<ResultArrays>();
        int page = 2;
        for (const Scenario s : scenariosOf(record.mechanism)) {
            const QByteArray where = "page " + QByteArray::number(page);
            const SeriesExtremes e = runScenario(record, s, options.steps, *arrays).extremes;
            const QList<PdfWord> words = pdfWords(file, page);
            QVERIFY2(!words.isEmpty(), where);
            // The chart lies above the heading of the coefficients.
            double chartBottom = 0;
            for (const PdfWord& w : words)
                if (w.text == QString::fromUtf8("Współczynniki"))
                    chartBottom = w.box.top();
            QVERIFY2(chartBottom > 0, where);
            // The axis labels: numbers in the chart ("40 000" is two words: the Polish
            // thousands separator). The time axis's are the one row of many.
            static const QRegularExpression number(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
            static const QRegularExpression thousands(QStringLiteral("^[0-9]{3}(,[0-9]+)?$"));
            QList<PdfWord> labels;
            std::map<int, int> perRow;
            for (const PdfWord& w : words) {
                if (w.box.bottom() >= chartBottom || !number.match(w.text).hasMatch())
                    continue;
                if (!labels.isEmpty() && thousands.match(w.text).hasMatch() &&
                    qRound(labels.last().box.top()) == qRound(w.box.top()) &&
                    w.box.left() - labels.last().box.right() < 3) {
                    labels.last().text += w.text;
                    labels.last().box |= w.box;
                    continue;
                }
                labels.append(w);
                ++perRow[qRound(w.box.top())];
            }
            QVERIFY2(!perRow.empty(), where);
            const int timeRow =
                std::max_element(perRow.begin(), perRow.end(), [](auto a, auto b) {
                    return a.second < b.second;
                })->first;
            std::vector<double> left;
            std::vector<double> right;
            for (const PdfWord& w : labels) {
                if (qRound(w.box.top()) == timeRow)
                    continue;
                const double v = QString(w.text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
                (w.box.center().x() < 297.6 ? left : right).push_back(v); // half of A4's width
            }
            QVERIFY2(left.size() >= 3 && right.size() >= 3,
                     where + QByteArray(": ") + QByteArray::number(left.size()) + " left, " +
                         QByteArray::number(right.size()) + " right");
            // The labels of an axis cover the values of its curves to within one tick at
            // either end (the axis ends at the values, its labels at the ticks inside).
            const auto covers = [](std::vector<double> v, double lo, double hi) {
                std::sort(v.begin(), v.end());
                double tick = std::numeric_limits<double>::infinity();
                for (std::size_t i = 1; i < v.size(); ++i)
                    tick = std::min(tick, v[i] - v[i - 1]);
                return v.front() <= lo + tick && v.front() > lo - tick && v.back() >= hi - tick &&
                       v.back() < hi + tick;
            };
            const auto text = [&](const std::vector<double>& v, double lo, double hi) {
                const auto [a, b] = std::minmax_element(v.begin(), v.end());
                return QStringLiteral("%1: labels %2..%3 for values %4..%5")
                    .arg(QString::fromLatin1(where))
                    .arg(*a)
                    .arg(*b)
                    .arg(lo)
                    .arg(hi);
            };
            // Series1's true values on the left, the speeds on the right.
            QVERIFY2(covers(left, e.min1, e.max1), qPrintable(text(left, e.min1, e.max1)));
            const double speedHi = std::max(e.max2, e.max3);
            const double speedLo = std::min(e.min2, e.min3);
            QVERIFY2(covers(right, speedLo, speedHi), qPrintable(text(right, speedLo, speedHi)));
            // Each unit titles its axis as well as its legend entries.
            const auto count = [&](const QString& text) {
                return std::count_if(words.begin(), words.end(),
                                     [&](const PdfWord& w) { return w.text == text; });
            };
            QVERIFY2(count(unit1) == 2, where);
            QVERIFY2(count(speedUnit) == 3, where);
            // The hoisting start-up's page is followed by the standard's phi2.
            page += s == Scenario::HoistStartUp ? 2 : 1;
        }
    }

    // The report's tables list their columns as the windows do: quantity, value, unit from
    // left to right, on the scenario pages and the sway pages.
    void reportTablesHaveTheWindowsColumnOrder() {
        REQUIRE_PDFTOTEXT();
        const QString file = path("columns.pdf");
        ui::ReportOptions options;
        options.steps = 300;
        options.ropeLength = 10;
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            ui::writeReport(out,
                            {{{Mechanism::Travel, convertTravelTopic(1), {}},
                              QStringLiteral("dane z klawiatury")}},
                            options);
        }
        // Start-up, its sway, braking, its sway.
        for (const int p : {2, 3, 4, 5}) {
            const QByteArray where = "page " + QByteArray::number(p);
            const QList<PdfWord> words = pdfWords(file, p);
            const auto at = [&](const char* text) {
                for (const PdfWord& w : words)
                    if (w.text == QString::fromUtf8(text))
                        return w.box;
                return QRectF();
            };
            const QRectF name = at("Wielkość");
            const QRectF value = at("Wartość");
            const QRectF unit = at("Jednostka");
            QVERIFY2(!name.isNull() && !value.isNull() && !unit.isNull(), where);
            QVERIFY2(qRound(value.top()) == qRound(name.top()), where);
            QVERIFY2(qRound(unit.top()) == qRound(name.top()), where);
            QVERIFY2(name.right() < value.left(), where);
            QVERIFY2(value.right() < unit.left(), where);
        }
    }

    // On paper the window's light yellow would all but vanish, in greyscale next to the
    // background's grey: the report darkens a light series colour, keeping its hue, and
    // leaves the others and the background as the user chose them.
    void reportDarkensALightSeriesColour() {
        const ui::ChartLook window;
        const ui::ChartLook paper = ui::paperLook(window);
        const auto luma = [](const QColor& c) {
            return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
        };
        QCOMPARE(paper.series[0], window.series[0]);
        QCOMPARE(paper.series[2], window.series[2]);
        QCOMPARE(paper.gradient, window.gradient);
        QCOMPARE(paper.panel, window.panel);
        const QColor yellow = paper.series[1];
        QCOMPARE(yellow.hsvHue(), window.series[1].hsvHue());
        // Darker than the gradient's darkest grey (0x9F) by a clear step, and apart from the
        // red series in grey.
        QVERIFY2(luma(yellow) < 0x9F - 30, qPrintable(yellow.name()));
        QVERIFY2(luma(yellow) > luma(window.series[0]) + 20, qPrintable(yellow.name()));
        // A white series prints as a grey, not as nothing.
        ui::ChartLook white;
        white.series[1] = Qt::white;
        QVERIFY(luma(ui::paperLook(white).series[1]) < 0x9F - 30);
    }

    // Making a report leaves everything the window shows and holds as it was.
    void reportLeavesTheWindowAlone() {
        showWith(InputModeValue::HoistTopic);
        child<QSlider>("TrackBar1")->setValue(6);
        selectScenario(2);
        auto* c3 = child<QComboBox>("ComboBox3");
        c3->setCurrentIndex(3);
        emit c3->activated(3);
        child<QCheckBox>("CheckBox2")->setChecked(false);
        form->resultsChart().setSeriesColor(3, QColor(10, 200, 30));

        struct State {
            int steps;
            InputModeValue mode;
            int slider;
            bool r1, r2, r3, b2;
            QString e1, e8, title;
            int c3, c4;
            std::array<QList<QPointF>, 3> points;
            QColor colour3;
            SeriesExtremes extremes;
            SeriesScaling scaling;
            HoistCoefficients coefficients;
            std::unique_ptr<ResultArrays> arrays;
        };
        const auto snapshot = [&] {
            State s{StepCount,
                    InputMode,
                    child<QSlider>("TrackBar1")->value(),
                    child<QRadioButton>("RadioButton1")->isChecked(),
                    child<QRadioButton>("RadioButton2")->isChecked(),
                    child<QRadioButton>("RadioButton3")->isChecked(),
                    child<QCheckBox>("CheckBox2")->isChecked(),
                    child<QLineEdit>("Edit1")->text(),
                    child<QLineEdit>("Edit8")->text(),
                    form->resultsChart().titleText(),
                    c3->currentIndex(),
                    child<QComboBox>("ComboBox4")->currentIndex(),
                    {},
                    form->resultsChart().seriesColor(3),
                    LastSeriesExtremes,
                    LastSeriesScaling,
                    LastHoistCoefficients,
                    std::make_unique<ResultArrays>(Results)};
            for (int n = 1; n <= 3; ++n)
                s.points[static_cast<std::size_t>(n - 1)] = form->resultsChart().points(n);
            return s;
        };
        const State before = snapshot();
        saveAs("SaveDialog3", path("untouched.pdf"));
        child<QAction>("Zapiszraport1")->trigger();
        QVERIFY(boxes.empty());
        QVERIFY(readAll(path("untouched.pdf")).startsWith("%PDF-"));
        const State after = snapshot();
        QCOMPARE(after.steps, before.steps);
        QCOMPARE(after.mode, before.mode);
        QCOMPARE(after.slider, before.slider);
        QCOMPARE(std::tie(after.r1, after.r2, after.r3, after.b2),
                 std::tie(before.r1, before.r2, before.r3, before.b2));
        QCOMPARE(after.e1, before.e1);
        QCOMPARE(after.e8, before.e8);
        QCOMPARE(after.title, before.title);
        QCOMPARE(after.c3, before.c3);
        QCOMPARE(after.c4, before.c4);
        QCOMPARE(after.points, before.points);
        QCOMPARE(after.colour3, before.colour3);
        QVERIFY(std::memcmp(&after.extremes, &before.extremes, sizeof before.extremes) == 0);
        QVERIFY(std::memcmp(&after.scaling, &before.scaling, sizeof before.scaling) == 0);
        QVERIFY(std::memcmp(&after.coefficients, &before.coefficients,
                            sizeof before.coefficients) == 0);
        QVERIFY(after.arrays->a1 == before.arrays->a1 && after.arrays->a2 == before.arrays->a2 &&
                after.arrays->a3 == before.arrays->a3);
    }

    // A file that cannot be written: the error box names it and the reason, no file (and
    // no temporary file) is left, and the window is as it was.
    void failingSaveReportsAndLeavesNothing() {
        showWith(InputModeValue::TravelTopic);
        const QString edit1 = child<QLineEdit>("Edit1")->text();
        const QList<QPointF> points = form->resultsChart().points(1);
        const QString gone = dir.filePath(QStringLiteral("gone"));
        const struct {
            const char* action;
            const char* dialog;
            const char* file;
        } cases[] = {{"Zapiszdane1", "SaveDialog1", "d.csv"},
                     {"Zapiszwykres1", "SaveDialog2", "w.png"},
                     {"Zapiszraport1", "SaveDialog3", "r.pdf"}};
        for (const auto& c : cases) {
            boxes.clear();
            const QString target = gone + QLatin1Char('/') + QLatin1String(c.file);
            saveAs(c.dialog, target);
            child<QAction>(c.action)->trigger();
            QCOMPARE(boxes.size(), std::size_t(1));
            QCOMPARE(boxes[0].icon, QMessageBox::Critical);
            // "Nie można zapisać pliku „<path>”: <reason>", the path as the dialog gave it.
            const QString& text = boxes[0].text;
            const QString ending = QStringLiteral("/gone/%1”: ").arg(QLatin1String(c.file));
            QVERIFY2(text.startsWith(QString::fromUtf8("Nie można zapisać pliku „/")),
                     qPrintable(text));
            QVERIFY2(text.contains(ending), qPrintable(text));
            QVERIFY2(text.size() > text.indexOf(ending) + ending.size() + 3, qPrintable(text));
            QVERIFY(!QFileInfo::exists(gone));
        }
        QCOMPARE(child<QLineEdit>("Edit1")->text(), edit1);
        QCOMPARE(form->resultsChart().points(1), points);
    }

    // A write that fails half-way keeps the old file and leaves no temporary file: the
    // drawing fails with part of the file made, or the disk refuses the bytes part of the
    // way (the file size limit, which binds root too).
    void halfWrittenFileIsNeverInPlace_data() {
        QTest::addColumn<bool>("drawingFails");
        QTest::addColumn<int>("sizeLimit"); // bytes the disk takes; -1: no limit
        QTest::newRow("the drawing fails") << true << -1;
        QTest::newRow("the disk takes nothing") << false << 0;
        QTest::newRow("the disk takes part") << false << 5000;
    }
    void halfWrittenFileIsNeverInPlace() {
        QFETCH(bool, drawingFails);
        QFETCH(int, sizeLimit);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("kept.csv"));
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old contents\n");
        }
        const QByteArray lines = QByteArray("a new line of the file\n").repeated(1000);
        const auto write = [&](QIODevice& d) {
            d.write(drawingFails ? QByteArray("half of the new") : lines);
            if (drawingFails)
                throw KolveraError("the drawing failed");
        };
        rlimit saved{};
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        if (sizeLimit >= 0) {
            rlimit small = saved;
            small.rlim_cur = rlim_t(sizeLimit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        QString error;
        try {
            ui::saveWhole(target, write);
        } catch (const KolveraError& e) {
            error = QString::fromUtf8(e.what());
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QCOMPARE(error, drawingFails ? QStringLiteral("the drawing failed")
                                     : QString::fromUtf8("Nie można zapisać pliku „") + target +
                                           QString::fromUtf8("”: plik przekroczył dopuszczalny "
                                                             "rozmiar"));
        QCOMPARE(readAll(target), QByteArray("old contents\n"));
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("kept.csv")});

        // Without a limit the same write replaces the file whole.
        if (!drawingFails) {
            ui::saveWhole(target, write);
            QCOMPARE(readAll(target), lines);
        }
    }

    // The readout under the mouse: the time and the visible series' values of the point
    // nearest to the pointer, Series1 in its own unit although drawn scaled.
    void valuesUnderTheMouse() {
        showWith(InputModeValue::HoistTopic);
        child<QSlider>("TrackBar1")->setValue(5);
        selectScenario(3); // lowering: Series1 is the negated array, drawn scaled
        ui::HoverItem* hover = form->resultsChart().hover();
        QVERIFY(hover);
        QVERIFY(!hover->readoutShown());
        const QImage plain = ui::chartImage(form->resultsChart(), form->chartSize());
        for (const int target : {0, 137, 250, 499}) {
            QTest::mouseMove(viewport(), pixelOfPoint(target));
            QTRY_VERIFY(hover->readoutShown());
            const int index = hover->pointIndex();
            QVERIFY2(std::abs(index - target) <= 1, qPrintable(QString::number(index)));
            const int i = index + 1;
            const QStringList expected{
                QStringLiteral("Czas [s]: ") +
                    fmt(pointX(i, Scenario::HoistLowering, LastHoistCoefficients.dt), 5),
                QStringLiteral("S [N]: ") + fmt(-Results.a1[static_cast<std::size_t>(i)], 7),
                QStringLiteral("v1 [m/s]: ") + fmt(Results.a2[static_cast<std::size_t>(i)], 3),
                QStringLiteral("v2 [m/s]: ") + fmt(Results.a3[static_cast<std::size_t>(i)], 3)};
            QCOMPARE(hover->lines(), expected);
        }
        // No picture of the chart shows it.
        QCOMPARE(ui::chartImage(form->resultsChart(), form->chartSize()), plain);

        // A hidden series is not read.
        child<QCheckBox>("CheckBox2")->setChecked(false);
        QTest::mouseMove(viewport(), pixelOfPoint(300));
        QTRY_VERIFY(hover->readoutShown());
        QCOMPARE(hover->lines().size(), 3);
        QVERIFY(!hover->lines().join(QLatin1Char('\n')).contains(QStringLiteral("v1")));

        // Gone when the pointer leaves the plot area, and when a run starts.
        QTest::mouseMove(viewport(), QPoint(2, 2));
        QTRY_VERIFY(!hover->readoutShown());
        QTest::mouseMove(viewport(), pixelOfPoint(200));
        QTRY_VERIFY(hover->readoutShown());
        selectScenario(1);
        QVERIFY(!hover->readoutShown());
        QVERIFY(boxes.empty());
    }

    // Between two drawn points the readout takes the nearer one: a third of the way from
    // point i to point i + 1 reads i, two thirds read i + 1; at the first pair and at the
    // last pair of a 100-point run (about 7 pixels apart). The pointer's x is the chart's
    // own mapping of the two points' x, not a rounded pixel.
    void valuesUnderTheMouseTakeTheNearerPoint_data() {
        QTest::addColumn<InputModeValue>("mode");
        QTest::addColumn<int>("button");
        QTest::newRow("travel start-up") << InputModeValue::TravelTopic << 1;
        // Point 1 is the initial state: the first point lies at time 0.
        QTest::newRow("hoisting start-up") << InputModeValue::HoistTopic << 1;
        QTest::newRow("hoisting lowering, Series1 scaled") << InputModeValue::HoistTopic << 3;
    }
    void valuesUnderTheMouseTakeTheNearerPoint() {
        QFETCH(InputModeValue, mode);
        QFETCH(int, button);
        showWith(mode);
        selectScenario(button);
        ui::ResultsChart& c = form->resultsChart();
        QCOMPARE(c.pointCount(2), 100);
        ui::HoverItem* hover = c.hover();
        const QList<QPointF> points = c.points(2);
        // The pixel x of a point within the plot area, as the chart maps it.
        const auto plotX = [&](int index) {
            return c.chart()->mapToPosition(points[index], c.series(2)).x() -
                   c.chart()->plotArea().left();
        };
        const int last = static_cast<int>(points.size()) - 1;
        for (const int i : {0, last - 1}) {
            const double left = plotX(i);
            const double right = plotX(i + 1);
            QVERIFY2(right - left > 3, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
            for (const auto& [fraction, expected] : {std::pair{1.0 / 3, i}, std::pair{2.0 / 3, i + 1}}) {
                const QString where = QStringLiteral("%1 of the way from point %2 at x %3 to %4")
                                          .arg(fraction)
                                          .arg(i)
                                          .arg(left)
                                          .arg(right);
                hover->showAt(left + fraction * (right - left));
                QVERIFY2(hover->readoutShown(), qPrintable(where));
                QVERIFY2(hover->pointIndex() == expected,
                         qPrintable(where + QStringLiteral(": read %1").arg(hover->pointIndex())));
                QCOMPARE(hover->lines().value(0),
                         QStringLiteral("Czas [s]: ") + fmt(points[expected].x(), 5));
                QCOMPARE(hover->lineX(), std::round(plotX(expected)) + 0.5);
            }
        }
        QVERIFY(boxes.empty());
    }
};

KOLVERA_QTEST_MAIN(TestResultFiles)
#include "test_result_files.moc"
