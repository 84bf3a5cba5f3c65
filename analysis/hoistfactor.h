#pragma once
// The hoist load factor phi2 of the crane standards set beside the one the hoisting
// start-up simulates. A hoisting-drive design ends by choosing its design load: the
// weight times phi2. The standards give phi2 by the hoisting class of the crane and the
// characteristic hoisting speed v_h, which the hoist drive class takes from the record;
// the start-up run gives the rope force's peak over the weight S2 (the static factor of
// analysis/dynamics.h), the phi2 the model shows. Pure: no Qt.
//
// The dynamics window, the report, the parameter window's study and kolvera-sim take the
// figures, their rows and the verdict sentence from here.
//
// Units: speeds in m/s (v_h of the hook; the model's own rope speed at the drum where
// said), beta2 in s/m, the factors without a unit.
#include "core/texts.h"
#include "records/params.h"
#include "model/hoist.h"
#include "analysis/dynamics.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

// The hoisting class of the crane: the stiffer the crane and its supports, the higher
// the class (and the larger the jerk the load feels when it is lifted off).
enum class HoistingClass { HC1, HC2, HC3, HC4 };

// The hoist drive class: how the drive takes the load off the ground.
enum class HoistDriveClass {
    HD1, // no creep speed, or the load may be lifted at full speed: v_h = v_h,max
    HD2, // a creep speed the operator may select: v_h = v_h,CS
    HD3, // the creep speed is held until the load lifts: v_h = v_h,CS
    HD4, // stepless speed control: v_h = 0.5 v_h,max
    HD5, // the speed at lift-off is controlled down to zero: v_h = 0
};

// One row of the standards' table: phi2 = phi2Min + beta2 v_h.
struct HoistingClassRow {
    HoistingClass hoistingClass;
    const char* name; // "HC1"...
    double beta2;     // s/m
    double phi2Min;   // -
};

// The values of EN 13001-2 (the same in EN 1991-3 for crane runways), the only place in
// the program that holds them.
inline constexpr std::array<HoistingClassRow, 4> kHoistingClasses{{
    {HoistingClass::HC1, "HC1", 0.17, 1.05},
    {HoistingClass::HC2, "HC2", 0.34, 1.10},
    {HoistingClass::HC3, "HC3", 0.51, 1.15},
    {HoistingClass::HC4, "HC4", 0.68, 1.20},
}};

struct HoistDriveClassRow {
    HoistDriveClass driveClass;
    const char* name;        // "HD1"...
    const char* description; // one line, Polish, marked for translation
    bool needsCreepSpeed;    // v_h is the creep speed the user gives
};
extern const std::array<HoistDriveClassRow, 5> kHoistDriveClasses;

const HoistingClassRow& hoistingClassRow(HoistingClass c);
const HoistDriveClassRow& hoistDriveClassRow(HoistDriveClass d);
// The class named "HC2" or "hc2" (likewise "HD1"); none for any other text.
std::optional<HoistingClass> hoistingClassNamed(std::string_view name);
std::optional<HoistDriveClass> hoistDriveClassNamed(std::string_view name);

// What the user chose. The creep speed v_h,CS [m/s, of the hook] has no default: a drive
// class that needs it has no standard phi2 until it is given.
struct HoistFactorChoice {
    HoistingClass hoistingClass = HoistingClass::HC2;
    HoistDriveClass driveClass = HoistDriveClass::HD1;
    std::optional<double> creepSpeed;

    bool operator==(const HoistFactorChoice&) const = default;
};

// A creep speed the program takes: above 0 (0 is drive class HD5) and finite.
inline bool isCreepSpeed(double v) {
    return v > 0 && std::isfinite(v);
}

// The choice of the dynamics window, remembered while the program runs; the report and
// the parameter window's study read it.
extern HoistFactorChoice HoistFactorSettings;

// The hook's steady hoisting speed v_h,max [m/s] at the rated motor speed. The drum turns
// at n / (60 i) rev/s (n the motor speed [rev/min], i the two stages' total ratio), so the
// rope runs onto it at v = pi D n / (60 i) (D the drum diameter [m]), the model's rated
// rope speed at the drum (computeRatedRopeSpeed); the pulley block of ratio u moves the
// hook u times slower: v_h,max = v / u. Throws FloatingPointError.
double maxHookSpeed(const HoistParams& p);

// v_h [m/s] of the drive class: HD1 v_h,max, HD2 and HD3 the creep speed, HD4 half of
// v_h,max, HD5 0. None for HD2 or HD3 without a creep speed.
std::optional<double> characteristicHoistSpeed(HoistDriveClass d, double vhMax,
                                               std::optional<double> creepSpeed);

// phi2 = phi2,min + beta2 v_h of the hoisting class. Throws FloatingPointError.
double standardPhi2(HoistingClass c, double vh);

