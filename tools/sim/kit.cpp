/*
 * Runs the two course-kit commands, each in the order read, compute, render, write, print. Making
 * a set resolves one base record, then the fields and the students, and passes the finished
 * request to the set maker; checking reads the key, marks the answers and prints a table per
 * student. PDF bytes come from the Drawer and are held in memory, so a failed drawing returns
 * before any file is written. Refused files and values end with kProgramFault, options that do not
 * fit the record file with kWrongArguments.
 */
#include "tools/sim/kit.h"

#include "core/csvrows.h"
#include "core/errors.h"
#include "core/filewrite.h"
#include "core/folderwrite.h"
#include "core/platform.h"
#include "records/recordfile.h"
#include "analysis/answers.h"
#include "analysis/coursekit.h"
#include "analysis/kitfiles.h"
#include "analysis/students.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace kolvera::sim {

namespace {

// An empty path leaves out the "path: " prefix, for messages that are to stand without a file name
// in front.
int refused(const std::string& path, const std::string& message, std::ostream& err) {
    err << "kolvera-sim: " << (path.empty() ? "" : path + ": ") << message << '\n';
    return kProgramFault;
}

// The base record's texts and where it came from, from the command's source; kDone or the
// status of a refusal (its message on `err`).
int readBase(const Command& c, KitRequest& request, std::ostream& err) {
    if (const auto* topic = std::get_if<TopicRecord>(&c.source)) {
        request.mechanism = topic->mechanism;
        request.baseTexts = topicBaseTexts(topic->mechanism, topic->topic);
        request.baseSource = topicBaseSource(topic->topic);
        return kDone;
    }
    // Only a TopicRecord or RecordFileRecords may arrive here; std::get throws
    // std::bad_variant_access for the other sources.
    const auto& source = std::get<RecordFileRecords>(c.source);
    RecordFile file;
    try {
        file = readRecordFile(source.path, EmptyCells::Refuse);
    } catch (const RecordFileError& e) {
        return refused(source.path, e.what(), err);
    } catch (const KolveraError& e) {
        return refused({}, e.what(), err);
    }
    std::vector<std::size_t> chosen;
    std::vector<int> lines;
    for (std::size_t r = 0; r < file.size(); ++r) {
        lines.push_back(file.line(r));
        if (!source.line || file.line(r) == *source.line)
            chosen.push_back(r);
    }
    if (source.line && chosen.empty()) {
        err << "kolvera-sim: " << noRecordOnLine(source.path, *source.line) << '\n';
        return kWrongArguments;
    }
    if (chosen.size() != 1) {
        err << "kolvera-sim: " << studyNeedsOneRecord(source.path, lines) << '\n';
        return kWrongArguments;
    }
    const std::size_t r = chosen.front();
    request.mechanism = file.mechanism();
    for (int i = 0; i < fieldCount(file.mechanism()); ++i)
        request.baseTexts.emplace_back(file.text(r, i));
    request.baseSource =
        fileBaseSource(platform::fileNameOf(source.path), file.line(r), file.name(r));
    return kDone;
}

} // namespace

