// Checking answers against a key: a table of answers marked exactly (on, inside and just
// outside the tolerance, the sign wrong, a comma or a point, none), a table of bad answer
// files each refused at its line and column, and the student lists a teacher has.
#include "core/csvrows.h"
#include "analysis/answers.h"
#include "analysis/kitfiles.h"
#include "analysis/students.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace kolvera;

namespace {

// The UTF-8 byte order mark. The key text starts with it and the answer text does not, so the
// parser meets both forms.
constexpr const char* kBom = "\xEF\xBB\xBF";

// A small key: student S1 with one figure per case below, student S2 with two.
struct AnswerCase {
    const char* what;
    // Written to the key through keyNumberText and compared exactly after parsing, so a value must
    // survive the trip through text unchanged.
    double key;
    double tolerance;    // of the key row, percent
    const char* answer;  // nullptr: no row in the answer file
    Mark expected;
};

// The order matters: the entry at index k becomes figure F(k+1), and the tests below name F2, F4,
// F13 and F14 and index rows 0 and 1 directly. Adding or removing a case also changes the 11 of 17
// expected in the summary. The near misses sit on both sides of the limit: with 2 % of 1000 the
// band is 980 to 1020, so 981 and 1019 pass while 979 and 1021 fail.
const AnswerCase kAnswerCases[] = {
    {"exact", 1000, 2, "1000", Mark::Correct},
    {"1,9 % above", 1000, 2, "1019", Mark::Correct},
    {"1,9 % below", 1000, 2, "981", Mark::Correct},
    {"2,1 % above", 1000, 2, "1021", Mark::Wrong},
    {"2,1 % below", 1000, 2, "979", Mark::Wrong},
    {"negative key, 1,9 % off", -500, 2, "-490,5", Mark::Correct},
    {"sign wrong", -500, 2, "500", Mark::Wrong},
    {"decimal comma", 0.25, 2, "0,2475", Mark::Correct},
    {"decimal point", 0.25, 2, "0.2525", Mark::Correct},
    {"grouped digits and the minus sign", -12345.6, 2, "\xE2\x88\x92" "12\xC2\xA0" "345,6", Mark::Correct},
    {"exponent", 1.5e-3, 2, "1,5e-3", Mark::Correct},
    {"empty cell", 1.5, 2, "", Mark::Missing},
    {"no row", 1.5, 2, nullptr, Mark::Missing},
    {"key 0 answered 0", 0, 2, "0", Mark::Correct},
    {"key 0 answered near 0", 0, 2, "0,000001", Mark::Wrong},
    {"the row's own tolerance", 1000, 5, "1049", Mark::Correct},
    {"zero tolerance", 3.3, 0, "3,3", Mark::Correct},
};

// Builds the key as a spreadsheet would save it, with a byte order mark and CRLF line ends: the
// set line, the header, one S1 row per case, then S2.
std::string keyText(const std::string& code = "TEST-0001") {
    std::string k = std::string(kBom) + "zestaw;" + code + "\r\n" +
                    "ID;scenariusz;kroki;wielkość;wartość;tolerancja [%]\r\n";
    // Numbers the figures from 1 in table order. answersText counts the same way, and the two must
    // agree or answers would be matched with the wrong key rows.
    int n = 0;
    for (const AnswerCase& c : kAnswerCases)
        k += "S1;rozruch;1200;F" + std::to_string(++n) + " [N];" + keyNumberText(c.key) + ";" +
             keyNumberText(c.tolerance) + "\r\n";
    // S2 has the same figure name under two scenarios with different values, so a row is
    // identified by student, scenario and figure together, not by the figure alone.
    k += "S2;rozruch;1200;M max [Nm];10;2\r\nS2;hamowanie;1200;M max [Nm];20;2\r\n";
    return k;
}

// Builds S1's answers in a looser form than the key: no byte order mark, bare LF, empty cells
// padding the set line, no tolerance column and the values in quotes.
std::string answersText() {
    std::string a = "zestaw;TEST-0001;;;\nID;scenariusz;kroki;wielkość;wartość\n";
    int n = 0;
    for (const AnswerCase& c : kAnswerCases) {
        // Counts before the null check, so a case without a row still uses up its number: F13 is
        // left out and the next row is F14, as in the key.
        ++n;
        if (c.answer)
            a += "S1;rozruch;1200;F" + std::to_string(n) + " [N];\"" + c.answer + "\"\n";
    }
    return a;
}

} // namespace