// The dynamic factor of an undamped rope taken up at full speed with the load resting on
// the ground and the drive unyielding: the rope's stretch x grows from 0 under a rope end
// moving at v, the load lifts off at k x = S2 and then swings about the static stretch
// S2 / k with the speed amplitude v, so the peak force is S2 + v sqrt(k m2) (energy:
// m2 v^2 / 2 = k a^2 / 2 for the amplitude a of the stretch beyond the static one), and
//   phi2 = 1 + v sqrt(k m2) / S2.
// In the model's own coordinate (the rope at the drum; drive-form k [N/m], m2 [kg],
// S2 [N]) with v the rated rope speed at the drum [m/s]. For the hook the same number is
// 1 + v_h / sqrt(g delta), delta the static stretch of the hook's suspension: the pulley
// ratio cancels. Throws FloatingPointError.
double rigidTakeUpFactor(const HoistCoefficients& drive, double ropeSpeed);

// Why the simulated phi2 has no value.
enum class SimulatedPhi2Gap {
    None,
    Fault,        // the static factor's computation faulted (`phi2Simulated.fault`)
    NoStaticLoad, // the weight S2 is not positive: no factor over it
    TooShort,     // the run does not cover its dynamics: its peak may not be the largest
    NotStartUp,   // a braking run: only the start-up lifts the load off
};

// The comparison for one hoisting start-up run.
struct HoistFactor {
    HoistFactorChoice choice;
    DynamicQuantity vhMax;          // m/s, the hook at the rated motor speed
    DynamicQuantity vh;             // m/s, the characteristic hoisting speed
    DynamicQuantity phi2Standard;   // -, phi2,min + beta2 v_h
    DynamicQuantity phi2Simulated;  // -, the start-up's rope force peak over S2
    DynamicQuantity phi2Estimate;   // -, 1 + v sqrt(k m2) / S2
    bool creepSpeedMissing = false; // HD2 or HD3 without a creep speed
    SimulatedPhi2Gap simulatedGap = SimulatedPhi2Gap::None;
    // The run's coverage, for the steps a run too short needs (none: not judged).
    std::optional<Coverage> coverage;
    // Whether the standard's phi2 covers the simulated one (phi2Standard >= phi2Simulated),
    // and the margin phi2Standard / phi2Simulated - 1 (negative when it does not cover);
    // none without both factors.
    std::optional<bool> covers;
    std::optional<double> margin;
};

// The comparison for the start-up run of `p` whose dynamics are `d`, with the classes of
// `choice`. The simulated phi2 is taken only from a run that covers its dynamics: in a
// shorter one the rope force may still rise after the run's end, so its peak is no
// result and there is no verdict. Never throws for a fault: a faulted quantity is none
// with its message.
HoistFactor computeHoistFactor(const HoistParams& p, const RunDynamics& d,
                               const HoistFactorChoice& choice);
// The same for a run of scenario `s`: the start-up's as above; for a braking run the
// standard's phi2 and the estimate alone (the simulated phi2 none, NotStartUp), since only
// the start-up takes the load off the ground. `d` is read for the start-up only.
HoistFactor hoistFactorOfRun(const HoistParams& p, Scenario s, const RunDynamics& d,
                             const HoistFactorChoice& choice);

// ---------------------------------------------------------------- shown texts

// "HC2, HD1".
std::string hoistClassesText(const HoistFactorChoice& c);
// A hoisting class as a list shows it: "HC2: β2 = 0,34 s/m, φ2,min = 1,1".
std::string hoistingClassItem(HoistingClass c, TextLookup lookup = polishText);
// A drive class as a list shows it: "HD1: bez biegu pełzającego ...".
std::string hoistDriveClassItem(HoistDriveClass d, TextLookup lookup = polishText);

// The rows after the table "Wskaźniki dynamiczne" of a hoisting start-up: the classes,
// v_h,max, v_h, phi2 of the standard, of the simulation and the estimate, whether the
// standard's covers the simulated one and the margin.
std::vector<DynamicsRow> hoistFactorRows(const HoistFactor& f, TextLookup lookup = polishText);
inline constexpr std::size_t kPhi2StandardRow = 3;
inline constexpr std::size_t kPhi2SimulatedRow = 4;
inline constexpr std::size_t kPhi2EstimateRow = 5;
inline constexpr std::size_t kPhi2CoversRow = 6;
inline constexpr std::size_t kHoistFactorRowCount = 8;

// The verdict in one sentence, e.g. "φ2 według normy = 1,17 (HC2, HD1, v_h = 0,22 m/s) nie
// pokrywa obliczonego 1,36: przyjęte obciążenie obliczeniowe jest za małe o 16 %." (the
// shortfall phi2Simulated / phi2Standard - 1: what the design load lacks), or "... pokrywa
// obliczony 1,26 (zapas 8 %)." (the margin); or why there is no verdict.
std::string hoistFactorSentence(const HoistFactor& f, TextLookup lookup = polishText);
// The estimate in one sentence, for where the difference comes from.
std::string hoistEstimateSentence(const HoistFactor& f, TextLookup lookup = polishText);
// The verdict in a word or two for a table cell: "pokrywa", "nie pokrywa" or "brak".
std::string hoistCoversText(const HoistFactor& f, TextLookup lookup = polishText);

} // namespace kolvera
