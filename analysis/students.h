#pragma once
// The students of a course kit: a list read from a file the teacher already has (a text
// file or a spreadsheet's CSV, one student a line: an ID and optionally a name), or N
// variants named "Wariant 1".."Wariant N" when there is no list. Pure: no Qt.
//
// The list's format, as registers export them: UTF-8 (a byte-order mark skipped), LF or
// CRLF. The separator is the first of ";", a tab or "," found in the first line that
// holds a student; a list without any separates the ID from the name at the first blank
// ("123456 Jan Kowalski"). Cells may be quoted as spreadsheets quote them. Columns after
// the second are ignored (a group, an e-mail address). Empty lines and lines beginning
// with "#" are skipped, and so is a first line whose first cell names the column ("ID",
// "Nr", "Numer", "Nr albumu", "Numer albumu", "Indeks", "Nr indeksu", "Numer indeksu",
// "Student"; any case, with or without Polish letters).
#include "core/texts.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

struct Student {
    std::string id;   // UTF-8, trimmed, never empty
    std::string name; // UTF-8, trimmed, may be empty
};

// A set has at most this many students (each is a page of the task sheets).
inline constexpr int kMaxStudents = 2000;
// An ID longer than this many characters is refused (it has to fit the sheet's line and
// the spreadsheet's cell); a name is cut to kMaxStudentName characters.
inline constexpr std::size_t kMaxStudentId = 40;
inline constexpr std::size_t kMaxStudentName = 80;

// The students of a list file's bytes. Throws TableFileError (core/csvrows.h) naming the
// line and the column of the first fault: an empty ID, an ID too long or with a control
// character, an ID given twice (naming the first line), more than kMaxStudents, a file
// with no student at all; and what CsvRowReader refuses (not UTF-8, a quote left open).
std::vector<Student> parseStudentList(std::string_view bytes, TextLookup lookup = polishText);

// The same from a file (at most kTableFileMaxBytes).
std::vector<Student> readStudentList(const std::string& path, TextLookup lookup = polishText);

// "Wariant 1".."Wariant n", without names. Throws std::invalid_argument for n outside
// 1..kMaxStudents.
std::vector<Student> numberedVariants(int n);

} // namespace kolvera
