/*
 * Puts a chart on the clipboard as SVG and bitmap together, lets the user set up a printer, and
 * prints the chart as one job. The caller owns the printer, so what the set-up dialog stores in it
 * is what a later print uses. Failures leave as KolveraError.
 */
#include "results/chartactions.h"

#include "core/errors.h"
#include "drawing/chartexport.h"
#include "ui/text.h"

#include <QAbstractPrintDialog>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <memory>
#include <string>

namespace kolvera::ui {

namespace {

// Names the output for error messages: a PDF job is known by its file, other jobs by their
// printer.
std::string printerName(const QPrinter& printer) {
    const QString name = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                       : printer.printerName();
    return toUtf8String(name);
}

} // namespace

// The caller owns the returned object until it hands it on.
QMimeData* chartMimeData(PictureChart& chart, QSize size, int dpi) {
    const QByteArray svg = chartSvg(chart, size, dpi);
    const QImage image = chartImage(chart, size);
    // Both forms must exist, so a failed one throws before the clipboard is touched and its old
    // contents stay.
    if (svg.isEmpty() || image.isNull())
        throw KolveraError("Cannot copy the chart to the clipboard");
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/svg+xml"), svg);
    data->setImageData(image);
    return data.release();
}

void copyChartToClipboard(PictureChart& chart, QSize size, int dpi) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw KolveraError("Cannot open clipboard");
    // The clipboard takes ownership of the data here.
    clipboard->setMimeData(chartMimeData(chart, size, dpi));
}

bool setUpPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(QCoreApplication::translate("ChartActions", "Ustawienia drukarki"));
    // A set-up asks for no pages: the chart is always one page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Its confirming button stores the choice; it does not print.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    return runDialog(dialog) == QDialog::Accepted;
}

void printChart(PictureChart& chart, QSize size, QPrinter& printer) {
    // Set before the painter begins, because a job that has started keeps its name.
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
        // Aborting comes before end, so that the half-painted page is dropped and not sent as a
        // finished job; the first error then goes on to the caller.
        printer.abort();
        painter.end();
        throw;
    }
    // Some errors show only when the job is closed, so both the result of end and the printer's
    // state are checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw KolveraError("Printing on '" + printerName(printer) + "' failed");
}

} // namespace kolvera::ui
