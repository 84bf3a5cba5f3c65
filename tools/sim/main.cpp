// kolvera-sim: runs the results window's computations from the command line. Charts and
// reports are drawn by a module opened only when a command draws, so a numeric run loads
// nothing of Qt.
#include "tools/sim/drawing_loader.h"
#include "tools/sim/run.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace kolvera::sim;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status =
        runCommandLine(args, std::cout, std::cerr, moduleDrawer(programDirectory(argv[0])));
    std::cout.flush();
    return status;
}
