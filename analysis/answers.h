#pragma once
// Checking the students' answers against the key of their set. An answer is correct
// when |answer - key| <= tolerance x |key| (the key row's tolerance, or one tolerance for
// the whole check); a row without a value is "no answer". Pure: no Qt. The teacher's
// check dialog and kolvera-sim --check take their marks, their files and their summary
// from here.
//
// The answer file is the set's odpowiedzi.csv filled in (analysis/kitfiles.h): its first
// line names the set, its header has the columns ID, scenariusz, wielkość and wartość
// (kroki may be left out; more columns are ignored). A file is checked whole before
// anything is marked: the first fault refuses it with its line and column - an unknown
// student, a figure or scenario not in the key, a value that is not a number, a step count
// other than the key's, a row given twice, the code of another set.
#include "core/texts.h"
#include "analysis/kitfiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

enum class Mark { Correct, Wrong, Missing };

struct MarkedRow {
    KeyRow key;
    std::optional<double> answer;           // none: no answer
    std::optional<double> deviationPercent; // (answer - key) / |key| x 100; none for a key of 0
    double tolerancePercent = 0;            // the one applied
    Mark mark = Mark::Missing;
};

struct StudentMarks {
    std::string id;
    int correct = 0;
    int total = 0; // the key's figures of the student
};

struct CheckResult {
    std::string code;
    std::vector<MarkedRow> rows;       // the key's rows of every student who answered, in key order
    std::vector<StudentMarks> students; // in key order
};

// Whether `answer` is within `tolerancePercent` of `key`.
bool withinTolerance(double answer, double key, double tolerancePercent);

// Checks the bytes of an answer file against `key`. `tolerancePercent` set: one tolerance
// for every figure in place of the key's. A student with no row in the file is not in
// the result; a student with some rows has the others marked as missing. Throws
// TableFileError (core/csvrows.h) for a refused file.
CheckResult checkAnswers(const KeyTable& key, std::string_view answers,
                         std::optional<double> tolerancePercent = std::nullopt,
                         TextLookup lookup = polishText);

// The marked rows: "zestaw;<code>", then
// ID;scenariusz;kroki;wielkość;odpowiedź;klucz;odchylenie [%];tolerancja [%];ocena
// with the mark "dobrze", "źle" or "brak odpowiedzi".
std::string markedCsv(const CheckResult& result);
// The summary: "zestaw;<code>", then ID;poprawne;wszystkie;wynik [%].
std::string summaryCsv(const CheckResult& result);

// The mark as a word ("dobrze", "źle", "brak odpowiedzi") in the lookup's language.
std::string markText(Mark m, TextLookup lookup = polishText);
// A student's result in percent (correct / total x 100), rounded to 0,1.
double scorePercent(const StudentMarks& s);
// A deviation as the files and the window show it: 4 significant digits, decimal comma.
std::string deviationText(double percent);

} // namespace kolvera
