#include "tools/sim/drawing_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <ostream>

namespace kolvera::sim {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::vector<std::string> drawingModuleCandidates(const std::string& programDir) {
    return {programDir + '/' + kDrawingModuleName,
            programDir + '/' + KOLVERA_SIM_MODULE_RELDIR + '/' + kDrawingModuleName};
}

bool loadDrawingModule(const std::string& programDir, Drawer& draw, std::string& error) {
    const std::vector<std::string> candidates = drawingModuleCandidates(programDir);
    for (const std::string& path : candidates) {
        if (access(path.c_str(), F_OK) != 0)
            continue;
        // Opened once for the rest of the run and never closed: Qt does not support being
        // unloaded.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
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

Drawer moduleDrawer(const std::string& programDir) {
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
}

std::string programDirectory(const char* argv0) {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        return folderOf(std::string(buffer, static_cast<std::size_t>(n)));
    return folderOf(argv0 ? argv0 : "");
}

} // namespace kolvera::sim
