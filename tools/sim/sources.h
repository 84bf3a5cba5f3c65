#pragma once
// Where a command's records come from: a topic of the built-in table, values typed on the
// command line, every topic, or a record file (checked whole, read once). The records are
// what every action and the drawing module receive.
#include "records/params.h"
#include "tools/sim/cli.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace kolvera::sim {

// A record, and where it came from (a topic; a record file with the record's line; neither
// for --values).
struct SimRecord {
    MechanismRecord record;
    RecordOrigin origin;
    int line = 0;     // of a record file: the line the record begins on
    std::string name; // of a record file: the record's name, when it has one
};

struct SourceRecords {
    Mechanism mechanism = Mechanism::Travel;
    std::vector<SimRecord> records;
};

// Reads the records of `source` into `out`. Typed values throw as valuesInput does. A
// record file that is refused gets its message on `err` and kProgramFault; a --line on
// which no record begins, kWrongArguments; otherwise kDone.
int readRecords(const RecordSource& source, SourceRecords& out, std::ostream& err);

// --save-record: the topic's column of the table as a record file ("Temat N").
int saveTopicRecord(const TopicRecord& topic, const std::string& path, std::ostream& err);

} // namespace kolvera::sim
