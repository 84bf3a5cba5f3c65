#pragma once
// kolvera-sim run in-process: its exit status and what it wrote, and the small text tools
// the runner's tests read its output with.
#include "tools/sim/run.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace kolvera::sim::test_support {

struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome run(const std::vector<std::string>& args, const Drawer& draw = {}) {
    std::ostringstream out, err;
    const int status = runCommandLine(args, out, err, draw);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find(sep, start)) != std::string::npos; start = p + 1)
        parts.push_back(text.substr(start, p - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A number in C notation, all of the text.
inline double parse(const std::string& s) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
    return v;
}

// A command the runner refuses before it runs anything: exit 2, nothing on stdout, the
// message (a part of it) on stderr.
struct Refusal {
    std::vector<std::string> args;
    const char* message;
};
inline void expectRefused(std::initializer_list<Refusal> cases) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, kWrongArguments);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
}

// The runner's outcome of `args` after "--records FILE", FILE a record file of topic 2 of
// `mechanism` written into a folder of its own (removed after).
inline Outcome runOnTopicFile(const std::string& mechanism, const std::vector<std::string>& args) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("kolvera-sim-file-" + mechanism + '-' + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "r.csv").string();
    Outcome o{-1, {}, {}};
    if (run({"--mechanism", mechanism, "--topic", "2", "--save-record", path}).status == kDone) {
        std::vector<std::string> all{"--records", path};
        all.insert(all.end(), args.begin(), args.end());
        o = run(all);
    }
    std::filesystem::remove_all(dir);
    return o;
}

} // namespace kolvera::sim::test_support
