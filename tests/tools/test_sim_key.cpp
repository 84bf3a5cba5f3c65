// The teacher's answer key (kolvera-sim --topic all --report): its summary page read
// back from the PDF, word by word with where each word stands (pdftotext -bbox-layout),
// column by column under its headers, against single runs of each row's topic and
// scenario. A caption over the wrong column, or a row showing the figure of another run
// (the topic before it), differs.
#include "records/topics.h"
#include "model/scenario.h"
#include "analysis/dynamics.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "tools/sim/names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace kolvera::sim {
namespace {

constexpr int kSteps = 150;

// What a shell command writes on its standard output, and its exit status.
std::string commandOutput(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int raw = ::pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// A word of the page and its box, in points from the page's top left corner.
struct Word {
    double left, top, right;
    std::string text;
};

std::string unescaped(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (std::size_t p; (p = s.find(from)) != std::string::npos;)
            s.replace(p, std::string(from).size(), to);
    return s;
}

std::vector<Word> pageWords(const std::string& xhtml) {
    static const std::regex word(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="[-\d.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         unescaped((*it)[4])});
    return words;
}

// A cell of the table: its words joined by blanks, and its horizontal extent.
struct Cell {
    double left, right;
    std::string text;
};

// The page's lines (words on one baseline, left to right), each cut into cells where two
// words stand further apart than a blank: the table's cells are at least 2 mm apart.
std::vector<std::vector<Cell>> pageLines(std::vector<Word> words) {
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.top < b.top - 1 || (std::abs(a.top - b.top) <= 1 && a.left < b.left);
    });
    std::vector<std::vector<Cell>> lines;
    double lineTop = -1e9;
    for (const Word& w : words) {
        if (std::abs(w.top - lineTop) > 1) {
            lines.emplace_back();
            lineTop = w.top;
        }
        std::vector<Cell>& line = lines.back();
        if (!line.empty() && w.left - line.back().right < 3.5) {
            line.back().text += ' ' + w.text;
            line.back().right = w.right;
        } else {
            line.push_back({w.left, w.right, w.text});
        }
    }
    return lines;
}

// The header a cell stands under: the one whose extent overlaps the cell's most (a
// column's cells and its header are aligned alike, left or right, in one box).
int columnOf(const Cell& cell, const std::vector<Cell>& header) {
    int best = -1;
    double bestOverlap = 0;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const double overlap = std::min(cell.right, header[k].right) -
                               std::max(cell.left, header[k].left);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = static_cast<int>(k);
        }
    }
    return best;
}

struct SingleRun {
    std::unique_ptr<ResultArrays> arrays = std::make_unique<ResultArrays>();
    MechanismRecord record;
    ScenarioResult result;
    RunDynamics dynamics;
    std::vector<DynamicsRow> rows;
};

std::unique_ptr<SingleRun> singleRun(Mechanism m, int topic, Scenario s) {
    auto r = std::make_unique<SingleRun>();
    r->record = convertTopic(m, topic);
    r->result = runScenario(r->record, s, kSteps, *r->arrays);
    r->dynamics = computeRunDynamics(completedRun(r->record, r->result));
    r->rows = dynamicsRows(r->dynamics, s);
    return r;
}

class AnswerKey : public testing::TestWithParam<Mechanism> {};

