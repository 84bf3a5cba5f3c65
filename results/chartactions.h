#pragma once
// What the results window's menus do with the chart: copy it to the clipboard, print it
// on the application's printer, and run the colour, print and printer set-up dialogs.
//
// Every dialog is run through runDialog (ui/dialogs.h), so that a test can stand in for
// the user: it may pick a colour or choose a PDF file as the printer.
#include "results/chart.h"
#include "ui/dialogs.h"

#include <QSize>

#include <functional>

class QDialog;
class QMimeData;
class QPrinter;

namespace kolvera::ui {

// The chart as shown at `size`, in one piece of clipboard data: an SVG document
// ("image/svg+xml", laid out at `dpi`) and a bitmap of `size` pixels.
QMimeData* chartMimeData(ResultsChart& chart, QSize size, int dpi);
// Replaces the clipboard contents with chartMimeData. Throws KolveraError when the
// picture cannot be made.
void copyChartToClipboard(ResultsChart& chart, QSize size, int dpi);

// The print job name of the chart.
inline constexpr const char* kChartDocName = "Chart1";

// One print job named "Chart1" on `printer` as it is set up: one page, the chart shown
// at `size` fitted into the printable area keeping its proportions. Throws KolveraError
// when the printer cannot be opened or reports an error; an interrupted job is aborted.
void printChart(ResultsChart& chart, QSize size, QPrinter& printer);

} // namespace kolvera::ui
