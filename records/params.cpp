/*
 * Gives the parameter records access by field number and holds the instances the program shares.
 * Two tables of member pointers translate an index into a struct member, and the field() methods
 * check the index before using them. MechanismRecord adds the choice between the two records.
 * copyWorkingRecord moves a keyboard or topic record into the work instance of its mechanism,
 * parameters and origin together, according to the mode it is given.
 */
#include "records/params.h"

#include <stdexcept>

namespace kolvera {

namespace {

// Storage order of the fields; index 0 is field 1 of the entry form and topic table.
constexpr double TravelParams::*kTravelFields[TravelParams::kFieldCount] = {
    &TravelParams::hoistedMass,
    &TravelParams::hookBlockMass,
    &TravelParams::trolleyMass,
    &TravelParams::travelResistance,
    &TravelParams::motorPower,
    &TravelParams::motorSpeed,
    &TravelParams::gearRatio,
    &TravelParams::gearEfficiency,
    &TravelParams::wheelDiameter,
    &TravelParams::brakeDrumInertia,
    &TravelParams::motorInertia,
    &TravelParams::motorCouplingInertia,
    &TravelParams::shaftCoupling1Inertia,
    &TravelParams::shaftCoupling2Inertia,
    &TravelParams::shaftDiameter,
    &TravelParams::shaftLength,
    &TravelParams::brakeTorque,
    &TravelParams::reducedBacklash,
    &TravelParams::wheelMass,
};

// The order must stay that of the captions, because both are addressed by the same index. A
// missing entry would still compile and leave a null member pointer at the end.
constexpr double HoistParams::*kHoistFields[HoistParams::kFieldCount] = {
    &HoistParams::hoistedMass,
    &HoistParams::hookBlockMass,
    &HoistParams::liftHeight,
    &HoistParams::pulleyRatio,
    &HoistParams::pulleyEfficiency,
    &HoistParams::ropeDiameter,
    &HoistParams::ropeSection,
    &HoistParams::drumDiameter,
    &HoistParams::motorPower,
    &HoistParams::motorSpeed,
    &HoistParams::motorInertia,
    &HoistParams::brakeCouplingInertia,
    &HoistParams::gearZ1Inertia,
    &HoistParams::gearZ2Inertia,
    &HoistParams::gearZ3Inertia,
    &HoistParams::gearZ4Inertia,
    &HoistParams::drumCouplingInertia,
    &HoistParams::drumInertia,
    &HoistParams::stage1Ratio,
    &HoistParams::stage2Ratio,
    &HoistParams::stage1Efficiency,
    &HoistParams::stage2Efficiency,
    &HoistParams::drumEfficiency,
    &HoistParams::brakingTorque,
    &HoistParams::slack,
};

// The tables are plain arrays without a range check of their own, so each field() calls this
// first. With a count of 25, indices 0 to 24 pass.
void checkIndex(int i, int count) {
    if (i < 0 || i >= count)
        throw std::out_of_range("parameter field index out of range");
}

} // namespace

// Returns a reference into this record, so callers can assign through it; the const form returns a
// copy of the value.
double& TravelParams::field(int i) {
    checkIndex(i, kFieldCount);
    return this->*kTravelFields[i];
}

double TravelParams::field(int i) const {
    checkIndex(i, kFieldCount);
    return this->*kTravelFields[i];
}

double& HoistParams::field(int i) {
    checkIndex(i, kFieldCount);
    return this->*kHoistFields[i];
}

double HoistParams::field(int i) const {
    checkIndex(i, kFieldCount);
    return this->*kHoistFields[i];
}

TravelParams TravelKeyboardParams;
TravelParams TravelTopicParams;
TravelParams TravelWorkParams;
HoistParams HoistKeyboardParams;
HoistParams HoistWorkParams;

InputModeValue InputMode = InputModeValue::TravelTopic;

int MechanismRecord::fieldCount() const {
    // The qualification is needed: inside the class the member name hides the free function, and
    // an unqualified call with an argument would not compile.
    return kolvera::fieldCount(mechanism);
}

double& MechanismRecord::field(int i) {
    // The valid range depends on the mechanism: index 20 is a hoisting field but throws
    // std::out_of_range for travel.
    return mechanism == Mechanism::Travel ? travel.field(i) : hoist.field(i);
}

double MechanismRecord::field(int i) const {
    return mechanism == Mechanism::Travel ? travel.field(i) : hoist.field(i);
}

RecordOrigin TravelKeyboardOrigin;
RecordOrigin TravelTopicOrigin;
RecordOrigin TravelWorkOrigin;
RecordOrigin HoistKeyboardOrigin;
RecordOrigin HoistWorkOrigin;

// Copies by value, so later changes to the source instance do not reach the work record until the
// next call. The global InputMode is not read here; the caller passes the mode.
void copyWorkingRecord(InputModeValue mode) {
    switch (mode) {
    case InputModeValue::TravelTopic:
        TravelWorkParams = TravelTopicParams;
        // The origin is copied with the values, otherwise a report could attribute them to the
        // previous record's topic or file.
        TravelWorkOrigin = TravelTopicOrigin;
        break;
    case InputModeValue::TravelKeyboard:
        TravelWorkParams = TravelKeyboardParams;
        TravelWorkOrigin = TravelKeyboardOrigin;
        break;
    case InputModeValue::HoistKeyboard:
        HoistWorkParams = HoistKeyboardParams;
        HoistWorkOrigin = HoistKeyboardOrigin;
        break;
    case InputModeValue::HoistTopic: // the hoisting topic dialog wrote HoistWorkParams
    case InputModeValue::None:
        break;
    }
}

} // namespace kolvera
