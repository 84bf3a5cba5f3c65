#pragma once
// Notes on implausible data and the program's own account of a run that faulted. Neither
// ever stops a run: the record runs as it is, and the notes and the explanation stand
// beside its figures (the dynamics window, the report, kolvera-sim's JSON). Pure: no Qt.
//
// A note names the field by its entry-form label and gives the value as typed, e.g.
// "Sprawnosc reduktora = 1,5: sprawność nie może przekraczać 1."
#include "core/texts.h"
#include "records/params.h"
#include "model/scenario.h"

#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

enum class NoteKind {
    EfficiencyAboveOne,    // an efficiency > 1
    EfficiencyNotPositive, // an efficiency <= 0
    Zero,                  // a quantity that must be positive (mass of the trolley,
                           // diameter, length, section, speed, power, ratio) is 0
    Negative,              // a quantity that cannot be negative is
    BrakeTorqueZero,       // the brake's torque is 0: nothing brakes mass 1
    Overdamped,            // damping ratio >= 1: the model does not vibrate
    ZeroStep,              // dt = 0: the run's time stands still
    CoarseStep,            // dt longer than a tenth of the undamped period
    Mass2Reverses,         // travel braking: the trolley stopped, the model drives it back
};

struct FigureNote {
    NoteKind kind = NoteKind::Zero;
    Mechanism mechanism = Mechanism::Travel;
    int field = -1;    // the record's field (0-based) the note is about; -1 for the run
    double value = 0;  // the field's value, or the run's: zeta, dt [s], the stop time [s]
    double other = 0;  // CoarseStep: the undamped period [s]
};

// The notes on a record's fields, in field order: efficiencies outside (0, 1]; a mass of
// the trolley, diameter, length, section, speed, power or ratio that is 0 or negative; any
// other mass, an inertia, a resistance, a backlash or slack that is negative (0 is a part
// left out of the model, as several built-in topics do); a brake torque of 0.
std::vector<FigureNote> recordNotes(const MechanismRecord& r);

// The note as a sentence in the reader's language.
std::string noteText(const FigureNote& n, TextLookup lookup = polishText);
// The note's key for kolvera-sim's JSON ("efficiency-above-one", ...).
std::string_view noteKey(NoteKind k);
// The field's entry-form label without trailing blanks, in the reader's language.
std::string fieldLabel(Mechanism m, int field, TextLookup lookup = polishText);

// Why a run of scenario `s` on `r` faulted, in the program's words, naming the field where
// it can: a division by zero (which input is 0), a negative inertia or mass under the
// natural frequency's square root, travel braking whose brake decelerates mass 1 less than
// the resistance decelerates mass 2 (the backlash cannot close), a negative backlash or
// slack, an unstable step. Empty when the cause cannot be told from the record (the fault's
// own message then stands alone). The checks follow the order of the model's computation,
// so the first that holds is the fault the run met.
std::string explainRunFault(Scenario s, const MechanismRecord& r, TextLookup lookup = polishText);

} // namespace kolvera
