/*
 * Writes three kinds of PDF in memory: the students' task sheets, the answer key and the results
 * of a check. Each builds a PdfDocument, draws through Pages with a writing position in
 * millimetres, finishes the painter and only then takes the bytes. That order matters, because
 * taking the bytes destroys the writer to complete the file and then replaces the creation date
 * inside it. The key and the results know their page count before drawing starts, since each foot
 * line names the total.
 */
#include "drawing/kitsheets.h"

#include "core/errors.h"
#include "records/labels.h"
#include "analysis/runtable.h"
#include "analysis/series.h"
#include "ui/text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QHashSeed>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace kolvera::ui {

namespace {

// The pages' texts in the interface's language (kolvera-sim installs no translator: Polish).
struct KitSheets {
    // Gives the struct a static tr() without making it a QObject. Its name is the context under
    // which translations are looked up, so renaming it would detach the existing ones.
    Q_DECLARE_TR_FUNCTIONS(KitSheets)
};

// Page geometry in millimetres (A4 portrait).
constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr double kMargin = 18;
constexpr double kTop = 15;
constexpr double kBottom = 282; // the writing ends here; the foot line lies below
// 210 - 2 * 18 = 174 mm; the full-width tables below have columns that add up to this.
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
constexpr int kResolution = 600; // dots per inch of the drawing coordinates

const QColor kHeaderFill(0xE6, 0xE3, 0xE6);
const QColor kRuleColour(0xA0, 0xA0, 0xA0);

// The style hint steers Qt to another sans serif font where Arial is not installed.
QFont pageFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString number(double v, int digits = 7) {
    return toQString(formatGeneral(v, digits));
}

// Gives the number alone, with a decimal comma; the percent sign belongs to the text or table
// heading around it.
QString percent(double v) {
    return toQString(shortestNumberText(v, ','));
}

QString mechanismCaption(Mechanism m) {
    return m == Mechanism::Travel ? KitSheets::tr("Obliczenia mechanizmu jazdy")
                                  : KitSheets::tr("Obliczenia mechanizmu podnoszenia");
}

QString dateText(const QDateTime& made) {
    return made.toString(QStringLiteral("dd.MM.yyyy"));
}

// One table column: its width and whether its texts stand right.
struct Column {
    // In millimetres, including the 1.2 mm that the table keeps free on either side of the text.
    double width;
    bool right = false;
};

// Draws the pages; positions in millimetres from the page's top left corner.
class Pages {
public:
    explicit Pages(QPdfWriter& writer) : m_writer(writer) {
        // Beginning to paint already opens the document's first page, which is why newPage does
        // not ask the writer for one the first time.
        if (!m_painter.begin(&writer))
            throw KolveraError(KitSheets::tr("Nie można utworzyć pliku PDF").toStdString());
    }
    void finish() {
        // Ending the painter can fail too, and only this explicit call reports it; the painter's
        // destructor would end it without a word. Call it after the last drawing and before the
        // bytes are taken.
        if (!m_painter.end())
            throw KolveraError(KitSheets::tr("Nie można utworzyć pliku PDF").toStdString());
    }

    // A new page with `foot` centred below the writing area.
    void newPage(const QString& foot) {
        if (m_pages > 0)
            m_writer.newPage();
        ++m_pages;
        m_y = kTop;
        // The foot stands at a fixed 287 mm from the top. Drawing it through text() leaves the
        // writing position at the top of the page.
        text(kMargin, kBottom + 5, kTextWidth, foot, pageFont(7.5), Qt::AlignHCenter, Qt::darkGray);
    }

    double y() const { return m_y; }
    void setY(double y) { m_y = y; }
    void skip(double mm) { m_y += mm; }

