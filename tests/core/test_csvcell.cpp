// One CSV cell: as it is, or quoted with its quotes doubled where the separator, a quote
// or a line end would break the line, for the separator of the file.
#include "core/csvcell.h"

#include <gtest/gtest.h>

using namespace kolvera;

TEST(CsvCell, QuotedOnlyWhereTheLineWouldBreak) {
    struct Case {
        const char* text;
        char separator;
        bool force;
        const char* cell;
    };
    const Case cases[] = {
        {"abc", ',', false, "abc"},
        {"", ';', false, ""},
        {"a,b", ',', false, "\"a,b\""},
        {"a,b", ';', false, "a,b"},
        {"a;b", ';', false, "\"a;b\""},
        {"a;b", ',', false, "a;b"},
        {"say \"x\"", ';', false, "\"say \"\"x\"\"\""},
        {"two\nlines", ',', false, "\"two\nlines\""},
        {"cr\r", ';', false, "\"cr\r\""},
        {"błąd: ąę", ';', false, "błąd: ąę"},
        {"  ", ';', true, "\"  \""},
        {"", ';', true, "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out = "x";
        appendCsvCell(out, c.text, c.separator, c.force);
        EXPECT_EQ(out, std::string("x") + c.cell);
        if (!c.force) {
            EXPECT_EQ(csvCell(c.text, c.separator), c.cell);
        }
    }
}
