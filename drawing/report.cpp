#include "drawing/report.h"

#include "core/errors.h"
#include "core/polish.h"
#include "drawing/chartexport.h"
#include "drawing/chartrun.h"
#include "drawing/dynamicsview.h"
#include "drawing/swaychart.h"
#include "records/labels.h"
#include "model/scenario.h"
#include "analysis/notes.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"
#include "analysis/sway.h"
#include "ui/text.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QLineSeries>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <string>

namespace kolvera::ui {

namespace {

// The report's texts in the interface's language (kolvera-sim's report stays Polish: it
// installs no translator).
struct Report {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// Page geometry in millimetres (A4 portrait).
constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr double kMargin = 20;
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
constexpr int kResolution = 600; // dots per inch of the PDF's drawing coordinates

// The chart is laid out at this size in pixels, as on screen, and drawn across the text
// width: its 11-pixel texts come out about 7 points high. A little flatter than the
// window's, so that a scenario's page holds the chart, both readouts, the dynamics table
// with the braking figures, the verdict and the notes.
const QSize kChartLayout(760, 360);

QFont reportFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString mechanismCaption(Mechanism m) {
    return m == Mechanism::Travel ? Report::tr("Obliczenia mechanizmu jazdy")
                                  : Report::tr("Obliczenia mechanizmu podnoszenia");
}

// The scenario as its radio button in the results window names it.
QString scenarioCaption(Scenario s) {
    return trCore(scenarioRow(s).caption);
}

// The same without "Wykres", for a table cell.
QString shortScenarioCaption(Scenario s) {
    return trCore(scenarioRow(s).shortCaption);
}

// One row of a two-column table: a name and the text of its value.
struct Row {
    QString name;
    QString value;
};

std::vector<Row> coefficientRows(const ScenarioResult& r) {
    std::vector<Row> rows;
    for (const ReadoutRow& c : coefficientReadouts(r.travel, r.hoist, r.travelMechanism()))
        rows.push_back({toQString(c.name), toQString(c.text)});
    return rows;
}

std::vector<Row> extremeRows(const ScenarioResult& r) {
    std::vector<Row> rows;
    for (const ReadoutRow& e : extremeReadouts(r.extremes, r.travelMechanism()))
        rows.push_back({toQString(e.name), toQString(e.text)});
    return rows;
}

// Draws the pages. Positions are in millimetres from the page's top left corner.
class ReportPainter {
public:
    ReportPainter(QPdfWriter& writer, int pages) : m_writer(writer), m_pages(pages) {
        if (!m_painter.begin(&writer))
            throw KolveraError(Report::tr("Nie można zapisać raportu jako PDF").toStdString());
    }
    void finish() {
        if (!m_painter.end())
            throw KolveraError(Report::tr("Nie można zapisać raportu jako PDF").toStdString());
    }

    // A new page with its number at the foot; the writing position at the top margin.
    void newPage() {
        if (m_page > 0)
            m_writer.newPage();
        ++m_page;
        m_y = kMargin;
        text(kMargin, kPageHeight - 12, kTextWidth,
             Report::tr("Strona %1 z %2").arg(m_page).arg(m_pages), reportFont(8), Qt::AlignHCenter,
             Qt::darkGray);
    }

    // A line of text at the writing position, which moves below it.
    void line(const QString& s, const QFont& font, double after = 1.5, QColor color = Qt::black) {
        m_y += text(kMargin, m_y, kTextWidth, s, font, Qt::AlignLeft, color) + after;
    }
    void skip(double mm) { m_y += mm; }
    double y() const { return m_y; }
    void setY(double y) { m_y = y; }

    // Text in a box of `width` at (x, y), wrapped; returns its height.
    double text(double x, double y, double width, const QString& s, const QFont& font,
                Qt::Alignment align, QColor color = Qt::black) {
        m_painter.setFont(font);
        m_painter.setPen(color);
        const QRectF box(dots(x), dots(y), dots(width), dots(kPageHeight));
        QRectF used;
        m_painter.drawText(box, static_cast<int>(align | Qt::AlignTop | Qt::TextWordWrap), s,
                           &used);
        return used.height() / dotsPerMm();
    }

