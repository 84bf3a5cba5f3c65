#include "analysis/notes.h"

#include "core/errors.h"
#include "records/labels.h"
#include "model/hoist.h"
#include "model/runs.h"
#include "model/travel.h"
#include "analysis/dynamics.h"
#include "analysis/series.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace kolvera {

namespace {

// What a field may hold for the model to describe a real mechanism.
enum class Rule {
    Efficiency,  // in (0, 1]
    Positive,    // > 0: the model divides by it or it sets the scale of the motion
    NonNegative, // >= 0: 0 leaves the part out of the model
    BrakeTorque, // > 0: 0 means no brake; negative is no brake either
};

constexpr std::array<Rule, TravelParams::kFieldCount> kTravelRules = {
    Rule::NonNegative, // hoisted mass: 0 is the trolley running empty
    Rule::NonNegative, // hook block
    Rule::Positive,    // trolley
    Rule::NonNegative, // travel resistance
    Rule::Positive,    // motor power
    Rule::Positive,    // motor speed
    Rule::Positive,    // gear ratio
    Rule::Efficiency,  // gear efficiency
    Rule::Positive,    // wheel diameter
    Rule::NonNegative, // brake drum inertia: several topics have no drum (0)
    Rule::NonNegative, // motor inertia
    Rule::NonNegative, // motor coupling inertia
    Rule::NonNegative, // shaft coupling 1 inertia
    Rule::NonNegative, // shaft coupling 2 inertia
    Rule::Positive,    // shaft diameter
    Rule::Positive,    // shaft length
    Rule::BrakeTorque, // brake torque
    Rule::NonNegative, // reduced backlash
    Rule::NonNegative, // wheel mass
};

constexpr std::array<Rule, HoistParams::kFieldCount> kHoistRules = {
    Rule::NonNegative, // hoisted mass: 0 is the empty hook
    Rule::NonNegative, // hook block
    Rule::Positive,    // lift height
    Rule::Positive,    // pulley ratio
    Rule::Efficiency,  // pulley efficiency
    Rule::Positive,    // rope diameter
    Rule::Positive,    // rope section
    Rule::Positive,    // drum diameter
    Rule::Positive,    // motor power
    Rule::Positive,    // motor speed
    Rule::NonNegative, // motor inertia
    Rule::NonNegative, // brake coupling inertia
    Rule::NonNegative, // gear z1 inertia
    Rule::NonNegative, // gear z2 inertia
    Rule::NonNegative, // gear z3 inertia
    Rule::NonNegative, // gear z4 inertia
    Rule::NonNegative, // drum coupling inertia
    Rule::NonNegative, // drum inertia
    Rule::Positive,    // stage 1 ratio
    Rule::Positive,    // stage 2 ratio
    Rule::Efficiency,  // stage 1 efficiency
    Rule::Efficiency,  // stage 2 efficiency
    Rule::Efficiency,  // drum efficiency
    Rule::BrakeTorque, // braking torque
    Rule::NonNegative, // slack
};

Rule ruleOf(Mechanism m, int field) {
    return m == Mechanism::Travel ? kTravelRules.at(static_cast<std::size_t>(field))
                                  : kHoistRules.at(static_cast<std::size_t>(field));
}

// A value as typed into a form: the readouts' digits, decimal comma, no exponent where
// the number allows it.
std::string valueText(double v) {
    return formatPlain(v, 10);
}

std::string numberText(double v, int digits) {
    return formatGeneral(v, digits);
}

// The field named as a reader finds it in the entry form, with its value.
std::string fieldIs(Mechanism m, int field, double value, TextLookup lookup) {
    return fieldLabel(m, field, lookup) + " = " + valueText(value);
}

// The record's fields below zero, as "label = value", joined by commas.
std::string negativeFields(const MechanismRecord& r, TextLookup lookup) {
    std::string out;
    for (int i = 0; i < fieldCount(r.mechanism); ++i)
        if (r.field(i) < 0) {
            if (!out.empty())
                out += ", ";
            out += fieldIs(r.mechanism, i, r.field(i), lookup);
        }
    return out;
}

std::string zeroDivisor(Mechanism m, int field, TextLookup lookup) {
    return fillArgs(lookup(QT_TRANSLATE_NOOP(
                        "Kolvera", "Dzielenie przez zero: %1 = 0, a model dzieli przez tę wartość.")),
                    {fieldLabel(m, field, lookup)});
}

// omega0 = sqrt(k (m1 + m2) / (m1 m2)) met a negative product: the reduced quantities
// below zero, and the record's fields below zero that made them so.
struct Reduced {
    const char* symbol;
    double value;
    const char* unit;
};
std::string negativeUnderRoot(const MechanismRecord& r, std::initializer_list<Reduced> reduced,
                              TextLookup lookup) {
    std::string quantities;
    for (const Reduced& q : reduced)
        if (q.value < 0) {
            if (!quantities.empty())
                quantities += ", ";
            quantities += std::string(q.symbol) + " = " + numberText(q.value, 5) + ' ' + q.unit;
        }
    const std::string fields = negativeFields(r, lookup);
    return fillArgs(lookup(QT_TRANSLATE_NOOP(
                        "Kolvera", "Pierwiastek z liczby ujemnej przy częstości drgań własnych "
                                   "ω0: ujemne %1%2. Masy, momenty bezwładności i sztywność nie "
                                   "mogą być ujemne.")),
                    {quantities, fields.empty() ? std::string() : " (" + fields + ")"});
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- travel

std::string explainTravelCoefficients(TravelForm form, const MechanismRecord& r,
                                      const TravelCoefficients& c, TextLookup lookup) {
    const TravelParams& p = r.travel;
    const Mechanism m = Mechanism::Travel;
    const bool startUp = form == TravelForm::StartUp;
    // The quantities are stored one by one in this order; the first still NaN faulted.
    if (std::isnan(c.I1) || (std::isnan(c.M1) && !startUp)) {
        if (!startUp && p.gearEfficiency == 0)
            return zeroDivisor(m, 7, lookup); // reduced through the gear divided by efficiency
        return {};
    }
    if (std::isnan(c.M1)) {
        if (p.motorSpeed == 0)
            return zeroDivisor(m, 5, lookup);
        return {};
    }
    if (std::isnan(c.I2) || std::isnan(c.M2))
        return {};
    if (std::isnan(c.k)) {
        if (p.shaftLength == 0)
            return zeroDivisor(m, 15, lookup);
        return {};
    }
    if (std::isnan(c.h))
        return {};
    if (std::isnan(c.omega0)) {
        if (c.I1 == 0)
            return lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Dzielenie przez zero: zredukowany moment bezwładności po stronie "
                           "silnika I1 = 0 (momenty bezwładności po tej stronie wału są równe 0)."));
        if (c.I2 == 0)
            return lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Dzielenie przez zero: zredukowany moment bezwładności po stronie kół "
                           "I2 = 0 (masy wózka i kół oraz moment bezwładności sprzęgła 2 są "
                           "równe 0)."));
        return negativeUnderRoot(r, {{"I1", c.I1, "kg·m²"}, {"I2", c.I2, "kg·m²"},
                                     {"k", c.k, "N·m/rad"}},
                                 lookup);
    }
    if (std::isnan(c.dt)) {
        if (c.omega0 == 0)
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "Dzielenie przez zero: sztywność wału k = 0 (%1 = 0), "
                                           "więc ω0 = 0 i nie ma kroku całkowania.")),
                            {fieldLabel(m, 14, lookup)});
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Okres drgań własnych jest zbyt długi, by wyznaczyć krok "
                                       "całkowania (ω0 = %1 rad/s).")),
                        {numberText(c.omega0, 5)});
    }
    return {};
}

