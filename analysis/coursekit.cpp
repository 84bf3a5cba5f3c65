/*
 * Makes a course set: varied data for each student, tried out by simulation, with the key of
 * expected figures. makeCourseSet checks the request, draws data for one student after another
 * until judgeVariant accepts a draw, then computes all keys at one common step count through
 * scenarioKey. Judging and keying both ask keyFigureKeys which figures a scenario has and
 * keyFigureValue for their values, so a draw is accepted on the same figures the key will hold.
 * One pair of large arrays serves all the runs, so a result must be used up before the next run
 * starts.
 */
#include "analysis/coursekit.h"

#include "core/csvrows.h"
#include "core/errors.h"
#include "core/polish.h"
#include "core/stablehash.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/topics.h"
#include "analysis/dynamics.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <unordered_set>

namespace kolvera {

namespace {

// The figures of the key in the order of the sheets, and the scenarios that have them.
// Each is read from the run's readouts (the extremes), its dynamics row of the same key or
// the hoist load factor's row of the same key; a new figure is one line here and one in
// keyFigureValue.
enum class FigureScope {
    Every,        // every scenario
    Braking,      // a braking scenario
    HoistStartUp, // the hoisting start-up: only it takes the load off the ground
};
struct FigureRow {
    const char* key;
    FigureScope scope;
};
// The strings do several jobs: they name a figure in the request's tolerances, select its value in
// keyFigureValue and find its row in the dynamics table for the label and unit. Changing one here
// alone breaks those matches.
constexpr FigureRow kFigures[] = {
    {"max1", FigureScope::Every},
    {"min1", FigureScope::Every},
    {"dynamicFactor", FigureScope::Every},
    {"dampedPeriod", FigureScope::Every},
    {"peakTime", FigureScope::Every},
    {"brakingTime", FigureScope::Braking},
    {"stoppingDistance", FigureScope::Braking},
    {"phi2Standard", FigureScope::HoistStartUp},
    {"phi2Simulated", FigureScope::HoistStartUp},
};

bool inScenario(const FigureRow& f, Scenario s) {
    switch (f.scope) {
    case FigureScope::Every:
        return true;
    case FigureScope::Braking:
        return scenarioRow(s).braking;
    case FigureScope::HoistStartUp:
        return s == Scenario::HoistStartUp;
    }
    return false;
}

// A figure of the hoist load factor's rows (hoistFactorRows), not of the dynamics table.
bool isHoistFactorFigure(std::string_view key) {
    return key == "phi2Standard" || key == "phi2Simulated";
}

// Returns nullptr for an unknown key, which is how kitRequestProblem recognises a tolerance given
// for a figure that does not exist.
const FigureRow* figureRow(std::string_view key) {
    for (const FigureRow& f : kFigures)
        if (key == f.key)
            return &f;
    return nullptr;
}

// Crockford's base-32 digits: no I, L, O, U, so a code read aloud or copied by hand
// cannot be mistaken.
constexpr char kCodeDigits[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Takes five bits a digit from the top of the word: the first digit is bits 63 to 59, so a word
// with only its top bit set starts with 16, the digit G. Eight digits use the upper 40 bits, six
// the upper 30. The shift would turn negative at a thirteenth digit, so 12 is the limit. The
// hyphen goes in before the digit with index groupAfter.
std::string codeText(std::uint64_t bits, int digits, int groupAfter) {
    std::string out;
    for (int k = 0; k < digits; ++k) {
        if (k == groupAfter)
            out += '-';
        out += kCodeDigits[(bits >> (59 - 5 * k)) & 31u];
    }
    return out;
}

// The closing \x1F marks where a field ends: without it the fields "ab", "c" and "a", "bc" would
// hash alike.
std::uint64_t hashField(std::uint64_t h, std::string_view text) {
    h = fnv1a64(text, h);
    return fnv1a64("\x1F", h);
}

// The run and step-check arrays of a set (2.4 MB each, on the heap).
struct KitArrays {
    // Overwritten by each run of judgeVariant and scenarioKey; a ScenarioResult refers to these
    // arrays, so it describes its run only until the next one.
    std::unique_ptr<ResultArrays> run = std::make_unique<ResultArrays>();
    std::unique_ptr<ResultArrays> check = std::make_unique<ResultArrays>();
};

// Why a draw was refused, in words for the message that ends a set.
std::string refusedRun(Scenario s, const std::string& why, TextLookup lookup) {
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "%1: %2")),
                    {kitScenarioName(s, lookup), why});
}

