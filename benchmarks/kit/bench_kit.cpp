// A teacher's set for a group of 200 students on hoisting topic 1 (its three scenarios),
// in the parts the set's making is made of and whole:
//   BM_KitVariants  drawing, accepting and keying the variants (makeCourseSet: every
//                   scenario of every draw run, its dynamics and its coverage)
//   BM_KitPdfs      the sheets (one page a student) and the key as PDFs
//   BM_KitWholeSet  both and the five files written into a folder, as the dialog and
//                   kolvera-sim --variants do it
//   BM_KitCheck     a filled answer file of the whole group read and marked against the
//                   key read from its CSV (/200: the group; /320: 6080 answers; the rows
//                   per student are printed as a counter)
// The PDFs need a GUI application (fonts); run it offscreen:
//
//   QT_QPA_PLATFORM=offscreen build/benchmarks/kit/bench_kit --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true   (one command line)
#include "core/folderwrite.h"
#include "records/topics.h"
#include "analysis/answers.h"
#include "analysis/coursekit.h"
#include "analysis/kitfiles.h"
#include "drawing/kitsheets.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace kolvera;
using kolvera::ui::keyPdf;
using kolvera::ui::sheetsPdf;

constexpr int kStudents = 200;

KitRequest groupRequest() {
    KitRequest r;
    r.mechanism = Mechanism::Hoisting;
    r.baseTexts = topicBaseTexts(Mechanism::Hoisting, 1);
    r.baseSource = topicBaseSource(1);
    r.students = numberedVariants(kStudents);
    r.numbered = true;
    r.seed = "bench 2026";
    r.title = "Napędy dźwignic, semestr zimowy";
    return r;
}

const CourseSet& groupSet() {
    static const CourseSet set = makeCourseSet(groupRequest());
    return set;
}

// A larger group for the checking: 320 students of 19 figures each are 6080 answers, as
// many as 200 students of 30.
const CourseSet& checkSet(int students) {
    if (students == kStudents)
        return groupSet();
    static const CourseSet set = [students] {
        KitRequest r = groupRequest();
        r.students = numberedVariants(students);
        return makeCourseSet(r);
    }();
    return set;
}

QDateTime fixedDate() {
    return QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
}

void BM_KitVariants(benchmark::State& state) {
    const KitRequest r = groupRequest();
    for (auto _ : state) {
        const CourseSet set = makeCourseSet(r);
        benchmark::DoNotOptimize(set.steps);
    }
}

void BM_KitPdfs(benchmark::State& state) {
    const CourseSet& set = groupSet();
    for (auto _ : state) {
        const QByteArray sheets = sheetsPdf(set, fixedDate());
        const QByteArray key = keyPdf(set, fixedDate());
        benchmark::DoNotOptimize(sheets.size() + key.size());
    }
}

void BM_KitWholeSet(benchmark::State& state) {
    const KitRequest r = groupRequest();
    QTemporaryDir dir;
    const std::string folder = QDir(dir.path()).filePath(QStringLiteral("zestaw")).toStdString();
    for (auto _ : state) {
        const CourseSet set = makeCourseSet(r);
        const QByteArray sheets = sheetsPdf(set, fixedDate());
        const QByteArray key = keyPdf(set, fixedDate());
        writeFilesWhole(folder, kitFiles(set, sheets.toStdString(), key.toStdString()));
    }
}

// The answer template with every value filled in as a student types it: the key's value
// with a decimal comma, slightly off.
std::string filledAnswers(const CourseSet& set) {
    std::string answers = answerTemplateCsv(set);
    const KeyTable key = parseKeyCsv(keyCsv(set));
    std::string out;
    std::size_t row = 0, start = 0;
    int line = 0;
    while (start < answers.size()) {
        std::size_t end = answers.find('\n', start);
        if (end == std::string::npos)
            end = answers.size();
        std::string text = answers.substr(start, end - start);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        // The template's first two lines are the set's code and the header.
        if (line >= 2 && row < key.rows.size() && !text.empty() && text.back() == ';') {
            std::string value = std::to_string(key.rows[row].value * 1.01);
            for (char& c : value)
                if (c == '.')
                    c = ',';
            text += value;
            ++row;
        }
        out += text;
        out += "\r\n";
        start = end + 1;
        ++line;
    }
    return out;
}

void BM_KitCheck(benchmark::State& state) {
    const int students = static_cast<int>(state.range(0));
    const CourseSet& set = checkSet(students);
    const std::string keyBytes = keyCsv(set);
    const std::string answers = filledAnswers(set);
    std::size_t rows = 0;
    for (auto _ : state) {
        const KeyTable key = parseKeyCsv(keyBytes);
        const CheckResult result = checkAnswers(key, answers);
        rows = result.rows.size();
        benchmark::DoNotOptimize(result.students.size());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows_per_student"] = static_cast<double>(rows) / students;
}

BENCHMARK(BM_KitVariants)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KitPdfs)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KitWholeSet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KitCheck)->Arg(kStudents)->Arg(320)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
