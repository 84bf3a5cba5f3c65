// libFuzzer target for the record-file reader. Any bytes: the reader either refuses
// them with a RecordFileError (a message, a line and a column within the file) or
// accepts them; an accepted file is written back and read again, and must give the
// same mechanism, the same records (names and cell texts) and the same values, in both
// the form's mode (empty cells allowed) and the run's.
#include "core/errors.h"
#include "records/recordfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace kolvera;

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

int linesIn(std::string_view bytes) {
    int lines = 1;
    for (const char c : bytes)
        lines += c == '\n';
    return lines;
}

void roundTrip(std::string_view bytes, EmptyCells empty) {
    RecordFile first;
    try {
        first = parseRecordFile(bytes, empty);
    } catch (const RecordFileError& e) {
        check(*e.what() != '\0');
        check(e.line() >= 0 && e.line() <= linesIn(bytes));
        check(e.column() >= 0);
        return;
    }
    check(!first.empty());
    const RecordFile second = parseRecordFile(formatRecordFile(first), empty);
    check(second.mechanism() == first.mechanism());
    check(second.size() == first.size());
    const int fields = fieldCount(first.mechanism());
    for (std::size_t r = 0; r < first.size(); ++r) {
        check(second.name(r) == first.name(r));
        bool complete = true;
        for (int i = 0; i < fields; ++i) {
            check(second.text(r, i) == first.text(r, i));
            complete = complete && !first.text(r, i).empty();
        }
        check(complete || empty == EmptyCells::Allow);
        if (complete) {
            const MechanismRecord a = first.values(r);
            const MechanismRecord b = second.values(r);
            for (int i = 0; i < fields; ++i)
                check(a.field(i) == b.field(i));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    roundTrip(bytes, EmptyCells::Refuse);
    roundTrip(bytes, EmptyCells::Allow);
    return 0;
}
