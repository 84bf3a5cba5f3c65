/*
 * Fills a SourceRecords from whichever kind of source the command names, and writes one topic back
 * out as a record file. readRecords handles the sources held in memory itself and passes a file to
 * readFile, so later code sees the same structure for all of them. File errors become a message
 * and a status here, while exceptions from the conversions pass on to the caller.
 */
#include "tools/sim/sources.h"

#include "core/errors.h"
#include "core/platform.h"
#include "records/recordfile.h"
#include "records/topics.h"

#include <ostream>

namespace kolvera::sim {

namespace {

int readFile(const RecordFileRecords& source, SourceRecords& out, std::ostream& err) {
    RecordFile file;
    try {
        file = readRecordFile(source.path, EmptyCells::Refuse);
    } catch (const RecordFileError& e) {
        // The path is put before the text of a RecordFileError; other KolveraErrors are printed as
        // they stand.
        err << "kolvera-sim: " << source.path << ": " << e.what() << '\n';
        return kProgramFault;
    } catch (const KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
        return kProgramFault;
    }
    out.mechanism = file.mechanism();
    const RecordOrigin origin{0, std::string(platform::fileNameOf(source.path))};
    for (std::size_t r = 0; r < file.size(); ++r)
        if (!source.line || file.line(r) == *source.line)
            out.records.push_back(
                {file.values(r), origin, file.line(r), std::string(file.name(r))});
    if (source.line && out.records.empty()) {
        err << "kolvera-sim: " << noRecordOnLine(source.path, *source.line) << '\n';
        return kWrongArguments;
    }
    return kDone;
}

} // namespace

int readRecords(const RecordSource& source, SourceRecords& out, std::ostream& err) {
    // The branches below append, so records left from an earlier call would otherwise mix with the
    // new ones.
    out = {};
    if (const auto* topic = std::get_if<TopicRecord>(&source)) {
        out.mechanism = topic->mechanism;
        out.records.push_back(
            {convertTopic(topic->mechanism, topic->topic), RecordOrigin{topic->topic, {}}, 0, {}});
    } else if (const auto* values = std::get_if<TypedValues>(&source)) {
        out.mechanism = values->mechanism;
        out.records.push_back(
            {valuesInput(values->mechanism, values->text), RecordOrigin{}, 0, {}});
    } else if (const auto* every = std::get_if<EveryTopic>(&source)) {
        out.mechanism = every->mechanism;
        // Topics count from 1 and records from 0: topic 1 becomes records[0], and the last topic
        // is kTopicCount itself.
        for (int topic = 1; topic <= kTopicCount; ++topic)
            out.records.push_back(
                {convertTopic(every->mechanism, topic), RecordOrigin{topic, {}}, 0, {}});
    } else {
        return readFile(std::get<RecordFileRecords>(source), out, err);
    }
    return kDone;
}

int saveTopicRecord(const TopicRecord& topic, const std::string& path, std::ostream& err) {
    const Mechanism m = topic.mechanism;
    RecordFile file(m);
    std::vector<std::string> texts;
    const auto column = static_cast<std::size_t>(topic.topic);
    // The topic number is used directly as the column and rows start at 1, so row 0 and column 0
    // are not read. Topic 3 takes cells [1][3], [2][3] and so on up to row fieldCount(m), as text
    // and without a conversion to numbers.
    for (int row = 1; row <= fieldCount(m); ++row) {
        const auto r = static_cast<std::size_t>(row);
        texts.emplace_back(m == Mechanism::Travel ? travelTopicCells()[r][column]
                                                  : hoistTopicCells()[r][column]);
    }
    file.add("Temat " + std::to_string(topic.topic), texts);
    try {
        writeRecordFile(path, file);
    } catch (const KolveraError& e) {
        err << "kolvera-sim: " << e.what() << '\n';
        return kProgramFault;
    }
    return kDone;
}

} // namespace kolvera::sim