struct Judgement {
    bool accepted = false;
    std::string why; // when refused
    // Stays at one slider step unless the variant was judged for every count.
    int stepsNeeded = kKitSliderStep;
};

// The first point at which a speed series is at rest (<= 0), 0 when none up to `points`:
// a braking figure needs the run to reach it.
int firstRestPoint(const std::array<double, kResultCapacity>& v, int points) {
    // Starts at 1, so the initial point is not examined and 0 is free to mean that no rest was
    // found. The caller must keep points below kResultCapacity.
    for (int i = 1; i <= points; ++i)
        if (v[static_cast<std::size_t>(i)] <= 0.0)
            return i;
    return 0;
}

int roundUpToSlider(int points) {
    // With a slider step of 100, 230 becomes 300 and 300 stays 300. The 0 of firstRestPoint
    // becomes one slider step, which asks for nothing beyond the minimum.
    return std::max(kKitSliderStep, (points + kKitSliderStep - 1) / kKitSliderStep * kKitSliderStep);
}

// Runs every scenario of `record` for `limit` steps: accepted when none faults, each
// covers its dynamics and gives every figure of the key. With `everyCount`, the step
// count is chosen for the set afterwards: the runs must then cover at every slider
// position from the steps they need up to `limit`, so that any count the set may take
// serves this variant too; `stepsNeeded` is the smallest of them (a multiple of 100).
Judgement judgeVariant(const MechanismRecord& record, const HoistFactorChoice& classes,
                       int limit, bool everyCount, KitArrays& arrays, TextLookup lookup) {
    Judgement j;
    int needed = kKitSliderStep;
    // The first scenario that fails refuses the whole variant, and its reason is the one reported.
    for (const Scenario s : scenariosOf(record.mechanism)) {
        ScenarioResult result;
        try {
            result = runScenario(record, s, limit, *arrays.run);
        } catch (const FloatingPointError& e) {
            // Only a floating-point fault counts as a refused draw, after which another is tried.
            // Other exceptions pass through and end the making of the set.
            j.why = refusedRun(s, inPolish(e.what(), lookup), lookup);
            return j;
        }
        const RunDynamics d = computeRunDynamics(completedRun(record, result), nullptr);
        if (!d.coverage || !d.coverage->covered) {
            j.why = refusedRun(s,
                               fillArgs(lookup(QT_TRANSLATE_NOOP(
                                            "Kolvera", "przebieg nie obejmuje okresu drgań po "
                                                       "szczycie w %1 krokach")),
                                        {std::to_string(limit)}),
                               lookup);
            return j;
        }
        for (const std::string_view key : keyFigureKeys(s))
            if (!keyFigureValue(key, record, result, d, classes)) {
                j.why = refusedRun(
                    s,
                    fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "brak wielkości „%1”")),
                             {keyFigureName(key, s, lookup)}),
                    lookup);
                return j;
            }
        // With a prescribed count, limit is that count, so the run just judged already has the
        // length the key will use.
        if (!everyCount)
            continue;
        // The starting count for this scenario: the steps its coverage needs, or the whole limit
        // when that number is not known.
        int own = d.coverage->stepsNeeded.value_or(limit);
        // A braking run must also last until both speed series have come to rest, or its braking
        // figures would be missing at a shorter count.
        if (scenarioRow(s).braking)
            own = std::max({own, roundUpToSlider(firstRestPoint(result.arrays->a2, limit)),
                            roundUpToSlider(firstRestPoint(result.arrays->a3, limit))});
        const std::optional<double> period =
            naturalVibration(s, result.travel, result.hoist).coveragePeriod();
        // Tests shorter counts on the arrays already filled instead of running again. With a step
        // of 100, an own count of 300 and a limit of 500, it asks about 300, 400 and 500. Coverage
        // at 300 alone would not do, since another student may push the common count higher.
        for (int n = own; n <= limit; n += kKitSliderStep)
            if (!period || !runCovers(s, *result.arrays, n, result.dt(), *period)) {
                j.why = refusedRun(s,
                                   fillArgs(lookup(QT_TRANSLATE_NOOP(
                                                "Kolvera", "przebieg nie obejmuje okresu drgań "
                                                           "po szczycie w %1 krokach")),
                                            {std::to_string(n)}),
                                   lookup);
                return j;
            }
        // The largest need among the scenarios, because all of them are keyed at the same count.
        needed = std::max(needed, own);
    }
    j.accepted = true;
    j.stepsNeeded = needed;
    return j;
}