    // A table of rows at (x, y): names left, values right-aligned (column `valueColumn`,
    // the last one when negative), any other column left-aligned; optional header row.
    // Returns its height.
    double table(double x, double y, const std::vector<double>& widths,
                 const std::vector<QStringList>& rows, bool header, double points = 9.5,
                 double rowHeight = 5.6, int valueColumn = -1) {
        const std::size_t numbers =
            valueColumn < 0 ? widths.size() - 1 : static_cast<std::size_t>(valueColumn);
        const QFont normal = reportFont(points);
        const QFont bold = reportFont(points, true);
        double top = y;
        double total = 0;
        for (double w : widths)
            total += w;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool isHeader = header && r == 0;
            if (isHeader)
                m_painter.fillRect(rect(x, top, total, rowHeight), QColor(0xE6, 0xE3, 0xE6));
            double left = x;
            for (std::size_t c = 0;
                 c < widths.size() && c < static_cast<std::size_t>(rows[r].size()); ++c) {
                const bool number = c == numbers;
                m_painter.setFont(isHeader ? bold : normal);
                m_painter.setPen(Qt::black);
                m_painter.drawText(
                    rect(left + 1.5, top, widths[c] - 3, rowHeight),
                    static_cast<int>((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                    rows[r][static_cast<qsizetype>(c)]);
                left += widths[c];
            }
            top += rowHeight;
            m_painter.setPen(QPen(QColor(0x9F, 0x9F, 0x9F), dots(0.15)));
            m_painter.drawLine(QPointF(dots(x), dots(top)), QPointF(dots(x + total), dots(top)));
        }
        return top - y;
    }

    // A dense table of many rows (the answer key): small type, every column after the
    // first two right-aligned, a header row. Returns its height.
    double compactTable(double x, double y, const std::vector<double>& widths,
                        const std::vector<QStringList>& rows) {
        const QFont normal = reportFont(7.5);
        const QFont bold = reportFont(7.5, true);
        const double rowHeight = 3.9;
        double total = 0;
        for (double w : widths)
            total += w;
        double top = y;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (r == 0)
                m_painter.fillRect(rect(x, top, total, rowHeight), QColor(0xE6, 0xE3, 0xE6));
            double left = x;
            for (std::size_t c = 0;
                 c < widths.size() && c < static_cast<std::size_t>(rows[r].size()); ++c) {
                m_painter.setFont(r == 0 ? bold : normal);
                m_painter.setPen(Qt::black);
                const Qt::Alignment align =
                    c < 2 || c + 1 == widths.size() ? Qt::AlignLeft : Qt::AlignRight;
                m_painter.drawText(rect(left + 1, top, widths[c] - 2, rowHeight),
                                   static_cast<int>(align | Qt::AlignVCenter),
                                   rows[r][static_cast<qsizetype>(c)]);
                left += widths[c];
            }
            top += rowHeight;
            m_painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), dots(0.1)));
            m_painter.drawLine(QPointF(dots(x), dots(top)), QPointF(dots(x + total), dots(top)));
        }
        m_y = top + 3;
        return top - y;
    }

    // The chart drawn across the text width at the writing position.
    void chart(PictureChart& c) {
        const double height = kTextWidth * kChartLayout.height() / kChartLayout.width();
        renderChartFitted(c, m_painter, rect(kMargin, m_y, kTextWidth, height), kChartLayout);
        m_y += height + 6;
    }

