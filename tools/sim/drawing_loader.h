#pragma once
// Finding and opening kolvera-sim's drawing module (tools/sim/drawing.h): next to the
// program (the build tree) or, relative to it, in the installed library folder
// (bin/ -> lib/kolvera/); the first found wins.
#include "tools/sim/drawing.h"

#include <string>
#include <vector>

namespace kolvera::sim {

inline constexpr const char* kDrawingModuleName = "kolvera-sim-drawing.so";
std::vector<std::string> drawingModuleCandidates(const std::string& programDir);

// Opens the module found for a program in `programDir` and sets `draw` to its entry
// point. On failure returns false with a message naming what was looked for and why.
bool loadDrawingModule(const std::string& programDir, Drawer& draw, std::string& error);

// A drawer that opens the module at its first drawing; when that fails, every drawing
// ends with the failure's message and kProgramFault.
Drawer moduleDrawer(const std::string& programDir);

// The folder of the running program (from /proc/self/exe; `argv0`'s folder as a fallback).
std::string programDirectory(const char* argv0);

} // namespace kolvera::sim
