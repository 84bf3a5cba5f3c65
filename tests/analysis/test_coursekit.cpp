// A course set: the same inputs give the same bytes, a student's data depend only on the
// seed and the student's ID, no two students share data, a draw that cannot be set is
// drawn again, and the key's figures are those of single runs of each student's record.
#include "core/errors.h"
#include "records/numconv.h"
#include "records/recordfile.h"
#include "records/topics.h"
#include "analysis/coursekit.h"
#include "analysis/dynamics.h"
#include "analysis/hoistfactor.h"
#include "analysis/kitfiles.h"
#include "analysis/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace kolvera;

namespace {

std::vector<std::string> topicTexts(Mechanism m, int topic) {
    std::vector<std::string> texts;
    for (int row = 1; row <= fieldCount(m); ++row)
        texts.emplace_back(m == Mechanism::Travel
                               ? travelTopicCells()[std::size_t(row)][std::size_t(topic)]
                               : hoistTopicCells()[std::size_t(row)][std::size_t(topic)]);
    return texts;
}

KitRequest request(Mechanism m, int topic, std::vector<Student> students) {
    KitRequest r;
    r.mechanism = m;
    r.baseTexts = topicTexts(m, topic);
    r.baseSource = "temat zadania nr " + std::to_string(topic);
    r.seed = "2026/27 zima";
    r.students = std::move(students);
    r.title = "Projekt 1";
    return r;
}

std::vector<Student> group(int n, const std::string& prefix = "s") {
    std::vector<Student> s;
    for (int k = 1; k <= n; ++k)
        s.push_back({prefix + std::to_string(1000 + k), "Student " + std::to_string(k)});
    return s;
}

std::map<std::string, std::vector<std::string>> dataById(const CourseSet& set) {
    std::map<std::string, std::vector<std::string>> out;
    for (const StudentVariant& v : set.variants)
        out[v.student.id] = v.texts;
    return out;
}

} // namespace

// The same seed and list give the same bytes of every table, and the same numbers on any
// machine: the set's code and one student's data are pinned.
TEST(CourseSet, SameInputsSameBytes) {
    const KitRequest r = request(Mechanism::Hoisting, 1, group(12));
    const CourseSet a = makeCourseSet(r);
    const CourseSet b = makeCourseSet(r);
    EXPECT_EQ(kitRecordFile(a), kitRecordFile(b));
    EXPECT_EQ(keyCsv(a), keyCsv(b));
    EXPECT_EQ(answerTemplateCsv(a), answerTemplateCsv(b));
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.code.size(), 9u);
    // Another seed, another set.
    KitRequest other = r;
    other.seed = "2026/27 lato";
    EXPECT_NE(kitRecordFile(makeCourseSet(other)), kitRecordFile(a));
}

// Adding students, dropping some and reordering the list changes no one else's data.
TEST(CourseSet, AStudentsDataDependOnlyOnSeedAndId) {
    const std::vector<Student> base = group(10);
    std::vector<Student> more = group(16);
    std::reverse(more.begin(), more.end());
    std::vector<Student> fewer(base.begin() + 3, base.end());
    std::rotate(fewer.begin(), fewer.begin() + 2, fewer.end());
    for (const Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        const auto first = dataById(makeCourseSet(request(m, 3, base)));
        for (const std::vector<Student>* list : {&more, &fewer}) {
            const auto second = dataById(makeCourseSet(request(m, 3, *list)));
            for (const auto& [id, texts] : second) {
                if (first.count(id)) {
                    EXPECT_EQ(texts, first.at(id)) << id;
                }
            }
        }
    }
}

