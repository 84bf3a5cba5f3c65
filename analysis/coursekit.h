#pragma once
// A course kit: an individual variant of a base record for every student, accepted only
// when every scenario of its mechanism runs and shows its dynamics within the step count
// the sheets print, and the key: per student and scenario the figures to hand in, each
// with its tolerance. Pure: no Qt. The teacher's dialogs, kolvera-sim --variants and the
// sheets all make and read a set through here; its files are analysis/kitfiles.h, its
// pages drawing/kitsheets.h.
//
// Acceptance. Draw 0 of a student is tried first (analysis/variants.h); a draw whose data
// equal an accepted student's, whose run of a scenario faults, which does not cover its
// dynamics (analysis/dynamics.h) or lacks a figure of the key within the step limit is
// refused, and the next draw of the student's own sequence is tried. The step limit is
// the teacher's step count, or without one the results window's slider's end (2500
// steps); without one the set's step count is then the smallest slider position (a
// multiple of 100) at which every accepted variant covers. Students are taken in the
// order of their IDs' bytes, so who draws again after two equal draws does not depend on
// the list's order.
//
// Key figures are taken from single runs through the run path every window and
// kolvera-sim use (runScenario) and the dynamics of that run (computeRunDynamics with its
// step check), at the set's step count: what `kolvera-sim --records warianty.csv --line N
// --scenario S --steps K --format json` gives for the student's record.
#include "core/texts.h"
#include "records/params.h"
#include "model/scenario.h"
#include "analysis/hoistfactor.h"
#include "analysis/students.h"
#include "analysis/variants.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kolvera {

struct ScenarioResult;
struct RunDynamics;

// One figure a student hands in.
struct KeyFigure {
    std::string key; // the figure's key (kKeyFigures), as kolvera-sim's JSON names it
    double value = 0;
    double tolerancePercent = 2;
};

struct ScenarioKey {
    Scenario scenario = Scenario::TravelStartUp;
    std::vector<KeyFigure> figures; // in the order of keyFigureKeys(scenario)
};

// The figures of a scenario, in the order the sheets and the key list them: the extremes
// of series 1, the dynamic factor, the damped period, the peak time, in a braking scenario
// the braking time and the stopping distance, and in the hoisting start-up the hoist load
// factor phi2 of the standard (in the set's classes) and of the simulation. A list, so
// that a figure is added in one place.
std::vector<std::string_view> keyFigureKeys(Scenario s);
// Every figure key of either mechanism, each once, in that order.
std::vector<std::string_view> allKeyFigureKeys();

// The figure's name as the results window or the dynamics window shows it, with its unit
// in brackets when it has one ("M max [Nm]", "współczynnik dynamiczny"); the key files
// keep the Polish one.
std::string keyFigureName(std::string_view key, Scenario s, TextLookup lookup = polishText);
// The name without the unit, and the unit ("-" for none).
std::string keyFigureLabel(std::string_view key, Scenario s, TextLookup lookup = polishText);
std::string keyFigureUnit(std::string_view key, Scenario s);

// The figure's value in a completed run of `record` and its dynamics; nullopt when the run
// does not give it (the figure is withheld, none or faulted). The phi2 figures are those of
// computeHoistFactor in `classes`: the standard's from the record, the simulated one the
// start-up's static factor, only of a run that covers its dynamics.
std::optional<double> keyFigureValue(std::string_view key, const MechanismRecord& record,
                                     const ScenarioResult& run, const RunDynamics& dynamics,
                                     const HoistFactorChoice& classes = {});

// The scenario's name in the key files ("rozruch", "hamowanie", "hamowanie-podnoszenie",
// "hamowanie-opuszczanie"), marked for the sheets' other language.
std::string kitScenarioName(Scenario s, TextLookup lookup = polishText);

inline constexpr double kDefaultTolerancePercent = 2;
inline constexpr double kMaxTolerancePercent = 50;
// The slider of the results window ends at 2500 steps; a set without the teacher's step
// count stays within it, so that every student can set it there.
inline constexpr int kKitSliderSteps = 2500;
inline constexpr int kKitSliderStep = 100;
inline constexpr int kKitMaxSteps = 100000;
// Draws tried per student before the set is refused.
inline constexpr int kMaxDraws = 200;

