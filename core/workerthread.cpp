#include "core/workerthread.h"

namespace kolvera {

WorkerThread::~WorkerThread() {
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return !m_job; });
        m_quit = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void WorkerThread::start(std::function<void()> job) {
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return !m_job; });
        m_job = std::move(job);
        if (!m_thread.joinable())
            m_thread = std::thread(&WorkerThread::work, this);
    }
    m_wake.notify_one();
}

void WorkerThread::wait() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_job; });
}

void WorkerThread::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || m_job; });
        if (m_quit)
            return;
        // m_job stays set while it runs: start() and wait() hold back until it ends.
        lock.unlock();
        m_job();
        lock.lock();
        m_job = nullptr;
        m_done.notify_all();
    }
}

} // namespace kolvera
