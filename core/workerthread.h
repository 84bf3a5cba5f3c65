#pragma once
// One job at a time on a thread kept for the next one, so that a window can use the
// machine's second core for a computation of its own without making a thread each time
// (making one costs about a tenth of a millisecond, as much as a short run).
//
// What a job throws is carried back: wait() rethrows it in the waiting thread, where the
// window's error boundary reports it. A thread that cannot be made (out of threads or
// memory) is reported by start(), which then leaves no job behind, so every later
// start(), wait() and the destructor return. The job's results are the caller's to read
// after wait().
#include "core/texts.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace kolvera {

class WorkerThread {
public:
    // `lookup` gives the language of the message when the thread cannot be made.
    explicit WorkerThread(TextLookup lookup = polishText);
    ~WorkerThread(); // waits for a job under way; what it threw is dropped
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Waits for a job under way (rethrowing what it threw, without starting `job`), then
    // starts `job`; the thread is made with the first one. Throws KolveraError "Nie można
    // uruchomić wątku obliczeń: <reason>" when it cannot be made.
    void start(std::function<void()> job);
    // Returns once no job is under way; rethrows what the job threw (once).
    void wait();
    // The same, dropping what the job threw: for the paths that already carry an
    // exception of their own (a scope guard's destructor must not throw).
    void waitQuietly() noexcept;

    // Runs `job` on the worker and `here` on the calling thread at once, and returns when
    // both have ended, on every path. What `here` threw is rethrown first, else what
    // `job` threw. For a job that shares the caller's locals: they outlive it.
    void runBeside(const std::function<void()>& job, const std::function<void()>& here);

    // The seam for tests: what makes the thread that runs `body` (std::thread when
    // empty), for every WorkerThread that makes its thread from now on. Returns the maker
    // it replaces. Set on the thread that starts the jobs, while none is starting.
    using ThreadMaker = std::function<std::thread(std::function<void()> body)>;
    static ThreadMaker replaceThreadMaker(ThreadMaker make);

private:
    void work();
    // With the lock held: until no job is under way.
    void waitLocked(std::unique_lock<std::mutex>& lock);

    TextLookup m_lookup;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::function<void()> m_job; // set while a job is under way
    std::exception_ptr m_error;  // what the last job threw, until wait() takes it
    bool m_quit = false;
};

} // namespace kolvera
