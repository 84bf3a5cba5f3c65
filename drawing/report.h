#pragma once
// The printable report of a design task: a PDF, A4 portrait, in the interface's language
// (Polish from kolvera-sim, which loads no catalogue; numbers keep the decimal comma in
// both). For each record:
// a page with the heading ("Kolvera 1.0", the mechanism, date and time), where the data
// came from and the table of the 19 or 25 input values; then a page per scenario of the
// mechanism: its chart as the results window draws it (the window's colours and
// gradient, all three series, Series1 scaled), the coefficient list and the six extremes
// written as the window's readouts write them, or the floating-point fault that ended
// the scenario, and the table "Wskaźniki dynamiczne" with its verdict sentence (the chart
// marks the peak of Series1 and its steady value); a hoisting start-up adds the hoist load
// factor of the crane standard's classes to that table, with its sentences. With a rope length, each travel
// scenario's page is followed by a page of the load's sway: its chart, the table
// "Kołysanie ładunku" and its sentences. An answer key starts with a summary page per
// mechanism. Pages are numbered.
//
// The scenarios are run on the pure core (runScenario) with arrays of the report's own
// and drawn on a chart of the report's own, so making a report changes nothing the
// results window shows or holds. The results window ("Zapisz raport...") and kolvera-sim
// (--report) both write it with writeReport.
#include "drawing/chart.h"
#include "records/params.h"
#include "analysis/hoistfactor.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QIODevice;

namespace kolvera::ui {

// One record of a report and where it came from, as the report says it
// ("temat zadania nr 5", "plik „dane.csv”", "dane z klawiatury").
struct ReportRecord {
    MechanismRecord record;
    QString source;
};
QString recordSource(const RecordOrigin& origin);

struct ReportOptions {
    int steps = 100; // integration steps of every scenario (the window's StepCount)
    // Each scenario as long as its dynamics need: `steps` or more, the smallest multiple
    // of 100 that covers (up to 100000); each page and key row says the steps it used.
    bool autoSteps = false;
    // A teacher's answer key (every topic): the report starts with one summary page per
    // mechanism, a row per record and scenario with its steps, dt, max1, the dynamic factor,
    // the period and the verdict; for hoisting also a table of the standard's phi2 against the
    // simulated one.
    bool answerKey = false;
    ChartLook look;
    QDateTime made; // shown in the heading
    // The rope length [m] of the sway pages; none: no sway pages.
    std::optional<double> ropeLength;
    // The crane standard's classes the hoisting start-up's phi2 is compared in (its rows
    // follow the dynamics table; the answer key adds a table of them).
    HoistFactorChoice hoistClasses;
};

// Pages of a report: the answer key's summary pages (hoisting two: the phi2 of the
// standard on the second), then per record one for the input
// and one per scenario, and with `sway` one more per travel scenario.
int reportPageCount(const std::vector<ReportRecord>& records, bool answerKey = false,
                    bool sway = false);

// Writes the report as PDF into `device`. A floating-point fault of a scenario is shown
// in the report in place of its results; nothing is thrown for it. Throws KolveraError
// when the PDF cannot be made.
void writeReport(QIODevice& device, const std::vector<ReportRecord>& records,
                 const ReportOptions& options);

} // namespace kolvera::ui