    // A framed message at the writing position.
    void notice(const QString& s, QColor frame) {
        const QFont font = reportFont(10);
        m_painter.setFont(font);
        const QRectF inner = rect(kMargin + 3, m_y + 2.5, kTextWidth - 6, 100);
        const QRectF used = m_painter.boundingRect(inner, Qt::TextWordWrap, s);
        const double h = used.height() / dotsPerMm() + 5;
        m_painter.setPen(QPen(frame, dots(0.4)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect(kMargin, m_y, kTextWidth, h));
        text(kMargin + 3, m_y + 2.5, kTextWidth - 6, s, font, Qt::AlignLeft);
        m_y += h + 4;
    }

private:
    static double dotsPerMm() { return kResolution / 25.4; }
    static double dots(double mm) { return mm * dotsPerMm(); }
    static QRectF rect(double x, double y, double w, double h) {
        return QRectF(dots(x), dots(y), dots(w), dots(h));
    }

    QPdfWriter& m_writer;
    QPainter m_painter;
    int m_pages;
    int m_page = 0;
    double m_y = kMargin;
};

void inputPage(ReportPainter& out, const ReportRecord& rec, const ReportOptions& options) {
    const Mechanism m = rec.record.mechanism;
    out.newPage();
    out.line(utf8("Kolvera 1.0"), reportFont(20, true), 2);
    out.line(mechanismCaption(m), reportFont(14, true), 1.5);
    out.line(Report::tr("Raport sporządzony %1, godz. %2")
                 .arg(options.made.toString(QStringLiteral("dd.MM.yyyy")),
                      options.made.toString(QStringLiteral("HH:mm"))),
             reportFont(10), 8);
    out.line(Report::tr("Dane wejściowe"), reportFont(12, true), 1.5);
    out.line(Report::tr("Źródło danych: %1").arg(rec.source), reportFont(10), 1);
    out.line(options.autoSteps
                 ? Report::tr("Liczba kroków symulacji: co najmniej %1, przy każdym wykresie "
                              "tyle, ile potrzeba, by przebieg objął jego dynamikę")
                       .arg(options.steps)
                 : Report::tr("Liczba kroków symulacji: %1").arg(options.steps),
             reportFont(10), 4);
    std::vector<QStringList> rows{
        {Report::tr("Lp."), Report::tr("Wielkość"), Report::tr("Wartość")}};
    for (int i = 0; i < fieldCount(m); ++i)
        rows.push_back({QString::number(i + 1), trCore(entryFormLabel(m, i).data()).trimmed(),
                        QString::fromStdString(shortestNumberText(rec.record.field(i), ','))});
    out.table(kMargin, out.y(), {12, 118, 40}, rows, true);
}

// The report's arrays: the runs' and the step checks'.
struct ReportArrays {
    std::unique_ptr<ResultArrays> run = std::make_unique<ResultArrays>();
    std::unique_ptr<ResultArrays> check = std::make_unique<ResultArrays>();
};

// The steps a scenario of the report runs with: the options' steps, or with autoSteps the
// smallest count from there that covers its dynamics (the options' steps when none does
// or a run faults: the page then tells why).
int scenarioSteps(const MechanismRecord& record, Scenario s, const ReportOptions& options,
                  ReportArrays& arrays) {
    if (!options.autoSteps)
        return options.steps;
    try {
        return coveringSteps(s, record, options.steps, *arrays.check).value_or(options.steps);
    } catch (const FloatingPointError&) {
        return options.steps;
    }
}

// A value as a table cell: a withheld one gives its reason in parentheses.
QString cellValue(const DynamicsRow& r) {
    if (r.value.empty() && !r.fault.empty())
        return QStringLiteral("(%1)").arg(toQString(r.fault));
    return toQString(r.value);
}

// Returns the scenario's run (none: a fault ended it).
// With `kept`, the run's dynamics are kept there (none after a fault).
std::optional<ScenarioResult> scenarioPage(ReportPainter& out, const ReportRecord& rec, Scenario s,
                                           const ReportOptions& options, ReportArrays& reportArrays,
                                           ResultsChart& chart,
                                           std::optional<DynamicsView>* kept = nullptr) {
    ResultArrays& arrays = *reportArrays.run;
    out.newPage();
    out.line(
        Report::tr("Kolvera 1.0 — %1 — %2").arg(mechanismCaption(rec.record.mechanism), rec.source),
        reportFont(8), 3, Qt::darkGray);
    out.line(scenarioCaption(s), reportFont(14, true), 4);

    const int steps = scenarioSteps(rec.record, s, options, reportArrays);
    if (options.autoSteps)
        out.line(Report::tr("Liczba kroków: %1").arg(steps), reportFont(10), 2);
    ScenarioResult result;
    try {
        result = runScenario(rec.record, s, steps, arrays);
    } catch (const FloatingPointError& e) {
        QString message = Report::tr("Obliczenia tego wykresu przerwał błąd: %1")
                              .arg(QString::fromStdString(inPolish(e.what(), coreLookup)));
        const std::string cause = explainRunFault(s, rec.record, coreLookup);
        if (!cause.empty())
            message += QLatin1Char('\n') + toQString(cause);
        out.notice(message, QColor(0xC0, 0, 0));
        for (const FigureNote& n : recordNotes(rec.record))
            out.line(toQString(noteText(n, coreLookup)), reportFont(9), 1);
        return std::nullopt;
    }
    const DynamicsView dynamics = dynamicsView(rec.record, result, reportArrays.check.get());
    if (kept)
        *kept = dynamics;
    // On paper Series1 is read off its own axis: drawn unscaled, its marks in its unit.
    drawPaperRun(chart, s, arrays, result.steps, result.dt());
    chart.setMarks(dynamics.marks);
    out.chart(chart);
    chart.clearMarks();

    const double top = out.y();
    out.text(kMargin, top, 82, Report::tr("Współczynniki równań ruchu"), reportFont(11, true),
             Qt::AlignLeft);
    out.text(kMargin + 88, top, 82, Report::tr("Ekstrema wykresów"), reportFont(11, true),
             Qt::AlignLeft);
    const auto tableRows = [](const std::vector<Row>& rows) {
        std::vector<QStringList> list;
        for (const Row& r : rows)
            list.push_back({r.name, r.value});
        return list;
    };
    const double h1 =
        out.table(kMargin, top + 7, {40, 42}, tableRows(coefficientRows(result)), false, 9, 4.8);
    const double h2 =
        out.table(kMargin + 88, top + 7, {40, 42}, tableRows(extremeRows(result)), false, 9, 4.8);
    out.setY(top + 7 + std::max(h1, h2) + 6);
    if (!dynamics.rows.empty()) {
        out.line(Report::tr("Wskaźniki dynamiczne"), reportFont(11, true), 2);
        // The columns in the dynamics window's order: name, value, unit.
        std::vector<QStringList> rows{
            {Report::tr("Wielkość"), Report::tr("Wartość"), Report::tr("Jednostka")}};
        for (const DynamicsRow& r : dynamics.rows)
            rows.push_back({toQString(r.name), cellValue(r), toQString(r.unit)});
        // Denser than the tables above, so that the page holds all of it.
        out.setY(out.y() + out.table(kMargin, out.y(), {98, 52, 20}, rows, true, 8, 3.6, 1) + 2.5);
    }
    if (!dynamics.verdict.isEmpty())
        out.line(dynamics.verdict, reportFont(9), 1.5);
    // The notes on the data and on the run, in one paragraph.
    QStringList notes;
    for (const FigureNote& n : dynamics.dynamics.notes)
        notes << toQString(noteText(n, coreLookup));
    if (!notes.isEmpty())
        out.line(notes.join(QLatin1Char(' ')), reportFont(7.5), 1, QColor(0x50, 0x50, 0x50));
    if (!result.scalingOk)
        out.notice(Report::tr("Skalowania nie wykonano: %1. Pierwsza seria jest narysowana bez "
                              "skalowania.")
                       .arg(QString::fromStdString(result.scalingError)),
                   QColor(0xC0, 0, 0));
    return result;
}

// The hoisting start-up's phi2 against the crane standard's in the classes of the options:
// a page of its own after the start-up's page, with the rows and sentences of the dynamics
// window's group and the standard's table of the hoisting classes.
void hoistFactorPage(ReportPainter& out, const ReportRecord& rec,
                     const std::optional<DynamicsView>& startUp, const ReportOptions& options) {
    out.newPage();
    out.line(
        Report::tr("Kolvera 1.0 — %1 — %2").arg(mechanismCaption(rec.record.mechanism), rec.source),
        reportFont(8), 3, Qt::darkGray);
    out.line(Report::tr("Współczynnik φ2 według normy — %1").arg(scenarioCaption(Scenario::HoistStartUp)),
             reportFont(14, true), 4);
    if (!startUp) {
        out.notice(Report::tr("Obliczenia tego wykresu przerwał błąd: nie ma φ2 z symulacji."),
                   QColor(0xC0, 0, 0));
        return;
    }
    DynamicsView v = *startUp;
    setHoistFactor(v, rec.record, options.hoistClasses);
    if (!v.hoistFactor)
        return;
    std::vector<QStringList> rows{
        {Report::tr("Wielkość"), Report::tr("Wartość"), Report::tr("Jednostka")}};
    for (const DynamicsRow& r : hoistFactorRows(*v.hoistFactor, coreLookup))
        rows.push_back({toQString(r.name), cellValue(r), toQString(r.unit)});
    out.setY(out.y() + out.table(kMargin, out.y(), {98, 52, 20}, rows, true, 9, 4.6, 1) + 3);
    out.line(v.hoistSentence, reportFont(10), 2);
    out.line(v.hoistEstimate, reportFont(10), 4);
    // The standard's table, for the reader's own check.
    out.line(Report::tr("Klasy podnoszenia (EN 13001-2): φ2 = φ2,min + β2·v_h"), reportFont(11, true),
             2);
    std::vector<QStringList> classes{
        {Report::tr("klasa"), Report::tr("β2 [s/m]"), Report::tr("φ2,min")}};
    for (const HoistingClassRow& c : kHoistingClasses)
        classes.push_back({QString::fromLatin1(c.name),
                           QString::number(c.beta2, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')),
                           QString::number(c.phi2Min, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))});
    out.setY(out.y() + out.table(kMargin, out.y(), {30, 30, 30}, classes, true, 9, 4.6) + 3);
    out.line(Report::tr("Klasa napędu %1").arg(toQString(hoistDriveClassItem(
                 options.hoistClasses.driveClass, coreLookup))),
             reportFont(10), 2);
}

// The load's sway in the scenario just run: a page of its own after the scenario's page.
void swayPage(ReportPainter& out, const ReportRecord& rec, Scenario s,
              const std::optional<ScenarioResult>& result, double ropeLength, SwayChart& chart) {
    out.newPage();
    out.line(
        Report::tr("Kolvera 1.0 — %1 — %2").arg(mechanismCaption(rec.record.mechanism), rec.source),
        reportFont(8), 3, Qt::darkGray);
    out.line(Report::tr("Kołysanie ładunku — %1").arg(scenarioCaption(s)), reportFont(14, true), 4);
    if (!result) {
        out.notice(Report::tr("Obliczenia tego wykresu przerwał błąd: nie ma kołysania ładunku."),
                   QColor(0xC0, 0, 0));
        return;
    }
    const SwayAnalysis a = analyseSway(s, rec.record.travel, result->travel, result->steps, ropeLength);
    if (a.run)
        chart.setSway(s, swayCurve(*a.run));
    else
        chart.clearSway(s);
    out.chart(chart);
    const std::vector<DynamicsRow> rows = swayRows(a.figures, coreLookup);
    if (!rows.empty()) {
        std::vector<QStringList> table{
            {Report::tr("Wielkość"), Report::tr("Wartość"), Report::tr("Jednostka")}};
        for (const DynamicsRow& r : rows)
            table.push_back({toQString(r.name), toQString(r.value), toQString(r.unit)});
        out.setY(out.y() + out.table(kMargin, out.y(), {100, 40, 30}, table, true, 8.5, 4.3, 1) + 3);
    }
    std::vector<std::string> notes = swayNotes(a.figures, coreLookup);
    // The steps a run too short needs, after the sentence that says so.
    if (const std::string advice = swayStepsAdvice(a.figures, coreLookup); !advice.empty())
        notes.insert(notes.begin() + 1, advice);
    for (const std::string& note : notes)
        out.line(toQString(note), reportFont(9.5), 1.5);
}

} // namespace