    // Wrapped text in a box of `width` at (x, y); returns its height.
    double text(double x, double y, double width, const QString& s, const QFont& font,
                Qt::Alignment align = Qt::AlignLeft, QColor colour = Qt::black) {
        m_painter.setFont(font);
        m_painter.setPen(colour);
        QRectF used;
        // The box is as tall as a whole page, so only the width makes the text wrap; Qt reports
        // the rectangle really used, in dots. The writing position is not touched, so a caller
        // that wants to continue below has to move it.
        m_painter.drawText(QRectF(dots(x), dots(y), dots(width), dots(kPageHeight)),
                           static_cast<int>(align | Qt::AlignTop | Qt::TextWordWrap), s, &used);
        return used.height() / dotsPerMm();
    }
    // A line at the writing position, which moves below it.
    void line(const QString& s, const QFont& font, double after = 1.5, QColor colour = Qt::black) {
        // No page break happens here: the caller has to see that the text ends above the bottom of
        // the writing area.
        m_y += text(kMargin, m_y, kTextWidth, s, font, Qt::AlignLeft, colour) + after;
    }
    // The height `s` takes wrapped in `width`.
    double heightOf(const QString& s, const QFont& font, double width) {
        // Measures with the same painter, font and wrapping that text() draws with, so that
        // planned and drawn heights agree. It leaves the painter's font changed, which is harmless
        // to the drawing methods because they set their own.
        m_painter.setFont(font);
        return m_painter
                   .boundingRect(QRectF(0, 0, dots(width), dots(kPageHeight)),
                                 static_cast<int>(Qt::AlignLeft | Qt::TextWordWrap), s)
                   .height() /
               dotsPerMm();
    }
    double widthOf(const QString& s, const QFont& font) {
        // The metrics are taken for the writer as paint device, so the width comes in the
        // document's dots and not in those of the screen.
        return QFontMetricsF(font, &m_writer).horizontalAdvance(s) / dotsPerMm();
    }

    // A table at (x, y): the first row a shaded header when `header`; `grid` draws every
    // cell's frame (an answer grid), else a rule under each row. Returns its height.
    double table(double x, double y, const std::vector<Column>& columns,
                 const std::vector<QStringList>& rows, bool header, double points,
                 double rowHeight, bool grid = false) {
        // Draws fills and texts first and the lines last, so that the header's shading does not
        // cover them. Rows have one fixed height and are not split over pages. The writing
        // position stays where it was; callers skip the returned height themselves, which lets two
        // tables stand side by side.
        const QFont normal = pageFont(points);
        const QFont bold = pageFont(points, true);
        double total = 0;
        for (const Column& c : columns)
            total += c.width;
        double top = y;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool isHeader = header && r == 0;
            if (isHeader)
                m_painter.fillRect(rect(x, top, total, rowHeight), kHeaderFill);
            double left = x;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // A row may have fewer texts than there are columns; the cells left over stay
                // blank.
                if (c < static_cast<std::size_t>(rows[r].size())) {
                    m_painter.setFont(isHeader ? bold : normal);
                    m_painter.setPen(Qt::black);
                    const Qt::Alignment align = columns[c].right ? Qt::AlignRight : Qt::AlignLeft;
                    m_painter.drawText(rect(left + 1.2, top, columns[c].width - 2.4, rowHeight),
                                       static_cast<int>(align | Qt::AlignVCenter),
                                       rows[r][static_cast<qsizetype>(c)]);
                }
                left += columns[c].width;
            }
            top += rowHeight;
        }
        m_painter.setPen(QPen(grid ? QColor(Qt::black) : kRuleColour, dots(grid ? 0.2 : 0.12)));
        m_painter.setBrush(Qt::NoBrush);
        for (std::size_t r = 0; r <= rows.size(); ++r) {
            const double ly = y + static_cast<double>(r) * rowHeight;
            // Without a grid the line above the first row is left out, so n rows get n rules; with
            // a grid they get n + 1 lines.
            if (grid || r > 0)
                m_painter.drawLine(QPointF(dots(x), dots(ly)), QPointF(dots(x + total), dots(ly)));
        }
        if (grid) {
            double left = x;
            // One vertical line more than there are columns: four columns need five. The last pass
            // draws the right edge, where there is no further width to add.
            for (std::size_t c = 0; c <= columns.size(); ++c) {
                m_painter.drawLine(QPointF(dots(left), dots(y)), QPointF(dots(left), dots(top)));
                if (c < columns.size())
                    left += columns[c].width;
            }
        }
        return top - y;
    }

