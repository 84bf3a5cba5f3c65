// The step check's finer run on the second core: its result is handed over only for the
// run it was started for, to the bit of every value, and never while it is being written;
// a start while a job runs and the runner's end wait for the job. Also built with
// ThreadSanitizer (scripts/test.sh).
#include "core/errors.h"
#include "core/workerthread.h"
#include "records/topics.h"
#include "analysis/finerrunner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

using namespace kolvera;

namespace {

constexpr int kBacklash = 17; // travel "Luz zredukowany [rad]"

MechanismRecord travelTopic1() {
    MechanismRecord r = convertTopic(Mechanism::Travel, 1);
    r.field(kBacklash) = 0.0;
    return r;
}

void expectSameExtremes(const FinerRun& a, const FinerRun& b) {
    ASSERT_TRUE(a.extremes && b.extremes) << a.fault << b.fault;
    EXPECT_EQ(a.extremes->max1, b.extremes->max1);
    EXPECT_EQ(a.extremes->min1, b.extremes->min1);
    EXPECT_EQ(a.extremes->max3, b.extremes->max3);
    EXPECT_EQ(a.fault, b.fault);
}

} // namespace

// Started for one run, taken for another that differs in one bit of one thing: refused.
TEST(FinerRunner, AStaleResultIsRefused) {
    const MechanismRecord record = travelTopic1();
    const Scenario s = Scenario::TravelBraking;
    constexpr int steps = 300;
    struct Case {
        const char* name;
        Scenario scenario;
        MechanismRecord record;
        int steps;
        bool taken;
    };
    MechanismRecord nextDiameter = record;
    nextDiameter.field(14) = std::nextafter(record.field(14), 1e9);
    MechanismRecord negativeZero = record; // == compares it equal to +0
    negativeZero.field(kBacklash) = -0.0;
    MechanismRecord otherMechanism = record;
    otherMechanism.mechanism = Mechanism::Hoisting;
    MechanismRecord hoistChanged = record; // a field of the record's other half
    hoistChanged.hoist.slack = 0.1;
    const Case cases[] = {
        {"the same run", s, record, steps, true},
        {"another scenario", Scenario::TravelStartUp, record, steps, false},
        {"another step count", s, record, steps + 1, false},
        {"the shaft 1 ulp thicker", s, nextDiameter, steps, false},
        {"backlash -0 for +0", s, negativeZero, steps, false},
        {"another mechanism", s, otherMechanism, steps, false},
        {"the other record changed", s, hoistChanged, steps, false},
    };
    FinerRunner runner;
    const auto scratch = std::make_unique<ResultArrays>();
    const FinerRun plain = runFinerCheck(s, record, steps, *scratch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner.start(s, record, steps);
        const std::optional<FinerRun> taken = runner.take(c.scenario, c.record, c.steps);
        EXPECT_EQ(taken.has_value(), c.taken);
        if (taken)
            expectSameExtremes(*taken, plain);
        // Taken or dropped, it is gone.
        EXPECT_FALSE(runner.take(s, record, steps).has_value());
    }
}

TEST(FinerRunner, AStartWhileAJobRunsLeavesOnlyTheLastOne) {
    const MechanismRecord record = travelTopic1();
    FinerRunner runner;
    runner.start(Scenario::TravelStartUp, record, 2500);
    runner.start(Scenario::TravelBraking, record, 400);
    EXPECT_FALSE(runner.take(Scenario::TravelStartUp, record, 2500).has_value());
    runner.start(Scenario::TravelStartUp, record, 2500);
    runner.start(Scenario::TravelBraking, record, 400);
    const auto scratch = std::make_unique<ResultArrays>();
    const std::optional<FinerRun> taken = runner.take(Scenario::TravelBraking, record, 400);
    ASSERT_TRUE(taken.has_value());
    expectSameExtremes(*taken, runFinerCheck(Scenario::TravelBraking, record, 400, *scratch));
    // run() on this thread after a job was started: the job is waited for first.
    runner.start(Scenario::TravelStartUp, record, 2500);
    expectSameExtremes(runner.run(Scenario::TravelBraking, record, 400), *taken);
    EXPECT_FALSE(runner.take(Scenario::TravelStartUp, record, 2500).has_value());
}

TEST(FinerRunner, DestroyedWhileAJobRuns) {
    const MechanismRecord record = travelTopic1();
    for (const int steps : {1, 2500, 50000}) {
        SCOPED_TRACE(steps);
        FinerRunner runner;
        runner.start(Scenario::TravelStartUp, record, steps);
    } // the destructor waits for the job, which writes the runner's own arrays
}

TEST(FinerRunner, AThreadThatCannotBeMadeStartsNothing) {
    const auto old = WorkerThread::replaceThreadMaker([](std::function<void()>) -> std::thread {
        throw std::system_error(EAGAIN, std::generic_category());
    });
    const MechanismRecord record = travelTopic1();
    {
        FinerRunner runner;
        EXPECT_THROW(runner.start(Scenario::TravelBraking, record, 100), KolveraError);
        EXPECT_FALSE(runner.take(Scenario::TravelBraking, record, 100).has_value());
        // The run on this thread still works: it needs no second thread.
        EXPECT_TRUE(runner.run(Scenario::TravelBraking, record, 100).extremes.has_value());
    }
    WorkerThread::replaceThreadMaker(old);
}
