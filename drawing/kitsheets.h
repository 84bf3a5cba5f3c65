#pragma once
// The course kit's pages, PDF, A4 portrait, in the interface's language (kolvera-sim's
// stay Polish):
//   - the task sheets: one page per student with the title line the teacher typed, the
//     student's ID and name, the set's and the variant's codes, the data table with the
//     entry form's labels and units, the scenarios and the step count to use (the results
//     window's slider position), and an answer grid of the figures to hand in;
//   - the key: a page describing the set (base, spread, fields, seed, steps, tolerances),
//     then per student and scenario each figure with its tolerance and the range of
//     answers taken as correct;
//   - the result of a check: per student correct / all and the percentage.
// Each is made in memory and returned whole; the caller writes the files together
// (core/folderwrite.h, ui/savefile.h). Their date is kitDate(): with SOURCE_DATE_EPOCH
// set, that instant, written into the PDF too, so a set made again from the same inputs is
// the same bytes.
#include "analysis/answers.h"
#include "analysis/coursekit.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kolvera::ui {

// The instant the kit's pages carry: SOURCE_DATE_EPOCH (seconds since 1970, UTC) when the
// environment sets it to a whole number, else now (local time).
QDateTime kitDate();

// `progress` is asked after each page (false cancels: KitCancelled).
QByteArray sheetsPdf(const CourseSet& set, const QDateTime& made, const KitProgress& progress = {});
QByteArray keyPdf(const CourseSet& set, const QDateTime& made);
// `title`: a line above the table (the set's title when the teacher gives it again).
QByteArray checkPdf(const CheckResult& result, const QString& title, const QDateTime& made);

// The PDF's /CreationDate set to `made` (UTC), keeping the file's length: Qt writes the
// moment the file was made, which would make two makings of one set differ.
QByteArray withPdfDate(QByteArray pdf, const QDateTime& made);

// The text a sheet gives for the step count: "12 (1200 kroków)" as a slider position, or
// the count and kolvera-sim's option when the slider cannot reach it.
QString stepsInstruction(int steps);

} // namespace kolvera::ui
