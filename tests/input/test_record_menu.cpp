// The entry forms' "&Plik" menu, offscreen, with a stand-in user answering the dialogs:
// loading fills the edits only (and "OK" then stores them with the file as origin), a
// refused file changes nothing, saving writes the edits' texts, a failed save reports
// the path and leaves the old file as it was, a topic fills the edits by the topic
// dialogs' rule; and the main window's "&Otwórz dane..." opens the matching form.
#include "app/nowy.h"
#include "forms_fixture.h"
#include "records/labels.h"
#include "records/recordfile.h"
#include "input/recordmenu.h"
#include "records/topics.h"
#include "qtest_main.h"
#include "ui/dialogs.h"
#include "ui/language.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include <sys/resource.h>

using namespace fixture;
using kolvera::Mechanism;
using kolvera::RecordFile;

namespace {

// Answers every dialog as a user would and notes what it was shown.
struct StandIn {
    QString file;              // chosen in a file dialog; empty: cancel
    std::optional<int> record; // the record picked by its index; none: cancel
    QString topic;             // typed into the topic prompt before "OK"
    QStringList seen;          // object names of the dialogs shown
    QStringList folders;       // where the file dialogs started
    QStringList offered;       // the file name each offered first
    QStringList filters;       // their name filters
    QStringList choices;       // the records offered

    int operator()(QDialog& d) {
        seen << d.objectName();
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            folders << f->directory().absolutePath();
            offered << QFileInfo(f->selectedFiles().value(0)).fileName();
            filters << f->nameFilters().join(QLatin1Char('|'));
            if (file.isEmpty())
                return QDialog::Rejected;
            f->selectFile(file);
            return QDialog::Accepted;
        }
        if (auto* in = qobject_cast<QInputDialog*>(&d)) {
            choices = in->comboBoxItems();
            if (!record)
                return QDialog::Rejected;
            in->setTextValue(choices.at(*record));
            return QDialog::Accepted;
        }
        if (d.objectName() == QStringLiteral("TopicNumberDialog")) {
            d.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(topic);
            d.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
            return d.result();
        }
        return QDialog::Rejected;
    }
};

std::string labels(Mechanism m) {
    std::string h;
    for (int i = 0; i < kolvera::fieldCount(m); ++i)
        h += (i ? ";" : "") + std::string(kolvera::entryFormLabel(m, i));
    return h;
}

// Texts of a topic column, joined as a file line.
std::string topicLine(Mechanism m, int topic) {
    std::string line;
    for (int r = 1; r <= kolvera::fieldCount(m); ++r)
        line += (r > 1 ? ";" : "") + std::string(m == Mechanism::Travel
                                                     ? kolvera::travelTopicCells()[r][topic]
                                                     : kolvera::hoistTopicCells()[r][topic]);
    return line;
}

QStringList editTexts(QWidget* form, int count) {
    QStringList texts;
    for (int k = 1; k <= count; ++k)
        texts << edit(form, k)->text();
    return texts;
}

QStringList topicTexts(Mechanism m, int topic) {
    return QString::fromStdString(topicLine(m, topic)).split(QLatin1Char(';'));
}

QAction* menuItem(QWidget* form, const char* name) {
    return form->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

class TestRecordMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> w;
    std::unique_ptr<QTemporaryDir> dir;
    StandIn user;

    QString path(const QString& name) const { return dir->filePath(name); }
    QString writeFile(const QString& name, const std::string& bytes) {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path(name)));
        f.write(bytes.data(), qint64(bytes.size()));
        return path(name);
    }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

