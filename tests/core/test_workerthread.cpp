// The worker thread: a job's exception comes back at wait() on the waiting thread, a
// thread that cannot be made is reported and leaves nothing to wait for, a start while a
// job runs waits for it, and the destructor waits for a job under way. Also built with
// ThreadSanitizer (scripts/test.sh).
#include "core/errors.h"
#include "core/filewrite.h"
#include "core/workerthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using namespace kolvera;

namespace {

// The message of what `f` throws, or none.
std::optional<std::string> thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// Replaces the thread maker for one test, and puts the one before back.
class MakerScope {
public:
    explicit MakerScope(WorkerThread::ThreadMaker make)
        : m_old(WorkerThread::replaceThreadMaker(std::move(make))) {}
    ~MakerScope() { WorkerThread::replaceThreadMaker(std::move(m_old)); }
    MakerScope(const MakerScope&) = delete;
    MakerScope& operator=(const MakerScope&) = delete;

private:
    WorkerThread::ThreadMaker m_old;
};

// A job that holds until released from the test's thread.
class Gate {
public:
    void open() { m_open.set_value(); }
    void pass() const { m_wait.wait(); }

private:
    std::promise<void> m_open;
    std::shared_future<void> m_wait = m_open.get_future().share();
};

} // namespace

// Either side of runBeside may throw: the caller's exception is the one rethrown, else
// the job's; the worker ends its share before runBeside returns, and takes the next job.
TEST(WorkerThread, ExceptionsOfEitherSideReachTheCaller) {
    struct Case {
        const char* name;
        bool jobThrows;
        bool hereThrows;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"neither", false, false, std::nullopt},
        {"the job", true, false, "job"},
        {"this thread", false, true, "here"},
        {"both: this thread's", true, true, "here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkerThread worker;
        std::atomic<bool> jobEnded{false};
        const auto job = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            jobEnded = true;
            if (c.jobThrows)
                throw std::runtime_error("job");
        };
        const auto here = [&] {
            if (c.hereThrows)
                throw KolveraError("here");
        };
        EXPECT_EQ(thrown([&] { worker.runBeside(job, here); }), c.expected);
        EXPECT_TRUE(jobEnded); // the job's locals were not left while it ran
        // Nothing is left over for the next wait, and the worker takes another job.
        EXPECT_EQ(thrown([&] { worker.wait(); }), std::nullopt);
        int ran = 0;
        worker.start([&] { ++ran; });
        worker.wait();
        EXPECT_EQ(ran, 1);
    }
}

TEST(WorkerThread, AJobsExceptionComesBackOnceAtWait) {
    WorkerThread worker;
    worker.start([] { throw KolveraError("Floating point overflow"); });
    EXPECT_EQ(thrown([&] { worker.wait(); }), "Floating point overflow");
    EXPECT_EQ(thrown([&] { worker.wait(); }), std::nullopt);
    // Not waited for: the next start reports it and starts nothing.
    worker.start([] { throw std::runtime_error("first"); });
    bool ran = false;
    EXPECT_EQ(thrown([&] { worker.start([&] { ran = true; }); }), "first");
    worker.wait();
    EXPECT_FALSE(ran);
    // Not waited for at all: the destructor drops it and returns.
    worker.start([] { throw std::runtime_error("dropped"); });
}

// Out of threads (or of memory): start reports it in the reader's words, leaves no job
// behind, so waits and the destructor return, and a later start makes the thread.
TEST(WorkerThread, AThreadThatCannotBeMadeIsReported) {
    int attempts = 0;
    const MakerScope failing([&](std::function<void()> body) {
        if (++attempts == 1)
            throw std::system_error(EAGAIN, std::generic_category());
        return std::thread(std::move(body));
    });
    WorkerThread worker;
    bool ran = false;
    EXPECT_EQ(thrown([&] { worker.start([&] { ran = true; }); }),
              "Nie można uruchomić wątku obliczeń: " + systemErrorText(EAGAIN));
    worker.wait(); // returns: no job was left set
    EXPECT_FALSE(ran);
    worker.start([&] { ran = true; });
    worker.wait();
    EXPECT_TRUE(ran);
    EXPECT_EQ(attempts, 2);
    // runBeside runs neither side when the thread cannot be made.
    WorkerThread other;
    attempts = 0;
    bool here = false;
    EXPECT_TRUE(thrown([&] { other.runBeside([] {}, [&] { here = true; }); }));
    EXPECT_FALSE(here);
}

TEST(WorkerThread, StartWhileAJobRunsWaitsForIt) {
    WorkerThread worker;
    std::mutex m;
    std::vector<int> order;
    Gate gate;
    worker.start([&] {
        gate.pass();
        const std::lock_guard lock(m);
        order.push_back(1);
    });
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate.open();
    });
    worker.start([&] {
        const std::lock_guard lock(m);
        order.push_back(2);
    });
    worker.wait();
    opener.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(WorkerThread, DestructionWhileAJobRunsWaitsForIt) {
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws);
        std::atomic<bool> ended{false};
        Gate gate;
        std::thread opener;
        {
            WorkerThread worker;
            worker.start([&] {
                gate.pass();
                ended = true;
                if (throws)
                    throw std::runtime_error("while going");
            });
            opener = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                gate.open();
            });
        }
        EXPECT_TRUE(ended);
        opener.join();
    }
}
