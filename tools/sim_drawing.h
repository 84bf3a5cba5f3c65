#pragma once
// kolvera-sim's drawing options and the module that serves them.
//
// Everything that needs Qt (--chart, and whatever else draws) lives in a shared module,
// kolvera-sim-drawing.so, which the runner opens only when one of its options is given: a
// numeric run loads no Qt library at all. The runner knows the options' names and usage
// lines without the module (this header is pure); the module supplies the checks of their
// values and the hooks that do the work (tools/sim_chart.h for the chart).
//
// A new drawing option: declare its names and usage lines here (a part of
// drawingOptions()), give it a check and a hook in the module (sim_drawing_module.cpp).
#include "tools/sim.h"

#include <string>
#include <vector>

namespace kolvera::sim {

inline constexpr const char* kChartOption = "--chart";
inline constexpr const char* kSizeOption = "--size";
// The chart file's default size in pixels: the results window's chart at the window's own
// size (the drawing module checks that the two agree).
inline constexpr int kDefaultChartWidth = 1010;
inline constexpr int kDefaultChartHeight = 460;
// "WxH", both whole numbers 1..kMaxChartSide.
inline constexpr int kMaxChartSide = 10000;
bool parseChartSize(const std::string& text, int& width, int& height);

// --chart and --size: names and usage lines, no check or hook.
SimExtension chartOptions();
// --report: its name, usage lines, and that it covers every scenario (tools/sim_report.h).
inline constexpr const char* kReportOption = "--report";
SimExtension reportOptions();
// Every option the module serves, without checks or hooks.
SimExtension drawingOptions();
// Whether the parsed command line gives one of the module's options.
bool needsDrawing(const CommandLine& cl);

// The module's file name and the folders it is looked for in, first found wins: the
// program's own folder (the build tree) and, relative to it, the installed library folder
// (bin/ -> lib/kolvera/).
inline constexpr const char* kDrawingModuleName = "kolvera-sim-drawing.so";
std::vector<std::string> drawingModuleCandidates(const std::string& programDir);

// The module's one entry point (extern "C"): given the interface version the runner was
// built with, it fills `ext` with the options, checks and hooks and returns 0; a module of
// another version returns non-zero and leaves `ext` alone.
inline constexpr int kDrawingInterface = 1;
inline constexpr const char* kDrawingEntry = "kolvera_sim_drawing";
using DrawingEntry = int (*)(int interfaceVersion, SimExtension& ext);

// Opens the module found for a program in `programDir` and fills `ext` from it. On failure
// returns false with a message naming what was looked for and why it failed.
bool loadDrawingModule(const std::string& programDir, SimExtension& ext, std::string& error);

// The folder of the running program (from /proc/self/exe; `argv0`'s folder as a fallback).
std::string programDirectory(const char* argv0);

} // namespace kolvera::sim
