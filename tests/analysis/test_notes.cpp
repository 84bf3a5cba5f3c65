// Notes on implausible data (never stopping a run) and the program's account of a run
// that faulted, each naming the field by its entry-form label.
#include "core/errors.h"
#include "records/params.h"
#include "records/topics.h"
#include "analysis/dynamics.h"
#include "analysis/notes.h"
#include "analysis/run.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kolvera {
namespace {

// Renders the notes in their given order, so that comparing the result checks count, order and
// wording at once. No notes give an empty vector, which the case without expected texts relies on.
std::vector<std::string> noteTexts(const std::vector<FigureNote>& notes) {
    std::vector<std::string> out;
    for (const FigureNote& n : notes)
        out.push_back(noteText(n));
    return out;
}

// Sweeps topics 1 to 20 of both mechanisms, 40 records in all. A new or tightened plausibility
// rule that trips on one of them fails here.
TEST(Notes, BuiltInTopicsHaveNone) {
    // Zero inertias of parts a topic leaves out (no brake drum) are no fault of the data.
    for (Mechanism m : {Mechanism::Travel, Mechanism::Hoisting})
        for (int topic = 1; topic <= 20; ++topic) {
            SCOPED_TRACE(topic);
            EXPECT_TRUE(recordNotes(convertTopic(m, topic)).empty());
        }
}

// One edit of a built-in record and the complete list of texts it must produce, in order. An empty
// list means the edit has to pass without a note.
struct NoteCase {
    Mechanism m;
    int topic;
    std::function<void(MechanismRecord&)> change;
    std::vector<std::string> notes;
};

TEST(Notes, ImplausibleRecordsAreNamedByField) {
    // The cases fix the limits by example: an efficiency of 1.5 or 0 is noted and so is a wheel
    // diameter of 0, while a hoisted mass of 0 draws no note. Values appear with a decimal comma,
    // so 1.5 reads "1,5".
    const NoteCase cases[] = {
        {Mechanism::Travel, 1, [](MechanismRecord& r) { r.travel.gearEfficiency = 1.5; },
         {"Sprawnosc reduktora = 1,5: sprawność nie może przekraczać 1."}},
        {Mechanism::Travel, 1, [](MechanismRecord& r) { r.travel.trolleyMass = -2500; },
         {"Masa wozka [kg] = -2500: ta wielkość nie może być ujemna."}},
        {Mechanism::Travel, 1, [](MechanismRecord& r) { r.travel.wheelDiameter = 0; },
         {"Srednica kola jezdnego [m] = 0: ta wielkość musi być większa od 0."}},
        {Mechanism::Travel, 1, [](MechanismRecord& r) { r.travel.motorPower = 0; },
         {"Moc silnika [kW] = 0: ta wielkość musi być większa od 0."}},
        {Mechanism::Travel, 1, [](MechanismRecord& r) { r.travel.brakeTorque = 0; },
         {"Moment hamulca [N*m] = 0: hamulec nie hamuje masy 1."}},
        {Mechanism::Travel, 1,
         [](MechanismRecord& r) {
             r.travel.gearRatio = -14.7; // trailing blank of the label dropped
             // Two implausible fields in one record give two notes, gear ratio before backlash.
             // Comparing whole vectors below makes that order part of the expectation.
             r.travel.reducedBacklash = -0.005;
         },
         {"Przelozenie reduktora = -14,7: ta wielkość nie może być ujemna.",
          "Luz zredukowany [rad] = -0,005: ta wielkość nie może być ujemna."}},
        {Mechanism::Travel, 1, [](MechanismRecord& r) { r.travel.hoistedMass = 0; }, {}},
        {Mechanism::Hoisting, 1, [](MechanismRecord& r) { r.hoist.drumEfficiency = 0; },
         {"Sprawność bębna = 0: sprawność musi być większa od 0."}},
        {Mechanism::Hoisting, 1,
         [](MechanismRecord& r) {
             r.hoist.ropeSection = 0;
             r.hoist.stage1Efficiency = 1.02;
         },
         {"Przekrój liny [mm^2] = 0: ta wielkość musi być większa od 0.",
          "Sprawność 1-st = 1,02: sprawność nie może przekraczać 1."}},
    };
    for (const NoteCase& c : cases) {
        MechanismRecord r = convertTopic(c.m, c.topic);
        c.change(r);
        // Calling front() on an empty vector is undefined, so the case that expects nothing needs
        // its own trace text.
        SCOPED_TRACE(c.notes.empty() ? std::string("no note") : c.notes.front());
        EXPECT_EQ(noteTexts(recordNotes(r)), c.notes);
    }
}

// The four records run (the notes never stop a run) and carry their notes in the
// dynamics, where they used to give plain numbers and "wystarczający".
TEST(Notes, RunsOnImplausibleDataCarryTheirNotes) {
    const std::function<void(MechanismRecord&)> changes[] = {
        [](MechanismRecord& r) { r.travel.gearEfficiency = 1.5; },
        [](MechanismRecord& r) { r.travel.wheelDiameter = 0; },
        [](MechanismRecord& r) { r.travel.motorPower = 0; },
    };
    for (const auto& change : changes) {
        MechanismRecord r = convertTopic(Mechanism::Travel, 1);
        change(r);
        for (Scenario s : scenariosOf(Mechanism::Travel)) {
            // Held on the heap because the three arrays run to over 100000 elements each, a lot
            // for a stack frame.
            auto arrays = std::make_unique<ResultArrays>();
            ScenarioResult result;
            // The assignment sits inside the macro so that the result outlives it, and the ASSERT
            // form leaves the test on a throw instead of judging an empty result.
            ASSERT_NO_THROW(result = runScenario(r, s, 1000, *arrays));
            const RunDynamics d = computeRunDynamics(completedRun(r, result));
            ASSERT_FALSE(d.notes.empty());
            // Only the first note is compared: the record's own note must lead the list, and notes
            // that arise from the run, such as a coarse step, may follow it.
            EXPECT_EQ(noteText(d.notes.front()), noteText(recordNotes(r).front()));
        }
    }
}

TEST(Notes, RunNotes) {
    // Built by hand, without a run, to fix the wording. The two figures fill the text in order, dt
    // first and the period second; 0.0003 is indeed more than a tenth of 0.0021, which is 0.00021.
    FigureNote coarse{NoteKind::CoarseStep, Mechanism::Travel, -1, 0.0003, 0.0021};
    EXPECT_EQ(noteText(coarse), "Krok całkowania dt = 0,0003 s jest dłuższy niż jedna dziesiąta "
                                "okresu drgań nietłumionych (0,0021 s): drgania są próbkowane "
                                "zbyt rzadko.");
    EXPECT_EQ(noteKey(NoteKind::CoarseStep), "coarse-step");
    // The stiff shaft of the unstability test: dt on its floor, far above a tenth of T.
    MechanismRecord stiff = convertTopic(Mechanism::Travel, 1);
    stiff.travel.shaftLength = 0.05;
    auto arrays = std::make_unique<ResultArrays>();
    // Eight steps are few enough to finish; the same record and scenario overflow within 2500
    // steps in the fault table below. The ω0·dt = 3.59 given there, with T = 2π/ω0, puts dt at
    // about 3.59 / 6.28 = 0.57 of T.
    const ScenarioResult result = runScenario(stiff, Scenario::TravelStartUp, 8, *arrays);
    const RunDynamics d = computeRunDynamics(completedRun(stiff, result));
    std::vector<NoteKind> kinds;
    for (const FigureNote& n : d.notes)
        kinds.push_back(n.kind);
    // The full list is pinned: overdamping is reported before the coarse step, and a short but
    // positive shaft length adds no record note.
    EXPECT_EQ(kinds, (std::vector<NoteKind>{NoteKind::Overdamped, NoteKind::CoarseStep}));
    // A short rope: dt = 0.
    MechanismRecord rope = convertTopic(Mechanism::Hoisting, 1);
    rope.hoist.liftHeight = 0.5;
    const ScenarioResult still = runScenario(rope, Scenario::HoistStartUp, 100, *arrays);
    const RunDynamics z = computeRunDynamics(completedRun(rope, still));
    ASSERT_FALSE(z.notes.empty());
    // Only the last note is checked, so others may come before it. The ASSERT above keeps back()
    // from being called on an empty vector.
    EXPECT_EQ(z.notes.back().kind, NoteKind::ZeroStep);
}

struct FaultCase {
    Mechanism m;
    int topic;
    Scenario s;
    std::function<void(MechanismRecord&)> change;
    std::string message; // the fault's own
    std::string explanation;
};

// Checks two things for each record: runScenario throws with the expected message, and
// explainRunFault, which receives neither the exception nor the arrays, works out the cause from
// the scenario and the record.
TEST(FaultExplanations, EachFaultingRecordIsExplainedByItsField) {
    // The explanations quote computed figures as well as fields, so a change to the model can
    // alter them. In the first case the brake slows mass 1 by 2.3854 rad/s² against 4.9201 for
    // mass 2, which leaves a negative number under the root. In the last, ω0·dt = 3.59 lies above
    // the limit of about 2.83.
    const FaultCase cases[] = {
        {Mechanism::Travel, 3, Scenario::TravelBraking,
         [](MechanismRecord& r) { r.travel.brakeTorque = 1; }, kInvalidOperationMessage,
         "Hamulec opóźnia masę 1 o 2,3854 rad/s², a opór jazdy opóźnia masę 2 o 4,9201 rad/s², "
         "czyli bardziej: luz nie może się zamknąć (pierwiastek z liczby ujemnej). Sprawdź "
         "Moment hamulca [N*m] = 1 i Opor jazdy [N] = 1970."},
        {Mechanism::Travel, 1, Scenario::TravelStartUp,
         [](MechanismRecord& r) { r.travel.motorSpeed = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Predkosc obrotowa silnika [obr/min] = 0, a model dzieli przez tę "
         "wartość."},
        {Mechanism::Travel, 1, Scenario::TravelBraking,
         [](MechanismRecord& r) { r.travel.gearEfficiency = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Sprawnosc reduktora = 0, a model dzieli przez tę wartość."},
        {Mechanism::Travel, 1, Scenario::TravelBraking,
         [](MechanismRecord& r) { r.travel.gearRatio = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Przelozenie reduktora = 0, a model dzieli przez tę wartość."},
        {Mechanism::Travel, 1, Scenario::TravelStartUp,
         [](MechanismRecord& r) { r.travel.shaftLength = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Dlugosc walu [mm] = 0, a model dzieli przez tę wartość."},
        {Mechanism::Travel, 1, Scenario::TravelStartUp,
         [](MechanismRecord& r) { r.travel.shaftDiameter = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: sztywność wału k = 0 (Srednica walu [mm] = 0), więc ω0 = 0 i nie "
         "ma kroku całkowania."},
        {Mechanism::Travel, 1, Scenario::TravelStartUp,
         // I2 < 0 < I1 + I2: a negative product under the root (with both negative it
         // would be positive, and the run would go on with its note).
         [](MechanismRecord& r) { r.travel.trolleyMass = -800; }, kInvalidOperationMessage,
         "Pierwiastek z liczby ujemnej przy częstości drgań własnych ω0: ujemne I2 = -1,0825 "
         "kg·m² (Masa wozka [kg] = -800). Masy, momenty bezwładności i sztywność nie mogą być "
         "ujemne."},
        {Mechanism::Travel, 1, Scenario::TravelStartUp,
         [](MechanismRecord& r) { r.travel.reducedBacklash = -0.005; }, kInvalidOperationMessage,
         "Luz zredukowany [rad] = -0,005: luz nie może być ujemny (pierwiastek z liczby ujemnej "
         "na początku przebiegu)."},
        {Mechanism::Hoisting, 1, Scenario::HoistStartUp,
         [](MechanismRecord& r) { r.hoist.slack = -0.1; }, kInvalidOperationMessage,
         "Luz [m] = -0,1: luz nie może być ujemny (pierwiastek z liczby ujemnej na początku "
         "przebiegu)."},
        {Mechanism::Hoisting, 1, Scenario::HoistStartUp,
         [](MechanismRecord& r) { r.hoist.drumDiameter = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Średnica bębna [m] = 0, a model dzieli przez tę wartość."},
        {Mechanism::Hoisting, 1, Scenario::HoistLifting,
         [](MechanismRecord& r) { r.hoist.pulleyRatio = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Przełożenie wielokrążka = 0, a model dzieli przez tę wartość."},
        {Mechanism::Hoisting, 1, Scenario::HoistLowering,
         [](MechanismRecord& r) { r.hoist.stage2Efficiency = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Sprawność 2-st = 0, a model dzieli przez tę wartość."},
        {Mechanism::Hoisting, 1, Scenario::HoistLifting,
         [](MechanismRecord& r) { r.hoist.stage1Ratio = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: Przełożenie 1-st = 0, a model dzieli przez tę wartość."},
        {Mechanism::Hoisting, 1, Scenario::HoistStartUp,
         [](MechanismRecord& r) { r.hoist.ropeSection = 0; }, kDivisionByZeroMessage,
         "Dzielenie przez zero: sztywność liny k = 0 (Przekrój liny [mm^2] = 0), więc ω0 = 0 i "
         "nie ma kroku całkowania."},
        {Mechanism::Hoisting, 1, Scenario::HoistStartUp,
         [](MechanismRecord& r) {
             // Both masses go to zero together because the expected text blames the pair for m2 =
             // 0.
             r.hoist.hoistedMass = 0;
             r.hoist.hookBlockMass = 0;
         },
         kDivisionByZeroMessage,
         "Dzielenie przez zero: masa zredukowana ładunku m2 = 0 (Masa podnoszona [kg] i Masa "
         "zblocza [kg] są równe 0)."},
        // An unstable step grows past the range of numbers.
        {Mechanism::Travel, 1, Scenario::TravelStartUp,
         [](MechanismRecord& r) { r.travel.shaftLength = 0.05; }, kOverflowMessage,
         "Przepełnienie: ω0·dt = 3,59 nie jest mniejsze niż 2√2 ≈ 2,83, metoda jest niestabilna "
         "i przebiegi rosną bez ograniczenia."},
    };
    // One set of arrays serves all the cases, even if a faulting run leaves it partly filled:
    // nothing here reads the values back.
    auto arrays = std::make_unique<ResultArrays>();
    for (const FaultCase& c : cases) {
        MechanismRecord r = convertTopic(c.m, c.topic);
        c.change(r);
        SCOPED_TRACE(c.explanation);
        // The record does fault, with that message.
        try {
            // The overflow case needs a long run: its record completes eight steps in the RunNotes
            // test, so the growth takes more than that to leave the range of numbers.
            runScenario(r, c.s, 2500, *arrays);
            // Reached only when the run completes. It records a failure without leaving the test,
            // so the explanation is still compared and the remaining cases still run.
            ADD_FAILURE() << "no fault";
        } catch (const FloatingPointError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(explainRunFault(c.s, r), c.explanation);
    }
}

// An empty string is how explainRunFault says that it has found nothing. It is asked directly,
// without running the record first, for each hoisting scenario of topic 4.
TEST(FaultExplanations, ARecordThatRunsHasNone) {
    for (Scenario s : scenariosOf(Mechanism::Hoisting))
        EXPECT_EQ(explainRunFault(s, convertTopic(Mechanism::Hoisting, 4)), "");
}

} // namespace
} // namespace kolvera