TEST(CheckAnswers, MarksATableOfAnswersExactly) {
    const KeyTable key = parseKeyCsv(keyText());
    const CheckResult result = checkAnswers(key, answersText());
    EXPECT_EQ(result.code, "TEST-0001");
    // S2 has no row in the answers: not in the result.
    ASSERT_EQ(result.students.size(), 1u);
    EXPECT_EQ(result.students[0].id, "S1");
    // Unanswered cases still give a row, so the sizes match. This has to be an ASSERT, because the
    // loop below indexes kAnswerCases by the result's row number.
    ASSERT_EQ(result.rows.size(), std::size(kAnswerCases));
    int correct = 0;
    for (std::size_t k = 0; k < result.rows.size(); ++k) {
        const AnswerCase& c = kAnswerCases[k];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(result.rows[k].mark, c.expected);
        EXPECT_EQ(result.rows[k].key.value, c.key);
        // The comparison adds 1 or 0, so the expected total comes from the table itself.
        correct += c.expected == Mark::Correct;
    }
    EXPECT_EQ(result.students[0].correct, correct);
    // The total counts the missing answers too, so leaving a figure out lowers the score just as a
    // wrong answer does.
    EXPECT_EQ(result.students[0].total, int(std::size(kAnswerCases)));

    // One tolerance for the whole check in place of the rows': 1 % makes 1,9 % wrong.
    const CheckResult strict = checkAnswers(key, answersText(), 1.0);
    // Row 1 is F2, answered 1019 for 1000: 1,9 % off passes the key's 2 % but not the 1 % given
    // here. Row 0 is exact and stays correct.
    EXPECT_EQ(strict.rows[1].mark, Mark::Wrong);
    EXPECT_EQ(strict.rows[1].tolerancePercent, 1.0);
    EXPECT_EQ(strict.rows[0].mark, Mark::Correct);
}

TEST(CheckAnswers, MarkedAndSummaryFiles) {
    const CheckResult result = checkAnswers(parseKeyCsv(keyText()), answersText());
    const std::string marked = markedCsv(result);
    EXPECT_EQ(marked.substr(0, 3), kBom);
    EXPECT_NE(marked.find("zestaw;TEST-0001\r\nID;scenariusz;kroki;wielkość;odpowiedź;klucz;"
                          "odchylenie [%];tolerancja [%];ocena\r\n"),
              std::string::npos);
    // The deviation is relative to the key: (1019 - 1000) / 1000 gives 1,9 %. Numbers are written
    // with a decimal comma.
    EXPECT_NE(marked.find("S1;rozruch;1200;F2 [N];1019;1000;1,9;2;dobrze\r\n"), std::string::npos);
    EXPECT_NE(marked.find("S1;rozruch;1200;F4 [N];1021;1000;2,1;2;źle\r\n"), std::string::npos);
    // With no answer, both the answer and the deviation cells stay empty, but the key and the
    // tolerance are still shown.
    EXPECT_NE(marked.find("S1;rozruch;1200;F13 [N];;1,5;;2;brak odpowiedzi\r\n"), std::string::npos);
    // A key of 0 has no relative deviation, so that cell is empty even though the answer is marked
    // correct.
    EXPECT_NE(marked.find("S1;rozruch;1200;F14 [N];0;0;;2;dobrze\r\n"), std::string::npos);
    const std::string summary = summaryCsv(result);
    // 11 correct of 17 is 64,7 %. Of the other six, four are wrong and two missing. S2 handed in
    // nothing and gets no line.
    EXPECT_NE(summary.find("ID;poprawne;wszystkie;wynik [%]\r\nS1;11;17;64,7\r\n"), std::string::npos)
        << summary;
}

