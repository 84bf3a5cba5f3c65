// kolvera-sim's drawing module: the results chart of a finished run (--chart, --size) and
// the report (--report), drawn by the code the results window draws with. It needs no
// display: the drawing runs on Qt's offscreen platform unless QT_QPA_PLATFORM names
// another. The runner opens this module only when a command draws.
#include "core/errors.h"
#include "drawing/chart.h"
#include "drawing/chartexport.h"
#include "drawing/chartrun.h"
#include "drawing/kitsheets.h"
#include "drawing/report.h"
#include "tools/sim/drawing.h"
#include "ui/savefile.h"

#include <QApplication>
#include <QDateTime>
#include <QString>

#include <memory>
#include <ostream>

namespace kolvera::sim {

static_assert(kDefaultChartWidth == ui::kResultsChartWidth &&
                  kDefaultChartHeight == ui::kResultsChartHeight,
              "kolvera-sim's default chart is the results window's chart");

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt notes a missing XDG_RUNTIME_DIR, which a command-line run without a desktop session
// normally lacks and which the drawing does not use; everything else passes on.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
}

// Drawing needs a QApplication (the chart is a graphics widget). Without a platform
// chosen by the user it runs offscreen, so no display is needed or touched. (Windows
// always has its own platform, and windeployqt brings only that one.)
std::unique_ptr<QApplication> makeDrawingApplication() {
    if (QCoreApplication::instance())
        return nullptr;
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    previousHandler = qInstallMessageHandler(messageHandler);
    static int argc = 1;
    static char name[] = "kolvera-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

void drawChart(const ChartDrawing& drawing, std::ostream& err) {
    const ScenarioResult& r = *drawing.run;
    ui::ResultsChart chart;
    const std::string fault = ui::drawFinishedRun(chart, r.scenario, *r.arrays, r.steps, r.dt());
    if (!fault.empty())
        err << "kolvera-sim: " << fault << " in the scaling; the chart shows "
            << ui::scenarioSeriesTitle(r.scenario, 1).toStdString() << " unscaled\n";
    ui::exportChart(chart, ui::pathFromUtf8(drawing.file.path),
                    QSize(drawing.file.width, drawing.file.height));
}

void drawReport(const ReportDrawing& drawing) {
    std::vector<ui::ReportRecord> sections;
    for (const SimRecord& r : *drawing.records) {
        QString source = drawing.typedValues
                             ? QString::fromUtf8("wartości podane w wierszu poleceń")
                             : ui::recordSource(r.origin);
        if (r.line > 0) // a record of a record file: which one
            source += QString::fromUtf8(", wiersz %1").arg(r.line);
        if (!r.name.empty())
            source += QString::fromUtf8(": %1").arg(QString::fromStdString(r.name));
        sections.push_back({r.record, source});
    }
    ui::ReportOptions options;
    options.steps = drawing.steps;
    options.autoSteps = drawing.autoSteps;
    options.answerKey = drawing.answerKey;
    options.ropeLength = drawing.rope;
    options.hoistClasses = drawing.hoistClasses;
    options.made = QDateTime::currentDateTime();
    ui::saveWhole(ui::pathFromUtf8(drawing.path),
                  [&](QIODevice& device) { ui::writeReport(device, sections, options); });
}

void drawKit(const KitDrawing& drawing) {
    const QDateTime made = ui::kitDate();
    const QByteArray sheets = ui::sheetsPdf(*drawing.set, made);
    const QByteArray key = ui::keyPdf(*drawing.set, made);
    drawing.sheets->assign(sheets.constData(), static_cast<std::size_t>(sheets.size()));
    drawing.key->assign(key.constData(), static_cast<std::size_t>(key.size()));
}

void drawCheck(const CheckDrawing& drawing) {
    const QByteArray pdf = ui::checkPdf(*drawing.result, QString(), ui::kitDate());
    drawing.pdf->assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
}

} // namespace

} // namespace kolvera::sim

// The one exported function: dllexport on Windows, default visibility elsewhere.
#ifdef _WIN32
#define KOLVERA_SIM_EXPORT __declspec(dllexport)
#else
#define KOLVERA_SIM_EXPORT __attribute__((visibility("default")))
#endif

extern "C" KOLVERA_SIM_EXPORT int
kolvera_sim_draw(int interfaceVersion, const kolvera::sim::Drawing& drawing, std::ostream& err) {
    using namespace kolvera::sim;
    if (interfaceVersion != kDrawingInterface)
        return kOtherInterface;
    const std::unique_ptr<QApplication> app = makeDrawingApplication();
    try {
        if (const auto* chart = std::get_if<ChartDrawing>(&drawing))
            drawChart(*chart, err);
        else if (const auto* kit = std::get_if<KitDrawing>(&drawing))
            drawKit(*kit);
        else if (const auto* check = std::get_if<CheckDrawing>(&drawing))
            drawCheck(*check);
        else
            drawReport(std::get<ReportDrawing>(drawing));
    } catch (const kolvera::KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
        return kProgramFault;
    }
    return kDone;
}