struct KitRequest {
    Mechanism mechanism = Mechanism::Travel;
    // The base record's texts in field order as typed (the number rule reads them), and
    // where it came from, as the key's first page says it ("temat zadania nr 5").
    std::vector<std::string> baseTexts;
    std::string baseSource;
    double spreadPercent = kDefaultSpreadPercent;
    std::vector<int> fields; // 0-based; empty: defaultVariedFields
    std::string seed;        // the course seed, any text (its UTF-8 bytes are hashed)
    std::vector<Student> students;
    std::optional<int> steps; // the teacher's step count; none: chosen for the set
    double tolerancePercent = kDefaultTolerancePercent;
    // Tolerances of single figures, by figure key, in percent; the others take
    // tolerancePercent.
    std::vector<std::pair<std::string, double>> figureTolerances;
    std::string title; // the sheets' title line
    // The classes of the crane standard the hoisting start-up's phi2 is computed in
    // (default HC2, HD1); read for the hoisting mechanism only.
    HoistFactorChoice hoistClasses;
    // The students are numbered variants ("Wariant 1"..), not a list's: the sheets name
    // the variant alone.
    bool numbered = false;
};

// A topic of the built-in table as a base: its cell texts in field order, and the
// source as the key's first page names it ("temat zadania nr 5").
std::vector<std::string> topicBaseTexts(Mechanism m, int topic);
std::string topicBaseSource(int topic, TextLookup lookup = polishText);
// A record of a record file as a base's source: "plik „dane.csv”, wiersz 3 („Wariant B”)".
std::string fileBaseSource(std::string_view fileName, int line, std::string_view recordName,
                           TextLookup lookup = polishText);

// What is wrong with a request before anything is drawn, in the lookup's language (the
// first problem found); empty when nothing is. Names the field, the figure or the value.
std::string kitRequestProblem(const KitRequest& request, TextLookup lookup = polishText);

struct StudentVariant {
    Student student;
    std::vector<std::string> texts; // field order, as the sheet and the record file print them
    MechanismRecord record;         // the texts by the number rule
    int draw = 0;                   // the draw accepted (0: the first)
    std::string code;               // the variant's code, from its data
    std::vector<ScenarioKey> key;   // per scenario of the mechanism, in the radio buttons' order
};

struct CourseSet {
    KitRequest request;  // with `fields` filled in
    int steps = 0;       // every run of the key and every sheet
    bool stepsChosen = false; // the step count was chosen for the set (the teacher gave none)
    std::string code;    // the set's code, "ABCD-EFGH"
    std::vector<StudentVariant> variants; // in the order of request.students
};

// Reports progress (done of total) and asks whether to go on: false cancels.
using KitProgress = std::function<bool(int done, int total)>;

// Thrown when the progress callback cancels; nothing is made.
class KitCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

// Makes the set. Throws KolveraError with kitRequestProblem's message for a bad request,
// and naming the student when no draw of theirs is accepted in kMaxDraws; KitCancelled
// when `progress` says so. The progress counts the students' acceptance, then the key.
// Messages in the lookup's language.
CourseSet makeCourseSet(const KitRequest& request, const KitProgress& progress = {},
                        TextLookup lookup = polishText);

// The set's code: 8 characters of a hash of what decides every student's data and key
// figures (mechanism, base texts, spread, varied fields, seed, step count, and for the
// hoisting mechanism the phi2 classes when they are not the default HC2, HD1, so that a
// set made before the phi2 figures keeps its code), written as
// "ABCD-EFGH" in the letters and digits that cannot be mistaken for one another.
std::string courseSetCode(const KitRequest& request, int steps);
// A variant's code: 6 such characters of a hash of its data ("K3M-9QX").
std::string variantCode(const std::vector<std::string>& texts);

// How a student reaches the set's step count: the results window's slider position
// (steps / 100) when it has one, else 0 (kolvera-sim --steps).
int sliderPositionFor(int steps);

} // namespace kolvera
