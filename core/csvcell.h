#pragma once
// One cell of a CSV line as a spreadsheet reads it back: the text as it is, or in
// quotes with each quote doubled when it holds the separator, a quote or a line end.
// Record files and the Polish study files separate with ";", kolvera-sim's CSV with ",".
#include <string>
#include <string_view>

namespace kolvera {

// The UTF-8 byte-order mark. Every CSV written for a spreadsheet with Polish settings
// (record files, run data, studies, the course kit's tables) starts with it: without it
// such a spreadsheet reads the file in the system's code page and garbles "współczynnik".
// The readers skip it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// `forceQuotes` quotes a cell that would read back the same without (a record file's
// line of blanks only, which a reader would otherwise skip as empty).
void appendCsvCell(std::string& out, std::string_view text, char separator,
                   bool forceQuotes = false);
std::string csvCell(std::string_view text, char separator);

} // namespace kolvera
