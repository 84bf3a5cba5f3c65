#pragma once
// kolvera-sim's chart file (in the drawing module): --chart FILE writes the results chart
// of a single-scenario run as the results window shows it after the same run, as PNG, SVG
// or PDF by the file's extension, at --size WxH pixels (default kDefaultChartWidth x
// kDefaultChartHeight). It needs no display: the drawing runs on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another.
#include "tools/sim_drawing.h"

#include <memory>
#include <string>

class QApplication;

namespace kolvera::sim {

// chartOptions() with their check and the hook that draws and writes the chart.
SimExtension chartExtension();

// What is wrong with --chart / --size on a parsed command line (empty when nothing):
// an unknown extension, a malformed or out-of-range size, --size without --chart,
// --chart with --topic all.
std::string checkChartOptions(const CommandLine& cl);

// The application object drawing needs, on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another; nothing when one exists already.
std::unique_ptr<QApplication> makeDrawingApplication();

} // namespace kolvera::sim
