// The teacher's dialogs of "Plik" > "Dla prowadzącego", offscreen: the menu opens them;
// "Przygotuj" writes the set the core makes for the dialog's inputs, and its "Anuluj"
// while the set is made leaves the folder empty; the check marks a filled answer file
// and refuses a bad one with its line and column, keeping the result shown before; every
// input is named for the screen reader in both languages.
#include "app/kitdialogs.h"
#include "app/startup.h"
#include "core/csvrows.h"
#include "analysis/hoistfactor.h"
#include "analysis/kitfiles.h"
#include "qtest_main.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace kolvera;
using namespace kolvera::ui;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The answer template with the value of every key row of `id` typed in as `factor` x key,
// with a decimal comma; the others' rows left empty.
std::string answersFor(const CourseSet& set, const std::string& id, double factor) {
    const KeyTable key = parseKeyCsv(keyCsv(set));
    const std::string tmpl = answerTemplateCsv(set);
    std::string out;
    std::size_t start = 0, row = 0;
    int line = 0;
    while (start < tmpl.size()) {
        std::size_t end = tmpl.find("\r\n", start);
        if (end == std::string::npos)
            end = tmpl.size();
        std::string text = tmpl.substr(start, end - start);
        if (line >= 2) {
            if (key.rows[row].id == id) {
                QString v = QString::number(key.rows[row].value * factor, 'g', 12);
                v.replace(QLatin1Char('.'), QLatin1Char(','));
                text += v.toStdString();
            }
            ++row;
        }
        out += text + "\r\n";
        start = end + 2;
        ++line;
    }
    return out;
}

} // namespace

class TestKitDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::vector<MessageRecord> boxes;
    QStringList dialogs;

    void setCount(VariantsDialog& d, int n, const QString& seed, const QString& folder) {
        d.findChild<QSpinBox*>(QStringLiteral("CountBox"))->setValue(n);
        d.findChild<QLineEdit*>(QStringLiteral("SeedEdit"))->setText(seed);
        d.findChild<QLineEdit*>(QStringLiteral("FolderEdit"))->setText(folder);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        setMessageInterceptor([this](const MessageRecord& r) { boxes.push_back(r); });
        setDialogRunner([this](QDialog& d) {
            dialogs << d.objectName();
            return int(QDialog::Rejected);
        });
        createWindows();
    }

    void menuOpensTheDialogs() {
        QWidget* form = windows().form1;
        dialogs.clear();
        form->findChild<QAction*>(QStringLiteral("PrzygotujWarianty1"))->trigger();
        form->findChild<QAction*>(QStringLiteral("SprawdzOdpowiedzi1"))->trigger();
        QCOMPARE(dialogs, (QStringList{"VariantsDialog", "CheckDialog"}));
        QVERIFY(boxes.empty());
    }

    // The five files hold exactly what the core makes of the dialog's request: the same
    // set the runner writes for the same inputs.
    void makeWritesTheCoresSet() {
        VariantsDialog d;
        const QString folder = dir.filePath(QStringLiteral("zestaw"));
        setCount(d, 4, QStringLiteral("zima 2026"), folder);
        d.MakeButtonClick();
        QCOMPARE(entries(folder), (QStringList{"karty.pdf", "klucz.csv", "klucz.pdf",
                                               "odpowiedzi.csv", "warianty.csv"}));
        const CourseSet set = makeCourseSet(d.request());
        QCOMPARE(set.variants.size(), std::size_t(4));
        QCOMPARE(fileBytes(QDir(folder).filePath("klucz.csv")).toStdString(), keyCsv(set));
        QCOMPARE(fileBytes(QDir(folder).filePath("warianty.csv")).toStdString(), kitRecordFile(set));
        QCOMPARE(fileBytes(QDir(folder).filePath("odpowiedzi.csv")).toStdString(),
                 answerTemplateCsv(set));
        QVERIFY(fileBytes(QDir(folder).filePath("karty.pdf")).startsWith("%PDF"));
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("StatusLabel"))->text().contains(
            QString::fromStdString(set.code)));
        QCOMPARE(d.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 100);
    }

    // A hoisting set's phi2 of the standard takes the classes the dynamics window remembers,
    // and the key group says which; a travel base has none and hides the line.
    void hoistClassesOfTheDynamicsWindow() {
        const HoistFactorChoice before = HoistFactorSettings;
        HoistFactorSettings = {HoistingClass::HC3, HoistDriveClass::HD2, 0.1};
        VariantsDialog d;
        setCount(d, 2, QStringLiteral("klasy"), dir.filePath(QStringLiteral("klasy")));
        d.previewNow();
        auto* label = d.findChild<QLabel*>(QStringLiteral("HoistClassesLabel"));
        QVERIFY(!label->isHidden());
        QVERIFY2(label->text().contains(QStringLiteral("HC3, HD2, v_h,CS = 0,1 m/s")),
                 qPrintable(label->text()));
        const KitRequest r = d.request();
        QVERIFY(r.hoistClasses == HoistFactorSettings);
        const CourseSet set = makeCourseSet(r);
        const ScenarioKey& startUp = set.variants[0].key[0];
        const auto standard = std::find_if(startUp.figures.begin(), startUp.figures.end(),
                                           [](const KeyFigure& f) { return f.key == "phi2Standard"; });
        QVERIFY(standard != startUp.figures.end());
        // HC3: 1,15 + 0,51 x the creep speed 0,1 m/s.
        QVERIFY2(std::fabs(standard->value - 1.201) < 1e-12, qPrintable(QString::number(standard->value, 'g', 17)));

        d.findChild<QComboBox*>(QStringLiteral("MechanismBox"))->setCurrentIndex(0);
        d.previewNow();
        QVERIFY(label->isHidden());
        QVERIFY(d.request().hoistClasses == HoistFactorChoice{});
        HoistFactorSettings = before;
    }

    // "Anuluj" pressed while the variants are drawn: nothing in the folder, the inputs
    // usable again.
    void cancelLeavesNothing() {
        VariantsDialog d;
        const QString folder = dir.filePath(QStringLiteral("przerwany"));
        setCount(d, 40, QStringLiteral("zima 2026"), folder);
        const QStringList before = entries(dir.path());
        auto* cancel = d.findChild<QPushButton*>(QStringLiteral("CancelButton"));
        QVERIFY(!cancel->isEnabled());
        bool enabledWhileMaking = false;
        QTimer::singleShot(0, &d, [&] {
            enabledWhileMaking = cancel->isEnabled() && d.making();
            cancel->click();
        });
        d.MakeButtonClick();
        QVERIFY(enabledWhileMaking);
        QVERIFY(!d.making());
        // Nothing in the folder, and nothing half-written beside it.
        QVERIFY(entries(folder).isEmpty());
        QCOMPARE(entries(dir.path()), before);
        QVERIFY(!cancel->isEnabled());
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("MakeButton"))->isEnabled());
        QCOMPARE(d.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 0);
    }

    // A filled answer file marked per student; then a file with an unknown ID refused
    // with its line and column, the result shown before kept.
    void checkMarksAndRefuses() {
        KitRequest r;
        r.mechanism = Mechanism::Hoisting;
        r.baseTexts = topicBaseTexts(Mechanism::Hoisting, 1);
        r.students = numberedVariants(3);
        r.numbered = true;
        r.seed = "sprawdzanie";
        const CourseSet set = makeCourseSet(r);
        const QString keyPath = dir.filePath(QStringLiteral("klucz.csv"));
        writeBytes(keyPath, keyCsv(set));
        const QString good = dir.filePath(QStringLiteral("dobre.csv"));
        // Wariant 1 all 1 % off (correct at 2 %), Wariant 2 all 3 % off, Wariant 3 blank.
        std::string answers = answersFor(set, "Wariant 1", 1.01);
        writeBytes(good, answers);
        {
            const std::string second = answersFor(set, "Wariant 2", 1.03);
            // Merge: take Wariant 2's rows from the second file.
            std::string merged;
            std::size_t a = 0, b = 0;
            while (a < answers.size()) {
                const std::size_t ea = answers.find("\r\n", a), eb = second.find("\r\n", b);
                const std::string la = answers.substr(a, ea - a), lb = second.substr(b, eb - b);
                merged += (lb.rfind("Wariant 2;", 0) == 0 ? lb : la) + "\r\n";
                a = ea + 2;
                b = eb + 2;
            }
            writeBytes(good, merged);
        }
        CheckDialog d;
        d.findChild<QLineEdit*>(QStringLiteral("KeyPath"))->setText(keyPath);
        d.findChild<QLineEdit*>(QStringLiteral("AnswersPath"))->setText(good);
        d.CheckButtonClick();
        QVERIFY(d.result().has_value());
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("ResultsTable"));
        QCOMPARE(table->rowCount(), 3);
        int all = 0;
        for (const ScenarioKey& k : set.variants[0].key)
            all += static_cast<int>(k.figures.size());
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Wariant 1"));
        QCOMPARE(table->item(0, 1)->text(), QString::number(all));
        // 3 % off is wrong at 2 %, except where the key is 0 (a minimum at rest).
        int zeros = 0;
        for (const ScenarioKey& k : set.variants[1].key)
            for (const KeyFigure& f : k.figures)
                zeros += f.value == 0 ? 1 : 0;
        QCOMPARE(table->item(1, 1)->text(), QString::number(zeros));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("0"));
        QCOMPARE(table->item(0, 2)->text(), QString::number(all));
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("SaveMarked"))->isEnabled());

        // Line 3 is the first answer row: an ID the key does not know, in column 1.
        std::string bad = answers;
        const std::size_t at = bad.find("Wariant 1;");
        bad.replace(at, 9, "Wariant 9");
        const QString badPath = dir.filePath(QStringLiteral("zle.csv"));
        writeBytes(badPath, bad);
        d.findChild<QLineEdit*>(QStringLiteral("AnswersPath"))->setText(badPath);
        boxes.clear();
        runGuarded([&] { d.CheckButtonClick(); });
        QCOMPARE(boxes.size(), std::size_t(1));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("zle.csv")), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("iersz 3")), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("kolumna 1")), qPrintable(boxes[0].text));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 1)->text(), QString::number(all));
        boxes.clear();
    }

    // Every input and button of both dialogs named for the screen reader, in Polish and
    // in English.
    void everyInputNamed_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("pl") << int(Language::Polish);
        QTest::newRow("en") << int(Language::English);
    }
    void everyInputNamed() {
        QFETCH(int, language);
        setLanguage(static_cast<Language>(language));
        VariantsDialog variants;
        CheckDialog check;
        for (QDialog* d : {static_cast<QDialog*>(&variants), static_cast<QDialog*>(&check)}) {
            QStringList unnamed;
            for (QWidget* w : d->findChildren<QWidget*>()) {
                const bool input = qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                                   qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                                   qobject_cast<QProgressBar*>(w) || qobject_cast<QAbstractButton*>(w);
                // The spin boxes' and views' own parts (line edits, scroll bars, headers)
                // are named by their owner.
                if (!input || w->objectName().startsWith(QLatin1String("qt_")) ||
                    qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                    w->objectName().isEmpty())
                    continue;
                const auto* button = qobject_cast<QAbstractButton*>(w);
                if (w->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
                    unnamed << w->objectName();
            }
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        }
        // The program's decimal comma in either language, also once shown.
        variants.show();
        check.show();
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        for (QDialog* d : {static_cast<QDialog*>(&variants), static_cast<QDialog*>(&check)})
            QCOMPARE(d->findChild<QDoubleSpinBox*>(QStringLiteral("ToleranceBox"))->text(),
                     QStringLiteral("2,0"));
        const bool english = language == int(Language::English);
        QCOMPARE(variants.windowTitle(),
                 english ? QStringLiteral("Prepare variants") : QStringLiteral("Przygotuj warianty"));
        QCOMPARE(check.windowTitle(),
                 english ? QStringLiteral("Check answers") : QStringLiteral("Sprawdź odpowiedzi"));
        setLanguage(Language::Polish);
    }
};

KOLVERA_QTEST_MAIN(TestKitDialogs)
#include "test_kitdialogs.moc"
