/*
 * Runs the finer check on a worker thread and gives its result only to a request for the very same
 * scenario, record and step count. The job and the direct run share one set of arrays, so a method
 * waits for the worker before it touches the job's inputs, result or arrays.
 */
#include "analysis/finerrunner.h"

#include "model/resultarrays.h"

#include <cstring>

namespace kolvera {

namespace {

// Bit for bit: a job is the window's own run only if it ran on exactly these values.
template <typename Params> bool sameValues(const Params& a, const Params& b) {
    for (int i = 0; i < Params::kFieldCount; ++i) {
        const double x = a.field(i);
        const double y = b.field(i);
        // == would take 0.0 and -0.0 for equal and a NaN for different from itself; the bytes
        // decide the other way in both cases.
        if (std::memcmp(&x, &y, sizeof x) != 0)
            return false;
    }
    return true;
}

bool sameRecord(const MechanismRecord& a, const MechanismRecord& b) {
    return a.mechanism == b.mechanism && sameValues(a.travel, b.travel) &&
           sameValues(a.hoist, b.hoist);
}

} // namespace

FinerRunner::FinerRunner(TextLookup lookup)
    : m_arrays(std::make_unique<ResultArrays>()), m_worker(lookup) {}

FinerRunner::~FinerRunner() = default;

void FinerRunner::start(Scenario s, const MechanismRecord& record, int steps) {
    // Cleared before anything that can throw, so a failed wait or start leaves no result for
    // take() to hand out.
    m_started = false;
    m_worker.wait();
    m_scenario = s;
    m_record = record;
    m_steps = steps;
    m_worker.start([this] { m_result = runFinerCheck(m_scenario, m_record, m_steps, *m_arrays); });
    m_started = true;
}

std::optional<FinerRun> FinerRunner::take(Scenario s, const MechanismRecord& record, int steps) {
    if (!m_started)
        return std::nullopt;
    m_started = false;
    m_worker.wait();
    if (m_scenario != s || m_steps != steps || !sameRecord(m_record, record))
        return std::nullopt;
    return std::move(m_result);
}

FinerRun FinerRunner::run(Scenario s, const MechanismRecord& record, int steps) {
    m_started = false;
    m_worker.wait();
    return runFinerCheck(s, record, steps, *m_arrays);
}

ResultArrays& FinerRunner::idleArrays() {
    m_started = false;
    m_worker.wait();
    return *m_arrays;
}

} // namespace kolvera