std::string explainTravelRun(Scenario s, const MechanismRecord& r, const TravelCoefficients& c,
                             TextLookup lookup) {
    const TravelParams& p = r.travel;
    const Mechanism m = Mechanism::Travel;
    if (s == Scenario::TravelStartUp) {
        // om1 = sqrt(0.8 M1 backlash / I1) as the backlash is crossed.
        if (c.M1 * p.reducedBacklash / c.I1 < 0) {
            if (p.reducedBacklash < 0)
                return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "%1: luz nie może być ujemny (pierwiastek z liczby "
                                               "ujemnej na początku przebiegu).")),
                                {fieldIs(m, 17, p.reducedBacklash, lookup)});
            return fillArgs(
                lookup(QT_TRANSLATE_NOOP(
                    "Kolvera", "Pierwiastek z liczby ujemnej na początku rozruchu: moment "
                               "silnika M1 = %1 N·m i moment bezwładności I1 = %2 kg·m² mają "
                               "różne znaki.")),
                {numberText(c.M1, 5), numberText(c.I1, 5)});
        }
        return {};
    }
    try {
        travelBrakingStart(p, c);
    } catch (const FloatingPointError&) {
        if (p.gearRatio == 0)
            return zeroDivisor(m, 6, lookup);
        // a1 = M1/I1 brakes mass 1, b2 = M2/I2 decelerates mass 2 [rad/s^2]; the backlash
        // closes in sqrt(2 backlash / (a1 - b2)) only when mass 1 slows down faster.
        const double a1 = c.M1 / c.I1;
        const double b2 = c.M2 / c.I2;
        if (a1 == b2)
            return fillArgs(
                lookup(QT_TRANSLATE_NOOP(
                    "Kolvera", "Hamulec opóźnia masę 1 tak samo jak opór jazdy masę 2 (%1 "
                               "rad/s²): luz nigdy się nie zamyka (dzielenie przez zero).")),
                {numberText(a1, 5)});
        if (p.reducedBacklash > 0 && a1 < b2)
            return fillArgs(
                lookup(QT_TRANSLATE_NOOP(
                    "Kolvera", "Hamulec opóźnia masę 1 o %1 rad/s², a opór jazdy opóźnia masę 2 "
                               "o %2 rad/s², czyli bardziej: luz nie może się zamknąć "
                               "(pierwiastek z liczby ujemnej). Sprawdź %3 i %4.")),
                {numberText(a1, 5), numberText(b2, 5), fieldIs(m, 16, p.brakeTorque, lookup),
                 fieldIs(m, 3, p.travelResistance, lookup)});
        if (p.reducedBacklash < 0)
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "%1: luz nie może być ujemny (pierwiastek z liczby "
                                           "ujemnej na początku przebiegu).")),
                            {fieldIs(m, 17, p.reducedBacklash, lookup)});
        return {};
    }
    return {};
}

