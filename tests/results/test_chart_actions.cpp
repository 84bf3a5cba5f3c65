// The results window's chart menus, offscreen: the pop-up menu, colour dialogs and the
// gradient, copying to the clipboard, printer set-up and printing (to PDF files), and a
// chart drawn outside the window looking exactly like the window's after the same run.
// Dialogs are answered by a stand-in user (setDialogRunner) instead of a modal loop.
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "core/errors.h"
#include "drawing/chartexport.h"
#include "drawing/chartrun.h"
#include "records/params.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"
#include "results/chartactions.h"
#include "ui/formbase.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace kolvera;
using kolvera::ui::FormBase;

namespace {

// A PDF file: its pages and its document title.
struct PdfFacts {
    int pages = 0;
    QString title;
    QSizeF firstPageSize; // points, from the first /MediaBox
};

PdfFacts readPdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    PdfFacts facts;
    // "/Type /Page" objects, not the "/Type /Pages" tree.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    facts.pages = static_cast<int>(QString::fromLatin1(pdf).count(page));
    // The title is a literal string, UTF-16BE after a byte-order mark.
    const qsizetype t = pdf.indexOf("/Title (");
    if (t >= 0) {
        const qsizetype begin = t + 8;
        const qsizetype end = pdf.indexOf(')', begin);
        QByteArray raw = pdf.mid(begin, end - begin);
        if (raw.startsWith("\xfe\xff")) {
            raw.remove(0, 2);
            for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
                facts.title +=
                    QChar(static_cast<char16_t>((uchar(raw[i]) << 8) | uchar(raw[i + 1])));
        } else {
            facts.title = QString::fromLatin1(raw);
        }
    }
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    if (m.hasMatch())
        facts.firstPageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return facts;
}

