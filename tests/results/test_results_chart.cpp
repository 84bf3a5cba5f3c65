// The results chart on its own, with no window: its fixed look, the point lists of the
// three series, the axis ranges that follow the points, and drawing into an image.
#include "qtest_main.h"

#include "core/errors.h"
#include "drawing/chart.h"
#include "drawing/hover.h"
#include "analysis/arrays.h"
#include "analysis/axisrange.h"
#include "analysis/series.h"

#include <QChart>
#include <QFontInfo>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QValueAxis>

#include <QPen>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using kolvera::ResultArrays;
using kolvera::Scenario;
using kolvera::ui::ResultsChart;

Q_DECLARE_METATYPE(Scenario)

namespace {

// Small hand-checkable arrays: a1 = 10 i (i = 1..4), a2 = 0.1 i - 0.2, a3 = -i.
std::unique_ptr<ResultArrays> sampleArrays() {
    auto r = std::make_unique<ResultArrays>();
    for (int i = 1; i <= 4; ++i) {
        r->a1[i] = 10.0 * i;
        r->a2[i] = 0.1 * i - 0.2;
        r->a3[i] = -i;
    }
    r->a1[0] = r->a2[0] = r->a3[0] = 1e9; // index 0 is never drawn
    return r;
}

// The chart drawn at `size`; `plot` gets the plot area it was drawn with.
QImage drawn(ResultsChart& c, QRectF* plot = nullptr, QSize size = QSize(640, 400)) {
    const QRectF area(QPointF(0, 0), size);
    c.chart()->setGeometry(area);
    c.chart()->layout()->activate();
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        c.render(&painter, area);
    }
    if (plot)
        *plot = c.chart()->plotArea();
    return image;
}

