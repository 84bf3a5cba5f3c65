// kolvera-sim: runs the results window's computations from the command line. Charts and
// reports are drawn by a module opened only when a command draws, so a numeric run loads
// nothing of Qt.
#include "core/platform.h"
#include "tools/sim/drawing_loader.h"
#include "tools/sim/run.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace kolvera::sim;
    // The same bytes on every system: CSV, JSON and record files keep their own line ends
    // (Windows would otherwise add "\r" before every "\n" written to standard output).
    kolvera::platform::useBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    // UTF-8 arguments, so a Polish file name reaches the record-file reader intact.
    const std::vector<std::string> args = kolvera::platform::commandLineArguments(argc, argv);
    const int status =
        runCommandLine(args, std::cout, std::cerr, moduleDrawer(programDirectory(argv[0])));
    std::cout.flush();
    return status;
}