// ---------------------------------------------------------------- hoisting

std::string explainHoistCoefficients(HoistForm form, const MechanismRecord& r,
                                     const HoistCoefficients& c, TextLookup lookup) {
    const HoistParams& p = r.hoist;
    const Mechanism m = Mechanism::Hoisting;
    const bool drive = form == HoistForm::Drive;
    if (std::isnan(c.totalRatio)) {
        // The motor force's basis divides by the motor speed first.
        if (p.motorSpeed == 0)
            return zeroDivisor(m, 9, lookup);
        return {};
    }
    if (std::isnan(c.reducedInertia)) {
        // The efficiency factors: driving divides by the pulley's, braking by the
        // products of the drum's, the second and the first stage's.
        if (drive && p.pulleyEfficiency == 0)
            return zeroDivisor(m, 4, lookup);
        if (!drive)
            for (const int field : {22, 21, 20})
                if (p.field(field) == 0)
                    return zeroDivisor(m, field, lookup);
        return {};
    }
    if (std::isnan(c.m1)) {
        if (p.drumDiameter == 0)
            return zeroDivisor(m, 7, lookup);
        return {};
    }
    if (std::isnan(c.m2)) {
        if (p.pulleyRatio == 0)
            return zeroDivisor(m, 3, lookup);
        return {};
    }
    if (std::isnan(c.S1) || std::isnan(c.S2) || std::isnan(c.h))
        return {};
    if (std::isnan(c.k)) {
        if (p.liftHeight == 0)
            return zeroDivisor(m, 2, lookup);
        return {};
    }
    if (std::isnan(c.omega0)) {
        if (c.m1 == 0)
            return lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Dzielenie przez zero: masa zredukowana napędu m1 = 0 (momenty "
                           "bezwładności napędu są równe 0)."));
        if (c.m2 == 0)
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "Dzielenie przez zero: masa zredukowana ładunku m2 = 0 "
                                           "(%1 i %2 są równe 0).")),
                            {fieldLabel(m, 0, lookup), fieldLabel(m, 1, lookup)});
        return negativeUnderRoot(r, {{"m1", c.m1, "kg"}, {"m2", c.m2, "kg"}, {"k", c.k, "N/m"}},
                                 lookup);
    }
    if (std::isnan(c.dt)) {
        if (c.omega0 == 0)
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "Dzielenie przez zero: sztywność liny k = 0 (%1 = 0), "
                                           "więc ω0 = 0 i nie ma kroku całkowania.")),
                            {fieldLabel(m, 6, lookup)});
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Okres drgań własnych jest zbyt długi, by wyznaczyć krok "
                                       "całkowania (ω0 = %1 rad/s).")),
                        {numberText(c.omega0, 5)});
    }
    return {};
}

