// libFuzzer target for the text-to-number rule: no crash, no sanitizer report, accepted
// texts exactly the ones the rule allows, and the value the C library reads from the
// same number written with a point.
#include "core/errors.h"
#include "fuzz/grammar.h"
#include "records/numconv.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::setlocale(LC_ALL, "C");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool allowed = fuzzcheck::matchesNumberRule(text);

    bool accepted = true;
    long double extended = 0;
    try {
        extended = kolvera::parseNumberText(text);
    } catch (const kolvera::ConversionError& e) {
        accepted = false;
        const std::string expected = "'" + text + "' is not a valid floating point value";
        if (std::strcmp(e.what(), expected.c_str()) != 0) // both end at a NUL in the text
            std::abort();
    }
    if (accepted && !allowed) {
        std::fprintf(stderr, "accepted a text the rule forbids\n");
        std::abort();
    }
    if (!accepted) {
        // A text of the right form fails only when it lies outside the extended range.
        if (allowed) {
            const long double ref = std::strtold(fuzzcheck::toCNotation(text).c_str(), nullptr);
            if (!std::isinf(ref))
                std::abort();
        }
        return 0;
    }
    const std::string c = fuzzcheck::toCNotation(text);
    const long double refExtended = std::strtold(c.c_str(), nullptr);
    // Extended subnormals may be flushed to zero; nothing of the program can see them
    // (they are zero as doubles).
    const bool subnormal = std::fabs(refExtended) < LDBL_MIN;
    if (!(extended == refExtended) && !(subnormal && extended == 0))
        std::abort();

    try {
        const double value = kolvera::textToDouble(text);
        const double ref = std::strtod(c.c_str(), nullptr);
        if (std::isinf(ref) || !(value == ref))
            std::abort();
    } catch (const kolvera::FloatingPointError& e) {
        // Converts in extended precision but does not fit a double.
        const double ref = std::strtod(c.c_str(), nullptr);
        if (!std::isinf(ref) || std::string(e.what()) != kolvera::kOverflowMessage)
            std::abort();
    }
    return 0;
}