// The first entry for the figure wins; a figure without an entry gets the general tolerance.
double toleranceOf(const KitRequest& r, std::string_view key) {
    for (const auto& [k, t] : r.figureTolerances)
        if (k == key)
            return t;
    return r.tolerancePercent;
}

// The key of one scenario at `steps`, or nullopt when a figure is missing.
std::optional<ScenarioKey> scenarioKey(const KitRequest& request, const MechanismRecord& record,
                                       Scenario s, int steps, KitArrays& arrays) {
    // Runs again at the final count instead of reusing the judged run, because figures such as the
    // extremes are taken over the whole run and so depend on its length.
    const ScenarioResult result = runScenario(record, s, steps, *arrays.run);
    const RunDynamics d = computeRunDynamics(completedRun(record, result), *arrays.check);
    // A missing figure is no error at this level: makeCourseSet either raises the step count or
    // ends with a message.
    if (!d.covers())
        return std::nullopt;
    ScenarioKey key;
    key.scenario = s;
    for (const std::string_view f : keyFigureKeys(s)) {
        const std::optional<double> v =
            keyFigureValue(f, record, result, d, request.hoistClasses);
        if (!v)
            return std::nullopt;
        key.figures.push_back({std::string(f), *v, toleranceOf(request, f)});
    }
    return key;
}

// Serves both as the identity of a student's data in the search for equal draws and as the input
// of variantCode. The separator after each text keeps neighbouring values from running together.
std::string joined(const std::vector<std::string>& texts) {
    std::string s;
    for (const std::string& t : texts) {
        s += t;
        s += '\x1F';
    }
    return s;
}

// An empty progress function is allowed and never cancels. One that returns false ends
// makeCourseSet by exception, so the caller gets no half-made set.
void report(const KitProgress& progress, int done, int total) {
    if (progress && !progress(done, total))
        throw KitCancelled();
}

} // namespace

// Follows the order of kFigures, which thereby becomes the order of figures in each scenario's
// key. The views point at string literals and stay valid.
std::vector<std::string_view> keyFigureKeys(Scenario s) {
    std::vector<std::string_view> out;
    for (const FigureRow& f : kFigures)
        if (inScenario(f, s))
            out.push_back(f.key);
    return out;
}

std::vector<std::string_view> allKeyFigureKeys() {
    std::vector<std::string_view> out;
    for (const FigureRow& f : kFigures)
        out.push_back(f.key);
    return out;
}

// The row of a phi2 figure as the dynamics window shows it.
DynamicsRow hoistFactorRowOf(std::string_view key, TextLookup lookup) {
    return hoistFactorRows(HoistFactor{}, lookup)[key == "phi2Standard" ? kPhi2StandardRow
                                                                         : kPhi2SimulatedRow];
}

// Names come from the same row builders as the readouts and the dynamics table, fed with default
// data because only the text is wanted. A key without a row is returned as its own label.
std::string keyFigureLabel(std::string_view key, Scenario s, TextLookup lookup) {
    if (key == "max1" || key == "min1")
        return extremeReadouts(SeriesExtremes{}, isTravel(s))[key == "max1" ? 0 : 1].name;
    if (isHoistFactorFigure(key))
        return hoistFactorRowOf(key, lookup).name;
    const std::vector<DynamicsRow> rows = dynamicsRows(RunDynamics{}, s, lookup);
    const std::size_t row = dynamicsRowIndex(rows, key);
    return row < rows.size() ? rows[row].name : std::string(key);
}