std::string explainHoistRun(Scenario s, const MechanismRecord& r, const HoistCoefficients& c,
                            TextLookup lookup) {
    const HoistParams& p = r.hoist;
    const Mechanism m = Mechanism::Hoisting;
    if (s == Scenario::HoistStartUp) {
        // v1 = sqrt(0.8 S1 slack / m1) as the slack is taken up.
        if (c.S1 * p.slack / c.m1 < 0) {
            if (p.slack < 0)
                return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "%1: luz nie może być ujemny (pierwiastek z liczby "
                                               "ujemnej na początku przebiegu).")),
                                {fieldIs(m, 24, p.slack, lookup)});
            return fillArgs(
                lookup(QT_TRANSLATE_NOOP(
                    "Kolvera", "Pierwiastek z liczby ujemnej na początku rozruchu: siła "
                               "napędowa S1 = %1 N i masa m1 = %2 kg mają różne znaki.")),
                {numberText(c.S1, 5), numberText(c.m1, 5)});
        }
        return {};
    }
    // The rated rope speed divides by the overall gear ratio.
    if (c.totalRatio == 0)
        for (const int field : {18, 19})
            if (p.field(field) == 0)
                return zeroDivisor(m, field, lookup);
    return {};
}

} // namespace

std::string fieldLabel(Mechanism m, int field, TextLookup lookup) {
    // The label is looked up as marked (trailing blanks included), then trimmed.
    const std::string_view source = entryFormLabel(m, field);
    return std::string(trimBlanks(lookup(std::string(source).c_str())));
}

std::vector<FigureNote> recordNotes(const MechanismRecord& r) {
    std::vector<FigureNote> notes;
    const Mechanism m = r.mechanism;
    for (int i = 0; i < fieldCount(m); ++i) {
        const double v = r.field(i);
        const auto note = [&](NoteKind k) { notes.push_back({k, m, i, v, 0}); };
        switch (ruleOf(m, i)) {
        case Rule::Efficiency:
            if (v > 1)
                note(NoteKind::EfficiencyAboveOne);
            else if (!(v > 0))
                note(NoteKind::EfficiencyNotPositive);
            break;
        case Rule::Positive:
            if (v == 0)
                note(NoteKind::Zero);
            else if (v < 0)
                note(NoteKind::Negative);
            break;
        case Rule::NonNegative:
            if (v < 0)
                note(NoteKind::Negative);
            break;
        case Rule::BrakeTorque:
            if (v == 0)
                note(NoteKind::BrakeTorqueZero);
            else if (v < 0)
                note(NoteKind::Negative);
            break;
        }
    }
    return notes;
}

