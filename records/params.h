#pragma once
// The two parameter records, their five module-level instances and InputMode.
// Field order is the order of the entry-form edits, the topic-table rows and storage.
#include <array>
#include <string>

namespace kolvera {

enum class Mechanism { Travel, Hoisting };

// Travel mechanism, 19 values. Units: kg, N, kW, rev/min, m, kg*m^2, mm, N*m, rad.
struct TravelParams {
    double hoistedMass = 0;           // kg
    double hookBlockMass = 0;         // kg
    double trolleyMass = 0;           // kg
    double travelResistance = 0;      // N
    double motorPower = 0;            // kW
    double motorSpeed = 0;            // rev/min
    double gearRatio = 0;             // -
    double gearEfficiency = 0;        // -
    double wheelDiameter = 0;         // m
    double brakeDrumInertia = 0;      // kg*m^2
    double motorInertia = 0;          // kg*m^2
    double motorCouplingInertia = 0;  // kg*m^2
    double shaftCoupling1Inertia = 0; // kg*m^2
    double shaftCoupling2Inertia = 0; // kg*m^2
    double shaftDiameter = 0;         // mm
    double shaftLength = 0;           // mm
    double brakeTorque = 0;           // N*m
    double reducedBacklash = 0;       // rad
    double wheelMass = 0;             // kg

    static constexpr int kFieldCount = 19;
    // Field i (0-based) in storage order.
    double& field(int i);
    double field(int i) const;
};

// Hoisting mechanism, 25 values.
struct HoistParams {
    double hoistedMass = 0;          // kg
    double hookBlockMass = 0;        // kg
    double liftHeight = 0;           // m
    double pulleyRatio = 0;          // -
    double pulleyEfficiency = 0;     // -
    double ropeDiameter = 0;         // mm
    double ropeSection = 0;          // mm^2
    double drumDiameter = 0;         // m
    double motorPower = 0;           // kW
    double motorSpeed = 0;           // rev/min
    double motorInertia = 0;         // kg*m^2
    double brakeCouplingInertia = 0; // kg*m^2
    double gearZ1Inertia = 0;        // kg*m^2
    double gearZ2Inertia = 0;        // kg*m^2
    double gearZ3Inertia = 0;        // kg*m^2
    double gearZ4Inertia = 0;        // kg*m^2
    double drumCouplingInertia = 0;  // kg*m^2
    double drumInertia = 0;          // kg*m^2
    double stage1Ratio = 0;          // -
    double stage2Ratio = 0;          // -
    double stage1Efficiency = 0;     // -
    double stage2Efficiency = 0;     // -
    double drumEfficiency = 0;       // -
    double brakingTorque = 0;        // N*m
    double slack = 0;                // m

    static constexpr int kFieldCount = 25;
    double& field(int i);
    double field(int i) const;
};

// One record of either mechanism, as a file, the runner or a study carries it: only the
// record of `mechanism` is meaningful.
struct MechanismRecord {
    Mechanism mechanism = Mechanism::Travel;
    TravelParams travel;
    HoistParams hoist;

    int fieldCount() const;
    double& field(int i);
    double field(int i) const;
};

inline int fieldCount(Mechanism m) {
    return m == Mechanism::Travel ? TravelParams::kFieldCount : HoistParams::kFieldCount;
}

// Module-level instances, all zero at program start.
extern TravelParams TravelKeyboardParams;
extern TravelParams TravelTopicParams;
extern TravelParams TravelWorkParams;
extern HoistParams HoistKeyboardParams;
extern HoistParams HoistWorkParams;

// Where the record held by an instance came from, for what the program writes about it
// (reports): a topic of the built-in table (topic 1..20), a record file read into an
// entry form and stored unchanged (file: its name), or the keyboard (neither).
struct RecordOrigin {
    int topic = 0;
    std::string file; // UTF-8 file name without its folder
};
// Set with the records they describe: the topic dialogs on "OK" (TravelTopicOrigin,
// HoistWorkOrigin), the entry forms on "OK" (the keyboard ones) and the working-record
// copy (the work ones, from the origin of the instance it copies).
extern RecordOrigin TravelKeyboardOrigin;
extern RecordOrigin TravelTopicOrigin;
extern RecordOrigin TravelWorkOrigin;
extern RecordOrigin HoistKeyboardOrigin;
extern RecordOrigin HoistWorkOrigin;

// Which mechanism the results window charts and where its record comes from; each
// value keeps the program's own number.
enum class InputModeValue : int {
    TravelTopic = 0,    // set by the travel topic dialog
    TravelKeyboard = 1, // the travel entry form
    HoistTopic = 2,     // the hoisting topic dialog
    HoistKeyboard = 3,  // the hoisting entry form
    None = 10,          // the results window's "&Zamknij": no mechanism
};
// TravelTopic at program start.
extern InputModeValue InputMode;

inline bool isTravelMode(InputModeValue mode) {
    return mode == InputModeValue::TravelTopic || mode == InputModeValue::TravelKeyboard;
}
inline bool isHoistMode(InputModeValue mode) {
    return mode == InputModeValue::HoistTopic || mode == InputModeValue::HoistKeyboard;
}

// The working-record copy made when the results window goes from hidden to shown:
// TravelTopic topic->work, TravelKeyboard and HoistKeyboard keyboard->work; HoistTopic
// copies nothing (the hoisting topic dialog wrote the work record itself), nor does None.
void copyWorkingRecord(InputModeValue mode);

} // namespace kolvera
