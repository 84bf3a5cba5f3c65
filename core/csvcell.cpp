/*
 * Quotes a cell only on need: one function appends to a caller's line, the other wraps it to
 * return a fresh string.
 */
#include "core/csvcell.h"

namespace kolvera {

void appendCsvCell(std::string& out, std::string_view text, char separator, bool forceQuotes) {
    // No terminating NUL here, so the search needs the explicit size.
    const char special[] = {separator, '"', '\r', '\n'};
    if (!forceQuotes &&
        text.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string csvCell(std::string_view text, char separator) {
    std::string out;
    appendCsvCell(out, text, separator);
    return out;
}

} // namespace kolvera
