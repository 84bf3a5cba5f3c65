#pragma once
// kolvera-sim run in-process: its exit status and what it wrote, and the small text tools
// the runner's tests read its output with.
#include "tools/sim/run.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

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

} // namespace kolvera::sim::test_support