ChartLook paperLook(const ChartLook& look) {
    // Luma as a greyscale print reckons it (ITU-R BT.601), 0..255.
    const auto luma = [](const QColor& c) {
        return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    };
    // Darker than the bottom of the background's gradient (0x9F, luma 159) by a clear step,
    // lighter than the red series (76), so that the curves stay apart in grey as well.
    constexpr double kDarkest = 115;
    constexpr double kLightest = 150;
    ChartLook paper = look;
    for (QColor& colour : paper.series) {
        if (luma(colour) <= kLightest)
            continue;
        // The same hue at full saturation (a grey stays grey), darkened until it prints dark
        // enough: the window's light yellow becomes a dark yellow.
        const QColor hsv = colour.toHsv();
        const int saturation = hsv.hsvHue() < 0 ? 0 : 255;
        int value = hsv.value();
        QColor dark = QColor::fromHsv(hsv.hsvHue(), saturation, value);
        while (value > 0 && luma(dark) > kDarkest)
            dark = QColor::fromHsv(hsv.hsvHue(), saturation, --value);
        colour = dark;
    }
    return paper;
}

QString recordSource(const RecordOrigin& origin) {
    if (origin.topic > 0)
        return Report::tr("temat zadania nr %1").arg(origin.topic);
    if (!origin.file.empty())
        return Report::tr("plik „%1”").arg(toQString(origin.file));
    return Report::tr("dane z klawiatury");
}

