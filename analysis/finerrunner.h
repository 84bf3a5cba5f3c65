#pragma once
// The step check's finer run (the run again at half the step, twice the steps) on the
// second core. The results window starts it with its run when "Wskaźniki dynamiczne"
// is open: it is then done while the window integrates, fills and lays out the run
// itself, instead of after it.
#include "core/workerthread.h"
#include "records/params.h"
#include "model/scenario.h"
#include "analysis/dynamics.h"

#include <memory>
#include <optional>

namespace kolvera {

class FinerRunner {
public:
    // `lookup`: the language of the message when the thread cannot be made.
    explicit FinerRunner(TextLookup lookup = polishText);
    ~FinerRunner(); // waits for a job under way

    // Starts the finer run of `steps` steps of `s` on a copy of `record`; a job under way
    // is waited for first and its result dropped. Throws as WorkerThread::start does;
    // then no job is started.
    void start(Scenario s, const MechanismRecord& record, int steps);
    // The result of the job started last if it was for `s`, `steps` and `record` to the
    // bit, waiting for it to end; none when no job was started since the last take or it
    // was for another run (its result is dropped). Rethrows what the job threw.
    std::optional<FinerRun> take(Scenario s, const MechanismRecord& record, int steps);
    // The finer run of `s` on `record` now, on this object's arrays.
    FinerRun run(Scenario s, const MechanismRecord& record, int steps);
    // This object's arrays once no job uses them (a job under way is waited for and its
    // result dropped): the search for the steps a run needs runs on them.
    ResultArrays& idleArrays();

private:
    // Written by the job only while it runs; read after the worker's wait().
    std::unique_ptr<ResultArrays> m_arrays;
    bool m_started = false; // a job was started and not taken
    Scenario m_scenario = Scenario::TravelStartUp;
    MechanismRecord m_record;
    int m_steps = 0;
    FinerRun m_result;
    WorkerThread m_worker; // last: it goes first, waiting for a job that uses the above
};

} // namespace kolvera
