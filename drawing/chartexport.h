#pragma once
// A chart (the results chart, the sway chart: PictureChart) as a picture: a bitmap, an SVG
// document, a printed or PDF page, or a file by its extension. Every picture is drawn by
// the chart's own render with the chart laid out at the size it has on screen (`size`,
// logical pixels), so titles, legend and axis labels keep their size relative to the
// curves whatever the output device.
#include "drawing/chart.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

namespace kolvera::ui {

enum class ChartFileFormat { Png, Svg, Pdf };

// From the file name's extension, in any letter case: .png, .svg, .pdf.
std::optional<ChartFileFormat> chartFileFormat(const QString& path);

// The chart at `size`, opaque.
QImage chartImage(PictureChart& chart, QSize size);

// The chart at `size` as an SVG document whose user unit is one pixel of a screen of
// `dpi` dots per inch: point-sized text comes out as large as on that screen, and the
// document's width and height are the physical size the chart has there.
QByteArray chartSvg(PictureChart& chart, QSize size, int dpi);

// Draws the chart laid out at `size` into `area` of `painter`, scaled to the largest
// size that fits while keeping the chart's proportions, centred across the area and at
// its top.
void renderChartFitted(PictureChart& chart, QPainter& painter, const QRectF& area, QSize size);

// One page on a started paged device (printer, PDF writer): the chart fitted into the
// page's printable area. The caller owns the painter and ends it.
void paintChartPage(PictureChart& chart, QPainter& painter, const QPagedPaintDevice& device,
                    QSize size);

// Writes the chart at `size` into `device` as `format`; a PDF is one page of the chart's
// own size without margins. Throws KolveraError when the picture cannot be made.
void writeChart(PictureChart& chart, ChartFileFormat format, QIODevice& device, QSize size,
                int dpi = 96);

// Writes the chart at `size` to `path` whole or not at all (ui/savefile.h), as `format`
// or in the format of the path's extension. Throws KolveraError when the extension is
// not one of the three, FileWriteError (path and reason) when the file cannot be
// written.
void exportChart(PictureChart& chart, const QString& path, ChartFileFormat format, QSize size,
                 int dpi = 96);
void exportChart(PictureChart& chart, const QString& path, QSize size, int dpi = 96);

} // namespace kolvera::ui