private slots:
    void initTestCase() {
        w = std::make_unique<Windows>();
        dir = std::make_unique<QTemporaryDir>();
        kolvera::ui::setDialogRunner([this](QDialog& d) { return user(d); });
    }
    void cleanupTestCase() {
        kolvera::ui::setDialogRunner({});
        w.reset();
    }
    void init() {
        resetInputState();
        kolvera::TravelKeyboardOrigin = {};
        kolvera::HoistKeyboardOrigin = {};
        user = StandIn{};
        for (FormBase* f : {static_cast<FormBase*>(&w->form2), static_cast<FormBase*>(&w->form3)})
            f->hide();
        for (int k = 1; k <= TForm2::kEditCount; ++k)
            edit(&w->form2, k)->setText(QStringLiteral("1"));
        for (int k = 1; k <= TForm3::kEditCount; ++k)
            edit(&w->form3, k)->setText(QStringLiteral("1"));
        w->results.shows.clear();
    }

    void menuItemsAndShortcuts() {
        for (QWidget* f : {static_cast<QWidget*>(&w->form2), static_cast<QWidget*>(&w->form3)}) {
            auto* plik = f->findChild<QMenu*>(QStringLiteral("Plik1"));
            QVERIFY(plik);
            QCOMPARE(plik->title(), QStringLiteral("&Plik"));
            QCOMPARE(menuItem(f, "WczytajDane1")->text(), QStringLiteral("&Wczytaj dane..."));
            QCOMPARE(menuItem(f, "WczytajDane1")->shortcut(),
                     QKeySequence(QStringLiteral("Ctrl+O")));
            QCOMPARE(menuItem(f, "ZapiszDane1")->text(), QStringLiteral("&Zapisz dane..."));
            QCOMPARE(menuItem(f, "ZapiszDane1")->shortcut(),
                     QKeySequence(QStringLiteral("Ctrl+S")));
            QCOMPARE(menuItem(f, "WypelnijZTematu1")->text(),
                     QStringLiteral("Wypełnij z &tematu..."));
            QCOMPARE(f->findChild<QMenuBar*>()->focusPolicy(), Qt::NoFocus);
        }
    }

    // Ctrl+O typed into an edit (whose key filter drops Ctrl+letter) opens the file
    // dialog; the second of two records is picked; the edits show its texts as written
    // and nothing is stored before "OK", which then stores them with the file as origin.
    // The records are offered by the lines they begin on: the first one's name spans two
    // lines and an empty line follows it, so the second begins on line 5.
    void loadingFillsTheEditsThenOkStoresThem() {
        TForm2& f = w->form2;
        const std::string second = topicLine(Mechanism::Travel, 4);
        user.file = writeFile(QStringLiteral("warianty.csv"),
                              "\xEF\xBB\xBF" + labels(Mechanism::Travel) + ";Nazwa\r\n" +
                                  topicLine(Mechanism::Travel, 1) + ";\"Pierwszy\r\nwariant\"\r\n" +
                                  "\r\n" + second + ";\"Drugi; \"\"nowy\"\"\"\r\n");
        user.record = 1;
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(kolvera::ui::fileDialogFolder(),
                 !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
        f.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        edit(&f, 5)->setFocus();
        QTest::keyClick(edit(&f, 5), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(user.seen, QStringList({"RecordFileDialog", "RecordChoiceDialog"}));
        QCOMPARE(user.filters, QStringList{"Dane Kolvera (*.csv)"});
        QCOMPARE(user.choices,
                 QStringList({"Wiersz 2: Pierwszy wariant", "Wiersz 5: Drugi; \"nowy\""}));
        QCOMPARE(editTexts(&f, TForm2::kEditCount), topicTexts(Mechanism::Travel, 4));
        QVERIFY(sameRecord(kolvera::TravelKeyboardParams, kolvera::TravelParams{}));

        button(&f, 2)->click();
        QVERIFY(sameRecord(kolvera::TravelKeyboardParams, kolvera::convertTravelTopic(4)));
        QCOMPARE(kolvera::TravelKeyboardOrigin.file, std::string("warianty.csv"));
        QCOMPARE(w->results.shows.size(), std::size_t(1));

        // One typed character makes the values the keyboard's.
        QTest::keyClick(edit(&f, 19), Qt::Key_0);
        button(&f, 2)->click();
        QCOMPARE(kolvera::TravelKeyboardOrigin.file, std::string());
        QCOMPARE(kolvera::TravelKeyboardOrigin.topic, 0);
    }

    void refusedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("choice"); // -1: the choice is cancelled
        QTest::addColumn<QString>("message");
        const std::string hoist = labels(Mechanism::Hoisting);
        const std::string travel = labels(Mechanism::Travel);
        QTest::newRow("damaged")
            << QByteArray::fromStdString(travel + "\n" + topicLine(Mechanism::Travel, 2) + ";7\n")
            << 0
            << QString::fromUtf8("Plik „zly.csv” nie został wczytany.\nWiersz 2, kolumna 20: za "
                                 "dużo komórek (nagłówek ma 19 kolumn)");
        QTest::newRow("damaged after a name across lines")
            << QByteArray::fromStdString(travel + ";Nazwa\n" + topicLine(Mechanism::Travel, 2) +
                                         ";\"Pierwszy\nwariant\"\n" +
                                         topicLine(Mechanism::Travel, 3) + ";Drugi;7\n")
            << 0
            << QString::fromUtf8("Plik „zly.csv” nie został wczytany.\nWiersz 4, kolumna 21: za "
                                 "dużo komórek (nagłówek ma 20 kolumn)");
        QTest::newRow("the other mechanism")
            << QByteArray::fromStdString(hoist + "\n" + topicLine(Mechanism::Hoisting, 2) + "\n")
            << 0
            << QString::fromUtf8("Plik „zly.csv” zawiera dane mechanizmu podnoszenia, a ten "
                                 "formularz jest dla mechanizmu jazdy");
        QTest::newRow("choice cancelled")
            << QByteArray::fromStdString(travel + "\n" + topicLine(Mechanism::Travel, 2) + "\n" +
                                         topicLine(Mechanism::Travel, 3) + "\n")
            << -1 << QString();
    }
    void refusedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, choice);
        QFETCH(QString, message);
        TForm2& f = w->form2;
        f.showModeless();
        fillWithFieldNumbers(&f, TForm2::kEditCount);
        const QStringList before = editTexts(&f, TForm2::kEditCount);
        user.file = writeFile(QStringLiteral("zly.csv"), bytes.toStdString());
        if (choice >= 0)
            user.record = choice;
        BoxLog log;
        menuItem(&f, "WczytajDane1")->trigger();
        QCOMPARE(editTexts(&f, TForm2::kEditCount), before);
        if (message.isEmpty()) {
            QVERIFY(log.boxes.empty());
        } else {
            QCOMPARE(log.boxes.size(), std::size_t(1));
            QCOMPARE(log.boxes[0].icon, QMessageBox::Warning);
            QCOMPARE(log.boxes[0].text, message);
        }
        // And "OK" afterwards stores what was typed, from the keyboard.
        button(&f, 2)->click();
        QCOMPARE(kolvera::TravelKeyboardParams.hoistedMass, 1.0);
        QCOMPARE(kolvera::TravelKeyboardOrigin.file, std::string());
    }

    // In English a refused file and a failed save are told in English, the reader's and
    // the writer's reasons included.
    void refusalsInTheInterfacesLanguage() {
        QVERIFY(kolvera::ui::setLanguage(kolvera::ui::Language::English));
        const auto polishAgain =
            qScopeGuard([] { kolvera::ui::setLanguage(kolvera::ui::Language::Polish); });
        TForm2& f = w->form2;
        f.showModeless();
        user.file = writeFile(QStringLiteral("zly.csv"),
                              labels(Mechanism::Travel) + "\n" + topicLine(Mechanism::Travel, 2) +
                                  ";7\n");
        BoxLog log;
        menuItem(&f, "WczytajDane1")->trigger();
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QCOMPARE(log.boxes[0].text,
                 QString::fromUtf8("File “zly.csv” was not loaded.\nLine 2, column 20: too "
                                   "many cells (the header has 19 columns)"));
        user.file = path(QStringLiteral("brak/dane.csv"));
        menuItem(&f, "ZapiszDane1")->trigger();
        QCOMPARE(log.boxes.size(), std::size_t(2));
        QCOMPARE(log.boxes[1].text, QString::fromUtf8("Cannot write the file “") +
                                        QDir::toNativeSeparators(user.file) +
                                        QString::fromUtf8("”: no such file or folder"));
    }

    // Ctrl+S from an edit writes the header and the edits' texts as they stand (an empty
    // one too); the file dialog starts in the documents folder the first time and in the
    // last folder used afterwards.
    void savingWritesTheEditsTexts() {
        TForm3& f = w->form3;
        f.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        fillWithFieldNumbers(&f, TForm3::kEditCount);
        edit(&f, 2)->setText(QStringLiteral("63e2"));
        edit(&f, 7)->clear();
        edit(&f, 9)->setText(QStringLiteral("1;2"));
        user.file = path(QStringLiteral("zapis.csv"));
        edit(&f, 3)->setFocus();
        QTest::keyClick(edit(&f, 3), Qt::Key_S, Qt::ControlModifier);

        RecordFile expected(Mechanism::Hoisting);
        std::vector<std::string> texts;
        for (const QString& t : editTexts(&f, TForm3::kEditCount))
            texts.push_back(t.toStdString());
        expected.add("", texts);
        QCOMPARE(contents(user.file),
                 QByteArray::fromStdString(kolvera::formatRecordFile(expected)));
        QVERIFY(contents(user.file).contains("\r\n1;63e2;3;4;5;6;;8;\"1;2\";10"));

        menuItem(&f, "ZapiszDane1")->trigger();
        QCOMPARE(user.folders.size(), 2);
        QCOMPARE(user.folders[1], QDir(dir->path()).absolutePath());
    }

    // No folder, a file where the folder should be, and a write cut short by the file
    // size limit (which binds root too): the error box names the path and the reason and
    // the file that was there keeps its contents.
    void failedSaveLeavesTheOldFile_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sizeLimit");
        QTest::newRow("folder gone") << QStringLiteral("brak/dane.csv") << false;
        QTest::newRow("folder is a file") << QStringLiteral("plik/dane.csv") << false;
        QTest::newRow("write fails") << QStringLiteral("stary.csv") << true;
    }
    void failedSaveLeavesTheOldFile() {
        QFETCH(QString, target);
        QFETCH(bool, sizeLimit);
        TForm2& f = w->form2;
        f.showModeless();
        writeFile(QStringLiteral("plik"), "nie folder");
        const QByteArray old = "stara zawartość";
        writeFile(QStringLiteral("stary.csv"), old.toStdString());
        user.file = path(target);
        const auto entries = [this] {
            return QDir(dir->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList entriesBefore = entries();
        BoxLog log;
        rlimit saved{};
        if (sizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit small = saved;
            small.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        menuItem(&f, "ZapiszDane1")->trigger();
        if (sizeLimit)
            setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QCOMPARE(log.boxes[0].icon, QMessageBox::Critical);
        QVERIFY2(log.boxes[0].text.startsWith(QString::fromUtf8("Nie można zapisać pliku „") +
                                              QDir::toNativeSeparators(user.file) +
                                              QString::fromUtf8("”: ")),
                 qPrintable(log.boxes[0].text));
        QVERIFY(log.boxes[0].text.size() > user.file.size() + 30);
        QCOMPARE(contents(path(QStringLiteral("stary.csv"))), old);
        QCOMPARE(contents(path(QStringLiteral("plik"))), QByteArray("nie folder"));
        QVERIFY(!QFile::exists(path(QStringLiteral("brak"))));
        // No temporary file left behind, whatever its name.
        QCOMPARE(entries(), entriesBefore);
    }

    // Without a documents folder the file dialogs start in the home folder, and the save
    // dialog offers "dane.csv" (not the missing folder's name as the file's).
    void dialogsWithoutDocumentsStartAtHome() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        kolvera::ui::forgetFileDialogFolder();
        TForm2& f = w->form2;
        f.showModeless();
        menuItem(&f, "ZapiszDane1")->trigger();
        menuItem(&f, "WczytajDane1")->trigger();
        qputenv("HOME", oldHome);
        oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
        const QString start = QDir(home.path()).absolutePath();
        QCOMPARE(user.folders, QStringList({start, start}));
        QCOMPARE(user.offered.value(0), QStringLiteral("dane.csv"));
        QVERIFY(!QDir(home.filePath(QStringLiteral("Documents"))).exists());
    }

    // "Zapisz dane..." keeps the name of a record read from a file or filled from a topic,
    // also after an edit; a record typed from scratch (every edit emptied first) has none.
    void savingKeepsTheRecordsName_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << QStringLiteral("file") << QStringLiteral("Wariant B");
        QTest::newRow("topic") << QStringLiteral("topic") << QStringLiteral("Temat 4");
        QTest::newRow("scratch") << QStringLiteral("scratch") << QString();
    }
    void savingKeepsTheRecordsName() {
        QFETCH(QString, source);
        QFETCH(QString, name);
        TForm2& f = w->form2;
        f.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        if (source == QLatin1String("file")) {
            user.file = writeFile(QStringLiteral("nazwany.csv"),
                                  labels(Mechanism::Travel) + ";Nazwa\n" +
                                      topicLine(Mechanism::Travel, 2) + ";Wariant B\n");
            menuItem(&f, "WczytajDane1")->trigger();
        } else if (source == QLatin1String("topic")) {
            user.topic = QStringLiteral("4");
            menuItem(&f, "WypelnijZTematu1")->trigger();
        } else {
            for (int k = 1; k <= TForm2::kEditCount; ++k) {
                edit(&f, k)->setFocus();
                edit(&f, k)->selectAll();
                QTest::keyClick(edit(&f, k), Qt::Key_Backspace);
            }
            for (int k = 1; k <= TForm2::kEditCount; ++k)
                QTest::keyClicks(edit(&f, k), QStringLiteral("2"));
        }
        edit(&f, 3)->setFocus();
        edit(&f, 3)->end(false);
        QTest::keyClicks(edit(&f, 3), QStringLiteral("5"));
        user.file = path(QStringLiteral("zapisany.csv"));
        menuItem(&f, "ZapiszDane1")->trigger();
        const RecordFile saved = kolvera::readRecordFile(QFile::encodeName(user.file).toStdString(),
                                                         kolvera::EmptyCells::Allow);
        QCOMPARE(saved.hasNames(), !name.isEmpty());
        QCOMPARE(QString::fromUtf8(saved.name(0).data(), qsizetype(saved.name(0).size())), name);
        QCOMPARE(QString::fromStdString(std::string(saved.text(0, 2))), edit(&f, 3)->text());
    }

    // The topic prompt follows the topic dialogs: the warnings keep it open and fill
    // nothing, the integer rule's error too; "007" fills topic 7's texts.
    void fillingFromATopic_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::newRow("empty") << QString() << QStringLiteral("Podaj numer tematu !!!");
        QTest::newRow("zero") << QStringLiteral("00")
                              << QStringLiteral("Podaj numer tematu od 1 do 20");
        QTest::newRow("21") << QStringLiteral("21")
                            << QStringLiteral("Podaj numer tematu od 1 do 20");
        QTest::newRow("beyond 32 bits")
            << QStringLiteral("99999999999")
            << QStringLiteral("'99999999999' is not a valid integer value");
        QTest::newRow("007") << QStringLiteral("007") << QString();
    }
    void fillingFromATopic() {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        TForm3& f = w->form3;
        f.showModeless();
        const QStringList before = editTexts(&f, TForm3::kEditCount);
        user.topic = typed;
        BoxLog log;
        menuItem(&f, "WypelnijZTematu1")->trigger();
        if (box.isEmpty()) {
            QVERIFY(log.boxes.empty());
            QCOMPARE(editTexts(&f, TForm3::kEditCount), topicTexts(Mechanism::Hoisting, 7));
            button(&f, 2)->click();
            QVERIFY(sameRecord(kolvera::HoistKeyboardParams, kolvera::convertHoistTopic(7)));
            QCOMPARE(kolvera::HoistKeyboardOrigin.topic, 7);
        } else {
            QCOMPARE(log.boxes.size(), std::size_t(1));
            QCOMPARE(log.boxes[0].text, box);
            QCOMPARE(editTexts(&f, TForm3::kEditCount), before);
        }
    }

    // The main window opens the form of the file's mechanism as "Dalej >" does and fills
    // it; a refused file opens nothing.
    void mainWindowOpensTheMatchingForm() {
        TForm1 main;
        user.file = writeFile(QStringLiteral("podnoszenie.csv"),
                              labels(Mechanism::Hoisting) + "\n" +
                                  topicLine(Mechanism::Hoisting, 12) + "\n");
        kolvera::InputMode = kolvera::InputModeValue::TravelTopic;
        menuItem(&main, "OtworzDane1")->trigger();
        QVERIFY(w->form3.isVisible());
        QVERIFY(!w->form2.isVisible());
        QCOMPARE(kolvera::InputMode, kolvera::InputModeValue::HoistKeyboard);
        QCOMPARE(editTexts(&w->form3, TForm3::kEditCount), topicTexts(Mechanism::Hoisting, 12));

        const QString travel =
            writeFile(QStringLiteral("jazda.csv"),
                      labels(Mechanism::Travel) + "\n" + topicLine(Mechanism::Travel, 5) + "\n");
        main.openRecordFile(travel);
        QVERIFY(w->form2.isVisible());
        QCOMPARE(kolvera::InputMode, kolvera::InputModeValue::TravelKeyboard);
        QCOMPARE(editTexts(&w->form2, TForm2::kEditCount), topicTexts(Mechanism::Travel, 5));

        w->form2.hide();
        BoxLog log;
        main.openRecordFile(writeFile(QStringLiteral("pusty.csv"), ""));
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QVERIFY(!w->form2.isVisible());
        QCOMPARE(menuItem(&main, "OtworzDane1")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+O")));
    }
};

KOLVERA_QTEST_MAIN(TestRecordMenu)
#include "test_record_menu.moc"