// The unit "-" stands for no unit, also for a key without a row; keyFigureName then leaves out the
// brackets.
std::string keyFigureUnit(std::string_view key, Scenario s) {
    if (key == "max1" || key == "min1")
        return isTravel(s) ? "Nm" : "N";
    if (isHoistFactorFigure(key))
        return hoistFactorRowOf(key, polishText).unit;
    const std::vector<DynamicsRow> rows = dynamicsRows(RunDynamics{}, s);
    const std::size_t row = dynamicsRowIndex(rows, key);
    return row < rows.size() ? rows[row].unit : std::string("-");
}

std::string keyFigureName(std::string_view key, Scenario s, TextLookup lookup) {
    const std::string unit = keyFigureUnit(key, s);
    std::string name = keyFigureLabel(key, s, lookup);
    if (unit != "-")
        name += " [" + unit + "]";
    return name;
}

std::optional<double> keyFigureValue(std::string_view key, const MechanismRecord& record,
                                     const ScenarioResult& run, const RunDynamics& d,
                                     const HoistFactorChoice& classes) {
    // The extremes as the readouts show them (the whole run); the others as the dynamics
    // window shows them.
    if (key == "max1")
        return run.extremes.max1;
    if (key == "min1")
        return run.extremes.min1;
    if (key == "dynamicFactor")
        return d.dynamicFactor.value;
    if (key == "dampedPeriod")
        return d.dampedPeriod.value;
    if (key == "peakTime")
        return d.peakTime.value;
    if (key == "brakingTime")
        return d.brakingTime.value;
    if (key == "stoppingDistance")
        return d.stoppingDistance.value;
    if (isHoistFactorFigure(key)) {
        // The load factor is computed from the hoist part of the record, so both the scenario and
        // the mechanism must fit before it is read.
        if (run.scenario != Scenario::HoistStartUp || record.mechanism != Mechanism::Hoisting)
            return std::nullopt;
        const HoistFactor f = computeHoistFactor(record.hoist, d, classes);
        return key == "phi2Standard" ? f.phi2Standard.value : f.phi2Simulated.value;
    }
    return std::nullopt;
}

// Both start-ups share one word. It stays unambiguous within a set, since a set has a single
// mechanism and each mechanism has one start-up.
std::string kitScenarioName(Scenario s, TextLookup lookup) {
    switch (s) {
    case Scenario::TravelStartUp:
    case Scenario::HoistStartUp:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "rozruch"));
    case Scenario::TravelBraking:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "hamowanie"));
    case Scenario::HoistLifting:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "hamowanie-podnoszenie"));
    case Scenario::HoistLowering:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "hamowanie-opuszczanie"));
    }
    return {};
}

std::vector<std::string> topicBaseTexts(Mechanism m, int topic) {
    std::vector<std::string> texts;
    const auto column = static_cast<std::size_t>(topic);
    // Data rows of the topic tables count from 1, so field i of the result comes from row i + 1,
    // while the topic number is used directly as the column.
    for (int row = 1; row <= fieldCount(m); ++row) {
        const auto r = static_cast<std::size_t>(row);
        texts.emplace_back(m == Mechanism::Travel ? travelTopicCells().at(r).at(column)
                                                  : hoistTopicCells().at(r).at(column));
    }
    return texts;
}

std::string topicBaseSource(int topic, TextLookup lookup) {
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "temat zadania nr %1")),
                    {std::to_string(topic)});
}

std::string fileBaseSource(std::string_view fileName, int line, std::string_view recordName,
                           TextLookup lookup) {
    std::string s = fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "plik „%1”, wiersz %2")),
                             {fileName, std::to_string(line)});
    if (!recordName.empty())
        s += fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", " („%1”)")), {recordName});
    return s;
}

