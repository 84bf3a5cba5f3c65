#pragma once
// One cell of a CSV line as a spreadsheet reads it back: the text as it is, or in
// quotes with each quote doubled when it holds the separator, a quote or a line end.
// Record files and the Polish study files separate with ";", kolvera-sim's CSV with ",".
#include <string>
#include <string_view>

namespace kolvera {

// `forceQuotes` quotes a cell that would read back the same without (a record file's
// line of blanks only, which a reader would otherwise skip as empty).
void appendCsvCell(std::string& out, std::string_view text, char separator,
                   bool forceQuotes = false);
std::string csvCell(std::string_view text, char separator);

} // namespace kolvera