private:
    // 600 / 25.4 is about 23.6 dots to the millimetre. The writer has to be set to the same
    // resolution, or every position and size would be scaled wrongly.
    static double dotsPerMm() { return kResolution / 25.4; }
    static double dots(double mm) { return mm * dotsPerMm(); }
    static QRectF rect(double x, double y, double w, double h) {
        return QRectF(dots(x), dots(y), dots(w), dots(h));
    }

    QPdfWriter& m_writer;
    QPainter m_painter;
    int m_pages = 0;
    double m_y = kTop;
};

// Qt's PDF writer keeps the document's fonts in a hash and writes them in its order, which
// follows the hash seed, random per process: the same set would come out with its font
// objects in another order each time. While a document of ours is written the seed is
// fixed, so that a set made again (with SOURCE_DATE_EPOCH) is the same bytes.
class FixedHashSeed {
public:
    // The seed belongs to the whole process, not to one document. The destructor brings back a
    // random seed, so the lives of two such objects must not overlap: the first to end would take
    // the fixed seed from the other.
    FixedHashSeed() { QHashSeed::setDeterministicGlobalSeed(); }
    ~FixedHashSeed() { QHashSeed::resetRandomGlobalSeed(); }
    // A copy would reset the seed when it is destroyed, while the original still relies on it.
    FixedHashSeed(const FixedHashSeed&) = delete;
    FixedHashSeed& operator=(const FixedHashSeed&) = delete;
};

// A PDF made in memory: the writer set up for A4 portrait in our resolution.
class PdfDocument {
public:
    explicit PdfDocument(const QString& title) {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(&m_buffer);
        m_writer->setCreator(QStringLiteral("Kolvera 1.0"));
        m_writer->setTitle(title);
        m_writer->setResolution(kResolution);
        // With zero margins the origin is the paper's corner, which the positions in Pages count
        // from; the visible margin comes from kMargin and kTop.
        m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    }
    QPdfWriter& writer() { return *m_writer; }
    QByteArray bytes(const QDateTime& made) {
        // The painter must have ended by now. Afterwards there is no writer any more, so writer()
        // must not be called again.
        m_writer.reset(); // ends the file
        return withPdfDate(m_buffer.data(), made);
    }

private:
    FixedHashSeed m_seed; // first: outlives the writer
    // Declared before the writer and therefore destroyed after it: a writer that goes away because
    // of an exception still has its buffer to write to.
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
};

QString formFieldLabel(Mechanism m, int field) {
    return trCore(entryFormLabel(m, field).data()).trimmed();
}

QString scenarioName(Scenario s) {
    return toQString(kitScenarioName(s, coreLookup));
}

QString scenarioList(Mechanism m) {
    QStringList names;
    for (const Scenario s : scenariosOf(m))
        names << scenarioName(s);
    return names.join(QStringLiteral(", "));
}

// The classes the hoisting start-up's phi2 of the standard is computed in, and the creep
// speed when the drive class uses one: ", v_h,CS = 0,1 m/s".
QString creepSpeedPart(const HoistFactorChoice& c) {
    // An empty part lets the sentences that take it as %3 close without a gap.
    if (!c.creepSpeed)
        return {};
    return KitSheets::tr(", prędkość pełzająca v_h,CS = %1 m/s")
        .arg(toQString(shortestNumberText(*c.creepSpeed, ',')));
}

// What the hoisting sheet tells the student to set for the standard's phi2.
QString hoistClassesInstruction(const HoistFactorChoice& c) {
    return KitSheets::tr("φ2 (norma) policz dla klasy podnoszenia %1 i klasy napędu %2%3: "
                         "ustaw je w ramce „Współczynnik φ2 według normy (EN 13001-2)” okna "
                         "„Wskaźniki dynamiczne” rozruchu podnoszenia.")
        .arg(QString::fromLatin1(hoistingClassRow(c.hoistingClass).name),
             QString::fromLatin1(hoistDriveClassRow(c.driveClass).name), creepSpeedPart(c));
}

// The key's description of the classes: each with its values.
QString hoistClassesDescription(const HoistFactorChoice& c) {
    return KitSheets::tr("%1; %2%3")
        .arg(toQString(hoistingClassItem(c.hoistingClass, coreLookup)),
             toQString(hoistDriveClassItem(c.driveClass, coreLookup)), creepSpeedPart(c));
}

