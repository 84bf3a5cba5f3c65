// Record files: one table of good and bad files (each kind of refusal with its message,
// line and column), and a round trip of random records through the writer and the
// reader.
#include "core/platform.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/recordfile.h"
#include "records/topics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace kolvera {
namespace {

// Texts of one topic column, field order.
std::vector<std::string> topicTexts(Mechanism m, int topic) {
    std::vector<std::string> texts;
    // Row 0 of the topic tables is skipped, so element i of the result is table row i + 1. Callers
    // index the vector with the same zero-based field number as entryFormLabel and
    // RecordFile::text.
    for (int r = 1; r <= fieldCount(m); ++r)
        texts.emplace_back(m == Mechanism::Travel ? travelTopicCells()[r][topic]
                                                  : hoistTopicCells()[r][topic]);
    return texts;
}

std::string join(const std::vector<std::string>& cells, const std::string& eol = "\n") {
    // Cells are joined as given, without quoting: a cell that holds a separator, a quote or a line
    // break must arrive already quoted. That lets the tests write malformed cells as well.
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k)
        line += (k ? ";" : "") + cells[k];
    return line + eol;
}

// The header of the entry form's labels, as written by hand (trailing blanks kept).
std::vector<std::string> formHeader(Mechanism m) {
    std::vector<std::string> h;
    // The form labels count fields from 0, unlike the rows of the topic tables, which topicTexts
    // reads from 1.
    for (int i = 0; i < fieldCount(m); ++i)
        h.emplace_back(entryFormLabel(m, i));
    return h;
}

// Both texts end in "\n". A case that needs one more column cuts that last character off, appends
// ";Nazwa" or a name cell, and writes its own line end.
const std::string kTravelHeader = join(formHeader(Mechanism::Travel));
const std::string kTravelTopic1 = join(topicTexts(Mechanism::Travel, 1));

// Hoisting: topic-table spellings in reverse order, "Nazwa" in the middle, CRLF, a
// byte-order mark, quoted cells (one with the separator, one with a quote, one number),
// an empty line and a spreadsheet's empty row; records on lines 3 and 6.
std::string hoistFile() {
    std::vector<std::string> header{"Nazwa"};
    // Each doubled quote inside the quoted cell stands for one, so the name read back is Wariant;
    // "A" with its separator kept.
    std::vector<std::string> first{"\"Wariant; \"\"A\"\"\""};
    std::vector<std::string> second{"B"};
    const std::vector<std::string> t2 = topicTexts(Mechanism::Hoisting, 2);
    const std::vector<std::string> t20 = topicTexts(Mechanism::Hoisting, 20);
    // After the name, field 24 lands at position 1 and field 0 at position 25. A reader that
    // trusted the order of columns instead of their labels would put nearly all values in the
    // wrong fields.
    for (int i = fieldCount(Mechanism::Hoisting) - 1; i >= 0; --i) {
        // The blanks around each label are no part of it: the reader has to match the label
        // without them.
        header.emplace_back(" " + std::string(topicTableLabel(Mechanism::Hoisting, i)) + " ");
        // Field 0 is a quoted number, which must read the same as a bare one.
        first.push_back(i == 0 ? "\"" + t2[0] + "\"" : t2[static_cast<std::size_t>(i)]);
        second.push_back(t20[static_cast<std::size_t>(i)]);
    }
    // The three swaps must stay alike, or the cells no longer stand under their labels. Position 5
    // held field 20, so that field moves to the first column and the name becomes the sixth.
    std::swap(header[0], header[5]);
    std::swap(first[0], first[5]);
    std::swap(second[0], second[5]);
    // Lines: 1 header, 2 empty, 3 first record, 4 the row ";;\t;", 5 empty, 6 second record. Row 4
    // has four cells under a 26-column header and one of them holds a tab, yet it counts as an
    // empty row and not as one with too few cells.
    return "\xEF\xBB\xBF" + join(header, "\r\n") + "\r\n" + join(first, "\r\n") + ";;\t;\r\n" +
           "\r\n" + join(second, "\r\n");
}

