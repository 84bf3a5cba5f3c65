#pragma once
// One job at a time on a thread kept for the next one, so that a window can use the
// machine's second core for a computation of its own without making a thread each time
// (making one costs about a tenth of a millisecond, as much as a short run).
//
// The job must not throw. Its results are the caller's to read after wait().
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kolvera {

class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread(); // waits for a job under way
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Waits for a job under way, then starts `job`; the thread is made with the first one.
    void start(std::function<void()> job);
    // Returns once no job is under way.
    void wait();

private:
    void work();

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::function<void()> m_job; // set while a job is under way
    bool m_quit = false;
};

} // namespace kolvera