// Returns the first problem found, or an empty text when the request can be used. The order
// matters: the number of base texts is checked before they are indexed, their contents before they
// are converted without a catch, and the field numbers before they select a base text.
std::string kitRequestProblem(const KitRequest& r, TextLookup lookup) {
    const Mechanism m = r.mechanism;
    if (r.baseTexts.size() != static_cast<std::size_t>(fieldCount(m)))
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "Rekord bazowy nie ma wartości każdego pola."));
    for (int i = 0; i < fieldCount(m); ++i) {
        try {
            (void)textToDouble(r.baseTexts[static_cast<std::size_t>(i)]);
        } catch (const KolveraError&) {
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "Pole „%1” rekordu bazowego: %2 nie jest liczbą.")),
                            {lookup(std::string(trimBlanks(entryFormLabel(m, i))).c_str()),
                             quotedCell(r.baseTexts[static_cast<std::size_t>(i)], lookup)});
        }
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. The tolerance checks below use the same form.
    if (!(r.spreadPercent >= kMinSpreadPercent && r.spreadPercent <= kMaxSpreadPercent))
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Rozrzut musi wynosić od %1 do %2 % (podano %3 %).")),
                        {plainText(kMinSpreadPercent), plainText(kMaxSpreadPercent),
                         plainText(r.spreadPercent)});
    if (r.seed.empty())
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "Podaj ziarno kursu (dowolny tekst, np. rok i grupę)."));
    if (r.students.empty())
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "Zestaw nie ma żadnego studenta."));
    if (r.students.size() > static_cast<std::size_t>(kMaxStudents))
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Zestaw może mieć najwyżej %1 studentów.")),
                        {std::to_string(kMaxStudents)});
    std::unordered_set<std::string> ids;
    for (const Student& s : r.students) {
        if (s.id.empty())
            return lookup(QT_TRANSLATE_NOOP("Kolvera", "Student bez identyfikatora."));
        // An ID must be unique because it determines the student's sequence of draws and
        // identifies the student's rows when answers are checked.
        if (!ids.insert(s.id).second)
            return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Identyfikator %1 powtarza się.")),
                            {quotedCell(s.id, lookup)});
    }
    // An unset count is valid and means that makeCourseSet chooses it.
    if (r.steps && (*r.steps < 1 || *r.steps > kKitMaxSteps))
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Liczba kroków musi wynosić od 1 do %1 (podano %2).")),
                        {std::to_string(kKitMaxSteps), std::to_string(*r.steps)});
    if (!(r.tolerancePercent >= 0 && r.tolerancePercent <= kMaxTolerancePercent))
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Tolerancja musi wynosić od 0 do %1 % (podano %2 %).")),
                        {plainText(kMaxTolerancePercent), plainText(r.tolerancePercent)});
    for (const auto& [key, t] : r.figureTolerances) {
        if (!figureRow(key))
            return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Nieznana wielkość %1 (znane: %2).")),
                            {quotedCell(key, lookup), [] {
                                 std::string all;
                                 for (const std::string_view k : allKeyFigureKeys())
                                     all += (all.empty() ? "" : ", ") + std::string(k);
                                 return all;
                             }()});
        if (!(t >= 0 && t <= kMaxTolerancePercent))
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "Tolerancja wielkości %1 musi wynosić od 0 do %2 % "
                                           "(podano %3 %).")),
                            {key, plainText(kMaxTolerancePercent), plainText(t)});
    }
    if (m == Mechanism::Hoisting) {
        const HoistDriveClassRow& drive = hoistDriveClassRow(r.hoistClasses.driveClass);
        if (drive.needsCreepSpeed && !r.hoistClasses.creepSpeed)
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "Klasa napędu %1 wymaga prędkości pełzającej v_h,CS "
                                           "dla φ2 według normy w kluczu.")),
                            {drive.name});
        // The reverse of the check above: a creep speed is refused for a class that does not use
        // it, and for a class that does it must be a proper value.
        if (r.hoistClasses.creepSpeed &&
            (!drive.needsCreepSpeed || !isCreepSpeed(*r.hoistClasses.creepSpeed)))
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "Prędkość pełzająca v_h,CS musi być liczbą dodatnią "
                                           "i podaje się ją tylko dla klas napędu HD2 i HD3 "
                                           "(podano %1 m/s przy %2).")),
                            {plainText(*r.hoistClasses.creepSpeed), drive.name});
    }
    std::set<int> seen;
    for (const int f : r.fields) {
        if (f < 0 || f >= fieldCount(m))
            return lookup(QT_TRANSLATE_NOOP("Kolvera", "Nieznane pole do losowania."));
        if (!seen.insert(f).second)
            return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Pole „%1” podano dwa razy.")),
                            {lookup(std::string(trimBlanks(entryFormLabel(m, f))).c_str())});
    }
    // An empty list stands for the mechanism's default fields; makeCourseSet and courseSetCode
    // make the same substitution, so what is checked here is what gets drawn.
    for (const int f : r.fields.empty() ? defaultVariedFields(m) : r.fields) {
        const std::string problem = variedFieldProblem(
            m, f, textToDouble(r.baseTexts[static_cast<std::size_t>(f)]), r.spreadPercent, lookup);
        if (!problem.empty())
            return problem;
    }
    return {};
}