TEST_P(AnswerKey, SummaryColumnsUnderTheirHeadersAreTheSingleRunsOfTheirRows) {
    const Mechanism m = GetParam();
    const bool travel = m == Mechanism::Travel;
    int status = 0;
    if (commandOutput("command -v pdftotext", status).empty()) {
        if (std::getenv("CI"))
            FAIL() << "pdftotext (poppler-utils) is not installed";
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the key is not read";
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("kolvera-key-" + std::to_string(::getpid()) + "-" + std::string(mechanismName(m)));
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "klucz.pdf").string();
    commandOutput(quoted(KOLVERA_SIM) + " --mechanism " + std::string(mechanismName(m)) +
                      " --topic all --steps " + std::to_string(kSteps) + " --report " +
                      quoted(pdf) + " >/dev/null",
                  status);
    ASSERT_EQ(status, 0);
    const std::string xhtml =
        commandOutput("pdftotext -f 1 -l 1 -bbox-layout " + quoted(pdf) + " -", status);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(status, 0);

    using Expected = std::function<std::string(const SingleRun&)>;
    const std::map<std::string, Expected> columns = {
        {"dt [s]",
         [travel](const SingleRun& r) {
             for (const ReadoutRow& c :
                  coefficientReadouts(r.result.travel, r.result.hoist, travel))
                 if (c.name == "dt")
                     return c.text;
             return std::string("<no dt readout>");
         }},
        {travel ? "M max [Nm]" : "S max [N]",
         [travel](const SingleRun& r) {
             return extremeReadouts(r.result.extremes, travel)[0].text;
         }},
        // A factor withheld from a run too short reads "—"; the verdict says so, with
        // the steps that would do in brackets.
        {"wsp. dynamiczny",
         [](const SingleRun& r) {
             const std::string& v = r.rows[kDynamicFactorRow].value;
             return v.empty() ? std::string("—") : v;
         }},
        {"okres [s]", [](const SingleRun& r) { return r.rows[kPeriodRow].value; }},
        {"kroki", [](const SingleRun& r) { return std::to_string(r.result.steps); }},
        {"ocena",
         [](const SingleRun& r) {
             std::string v = verdictText(r.dynamics);
             if (!r.dynamics.coverage->covered)
                 v += " (" + std::to_string(*r.dynamics.coverage->stepsNeeded) + ")";
             return v;
         }},
    };

    const std::vector<std::vector<Cell>> lines = pageLines(pageWords(xhtml));
    const auto headerLine = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return !line.empty() && line.front().text == "Dane";
    });
    ASSERT_NE(headerLine, lines.end()) << xhtml.substr(0, 2000);
    const std::vector<Cell>& header = *headerLine;
    // The record, the scenario and a column checked below.
    ASSERT_EQ(header.size(), columns.size() + 2);
    ASSERT_EQ(header[1].text, "Wykres");
    for (std::size_t k = 2; k < header.size(); ++k)
        ASSERT_EQ(columns.count(header[k].text), 1u) << "unknown column " << header[k].text;

    std::vector<std::vector<Cell>> rows;
    for (auto line = headerLine + 1; line != lines.end(); ++line)
        if (!line->empty() && line->front().text.rfind("temat zadania nr ", 0) == 0)
            rows.push_back(*line);
    const std::vector<Scenario> scenarios = scenariosOf(m);
    ASSERT_EQ(rows.size(), 20 * scenarios.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int topic = static_cast<int>(k / scenarios.size()) + 1;
        const Scenario s = scenarios[k % scenarios.size()];
        SCOPED_TRACE("topic " + std::to_string(topic) + " " + std::string(scenarioName(s)));
        const auto single = singleRun(m, topic, s);
        ASSERT_TRUE(single->dynamics.verdict);
        std::vector<std::string> cells(header.size());
        for (const Cell& cell : rows[k]) {
            const int column = columnOf(cell, header);
            ASSERT_GE(column, 0) << "a cell under no header: " << cell.text;
            ASSERT_TRUE(cells[static_cast<std::size_t>(column)].empty())
                << "two cells under " << header[static_cast<std::size_t>(column)].text;
            cells[static_cast<std::size_t>(column)] = cell.text;
        }
        EXPECT_EQ(cells[0], "temat zadania nr " + std::to_string(topic));
        EXPECT_EQ(cells[1], scenarioRow(s).shortCaption);
        for (std::size_t c = 2; c < header.size(); ++c)
            EXPECT_EQ(cells[c], columns.at(header[c].text)(*single)) << "column "
                                                                      << header[c].text;
    }
}

INSTANTIATE_TEST_SUITE_P(BothMechanisms, AnswerKey,
                         testing::Values(Mechanism::Travel, Mechanism::Hoisting),
                         [](const testing::TestParamInfo<Mechanism>& info) {
                             return std::string(info.param == Mechanism::Travel ? "Travel"
                                                                               : "Hoisting");
                         });

} // namespace
} // namespace kolvera::sim