QString studentLine(const Student& s) {
    return s.name.empty() ? toQString(s.id)
                          : KitSheets::tr("%1 — %2").arg(toQString(s.id), toQString(s.name));
}

// Lays out one student's sheet from top to bottom on a single page: heading, data, instructions,
// answers. The parts above the answer grid take the height they need, and the grid is fitted into
// what is left.
void sheetPage(Pages& out, const CourseSet& set, const StudentVariant& v, const QDateTime& made,
               int page, int pages) {
    const Mechanism m = set.request.mechanism;
    out.newPage(KitSheets::tr("Kolvera 1.0 — zestaw %1 — karta %2 z %3")
                    .arg(toQString(set.code))
                    .arg(page)
                    .arg(pages));
    if (!set.request.title.empty())
        out.line(toQString(set.request.title), pageFont(13, true), 1);
    out.line(KitSheets::tr("Karta zadania — %1").arg(mechanismCaption(m)), pageFont(9), 4,
             Qt::darkGray);
    // A numbered set shows the bare id as the heading; otherwise the line names the student, with
    // the name where there is one.
    out.line(set.request.numbered ? toQString(v.student.id)
                                  : KitSheets::tr("Student: %1").arg(studentLine(v.student)),
             pageFont(12, true), 1);
    out.line(KitSheets::tr("Kod wariantu: %1     Zestaw: %2     Data: %3")
                 .arg(toQString(v.code), toQString(set.code), dateText(made)),
             pageFont(9.5), 5);

    out.line(KitSheets::tr("Dane"), pageFont(11, true), 1.5);
    const int fields = fieldCount(m);
    std::vector<QStringList> rows;
    // The form's numbers start at 1 while fields and texts are indexed from 0. The variant must
    // hold a text for each field of the mechanism.
    for (int i = 0; i < fields; ++i)
        rows.push_back({QString::number(i + 1), formFieldLabel(m, i),
                        toQString(v.texts[static_cast<std::size_t>(i)])});
    // Two columns of fields when the longest label fits half the width, else one.
    double longest = 0;
    // The labels are measured at 8.5 points, the size the tables below are drawn in; the two have
    // to change together.
    for (int i = 0; i < fields; ++i)
        longest = std::max(longest, out.widthOf(formFieldLabel(m, i), pageFont(8.5)));
    const double rowHeight = 4.7;
    const double gap = 4;
    const double half = (kTextWidth - gap) / 2;
    // Half the width is (174 - 4) / 2 = 85 mm. The number takes 7 and the value 20, which leaves
    // 58 for the label, or 55.6 without the cell's padding. One longer label sends all fields to
    // the single wide table.
    if (longest + 2.4 <= half - 7 - 20) {
        const std::vector<Column> columns{{7}, {half - 27}, {20, true}};
        // Rounded up, so an odd field goes to the left: 9 fields split into 5 and 4. The left
        // table is thus never the shorter one, and its height is enough to step below both.
        const auto split = static_cast<std::ptrdiff_t>((fields + 1) / 2);
        const std::vector<QStringList> left(rows.begin(), rows.begin() + split);
        const std::vector<QStringList> right(rows.begin() + split, rows.end());
        const double h = out.table(kMargin, out.y(), columns, left, false, 8.5, rowHeight);
        out.table(kMargin + half + gap, out.y(), columns, right, false, 8.5, rowHeight);
        out.skip(h + 5);
    } else {
        // 7 + 137 + 30 = 174 mm, the full text width.
        out.skip(out.table(kMargin, out.y(), {{7}, {kTextWidth - 37}, {30, true}}, rows, false, 8.5,
                           rowHeight) +
                 5);
    }

    out.line(KitSheets::tr("Obliczenia"), pageFont(11, true), 1.5);
    out.line(KitSheets::tr("Wpisz dane w formularzu („Wprowadzanie danych z klawiatury” w "
                           "ramce mechanizmu) i policz wykresy: %1. Czas symulacji: %2. "
                           "Ekstrema odczytaj z pola „Ekstrema wykresów”, pozostałe wielkości "
                           "z okna „Wskaźniki dynamiczne” (menu „Analiza”). Wyniki przepisz "
                           "tak, jak pokazuje je program.")
                 .arg(scenarioList(m), stepsInstruction(set.steps)),
             pageFont(9.5), m == Mechanism::Hoisting ? 1.5 : 5);
    // Only hoisting has classes to set, so this paragraph follows closely and takes over the wide
    // gap before the answers.
    if (m == Mechanism::Hoisting)
        out.line(hoistClassesInstruction(set.request.hoistClasses), pageFont(9.5), 5);

    out.line(KitSheets::tr("Odpowiedzi"), pageFont(11, true), 1.5);
    std::vector<QStringList> grid{{KitSheets::tr("Wykres"), KitSheets::tr("Wielkość"),
                                   KitSheets::tr("Jednostka"), KitSheets::tr("Odpowiedź")}};
    for (const ScenarioKey& k : v.key)
        for (const KeyFigure& f : k.figures) {
            // A unit of "-" marks a figure without one; its cell is left blank. The last cell is
            // empty for the student's answer.
            const std::string unit = keyFigureUnit(f.key, k.scenario);
            grid.push_back({scenarioName(k.scenario),
                            toQString(keyFigureLabel(f.key, k.scenario, coreLookup)),
                            unit == "-" ? QString() : toQString(unit), QString()});
        }
    // Rows are 6.5 mm high at most and shrink when the page runs short. With 102 mm left, 12 rows
    // would have 8.5 each and get 6.5, while 20 rows get 5.1. The heading row keeps the divisor at
    // 1 or more.
    const double gridRow = std::min(6.5, (kBottom - out.y()) / static_cast<double>(grid.size()));
    out.table(kMargin, out.y(), {{42}, {78}, {18}, {kTextWidth - 138}}, grid, true, 9, gridRow,
              true);
}

