// Every whole-file save of the windows into a folder that does not exist, in the Polish
// and in the English interface: the results window's run data, chart (each picture type)
// and report, the parameter window's study and variant, the two entry forms' record
// files. Each shows one error box in the interface's language that names the file and
// the reason, and leaves nothing behind. The program's own windows, offscreen, with a
// stand-in user answering the save dialogs.
#include "app/startup.h"
#include "input/Unit4.h"
#include "qtest_main.h"
#include "results/Unit6.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/registry.h"
#include "results/whatif.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <vector>

using namespace kolvera::ui;

class TestSaveFailures : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    TForm6* results = nullptr;
    WhatIfWindow* whatIf = nullptr;
    std::vector<MessageRecord> boxes;
    QStringList dialogs; // object names of the dialogs shown
    QString target;      // the file the stand-in user chooses
    QString pattern;     // and the type whose filter holds this pattern ("" the first)

    QStringList folderEntries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        setMessageInterceptor([this](const MessageRecord& r) { boxes.push_back(r); });
        setDialogRunner([this](QDialog& d) {
            dialogs << d.objectName();
            auto* files = qobject_cast<QFileDialog*>(&d);
            if (!files || target.isEmpty())
                return int(QDialog::Rejected);
            for (const QString& filter : files->nameFilters())
                if (!pattern.isEmpty() && filter.contains(pattern)) {
                    // As the user's pick in the dialog's type list does.
                    files->selectNameFilter(filter);
                    emit files->filterSelected(filter);
                }
            // Typed as a name relative to the folder the dialog shows, as a user would
            // type it. (QFileDialog::selectFile with an absolute path into a folder that
            // does not exist may resolve it against the folder the dialog started in.)
            files->setDirectory(dir.path());
            files->selectFile(QDir(dir.path()).relativeFilePath(target));
            d.done(QDialog::Accepted);
            return int(QDialog::Accepted);
        });
        createWindows();
        // The results window on travel topic 1, as the topic dialog opens it, with its
        // parameter window open on the study tab.
        auto* topics = static_cast<TForm4*>(windows().form4);
        topics->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("1"));
        topics->Button2Click();
        results = static_cast<TForm6*>(windows().form6);
        QVERIFY(results->isVisible());
        results->Zmianaparametru1Click();
        whatIf = results->whatIfWindow();
        QVERIFY(whatIf && whatIf->isVisible());
        whatIf->runPendingUpdate();
        whatIf->findChild<QTabWidget*>(QStringLiteral("ViewTabs"))->setCurrentIndex(1);
        whatIf->runPendingUpdate();
        QTRY_VERIFY(whatIf->findChild<QPushButton*>(QStringLiteral("SaveStudyButton"))->isEnabled());
        QVERIFY(boxes.empty());
    }
    void cleanupTestCase() {
        setLanguage(Language::Polish);
        setDialogRunner({});
        setMessageInterceptor({});
        destroyWindows();
    }
    void cleanup() {
        setLanguage(Language::Polish);
        windows().form2->hide();
        windows().form3->hide();
    }

    void saveIntoAMissingFolder_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("window"); // the window's object name
        QTest::addColumn<QString>("control"); // the menu item or button that saves
        QTest::addColumn<QString>("dialog");  // the save dialog it shows
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("type"); // a pattern of the type to pick in the dialog
        const struct {
            const char* name;
            const char* window;
            const char* control;
            const char* dialog;
            const char* file;
            const char* type;
        } saves[] = {
            {"run data", "TForm6", "Zapiszdane1", "SaveDialog1", "dane.csv", ""},
            {"chart PNG", "TForm6", "Zapiszwykres1", "SaveDialog2", "wykres.png", "*.png"},
            {"chart SVG", "TForm6", "Zapiszwykres1", "SaveDialog2", "wykres.svg", "*.svg"},
            {"chart PDF", "TForm6", "Zapiszwykres1", "SaveDialog2", "wykres.pdf", "*.pdf"},
            {"report", "TForm6", "Zapiszraport1", "SaveDialog3", "raport.pdf", ""},
            {"study", "WhatIfWindow", "SaveStudyButton", "SaveDialog4", "badanie.csv", ""},
            {"variant", "WhatIfWindow", "SaveVariantButton", "RecordFileDialog", "wariant.csv",
             ""},
            {"travel record", "TForm2", "ZapiszDane1", "RecordFileDialog", "jazda.csv", ""},
            {"hoisting record", "TForm3", "ZapiszDane1", "RecordFileDialog", "podnoszenie.csv",
             ""},
        };
        for (const bool english : {false, true})
            for (const auto& s : saves)
                QTest::addRow("%s, %s", s.name, english ? "English" : "Polish")
                    << english << QString::fromLatin1(s.window) << QString::fromLatin1(s.control)
                    << QString::fromLatin1(s.dialog) << QString::fromLatin1(s.file)
                    << QString::fromLatin1(s.type);
    }
    void saveIntoAMissingFolder() {
        QFETCH(bool, english);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(QString, type);
        QVERIFY(setLanguage(english ? Language::English : Language::Polish));
        QWidget* w = window == QLatin1String("WhatIfWindow") ? static_cast<QWidget*>(whatIf)
                     : window == QLatin1String("TForm2")     ? windows().form2
                     : window == QLatin1String("TForm3")     ? windows().form3
                                                             : results;
        QCOMPARE(w->objectName(), window);
        if (auto* form = qobject_cast<FormBase*>(w); form && !form->isVisible())
            form->showModeless();

        const QString missing = dir.filePath(QStringLiteral("brak"));
        target = missing + QLatin1Char('/') + file;
        pattern = type;
        dialogs.clear();
        boxes.clear();
        const QStringList before = folderEntries();
        if (auto* action = w->findChild<QAction*>(control)) {
            QVERIFY(action->isEnabled());
            action->trigger();
        } else {
            auto* button = w->findChild<QPushButton*>(control);
            QVERIFY2(button, qPrintable(control));
            QVERIFY(button->isEnabled());
            button->click();
        }
        target.clear();

        QCOMPARE(dialogs, QStringList{dialog});
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].caption, QStringLiteral("Kolvera"));
        const QString path = missing + QLatin1Char('/') + file;
        QCOMPARE(boxes[0].text,
                 english ? QString::fromUtf8("Cannot write the file “%1”: no such file or folder")
                               .arg(path)
                         : QString::fromUtf8("Nie można zapisać pliku „%1”: nie ma takiego pliku "
                                             "ani folderu")
                               .arg(path));
        // Nothing left behind: no folder made, no temporary file beside it.
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(folderEntries(), before);
    }
};

KOLVERA_QTEST_MAIN(TestSaveFailures)
#include "test_save_failures.moc"
