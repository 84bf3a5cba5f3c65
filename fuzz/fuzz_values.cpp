// libFuzzer target for the runner's --values text: "v1;v2;...;vN" (N = 19 travel, 25
// hoisting, one trailing ";" tolerated), each value by the number rule. The first input
// byte picks the mechanism. An accepted text must be exactly one the rule allows, with
// the values the number rule gives; then every scenario of the mechanism is run for a
// few steps and must end complete and finite or with a floating-point message.
#include "core/errors.h"
#include "fuzz/grammar.h"
#include "records/numconv.h"
#include "analysis/run.h"
#include "tools/sim/cli.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kolvera;

namespace {
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = text.find(';', start);
        parts.push_back(
            text.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos)
            return parts;
        start = sep + 1;
    }
}

bool finiteUpTo(const ResultArrays& a, int steps) {
    for (int i = 0; i <= steps; ++i)
        if (!std::isfinite(a.a1[i]) || !std::isfinite(a.a2[i]) || !std::isfinite(a.a3[i]))
            return false;
    return true;
}

ResultArrays arrays; // 2.4 MB: one for the whole fuzzing session
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Mechanism m = (data[0] & 1) ? Mechanism::Hoisting : Mechanism::Travel;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t expected = m == Mechanism::Travel ? 19 : 25;

    std::vector<std::string> parts = split(text);
    if (parts.size() > 1 && parts.back().empty())
        parts.pop_back();
    bool formOk = parts.size() == expected;
    for (const std::string& p : parts)
        formOk = formOk && fuzzcheck::matchesNumberRule(p);

    MechanismRecord input;
    try {
        input = sim::valuesInput(m, text);
    } catch (const ConversionError&) {
        if (formOk && parts.size() == expected) {
            // Only a value beyond the extended range may fail when the form is right.
            bool outOfRange = false;
            for (const std::string& p : parts) {
                try {
                    (void)parseNumberText(p);
                } catch (const ConversionError&) {
                    outOfRange = true;
                }
            }
            if (!outOfRange)
                std::abort();
        }
        return 0;
    } catch (const FloatingPointError&) {
        return 0; // a value that does not fit a double
    } catch (const std::invalid_argument&) {
        if (parts.size() == expected)
            std::abort();
        return 0;
    }
    if (!formOk)
        std::abort();
    for (std::size_t i = 0; i < expected; ++i) {
        const double got = m == Mechanism::Travel ? input.travel.field(static_cast<int>(i))
                                                  : input.hoist.field(static_cast<int>(i));
        if (!(got == textToDouble(parts[i])))
            std::abort();
    }

    for (Scenario s : scenariosOf(m)) {
        arrays.clear(60);
        arrays.a1[0] = arrays.a2[0] = arrays.a3[0] = 0;
        try {
            const ScenarioResult r = runScenario(input, s, 60, arrays);
            if (!finiteUpTo(arrays, 60))
                std::abort();
            (void)r;
        } catch (const FloatingPointError&) {
            if (!finiteUpTo(arrays, 60))
                std::abort();
        }
    }
    return 0;
}
