#include "results/resultsdynamics.h"

#include "analysis/arrays.h"
#include "results/dynamicswindow.h"
#include "ui/guard.h"
#include "ui/text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace kolvera::ui {

ResultsDynamics::ResultsDynamics(QWidget* owner, ResultsChart& chart,
                                 std::function<ShownRun()> shown)
    : m_owner(owner), m_chart(chart), m_shown(std::move(shown)) {}

ResultsDynamics::~ResultsDynamics() {
    // The dynamics window is a child of the results window: going, it hides, and the
    // handler of that would reach into a window half destroyed. It goes first, unheard.
    if (m_window) {
        QObject::disconnect(m_window, nullptr, nullptr, nullptr);
        delete m_window;
        m_window = nullptr;
    }
}

void ResultsDynamics::open() {
    if (!m_window) {
        m_window = new DynamicsWindow(m_owner);
        // Shown or hidden, the chart's marks come or go with it.
        QObject::connect(m_window, &DynamicsWindow::visibilityChanged, m_owner,
                         [this] { runGuarded([this] { refreshMarks(); }); });
        QObject::connect(m_window, &DynamicsWindow::hoistChoiceChanged, m_owner,
                         [this](const HoistFactorChoice& choice) {
                             runGuarded([&] { hoistChoiceChanged(choice); });
                         });
    }
    // Filled before it is shown, so that it is placed at its full size.
    refresh(true);
    m_window->open();
}

void ResultsDynamics::runStarting(Scenario s) {
    // With the window open, the step check's finer run starts now beside the run
    // (refresh takes it).
    if (m_window && m_window->isVisible())
        finerRunner().start(s, workingRecord(mechanismOf(s)),
                            std::clamp(StepCount, 0, kMaxRunSteps));
}

void ResultsDynamics::refreshMarks() {
    // Over Series1 as drawn unscaled only: scaled, its values are not those of the marks.
    const bool open = m_window && m_window->isVisible();
    ChartMarks marks = open && m_shown().series1Unscaled ? m_marks : ChartMarks{};
    // The trolley's stop marks a time, whatever the scaling.
    if (open)
        marks.stop = m_marks.stop;
    m_chart.setMarks(marks);
}

void ResultsDynamics::clearMarks() {
    m_marks = {};
    m_chart.clearMarks();
}

void ResultsDynamics::refresh(bool opening) {
    if (!m_window || (!opening && !m_window->isVisible()))
        return; // computed only for the window: a run with it closed costs nothing more
    const ShownRun shown = m_shown();
    m_radio = shown.radio;
    m_steps = StepCount;
    m_marks = {};
    m_view.reset();
    // The finer run started with the run, when there is one; taken (or dropped) always.
    std::optional<FinerRun> finer;
    if (shown.scenario) {
        const Scenario s = *shown.scenario;
        const ScenarioResult run = lastRun(s);
        const MechanismRecord record = workingRecord(mechanismOf(s));
        finer = finerRunner().take(s, record, run.steps);
        if (shown.complete) {
            if (!finer)
                finer = finerRunner().run(s, record, run.steps);
            // A run too short searches the steps it needs on the finer run's arrays, now
            // idle.
            m_view = dynamicsView(record, run, *finer, &finerRunner().idleArrays());
            setHoistFactor(*m_view, record, HoistFactorSettings);
            m_marks = m_view->marks;
        }
    }
    showTexts(false);
    refreshMarks();
}

void ResultsDynamics::hoistChoiceChanged(const HoistFactorChoice& choice) {
    // Remembered while the program runs: the report and the parameter window's study take
    // the same classes.
    HoistFactorSettings = choice;
    if (m_view)
        setHoistFactor(*m_view, choice);
    if (m_window)
        showTexts(false);
}

void ResultsDynamics::retranslate() {
    // Hidden too, in the new language (opening it computes afresh).
    if (m_window)
        showTexts(true);
}

FinerRunner& ResultsDynamics::finerRunner() {
    if (!m_finerRunner)
        m_finerRunner = std::make_unique<FinerRunner>(coreLookup);
    return *m_finerRunner;
}

// The texts are the results window's own (its translation context).
void ResultsDynamics::showTexts(bool retext) {
    const QString heading = QCoreApplication::translate("TForm6", "%1, %2 kroków")
                                .arg(m_radio ? m_radio->text() : QString())
                                .arg(m_steps);
    const ShownRun shown = m_shown();
    if (!shown.scenario) {
        m_window->showNoDynamics(
            QString(), QCoreApplication::translate(
                           "TForm6", "Okno wykresów nie pokazało jeszcze żadnego przebiegu."));
        m_window->showNotes({});
        m_window->showCoverageAdvice(QString(), std::nullopt);
        m_window->showHoistFactor(false, HoistFactorSettings, QString(), QString());
    } else if (!m_view) {
        // The fault's cause in the program's words, naming the field, where it can be told.
        const MechanismRecord record = workingRecord(mechanismOf(*shown.scenario));
        QString reason = QCoreApplication::translate(
            "TForm6", "Obliczenia przebiegu przerwał błąd: nie ma wskaźników dynamicznych.");
        if (const QString cause = runFaultCause(*shown.scenario, record); !cause.isEmpty())
            reason += QLatin1Char(' ') + cause;
        m_window->showNoDynamics(heading, reason);
        QStringList notes;
        for (const FigureNote& n : recordNotes(record))
            notes << toQString(noteText(n, coreLookup));
        m_window->showNotes(notes);
        m_window->showCoverageAdvice(QString(), std::nullopt);
        m_window->showHoistFactor(false, HoistFactorSettings, QString(), QString());
    } else {
        // A view just made has its texts in the interface's language already.
        if (retext)
            retextDynamicsView(*m_view);
        m_window->showDynamics(heading, m_view->rows, m_view->verdict);
        QStringList notes = dynamicsNotes(*m_view);
        if (m_view->marks.stop)
            notes << QCoreApplication::translate(
                "TForm6", "Chwilę zatrzymania wózka zaznacza na wykresie okna wyników szara "
                          "pionowa linia kreska-kropka.");
        m_window->showNotes(notes);
        const CoverageAdvice advice = coverageAdvice(*m_view, shown.sliderSteps);
        m_window->showCoverageAdvice(advice.text, advice.position);
        m_window->showHoistFactor(m_view->hoistFactor.has_value(), HoistFactorSettings,
                                  m_view->hoistSentence, m_view->hoistEstimate);
    }
}

} // namespace kolvera::ui