// Covers the data, spread, fields, seed, step count and load factor classes, but neither the
// students nor the tolerances: requests differing only in those share a code. Base texts are
// hashed as typed, so two spellings of one number give different codes. Fields are hashed in the
// order given; makeCourseSet sorts them first, and another caller must do so to get the same code.
std::string courseSetCode(const KitRequest& r, int steps) {
    std::uint64_t h = hashField(kFnvOffset, "kolvera-kit-1");
    h = hashField(h, r.mechanism == Mechanism::Travel ? "travel" : "hoisting");
    for (const std::string& t : r.baseTexts)
        h = hashField(h, t);
    h = hashField(h, shortestNumberText(r.spreadPercent, '.'));
    for (const int f : r.fields.empty() ? defaultVariedFields(r.mechanism) : r.fields)
        h = hashField(h, std::to_string(f));
    h = hashField(h, r.seed);
    h = hashField(h, std::to_string(steps));
    // The phi2 classes decide the standard's phi2 in the key; the default ones add nothing,
    // so that a set made before the key had the phi2 figures keeps its code.
    if (r.mechanism == Mechanism::Hoisting && !(r.hoistClasses == HoistFactorChoice{})) {
        h = hashField(h, hoistClassesText(r.hoistClasses));
        if (r.hoistClasses.creepSpeed)
            h = hashField(h, shortestNumberText(*r.hoistClasses.creepSpeed, '.'));
    }
    // Mixed before use because codeText keeps only the upper 40 bits, which should depend on the
    // whole hash.
    return codeText(splitMix64Mix(h), 8, 4);
}

// Depends on the texts alone, so the same data give the same code whoever the student is.
std::string variantCode(const std::vector<std::string>& texts) {
    return codeText(splitMix64Mix(fnv1a64(joined(texts))), 6, 3);
}

// Returns 0 for a count the slider cannot show. With a slider step of 100, 300 gives position 3
// and 250 gives 0.
int sliderPositionFor(int steps) {
    if (steps % kKitSliderStep != 0 || steps < kKitSliderStep || steps > kKitSliderSteps)
        return 0;
    return steps / kKitSliderStep;
}

