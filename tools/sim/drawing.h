#pragma once
// What kolvera-sim asks its drawing module to draw, and the module's one entry point.
//
// Everything that needs Qt lives in a shared module, kolvera-sim-drawing.so, which the
// runner opens only when a command draws (--chart, --report): a numeric run loads no Qt
// library at all. The module receives what the runner already read and ran — the records
// of a report, the finished run of a chart — and reads nothing itself.
#include "analysis/answers.h"
#include "analysis/coursekit.h"
#include "analysis/run.h"
#include "tools/sim/cli.h"
#include "tools/sim/sources.h"

#include <functional>
#include <optional>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace kolvera::sim {

// The report the results window saves ("Zapisz raport..."): every scenario of every record.
struct ReportDrawing {
    std::string path; // .pdf
    const std::vector<SimRecord>* records = nullptr;
    int steps = kDefaultSteps;
    bool autoSteps = false;   // each scenario as long as its dynamics need, `steps` or more
    bool answerKey = false;   // every topic: the teacher's answer key
    bool typedValues = false; // the record's source reads "values given on the command line"
    std::optional<double> rope; // --rope: a sway page after each travel scenario
    // The classes the hoisting start-up's phi2 is compared in (--hoisting-class...).
    HoistFactorChoice hoistClasses;
};

// The results chart of a finished single-scenario run, as the window shows it.
struct ChartDrawing {
    ChartFile file;
    const ScenarioResult* run = nullptr;
};

// The course kit's pages: the task sheets and the key of a set made by the runner, as PDF
// bytes the runner then writes with the set's other files (all or none).
struct KitDrawing {
    const CourseSet* set = nullptr;
    std::string* sheets = nullptr;
    std::string* key = nullptr;
};

// The result of a check as PDF bytes (--summary FILE.pdf).
struct CheckDrawing {
    const CheckResult* result = nullptr;
    std::string* pdf = nullptr;
};

using Drawing = std::variant<ReportDrawing, ChartDrawing, KitDrawing, CheckDrawing>;

// Draws and writes one drawing: kDone, or kProgramFault with the message on `err`.
using Drawer = std::function<int(const Drawing& drawing, std::ostream& err)>;

// The module's entry point (extern "C"), given the interface version the runner was built
// with; a module of another version draws nothing and answers kOtherInterface.
inline constexpr int kDrawingInterface = 3;
inline constexpr int kOtherInterface = 64;
inline constexpr const char* kDrawingEntry = "kolvera_sim_draw";
using DrawingEntry = int (*)(int interfaceVersion, const Drawing& drawing, std::ostream& err);

} // namespace kolvera::sim