namespace {

std::vector<Mechanism> mechanismsOf(const std::vector<ReportRecord>& records) {
    std::vector<Mechanism> out;
    for (const ReportRecord& r : records)
        if (std::find(out.begin(), out.end(), r.record.mechanism) == out.end())
            out.push_back(r.record.mechanism);
    return out;
}

// The answer key's row of a record's hoisting start-up: v_h, the standard's phi2, the
// simulated one, the estimate, the verdict in a word or two, the margin.
QStringList hoistKeyRow(const ReportRecord& rec, DynamicsView d, const HoistFactorChoice& classes) {
    setHoistFactor(d, rec.record, classes);
    QStringList row{rec.source, {}, {}, {}, {}, {}, {}};
    if (!d.hoistFactor)
        return row;
    const std::vector<DynamicsRow> rows = hoistFactorRows(*d.hoistFactor, coreLookup);
    const auto cell = [&](std::size_t k) {
        const DynamicsRow& r = rows[k];
        return r.value.empty() ? QStringLiteral("—") : toQString(r.value);
    };
    row[1] = cell(kPhi2StandardRow - 1);
    row[2] = cell(kPhi2StandardRow);
    row[3] = cell(kPhi2SimulatedRow);
    row[4] = cell(kPhi2EstimateRow);
    row[5] = cell(kPhi2CoversRow);
    row[6] = cell(kPhi2CoversRow + 1);
    return row;
}

// The answer key's summary of one mechanism: a row per record and scenario.
void summaryPage(ReportPainter& out, const std::vector<ReportRecord>& records, Mechanism m,
                 const ReportOptions& options, ReportArrays& arrays) {
    out.newPage();
    out.line(utf8("Kolvera 1.0"), reportFont(16, true), 1.5);
    out.line(Report::tr("%1 — klucz odpowiedzi: wskaźniki dynamiczne").arg(mechanismCaption(m)),
             reportFont(12, true), 1.5);
    out.line((options.autoSteps
                  ? Report::tr("Liczba kroków symulacji: w każdym wierszu najmniejsza (co "
                               "najmniej %1), przy której przebieg obejmuje dynamikę. "
                               "Sporządzono %2, godz. %3.")
                  : Report::tr("Liczba kroków symulacji: %1. Sporządzono %2, godz. %3."))
                 .arg(options.steps)
                 .arg(options.made.toString(QStringLiteral("dd.MM.yyyy")),
                      options.made.toString(QStringLiteral("HH:mm"))),
             reportFont(9), 3);
    const bool travel = m == Mechanism::Travel;
    std::vector<QStringList> rows{{Report::tr("Dane"), Report::tr("Wykres"), Report::tr("kroki"),
                                   utf8("dt [s]"), travel ? utf8("M max [Nm]") : utf8("S max [N]"),
                                   Report::tr("wsp. dynamiczny"), Report::tr("okres [s]"),
                                   Report::tr("ocena")}};
    const int dtDigits =
        travel ? kTravelCoefficientItems[6].digits : kHoistCoefficientItems[6].digits;
    bool anyTooShort = false;
    // Hoisting: the standard's phi2 against the start-up's, a row per record.
    std::vector<QStringList> hoistRows{{Report::tr("Dane"), Report::tr("v_h [m/s]"),
                                        Report::tr("φ2 normy"), Report::tr("φ2 symulacji"),
                                        Report::tr("φ2 oszacowanie"), Report::tr("ocena"),
                                        Report::tr("zapas [%]")}};
    for (const ReportRecord& rec : records) {
        if (rec.record.mechanism != m)
            continue;
        for (const Scenario s : scenariosOf(m)) {
            const int steps = scenarioSteps(rec.record, s, options, arrays);
            QStringList row{rec.source, shortScenarioCaption(s), QString::number(steps), {}, {},
                            {}, {}, {}};
            try {
                const ScenarioResult result = runScenario(rec.record, s, steps, *arrays.run);
                const DynamicsView d = dynamicsView(rec.record, result, arrays.check.get());
                row[3] =
                    toQString(formatGeneral(travel ? result.travel.dt : result.hoist.dt, dtDigits));
                row[4] = toQString(extremeText(result.extremes, 0, travel));
                // A factor withheld from a run too short: the verdict says why.
                row[5] = d.dynamicFactor.isEmpty() ? QStringLiteral("—") : d.dynamicFactor;
                row[6] = d.period;
                row[7] = d.verdictName;
                const std::optional<Coverage>& c = d.dynamics.coverage;
                if (c && !c->covered && c->stepsNeeded) {
                    row[7] = QStringLiteral("%1 (%2)").arg(d.verdictName).arg(*c->stepsNeeded);
                    anyTooShort = true;
                }
                if (s == Scenario::HoistStartUp)
                    hoistRows.push_back(hoistKeyRow(rec, d, options.hoistClasses));
            } catch (const FloatingPointError&) {
                row[7] = Report::tr("błąd obliczeń");
                if (s == Scenario::HoistStartUp)
                    hoistRows.push_back({rec.source, {}, {}, {}, {}, Report::tr("błąd obliczeń"), {}});
            }
            rows.push_back(row);
        }
    }
    out.compactTable(kMargin, out.y(), {26, 33, 9, 12, 18, 24, 13, 35}, rows);
    if (anyTooShort)
        out.line(Report::tr("W nawiasie przy ocenie „za krótki przebieg”: najmniejsza liczba kroków, "
                        "przy której przebieg obejmuje dynamikę (kolvera-sim --steps auto)."),
             reportFont(7.5), 1);
    if (hoistRows.size() > 1) {
        // A page of its own: the summary above fills its page with 20 topics.
        out.newPage();
        out.line(utf8("Kolvera 1.0"), reportFont(16, true), 1.5);
        out.line(Report::tr("Współczynnik φ2 według normy EN 13001-2 (%1) a φ2 z symulacji "
                            "rozruchu")
                     .arg(toQString(hoistClassesText(options.hoistClasses))),
                 reportFont(10, true), 1.5);
        out.line(Report::tr("φ2 normy = φ2,min + β2·v_h; φ2 symulacji = największa siła w linie "
                            "rozruchu / S2, tylko z przebiegu obejmującego dynamikę; oszacowanie "
                            "= 1 + v·√(k·m2)/S2; zapas = φ2 normy / φ2 symulacji − 1."),
                 reportFont(8), 2);
        out.compactTable(kMargin, out.y(), {36, 18, 18, 22, 24, 28, 24}, hoistRows);
    }
}

} // namespace