CourseSet makeCourseSet(const KitRequest& request, const KitProgress& progress,
                        TextLookup lookup) {
    if (const std::string problem = kitRequestProblem(request, lookup); !problem.empty())
        throw KolveraError(problem);
    CourseSet set;
    set.request = request;
    const Mechanism m = request.mechanism;
    if (set.request.fields.empty())
        set.request.fields = defaultVariedFields(m);
    // Sorted so that the order in which the fields were picked affects neither the draws nor the
    // set code.
    std::sort(set.request.fields.begin(), set.request.fields.end());

    std::vector<double> baseValues;
    for (const std::string& t : request.baseTexts)
        baseValues.push_back(textToDouble(t));
    // Written anew from the parsed numbers, so the spelling of the request does not carry over
    // into the students' data.
    std::vector<std::string> baseTexts;
    for (const double v : baseValues)
        baseTexts.push_back(plainText(v));

    // Each student counts twice, once for the draw and once for the key: 30 students make 60 steps
    // of progress.
    const int total = static_cast<int>(request.students.size()) * 2;
    // Without a prescribed count the draws are judged on the longest run the slider allows, and
    // the common count is derived from them afterwards.
    const int limit = request.steps.value_or(kKitSliderSteps);
    set.stepsChosen = !request.steps;
    KitArrays arrays;

    // Students in the order of their IDs' bytes: which of two equal draws is drawn again
    // does not depend on the list's order.
    std::vector<std::size_t> order(request.students.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return request.students[a].id < request.students[b].id;
    });

    // Sized in advance and filled by index, so the variants keep the order of the request although
    // they are made in the order of IDs.
    set.variants.resize(request.students.size());
    std::unordered_set<std::string> taken; // the data of the students accepted so far
    int needed = kKitSliderStep;
    int done = 0;
    for (const std::size_t k : order) {
        report(progress, done, total);
        const Student& student = request.students[k];
        // Depends on the seed and the ID alone, so adding or removing other students leaves this
        // one's sequence of draws as it was. Only a clash with equal data can change which draw is
        // taken.
        const std::uint64_t sequence = studentSequence(request.seed, student.id);
        StudentVariant& v = set.variants[k];
        v.student = student;
        std::string why;
        bool accepted = false;
        for (int draw = 0; draw < kMaxDraws && !accepted; ++draw) {
            std::vector<std::string> texts = drawVariantTexts(
                m, baseValues, baseTexts, set.request.fields, request.spreadPercent, sequence, draw);
            // Tested before the simulation, which spares the runs for data that could not be
            // accepted anyway.
            if (taken.count(joined(texts))) {
                why = lookup(QT_TRANSLATE_NOOP("Kolvera", "dane takie same jak innego studenta"));
                continue;
            }
            MechanismRecord record;
            record.mechanism = m;
            // Read back from the texts, not from unrounded drawn numbers, so that the key is
            // computed from exactly the values stored for the student.
            for (int i = 0; i < fieldCount(m); ++i)
                record.field(i) = textToDouble(texts[static_cast<std::size_t>(i)]);
            const Judgement j = judgeVariant(record, request.hoistClasses, limit, set.stepsChosen,
                                             arrays, lookup);
            if (!j.accepted) {
                why = j.why;
                continue;
            }
            // Grows to the largest need of all accepted students; judgeVariant has made sure that
            // each of them also works at the higher counts up to the limit.
            needed = std::max(needed, j.stepsNeeded);
            // Must come before the texts are moved away on the next line.
            taken.insert(joined(texts));
            v.texts = std::move(texts);
            v.record = record;
            v.draw = draw;
            v.code = variantCode(v.texts);
            accepted = true;
        }
        if (!accepted)
            throw KolveraError(fillArgs(
                lookup(QT_TRANSLATE_NOOP(
                    "Kolvera", "Dla „%1” żadne z %2 losowań nie dało danych, które można "
                               "zadać przy %3 krokach (ostatnio: %4). Zwiększ rozrzut, "
                               "losuj więcej pól albo podaj większą liczbę kroków.")),
                {student.id, std::to_string(kMaxDraws), std::to_string(limit), why}));
        ++done;
    }

    // The key at the set's step count; a variant that would not give every figure there
    // moves the count on by one slider position (the runs are the same trajectories, so
    // this is rare and ends at the limit).
    set.steps = request.steps.value_or(needed);
    // Each round computes the keys of all students at one count and ends at the first student with
    // a missing figure. With a slider step of 100, a failure at 600 starts the whole round again
    // at 700, as the set has a single count. Progress goes back to the end of the drawing phase.
    for (;;) {
        int keyDone = done;
        const StudentVariant* short_ = nullptr;
        for (StudentVariant& v : set.variants) {
            report(progress, keyDone, total);
            // An earlier round may have left figures of a smaller count here.
            v.key.clear();
            for (const Scenario s : scenariosOf(m)) {
                std::optional<ScenarioKey> key = scenarioKey(set.request, v.record, s, set.steps, arrays);
                if (!key) {
                    short_ = &v;
                    break;
                }
                v.key.push_back(std::move(*key));
            }
            if (short_)
                break;
            ++keyDone;
        }
        if (!short_)
            break;
        // A prescribed count is never changed, and a chosen one never passes the limit; in both
        // cases the student who fell short is named.
        if (!set.stepsChosen || set.steps + kKitSliderStep > limit)
            throw KolveraError(fillArgs(
                lookup(QT_TRANSLATE_NOOP("Kolvera", "Dane „%1” nie dają wszystkich wielkości "
                                                    "klucza przy %2 krokach.")),
                {short_->student.id, std::to_string(set.steps)}));
        set.steps += kKitSliderStep;
    }
    // This last report can still cancel the set, like the ones before it.
    report(progress, total, total);
    // Comes last because the code includes the step count, which the loop above may have raised.
    set.code = courseSetCode(set.request, set.steps);
    return set;
}

} // namespace kolvera