// An empty message marks an accepted file. For a refused one the mechanism, lines and names are
// not looked at, and for an accepted one the line and column are not.
struct FileCase {
    const char* what;
    std::string bytes;
    EmptyCells empty;
    // Accepted: mechanism, lines and names of the records.
    Mechanism mechanism;
    std::vector<int> lines;
    std::vector<std::string> names;
    // Refused: the message, line and column.
    std::string message;
    int line = 0;
    int column = 0;
};

// The field counts from 0, so field 2 appears in a message as "kolumna 3". The text goes in raw,
// which lets a case pass its own quotes or a byte that is not UTF-8.
std::string travelLineWith(int field, const std::string& text) {
    std::vector<std::string> cells = topicTexts(Mechanism::Travel, 1);
    cells[static_cast<std::size_t>(field)] = text;
    return join(cells);
}

std::string withoutLineEnd(std::string line) {
    // Takes off exactly one character, so the line must not be empty and must end in a bare "\n";
    // after CRLF the "\r" would stay.
    line.pop_back();
    return line;
}

std::vector<FileCase> fileCases() {
    std::vector<std::string> swapped = formHeader(Mechanism::Travel);
    swapped[1] = "Masa zblocza [kg]"; // the topic table's spelling of field 2
    // This header also lacks the field whose label was replaced, and so does the next one. The
    // expected messages name the foreign column, so that check has to come before the one for
    // missing columns.
    std::vector<std::string> withUnknown = formHeader(Mechanism::Travel);
    withUnknown[3] = "Opór toczenia [N]";
    std::vector<std::string> withHoistLabel = formHeader(Mechanism::Travel);
    withHoistLabel[18] = "Luz [m]";
    std::vector<std::string> missing = formHeader(Mechanism::Travel);
    missing.pop_back();
    // The added label is the other spelling of the column already at position 4, so the repeat is
    // found by field and not by text. The record below has 19 cells for 20 columns, but the
    // header's fault is reported first.
    std::vector<std::string> twice = formHeader(Mechanism::Travel);
    twice.push_back("Opór jazdy [N]");
    std::vector<std::string> oneShort = topicTexts(Mechanism::Travel, 1);
    oneShort.pop_back();
    std::vector<std::string> oneLong = topicTexts(Mechanism::Travel, 1);
    oneLong.push_back("1");

    const Mechanism T = Mechanism::Travel;
    const auto R = EmptyCells::Refuse;
    return {
        {"form labels in form order", kTravelHeader + kTravelTopic1, R, T, {2}, {""}, "", 0, 0},
        {"hoisting: topic spellings, any order, names, quotes, CRLF, BOM, empty rows",
         hoistFile(),
         R,
         Mechanism::Hoisting,
         {3, 6},
         {"Wariant; \"A\"", "B"},
         "",
         0,
         0},
        {"one label in the other spelling, no line end at the end",
         join(swapped) + withoutLineEnd(travelLineWith(0, "63e2")),
         R,
         T,
         {2},
         {""},
         "",
         0,
         0},
        {"names across lines (LF, CRLF, two breaks), an empty line between records",
         kTravelHeader.substr(0, kTravelHeader.size() - 1) + ";Nazwa\n" +
             withoutLineEnd(kTravelTopic1) + ";\"Wariant\nA\"\n" + withoutLineEnd(kTravelTopic1) +
             ";\"B\r\n\r\nz dwoma\"\r\n\n" + withoutLineEnd(kTravelTopic1) + ";C\n",
         R,
         T,
         {2, 4, 8},
         {"Wariant\nA", "B\r\n\r\nz dwoma", "C"},
         "",
         0,
         0},
        {"empty cell where the form may still be filled in",
         kTravelHeader + travelLineWith(4, ""),
         EmptyCells::Allow,
         T,
         {2},
         {""},
         "",
         0,
         0},

        {"unknown column",
         join(withUnknown) + kTravelTopic1,
         R,
         T,
         {},
         {},
         "Wiersz 1, kolumna 4: nieznana kolumna „Opór toczenia [N]” (nagłówek to etykiety pól "
         "formularza i ewentualnie „Nazwa”)",
         1,
         4},
        {"a column of the other mechanism",
         join(withHoistLabel) + kTravelTopic1,
         R,
         T,
         {},
         {},
         "Wiersz 1, kolumna 19: nieznana kolumna „Luz [m]” (to pole mechanizmu podnoszenia, a "
         "pozostałe kolumny są mechanizmu jazdy)",
         1,
         19},
        {"missing column",
         join(missing) + kTravelTopic1,
         R,
         T,
         {},
         {},
         "Wiersz 1: brak kolumny „Masa kola [kg]” (mechanizmu jazdy)",
         1,
         0},
        {"column twice, in its two spellings",
         join(twice) + kTravelTopic1,
         R,
         T,
         {},
         {},
         "Wiersz 1, kolumna 20: kolumna „Opór jazdy [N]” podana drugi raz (pierwszy raz w "
         "kolumnie 4)",
         1,
         20},
        {"too few cells",
         kTravelHeader + "\n" + join(oneShort),
         R,
         T,
         {},
         {},
         "Wiersz 3, kolumna 19 („Masa kola [kg]”): brak komórki (wiersz ma 18 komórek, "
         "a nagłówek 19 kolumn)",
         3,
         19},
        {"too many cells",
         kTravelHeader + join(oneLong),
         R,
         T,
         {},
         {},
         "Wiersz 2, kolumna 20: za dużo komórek (nagłówek ma 19 kolumn)",
         2,
         20},
        {"not a number",
         kTravelHeader + kTravelTopic1 + travelLineWith(2, "1800 kg"),
         R,
         T,
         {},
         {},
         "Wiersz 3, kolumna 3 („Masa wozka [kg]”): „1800 kg” nie jest liczbą (liczbę pisze się "
         "z przecinkiem dziesiętnym, np. 3,3)",
         3,
         3},
        {"a number beyond a double",
         kTravelHeader + travelLineWith(0, "1e400"),
         R,
         T,
         {},
         {},
         "Wiersz 2, kolumna 1 („Masa podnoszona [kg]”): liczba „1e400” jest poza zakresem "
         "(Floating point overflow)",
         2,
         1},
        {"empty cell for a run",
         kTravelHeader + travelLineWith(4, ""),
         R,
         T,
         {},
         {},
         "Wiersz 2, kolumna 5 („Moc silnika [kW]”): pusta komórka, a potrzebna jest liczba",
         2,
         5},
        {"not UTF-8 (a Windows-1250 letter)",
         kTravelHeader + travelLineWith(7, "0,9\xB9"),
         R,
         T,
         {},
         {},
         "Wiersz 2, kolumna 8: plik nie jest tekstem w kodowaniu UTF-8 (zapisz go w arkuszu jako "
         "„CSV UTF-8”)",
         2,
         8},
        {"UTF-16",
         std::string("\xFF\xFEM\0a\0", 6),
         R,
         T,
         {},
         {},
         "Wiersz 1, kolumna 1: plik jest w kodowaniu UTF-16, a nie UTF-8 (zapisz go w arkuszu "
         "jako „CSV UTF-8”)",
         1,
         1},
        {"a fault after a name across lines: its own line",
         kTravelHeader.substr(0, kTravelHeader.size() - 1) + ";Nazwa\n" +
             withoutLineEnd(kTravelTopic1) + ";\"Wariant\r\nA\"\r\n\r\n" +
             withoutLineEnd(travelLineWith(5, "7 50")) + ";B\n",
         R,
         T,
         {},
         {},
         "Wiersz 5, kolumna 6 („Predkosc obrotowa silnika [obr/min]”): „7 50” nie jest liczbą "
         "(liczbę pisze "
         "się z przecinkiem dziesiętnym, np. 3,3)",
         5,
         6},
        {"characters after a closing quote",
         kTravelHeader + travelLineWith(6, "\"14\"7"),
         R,
         T,
         {},
         {},
         "Wiersz 2, kolumna 7: po zamykającym cudzysłowie są jeszcze znaki (cudzysłów w środku "
         "komórki zapisuje się podwójnie: \"\")",
         2,
         7},
        {"characters after a closing quote, the cell across lines, past an empty line",
         kTravelHeader.substr(0, kTravelHeader.size() - 1) + ";Nazwa\n\n" +
             withoutLineEnd(kTravelTopic1) + ";\"Wariant\nA\"\n" + withoutLineEnd(kTravelTopic1) +
             ";\"B\nx\" \n",
         R,
         T,
         {},
         {},
         "Wiersz 6, kolumna 20: po zamykającym cudzysłowie są jeszcze znaki (cudzysłów w środku "
         "komórki zapisuje się podwójnie: \"\")",
         6,
         20},
        {"quote not closed",
         kTravelHeader + travelLineWith(18, "\"350\n"),
         R,
         T,
         {},
         {},
         "Wiersz 2, kolumna 19: cudzysłów otwarty w tej komórce nie został zamknięty do końca "
         "pliku",
         2,
         19},
        {"over 10 MB",
         kTravelHeader + std::string(kRecordFileMaxBytes, '\n'),
         R,
         T,
         {},
         {},
         "Plik jest za duży (ponad 10 MB): to nie jest plik danych Kolvery",
         0,
         0},
        {"no record",
         kTravelHeader + "\n;;\n",
         R,
         T,
         {},
         {},
         "Plik nie zawiera żadnego rekordu: pod wierszem nagłówka nie ma wiersza z danymi",
         0,
         0},
        {"empty file",
         "",
         R,
         T,
         {},
         {},
         "Plik jest pusty: brak wiersza nagłówka z nazwami kolumn (etykietami pól formularza)",
         1,
         0},
    };
}

