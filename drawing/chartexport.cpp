/*
 * Turns a PictureChart into a bitmap, SVG bytes, a PDF page or a file. The path-only exportChart
 * picks the format from the extension and calls the other overload, which has saveWhole supply the
 * device that writeChart fills. From there chartImage, chartSvg or paintChartPage does the
 * drawing, and each ends in the chart's own render over a rectangle of `size` at the origin.
 * Failures found here are thrown as KolveraError with translated text.
 */
#include "drawing/chartexport.h"

#include "core/errors.h"
#include "ui/savefile.h"
#include "ui/text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <string>

namespace kolvera::ui {

namespace {

// A message of the chart files in the interface's language (marked where it stands).
std::string message(const char* source) {
    // The context must match the one in QT_TRANSLATE_NOOP at the call sites; otherwise the lookup
    // misses and the source text comes back.
    return toUtf8String(QCoreApplication::translate("ChartExport", source));
}

// Refuses a default-constructed QSize too, since that is -1 x -1. The divisions in
// renderChartFitted rely on this check.
void checkSize(QSize size) {
    if (size.width() <= 0 || size.height() <= 0)
        throw KolveraError(
            message(QT_TRANSLATE_NOOP("ChartExport", "Rozmiar wykresu musi być dodatni")));
}

} // namespace

std::optional<ChartFileFormat> chartFileFormat(const QString& path) {
    // suffix() takes only what follows the last dot: "run.v2.PNG" gives "png", while
    // "chart.svg.bak" gives "bak" and so no format.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png"))
        return ChartFileFormat::Png;
    if (ext == QLatin1String("svg"))
        return ChartFileFormat::Svg;
    if (ext == QLatin1String("pdf"))
        return ChartFileFormat::Pdf;
    return std::nullopt;
}

QImage chartImage(PictureChart& chart, QSize size) {
    checkSize(size);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so whatever the chart leaves unpainted would
    // otherwise be garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QByteArray chartSvg(PictureChart& chart, QSize size, int dpi) {
    checkSize(size);
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The resolution turns pixels into the document's physical size: 960 pixels at 96 dpi are 10
    // inches.
    generator.setResolution(dpi);
    generator.setTitle(chart.titleText());
    QPainter painter;
    if (!painter.begin(&generator))
        throw KolveraError(
            message(QT_TRANSLATE_NOOP("ChartExport", "Nie można narysować wykresu jako SVG")));
    chart.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The generator writes the document to the buffer when painting ends, so `svg` is complete
    // only after this call.
    painter.end();
    return svg;
}

void renderChartFitted(PictureChart& chart, QPainter& painter, const QRectF& area, QSize size) {
    checkSize(size);
    // The tighter direction decides. A 1000 x 500 chart in an 800 x 200 area gives min(0.8, 0.4) =
    // 0.4, so it is drawn 400 x 200 and starts 200 from the left edge.
    const double k = std::min(area.width() / size.width(), area.height() / size.height());
    // An empty area draws nothing; the negated test also catches NaN.
    if (!(k > 0))
        return;
    const double drawnWidth = size.width() * k;
    painter.save();
    // Translating before scaling keeps the offset in the area's units; the other way round it
    // would be multiplied by k.
    painter.translate(area.left() + (area.width() - drawnWidth) / 2, area.top());
    painter.scale(k, k);
    chart.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.restore();
}

void paintChartPage(PictureChart& chart, QPainter& painter, const QPagedPaintDevice& device,
                    QSize size) {
    // Painter coordinates start at the top left of the printable area (inside the
    // page margins); width() and height() are that area in device pixels.
    renderChartFitted(chart, painter, QRectF(0, 0, device.width(), device.height()), size);
}

void writeChart(PictureChart& chart, ChartFileFormat format, QIODevice& device, QSize size,
                int dpi) {
    checkSize(size);
    switch (format) {
    case ChartFileFormat::Png:
        // A bitmap is made pixel for pixel at `size`, so `dpi` plays no part here.
        if (!chartImage(chart, size).save(&device, "PNG"))
            throw KolveraError(
                message(QT_TRANSLATE_NOOP("ChartExport", "Nie można zapisać wykresu jako PNG")));
        return;
    case ChartFileFormat::Svg: {
        const QByteArray svg = chartSvg(chart, size, dpi);
        // A short write counts as a failure, not only an error return of -1.
        if (device.write(svg) != svg.size())
            throw KolveraError(
                message(QT_TRANSLATE_NOOP("ChartExport", "Nie można zapisać wykresu jako SVG")));
        return;
    }
    case ChartFileFormat::Pdf: {
        QPdfWriter writer(&device);
        writer.setCreator(QStringLiteral("Kolvera 1.0"));
        writer.setTitle(chart.titleText());
        // One page of the chart's size on a screen of `dpi` (1 pt = 1/72 in), no margins.
        const QSizeF points(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi);
        // At 96 dpi a 1010 x 460 chart gives a page of 757.5 x 345 pt. ExactMatch keeps it from
        // being replaced by a standard size close to it. Size and margins are set before begin(),
        // which starts the first page.
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            throw KolveraError(
                message(QT_TRANSLATE_NOOP("ChartExport", "Nie można zapisać wykresu jako PDF")));
        paintChartPage(chart, painter, writer, size);
        // Ending the painter finishes the PDF, so its result is checked here instead of being lost
        // in the destructor.
        if (!painter.end())
            throw KolveraError(
                message(QT_TRANSLATE_NOOP("ChartExport", "Nie można zapisać wykresu jako PDF")));
        return;
    }
    }
}

void exportChart(PictureChart& chart, const QString& path, ChartFileFormat format, QSize size,
                 int dpi) {
    // Checked before saveWhole is called, so a bad size throws before any file work starts.
    checkSize(size);
    saveWhole(path, [&](QIODevice& device) { writeChart(chart, format, device, size, dpi); });
}

void exportChart(PictureChart& chart, const QString& path, QSize size, int dpi) {
    checkSize(size);
    // The format is settled before any output begins; an unknown extension leaves `path`
    // untouched.
    const std::optional<ChartFileFormat> format = chartFileFormat(path);
    if (!format)
        throw KolveraError(toUtf8String(
            QCoreApplication::translate("ChartExport",
                                        "Nieznany typ pliku wykresu „%1” (dozwolone: .png, "
                                        ".svg, .pdf)")
                .arg(path)));
    exportChart(chart, path, *format, size, dpi);
}

} // namespace kolvera::ui
