// Starts two programs alternately N times and reports the median wall time from start to
// their first paint (signalled through a pipe) and the median peak resident memory
// (ru_maxrss, the programs end right after that paint) of each, and their ratios.
// Usage: measure_startup N PROGRAM REFERENCE
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double seconds;
    long maxRssKiB;
};

bool runOnce(const char* program, Sample& out) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        setenv("KOLVERA_FIRST_PAINT_FD", fd.c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The child writes one byte at its first paint.
    char byte = 0;
    const bool painted = read(fds[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !painted)
        return false;
    out.seconds = std::chrono::duration<double>(end - start).count();
    out.maxRssKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: measure_startup N PROGRAM REFERENCE\n");
        return 2;
    }
    const int n = std::max(1, std::atoi(argv[1]));
    std::vector<double> tProgram, tReference;
    std::vector<long> mProgram, mReference;
    Sample s{};
    // One warm-up run of each so that both start from a warm file cache.
    if (!runOnce(argv[2], s) || !runOnce(argv[3], s)) {
        std::fprintf(stderr, "measure_startup: a program failed to run\n");
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        if (!runOnce(argv[2], s))
            return 1;
        tProgram.push_back(s.seconds);
        mProgram.push_back(s.maxRssKiB);
        if (!runOnce(argv[3], s))
            return 1;
        tReference.push_back(s.seconds);
        mReference.push_back(s.maxRssKiB);
    }
    const double tp = median(tProgram), tr = median(tReference);
    const long mp = median(mProgram), mr = median(mReference);
    std::printf("runs: %d each, alternating\n", n);
    std::printf("start to first paint: kolvera %.1f ms, minimal Qt window %.1f ms, ratio %.2f\n",
                tp * 1e3, tr * 1e3, tp / tr);
    std::printf("peak memory (maxrss): kolvera %ld KiB, minimal Qt window %ld KiB, ratio %.2f\n",
                mp, mr, static_cast<double>(mp) / static_cast<double>(mr));
    return 0;
}
