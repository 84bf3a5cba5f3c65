// The drawing module's entry point: every option of drawingOptions() with its check and
// hook. The runner opens this module only when one of those options is given.
#include "tools/sim_chart.h"
#include "tools/sim_report.h"

extern "C" __attribute__((visibility("default"))) int
kolvera_sim_drawing(int interfaceVersion, kolvera::sim::SimExtension& ext) {
    using namespace kolvera::sim;
    if (interfaceVersion != kDrawingInterface)
        return 1;
    SimExtension all;
    addExtension(all, chartExtension());
    addExtension(all, reportExtension());
    ext = std::move(all);
    return 0;
}
