/*
 * Hands one job at a time to a thread that is made at the first start and kept until destruction.
 * A non-empty m_job means busy: start() fills it and signals m_wake, work() runs it, stores its
 * exception, empties it and signals m_done. Those fields and m_quit change only under m_mutex,
 * which is released while the job runs.
 */
#include "core/workerthread.h"

#include "core/errors.h"
#include "core/filewrite.h"

#include <system_error>

namespace kolvera {

namespace {

WorkerThread::ThreadMaker& threadMaker() {
    static WorkerThread::ThreadMaker make;
    return make;
}

} // namespace

WorkerThread::WorkerThread(TextLookup lookup) : m_lookup(lookup) {}

WorkerThread::ThreadMaker WorkerThread::replaceThreadMaker(ThreadMaker make) {
    return std::exchange(threadMaker(), std::move(make));
}

WorkerThread::~WorkerThread() {
    {
        std::unique_lock lock(m_mutex);
        waitLocked(lock);
        // Set only once no job is left, because work() looks at m_quit first and would drop a
        // waiting job.
        m_quit = true;
    }
    m_wake.notify_one();
    // Without a successful start() there is no thread to join.
    if (m_thread.joinable())
        m_thread.join();
}

void WorkerThread::waitLocked(std::unique_lock<std::mutex>& lock) {
    m_done.wait(lock, [this] { return !m_job; });
}

void WorkerThread::start(std::function<void()> job) {
    {
        std::unique_lock lock(m_mutex);
        waitLocked(lock);
        if (m_error)
            std::rethrow_exception(std::exchange(m_error, nullptr));
        // The thread first, the job after: a thread that cannot be made leaves no job
        // that a later wait would wait for.
        if (!m_thread.joinable()) {
            try {
                const ThreadMaker& make = threadMaker();
                m_thread = make ? make([this] { work(); }) : std::thread([this] { work(); });
            } catch (const std::system_error& e) {
                throw KolveraError(
                    fillArgs(m_lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                        "Nie można uruchomić wątku obliczeń: %1")),
                             {systemErrorText(e.code().value(), m_lookup)}));
            }
        }
        m_job = std::move(job);
    }
    m_wake.notify_one();
}

void WorkerThread::wait() {
    std::unique_lock lock(m_mutex);
    waitLocked(lock);
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
}

void WorkerThread::waitQuietly() noexcept {
    std::unique_lock lock(m_mutex);
    waitLocked(lock);
    m_error = nullptr;
}

void WorkerThread::runBeside(const std::function<void()>& job, const std::function<void()>& here) {
    start(job);
    try {
        here();
    } catch (...) {
        // The job may use locals of the caller, so it must end before the exception unwinds them;
        // its own error gives way to this one.
        waitQuietly();
        throw;
    }
    wait();
}

void WorkerThread::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The condition is tested before sleeping, so a job set before this thread first gets here
        // is not missed.
        m_wake.wait(lock, [this] { return m_quit || m_job; });
        if (m_quit)
            return;
        // m_job stays set while it runs: start() and wait() hold back until it ends.
        lock.unlock();
        // Fresh for each job, so a job that succeeds leaves m_error null.
        std::exception_ptr error;
        try {
            m_job();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_error = error;
        // Emptied after m_error is set, under the same lock, so a waiter that sees no job also
        // sees its error.
        m_job = nullptr;
        m_done.notify_all();
    }
}

} // namespace kolvera
