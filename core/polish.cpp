#include "core/polish.h"

#include "core/errors.h"

#include <string_view>

namespace kolvera {

namespace {

// The text between the quotes of "'TEXT'SUFFIX", when `message` has that form.
bool quotedBefore(const std::string& message, std::string_view suffix, std::string& text) {
    if (message.size() < suffix.size() + 1 || message.front() != '\'' ||
        message.compare(message.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    text = message.substr(1, message.size() - suffix.size() - 1);
    return true;
}

} // namespace

std::string inPolish(const std::string& message) {
    if (message == kDivisionByZeroMessage)
        return "dzielenie przez zero";
    if (message == kInvalidOperationMessage)
        return "niedozwolona operacja zmiennoprzecinkowa";
    if (message == kOverflowMessage)
        return "przekroczenie zakresu liczb zmiennoprzecinkowych";
    std::string text;
    if (quotedBefore(message, "' is not a valid floating point value", text))
        return "„" + text + "” nie jest liczbą";
    if (quotedBefore(message, "' is not a valid integer value", text))
        return "„" + text + "” nie jest liczbą całkowitą";
    return message;
}

} // namespace kolvera
