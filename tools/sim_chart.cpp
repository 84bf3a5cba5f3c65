/*
 * Adds chart export to the command-line runner as an extension with two hooks. checkChartOptions
 * judges the options and returns a message or an empty string, and writeChart later draws the
 * finished run and saves it. writeChart relies on the check having passed, since it does not test
 * the size again.
 */
#include "tools/sim_chart.h"

#include "core/errors.h"
#include "drawing/chart.h"
#include "drawing/chartexport.h"
#include "drawing/chartrun.h"

#include <QApplication>
#include <QFile>
#include <QString>

#include <memory>
#include <ostream>

namespace kolvera::sim {

// The two pairs of constants are defined separately; changing one alone stops the build here.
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

} // namespace

// Drawing needs a QApplication (the chart is a graphics widget). Without a platform
// chosen by the user it runs offscreen, so no display is needed or touched.
std::unique_ptr<QApplication> makeDrawingApplication() {
    // Qt allows one application object per process. If one exists, the caller gets null and so
    // does not destroy an object it does not own.
    if (QCoreApplication::instance())
        return nullptr;
    // Has to be set before the QApplication is constructed, because Qt picks its platform plugin
    // then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(messageHandler);
    // QApplication keeps a reference to argc and uses argv for its whole life, which goes on after
    // this function returns, so these must be static.
    static int argc = 1;
    static char name[] = "kolvera-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

namespace {

int writeChart(const CommandLine& cl, const ScenarioResult& r, std::ostream& err) {
    const auto chartFile = cl.extra.find(kChartOption);
    if (chartFile == cl.extra.end())
        return 0;
    int width = kDefaultChartWidth;
    int height = kDefaultChartHeight;
    if (const auto size = cl.extra.find(kSizeOption); size != cl.extra.end())
        parseChartSize(size->second, width, height); // checked before the run

    // Declared before the chart so that it is destroyed after it: a widget must not outlive its
    // application.
    const std::unique_ptr<QApplication> app = makeDrawingApplication();
    try {
        ui::ResultsChart chart;
        // A scaling fault is a remark, not a failure: the chart is still exported and the status
        // stays 0.
        const std::string fault =
            ui::drawFinishedRun(chart, r.scenario, *r.arrays, r.steps, r.dt());
        if (!fault.empty())
            err << "kolvera-sim: " << fault << " in the scaling; the chart shows "
                << ui::scenarioSeriesTitle(r.scenario, 1).toStdString() << " unscaled\n";
        ui::exportChart(chart, QFile::decodeName(chartFile->second.c_str()), QSize(width, height));
    } catch (const KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

std::string checkChartOptions(const CommandLine& cl) {
    if (cl.help)
        return {};
    const auto chartFile = cl.extra.find(kChartOption);
    const auto size = cl.extra.find(kSizeOption);
    // Without --chart the options are fine unless --size was given, which would have no effect.
    if (chartFile == cl.extra.end())
        return size == cl.extra.end() ? std::string() : "--size is used only with --chart";
    if (cl.allTopics || !cl.hasScenario)
        return "--chart needs a single topic or --values and a --scenario";
    if (!ui::chartFileFormat(QFile::decodeName(chartFile->second.c_str())))
        return "--chart file must end in .png, .svg or .pdf";
    // The parsed numbers are dropped; here just the verdict counts, and writeChart parses the text
    // again.
    int w = 0;
    int h = 0;
    if (size != cl.extra.end() && !parseChartSize(size->second, w, h))
        return "--size must be WxH, each 1.." + std::to_string(kMaxChartSide) + " pixels";
    return {};
}

SimExtension chartExtension() {
    SimExtension ext = chartOptions();
    ext.check = checkChartOptions;
    ext.afterRun = writeChart;
    return ext;
}

} // namespace kolvera::sim
