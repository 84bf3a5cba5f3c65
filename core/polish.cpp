/*
 * Matches a message against the core's fixed English texts, whole or by ending, and passes the
 * corresponding Polish source through the lookup; a message that fits none comes back unchanged.
 */
#include "core/polish.h"

#include "core/errors.h"

#include <string_view>

namespace kolvera {

namespace {

// The text between the quotes of "'TEXT'SUFFIX", when `message` has that form.
bool quotedBefore(const std::string& message, std::string_view suffix, std::string& text) {
    // The extra 1 demands an opening quote besides the one that begins the suffix, so the length
    // computed below cannot wrap below zero.
    if (message.size() < suffix.size() + 1 || message.front() != '\'' ||
        message.compare(message.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // For "'1,2,'" plus the rest of the suffix this takes 4 characters from index 1, "1,2,"; "''"
    // gives an empty text.
    text = message.substr(1, message.size() - suffix.size() - 1);
    return true;
}

} // namespace

std::string inPolish(const std::string& message, TextLookup lookup) {
    if (message == kDivisionByZeroMessage)
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "dzielenie przez zero"));
    if (message == kInvalidOperationMessage)
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "niedozwolona operacja zmiennoprzecinkowa"));
    if (message == kOverflowMessage)
        return lookup(
            QT_TRANSLATE_NOOP("Kolvera", "przekroczenie zakresu liczb zmiennoprzecinkowych"));
    std::string text;
    // The quoted text goes in after the lookup, which therefore sees a constant source.
    if (quotedBefore(message, "' is not a valid floating point value", text))
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "„%1” nie jest liczbą")), {text});
    if (quotedBefore(message, "' is not a valid integer value", text))
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "„%1” nie jest liczbą całkowitą")),
                        {text});
    return message;
}

} // namespace kolvera