// The rows of a student's block in the key: a header, then a row per figure.
std::vector<QStringList> keyRows(const StudentVariant& v) {
    std::vector<QStringList> rows{{KitSheets::tr("Wykres"), KitSheets::tr("Wielkość"),
                                   KitSheets::tr("Wartość"), KitSheets::tr("Tol. [%]"),
                                   KitSheets::tr("Poprawne od"), KitSheets::tr("do")}};
    for (const ScenarioKey& k : v.key)
        for (const KeyFigure& f : k.figures) {
            // Taking the absolute value keeps the lower bound first for negative figures too: -20
            // with 5 % has a slack of 1 and reads -21 to -19.
            const double slack = f.tolerancePercent / 100.0 * std::fabs(f.value);
            rows.push_back({scenarioName(k.scenario),
                            toQString(keyFigureName(f.key, k.scenario, coreLookup)),
                            number(f.value), percent(f.tolerancePercent),
                            number(f.value - slack, 6), number(f.value + slack, 6)});
        }
    return rows;
}

// Row height and gap are used both for planning the key's pages and for drawing its blocks; the
// heading's figure is the room planned for the student's line. All are millimetres.
constexpr double kKeyRow = 4.3;
constexpr double kKeyHeading = 6.5;
constexpr double kKeyGap = 5;

double keyBlockHeight(const StudentVariant& v) {
    // Starts at 1 for the header row. A student with 10 figures needs 6.5 + 11 * 4.3 + 5 = 58.8
    // mm.
    std::size_t figures = 1;
    for (const ScenarioKey& k : v.key)
        figures += k.figures.size();
    return kKeyHeading + static_cast<double>(figures) * kKeyRow + kKeyGap;
}

QString fieldsText(const CourseSet& set) {
    QStringList labels;
    for (const int f : set.request.fields)
        labels << formFieldLabel(set.request.mechanism, f);
    return labels.join(QStringLiteral("; "));
}

