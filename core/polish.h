#pragma once
// The Polish wording of the core's fixed English messages. The specified error box and
// the entry forms keep the English texts (the floating-point and conversion messages);
// the windows, files and reports added beside them speak Polish throughout, and put
// these messages into their own Polish sentences.
#include "core/texts.h"

#include <string>

namespace kolvera {

// "Floating point division by zero" -> "dzielenie przez zero", the two other
// floating-point messages likewise; "'1,2,' is not a valid floating point value" ->
// "„1,2,” nie jest liczbą" (and "... integer value" -> "... liczbą całkowitą"). Any other
// message is returned as it is: the program's own messages are Polish already. With the
// windows' lookup (core/texts.h) the same wording in the interface's language.
std::string inPolish(const std::string& message, TextLookup lookup = polishText);

} // namespace kolvera
