#include "results/chartactions.h"

#include "core/errors.h"
#include "results/chartexport.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>

#include <memory>
#include <string>

namespace kolvera::ui {

namespace {

std::string printerName(const QPrinter& printer) {
    const QString name = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                       : printer.printerName();
    return name.toUtf8().toStdString();
}

} // namespace

QMimeData* chartMimeData(ResultsChart& chart, QSize size, int dpi) {
    const QByteArray svg = chartSvg(chart, size, dpi);
    const QImage image = chartImage(chart, size);
    if (svg.isEmpty() || image.isNull())
        throw KolveraError("Cannot copy the chart to the clipboard");
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/svg+xml"), svg);
    data->setImageData(image);
    return data.release();
}

void copyChartToClipboard(ResultsChart& chart, QSize size, int dpi) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw KolveraError("Cannot open clipboard");
    clipboard->setMimeData(chartMimeData(chart, size, dpi));
}

void printChart(ResultsChart& chart, QSize size, QPrinter& printer) {
    printer.setDocName(QString::fromLatin1(kChartDocName));
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        // What Qt falls back to when the system offers no printer at all.
        throw KolveraError("There is no default printer currently selected");
    QPainter painter;
    if (!painter.begin(&printer))
        throw KolveraError("Printing on '" + printerName(printer) + "' failed to start");
    try {
        paintChartPage(chart, painter, printer, size);
    } catch (...) {
        printer.abort();
        painter.end();
        throw;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw KolveraError("Printing on '" + printerName(printer) + "' failed");
}

} // namespace kolvera::ui
