/*
 * Puts the check and the writing hook of --report on the table from reportOptions(). The check
 * looks at the parsed command line before anything runs; the hook turns each record it is given
 * into a section with a note of where its values came from, and draws all sections into one PDF.
 * The application object must outlive the drawing, so the hook creates it first and holds it until
 * it returns.
 */
#include "tools/sim_report.h"

#include "core/errors.h"
#include "drawing/report.h"
#include "tools/sim_chart.h"
#include "ui/savefile.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <ostream>

namespace kolvera::sim {

namespace {

int writeReportFile(const CommandLine& cl, const std::vector<SimRecord>& records,
                    std::ostream& err) {
    const auto file = cl.extra.find(kReportOption);
    // The module's table carries this hook even when only --chart was given; there is then nothing
    // to write.
    if (file == cl.extra.end())
        return 0;
    const std::unique_ptr<QApplication> app = makeDrawingApplication();
    std::vector<ui::ReportRecord> sections;
    for (const SimRecord& r : records) {
        QString source = cl.hasValues ? QString::fromUtf8("wartości podane w wierszu poleceń")
                                      : ui::recordSource(r.origin);
        if (r.line > 0) // a record of a record file: which one
            source += QString::fromUtf8(", wiersz %1").arg(r.line);
        if (!r.name.empty())
            source += QString::fromUtf8(": %1").arg(QString::fromStdString(r.name));
        sections.push_back({r.record, source});
    }
    ui::ReportOptions options;
    options.steps = cl.steps;
    options.answerKey = cl.allTopics; // every topic: the teacher's answer key
    options.made = QDateTime::currentDateTime();
    try {
        ui::saveWhole(QFile::decodeName(file->second.c_str()),
                      [&](QIODevice& device) { ui::writeReport(device, sections, options); });
    } catch (const KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

std::string checkReportOptions(const CommandLine& cl) {
    const auto file = cl.extra.find(kReportOption);
    if (cl.help || file == cl.extra.end())
        return {};
    // suffix() is the part after the last dot and is compared in lower case: "wynik.PDF" passes,
    // "wynik.pdf.txt" does not.
    if (QFileInfo(QFile::decodeName(file->second.c_str())).suffix().toLower() !=
        QLatin1String("pdf"))
        return "--report file must end in .pdf";
    return {};
}

SimExtension reportExtension() {
    SimExtension ext = reportOptions();
    ext.check = checkReportOptions;
    ext.onRecords = writeReportFile;
    return ext;
}

} // namespace kolvera::sim
