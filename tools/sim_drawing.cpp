/*
 * Tells the runner which options draw, and opens the shared module that serves them. The option
 * tables built here carry no check or hook, so the command line can be parsed and needsDrawing()
 * answered before Qt is loaded. When a drawing option is given, programDirectory() supplies the
 * folder, loadDrawingModule() tries the candidate paths under it in order, and the module's entry
 * point fills a new table that replaces the runner's.
 */
#include "tools/sim_drawing.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace kolvera::sim {

namespace {

bool parseSide(const std::string& text, int& value) {
    return parseWholeNumber(text, 1, kMaxChartSide, value);
}

// A bare file name gives "." and a file directly under the root gives "/" instead of an empty
// string; "/usr/bin/kolvera-sim" gives "/usr/bin".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

// Splits at the first x of either case, so "1010x460" gives 1010 and 460. Both sides must pass
// before width and height are written: a refused size leaves the caller's values as they were.
bool parseChartSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    int w = 0;
    int h = 0;
    if (!parseSide(text.substr(0, x), w) || !parseSide(text.substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

SimExtension chartOptions() {
    SimExtension ext;
    ext.valueOptions = {kChartOption, kSizeOption};
    ext.usageLines = "  --chart F   also write the chart as the results window shows it after the\n"
                     "              run, to F: .png, .svg or .pdf (a file that cannot be\n"
                     "              written: exit status 1)\n"
                     "  --size WxH  the chart's size in pixels (default " +
                     std::to_string(kDefaultChartWidth) + "x" +
                     std::to_string(kDefaultChartHeight) + ")\n";
    return ext;
}

SimExtension reportOptions() {
    SimExtension ext;
    ext.valueOptions = {kReportOption};
    ext.allScenarioOptions = {kReportOption};
    ext.usageLines =
        "  --report F  also write the report (PDF, A4) of every scenario of the record to F,\n"
        "              as the results window saves it; with --topic all one section per\n"
        "              topic (an answer key). --scenario may then be left out.\n";
    return ext;
}

SimExtension drawingOptions() {
    SimExtension ext;
    addExtension(ext, chartOptions());
    addExtension(ext, reportOptions());
    return ext;
}

// Goes through the same list the parser was given, so an option added to drawingOptions() opens
// the module without a change here. --size alone counts too, which lets the module's check refuse
// it.
bool needsDrawing(const CommandLine& cl) {
    const SimExtension options = drawingOptions();
    return std::any_of(options.valueOptions.begin(), options.valueOptions.end(),
                       [&](const std::string& o) { return cl.extra.count(o) != 0; });
}

std::vector<std::string> drawingModuleCandidates(const std::string& programDir) {
    return {programDir + '/' + kDrawingModuleName,
            programDir + '/' + KOLVERA_SIM_MODULE_RELDIR + '/' + kDrawingModuleName};
}

bool loadDrawingModule(const std::string& programDir, SimExtension& ext, std::string& error) {
    const std::vector<std::string> candidates = drawingModuleCandidates(programDir);
    for (const std::string& path : candidates) {
        // Only a candidate that is not there moves the search on. One that exists but cannot be
        // opened, lacks the entry point or refuses the interface ends it with an error, and the
        // installed module is not tried instead.
        if (access(path.c_str(), F_OK) != 0)
            continue;
        // Opened once for the rest of the run and never closed: Qt does not support being
        // unloaded.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves undefined symbols at load time, so a missing library function is
        // reported here through dlerror() instead of ending the run later at its first call.
        if (!handle) {
            const char* why = dlerror();
            error = "cannot open the drawing module " + path + ": " + (why ? why : "unknown error");
            return false;
        }
        const auto entry = reinterpret_cast<DrawingEntry>(dlsym(handle, kDrawingEntry));
        if (!entry) {
            error = "the drawing module " + path + " has no entry point " + kDrawingEntry;
            return false;
        }
        // Filled apart and moved into ext only after the entry point has returned 0, so the caller
        // keeps its own table on failure.
        SimExtension loaded;
        if (entry(kDrawingInterface, loaded) != 0) {
            error = "the drawing module " + path + " belongs to another version of kolvera-sim";
            return false;
        }
        ext = std::move(loaded);
        return true;
    }
    error = "the drawing module is not installed (looked for";
    for (std::size_t k = 0; k < candidates.size(); ++k)
        error += (k == 0 ? " " : " and ") + candidates[k];
    error += ")";
    return false;
}

std::string programDirectory(const char* argv0) {
    char buffer[PATH_MAX];
    // readlink() adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        return folderOf(std::string(buffer, static_cast<std::size_t>(n)));
    return folderOf(argv0 ? argv0 : "");
}

} // namespace kolvera::sim