// Each bad answer file is refused whole with the line and the column of its fault.
TEST(CheckAnswers, BadFilesRefusedWithLineAndColumn) {
    const KeyTable key = parseKeyCsv(keyText());
    const std::string head = "zestaw;TEST-0001\nID;scenariusz;kroki;wielkość;wartość\n";
    const std::string good = "S1;rozruch;1200;F1 [N];1000\n";
    struct Case {
        const char* what;
        std::string text;
        // Both count from 1. Column 0 means the fault belongs to the line as a whole, such as a
        // header lacking a column.
        int line, column;
        const char* words;
    };
    const Case cases[] = {
        {"unknown student", head + good + "S9;rozruch;1200;F1 [N];1000\n", 4, 1, "studenta „S9”"},
        {"figure not in the key", head + "S1;rozruch;1200;F99 [N];1\n", 3, 4, "wielkości „F99 [N]”"},
        {"scenario not in the key", head + "S2;hamowanie-opuszczanie;1200;M max [Nm];1\n", 3, 2,
         "scenariusza"},
        {"not a number", head + good + "S1;rozruch;1200;F2 [N];12,3,4\n", 4, 5, "„12,3,4” nie jest liczbą"},
        {"comma and point", head + "S1;rozruch;1200;F2 [N];1.019,5\n", 3, 5, "nie jest liczbą"},
        {"duplicate row", head + good + "S2;rozruch;1200;M max [Nm];10\n" + good, 5, 4,
         "powtarza wiersz 3"},
        {"another set", "zestaw;ABCD-EFGH\nID;scenariusz;kroki;wielkość;wartość\n" + good, 1, 2,
         "zestawu ABCD-EFGH, a klucz do zestawu TEST-0001"},
        {"no set line", "ID;scenariusz;kroki;wielkość;wartość\n" + good, 1, 1, "brak kodu zestawu"},
        {"no value column", "zestaw;TEST-0001\nID;scenariusz;kroki;wielkość\n" + good, 2, 0,
         "brak kolumny „wartość”"},
        {"steps of another run", head + "S1;rozruch;2500;F1 [N];1000\n", 3, 3, "różni się"},
        {"not UTF-8", head + "S1;rozruch;1200;F1 [N];10\xFF\n", 3, 5, "UTF-8"},
        {"quote left open", head + "S1;rozruch;1200;F1 [N];\"10\n", 3, 5, "cudzysłów"},
        {"UTF-16", std::string("\xFF\xFE", 2) + "z\0e\0", 1, 1, "UTF-16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            checkAnswers(key, c.text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const TableFileError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.column(), c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
            // The message itself must open with the place, and it leaves out the column part when
            // the column is 0.
            const std::string place = c.column > 0 ? "Wiersz " + std::to_string(c.line) + ", kolumna " +
                                                         std::to_string(c.column) + ": "
                                                   : "Wiersz " + std::to_string(c.line) + ": ";
            // rfind with start position 0 can match only at the beginning, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(e.what()).rfind(place, 0), 0u) << e.what();
        }
    }
}

