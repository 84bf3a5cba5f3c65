#pragma once
// The shown texts of the pure core in the reader's language. The core writes its texts
// in Polish, marked with QT_TRANSLATE_NOOP("Kolvera", ...) (core/trmark.h); a function
// that composes a text for people takes a TextLookup, which the windows set to the
// interface's language (kolvera::ui::coreLookup in ui/text.h). Record files, data files
// and kolvera-sim keep the default, the Polish source itself.
#include "core/trmark.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace kolvera {

// The text a marked Polish `source` reads as (UTF-8).
using TextLookup = std::string (*)(const char* source);

inline std::string polishText(const char* source) {
    return source;
}

// `pattern` with each %1..%9 replaced by the argument of that number; a number without
// an argument and any other % stay as they are. Arguments are not searched again, so a
// value holding "%2" stays itself.
inline std::string fillArgs(std::string_view pattern,
                            std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char c = pattern[k];
        if (c == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[k + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++k;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace kolvera
