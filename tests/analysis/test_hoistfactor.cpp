// The hoist load factor phi2 of the crane standards against the simulated one: the
// standard's table and formula for every pair of classes, v_h,max of a built-in topic by
// hand, the estimate against its own mechanics, the verdict's sign and margin, and its
// threshold one double either side.
#include "core/errors.h"
#include "records/topics.h"
#include "analysis/dynamics.h"
#include "analysis/hoistfactor.h"
#include "analysis/run.h"
#include "analysis/study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace kolvera {
namespace {

MechanismRecord hoistRecord(int topic) {
    MechanismRecord r;
    r.mechanism = Mechanism::Hoisting;
    r.hoist = convertHoistTopic(topic);
    return r;
}

RunDynamics startUpDynamics(const MechanismRecord& rec, int steps) {
    const auto arrays = std::make_unique<ResultArrays>();
    const ScenarioResult r = runScenario(rec, Scenario::HoistStartUp, steps, *arrays);
    return computeRunDynamics(completedRun(rec, r), nullptr);
}

// Dynamics with nothing but the simulated factor, for the verdict alone.
RunDynamics withStaticFactor(double phi2) {
    RunDynamics d;
    d.staticFactor.value = phi2;
    return d;
}

// Every hoisting class with every drive class, at v_h,max = 0,5 m/s and a creep speed of
// 0,1 m/s: phi2 = phi2,min + beta2 v_h worked out by hand, HD4 at half of v_h,max, HD5 at
// phi2,min itself.
TEST(HoistFactor, EveryClassPairAgainstHandValues) {
    constexpr double vhMax = 0.5;
    constexpr double creep = 0.1;
    struct Case {
        HoistingClass hc;
        HoistDriveClass hd;
        double vh;
        double phi2;
    };
    using HC = HoistingClass;
    using HD = HoistDriveClass;
    const Case cases[] = {
        {HC::HC1, HD::HD1, 0.5, 1.135},  {HC::HC1, HD::HD2, 0.1, 1.067},
        {HC::HC1, HD::HD3, 0.1, 1.067},  {HC::HC1, HD::HD4, 0.25, 1.0925},
        {HC::HC1, HD::HD5, 0.0, 1.05},   {HC::HC2, HD::HD1, 0.5, 1.27},
        {HC::HC2, HD::HD2, 0.1, 1.134},  {HC::HC2, HD::HD3, 0.1, 1.134},
        {HC::HC2, HD::HD4, 0.25, 1.185}, {HC::HC2, HD::HD5, 0.0, 1.10},
        {HC::HC3, HD::HD1, 0.5, 1.405},  {HC::HC3, HD::HD2, 0.1, 1.201},
        {HC::HC3, HD::HD3, 0.1, 1.201},  {HC::HC3, HD::HD4, 0.25, 1.2775},
        {HC::HC3, HD::HD5, 0.0, 1.15},   {HC::HC4, HD::HD1, 0.5, 1.54},
        {HC::HC4, HD::HD2, 0.1, 1.268},  {HC::HC4, HD::HD3, 0.1, 1.268},
        {HC::HC4, HD::HD4, 0.25, 1.37},  {HC::HC4, HD::HD5, 0.0, 1.20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hoistClassesText({c.hc, c.hd, creep}));
        const std::optional<double> vh = characteristicHoistSpeed(c.hd, vhMax, creep);
        ASSERT_TRUE(vh);
        EXPECT_EQ(*vh, c.vh);
        EXPECT_NEAR(standardPhi2(c.hc, *vh), c.phi2, 1e-12);
        // HD2 and HD3 take the creep speed and nothing else: without it there is no v_h.
        EXPECT_EQ(characteristicHoistSpeed(c.hd, vhMax, std::nullopt).has_value(),
                  !hoistDriveClassRow(c.hd).needsCreepSpeed);
    }
}

TEST(HoistFactor, ClassNamesInAnyCase) {
    EXPECT_EQ(hoistingClassNamed("HC3"), HoistingClass::HC3);
    EXPECT_EQ(hoistingClassNamed("hc1"), HoistingClass::HC1);
    EXPECT_EQ(hoistDriveClassNamed("Hd5"), HoistDriveClass::HD5);
    for (const char* bad : {"", "HC", "HC0", "HC5", "HD1", " HC2", "HC2 "})
        EXPECT_FALSE(hoistingClassNamed(bad)) << bad;
    for (const char* bad : {"HD0", "HD6", "HC1", "hd"})
        EXPECT_FALSE(hoistDriveClassNamed(bad)) << bad;
}

// Topic 1: drum 0,28 m, motor 710 rev/min, stages 5,66 x 4,26 = 24,1116, pulley ratio 2.
// The rope runs onto the drum at pi 0,28 710 / (60 24,1116) = 0,431707 m/s; the hook at
// half of it, 0,215853 m/s.
TEST(HoistFactor, MaxHookSpeedOfTopicOneByHand) {
    const HoistParams p = convertHoistTopic(1);
    EXPECT_NEAR(maxHookSpeed(p), 0.2158534, 1e-7);
    const HoistFactor f =
        computeHoistFactor(p, startUpDynamics(hoistRecord(1), 600), HoistFactorChoice{});
    ASSERT_TRUE(f.vhMax.has());
    EXPECT_NEAR(*f.vhMax.value, 0.2158534, 1e-7);
    EXPECT_EQ(*f.vh.value, *f.vhMax.value); // HD1, the default
    // HC2, the default: 1,10 + 0,34 x 0,215853.
    EXPECT_NEAR(*f.phi2Standard.value, 1.1733902, 1e-7);
    // The estimate from the drive-form coefficients: m2 = 6385 / 2^2 / 0,961 = 1661,030 kg,
    // S2 = 63850 / 0,961 / 2 = 33220,60 N, k = 160000 57,3 / (2 19,3) = 237512,95 N/m:
    // 1 + 0,431707 sqrt(237512,95 1661,030) / 33220,60 = 1,258115.
    EXPECT_NEAR(*f.phi2Estimate.value, 1.258115, 1e-6);
    // Half the speed for HD4, none at all for HD5.
    const HoistFactor hd4 =
        computeHoistFactor(p, RunDynamics{}, {HoistingClass::HC2, HoistDriveClass::HD4, {}});
    EXPECT_EQ(*hd4.vh.value, 0.5 * *f.vhMax.value);
    const HoistFactor hd5 =
        computeHoistFactor(p, RunDynamics{}, {HoistingClass::HC3, HoistDriveClass::HD5, {}});
    EXPECT_EQ(*hd5.vh.value, 0.0);
    EXPECT_EQ(*hd5.phi2Standard.value, 1.15);
}

// The estimate is the peak of its own mechanics: a rope end drawn at v, the load resting
// until k x = S2, then m2 z'' = k (v t - z) - S2 with no damping, integrated here with a
// fine step on its own; and for the hook it reads 1 + v_h / sqrt(g delta): the pulley
// ratio cancels (with a pulley efficiency of 1, so that the reduction is plain).
TEST(HoistFactor, EstimateIsThePeakOfARopeTakenUpAtFullSpeed) {
    HoistParams p = convertHoistTopic(1);
    p.pulleyEfficiency = 1.0;
    const HoistCoefficients c = computeHoistCoefficients(p, HoistForm::Drive);
    const double v = computeRatedRopeSpeed(p, c.totalRatio);
    const double estimate = rigidTakeUpFactor(c, v);

    // After lift-off: the load's displacement z and speed w, the rope end at S2 / k + v t.
    const double k = c.k, m2 = c.m2, S2 = c.S2;
    const auto accel = [&](double t, double z) { return (k * (S2 / k + v * t - z) - S2) / m2; };
    double t = 0, z = 0, w = 0, peak = S2;
    const double dt = 1e-5;
    for (int i = 0; i < 200000; ++i) {
        // Classical RK4 on (z, w).
        const double k1z = w, k1w = accel(t, z);
        const double k2z = w + dt / 2 * k1w, k2w = accel(t + dt / 2, z + dt / 2 * k1z);
        const double k3z = w + dt / 2 * k2w, k3w = accel(t + dt / 2, z + dt / 2 * k2z);
        const double k4z = w + dt * k3w, k4w = accel(t + dt, z + dt * k3z);
        z += dt / 6 * (k1z + 2 * k2z + 2 * k3z + k4z);
        w += dt / 6 * (k1w + 2 * k2w + 2 * k3w + k4w);
        t += dt;
        peak = std::max(peak, k * (S2 / k + v * t - z));
    }
    EXPECT_NEAR(peak / S2, estimate, 1e-6);

    // The hook: mass M = mt, weight W = 10 mt, suspension stiffness K = u^2 k, static
    // stretch delta = W / K, speed v_h = v / u.
    const double mt = p.hoistedMass + p.hookBlockMass;
    const double u = p.pulleyRatio;
    const double delta = 10 * mt / (u * u * k);
    EXPECT_NEAR(1 + (v / u) / std::sqrt(10 * delta), estimate, 1e-12);
}

// A covering and a non-covering case on one run of topic 1 (600 steps: the peak and the
// swing after it): HC4 covers the simulated factor with a margin, HC2 does not.
TEST(HoistFactor, VerdictSignAndMarginOfTopicOne) {
    const MechanismRecord rec = hoistRecord(1);
    const RunDynamics d = startUpDynamics(rec, 600);
    ASSERT_TRUE(d.staticFactor.has());
    const double simulated = *d.staticFactor.value;

    const HoistFactor hc4 =
        computeHoistFactor(rec.hoist, d, {HoistingClass::HC4, HoistDriveClass::HD1, {}});
    ASSERT_TRUE(hc4.covers);
    EXPECT_TRUE(*hc4.covers);
    EXPECT_EQ(*hc4.phi2Simulated.value, simulated);
    EXPECT_NEAR(*hc4.margin, 1.3467803 / simulated - 1, 1e-7);
    EXPECT_GT(*hc4.margin, 0);

    const HoistFactor hc2 =
        computeHoistFactor(rec.hoist, d, {HoistingClass::HC2, HoistDriveClass::HD1, {}});
    ASSERT_TRUE(hc2.covers);
    EXPECT_FALSE(*hc2.covers);
    EXPECT_NEAR(*hc2.margin, 1.1733902 / simulated - 1, 1e-7);
    EXPECT_LT(*hc2.margin, 0);
}

// A run too short to show what follows its peak gives no simulated phi2 and no verdict,
// and says why and how many steps would do; the same record run long enough gives both.
TEST(HoistFactor, ARunThatDoesNotCoverGivesNoSimulatedFactor) {
    const MechanismRecord rec = hoistRecord(1);
    const auto arrays = std::make_unique<ResultArrays>();
    const auto scratch = std::make_unique<ResultArrays>();
    const ScenarioResult r = runScenario(rec, Scenario::HoistStartUp, 100, *arrays);
    const RunDynamics shortRun = computeRunDynamics(completedRun(rec, r), *scratch);
    ASSERT_TRUE(shortRun.coverage);
    ASSERT_FALSE(shortRun.coverage->covered);
    ASSERT_TRUE(shortRun.coverage->stepsNeeded);

    const HoistFactor f = computeHoistFactor(rec.hoist, shortRun, HoistFactorChoice{});
    EXPECT_FALSE(f.phi2Simulated.has());
    EXPECT_EQ(f.simulatedGap, SimulatedPhi2Gap::TooShort);
    EXPECT_FALSE(f.covers);
    EXPECT_FALSE(f.margin);
    EXPECT_TRUE(f.phi2Standard.has()); // the standard's factor needs no run
    EXPECT_EQ(hoistCoversText(f), "brak");
    const std::vector<DynamicsRow> rows = hoistFactorRows(f);
    EXPECT_EQ(rows[kPhi2SimulatedRow].value, "");
    EXPECT_EQ(rows[kPhi2SimulatedRow].fault, "za krótki przebieg");
    EXPECT_EQ(hoistFactorSentence(f),
              "φ2 według normy = 1,17 (HC2, HD1, v_h = 0,22 m/s); φ2 z symulacji nie jest "
              "znany: za krótki przebieg, po największej sile w linie nie mija okres drgań, "
              "więc nie widać, czy siła jeszcze nie wzrośnie. " +
                  stepsNeededText(*shortRun.coverage));

    // Dynamics that hold a factor but say the run does not cover: still no factor.
    RunDynamics uncovered = withStaticFactor(1.3);
    uncovered.coverage = Coverage{false, 400, true};
    const HoistFactor g = computeHoistFactor(rec.hoist, uncovered, HoistFactorChoice{});
    EXPECT_FALSE(g.phi2Simulated.has());
    EXPECT_FALSE(g.covers);

    const ScenarioResult longer =
        runScenario(rec, Scenario::HoistStartUp, *shortRun.coverage->stepsNeeded, *arrays);
    const RunDynamics covering = computeRunDynamics(completedRun(rec, longer), *scratch);
    ASSERT_TRUE(covering.covers());
    const HoistFactor h = computeHoistFactor(rec.hoist, covering, HoistFactorChoice{});
    EXPECT_TRUE(h.phi2Simulated.has());
    EXPECT_TRUE(h.covers);
}

// The verdict's threshold: the standard's phi2 covers the simulated one when it is at
// least as large; one double below it does not.
TEST(HoistFactor, CoversJustBelowOnAndJustAbove) {
    const HoistParams p = convertHoistTopic(1);
    const HoistFactorChoice choice{HoistingClass::HC2, HoistDriveClass::HD5, {}};
    const double standard = 1.10; // HD5: phi2,min
    struct Case {
        const char* name;
        double simulated;
        bool covers;
    };
    const Case cases[] = {
        {"simulated just below", std::nextafter(standard, 0.0), true},
        {"simulated equal", standard, true},
        {"simulated just above", std::nextafter(standard, 2.0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HoistFactor f = computeHoistFactor(p, withStaticFactor(c.simulated), choice);
        ASSERT_EQ(*f.phi2Standard.value, standard);
        ASSERT_TRUE(f.covers);
        EXPECT_EQ(*f.covers, c.covers);
        EXPECT_EQ(*f.margin >= 0, c.covers);
        EXPECT_EQ(hoistCoversText(f), c.covers ? "pokrywa" : "nie pokrywa");
    }
}

TEST(HoistFactorTexts, SentencesAndRows) {
    const HoistParams p = convertHoistTopic(1);
    // 1,1734 against 1,36: too small by 1,36 / 1,1734 - 1 = 15,9 %.
    HoistFactor f = computeHoistFactor(p, withStaticFactor(1.36), HoistFactorChoice{});
    EXPECT_EQ(hoistFactorSentence(f),
              "φ2 według normy = 1,17 (HC2, HD1, v_h = 0,22 m/s) nie pokrywa obliczonego 1,36: "
              "przyjęte obciążenie obliczeniowe jest za małe o 16 %.");
    // 1,3468 over 1,25: a margin of 7,7 %.
    f = computeHoistFactor(p, withStaticFactor(1.25),
                           {HoistingClass::HC4, HoistDriveClass::HD1, {}});
    EXPECT_EQ(hoistFactorSentence(f),
              "φ2 według normy = 1,35 (HC4, HD1, v_h = 0,22 m/s) pokrywa obliczony 1,25 "
              "(zapas 8 %).");
    // Factors that read the same to two decimals are written with as many more as it
    // takes; a margin below 1 % to one significant digit.
    f = computeHoistFactor(p, withStaticFactor(1.1726), HoistFactorChoice{});
    EXPECT_EQ(hoistFactorSentence(f),
              "φ2 według normy = 1,1734 (HC2, HD1, v_h = 0,22 m/s) pokrywa obliczony 1,1726 "
              "(zapas 0,07 %).");

    // HD2 without its creep speed: no standard factor, and the sentence asks for it.
    f = computeHoistFactor(p, withStaticFactor(1.25),
                           {HoistingClass::HC2, HoistDriveClass::HD2, {}});
    EXPECT_TRUE(f.creepSpeedMissing);
    EXPECT_FALSE(f.phi2Standard.has());
    EXPECT_FALSE(f.covers);
    EXPECT_EQ(hoistFactorSentence(f),
              "Klasa napędu HD2 wymaga prędkości pełzającej v_h,CS: podaj ją w m/s, a φ2 według "
              "normy zostanie obliczony.");
    // With it: a small creep speed in two significant digits.
    f = computeHoistFactor(p, withStaticFactor(1.25),
                           {HoistingClass::HC2, HoistDriveClass::HD3, 0.045});
    EXPECT_EQ(hoistFactorSentence(f),
              "φ2 według normy = 1,12 (HC2, HD3, v_h = 0,045 m/s) nie pokrywa obliczonego 1,25: "
              "przyjęte obciążenie obliczeniowe jest za małe o 12 %.");

    // No simulated factor: the standard's is still stated, and why there is no verdict.
    f = computeHoistFactor(p, RunDynamics{}, HoistFactorChoice{});
    EXPECT_EQ(hoistFactorSentence(f),
              "φ2 według normy = 1,17 (HC2, HD1, v_h = 0,22 m/s); φ2 z symulacji nie jest "
              "znany: ciężar S2 nie jest dodatni.");
    RunDynamics faulted;
    faulted.staticFactor.fault = kOverflowMessage;
    f = computeHoistFactor(p, faulted, HoistFactorChoice{});
    EXPECT_EQ(f.simulatedGap, SimulatedPhi2Gap::Fault);
    EXPECT_EQ(hoistFactorSentence(f),
              "φ2 według normy = 1,17 (HC2, HD1, v_h = 0,22 m/s); φ2 z symulacji nie jest "
              "znany: Floating point overflow.");

    f = computeHoistFactor(p, withStaticFactor(1.36), HoistFactorChoice{});
    const std::vector<DynamicsRow> rows = hoistFactorRows(f);
    ASSERT_EQ(rows.size(), kHoistFactorRowCount);
    EXPECT_EQ(rows[0].value, "HC2, HD1");
    EXPECT_EQ(rows[1].value, "0,2159");
    EXPECT_EQ(rows[1].unit, "m/s");
    EXPECT_EQ(rows[kPhi2StandardRow].name, "φ2 (norma)");
    EXPECT_EQ(rows[kPhi2StandardRow].value, "1,173");
    EXPECT_EQ(rows[kPhi2SimulatedRow].name, "φ2 (symulacja)");
    EXPECT_EQ(rows[kPhi2SimulatedRow].value, "1,36");
    EXPECT_EQ(rows[kPhi2EstimateRow].value, "1,258");
    EXPECT_EQ(rows[kPhi2CoversRow].value, "nie pokrywa");
    EXPECT_EQ(rows[7].value, "-13,7");
    EXPECT_EQ(rows[7].unit, "%");
    EXPECT_EQ(hoistEstimateSentence(f),
              "Lina bez tłumienia napinana przy pełnej prędkości, gdy ładunek leży, a napęd nie "
              "ustępuje, dałaby φ2 = 1 + v·√(k·m2)/S2 = 1,26; od wyniku symulacji różni go luz "
              "liny, tłumienie i podatność napędu.");
    EXPECT_EQ(hoistingClassItem(HoistingClass::HC3), "HC3: β2 = 0,51 s/m, φ2,min = 1,15");
    EXPECT_EQ(hoistingClassItem(HoistingClass::HC2), "HC2: β2 = 0,34 s/m, φ2,min = 1,10");
    EXPECT_EQ(hoistDriveClassItem(HoistDriveClass::HD4), "HD4: płynna regulacja prędkości");
}

// A record whose gear ratio is 0 faults v_h,max and with it the standard's phi2; the
// simulated factor of the run given still stands, and no verdict is made.
TEST(HoistFactor, AFaultMakesTheDependentsNone) {
    HoistParams p = convertHoistTopic(1);
    p.stage1Ratio = 0;
    const HoistFactor f = computeHoistFactor(p, withStaticFactor(1.3), HoistFactorChoice{});
    EXPECT_FALSE(f.vhMax.has());
    EXPECT_FALSE(f.vhMax.fault.empty());
    EXPECT_FALSE(f.phi2Standard.has());
    EXPECT_EQ(f.phi2Standard.fault, f.vhMax.fault);
    EXPECT_TRUE(f.phi2Simulated.has());
    EXPECT_FALSE(f.covers);
    EXPECT_EQ(hoistFactorSentence(f), "Nie można obliczyć φ2 według normy: " + f.vhMax.fault + ".");
    // HD5 needs no speed of the record: its phi2 stands.
    const HoistFactor hd5 = computeHoistFactor(p, withStaticFactor(1.3),
                                               {HoistingClass::HC1, HoistDriveClass::HD5, {}});
    EXPECT_EQ(*hd5.phi2Standard.value, 1.05);
}

// A study's rows: each with the factor of its own varied record (the drum's diameter moves
// v_h,max), the start-up's simulated phi2 as its covering run's static factor, a braking
// row with the standard's phi2 alone and why; the Polish study file names the columns.
TEST(HoistFactorStudy, RowsCarryTheFactorOfTheirRecord) {
    const MechanismRecord rec = hoistRecord(1);
    const HoistFactorChoice choice{HoistingClass::HC3, HoistDriveClass::HD1, {}};
    constexpr int kDrumField = 7;
    StudyArrays arrays;
    std::vector<StudyRow> rows;
    for (const double d : {0.3, 0.6}) {
        SCOPED_TRACE(d);
        StudyRow row = runStudyRow(rec, Scenario::HoistStartUp, 100, kDrumField, d, arrays,
                                   std::nullopt, choice);
        ASSERT_TRUE(row.error.empty());
        ASSERT_TRUE(row.hoistFactor);
        HoistParams p = rec.hoist;
        p.drumDiameter = d;
        EXPECT_EQ(*row.hoistFactor->phi2Standard.value,
                  standardPhi2(HoistingClass::HC3, maxHookSpeed(p)));
        // The row's run covers (a study runs as long as it must): its factor is the
        // simulated phi2.
        ASSERT_TRUE(row.dynamics.covers());
        EXPECT_EQ(row.hoistFactor->phi2Simulated.value, row.dynamics.staticFactor.value);
        EXPECT_TRUE(row.hoistFactor->covers.has_value());
        const auto curves = studyFigureRow(StudyFigure::HoistLoadFactor).values(row);
        EXPECT_EQ(curves[0], row.hoistFactor->phi2Standard.value);
        EXPECT_EQ(curves[1], row.hoistFactor->phi2Simulated.value);
        rows.push_back(std::move(row));
    }
    const StudyRow braking = runStudyRow(rec, Scenario::HoistLifting, 100, kDrumField, 0.3,
                                         arrays, std::nullopt, choice);
    ASSERT_TRUE(braking.hoistFactor);
    EXPECT_TRUE(braking.hoistFactor->phi2Standard.has());
    EXPECT_FALSE(braking.hoistFactor->phi2Simulated.has());
    EXPECT_EQ(braking.hoistFactor->simulatedGap, SimulatedPhi2Gap::NotStartUp);
    EXPECT_NE(hoistFactorSentence(*braking.hoistFactor).find("tylko rozruch podnoszenia"),
              std::string::npos);
    // Without classes, no factor; travel never has one.
    EXPECT_FALSE(runStudyRow(rec, Scenario::HoistStartUp, 100, kDrumField, 0.3, arrays)
                     .hoistFactor);

    const std::string csv = studyCsvPl(rows, Mechanism::Hoisting, kDrumField, Spacing::Even);
    const std::string header = csv.substr(0, csv.find('\n'));
    EXPECT_NE(header.find(";klasy (EN 13001-2);v_h [m/s];φ2 według normy;φ2 z symulacji;"
                          "φ2 oszacowanie;φ2 normy wobec symulacji;zapas φ2 normy [%]"),
              std::string::npos)
        << header;
    const std::string first = csv.substr(header.size() + 1, csv.find('\n', header.size() + 1) -
                                                                header.size() - 1);
    EXPECT_NE(first.find(";HC3, HD1;"), std::string::npos) << first;
}

} // namespace
} // namespace kolvera