// A key the teacher edited in a spreadsheet: columns moved, a column added, a tolerance
// changed, a point for a comma; and keys refused.
TEST(KeyFile, ReadWhateverTheSpreadsheetKept) {
    // Columns are found by their header, not by position: the ID comes last and in lower case, the
    // unknown column "uwagi" is ignored, and 12.5 is read with a point.
    const KeyTable key = parseKeyCsv("zestaw;X-1\r\nuwagi;tolerancja [%];wartość;wielkość;kroki;"
                                     "scenariusz;id\r\n;5;12.5;M max [Nm];100;rozruch;A\r\n");
    ASSERT_EQ(key.rows.size(), 1u);
    EXPECT_EQ(key.rows[0].id, "A");
    EXPECT_EQ(key.rows[0].value, 12.5);
    EXPECT_EQ(key.rows[0].tolerancePercent, 5);
    EXPECT_EQ(key.rows[0].steps, 100);
    // The row remembers its line in the file: the set line is 1, the header 2 and this row 3.
    EXPECT_EQ(key.rows[0].line, 3);
    const std::string head = "zestaw;X\nID;scenariusz;kroki;wielkość;wartość;tolerancja [%]\n";
    struct Case {
        std::string text;
        int line, column;
    };
    // In order: a repeated row, zero steps, a value that is no number, a tolerance above 100 %, an
    // empty ID, and a key without rows. The last has no single place to blame, so line and column
    // are both 0.
    const Case cases[] = {
        {head + "A;rozruch;100;F;1;2\nA;rozruch;100;F;1;2\n", 4, 4},
        {head + "A;rozruch;0;F;1;2\n", 3, 3},
        {head + "A;rozruch;100;F;x;2\n", 3, 5},
        {head + "A;rozruch;100;F;1;101\n", 3, 6},
        {head + ";rozruch;100;F;1;2\n", 3, 1},
        {head, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseKeyCsv(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const TableFileError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.column(), c.column) << e.what();
        }
    }
}

// The hoisting start-up's phi2 rows: named as the dynamics window names them, without a
// unit, read and marked like any figure. An answer file of the key before them (no phi2
// rows) is still checked, the phi2 rows counting as not answered; a file with phi2 rows
// against a key without them is refused at the row and the column of the figure.
TEST(CheckAnswers, Phi2RowsOldAndNewFiles) {
    const std::string head = std::string(kBom) + "zestaw;PHI-0002\r\n";
    const std::string oldKey = head + "ID;scenariusz;kroki;wielkość;wartość;tolerancja [%]\r\n"
                                      "A;rozruch;1200;S max [N];50000;2\r\n";
    const std::string newKey = oldKey + "A;rozruch;1200;φ2 (norma);1,1734;2\r\n"
                                        "A;rozruch;1200;φ2 (symulacja);1,2612;2\r\n";
    const std::string oldAnswers = head + "ID;scenariusz;kroki;wielkość;wartość\r\n"
                                          "A;rozruch;1200;S max [N];50100\r\n";
    const std::string newAnswers = oldAnswers + "A;rozruch;1200;φ2 (norma);1,17\r\n"
                                                "A;rozruch;1200;φ2 (symulacja);1.3\r\n";

    const KeyTable key = parseKeyCsv(newKey);
    ASSERT_EQ(key.rows.size(), 3u);
    EXPECT_EQ(key.rows[1].figure, "φ2 (norma)");
    EXPECT_EQ(key.rows[2].value, 1.2612);

    const CheckResult marked = checkAnswers(key, newAnswers);
    ASSERT_EQ(marked.rows.size(), 3u);
    EXPECT_EQ(marked.rows[1].mark, Mark::Correct); // 0,3 % under
    EXPECT_EQ(marked.rows[2].mark, Mark::Wrong);   // 3,1 % over
    // S max is the second correct one: 50100 against 50000 is 0,2 % over.
    EXPECT_EQ(marked.students[0].correct, 2);

    const CheckResult old = checkAnswers(key, oldAnswers);
    ASSERT_EQ(old.rows.size(), 3u);
    EXPECT_EQ(old.rows[0].mark, Mark::Correct);
    EXPECT_EQ(old.rows[1].mark, Mark::Missing);
    EXPECT_EQ(old.rows[2].mark, Mark::Missing);
    // The student's total follows the key, not the answer file, so the two unanswered φ2 rows
    // count in it.
    EXPECT_EQ(old.students[0].total, 3);

    try {
        checkAnswers(parseKeyCsv(oldKey), newAnswers);
        ADD_FAILURE() << "accepted";
    } catch (const TableFileError& e) {
        EXPECT_EQ(e.line(), 4) << e.what();
        EXPECT_EQ(e.column(), 4) << e.what();
        EXPECT_NE(std::string(e.what()).find("wielkości „φ2 (norma)” nie ma w kluczu"),
                  std::string::npos)
            << e.what();
    }
}

