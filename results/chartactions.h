#pragma once
// What the results window's menus do with the chart: copy it to the clipboard, print it
// on the application's printer, choose that printer, and run the colour, print and
// printer set-up dialogs.
//
// Every dialog is run through runDialog (ui/dialogs.h), so that a test can stand in for
// the user: it may pick a colour or choose a PDF file as the printer.
#include "drawing/chart.h"
#include "ui/dialogs.h"

#include <QSize>

#include <functional>

class QDialog;
class QMimeData;
class QPrinter;
class QWidget;

namespace kolvera::ui {

// The chart as shown at `size`, in one piece of clipboard data: an SVG document
// ("image/svg+xml", laid out at `dpi`) and a bitmap of `size` pixels.
QMimeData* chartMimeData(PictureChart& chart, QSize size, int dpi);
// Replaces the clipboard contents with chartMimeData. Throws KolveraError when the
// picture cannot be made.
void copyChartToClipboard(PictureChart& chart, QSize size, int dpi);

// The print job name of the chart.
inline constexpr const char* kChartDocName = "Chart1";

// The printer set-up ("Ustawienia drukarki"): the print dialog in a set-up role, named
// "PrinterSetupDialog1". The user picks the printer there and, through its properties,
// the paper and the orientation; confirming ("OK") only stores the choice in `printer`,
// the application printer that the next print starts from. Nothing is printed. Returns
// whether the user confirmed.
bool setUpPrinter(QPrinter& printer, QWidget* parent);

// One print job named "Chart1" on `printer` as it is set up: one page, the chart shown
// at `size` fitted into the printable area keeping its proportions. Throws KolveraError
// when the printer cannot be opened or reports an error; an interrupted job is aborted.
void printChart(PictureChart& chart, QSize size, QPrinter& printer);

} // namespace kolvera::ui
