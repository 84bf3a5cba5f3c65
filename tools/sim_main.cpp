// kolvera-sim: runs the results window's computations from the command line.
#include "tools/sim.h"
#ifdef KOLVERA_SIM_CHART
#include "tools/sim_chart.h"
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace kolvera::sim;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef KOLVERA_SIM_CHART
    const SimExtension ext = chartExtension();
    CommandLine cl;
    std::string problem = parseCommandLine(args, cl, ext);
    if (problem.empty())
        problem = checkChartOptions(cl);
    if (!problem.empty()) {
        std::cerr << "kolvera-sim: " << problem << '\n' << usage(ext);
        return 2;
    }
    const int status = execute(cl, std::cout, std::cerr, ext);
#else
    const int status = runCommandLine(args, std::cout, std::cerr);
#endif
    std::cout.flush();
    return status;
}
