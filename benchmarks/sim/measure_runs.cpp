// Runs two programs with the same arguments alternately N times (output to /dev/null) and
// reports the median wall time of each, from fork to exit, and their ratio.
// Usage: measure_runs N PROGRAM REFERENCE [ARGUMENTS...]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Wall time of one run in seconds, or a negative value when it failed.
double runOnce(const char* program, char** args) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        execv(program, args);
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: measure_runs N PROGRAM REFERENCE [ARGUMENTS...]\n");
        return 2;
    }
    const int n = std::max(1, std::atoi(argv[1]));
    // argv[3] becomes each child's argv[0]; the arguments follow it.
    std::vector<char*> args(argv + 3, argv + argc);
    args.push_back(nullptr);
    std::vector<double> program, reference;
    for (int i = -1; i < n; ++i) { // i == -1: one warm-up run of each, not counted
        const double p = runOnce(argv[2], args.data());
        const double r = runOnce(argv[3], args.data());
        if (p < 0 || r < 0) {
            std::fprintf(stderr, "measure_runs: %s failed\n", p < 0 ? argv[2] : argv[3]);
            return 1;
        }
        if (i >= 0) {
            program.push_back(p);
            reference.push_back(r);
        }
    }
    const double mp = median(program), mr = median(reference);
    std::printf("%d runs each, alternating: program %.2f ms, reference %.2f ms, ratio %.2f\n", n,
                mp * 1e3, mr * 1e3, mp / mr);
    return 0;
}