// Bounding box of the pixels that are not white.
QRect drawnArea(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestChartActions : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    // The stand-in user: per dialog object name, what to do with the dialog. Every dialog
    // shown is recorded with the colour a colour dialog started from.
    std::map<QString, std::function<int(QDialog&)>> answers;
    std::vector<QString> shown;
    std::vector<QColor> startColors;

    void trigger(const char* action) { child<QAction>(action)->trigger(); }

    static std::function<int(QDialog&)> pickColor(QColor c) {
        return [c](QDialog& d) {
            static_cast<QColorDialog&>(d).setCurrentColor(c);
            d.done(QDialog::Accepted);
            return d.result();
        };
    }
    // The user changes the colour in the dialog, then cancels.
    static std::function<int(QDialog&)> cancelAfterPicking(QColor c) {
        return [c](QDialog& d) {
            static_cast<QColorDialog&>(d).setCurrentColor(c);
            d.done(QDialog::Rejected);
            return d.result();
        };
    }
    // The user chooses to print into `path` and confirms (or cancels) the print dialog.
    static std::function<int(QDialog&)> printTo(const QString& path, bool confirm = true) {
        return [path, confirm](QDialog& d) {
            QPrinter* p = static_cast<QPrintDialog&>(d).printer();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(path);
            d.done(confirm ? QDialog::Accepted : QDialog::Rejected);
            return d.result();
        };
    }

    ui::ResultsChart& chart() { return form->resultsChart(); }
    QImage shownChart() { return ui::chartImage(chart(), form->chartSize()); }

    void reactivate() {
        others[0]->activateFromProgram();
        form->activateFromProgram();
    }

private slots:
    void initTestCase() {
        recordMessageBoxes();
        ui::setDialogRunner([this](QDialog& d) {
            shown.push_back(d.objectName());
            if (auto* c = qobject_cast<QColorDialog*>(&d))
                startColors.push_back(c->currentColor());
            const auto a = answers.find(d.objectName());
            if (a == answers.end())
                return int(QDialog::Rejected);
            return a->second(d);
        });
    }

    void init() {
        boxes.clear();
        answers.clear();
        shown.clear();
        startColors.clear();
        TravelTopicParams = convertTravelTopic(1);
        HoistWorkParams = convertHoistTopic(1);
        createResultsWindow();
        InputMode = InputModeValue::TravelTopic;
        form->showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(chart().pointCount(1), 100);
    }

    void cleanup() { destroyResultsWindow(); }

    void menusAndRightClick() {
        QCOMPARE(child<QAction>("Zamknij1")->text(), QStringLiteral("&Kopiuj wykres"));
        auto* popup = child<QMenu>("PopupMenu1");
        struct Item {
            const char* parent;
            const char* name;
            const char* text;
        };
        const Item items[] = {
            {"PopupMenu1", "Kolorta1", "Kolor tła"},
            {"Kolorta1", "Wybierzkolorta1", "Wybierz kolor tła"},
            {"Kolorta1", "Gradient1", "Gradient"},
            {"PopupMenu1", "Kolorserii1", "Kolor serii"},
            {"Kolorserii1", "pierwszej1", "pierwszej"},
            {"Kolorserii1", "drugiej1", "drugiej"},
            {"Kolorserii1", "trzeciej1", "trzeciej"},
            {"PopupMenu1", "Kopiujwykres1", "Kopiuj wykres"},
            {"PopupMenu1", "ust1", "Ustawienia drukarki"},
            {"PopupMenu1", "Drukowaniewykresu1", "Drukowanie wykresu"},
            {"PopupMenu1", "Zmianaparametru2", "&Zmiana parametru..."},
            {"PopupMenu1", "Wskaznikidynamiczne2", "W&skaźniki dynamiczne..."},
        };
        // Each item in its menu, in this order, with its exact text.
        std::map<QString, QStringList> texts;
        for (const Item& item : items)
            texts[QString::fromLatin1(item.parent)] << QString::fromUtf8(item.text);
        // After a separator, the pop-up menu ends with the window's three file items.
        texts[QStringLiteral("PopupMenu1")] << QString() << QStringLiteral("Zapisz &dane...")
                                            << QStringLiteral("Zapisz &wykres...")
                                            << QStringLiteral("Zapisz &raport...");
        for (const auto& [menuName, expected] : texts) {
            QStringList got;
            for (QAction* a : child<QMenu>(menuName.toLatin1().constData())->actions())
                got << a->text();
            QCOMPARE(got, expected);
        }
        for (const Item& item : items) {
            QObject* o = form->findChild<QObject*>(QString::fromLatin1(item.name));
            QVERIFY2(o, item.name);
        }

        // A right click on the chart opens the menu where it was clicked.
        QWidget* viewport = child<QChartView>("Chart1")->viewport();
        const QPoint at(200, 150);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &click);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), viewport->mapToGlobal(at));
        popup->hide();
    }

    void backgroundColourAndGradient() {
        const QColor chosen(40, 160, 90);
        const QImage before = shownChart();
        // Top left of the chart: the start colour of the gradient.
        QCOMPARE(QColor(before.pixel(2, 2)).name(),
                 QColor::fromRgb(ui::kGradientStartColor).name());

        answers[QStringLiteral("ColorDialog1")] = pickColor(chosen);
        trigger("Wybierzkolorta1");
        QVERIFY(!chart().gradientVisible());
        QCOMPARE(chart().panelColor(), chosen);
        // The whole background shows the colour, top and bottom alike.
        QImage plain = shownChart();
        QCOMPARE(QColor(plain.pixel(2, 2)), chosen);
        QCOMPARE(QColor(plain.pixel(2, plain.height() - 3)), chosen);

        // "Gradient" brings the gradient back; the panel colour stays set underneath.
        trigger("Gradient1");
        QVERIFY(chart().gradientVisible());
        QCOMPARE(chart().panelColor(), chosen);
        QCOMPARE(shownChart(), before);

        // Off again, then the next activation of the window turns it on.
        trigger("Wybierzkolorta1");
        QVERIFY(!chart().gradientVisible());
        reactivate();
        QVERIFY(chart().gradientVisible());
        QCOMPARE(shownChart(), before);
        QVERIFY(boxes.empty());
    }

    void cancelledColourDialogsChangeNothing() {
        // Each dialog: cancelled before any choice, the chart is untouched; it starts
        // from black, then from its last confirmed colour, never from a cancelled one.
        struct Case {
            const char* action;
            const char* dialog;
        };
        const Case cases[] = {{"Wybierzkolorta1", "ColorDialog1"},
                              {"pierwszej1", "ColorDialog2"},
                              {"drugiej1", "ColorDialog3"},
                              {"trzeciej1", "ColorDialog4"}};
        const QImage before = shownChart();
        for (const Case& c : cases) {
            answers[QString::fromLatin1(c.dialog)] = cancelAfterPicking(Qt::green);
            trigger(c.action);
        }
        QCOMPARE(shownChart(), before);
        QVERIFY(chart().gradientVisible());

        const QColor confirmed(10, 20, 200);
        for (const Case& c : cases) {
            const QString dialog = QString::fromLatin1(c.dialog);
            answers[dialog] = pickColor(confirmed);
            trigger(c.action);
            answers[dialog] = cancelAfterPicking(Qt::magenta);
            trigger(c.action);
            trigger(c.action);
        }
        // Per dialog: black (cancelled), black (confirmed), then twice the confirmed one.
        QCOMPARE(startColors.size(), std::size_t(16));
        for (std::size_t k = 0; k < 4; ++k) {
            QCOMPARE(startColors[k], QColor(Qt::black));
            QCOMPARE(startColors[4 + 3 * k], QColor(Qt::black));
            QCOMPARE(startColors[5 + 3 * k], confirmed);
            QCOMPARE(startColors[6 + 3 * k], confirmed);
        }
        // The cancelled attempts after the confirmations changed nothing either.
        QCOMPARE(chart().panelColor(), confirmed);
        QVERIFY(!chart().gradientVisible());
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(chart().seriesColor(n), confirmed);
        QCOMPARE(form->findChildren<QColorDialog*>().size(), 4);
    }

    void seriesColoursFollowAtOnceAndSurviveRuns() {
        const QColor colors[] = {QColor(0, 128, 0), QColor(128, 0, 128), QColor(255, 128, 0)};
        const char* actions[] = {"pierwszej1", "drugiej1", "trzeciej1"};
        for (int n = 1; n <= 3; ++n) {
            answers[QStringLiteral("ColorDialog%1").arg(n + 1)] = pickColor(colors[n - 1]);
            trigger(actions[n - 1]);
        }
        auto checkColours = [&](const char* when) {
            for (int n = 1; n <= 3; ++n) {
                QCOMPARE(chart().seriesColor(n), colors[n - 1]);
                const QList<QLegendMarker*> markers =
                    chart().chart()->legend()->markers(chart().series(n));
                QVERIFY2(markers.size() == 1, when);
                QCOMPARE(markers.front()->brush().color(), colors[n - 1]);
            }
        };
        checkColours("chosen");
        // Runs of other scenarios and lengths, and each box off and on again.
        child<QRadioButton>("RadioButton2")->click();
        child<QSlider>("TrackBar1")->setValue(4);
        QCOMPARE(chart().pointCount(2), 400);
        checkColours("after runs");
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
            child<QCheckBox>(name)->click();
            child<QCheckBox>(name)->click();
        }
        reactivate();
        checkColours("after the boxes and an activation");
        // The drawn line takes the colour: some pixel of the chart has it.
        const QImage image = shownChart();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x)
                found = QColor(image.pixel(x, y)) == colors[2];
        QVERIFY(found);
    }

    void bothCopiesLeaveTheSameSvgAndBitmap() {
        const QSize size = form->chartSize();
        QCOMPARE(size, child<QChartView>("Chart1")->contentsRect().size());
        // Inside the view's one-pixel border; the view reaches the window's bottom edge.
        QCOMPARE(size.height(), child<QChartView>("Chart1")->height() - 2);
        QCOMPARE(child<QChartView>("Chart1")->geometry().bottom(), form->rect().bottom());
        QClipboard* clipboard = QGuiApplication::clipboard();

        struct Copy {
            QByteArray svg;
            QImage image;
        };
        auto copyWith = [&](const char* action) {
            clipboard->clear();
            trigger(action);
            const QMimeData* data = clipboard->mimeData();
            Copy c;
            if (!data)
                return c;
            c.svg = data->data(QStringLiteral("image/svg+xml"));
            c.image = qvariant_cast<QImage>(data->imageData());
            return c;
        };
        const Copy main = copyWith("Zamknij1");
        const Copy popup = copyWith("Kopiujwykres1");
        QVERIFY(boxes.empty());
        for (const Copy* c : {&main, &popup}) {
            QCOMPARE(c->image.size(), size);
            QVERIFY(c->svg.startsWith("<?xml"));
            QSvgRenderer svg(c->svg);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
            QVERIFY(c->svg.contains(chart().titleText().toUtf8()));
        }
        QCOMPARE(main.svg, popup.svg);
        QCOMPARE(main.image.convertToFormat(QImage::Format_RGB32),
                 popup.image.convertToFormat(QImage::Format_RGB32));
        // The bitmap is the chart as the user sees it: the view's own rendering of its
        // drawing area, grabbed from the window (with the current colours).
        QWidget* viewport = child<QChartView>("Chart1")->viewport();
        QCOMPARE(viewport->size(), size);
        const QImage onScreen = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(main.image.convertToFormat(QImage::Format_RGB32), onScreen);
    }

    void printerSetupAndPrinting() {
        QString setupChoice;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString portrait = dir.filePath(QStringLiteral("portrait.pdf"));
        const QString landscape = dir.filePath(QStringLiteral("landscape.pdf"));
        const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));

        // Cancelled: nothing reaches the printer.
        answers[QStringLiteral("PrintDialog1")] = printTo(cancelled, false);
        trigger("Drukowaniewykresu1");
        QVERIFY(!QFile::exists(cancelled));

        answers[QStringLiteral("PrintDialog1")] = printTo(portrait);
        trigger("Drukowaniewykresu1");
        QVERIFY(boxes.empty());
        const PdfFacts p = readPdf(portrait);
        QCOMPARE(p.pages, 1);
        QCOMPARE(p.title, QStringLiteral("Chart1"));
        QCOMPARE(form->printer().docName(), QStringLiteral("Chart1"));
        QVERIFY(p.firstPageSize.height() > p.firstPageSize.width());

        // The set-up is the print dialog in a set-up role on the same printer: it offers
        // the printers, paper and orientation, and its confirmation stores the choice
        // (here a PDF file as the printer, landscape) without printing anything. The next
        // print, confirmed as it comes, prints there.
        QPrinter* setupPrinter = nullptr;
        answers[QStringLiteral("PrinterSetupDialog1")] = [&](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            setupPrinter = dialog->printer();
            setupChoice = d.windowTitle();
            if (d.findChild<QComboBox*>(QStringLiteral("printers")))
                setupChoice += QStringLiteral(" | printers");
            for (QDialogButtonBox* b : d.findChildren<QDialogButtonBox*>())
                if (b->button(QDialogButtonBox::Ok))
                    setupChoice += QStringLiteral(" | ") + b->button(QDialogButtonBox::Ok)->text();
            setupPrinter->setOutputFormat(QPrinter::PdfFormat);
            setupPrinter->setOutputFileName(landscape);
            setupPrinter->setPageOrientation(QPageLayout::Landscape);
            d.done(QDialog::Accepted);
            return d.result();
        };
        trigger("ust1");
        QCOMPARE(setupPrinter, &form->printer());
        QCOMPARE(setupChoice, QStringLiteral("Ustawienia drukarki | printers | OK"));
        QVERIFY(!QFile::exists(landscape)); // the set-up prints nothing
        answers[QStringLiteral("PrintDialog1")] = [](QDialog& d) {
            d.done(QDialog::Accepted);
            return d.result();
        };
        trigger("Drukowaniewykresu1");
        const PdfFacts l = readPdf(landscape);
        QCOMPARE(l.pages, 1);
        QVERIFY(l.firstPageSize.width() > l.firstPageSize.height());

        // A printer that cannot be opened: the error box, and the program goes on.
        answers[QStringLiteral("PrintDialog1")] =
            printTo(dir.filePath(QStringLiteral("no/such/dir/x.pdf")));
        trigger("Drukowaniewykresu1");
        QCOMPARE(boxes.size(), std::size_t(1));
        QVERIFY(boxes[0].text.contains(QStringLiteral("x.pdf")));
        QStringList expected{QStringLiteral("PrintDialog1"), QStringLiteral("PrintDialog1"),
                             QStringLiteral("PrinterSetupDialog1"), QStringLiteral("PrintDialog1"),
                             QStringLiteral("PrintDialog1")};
        QCOMPARE(QStringList(shown.begin(), shown.end()), expected);
    }

    void pageKeepsTheChartProportions() {
        // The chart fitted into areas wider and taller than its shape: drawn at the top,
        // centred across, as large as fits, with the chart's own width to height ratio.
        const QSize chartSize(1000, 500);
        struct Case {
            QSize page;
            QRect drawn;
        };
        const Case cases[] = {{QSize(600, 900), QRect(0, 0, 600, 300)},
                              {QSize(900, 300), QRect(150, 0, 600, 300)}};
        for (const Case& c : cases) {
            QImage page(c.page, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            ui::renderChartFitted(chart(), painter, QRectF(QPointF(0, 0), QSizeF(c.page)),
                                  chartSize);
            painter.end();
            const QRect box = drawnArea(page);
            QVERIFY2(std::abs(box.left() - c.drawn.left()) <= 1 &&
                         std::abs(box.top() - c.drawn.top()) <= 1 &&
                         std::abs(box.width() - c.drawn.width()) <= 2 &&
                         std::abs(box.height() - c.drawn.height()) <= 2,
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
    }

    void aChartDrawnElsewhereLooksLikeTheWindows() {
        // The hoisting braking while lowering (Series1 negated and scaled) at 700 steps,
        // as the window draws it and as a fresh chart draws the same arrays.
        HoistWorkParams = convertHoistTopic(3);
        InputMode = InputModeValue::HoistTopic;
        form->hide();
        form->showModeless();
        reactivate();
        child<QRadioButton>("RadioButton3")->click();
        child<QSlider>("TrackBar1")->setValue(7);
        QCOMPARE(chart().pointCount(1), 700);

        ui::ResultsChart fresh;
        QCOMPARE(ui::drawFinishedRun(fresh, Scenario::HoistLowering, Results, StepCount,
                                     LastHoistCoefficients.dt),
                 std::string());
        QCOMPARE(fresh.titleText(), chart().titleText());
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(fresh.seriesTitle(n), chart().seriesTitle(n));
            QCOMPARE(fresh.points(n), chart().points(n));
        }
        const QSize size(ui::kResultsChartWidth, ui::kResultsChartHeight);
        QCOMPARE(ui::chartImage(fresh, size), ui::chartImage(chart(), size));
    }

    void aFlatSeriesLeavesSeries1Unscaled() {
        // All-zero arrays: the scaling divides by zero, the fault is returned and the
        // chart keeps the unscaled first pass.
        auto zero = std::make_unique<ResultArrays>();
        ui::ResultsChart fresh;
        const std::string fault =
            ui::drawFinishedRun(fresh, Scenario::TravelStartUp, *zero, 50, 0.00075);
        QCOMPARE(fault, std::string(kInvalidOperationMessage));
        QCOMPARE(fresh.pointCount(1), 50);
        QCOMPARE(fresh.maxY(1), 0.0);
        QCOMPARE(fresh.seriesTitle(1), QStringLiteral("M [Nm]"));
    }
};

KOLVERA_QTEST_MAIN(TestChartActions)
#include "test_chart_actions.moc"