// Pixels of `colour` inside `rect` (the whole image when empty).
int countColour(const QImage& image, QRgb colour, const QRect& rect) {
    const QRect r = rect.isEmpty() ? image.rect() : rect & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

// Rows holding pixels of `colour` inside `rect`, top to bottom.
QList<int> rowsWith(const QImage& image, QRgb colour, const QRect& rect) {
    QList<int> rows;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        if (countColour(image, colour, QRect(rect.left(), y, rect.width(), 1)) > 0)
            rows.append(y);
    return rows;
}

// The texts of the chart's text items (axis labels, titles, legend entries).
QStringList chartTexts(const QGraphicsItem* item) {
    QStringList texts;
    for (const QGraphicsItem* child : item->childItems()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(child))
            texts << text->toPlainText();
        texts << chartTexts(child);
    }
    return texts;
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class TestResultsChart : public QObject {
    Q_OBJECT
private slots:
    void fixedLook() {
        ResultsChart c;
        QChart* chart = c.chart();
        QCOMPARE(chart->title(), QStringLiteral("Wykres momentow i predkosci przy ..."));
        QCOMPARE(c.seriesTitle(1), QStringLiteral("M [0.001Nm]"));
        QCOMPARE(c.seriesTitle(2), QStringLiteral("om1 [rad/s]"));
        QCOMPARE(c.seriesTitle(3), QStringLiteral("om2 [rad/s]"));

        const QFont title = chart->titleFont();
        QCOMPARE(title.pixelSize(), 19);
        QVERIFY(title.italic());
        QCOMPARE(chart->titleBrush().color(), QColor(Qt::black));
        // "Arial" must resolve to a metric twin, not to an unrelated face.
        const QString resolved = QFontInfo(title).family();
        QVERIFY2(resolved == QLatin1String("Arial") || resolved == QLatin1String("Liberation Sans"),
                 qPrintable(resolved));

        QCOMPARE(chart->legend()->alignment(), Qt::AlignBottom);
        QVERIFY(chart->legend()->isBackgroundVisible());
        QCOMPARE(chart->legend()->brush().color(), QColor(0xE0, 0xDE, 0xE2));
        QCOMPARE(chart->legend()->pen().color(), QColor(0x40, 0x00, 0x40));
        QCOMPARE(chart->legend()->markers().size(), 3);

        QVERIFY(!chart->isPlotAreaBackgroundVisible());
        QCOMPARE(c.axisX()->titleText(), QStringLiteral("Czas [s]"));
        QVERIFY(c.axisY()->titleText().isEmpty());
        QCOMPARE(chart->axes(Qt::Horizontal).size(), 1);
        QCOMPARE(chart->axes(Qt::Vertical).size(), 1);

        const QColor colours[] = {QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0x80), QColor(0, 0, 0xFF)};
        for (int n = 1; n <= 3; ++n) {
            QLineSeries* s = c.series(n);
            QCOMPARE(s->objectName(), QStringLiteral("Series%1").arg(n));
            QCOMPARE(chart->series().at(n - 1), s);
            QCOMPARE(c.seriesColor(n), colours[n - 1]);
            QVERIFY(!s->pointsVisible());
            QVERIFY(!s->pointLabelsVisible());
        }

        QVERIFY(c.gradientVisible());
        const QGradient* g = chart->backgroundBrush().gradient();
        QVERIFY(g);
        QCOMPARE(g->stops().first().second, QColor(0xE6, 0xE3, 0xE6));
        QCOMPARE(g->stops().last().second, QColor(0x9F, 0x9F, 0x9F));
    }

    void backgroundAndSeriesColours() {
        ResultsChart c;
        c.setPanelColor(QColor(0x12, 0x34, 0x56));
        QVERIFY(c.chart()->backgroundBrush().gradient()); // hidden under the gradient
        c.setGradientVisible(false);
        QCOMPARE(c.chart()->backgroundBrush().color(), QColor(0x12, 0x34, 0x56));
        QVERIFY(!c.chart()->backgroundBrush().gradient());
        c.setGradientVisible(true);
        QVERIFY(c.chart()->backgroundBrush().gradient());
        QCOMPARE(c.panelColor(), QColor(0x12, 0x34, 0x56));

        // A series colour survives refills and is what the legend marker shows.
        c.setSeriesColor(2, QColor(0, 0x80, 0));
        c.fillSeries(2, {{0, 1}, {1, 2}});
        c.clearSeries(2);
        c.fillSeries(2, {{0, 3}, {1, 4}});
        QCOMPARE(c.seriesColor(2), QColor(0, 0x80, 0));
        const auto markers = c.chart()->legend()->markers(c.series(2));
        QCOMPARE(markers.size(), 1);
        QCOMPARE(markers.first()->brush().color(), QColor(0, 0x80, 0));
    }

    void scenarioTitles_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::newRow("travel start-up")
            << Scenario::TravelStartUp
            << QString::fromUtf8("Wykres momentów i prędkosci przy rozruchu") << "M [Nm]"
            << "om1 [rad/s]"
            << "om2 [rad/s]";
        QTest::newRow("travel braking")
            << Scenario::TravelBraking
            << QString::fromUtf8("Wykres momentów i prędkosci przy hamowaniu") << "M [Nm]"
            << "om1 [rad/s]"
            << "om2 [rad/s]";
        QTest::newRow("hoisting start-up")
            << Scenario::HoistStartUp << QString::fromUtf8("Wykres sił i prędkosci przy rozruchu")
            << "S [N]"
            << "v1 [m/s]"
            << "v2 [m/s]";
        QTest::newRow("braking while lifting")
            << Scenario::HoistLifting
            << QString::fromUtf8("Wykres sił i prędkosci przy hamowaniu-podnoszenie") << "S [N]"
            << "v1 [m/s]"
            << "v2 [m/s]";
        QTest::newRow("braking while lowering")
            << Scenario::HoistLowering
            << QString::fromUtf8("Wykres momentów i prędkosci przy hamowaniu-opuszczanie")
            << "S [N]"
            << "v1 [m/s]"
            << "v2 [m/s]";
    }
    void scenarioTitles() {
        QFETCH(Scenario, scenario);
        QFETCH(QString, title);
        ResultsChart c;
        c.setScenarioTitles(scenario);
        QCOMPARE(c.titleText(), title);
        QTEST(c.seriesTitle(1), "first");
        QTEST(c.seriesTitle(2), "second");
        QTEST(c.seriesTitle(3), "third");
    }

    void pointLists() {
        const auto r = sampleArrays();
        // x = the simulated time of index i; index 0 never appears. The hoisting
        // start-up's index 1 is the start (t = 0), index 4 the state after 3 steps.
        const QList<QPointF> p2 = kolvera::ui::arrayPoints(r->a2, 4, Scenario::HoistStartUp, 0.005);
        QCOMPARE(p2.size(), 4);
        QCOMPARE(p2.first().x(), 0.0);
        QCOMPARE(p2.last().x(), 3 * 0.005);
        QCOMPARE(p2.first().y(), r->a2[1]);
        QVERIFY(kolvera::ui::arrayPoints(r->a2, 0, Scenario::HoistStartUp, 0.005).isEmpty());
        QVERIFY(kolvera::ui::arrayPoints(r->a2, -5, Scenario::HoistStartUp, 0.005).isEmpty());

        // Series1 is negated only when braking while lowering.
        const QList<QPointF> up =
            kolvera::ui::series1Points(*r, 4, Scenario::HoistLifting, 0.004, nullptr);
        const QList<QPointF> down =
            kolvera::ui::series1Points(*r, 4, Scenario::HoistLowering, 0.004, nullptr);
        QCOMPARE(up.last().y(), 40.0);
        QCOMPARE(down.last().y(), -40.0);
        QCOMPARE(down.last().x(), 4 * 0.004);
    }

    void scaledSeries1SpansSecondSeriesRange() {
        const auto r = sampleArrays();
        ResultsChart c;
        for (Scenario s : {Scenario::TravelBraking, Scenario::HoistLowering}) {
            c.fillSeries(1, kolvera::ui::series1Points(*r, 4, s, 0.004, nullptr));
            c.fillSeries(2, kolvera::ui::arrayPoints(r->a2, 4, s, 0.004));
            c.fillSeries(3, kolvera::ui::arrayPoints(r->a3, 4, s, 0.004));
            const kolvera::SeriesExtremes e = c.readExtremes();
            QCOMPARE(e.max2, r->a2[4]);
            QCOMPARE(e.min2, r->a2[1]);
            QCOMPARE(e.min3, -4.0);
            const kolvera::SeriesScaling sc = kolvera::computeSeriesScaling(e);
            c.fillSeries(1, kolvera::ui::series1Points(*r, 4, s, 0.004, &sc));
            QVERIFY(qFuzzyCompare(c.maxY(1), e.max2));
            QVERIFY(qFuzzyCompare(1.0 + c.minY(1), 1.0 + e.min2));
        }
    }

    void scaledValuesWithoutScalingAreAFault() {
        const auto r = sampleArrays();
        const kolvera::SeriesScaling none; // factor 0: no scaling computed yet
        QVERIFY_THROWS_EXCEPTION(
            kolvera::FloatingPointError,
            kolvera::ui::series1Points(*r, 4, Scenario::TravelStartUp, 0.00075, &none));
    }

    void axesFollowThePoints() {
        ResultsChart c;
        c.fillSeries(1, {{0.5, -3}, {1.0, 7}, {2.0, 1}});
        c.fillSeries(2, {{0.5, 0.2}, {1.0, 0.4}});
        QCOMPARE(c.axisX()->min(), 0.5);
        QCOMPARE(c.axisX()->max(), 2.0);
        QCOMPARE(c.axisY()->min(), -3.0);
        QCOMPARE(c.axisY()->max(), 7.0);
        QCOMPARE(c.maxY(1), 7.0);
        QCOMPARE(c.minY(1), -3.0);

        c.clearSeries(1); // stays in the chart and its legend
        QCOMPARE(c.pointCount(1), 0);
        QCOMPARE(c.chart()->series().size(), 3);
        QCOMPARE(c.maxY(1), 0.0);
        QCOMPARE(c.axisX()->max(), 1.0);
        QCOMPARE(c.axisY()->min(), 0.2);
        QCOMPARE(c.axisY()->max(), 0.4);

        // A flat series still gets an axis with some height.
        c.clearAll();
        c.fillSeries(3, {{0, 5}, {1, 5}});
        QVERIFY(c.axisY()->min() < 5.0 && c.axisY()->max() > 5.0);
    }

    // Held ranges (the parameter window while its input streams in) stay exactly as
    // they are while the curves stay inside them, however often the curves change, and
    // widen only on the side a point leaves.
    void heldRangesStayUntilAPointLeavesThem_data() {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("insideLo");
        QTest::addColumn<double>("insideHi");
        QTest::addRow("across zero") << -0.7 << 0.3 << -0.5 << 0.2;
        QTest::addRow("touching zero") << -7.0 << 0.0 << -6.0 << -1.0;
        QTest::addRow("positive") << 2.0 << 9.0 << 3.0 << 8.0;
        QTest::addRow("negative") << -9.0 << -2.0 << -8.5 << -2.5;
        QTest::addRow("large, across zero") << -3.3e6 << 1.2e6 << -1e6 << 1e6;
    }
    void heldRangesStayUntilAPointLeavesThem() {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, insideLo);
        QFETCH(double, insideHi);
        ResultsChart c;
        c.fillSeries(2, {QPointF(0, lo), QPointF(1, hi)});
        const double xMax = c.axisX()->max();
        const double yMin = c.axisY()->min();
        const double yMax = c.axisY()->max();
        c.holdRanges(true);
        QSignalSpy xChanges(c.axisX(), &QValueAxis::rangeChanged);
        QSignalSpy yChanges(c.axisY(), &QValueAxis::rangeChanged);
        for (int k = 0; k < 5; ++k) {
            c.fillSeries(2, {QPointF(0, insideLo), QPointF(0.5 + 0.1 * k, insideHi)});
            c.fillSeries(3, {QPointF(0, lo), QPointF(1, hi)}); // the old extremes again
        }
        QCOMPARE(xChanges.count(), 0);
        QCOMPARE(yChanges.count(), 0);
        QCOMPARE(c.axisX()->max(), xMax);
        QCOMPARE(c.axisY()->min(), yMin);
        QCOMPARE(c.axisY()->max(), yMax);
        // A point above the frame widens it upwards only, and the time axis not at all.
        const double above = yMax + (hi - lo);
        c.fillSeries(2, {QPointF(0, insideLo), QPointF(1, above)});
        QCOMPARE(xChanges.count(), 0);
        QCOMPARE(c.axisY()->min(), yMin);
        QVERIFY(c.axisY()->max() >= above);
        // Released, the frame fits the curves again.
        c.holdRanges(false);
        c.clearSeries(3);
        c.fitRanges();
        QCOMPARE(c.axisY()->min(), insideLo);
    }

    void updateGroupReachesTheChartAtItsEnd() {
        ResultsChart c;
        c.fillSeries(2, {{0, -1}, {1, 1}});
        QRectF plot;
        drawn(c, &plot);
        const QRect inside = plot.toAlignedRect();
        try {
            const ResultsChart::UpdateGroup group(c);
            c.fillSeries(1, {{0, 1}, {2, 5}});
            c.clearSeries(2);
            // Readable at once, drawn only when the group ends.
            QCOMPARE(c.pointCount(1), 2);
            QCOMPARE(c.maxY(1), 5.0);
            QCOMPARE(c.pointCount(2), 0);
            const QImage during = drawn(c);
            QCOMPARE(countColour(during, 0xFF0000, inside), 0);
            QVERIFY(countColour(during, 0xFFFF80, inside) > 100);
            throw kolvera::FloatingPointError(kolvera::kDivisionByZeroMessage);
        } catch (const kolvera::FloatingPointError&) {
        }
        // A fault inside the group still leaves what was drawn before it.
        QCoreApplication::processEvents();
        const QImage after = drawn(c);
        QVERIFY(countColour(after, 0xFF0000, inside) > 100);
        QCOMPARE(countColour(after, 0xFFFF80, inside), 0);
        QCOMPARE(c.axisX()->max(), 2.0);
        QCOMPARE(c.axisY()->min(), 1.0);
        QCOMPARE(c.axisY()->max(), 5.0);
        // The Qt Charts series only name and colour the curves: they never get points,
        // whose lay-out would cost more than a repaint of the chart.
        QCOMPARE(c.series(1)->count(), 0);
    }

    void curvesFollowTheAxesAndThePlotArea() {
        // Red rises from the bottom-left to the top-right corner of the plot area, blue
        // lies across its middle, on top of red where they cross.
        ResultsChart c;
        c.fillSeries(1, {{0, 0}, {1, 10}});
        c.fillSeries(3, {{0, 5}, {1, 5}});
        for (const QSize size : {QSize(640, 400), QSize(1000, 300)}) {
            QRectF plot;
            const QImage image = drawn(c, &plot, size);
            const QRect inside = plot.toAlignedRect();
            const QList<int> blueRows = rowsWith(image, 0x0000FF, inside);
            QCOMPARE(blueRows.size(), 1);
            QVERIFY(std::abs(blueRows.first() - plot.center().y()) <= 1);
            const int midRow = blueRows.first();
            QVERIFY(countColour(image, 0x0000FF, QRect(inside.left(), midRow, inside.width(), 1)) >=
                    inside.width() - 2);
            // Red at a quarter of the width is a quarter of the height up.
            const int x = qRound(plot.left() + plot.width() / 4);
            const QList<int> redRows =
                rowsWith(image, 0xFF0000, QRect(x, inside.top(), 1, inside.height()));
            QVERIFY(!redRows.isEmpty());
            QVERIFY2(std::abs(redRows.first() - (plot.bottom() - plot.height() / 4)) <= 2,
                     qPrintable(QString::number(redRows.first())));
            // Where they cross, blue is drawn last.
            QCOMPARE(image.pixel(qRound(plot.center().x()), midRow) & 0xFFFFFF, 0x0000FFu);
        }
    }

    void curveColourAndEmptyingKeepTheLegend() {
        ResultsChart c;
        c.fillSeries(1, {{0, 0}, {1, 10}});
        c.setSeriesColor(1, QColor(0, 0x80, 0));
        QRectF plot;
        QImage image = drawn(c, &plot);
        const QRect inside = plot.toAlignedRect();
        QCOMPARE(countColour(image, 0xFF0000, inside), 0);
        QVERIFY(countColour(image, 0x008000, inside) > 100);

        // A hidden QLineSeries hides its curve too.
        c.series(1)->setVisible(false);
        QCOMPARE(countColour(drawn(c), 0x008000, inside), 0);
        c.series(1)->setVisible(true);

        // Emptied: no curve in the plot area, the legend entry (in its colour) stays.
        c.clearSeries(1);
        image = drawn(c);
        QCOMPARE(countColour(image, 0x008000, inside), 0);
        QVERIFY(countColour(image, 0x008000, {}) > 0);
    }

    void dynamicsMarks() {
        // Series1 rises from 0 to a peak of 10 at t = 1 and settles at 4; the marks put a
        // diamond on the peak and a dashed line at 4 (a value the axis reaches anyway),
        // with a legend entry of the line's own; taken away, the chart is as before.
        ResultsChart c;
        c.fillSeries(1, {{0, 0}, {1, 10}, {2, 4}, {3, 4}});
        c.fillSeries(3, {{0, -2}, {3, -2}});
        QRectF plot;
        const QImage before = drawn(c, &plot);
        const int legendEntries = c.chart()->legend()->markers().size();
        const double yMin = c.axisY()->min();
        const double yMax = c.axisY()->max();

        c.setMarks({QPointF(1, 10), 4.0});
        QVERIFY(c.steadySeries());
        QCOMPARE(c.steadySeries()->name(), QString::fromUtf8("wartość ustalona"));
        QCOMPARE(c.steadySeries()->pen().style(), Qt::DashLine);
        QCOMPARE(c.chart()->legend()->markers().size(), legendEntries + 1);
        QCOMPARE(c.axisY()->min(), yMin);
        QCOMPARE(c.axisY()->max(), yMax);
        QImage marked = drawn(c, &plot);
        const QRect inside = plot.toAlignedRect();
        const QRgb dark = ResultsChart::steadyPen(QColor(0xFF0000)).color().rgb();
        // The dashed line: on the row of 4, dashes over much of the width, not all of it.
        const double y4 = plot.bottom() - (4 - yMin) / (yMax - yMin) * plot.height();
        int onLine = 0;
        for (int dy = -1; dy <= 1; ++dy)
            onLine = std::max(
                onLine, countColour(marked, dark,
                                    QRect(inside.left(), qRound(y4) + dy, inside.width(), 1)));
        QVERIFY2(onLine > inside.width() / 4 && onLine < inside.width(),
                 qPrintable(QString::number(onLine)));
        // The diamond: black outline pixels around the peak's point.
        const double xMin = c.axisX()->min();
        const double xMax = c.axisX()->max();
        const QPoint peak(qRound(plot.left() + (1 - xMin) / (xMax - xMin) * plot.width()),
                          qRound(plot.bottom() - (10 - yMin) / (yMax - yMin) * plot.height()));
        const auto darkPixels = [](const QImage& image, const QRect& r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
            return n;
        };
        const QRect aroundPeak(peak - QPoint(6, 6), QSize(13, 13));
        QVERIFY2(darkPixels(marked, aroundPeak) >= 8,
                 qPrintable(QString::number(darkPixels(marked, aroundPeak))));
        QCOMPARE(darkPixels(before, aroundPeak), 0);

        // A steady value off the curves widens the value axis to show it.
        c.setMarks({QPointF(1, 10), 25.0});
        QVERIFY(c.axisY()->max() >= 25);

        // Without marks: the legend entry goes, the picture is the one before.
        c.clearMarks();
        QVERIFY(!c.steadySeries());
        QCOMPARE(c.chart()->legend()->markers().size(), legendEntries);
        QCOMPARE(drawn(c), before);

        // Inside an update group the marks wait for its end, like the points.
        {
            const ResultsChart::UpdateGroup group(c);
            c.setMarks({std::nullopt, 4.0});
            QVERIFY(!c.steadySeries());
            QCOMPARE(*c.marks().steady, 4.0);
        }
        QVERIFY(c.steadySeries());
    }

    // The report's chart: Series1 on the left axis in its own unit, the speeds on a right
    // axis, each curve and the marks drawn against their own axis.
    void paperChartGivesTheSpeedsAnAxisOfTheirOwn_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("travel") << Scenario::TravelBraking << "M [Nm]" << "om1, om2 [rad/s]";
        QTest::newRow("hoisting") << Scenario::HoistLowering << "S [N]" << "v1, v2 [m/s]";
    }
    void paperChartGivesTheSpeedsAnAxisOfTheirOwn() {
        QFETCH(Scenario, scenario);
        ResultsChart c;
        c.separateSpeedAxis();
        c.setScenarioTitles(scenario);
        QVERIFY(c.axisSpeed());
        QTEST(c.axisY()->titleText(), "left");
        QTEST(c.axisSpeed()->titleText(), "right");
        QCOMPARE(c.axisSpeed()->alignment(), Qt::AlignRight);
        // Series1 peaks at 1000 and settles at 600, far above the speeds (0..10, 5).
        c.fillSeries(1, {{0, 0}, {1, 1000}, {2, 600}, {3, 600}});
        c.fillSeries(2, {{0, 0}, {3, 10}});
        c.fillSeries(3, {{0, 5}, {3, 5}});
        c.setMarks({QPointF(1, 1000), 600.0});
        QCOMPARE(c.series(1)->attachedAxes(), (QList<QAbstractAxis*>{c.axisX(), c.axisY()}));
        QCOMPARE(c.steadySeries()->attachedAxes(), (QList<QAbstractAxis*>{c.axisX(), c.axisY()}));
        for (int n : {2, 3})
            QCOMPARE(c.series(n)->attachedAxes(),
                     (QList<QAbstractAxis*>{c.axisX(), c.axisSpeed()}));
        // Each axis fits its own curves: the left one Series1's true values, the right one
        // the speeds'.
        QVERIFY(c.axisY()->min() <= 0 && c.axisY()->max() >= 1000 && c.axisY()->max() < 2000);
        QVERIFY(c.axisSpeed()->min() <= 0 && c.axisSpeed()->max() >= 10 &&
                c.axisSpeed()->max() < 20);

        QRectF plot;
        const QImage image = drawn(c, &plot);
        const QRect inside = plot.toAlignedRect();
        const auto rowOf = [&](const QValueAxis* axis, double v) {
            return plot.bottom() - (v - axis->min()) / (axis->max() - axis->min()) * plot.height();
        };
        // Series3 (blue, 5) across the plot at 5 on the right axis.
        const QList<int> blueRows = rowsWith(image, 0x0000FF, inside);
        QCOMPARE(blueRows.size(), 1);
        QVERIFY2(std::abs(blueRows.first() - rowOf(c.axisSpeed(), 5)) <= 1.5,
                 qPrintable(QString::number(blueRows.first())));
        // The steady line at 600 and the peak's diamond at 1000 on the left axis.
        const QRgb dark = ResultsChart::steadyPen(QColor(0xFF0000)).color().rgb();
        const double y600 = rowOf(c.axisY(), 600);
        int onLine = 0;
        for (int dy = -1; dy <= 1; ++dy)
            onLine = std::max(onLine, countColour(image, dark,
                                                  QRect(inside.left(), qRound(y600) + dy,
                                                        inside.width(), 1)));
        QVERIFY2(onLine > inside.width() / 4, qPrintable(QString::number(onLine)));
        const QPoint peak(qRound(plot.left() + (1 - c.axisX()->min()) /
                                                   (c.axisX()->max() - c.axisX()->min()) *
                                                   plot.width()),
                          qRound(rowOf(c.axisY(), 1000)));
        int outline = 0;
        for (int y = peak.y() - 6; y <= peak.y() + 6; ++y)
            for (int x = peak.x() - 6; x <= peak.x() + 6; ++x)
                outline += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
        QVERIFY2(outline >= 8, qPrintable(QString::number(outline)));
        // Both axes' titles are drawn.
        const QStringList texts = chartTexts(c.chart());
        QVERIFY(texts.contains(c.axisY()->titleText()));
        QVERIFY(texts.contains(c.axisSpeed()->titleText()));

        // A chart that never asks for it (the results window's) keeps one value axis.
        ResultsChart window;
        QVERIFY(!window.axisSpeed());
        QCOMPARE(window.chart()->axes(Qt::Vertical).size(), 1);
        QVERIFY(window.axisY()->titleText().isEmpty());
    }

    void pointsThatAreNotFiniteBreakTheLine() {
        // Finite runs [0, 1] and [5, 6] are drawn; nothing joins them across the gaps,
        // and the ranges cover the finite points only.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        ResultsChart c;
        c.fillSeries(1, {{0, 1}, {1, 2}, {2, nan}, {3, 3}, {4, inf}, {5, 4}, {6, 1}});
        QCOMPARE(c.axisX()->min(), 0.0);
        QCOMPARE(c.axisX()->max(), 6.0);
        QCOMPARE(c.axisY()->min(), 1.0);
        QCOMPARE(c.axisY()->max(), 4.0);
        QRectF plot;
        const QImage image = drawn(c, &plot);
        const QRect inside = plot.toAlignedRect();
        const double perUnit = plot.width() / 6;
        const auto columns = [&](double from, double to) {
            return countColour(image, 0xFF0000,
                               QRect(qRound(plot.left() + from * perUnit), inside.top(),
                                     qRound((to - from) * perUnit), inside.height()));
        };
        QVERIFY(columns(0.1, 0.9) > 0);
        QVERIFY(columns(5.1, 5.9) > 0);
        QCOMPARE(columns(1.2, 4.8), 0);
    }

    // Series that vary by a few ulps at any magnitude, subnormal series, series across
    // zero: the axes take the safe ranges and the chart lays out and draws each one
    // (a range narrower than the spacing of doubles used to make the tick loop spin
    // forever). One chart goes through all of them, so every change from one range to
    // the next is drawn too, in both directions.
    void narrowRangesAtAnyMagnitudeDraw() {
        const auto ulps = [](double x, int n) {
            for (; n > 0; --n)
                x = std::nextafter(x, INFINITY);
            return x;
        };
        QList<QPair<double, double>> ranges;
        for (double centre : {1e8, 1e15, 1e300, -1e15})
            for (int width : {1, 2, 3})
                ranges.append({centre, ulps(centre, width)});
        const double tiny = std::numeric_limits<double>::denorm_min();
        ranges.append({0, tiny});
        ranges.append({tiny, 3 * tiny});
        ranges.append({-2 * tiny, 5 * tiny});
        ranges.append({-1e-300, 1e-300});
        ranges.append({-DBL_MAX, DBL_MAX});
        ranges.append({DBL_MAX, DBL_MAX});
        ranges.append({0.5, 2.0});
        ranges.append({1e15, ulps(1e15, 1)});

        ResultsChart c;
        for (const auto& [lo, hi] : ranges) {
            const QString row = QStringLiteral("[%1, %2]").arg(lo, 0, 'g', 17).arg(hi, 0, 'g', 17);
            // Time across the same kind of range as the values.
            c.fillSeries(3, {{lo, lo}, {hi, hi}, {lo, hi}});
            const kolvera::AxisRange want = kolvera::axisRange(lo, hi, 10);
            QVERIFY2(c.axisY()->min() == want.lo && c.axisY()->max() == want.hi, qPrintable(row));
            QVERIFY2(c.axisY()->tickInterval() == want.interval, qPrintable(row));
            QVERIFY2(c.axisY()->labelFormat().endsWith(want.exponent ? 'e' : 'f'), qPrintable(row));
            const kolvera::AxisRange time = kolvera::axisRange(lo, hi, 12);
            QVERIFY2(c.axisX()->min() == time.lo && c.axisX()->max() == time.hi, qPrintable(row));
            const QImage image = drawn(c, nullptr, QSize(240, 160));
            QVERIFY2(!image.isNull(), qPrintable(row));
        }
    }

    // The ticks are found by adding the interval to the first one; a sum that ends a few
    // ulps below zero must not be labelled "-0,0". Each range crosses zero.
    void axisLabelsNeverShowMinusZero_data() {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        const double ranges[][2] = {{-0.7, 0.3},   {-0.3, 0.3}, {-0.9, 0.2},    {-2.1, 0.7},
                                    {-0.07, 0.03}, {-0.6, 0.1}, {-1.3, 0.45},   {-0.35, 0.95},
                                    {-7.0, 0.0},   {-0.5, 0.0}, {-0.007, 0.02}, {-33.0, 12.0}};
        for (const auto& r : ranges)
            QTest::addRow("%g..%g", r[0], r[1]) << r[0] << r[1];
    }
    void axisLabelsNeverShowMinusZero() {
        QFETCH(double, lo);
        QFETCH(double, hi);
        ResultsChart c;
        c.fillSeries(2, {QPointF(0, lo), QPointF(1, hi)});
        c.chart()->setGeometry(QRectF(0, 0, 640, 900));
        c.chart()->layout()->activate();
        const QStringList texts = chartTexts(c.chart());
        QStringList zeros;
        for (const QString& t : texts)
            if (!t.isEmpty() &&
                t.count(QLatin1Char('0')) + t.count(QLatin1Char(',')) + t.count(QLatin1Char('-')) ==
                    t.size())
                zeros << t;
        QVERIFY2(!zeros.isEmpty(), qPrintable(texts.join(QLatin1Char(' '))));
        for (const QString& z : zeros)
            QVERIFY2(!z.startsWith(QLatin1Char('-')), qPrintable(texts.join(QLatin1Char(' '))));
    }

    // The colour sample of each series in the values-under-the-mouse label has a dark
    // outline, so that Series2's light yellow shows on the pale label.
    void hoverSamplesHaveADarkOutline() {
        const auto r = sampleArrays();
        ResultsChart c;
        c.setScenarioTitles(Scenario::TravelStartUp);
        c.fillSeries(1, kolvera::ui::series1Points(*r, 4, Scenario::TravelStartUp, 0.004, nullptr));
        c.fillSeries(2, kolvera::ui::arrayPoints(r->a2, 4, Scenario::TravelStartUp, 0.004));
        c.fillSeries(3, kolvera::ui::arrayPoints(r->a3, 4, Scenario::TravelStartUp, 0.004));
        c.setHoverEnabled(true);
        QRectF plot;
        drawn(c, &plot);
        kolvera::ui::HoverItem* hover = c.hover();
        hover->showAt(plot.width() / 3);
        QVERIFY(hover->readoutShown());
        const QRectF box = hover->boundingRect();
        QImage image(box.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(-box.topLeft());
            hover->paint(&painter, nullptr, nullptr);
        }
        // The yellow sample: every pixel just outside its yellow area is dark.
        const QRgb yellow = kolvera::ui::kInitialSeriesColors[1];
        QRect sample;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == yellow)
                    sample |= QRect(x, y, 1, 1);
        QVERIFY(!sample.isEmpty());
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
        for (int x = sample.left(); x <= sample.right(); ++x) {
            QVERIFY2(dark(x, sample.top() - 1), qPrintable(QString::number(x)));
            QVERIFY2(dark(x, sample.bottom() + 1), qPrintable(QString::number(x)));
        }
        for (int y = sample.top(); y <= sample.bottom(); ++y) {
            QVERIFY(dark(sample.left() - 1, y));
            QVERIFY(dark(sample.right() + 1, y));
        }
    }

    void drawsIntoAnImageWithoutAWindow() {
        const auto r = sampleArrays();
        ResultsChart c;
        c.setScenarioTitles(Scenario::TravelStartUp);
        c.fillSeries(1,
                     kolvera::ui::series1Points(*r, 4, Scenario::TravelStartUp, 0.00075, nullptr));
        c.fillSeries(3, kolvera::ui::arrayPoints(r->a3, 4, Scenario::TravelStartUp, 0.00075));

        QImage image(640, 400, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            c.render(&painter, QRectF(0, 0, 640, 400));
        }
        // Gradient from light at the top to darker at the bottom, over the whole image.
        QVERIFY(near(image.pixel(2, 2), 0xE6E3E6, 6));
        QVERIFY(near(image.pixel(2, 397), 0x9F9F9F, 6));
        QVERIFY(countColour(image, 0xFF0000, {}) > 100); // Series1's line
        QVERIFY(countColour(image, 0x0000FF, {}) > 100); // Series3's line

        // Without the gradient the panel colour fills the background.
        c.setPanelColor(QColor(0x20, 0x60, 0x20));
        c.setGradientVisible(false);
        {
            QPainter painter(&image);
            c.render(&painter, QRectF(0, 0, 640, 400));
        }
        QCOMPARE(image.pixel(2, 2) & 0xFFFFFF, 0x206020u);
        QCOMPARE(image.pixel(637, 397) & 0xFFFFFF, 0x206020u);
    }
};

KOLVERA_QTEST_MAIN(TestResultsChart)
#include "test_results_chart.moc"