// Record, key and answer template agree: one record per student named by the ID, one
// key row per figure of every scenario, the template the same rows without values.
TEST(CourseSet, FilesHoldEveryStudentAndFigure) {
    const CourseSet set = makeCourseSet(request(Mechanism::Travel, 5, group(4)));
    const RecordFile records = parseRecordFile(kitRecordFile(set));
    ASSERT_EQ(records.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(records.name(k), set.variants[k].student.id);
        for (int f = 0; f < fieldCount(Mechanism::Travel); ++f)
            EXPECT_EQ(records.text(k, f), set.variants[k].texts[std::size_t(f)]);
    }
    const KeyTable key = parseKeyCsv(keyCsv(set));
    EXPECT_EQ(key.code, set.code);
    std::size_t figures = 0;
    for (const Scenario s : scenariosOf(Mechanism::Travel))
        figures += keyFigureKeys(s).size();
    ASSERT_EQ(key.rows.size(), 4 * figures);
    for (const KeyRow& row : key.rows) {
        EXPECT_EQ(row.steps, set.steps);
        EXPECT_EQ(row.tolerancePercent, 2);
    }
    EXPECT_EQ(key.rows.front().id, set.variants.front().student.id);
    EXPECT_EQ(key.rows.front().scenario, "rozruch");
    EXPECT_EQ(key.rows.front().figure, "M max [Nm]");
    EXPECT_EQ(key.rows.front().value, set.variants.front().key.front().figures.front().value);
    const std::string answers = answerTemplateCsv(set);
    EXPECT_EQ(answers.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(answers.find("zestaw;" + set.code + "\r\nID;scenariusz;kroki;wielkość;wartość\r\n"),
              std::string::npos);
    EXPECT_NE(keyCsv(set).find("ID;scenariusz;kroki;wielkość;wartość;tolerancja [%]\r\n"),
              std::string::npos);
}

// Every key figure is the figure of a single run of the student's record, as read back
// from the record file, at the set's step count.
TEST(CourseSet, KeyFiguresAreThoseOfSingleRuns) {
    const CourseSet set = makeCourseSet(request(Mechanism::Hoisting, 7, group(5)));
    const RecordFile records = parseRecordFile(kitRecordFile(set));
    const auto arrays = std::make_unique<ResultArrays>();
    for (std::size_t k = 0; k < set.variants.size(); ++k) {
        const MechanismRecord record = records.values(k);
        for (const ScenarioKey& sk : set.variants[k].key) {
            const ScenarioResult r = runScenario(record, sk.scenario, set.steps, *arrays);
            const RunDynamics d = computeRunDynamics(completedRun(record, r));
            for (const KeyFigure& f : sk.figures) {
                SCOPED_TRACE(f.key);
                EXPECT_EQ(keyFigureValue(f.key, record, r, d), f.value);
            }
        }
    }
}

// Two students never get the same data: with one varied efficiency of five possible
// values, five students get the five values (some drawn again) and a sixth cannot be set.
TEST(CourseSet, NeverTwoStudentsWithTheSameData) {
    KitRequest r = request(Mechanism::Travel, 1, group(5));
    r.fields = {7}; // Sprawnosc reduktora 0,94 +-3 %: 0,9118 .. 0,9682, printed 0,92 .. 0,96
    r.spreadPercent = 3;
    const CourseSet set = makeCourseSet(r);
    std::set<std::string> values;
    int redrawn = 0;
    for (const StudentVariant& v : set.variants) {
        values.insert(v.texts[7]);
        redrawn += v.draw > 0;
    }
    EXPECT_EQ(values, (std::set<std::string>{"0,92", "0,93", "0,94", "0,95", "0,96"}));
    EXPECT_GT(redrawn, 0);
    r.students = group(6);
    try {
        makeCourseSet(r);
        FAIL() << "six students share five values";
    } catch (const KolveraError& e) {
        EXPECT_NE(std::string(e.what()).find("dane takie same jak innego studenta"), std::string::npos)
            << e.what();
    }
}

// A request is checked before anything is drawn, each problem named.
TEST(CourseSet, RequestProblemsNamed) {
    struct Case {
        const char* what;
        void (*change)(KitRequest&);
        const char* words;
    };
    const Case cases[] = {
        {"no seed", [](KitRequest& r) { r.seed.clear(); }, "ziarno"},
        {"spread 0", [](KitRequest& r) { r.spreadPercent = 0; }, "Rozrzut"},
        {"spread 60", [](KitRequest& r) { r.spreadPercent = 60; }, "Rozrzut"},
        {"no students", [](KitRequest& r) { r.students.clear(); }, "studenta"},
        {"same ID", [](KitRequest& r) { r.students[1].id = r.students[0].id; }, "powtarza"},
        {"steps 0", [](KitRequest& r) { r.steps = 0; }, "kroków"},
        {"tolerance", [](KitRequest& r) { r.tolerancePercent = 70; }, "Tolerancja"},
        {"figure", [](KitRequest& r) { r.figureTolerances = {{"speed", 5}}; }, "speed"},
        {"efficiency", [](KitRequest& r) { r.baseTexts[7] = "1,5"; }, "Sprawnosc reduktora"},
        {"base text", [](KitRequest& r) { r.baseTexts[2] = "abc"; }, "Masa wozka"},
        {"field twice", [](KitRequest& r) { r.fields = {2, 2}; }, "dwa razy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitRequest r = request(Mechanism::Travel, 1, group(3));
        c.change(r);
        const std::string problem = kitRequestProblem(r);
        EXPECT_NE(problem.find(c.words), std::string::npos) << problem;
        EXPECT_THROW(makeCourseSet(r), KolveraError);
    }
    EXPECT_EQ(kitRequestProblem(request(Mechanism::Travel, 1, group(3))), "");
}

// The progress is reported and a cancel ends the making.
TEST(CourseSet, ProgressAndCancel) {
    const KitRequest r = request(Mechanism::Travel, 2, group(6));
    std::vector<int> seen;
    makeCourseSet(r, [&](int done, int total) {
        EXPECT_EQ(total, 12);
        seen.push_back(done);
        return true;
    });
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 12);
    int calls = 0;
    EXPECT_THROW(makeCourseSet(r, [&](int, int) { return ++calls < 4; }), KitCancelled);
}

namespace {

const KeyFigure* figureOf(const ScenarioKey& k, std::string_view key) {
    for (const KeyFigure& f : k.figures)
        if (f.key == key)
            return &f;
    return nullptr;
}

} // namespace

// The hoisting start-up's key carries the hoist load factor, checked by hand for one
// variant: the standard's phi2 in the default classes HC2, HD1 is 1,10 + 0,34 v_h,max of
// the variant's record (v_h,max = pi D n / (60 i u)), the simulated one the static factor
// of the start-up run at the set's step count, which covers. The braking scenarios have
// neither; the key file names them as the dynamics window does, without a unit.
TEST(CourseSet, HoistingStartUpKeyCarriesPhi2) {
    const CourseSet set = makeCourseSet(request(Mechanism::Hoisting, 1, group(3)));
    const RecordFile records = parseRecordFile(kitRecordFile(set));
    const std::size_t k = 1;
    const MechanismRecord record = records.values(k);
    const StudentVariant& v = set.variants[k];
    ASSERT_EQ(v.key.size(), 3u);
    ASSERT_EQ(v.key[0].scenario, Scenario::HoistStartUp);
    const KeyFigure* standard = figureOf(v.key[0], "phi2Standard");
    const KeyFigure* simulated = figureOf(v.key[0], "phi2Simulated");
    ASSERT_TRUE(standard && simulated);

    const HoistParams& p = record.hoist;
    const double byHand = std::numbers::pi * p.drumDiameter * p.motorSpeed /
                          (60 * p.stage1Ratio * p.stage2Ratio * p.pulleyRatio);
    EXPECT_NEAR(maxHookSpeed(p), byHand, 1e-12 * byHand);
    EXPECT_NEAR(standard->value, 1.10 + 0.34 * maxHookSpeed(p), 1e-12);
    EXPECT_EQ(standard->tolerancePercent, 2);

    const auto arrays = std::make_unique<ResultArrays>();
    const ScenarioResult run = runScenario(record, Scenario::HoistStartUp, set.steps, *arrays);
    const RunDynamics d = computeRunDynamics(completedRun(record, run));
    ASSERT_TRUE(d.covers());
    ASSERT_TRUE(d.staticFactor.value);
    EXPECT_EQ(simulated->value, *d.staticFactor.value);
    EXPECT_GT(simulated->value, 1);

    for (std::size_t s = 1; s < v.key.size(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(figureOf(v.key[s], "phi2Standard"));
        EXPECT_FALSE(figureOf(v.key[s], "phi2Simulated"));
    }
    const std::string key = keyCsv(set);
    const std::string id = v.student.id;
    EXPECT_NE(key.find(id + ";rozruch;" + std::to_string(set.steps) + ";φ2 (norma);" +
                       keyNumberText(standard->value) + ";2\r\n"),
              std::string::npos)
        << key;
    EXPECT_NE(key.find(id + ";rozruch;" + std::to_string(set.steps) + ";φ2 (symulacja);" +
                       keyNumberText(simulated->value) + ";2\r\n"),
              std::string::npos);
    EXPECT_NE(answerTemplateCsv(set).find(id + ";rozruch;" + std::to_string(set.steps) +
                                          ";φ2 (symulacja);\r\n"),
              std::string::npos);
    // Travel has no phi2 figures.
    for (const Scenario s : scenariosOf(Mechanism::Travel))
        for (const std::string_view f : keyFigureKeys(s))
            EXPECT_EQ(f.find("phi2"), std::string_view::npos) << f;
}

// Other classes give the standard's phi2 of their row (HC4 with HD4: half of v_h,max; HC3
// with HD2: the creep speed) and another set code; the default classes keep the code a set
// had before (they add nothing to the hash), and a travel set ignores them. A drive class
// that needs a creep speed is refused without one.
TEST(CourseSet, Phi2ClassesOfTheSet) {
    KitRequest r = request(Mechanism::Hoisting, 2, group(2));
    const CourseSet base = makeCourseSet(r);
    struct Case {
        HoistFactorChoice classes;
        double phi2Min, beta2;
        bool halfSpeed;
    };
    const Case cases[] = {
        {{HoistingClass::HC4, HoistDriveClass::HD4, std::nullopt}, 1.20, 0.68, true},
        {{HoistingClass::HC3, HoistDriveClass::HD2, 0.1}, 1.15, 0.51, false},
        {{HoistingClass::HC1, HoistDriveClass::HD5, std::nullopt}, 1.05, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hoistClassesText(c.classes));
        r.hoistClasses = c.classes;
        const CourseSet set = makeCourseSet(r);
        EXPECT_NE(set.code, base.code);
        const StudentVariant& v = set.variants[0];
        const double vh = c.classes.creepSpeed ? *c.classes.creepSpeed
                                               : (c.halfSpeed ? 0.5 : 1.0) *
                                                     maxHookSpeed(v.record.hoist);
        EXPECT_NEAR(figureOf(v.key[0], "phi2Standard")->value, c.phi2Min + c.beta2 * vh, 1e-12);
        // The simulated phi2 does not depend on the classes.
        EXPECT_EQ(figureOf(v.key[0], "phi2Simulated")->value,
                  figureOf(base.variants[0].key[0], "phi2Simulated")->value);
    }
    KitRequest travel = request(Mechanism::Travel, 2, group(2));
    const std::string travelCode = courseSetCode(travel, 1000);
    travel.hoistClasses = {HoistingClass::HC4, HoistDriveClass::HD1, std::nullopt};
    EXPECT_EQ(courseSetCode(travel, 1000), travelCode);

    r.hoistClasses = {HoistingClass::HC2, HoistDriveClass::HD3, std::nullopt};
    const std::string problem = kitRequestProblem(r);
    EXPECT_NE(problem.find("HD3"), std::string::npos) << problem;
    EXPECT_NE(problem.find("prędkości pełzającej"), std::string::npos) << problem;
    r.hoistClasses = {HoistingClass::HC2, HoistDriveClass::HD1, 0.1};
    EXPECT_NE(kitRequestProblem(r), "");
}
