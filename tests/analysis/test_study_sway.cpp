// The study's figures and its sway: the list of figures a study draws, the rope length as
// a parameter of its own, the sway a study row carries, and the study file's sway columns
// under their headers.
#include "study_columns.h"

#include "records/labels.h"
#include "records/topics.h"
#include "model/travel.h"
#include "analysis/study.h"
#include "analysis/sway.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace kolvera {
namespace {

MechanismRecord travelTopic(int topic) {
    MechanismRecord r;
    r.mechanism = Mechanism::Travel;
    r.travel = convertTravelTopic(topic);
    return r;
}

SwayFigures coreSway(const TravelParams& p, Scenario s, int steps, double rope) {
    return analyseSway(s, p,
                       computeTravelCoefficients(p, s == Scenario::TravelStartUp
                                                        ? TravelForm::StartUp
                                                        : TravelForm::Braking),
                       steps, rope)
        .figures;
}

TEST(StudyFigures, AListOfFiguresByMechanism) {
    EXPECT_EQ(studyFiguresOf(Mechanism::Travel),
              (std::vector<StudyFigure>{StudyFigure::DynamicFactors, StudyFigure::LoadSway}));
    EXPECT_EQ(studyFiguresOf(Mechanism::Hoisting),
              (std::vector<StudyFigure>{StudyFigure::DynamicFactors, StudyFigure::HoistLoadFactor}));
    std::set<std::string> names;
    for (const StudyFigureRow& row : studyFigures()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(studyFigureRow(row.figure).name, row.name);
        EXPECT_TRUE(names.insert(row.name).second);
        for (const char* text : {row.chartTitle, row.axisTitle, row.curveNames[0], row.withoutNote})
            EXPECT_TRUE(text && *text);
        EXPECT_NE(std::string(row.withoutNote).find("%1"), std::string::npos);
        EXPECT_EQ(row.needsRope, row.figure == StudyFigure::LoadSway);
        EXPECT_EQ(row.needsHoistClasses, row.figure == StudyFigure::HoistLoadFactor);
    }
}

TEST(StudyFigures, CurvesOfARow) {
    StudyArrays arrays;
    const MechanismRecord record = travelTopic(1);
    const StudyRow row = runStudyRow(record, Scenario::TravelBraking, 2500,
                                     /*shaft diameter*/ 14, 60, arrays, SwayOptions{8, true});
    // The dynamic factors as the row's dynamics have them.
    const auto factors = studyFigureRow(StudyFigure::DynamicFactors).values(row);
    EXPECT_EQ(factors[0], row.dynamics.dynamicFactor.value);
    EXPECT_EQ(factors[1], row.dynamics.staticFactor.value);
    // The sway: the residual and the largest angle of the varied record on an 8 m rope.
    MechanismRecord varied = record;
    varied.field(14) = 60;
    const SwayFigures f = coreSway(varied.travel, Scenario::TravelBraking, 2500, 8);
    ASSERT_TRUE(f.coverage.covered);
    const auto sway = studyFigureRow(StudyFigure::LoadSway).values(row);
    EXPECT_EQ(sway[0], f.residualAngle.value);
    EXPECT_EQ(sway[1], f.maxAngle.value);
    // A row without its sway, or with a sway that stops short of the end of the
    // acceleration, has no sway curves.
    StudyRow plain = row;
    plain.sway.reset();
    EXPECT_FALSE(studyFigureRow(StudyFigure::LoadSway).values(plain)[0]);
    StudyRow shortOne = row;
    shortOne.sway = coreSway(varied.travel, Scenario::TravelBraking, 100, 8);
    ASSERT_FALSE(shortOne.sway->coverage.covered);
    EXPECT_FALSE(studyFigureRow(StudyFigure::LoadSway).values(shortOne)[0]);
    EXPECT_FALSE(studyFigureRow(StudyFigure::LoadSway).values(shortOne)[1]);
    // A study row of 100 steps still draws the sway: its run reaches the end of the
    // acceleration whatever the steps asked for.
    const StudyRow fewSteps = runStudyRow(record, Scenario::TravelBraking, 100, 14, 60, arrays,
                                          SwayOptions{8, false});
    ASSERT_TRUE(fewSteps.sway);
    EXPECT_TRUE(fewSteps.sway->coverage.covered);
    EXPECT_EQ(studyFigureRow(StudyFigure::LoadSway).values(fewSteps)[0], f.residualAngle.value);
}

TEST(StudyParameters, TheRopeLengthAfterTheTravelFields) {
    EXPECT_EQ(studyParameterCount(Mechanism::Travel), TravelParams::kFieldCount + 1);
    EXPECT_EQ(studyParameterCount(Mechanism::Hoisting), HoistParams::kFieldCount);
    EXPECT_TRUE(isRopeLengthParameter(Mechanism::Travel, TravelParams::kFieldCount));
    EXPECT_FALSE(isRopeLengthParameter(Mechanism::Travel, 0));
    EXPECT_FALSE(isRopeLengthParameter(Mechanism::Hoisting, TravelParams::kFieldCount));
    EXPECT_EQ(studyParameterLabel(Mechanism::Travel, TravelParams::kFieldCount),
              "Długość liny [m]");
    EXPECT_EQ(studyParameterLabel(Mechanism::Travel, 3), entryFormLabel(Mechanism::Travel, 3));
}

TEST(StudyParameters, VaryingTheRopeChangesTheSwayOnly) {
    StudyArrays arrays;
    const MechanismRecord record = travelTopic(1);
    const int rope = TravelParams::kFieldCount;
    const StudyRow plain = runStudyRow(record, Scenario::TravelStartUp, 2500, 0,
                                       record.field(0), arrays);
    for (double l : {2.5, 10.0, 40.0}) {
        SCOPED_TRACE(l);
        const StudyRow row = runStudyRow(record, Scenario::TravelStartUp, 2500, rope, l, arrays);
        EXPECT_EQ(row.value, l);
        // The same run as the unvaried record's.
        EXPECT_EQ(row.dt, plain.dt);
        EXPECT_EQ(row.extremes.max1, plain.extremes.max1);
        EXPECT_EQ(row.dynamics.dynamicFactor.value, plain.dynamics.dynamicFactor.value);
        // Its sway on a rope of that length, whatever length the options named.
        ASSERT_TRUE(row.sway);
        EXPECT_EQ(row.sway->ropeLength, l);
        const SwayFigures f = coreSway(record.travel, Scenario::TravelStartUp, 2500, l);
        EXPECT_EQ(row.sway->residualAngle.value, f.residualAngle.value);
        const StudyRow other = runStudyRow(record, Scenario::TravelStartUp, 2500, rope, l, arrays,
                                           SwayOptions{99, true});
        EXPECT_EQ(other.sway->ropeLength, l);
    }
    // A rope of no length: the row says why it has no sway; the run itself is fine.
    const StudyRow zero = runStudyRow(record, Scenario::TravelStartUp, 2500, rope, 0, arrays);
    EXPECT_TRUE(zero.error.empty());
    ASSERT_TRUE(zero.sway);
    EXPECT_FALSE(zero.sway->hasFigures());
}

TEST(StudyParameters, TheStudysSwayReachesTheEndOfTheAcceleration) {
    // Topic 2's start-up needs 10400 steps to reach its rated speed. A study row asked for
    // 2500 steps has the figures of the run that reaches it; a single run of 2500 steps
    // (kolvera-sim's table line) is too short and says how many steps it needs.
    StudyArrays arrays;
    const MechanismRecord record = travelTopic(2);
    const StudyRow row = runStudyRow(record, Scenario::TravelStartUp, 2500, 0, 16000, arrays,
                                     SwayOptions{10, false});
    MechanismRecord varied = record;
    varied.field(0) = 16000;
    const SwayFigures reaching = coreSway(varied.travel, Scenario::TravelStartUp, 10400, 10);
    ASSERT_TRUE(reaching.coverage.covered);
    ASSERT_TRUE(row.sway);
    EXPECT_TRUE(row.sway->coverage.covered);
    EXPECT_EQ(row.sway->coverage.stepsNeeded, std::optional<int>(10400));
    EXPECT_EQ(row.sway->residualAngle.value, reaching.residualAngle.value);
    EXPECT_EQ(row.sway->maxAngle.value, reaching.maxAngle.value);

    // On the heap: two runs' arrays are more than a Windows thread's 1 MB stack.
    const auto run = std::make_unique<ResultArrays>();
    const auto check = std::make_unique<ResultArrays>();
    const RunSummary single =
        summariseRun(varied, Scenario::TravelStartUp, 2500, *run, *check, swayOptions(10.0));
    ASSERT_TRUE(single.sway);
    EXPECT_FALSE(single.sway->coverage.covered);
    EXPECT_EQ(single.sway->coverage.stepsNeeded, std::optional<int>(10400));
    EXPECT_FALSE(single.sway->residualAngle.has());
}

TEST(StudyFile, SwayColumnsUnderTheirHeaders) {
    StudyArrays arrays;
    const MechanismRecord record = travelTopic(1);
    // Rows covered, a row whose sway is too short (its sway replaced by that of a run of
    // 100 steps, as a single run's table line has it), a row whose run faults (no motor
    // speed) and a rope of no length.
    std::vector<StudyRow> rows;
    for (double mass : {3000.0, 120000.0})
        rows.push_back(runStudyRow(record, Scenario::TravelStartUp, 1500, 0, mass, arrays,
                                   SwayOptions{10, true}));
    rows.push_back(runStudyRow(record, Scenario::TravelStartUp, 1500, 5, 0, arrays,
                               SwayOptions{10, true}));
    rows.push_back(runStudyRow(record, Scenario::TravelStartUp, 1500, TravelParams::kFieldCount,
                               0, arrays));
    rows[1].sway = coreSway(record.travel, Scenario::TravelStartUp, 100, 10);
    ASSERT_TRUE(rows[0].sway && rows[0].sway->coverage.covered);
    ASSERT_TRUE(rows[1].sway && !rows[1].sway->coverage.covered);
    ASSERT_FALSE(rows[2].error.empty());
    const std::string file = studyCsvPl(rows, Mechanism::Travel, 0, Spacing::Even);
    const std::vector<std::string> faults =
        test_support::studyCsvPlFaults(file, rows, Mechanism::Travel, 0);
    EXPECT_TRUE(faults.empty()) << faults.front() << '\n' << file;
    EXPECT_NE(file.find(";długość liny [m];okres wahań [s];czas t_a [s];"), std::string::npos);
    // Without the sway the file keeps its fifteen columns.
    for (StudyRow& r : rows)
        r.sway.reset();
    const std::string plain = studyCsvPl(rows, Mechanism::Travel, 0, Spacing::Even);
    EXPECT_EQ(plain.find("długość liny"), std::string::npos);
    EXPECT_TRUE(test_support::studyCsvPlFaults(plain, rows, Mechanism::Travel, 0).empty());
}

} // namespace
} // namespace kolvera