QString tolerancesText(const CourseSet& set) {
    // The general tolerance comes first, then the figures that have their own. A key found in none
    // of the mechanism's scenarios adds nothing.
    QString s = KitSheets::tr("%1 %").arg(percent(set.request.tolerancePercent));
    for (const auto& [key, t] : set.request.figureTolerances) {
        // The figure's name in the first scenario that has it.
        for (const Scenario sc : scenariosOf(set.request.mechanism)) {
            const std::vector<std::string_view> keys = keyFigureKeys(sc);
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                continue;
            s += KitSheets::tr("; %1: %2 %")
                     .arg(toQString(keyFigureLabel(key, sc, coreLookup)), percent(t));
            break;
        }
    }
    return s;
}

} // namespace

// Takes the date from SOURCE_DATE_EPOCH when it holds a whole number of seconds, zero included.
// Unset, empty, negative or unreadable values fall back to the present local time. The fixed date
// is in UTC, so the day printed does not depend on the machine's time zone.
QDateTime kitDate() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool ok = !epoch.isEmpty();
    const qint64 seconds = ok ? epoch.toLongLong(&ok) : 0;
    if (ok && seconds >= 0)
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return QDateTime::currentDateTime();
}

QByteArray withPdfDate(QByteArray pdf, const QDateTime& made) {
    // The info dictionary's creation date, as Qt writes it: "/CreationDate (D:...)".
    static const QByteArray kKey = QByteArray("/CreationDate") + " (" + "D:";
    // The first match is replaced. Where the entry or its closing bracket is not found, the bytes
    // are returned as they came.
    const qsizetype at = pdf.indexOf(kKey);
    if (at < 0)
        return pdf;
    const qsizetype start = at + kKey.size();
    const qsizetype end = pdf.indexOf(')', start);
    if (end < 0)
        return pdf;
    const QByteArray old = pdf.mid(start, end - start);
    // "YYYYMMDDHHmmSS" and then "Z" or "+HH'mm'": the new text takes the same room, so the
    // offsets of the file's objects stay right.
    QByteArray stamp = made.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // The 14 digits and "Z" make 15 characters, with "+00'00'" they make 21. The time was turned
    // into UTC above, so both endings say the same. A date of another length is left alone,
    // because a shift would break the file's offsets.
    stamp += old.size() == 15 ? QByteArray("Z") : QByteArray("+00'00'");
    if (stamp.size() != old.size() || old.size() < 15)
        return pdf;
    pdf.replace(start, stamp.size(), stamp);
    return pdf;
}

QString stepsInstruction(int steps) {
    // A position of 0 counts as none: the text then names the step count and the command-line
    // option instead of the slider.
    if (const int position = sliderPositionFor(steps))
        return KitSheets::tr("suwak „Czas symulacji” w pozycji %1 (%2 kroków)").arg(position).arg(steps);
    return KitSheets::tr("%1 kroków (więcej niż daje suwak: policz wykresy programem kolvera-sim "
                         "z opcją --steps %1)")
        .arg(steps);
}

QByteArray sheetsPdf(const CourseSet& set, const QDateTime& made, const KitProgress& progress) {
    PdfDocument pdf(KitSheets::tr("Karty zadań — zestaw %1").arg(toQString(set.code)));
    // Declared after the document, so that on an exception the painter ends before its writer is
    // destroyed.
    Pages out(pdf.writer());
    const int pages = static_cast<int>(set.variants.size());
    for (int k = 0; k < pages; ++k) {
        sheetPage(out, set, set.variants[static_cast<std::size_t>(k)], made, k + 1, pages);
        // Progress is reported after each finished sheet, counted from 1, and may be left empty.
        // An answer of false throws, and the partly drawn document is dropped.
        if (progress && !progress(k + 1, pages))
            throw KitCancelled();
    }
    // A set without variants still gets one page, with an empty foot.
    if (pages == 0)
        out.newPage(QString());
    out.finish();
    return pdf.bytes(made);
}