TEST(RecordFile, GoodAndBadFiles) {
    for (const FileCase& c : fileCases()) {
        SCOPED_TRACE(c.what);
        // The message alone selects the branch, so a refused case without one would be run as a
        // file to accept.
        if (!c.message.empty()) {
            try {
                (void)parseRecordFile(c.bytes, c.empty);
                // A non-fatal failure: the remaining cases of the table still run.
                ADD_FAILURE() << "accepted";
            } catch (const RecordFileError& e) {
                EXPECT_EQ(e.what(), c.message);
                EXPECT_EQ(e.line(), c.line);
                EXPECT_EQ(e.column(), c.column);
            }
            continue;
        }
        const RecordFile f = parseRecordFile(c.bytes, c.empty);
        EXPECT_EQ(f.mechanism(), c.mechanism);
        // The loop below indexes the expected lines and names by record, so a wrong count has to
        // stop the test here.
        ASSERT_EQ(f.size(), c.lines.size());
        for (std::size_t r = 0; r < f.size(); ++r) {
            EXPECT_EQ(f.line(r), c.lines[r]);
            EXPECT_EQ(f.name(r), c.names[r]);
        }
    }
}

// What the accepted files of the table hold, cell by cell.
TEST(RecordFile, CellsLandInTheirFieldsAsWritten) {
    // The hoisting columns stand in reverse order with the name among them, so equal texts by
    // field number show that the cells followed their labels.
    const RecordFile hoist = parseRecordFile(hoistFile());
    const std::vector<std::string> t2 = topicTexts(Mechanism::Hoisting, 2);
    const std::vector<std::string> t20 = topicTexts(Mechanism::Hoisting, 20);
    for (int i = 0; i < fieldCount(Mechanism::Hoisting); ++i) {
        EXPECT_EQ(hoist.text(0, i), t2[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(hoist.text(1, i), t20[static_cast<std::size_t>(i)]) << i;
        // Compared without tolerance: the number read from the file must be the very double that
        // the built-in topic gives.
        EXPECT_EQ(hoist.values(0).field(i), convertHoistTopic(2).field(i)) << i;
        EXPECT_EQ(hoist.values(1).field(i), convertHoistTopic(20).field(i)) << i;
    }

    // "63e2" stays as typed and counts as the number rule reads it.
    std::vector<std::string> swapped = formHeader(Mechanism::Travel);
    swapped[1] = "Masa zblocza [kg]";
    const RecordFile travel = parseRecordFile(join(swapped) + travelLineWith(0, "63e2"));
    EXPECT_EQ(travel.text(0, 0), "63e2");
    EXPECT_EQ(travel.values(0).field(0), 6300.0);
    // The last field, untouched by the changes to fields 0 and 1, shows that the rest of the row
    // did not shift.
    EXPECT_EQ(travel.values(0).field(18), 350.0);

    const RecordFile partly =
        parseRecordFile(kTravelHeader + travelLineWith(4, ""), EmptyCells::Allow);
    EXPECT_EQ(partly.text(0, 4), "");
    // Parsing let the empty cell through; the fault comes when the whole record is asked for as
    // numbers. A caller that reads with EmptyCells::Allow must expect this exception from
    // values().
    EXPECT_THROW((void)partly.values(0), ConversionError);

    // A form saved before anything was typed: its line is kept, not read as an empty one.
    RecordFile blank(Mechanism::Hoisting);
    // One empty text for each of the 25 hoisting fields; the last has index 24, which is read back
    // below.
    blank.add("", std::vector<std::string>(25, ""));
    const RecordFile back = parseRecordFile(formatRecordFile(blank), EmptyCells::Allow);
    // If the row were dropped as empty there would be no record 0 to ask for, so the count is
    // asserted first.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.text(0, 24), "");
}

// Random records of both mechanisms: names with separators, quotes, line ends, blanks
// and Polish letters; cells of number texts in every form the number rule takes (signs,
// blanks, a comma on either side, exponents), and empty cells where a form reads the
// file. Written, read back: the same texts and names, values as typing them gives.
TEST(RecordFile, RoundTripOfRandomRecords) {
    // A fixed seed gives the same engine sequence on each run. The distributions and the order in
    // which operands of + draw numbers are left to the implementation, so another compiler may
    // build other records; the trace of the bytes below shows the failing file itself.
    std::mt19937 rng(20261217);
    // The list must not be empty, since size() - 1 would wrap around. The result is a copy, which
    // matters for the call with a temporary list.
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    // Gives from no digits up to the given number, leading zeros included; callers must cope with
    // an empty result.
    const auto digits = [&](int most) {
        std::string d;
        for (int k = std::uniform_int_distribution<int>(0, most)(rng); k > 0; --k)
            d += static_cast<char>('0' + rng() % 10);
        return d;
    };
    // The empty text stands twice so that half of the draws add no blank; the signs below do the
    // same.
    const std::vector<std::string> blanks{"", "", " ", "  "};
    const std::vector<std::string> signs{"", "", "+", "-"};
    const std::vector<std::string> namePieces{"Wariant", " ",  ";", "\"", "\n",   "\r\n",
                                              "ł",       "ąę", "x", "\t", "63e2", ","};
    const auto numberText = [&] {
        std::string mantissa = digits(6);
        if (rng() % 2)
            mantissa += "," + digits(4);
        // The number rule refuses a text without a digit or a comma, such as "", "+" or "e5", so
        // an empty mantissa becomes "0". A lone comma becomes "0,".
        if (mantissa.empty() || mantissa == ",")
            mantissa = "0" + mantissa;
        std::string exponent;
        // The digits may be missing here: "2e" and "2e-" are accepted and mean 10^0. With at most
        // six digits before the comma and two in the exponent, the values stay far inside the
        // range of a double.
        if (rng() % 4 == 0)
            exponent = pick({"e", "E"}) + pick(signs) + digits(2);
        return pick(blanks) + pick(signs) + mantissa + exponent + pick(blanks);
    };
    const auto name = [&] {
        std::string n;
        // Up to five pieces, so a name may be empty, consist of blanks alone or begin with a line
        // break. It must come back unchanged, which means that names are not trimmed.
        for (int k = std::uniform_int_distribution<int>(0, 5)(rng); k > 0; --k)
            n += pick(namePieces);
        return n;
    };
    for (const Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        for (int round = 0; round < 60; ++round) {
            // The remainders by 2 and by 3 are independent, so 60 rounds meet all four
            // combinations: 20 named rounds and 10 unnamed ones for each way of treating empty
            // cells.
            const EmptyCells empty = round % 2 ? EmptyCells::Allow : EmptyCells::Refuse;
            const bool named = round % 3 != 0;
            RecordFile written(m);
            // The start value is drawn once, giving one to five records.
            for (int r = 1 + static_cast<int>(rng() % 5); r > 0; --r) {
                std::vector<std::string> texts;
                for (int i = 0; i < fieldCount(m); ++i)
                    texts.push_back(empty == EmptyCells::Allow && rng() % 3 == 0 ? ""
                                                                                 : numberText());
                // In a named round a single record may still draw an empty name, so the file has a
                // name column with an empty cell in it.
                written.add(named ? name() : "", texts);
            }
            const std::string bytes = formatRecordFile(written);
            SCOPED_TRACE(bytes);
            // Read in the same mode the cells were made for: with Refuse, a file holding empty
            // cells would be rejected as a whole.
            const RecordFile read = parseRecordFile(bytes, empty);
            // The mechanism is not passed to the reader; it has to be recognised from the header
            // alone.
            ASSERT_EQ(read.mechanism(), m);
            ASSERT_EQ(read.size(), written.size());
            for (std::size_t r = 0; r < read.size(); ++r) {
                EXPECT_EQ(read.name(r), written.name(r));
                bool complete = true;
                for (int i = 0; i < fieldCount(m); ++i) {
                    EXPECT_EQ(read.text(r, i), written.text(r, i));
                    complete = complete && !read.text(r, i).empty();
                }
                // values() converts all cells and throws on an empty one. With a third of the
                // cells empty, a complete record of 19 or more fields is very rare in the Allow
                // rounds, so the values are checked almost entirely by the Refuse rounds.
                if (!complete)
                    continue;
                const MechanismRecord values = read.values(r);
                for (int i = 0; i < fieldCount(m); ++i)
                    EXPECT_EQ(values.field(i), textToDouble(written.text(r, i)));
            }
        }
    }
}

// A spreadsheet with Polish settings reads a file without the byte-order mark as
// Windows-1250: the mark comes first, once, before the header, and the file still reads
// back with it; lines end in CRLF.
TEST(RecordFile, WrittenForASpreadsheet) {
    for (const Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        for (const char* name : {"", "Wariant ąę"}) {
            RecordFile f(m);
            f.add(name, topicTexts(m, 3));
            const std::string bytes = formatRecordFile(f);
            SCOPED_TRACE(bytes);
            std::vector<std::string> labels;
            // The name column is written when a record has a name and then stands first; without
            // names the header begins with the first field.
            if (*name)
                labels.emplace_back("Nazwa");
            for (int i = 0; i < fieldCount(m); ++i)
                labels.emplace_back(trimBlanks(entryFormLabel(m, i)));
            const std::string header = join(labels, "\r\n");
            // The checks below take the header to start at byte 3, so they make sense only once
            // the mark is there.
            ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
            EXPECT_EQ(bytes.substr(3, header.size()), header);
            // The search starts at byte 1, past the start of the mark at 0, so a hit would be a
            // second one.
            EXPECT_EQ(bytes.find("\xEF\xBB\xBF", 1), std::string::npos);
            // The first "\n" must directly follow a "\r". Without a CRLF in the file, npos + 1
            // gives 0, which cannot match, so the check fails as it should.
            EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
            const RecordFile back = parseRecordFile(bytes);
            EXPECT_EQ(back.mechanism(), m);
            EXPECT_EQ(back.name(0), name);
            EXPECT_EQ(back.line(0), 2);
        }
    }
}

// The record choice names a record by the line it begins on, whatever stands between
// records (empty lines, a name across lines), and by its name when it has one.
TEST(RecordFile, ChoiceLabelsNameTheRecordsLine) {
    const std::string header = kTravelHeader.substr(0, kTravelHeader.size() - 1) + ";Nazwa\n";
    const std::string record = withoutLineEnd(kTravelTopic1);
    // Lines: 1 header, 2 empty, 3 and 4 the first record with its name across them, 5 the second
    // with an empty name, 6 empty, 7 the empty row ";;", 8 the third. Hence the labels 3, 5 and 8.
    const RecordFile f = parseRecordFile(header + "\n" + record + ";\"Pierwszy\nwariant\"\n" +
                                         record + ";\n\n;;\n" + record + ";Trzeci\n");
    ASSERT_EQ(f.size(), 3u);
    // The line break of the name stays in the label, so whoever shows it has to expect more than
    // one line.
    EXPECT_EQ(recordChoiceLabel(f, 0), "Wiersz 3: Pierwszy\nwariant");
    EXPECT_EQ(recordChoiceLabel(f, 1), "Wiersz 5");
    EXPECT_EQ(recordChoiceLabel(f, 2), "Wiersz 8: Trzeci");
}

TEST(RecordFile, DiskFilesWholeOrNotAtAll) {
    // The process number keeps test programs that run at the same time out of each other's folder.
    // The check of the folder's entries depends on that.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kolvera-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "dane.csv").string();
    RecordFile f(Mechanism::Travel);
    f.add("Temat 1", topicTexts(Mechanism::Travel, 1));
    writeRecordFile(path, f);
    EXPECT_EQ(readRecordFile(path).text(0, 5), "750");
    EXPECT_EQ(readRecordFile(path).name(0), "Temat 1");
    // Exactly one entry: no temporary file beside it.
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        entries.push_back(e.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"dane.csv"});
    // On disk as formatted: the byte-order mark first, once.
    {
        // Binary mode keeps the line ends as stored, and the inner block closes the stream before
        // the file is resized and removed further down.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes, formatRecordFile(f));
        // The fourth byte is the "N" of "Nazwa", the first header cell since this record has a
        // name; a second mark would stand in its place.
        EXPECT_EQ(bytes.substr(0, 4), "\xEF\xBB\xBFN");
    }

    // A folder that is not there: the message names the path and the reason.
    const std::string nowhere = (dir / "brak" / "dane.csv").string();
    try {
        writeRecordFile(nowhere, f);
        ADD_FAILURE() << "written";
    } catch (const KolveraError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Nie można zapisać pliku „" + nowhere + "”: nie ma takiego pliku ani folderu");
    }
    // The size is checked before the file is read.
    std::filesystem::resize_file(path, kRecordFileMaxBytes + 1);
    EXPECT_THROW((void)readRecordFile(path), RecordFileError);
    // A folder given as the file must also end in the program's own error, not in an empty result.
    EXPECT_THROW((void)readRecordFile(dir.string()), KolveraError);
    std::filesystem::remove_all(dir);
}

// A record file in a folder with a Polish name, under a Polish name, written and read
// back: the UTF-8 path reaches the system as itself on every system (on Windows as UTF-16,
// where the 8-bit code page would have no "ł"), and an unreadable one names the path.
TEST(RecordFile, PolishFolderAndFileNames) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() /
        ("kolvera-records-pl-" + std::to_string(std::random_device{}()));
    // u8string() gives UTF-8 whatever the system's own path encoding is, but in char8_t; the bytes
    // are copied into the plain std::string that the record functions take as a path.
    const std::u8string baseText = base.u8string();
    const std::string folder = std::string(baseText.begin(), baseText.end()) + "/Ćwiczenia żółte";
    // The folder is made through the same UTF-8 conversion, so that it is the one the later paths
    // name.
    std::filesystem::create_directories(platform::fsPath(folder));
    const std::string path = folder + "/wariant ł ś.csv";
    RecordFile f(Mechanism::Hoisting);
    f.add("Źródło", topicTexts(Mechanism::Hoisting, 11));
    writeRecordFile(path, f);
    const RecordFile back = readRecordFile(path);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.name(0), "Źródło");
    for (int i = 0; i < fieldCount(Mechanism::Hoisting); ++i)
        EXPECT_EQ(back.text(0, i), f.text(0, i)) << i;
    // The folder exists and just the file is absent, so the message must come from opening the
    // file and carry the Polish letters of the path unchanged.
    const std::string missing = folder + "/brak ż.csv";
    try {
        (void)readRecordFile(missing);
        ADD_FAILURE() << "read";
    } catch (const KolveraError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Nie można odczytać pliku „" + missing + "”: nie ma takiego pliku ani folderu");
    }
    // Removes from the base down, which takes the Polish folder and its file along.
    std::filesystem::remove_all(base);
}

} // namespace
} // namespace kolvera
