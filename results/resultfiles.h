#pragma once
// The results window's files: the shown run's data ("Zapisz dane..."), the chart as
// shown ("Zapisz wykres...") and the report ("Zapisz raport..."). Each is chosen in a
// save dialog and written whole or not at all (ui/savefile.h); a failure throws
// KolveraError with a message naming the file and the reason, which the window's
// handler boundary shows in the error box, and nothing else changes.
//
// The dialogs run through runDialog (ui/dialogs.h), so a test can stand in for
// the user: it receives the QFileDialog, selects a file (and a filter) and accepts.
#include "drawing/chartexport.h"
#include "drawing/report.h"

#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace kolvera::ui {

// Study: the parameter window's study table ("Zapisz badanie...").
enum class ResultFileKind { Data, Chart, Report, Study };

struct SaveTarget {
    QString path;                                  // with the extension of its type
    ChartFileFormat format = ChartFileFormat::Png; // of a chart: by the chosen filter
};

// The save dialog of `kind` (object names SaveDialog1 to SaveDialog4), offering
// "przebieg.csv", "wykres.png", "raport.pdf" or "badanie.csv" (translated). It starts
// where every file dialog of the program starts (fileDialogFolder(), ui/dialogs.h) and
// remembers the folder chosen. Nothing when the user cancels. A name typed without the
// extension of the chosen type gets it.
std::optional<SaveTarget> askSaveTarget(QWidget* parent, ResultFileKind kind);

// Writes one of the three files. KolveraError ("Nie można zapisać pliku „<path>”:
// <reason>") when it cannot be written.
// The run's table (runTableCsv); `dt` is the run's time step [s].
void saveRunData(const QString& path, Scenario s, const ResultArrays& r, int steps, double dt);
// Text made whole in memory (a CSV table).
void saveTextFile(const QString& path, const std::string& text);
// The chart is saved by exportChart (drawing/chartexport.h).
void saveReportFile(const QString& path, const std::vector<ReportRecord>& records,
                    const ReportOptions& options);

} // namespace kolvera::ui
