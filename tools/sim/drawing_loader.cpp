/*
 * Turns the running program's path into a folder, builds the module's possible paths from it and
 * wraps the module's entry function in a Drawer. In a build with drawing, no module is opened
 * until that Drawer is first called, and its copies then share the one loaded entry. A failed load
 * becomes a message on the error stream and kProgramFault.
 */
#include "tools/sim/drawing_loader.h"

#include "core/platform.h"

#include <memory>
#include <ostream>

namespace kolvera::sim {

namespace {

// The folder part of a path; both separators count (Windows paths use either).
std::string folderOf(const std::string& path) {
    // "kolvera-sim" gives ".", "/opt/bin/kolvera-sim" gives "/opt/bin", and "/kolvera-sim" gives
    // "/", because a separator at index 0 is kept.
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

} // namespace

std::string drawingModuleName() {
    return platform::moduleFileName("kolvera-sim-drawing");
}

std::vector<std::string> drawingModuleCandidates(const std::string& programDir) {
    const std::string name = drawingModuleName();
    return {programDir + '/' + name, programDir + '/' + KOLVERA_SIM_MODULE_RELDIR + '/' + name};
}

bool loadDrawingModule(const std::string& programDir, Drawer& draw, std::string& error) {
    const std::vector<std::string> candidates = drawingModuleCandidates(programDir);
    for (const std::string& path : candidates) {
        // Only a missing file leads on to the next candidate; one that exists but does not open,
        // or lacks the entry, ends the search with its own message.
        if (!platform::pathExists(path))
            continue;
        std::string why;
        void* module = platform::openModule(path, why);
        if (!module) {
            error = "cannot open the drawing module " + path + ": " + why;
            return false;
        }
        const auto entry = reinterpret_cast<DrawingEntry>(platform::moduleFunction(module, kDrawingEntry));
        if (!entry) {
            error = "the drawing module " + path + " has no entry point " + kDrawingEntry;
            return false;
        }
        // The lambda outlives this call, so it holds copies of both. The entry pointer is usable
        // only while the module stays loaded, so the handle is not closed here.
        draw = [entry, path](const Drawing& drawing, std::ostream& err) {
            const int status = entry(kDrawingInterface, drawing, err);
            if (status == kOtherInterface) {
                err << "kolvera-sim: the drawing module " << path
                    << " belongs to another version of kolvera-sim\n";
                return kProgramFault;
            }
            return status;
        };
        return true;
    }
    error = "the drawing module is not installed (looked for";
    for (std::size_t k = 0; k < candidates.size(); ++k)
        error += (k == 0 ? " " : " and ") + candidates[k];
    error += ")";
    return false;
}

Drawer moduleDrawer([[maybe_unused]] const std::string& programDir) {
#ifdef KOLVERA_SIM_WITHOUT_DRAWING
    return [](const Drawing&, std::ostream& err) {
        err << "kolvera-sim: the drawing module is not in this build: charts, reports and "
               "other drawings need a build with Qt; numeric output works\n";
        return kProgramFault;
    };
#else
    // Copying a std::function copies its captures; the shared pointer lets every copy see the same
    // loaded entry. A failed load leaves it empty, so the next drawing tries again.
    const auto loaded = std::make_shared<Drawer>();
    return [programDir, loaded](const Drawing& drawing, std::ostream& err) {
        if (!*loaded) {
            std::string error;
            if (!loadDrawingModule(programDir, *loaded, error)) {
                err << "kolvera-sim: " << error << '\n';
                return kProgramFault;
            }
        }
        return (*loaded)(drawing, err);
    };
#endif
}

std::string programDirectory(const char* argv0) {
    const std::string self = platform::executablePath();
    return folderOf(!self.empty() ? self : (argv0 ? argv0 : ""));
}

} // namespace kolvera::sim
