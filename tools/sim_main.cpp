// kolvera-sim: runs the results window's computations from the command line. The drawing
// options are served by a module opened only when one of them is given, so a numeric run
// loads nothing of Qt.
#include "tools/sim.h"
#include "tools/sim_drawing.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace kolvera::sim;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    SimExtension ext = drawingOptions();
    CommandLine cl;
    std::string problem = parseCommandLine(args, cl, ext);
    if (problem.empty() && !cl.help && needsDrawing(cl)) {
        std::string error;
        if (!loadDrawingModule(programDirectory(argv[0]), ext, error)) {
            std::cerr << "kolvera-sim: " << error << '\n';
            return 1;
        }
        if (ext.check)
            problem = ext.check(cl);
    }
    if (!problem.empty()) {
        std::cerr << "kolvera-sim: " << problem << '\n' << shortUsage();
        return 2;
    }
    const int status = execute(cl, std::cout, std::cerr, ext);
    std::cout.flush();
    return status;
}