int reportPageCount(const std::vector<ReportRecord>& records, bool answerKey, bool sway) {
    int pages = 0;
    if (answerKey)
        for (const Mechanism m : mechanismsOf(records))
            pages += m == Mechanism::Hoisting ? 2 : 1; // hoisting: the phi2 page too
    for (const ReportRecord& r : records) {
        const int scenarios = static_cast<int>(scenariosOf(r.record.mechanism).size());
        const bool swayPages = sway && r.record.mechanism == Mechanism::Travel;
        // Hoisting: the start-up's page of the standard's phi2.
        const int hoistPages = r.record.mechanism == Mechanism::Hoisting ? 1 : 0;
        pages += 1 + scenarios * (swayPages ? 2 : 1) + hoistPages;
    }
    return pages;
}

void writeReport(QIODevice& device, const std::vector<ReportRecord>& records,
                 const ReportOptions& options) {
    QPdfWriter writer(&device);
    writer.setCreator(utf8("Kolvera 1.0"));
    writer.setTitle(Report::tr("Kolvera 1.0 — raport"));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

    // The report's own arrays (2.4 MB each, on the heap) and charts, in the window's look
    // made fit for paper; the results chart with an axis of its own for the speeds.
    ReportArrays arrays;
    ResultsChart chart;
    chart.separateSpeedAxis();
    const ChartLook look = paperLook(options.look);
    applyChartLook(chart, look);
    SwayChart swayChart;
    swayChart.setLook(look);
    const bool sway = options.ropeLength.has_value();

    ReportPainter out(writer, reportPageCount(records, options.answerKey, sway));
    if (options.answerKey)
        for (const Mechanism m : mechanismsOf(records))
            summaryPage(out, records, m, options, arrays);
    for (const ReportRecord& rec : records) {
        inputPage(out, rec, options);
        for (const Scenario s : scenariosOf(rec.record.mechanism)) {
            const bool hoistPage = s == Scenario::HoistStartUp;
            std::optional<DynamicsView> startUp;
            const std::optional<ScenarioResult> result =
                scenarioPage(out, rec, s, options, arrays, chart, hoistPage ? &startUp : nullptr);
            if (sway && isTravel(s))
                swayPage(out, rec, s, result, *options.ropeLength, swayChart);
            if (hoistPage)
                hoistFactorPage(out, rec, startUp, options);
        }
    }
    if (records.empty())
        out.newPage();
    out.finish();
}

} // namespace kolvera::ui
