// libFuzzer target for the integer rule of the topic number: accepted texts are exactly
// blanks, an optional sign and decimal digits whose value fits 32 bits signed.
#include "core/errors.h"
#include "records/numconv.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Expected result computed independently: returns false when the text must fail.
bool expectedInt(const std::string& t, std::int64_t& value) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size())
        return false;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = v * 10 + (t[i] - '0');
        if (v > 2147483648LL)
            return false;
    }
    value = negative ? -v : v;
    return value >= INT32_MIN && value <= INT32_MAX;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int64_t expected = 0;
    const bool shouldAccept = expectedInt(text, expected);
    try {
        const std::int32_t n = kolvera::textToInt(text);
        if (!shouldAccept || n != expected)
            std::abort();
    } catch (const kolvera::ConversionError& e) {
        const std::string message = "'" + text + "' is not a valid integer value";
        // Compared as C strings: both end at a NUL inside the text.
        if (shouldAccept || std::strcmp(e.what(), message.c_str()) != 0)
            std::abort();
    }
    return 0;
}
