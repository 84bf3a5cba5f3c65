#pragma once
// The captions of the record fields: the entry forms' labels and the topic tables'
// header column. Record files, the runner and the parameter study name fields by them.
#include "records/params.h"

#include <optional>
#include <string>
#include <string_view>

namespace kolvera {

// Field i (0-based) as the entry form labels it, verbatim (trailing blanks included).
std::string_view entryFormLabel(Mechanism m, int field);
// Field i as the topic table's header column spells it.
std::string_view topicTableLabel(Mechanism m, int field);

// The field that `text` names in either spelling, compared after trimming blanks on
// both sides; nullopt when it names none.
std::optional<int> fieldByLabel(Mechanism m, std::string_view text);

// For names typed by people (the runner's --vary): `text` trimmed, its Polish letters
// written without diacritics ("ą" as "a", "Ł" as "L", UTF-8) and every letter in lower
// case, so "Średnica wału [mm]" and "srednica walu [mm]" read alike.
std::string foldedLabel(std::string_view text);
// The field `text` names in either spelling: as fieldByLabel, else compared folded.
std::optional<int> fieldByLooseLabel(Mechanism m, std::string_view text);
// Two labels the same as fieldByLooseLabel compares them (Polish letters, case, blanks).
bool sameLooseLabel(std::string_view a, std::string_view b);

// `text` without leading and trailing blanks (spaces and tabs).
std::string_view trimBlanks(std::string_view text);

} // namespace kolvera