std::string noteText(const FigureNote& n, TextLookup lookup) {
    const auto field = [&] { return fieldIs(n.mechanism, n.field, n.value, lookup); };
    switch (n.kind) {
    case NoteKind::EfficiencyAboveOne:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "%1: sprawność nie może przekraczać 1.")),
            {field()});
    case NoteKind::EfficiencyNotPositive:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "%1: sprawność musi być większa od 0.")),
            {field()});
    case NoteKind::Zero:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "%1: ta wielkość musi być większa od 0.")),
            {field()});
    case NoteKind::Negative:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "%1: ta wielkość nie może być ujemna.")),
            {field()});
    case NoteKind::BrakeTorqueZero:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "%1: hamulec nie hamuje masy 1.")), {field()});
    case NoteKind::Overdamped:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Stopień tłumienia ζ = %1 nie jest mniejszy od 1: model nie drga, nie "
                           "ma okresu drgań tłumionych, a szczyt nie jest przerzutem drgań.")),
            {numberText(n.value, 4)});
    case NoteKind::ZeroStep:
        return lookup(QT_TRANSLATE_NOOP(
            "Kolvera", "Krok całkowania dt = 0: czas przebiegu nie płynie, przebiegi stoją w "
                       "miejscu."));
    case NoteKind::CoarseStep:
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Krok całkowania dt = %1 s jest dłuższy niż jedna "
                                       "dziesiąta okresu drgań nietłumionych (%2 s): drgania "
                                       "są próbkowane zbyt rzadko.")),
                        {numberText(n.value, 5), numberText(n.other, 5)});
    case NoteKind::Mass2Reverses:
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Wózek zatrzymuje się po %1 s. Potem model dalej obciąża go stałym "
                           "momentem oporów jazdy, który w rzeczywistości znika, i pcha go do "
                           "tyłu: dalsza część przebiegu nie opisuje wózka, a wskaźniki są "
                           "liczone do chwili zatrzymania.")),
            {numberText(n.value, 5)});
    }
    return {};
}

std::string_view noteKey(NoteKind k) {
    switch (k) {
    case NoteKind::EfficiencyAboveOne:
        return "efficiency-above-one";
    case NoteKind::EfficiencyNotPositive:
        return "efficiency-not-positive";
    case NoteKind::Zero:
        return "zero";
    case NoteKind::Negative:
        return "negative";
    case NoteKind::BrakeTorqueZero:
        return "brake-torque-zero";
    case NoteKind::Overdamped:
        return "overdamped";
    case NoteKind::ZeroStep:
        return "zero-step";
    case NoteKind::CoarseStep:
        return "coarse-step";
    case NoteKind::Mass2Reverses:
        return "trolley-reverses";
    }
    return {};
}

std::string explainRunFault(Scenario s, const MechanismRecord& r, TextLookup lookup) {
    // The coefficients again, each field NaN until it is stored: after a fault the first
    // NaN is the quantity that faulted.
    RunCoefficients c;
    for (double* q : {&c.travel.I1, &c.travel.I2, &c.travel.M1, &c.travel.M2, &c.travel.k,
                      &c.travel.h, &c.travel.omega0, &c.travel.dt})
        *q = kNaN;
    for (double* q : {&c.hoist.totalRatio, &c.hoist.reducedInertia, &c.hoist.m1, &c.hoist.m2,
                      &c.hoist.S1, &c.hoist.S2, &c.hoist.k, &c.hoist.h, &c.hoist.dt,
                      &c.hoist.omega0})
        *q = kNaN;
    const bool travel = isTravel(s);
    try {
        computeRunCoefficients(s, r, c);
    } catch (const FloatingPointError&) {
        return travel ? explainTravelCoefficients(s == Scenario::TravelStartUp
                                                      ? TravelForm::StartUp
                                                      : TravelForm::Braking,
                                                  r, c.travel, lookup)
                      : explainHoistCoefficients(
                            s == Scenario::HoistStartUp ? HoistForm::Drive : HoistForm::Braking, r,
                            c.hoist, lookup);
    }
    std::string why = travel ? explainTravelRun(s, r, c.travel, lookup)
                             : explainHoistRun(s, r, c.hoist, lookup);
    if (!why.empty())
        return why;
    // Past its start a run can only overflow: an unstable step makes it grow without bound.
    const double omegaDt = travel ? c.travel.omega0 * c.travel.dt : c.hoist.omega0 * c.hoist.dt;
    if (omegaDt >= kRk4StabilityLimit)
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP(
                "Kolvera", "Przepełnienie: ω0·dt = %1 nie jest mniejsze niż 2√2 ≈ 2,83, metoda "
                           "jest niestabilna i przebiegi rosną bez ograniczenia.")),
            {numberText(omegaDt, 4)});
    return {};
}

} // namespace kolvera