TEST(StudentList, TheListsTeachersHave) {
    struct Case {
        const char* what;
        std::string text;
        // The name is empty when the list gives only an ID.
        std::vector<Student> expected;
    };
    // The separator may be a semicolon, comma, tab or blanks. With blanks only the first run
    // divides ID from name, so the two spaces inside "Jan  Kowalski" are kept. Headers, comment
    // lines and rows of empty cells give no student, and columns after the name are dropped.
    const Case cases[] = {
        {"semicolons, a header, a BOM, CRLF",
         std::string(kBom) + "Nr albumu;Imię i nazwisko\r\n123456;Jan Kowalski\r\n123457;Anna Nowak\r\n",
         {{"123456", "Jan Kowalski"}, {"123457", "Anna Nowak"}}},
        {"IDs only, blank lines and comments", "# grupa 3\n\nA1\n  A2  \n\n",
         {{"A1", ""}, {"A2", ""}}},
        {"blanks", "123456 Jan  Kowalski\n123457\tAnna Nowak\n",
         {{"123456", "Jan  Kowalski"}, {"123457", "Anna Nowak"}}},
        {"commas with a quoted name and more columns",
         "id,name,group\n1,\"Kowalski, Jan\",3\n2,Nowak,3\n", {{"1", "Kowalski, Jan"}, {"2", "Nowak"}}},
        {"tabs", "ID\tNazwisko\nx-1\tŻółć\n", {{"x-1", "Żółć"}}},
        {"Excel's empty cells", "7;Ewa;;;\n;;;;\n8;Olek;;;\n", {{"7", "Ewa"}, {"8", "Olek"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Student> s = parseStudentList(c.text);
        // Stops here on a mismatch, since the loop indexes both lists with the same k.
        ASSERT_EQ(s.size(), c.expected.size());
        for (std::size_t k = 0; k < s.size(); ++k) {
            EXPECT_EQ(s[k].id, c.expected[k].id);
            EXPECT_EQ(s[k].name, c.expected[k].name);
        }
    }
}

TEST(StudentList, RefusedWithLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        int line, column;
        const char* words;
    };
    // A repeated ID is reported where it occurs again, with the first line named in the text. An
    // ID of 41 characters is already too long. A list without students has no place to point at,
    // hence 0, 0.
    const Case cases[] = {
        {"an ID twice", "1;A\n2;B\n1;C\n", 3, 1, "pierwszy raz w wierszu 1"},
        {"an empty ID", "1;A\n;B\n", 2, 1, "brak identyfikatora"},
        {"an ID too long", "1;A\n" + std::string(41, 'x') + ";B\n", 2, 1, "za długi"},
        {"no student", "# nikt\n\n", 0, 0, "żadnego studenta"},
        {"not UTF-8", "1;A\n2;\xC5\n", 2, 2, "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            parseStudentList(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const TableFileError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.column(), c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
    std::string many;
    // The <= makes kMaxStudents + 1 lines, one over the limit. The IDs are all different, so the
    // duplicate check cannot be what refuses the list.
    for (int k = 0; k <= kMaxStudents; ++k)
        many += std::to_string(k) + "\n";
    EXPECT_THROW(parseStudentList(many), TableFileError);
    // Variants are numbered from 1, so index 2 holds number 3.
    EXPECT_EQ(numberedVariants(3)[2].id, "Wariant 3");
}