QByteArray keyPdf(const CourseSet& set, const QDateTime& made) {
    PdfDocument pdf(KitSheets::tr("Klucz odpowiedzi — zestaw %1").arg(toQString(set.code)));
    Pages out(pdf.writer());

    const QString steps =
        set.stepsChosen
            ? KitSheets::tr("%1 — najmniejsza pozycja suwaka, przy której przebieg każdego "
                            "wariantu obejmuje okres drgań po szczycie")
                  .arg(stepsInstruction(set.steps))
            : KitSheets::tr("%1 (podana przez prowadzącego)").arg(stepsInstruction(set.steps));
    // Pairs of label and text. The same list is measured for the page plan and drawn later, so a
    // new row is counted in both.
    std::vector<QStringList> about{
        {KitSheets::tr("Dane bazowe"), toQString(set.request.baseSource)},
        {KitSheets::tr("Rozrzut"), KitSheets::tr("±%1 %").arg(percent(set.request.spreadPercent))},
        {KitSheets::tr("Pola losowane"), fieldsText(set)},
        {KitSheets::tr("Ziarno kursu"), toQString(set.request.seed)},
        {KitSheets::tr("Liczba kroków"), steps},
        {KitSheets::tr("Tolerancja"), tolerancesText(set)},
        {KitSheets::tr("Liczba studentów"), QString::number(set.variants.size())},
    };
    // Placed before the last row, so that the number of students still closes the list.
    if (set.request.mechanism == Mechanism::Hoisting)
        about.insert(about.end() - 1, {KitSheets::tr("Klasy dla φ2"),
                                       hoistClassesDescription(set.request.hoistClasses)});
    const QString rule =
        KitSheets::tr("Odpowiedź jest poprawna, gdy |odpowiedź − klucz| ≤ tolerancja × |klucz|. "
                      "Wartości klucza są wynikami pojedynczych przebiegów danych studenta przy "
                      "podanej liczbie kroków; plik klucz.csv zawiera je z pełną dokładnością.");
    const QString title = toQString(set.request.title);
    const QString heading = KitSheets::tr("Klucz odpowiedzi — zestaw %1").arg(toQString(set.code));
    const QString subheading =
        KitSheets::tr("%1. Sporządzono %2.").arg(mechanismCaption(set.request.mechanism), dateText(made));

    // The description's height, then the students' blocks after it, none split.
    double y = kTop;
    if (!title.isEmpty())
        y += out.heightOf(title, pageFont(13, true), kTextWidth) + 1;
    y += out.heightOf(heading, pageFont(15, true), kTextWidth) + 1.5;
    y += out.heightOf(subheading, pageFont(10), kTextWidth) + 5;
    // A row is as high as its text, which wraps in 174 - 40 = 134 mm beside the label; the drawing
    // steps on by the same measure.
    for (const QStringList& row : about)
        y += out.heightOf(row[1], pageFont(9.5), kTextWidth - 40) + 1.5;
    y += 3 + out.heightOf(rule, pageFont(9.5), kTextWidth) + 5;
    std::vector<int> pageOf(set.variants.size());
    int pages = 1;
    for (std::size_t k = 0; k < set.variants.size(); ++k) {
        const double h = keyBlockHeight(set.variants[k]);
        // A block of 58.8 mm planned at 250 would end at 308.8, past 282, so it opens the next
        // page at 15 and the following one starts at 73.8. The first student may already move to
        // page 2.
        if (y + h > kBottom) {
            ++pages;
            y = kTop;
        }
        pageOf[k] = pages;
        y += h;
    }
    // Holds the page count by reference and is first called when the plan is complete, so each
    // foot shows the final total.
    const auto foot = [&](int page) {
        return KitSheets::tr("Kolvera 1.0 — klucz odpowiedzi — zestaw %1 — strona %2 z %3")
            .arg(toQString(set.code))
            .arg(page)
            .arg(pages);
    };

    out.newPage(foot(1));
    if (!title.isEmpty())
        out.line(title, pageFont(13, true), 1);
    out.line(heading, pageFont(15, true), 1.5);
    out.line(subheading, pageFont(10), 5);
    for (const QStringList& row : about) {
        // Text and label are drawn from the same height, and the position moves on only after
        // both.
        const double h = out.text(kMargin + 40, out.y(), kTextWidth - 40, row[1], pageFont(9.5));
        out.text(kMargin, out.y(), 40, row[0], pageFont(9.5, true));
        out.skip(h + 1.5);
    }
    out.skip(3);
    out.line(rule, pageFont(9.5), 5);

    int page = 1;
    for (std::size_t k = 0; k < set.variants.size(); ++k) {
        const StudentVariant& v = set.variants[k];
        // The plan raises the page by at most one from student to student, so a single new page is
        // enough here.
        if (pageOf[k] != page) {
            page = pageOf[k];
            out.newPage(foot(page));
        }
        out.line(KitSheets::tr("%1 — kod wariantu %2").arg(studentLine(v.student), toQString(v.code)),
                 pageFont(10, true), 1.5);
        // The widths add up to 174 mm. The row height and the gap must be those that
        // keyBlockHeight counts with.
        out.skip(out.table(kMargin, out.y(), {{38}, {60}, {22, true}, {14, true}, {20, true}, {20, true}},
                           keyRows(v), true, 7.8, kKeyRow) +
                 kKeyGap);
    }
    out.finish();
    return pdf.bytes(made);
}