int runKit(const Command& c, std::ostream& out, std::ostream& err, const Drawer& draw) {
    const KitCommand& kit = *c.kit;
    KitRequest request;
    if (const int status = readBase(c, request, err); status != kDone)
        return status;
    // Labels can be matched only now, because a record file names its mechanism itself. Without
    // --fields, request.fields keeps its default.
    if (!kit.fieldLabels.empty()) {
        std::string problem;
        const std::optional<std::vector<int>> fields =
            kitFields(request.mechanism, kit.fieldLabels, problem);
        if (!fields) {
            err << "kolvera-sim: " << problem << '\n';
            return kWrongArguments;
        }
        request.fields = *fields;
    }
    // One of count and studentList must be set: without a count the list's path is dereferenced
    // unchecked.
    if (kit.count) {
        request.students = numberedVariants(*kit.count);
        request.numbered = true;
    } else {
        try {
            request.students = readStudentList(*kit.studentList);
        } catch (const TableFileError& e) {
            return refused(*kit.studentList, e.what(), err);
        } catch (const KolveraError& e) {
            return refused({}, e.what(), err);
        }
    }
    request.spreadPercent = kit.spreadPercent;
    request.seed = kit.seed;
    request.steps = kit.steps;
    request.tolerancePercent = kit.tolerancePercent;
    request.figureTolerances = kit.figureTolerances;
    request.title = kit.title;
    // The classes apply to hoisting alone, and with a record file the mechanism is known only
    // after readBase, so the check stands here.
    if (c.hoistClasses) {
        if (request.mechanism != Mechanism::Hoisting) {
            err << "kolvera-sim: " << hoistClassesNotOfFile() << '\n';
            return kWrongArguments;
        }
        request.hoistClasses = *c.hoistClasses;
    }

    CourseSet set;
    try {
        set = makeCourseSet(request);
    } catch (const KolveraError& e) {
        return refused({}, e.what(), err);
    }
    // The pages first: a set whose pages cannot be drawn writes nothing.
    std::string sheets, key;
    if (const int status = draw(KitDrawing{&set, &sheets, &key}, err); status != kDone)
        return status;
    // The page bytes are moved into the file list, so `sheets` and `key` must not be read after
    // this.
    const std::vector<NamedFile> files = kitFiles(set, std::move(sheets), std::move(key));
    try {
        writeFilesWhole(kit.folder, files);
    } catch (const KolveraError& e) {
        return refused({}, e.what(), err);
    }
    out << "set " << set.code << ": " << set.variants.size() << " variants of the "
        << (request.mechanism == Mechanism::Travel ? "travel" : "hoisting") << " mechanism, "
        << set.steps << " steps" << (set.stepsChosen ? " (chosen)" : "") << "\n";
    for (const NamedFile& f : files)
        out << "  " << pathInFolder(kit.folder, f.name) << '\n';
    return kDone;
}

int runCheck(const CheckCommand& c, std::ostream& out, std::ostream& err, const Drawer& draw) {
    KeyTable key;
    try {
        key = readKeyCsv(c.key);
    } catch (const TableFileError& e) {
        return refused(c.key, e.what(), err);
    } catch (const KolveraError& e) {
        return refused({}, e.what(), err);
    }
    // Reading the answers and marking them share one try, so a TableFileError from either is
    // reported under the answers' path, not the key's.
    CheckResult result;
    try {
        result = checkAnswers(key, readTableFile(c.answers), c.tolerancePercent);
    } catch (const TableFileError& e) {
        return refused(c.answers, e.what(), err);
    } catch (const KolveraError& e) {
        return refused({}, e.what(), err);
    }
    // Every file's bytes first; then the files.
    std::vector<std::pair<std::string, std::string>> files;
    if (c.marked)
        files.emplace_back(*c.marked, markedCsv(result));
    if (c.summary) {
        const std::string_view name = platform::fileNameOf(*c.summary);
        // A name must be longer than the extension to count as PDF: "a.pdf" does, while ".pdf"
        // alone gets the CSV summary.
        const bool pdf = name.size() > 4 && (name.substr(name.size() - 4) == ".pdf" ||
                                             name.substr(name.size() - 4) == ".PDF");
        std::string bytes;
        if (pdf) {
            if (const int status = draw(CheckDrawing{&result, &bytes}, err); status != kDone)
                return status;
        } else {
            bytes = summaryCsv(result);
        }
        files.emplace_back(*c.summary, std::move(bytes));
    }
    // The marked rows go first, then the summary; a failure on the second file does not undo the
    // first.
    try {
        for (const auto& [path, bytes] : files)
            writeFileWhole(path, bytes);
    } catch (const KolveraError& e) {
        return refused({}, e.what(), err);
    }
    int correct = 0, total = 0;
    for (const StudentMarks& s : result.students) {
        correct += s.correct;
        total += s.total;
    }
    out << "set " << result.code << ": " << result.students.size() << " students, " << correct
        << " of " << total << " answers correct\n";
    // 7 is the length of "student", so the first column is never narrower than its heading; longer
    // ids widen it, counted in bytes.
    std::size_t width = 7;
    for (const StudentMarks& s : result.students)
        width = std::max(width, s.id.size());
    out << std::left << std::setw(static_cast<int>(width)) << "student" << std::right
        << "  correct  total  score [%]\n";
    // Widths 7, 5 and 9 are the lengths of "correct", "total" and "score [%]", which lines the
    // numbers up under the headings. setw holds for one output only and is repeated, while left
    // and right persist until changed.
    for (const StudentMarks& s : result.students)
        out << std::left << std::setw(static_cast<int>(width)) << s.id << std::right << "  "
            << std::setw(7) << s.correct << "  " << std::setw(5) << s.total << "  " << std::setw(9)
            << keyNumberText(scorePercent(s)) << '\n';
    return kDone;
}

} // namespace kolvera::sim
