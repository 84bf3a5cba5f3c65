#pragma once
// Finding and opening kolvera-sim's drawing module (tools/sim/drawing.h): next to the
// program (the build tree, and the Windows layout) or, relative to it, in the installed
// library folder (bin/ -> lib/kolvera/); the first found wins. The system's part (dlopen,
// LoadLibraryW) is the platform seam's (core/platform.h).
#include "tools/sim/drawing.h"

#include <string>
#include <vector>

namespace kolvera::sim {

// "kolvera-sim-drawing.so" on POSIX, "kolvera-sim-drawing.dll" on Windows.
std::string drawingModuleName();
std::vector<std::string> drawingModuleCandidates(const std::string& programDir);

// Opens the module found for a program in `programDir` and sets `draw` to its entry
// point. On failure returns false with a message naming what was looked for and why.
bool loadDrawingModule(const std::string& programDir, Drawer& draw, std::string& error);

// A drawer that opens the module at its first drawing; when that fails, every drawing
// ends with the failure's message and kProgramFault. A build without the module (no Qt,
// as the Windows build made on Linux) says so instead of looking for it.
Drawer moduleDrawer(const std::string& programDir);

// The folder of the running program (from the system; `argv0`'s folder as a fallback).
std::string programDirectory(const char* argv0);

} // namespace kolvera::sim