QByteArray checkPdf(const CheckResult& result, const QString& title, const QDateTime& made) {
    PdfDocument pdf(KitSheets::tr("Wyniki sprawdzenia — zestaw %1").arg(toQString(result.code)));
    Pages out(pdf.writer());
    constexpr double kRow = 5.2;
    // Rows per page are fixed numbers, not measured. A later page holds the header and 48 rows, 49
    // * 5.2 = 254.8 mm from 15 down to 269.8, above the limit of 282. The first page takes fewer
    // because of its headings.
    const std::size_t firstPageRows = 40;
    const std::size_t pageRows = 48;
    const std::size_t n = result.students.size();
    // The students beyond the first page are divided by 48, rounded up: 100 students give 1 + (60
    // + 47) / 48 = 3 pages, with 40, 48 and 12 rows.
    const int pages = n <= firstPageRows
                          ? 1
                          : 1 + static_cast<int>((n - firstPageRows + pageRows - 1) / pageRows);
    const auto foot = [&](int page) {
        return KitSheets::tr("Kolvera 1.0 — wyniki sprawdzenia — zestaw %1 — strona %2 z %3")
            .arg(toQString(result.code))
            .arg(page)
            .arg(pages);
    };
    out.newPage(foot(1));
    if (!title.isEmpty())
        out.line(title, pageFont(13, true), 1);
    out.line(KitSheets::tr("Wyniki sprawdzenia — zestaw %1").arg(toQString(result.code)),
             pageFont(15, true), 1.5);
    int correct = 0, total = 0;
    for (const StudentMarks& s : result.students) {
        correct += s.correct;
        total += s.total;
    }
    out.line(KitSheets::tr("Sporządzono %1. Studentów: %2, poprawnych odpowiedzi: %3 z %4.")
                 .arg(dateText(made))
                 .arg(n)
                 .arg(correct)
                 .arg(total),
             pageFont(10), 4);
    const std::vector<Column> columns{{12, true}, {70}, {28, true}, {28, true}, {28, true}};
    const QStringList header{KitSheets::tr("Lp."), KitSheets::tr("ID"), KitSheets::tr("Poprawne"),
                             KitSheets::tr("Wszystkie"), KitSheets::tr("Wynik [%]")};
    std::size_t k = 0;
    int page = 1;
    // The second condition lets an empty result through once, so that the table's header is still
    // printed.
    while (k < n || (k == 0 && n == 0)) {
        const std::size_t take = std::min(n - k, page == 1 ? firstPageRows : pageRows);
        std::vector<QStringList> rows{header};
        // Each page repeats the header, while the numbering runs on: the second page starts at 41.
        for (std::size_t r = k; r < k + take; ++r) {
            const StudentMarks& s = result.students[r];
            rows.push_back({QString::number(r + 1), toQString(s.id), QString::number(s.correct),
                            QString::number(s.total), percent(scorePercent(s))});
        }
        out.skip(out.table(kMargin, out.y(), columns, rows, true, 9, kRow));
        k += take;
        // Leaving before the new page is opened keeps an exactly filled last page, say 40
        // students, from being followed by an empty one.
        if (k >= n)
            break;
        out.newPage(foot(++page));
    }
    out.finish();
    return pdf.bytes(made);
}

} // namespace kolvera::ui
