// kolvera-shots: takes screenshots of the real windows for the README and for review.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24" kolvera-shots [--language en|pl]
//                 OUTDIR [scene...]
// Each scene puts the program's windows in a state and saves OUTDIR/<scene>.png, a grab
// of the whole screen (window frames included when a window manager runs). With
// --language en the program speaks English and the files are OUTDIR/<scene>-en.png.
#include "app/kitdialogs.h"
#include "app/startup.h"
#include "analysis/coursekit.h"
#include "analysis/kitfiles.h"
#include "records/labels.h"
#include "records/params.h"
#include "input/recordmenu.h"
#include "analysis/arrays.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

using namespace kolvera;
using namespace kolvera::ui;

namespace {

void settle(int ms = 300) {
    QTest::qWait(ms);
}

// The file name's ending of the interface's language: none for Polish.
QString languageSuffix() {
    return currentLanguage() == Language::English ? QStringLiteral("-en") : QString();
}

bool save(const QString& dir, const QString& scene, QWidget* window) {
    settle();
    QScreen* screen = window->screen();
    // The window's area of the screen (other windows over it included, as a user sees it).
    const QRect area = window->frameGeometry();
    QPixmap shot = QGuiApplication::platformName() == QLatin1String("offscreen")
                       ? window->grab()
                       : screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = QDir(dir).filePath(scene + languageSuffix() + QStringLiteral(".png"));
    if (!shot.save(path)) {
        std::fprintf(stderr, "kolvera-shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

void hideAll() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    Windows& w = windows();
    for (FormBase* f : {w.form2, w.form3, w.form4, w.form5, w.form6, w.form9, w.form10})
        if (f)
            f->hide();
}

// Opens the window's "&Plik" menu as a click on it would.
void openFileMenu(QWidget* window) {
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("Plik1"));
    if (bar && menu) {
        window->activateWindow();
        settle(100);
        menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
    }
}

// An entry form filled from a topic, with its "&Plik" menu open.
QWidget* formWithMenu(FormBase* form, int topic) {
    form->showModeless();
    if (auto* records = form->findChild<EntryFormRecords*>())
        records->fillTopic(topic);
    settle();
    openFileMenu(form);
    return form;
}

void clickRadio(QWidget* form, const char* name) {
    if (auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        b->click();
}

// Topic `topic` typed into a topic dialog and confirmed with "OK", as the user does.
void chooseTopic(FormBase* dialog, const char* topic) {
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))) {
        dialog->showModeless();
        edit->setText(QString::fromLatin1(topic));
        clickRadio(dialog, "Button2"); // "OK"
    }
}

// The results window opens maximised; without a window manager (Xvfb) nothing
// maximises it, so it is given the work area here.
void showResults(FormBase* form) {
    form->showModeless();
    if (QScreen* screen = form->screen())
        form->setGeometry(screen->availableGeometry());
}

} // namespace

// Travel topic 1 braking at `sliderPosition` x 100 steps, and its parameter window
// opened at (40, 40) on the shaft diameter; null when the window did not open.
QWidget* openShaftStudy(FormBase* topics, FormBase* results, int sliderPosition) {
    chooseTopic(topics, "1");
    showResults(results);
    if (auto* slider = results->findChild<QSlider*>(QStringLiteral("TrackBar1")))
        slider->setValue(sliderPosition);
    clickRadio(results, "RadioButton2");
    auto* open = results->findChild<QAction*>(QStringLiteral("Zmianaparametru1"));
    if (!open)
        return nullptr;
    open->trigger();
    settle(100);
    QWidget* study = results->findChild<QWidget*>(QStringLiteral("WhatIfWindow"));
    if (!study)
        return nullptr;
    study->move(40, 40);
    if (auto* list = study->findChild<QComboBox*>(QStringLiteral("ParamList"))) {
        list->setCurrentIndex(14); // "Srednica walu [mm]"
        emit list->activated(14);
    }
    settle(100);
    return study;
}

// Triggers the menu action `action` of an entry form and grabs the dialog it opens, as
// `prepare` leaves it, into `scene`; the dialog is then cancelled. The grab is the file
// itself, so the scene hands no window back.
QWidget* shootMenuDialog(FormBase* form, const char* action, const QString& outDir,
                         const char* scene, const std::function<void(QDialog&)>& prepare) {
    setDialogRunner([&](QDialog& d) {
        prepare(d);
        d.show();
        save(outDir, QString::fromLatin1(scene), &d);
        return int(QDialog::Rejected);
    });
    form->showModeless();
    if (auto* a = form->findChild<QAction*>(QString::fromLatin1(action)))
        a->trigger();
    setDialogRunner({});
    return nullptr;
}

int main(int argc, char** argv) {
    KolveraApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    const LanguageOption language = takeLanguageOption(args);
    if (!language.valid || args.size() < 2) {
        std::fprintf(stderr, "usage: kolvera-shots [--language en|pl] OUTDIR [scene...]\n");
        return 2;
    }
    if (language.given && !setLanguage(*language.given)) {
        std::fprintf(stderr, "kolvera-shots: the English catalogue cannot be loaded\n");
        return 1;
    }
    const QString outDir = args.at(1);
    QDir().mkpath(outDir);
    // Errors are printed, never shown: the tool must not block on a box.
    setMessageInterceptor([](const MessageRecord& r) {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(r.caption), qPrintable(r.text));
    });

    FormBase* main = createWindows();
    main->show();
    Windows& w = windows();

    const std::map<std::string, std::function<QWidget*()>> scenes{
        {"main", [&] { return main; }},
        {"travel-form",
         [&] {
             w.form2->showModeless();
             return w.form2;
         }},
        {"hoist-form",
         [&] {
             w.form3->showModeless();
             return w.form3;
         }},
        {"main-menu",
         [&] {
             openFileMenu(main);
             return main;
         }},
        {"travel-form-menu", [&] { return formWithMenu(w.form2, 3); }},
        {"hoist-form-menu", [&] { return formWithMenu(w.form3, 7); }},
        // The dialogs of the entry forms' menu, each grabbed while it is shown.
        {"topic-prompt",
         [&] {
             return shootMenuDialog(
                 w.form2, "WypelnijZTematu1", outDir, "topic-prompt", [](QDialog& d) {
                     if (auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Edit1")))
                         edit->setText(QStringLiteral("7"));
                 });
         }},
        // The record-file dialog of an entry form, in Qt's own Polish.
        {"open-dialog",
         [&] {
             return shootMenuDialog(w.form2, "WczytajDane1", outDir, "open-dialog",
                                    [](QDialog& d) { d.resize(720, 420); });
         }},
        {"record-choice",
         [&] {
             QWidget* shot = nullptr;
             const QString file = QDir(outDir).filePath(QStringLiteral("warianty.csv"));
             QFile f(file);
             if (f.open(QIODevice::WriteOnly)) {
                 QByteArray head = "Nazwa", one = "Wariant A", two = "Wariant B";
                 // Record files keep the Polish field labels in every language.
                 for (int k = 1; k <= 25; ++k) {
                     const std::string_view label = entryFormLabel(Mechanism::Hoisting, k - 1);
                     head += ";" + QByteArray(label.data(), static_cast<qsizetype>(label.size()));
                     one += ";1";
                     two += ";2";
                 }
                 f.write(head + "\n" + one + "\n" + two + "\n");
                 f.close();
             }
             setDialogRunner([&](QDialog& d) {
                 if (auto* files = qobject_cast<QFileDialog*>(&d)) {
                     files->selectFile(file);
                     return int(QDialog::Accepted);
                 }
                 d.show();
                 save(outDir, QStringLiteral("record-choice"), &d);
                 return int(QDialog::Rejected);
             });
             w.form3->showModeless();
             if (auto* a = w.form3->findChild<QAction*>(QStringLiteral("WczytajDane1")))
                 a->trigger();
             setDialogRunner({});
             QFile::remove(file);
             return shot;
         }},
        {"travel-topics",
         [&] {
             // Shown modeless here so the tool is not held in a nested loop.
             w.form4->showModeless();
             return w.form4;
         }},
        {"hoist-topics",
         [&] {
             w.form5->showModeless();
             return w.form5;
         }},
        {"results-travel",
         [&] {
             // Topic 1 of the travel table, as the topic dialog would store it.
             chooseTopic(w.form4, "1");
             showResults(w.form6);
             return w.form6;
         }},
        {"results-own-size",
         [&] {
             // The results window at its own size, 1010 x 628 under the menu bar.
             chooseTopic(w.form4, "1");
             w.form6->showModeless();
             w.form6->setWindowState(Qt::WindowNoState);
             const auto* menu = w.form6->findChild<QWidget*>(QStringLiteral("MainMenu1"));
             w.form6->resize(1010, 628 + (menu ? menu->height() : 0));
             return w.form6;
         }},
        {"results-hoist",
         [&] {
             chooseTopic(w.form5, "1");
             showResults(w.form6);
             return w.form6;
         }},
        {"report",
         [&]() -> QWidget* {
             // Hoisting topic 1 over 1000 steps, its report saved by "Zapisz raport..." in
             // the interface's language as OUTDIR/report<-en>.pdf; no grab (the script
             // renders a page of it).
             chooseTopic(w.form5, "1");
             showResults(w.form6);
             if (auto* slider = w.form6->findChild<QSlider*>(QStringLiteral("TrackBar1")))
                 slider->setValue(10);
             const QString path = QDir(outDir).absoluteFilePath(
                 QStringLiteral("report") + languageSuffix() + QStringLiteral(".pdf"));
             setDialogRunner([&](QDialog& d) {
                 auto* files = qobject_cast<QFileDialog*>(&d);
                 if (!files)
                     return int(QDialog::Rejected);
                 files->selectFile(path);
                 return int(QDialog::Accepted);
             });
             if (auto* save = w.form6->findChild<QAction*>(QStringLiteral("Zapiszraport1")))
                 save->trigger();
             setDialogRunner({});
             std::printf("%s\n", qPrintable(path));
             return nullptr;
         }},
        {"results-hover",
         [&] {
             // Hoisting topic 1, braking while lowering over 1000 steps, the pointer over
             // the chart: the values under the mouse.
             chooseTopic(w.form5, "1");
             showResults(w.form6);
             settle();
             if (auto* slider = w.form6->findChild<QSlider*>(QStringLiteral("TrackBar1")))
                 slider->setValue(10);
             clickRadio(w.form6, "RadioButton3");
             if (auto* view = w.form6->findChild<QChartView*>(QStringLiteral("Chart1"))) {
                 settle();
                 const QPoint at(view->viewport()->width() * 2 / 5, view->viewport()->height() / 2);
                 QTest::mouseMove(view->viewport(), at - QPoint(5, 0));
                 QTest::mouseMove(view->viewport(), at);
             }
             return w.form6;
         }},
        {"whatif",
         [&] {
             // The shaft diameter of travel topic 1 raised by the study's slider, braking.
             QWidget* study = openShaftStudy(w.form4, w.form6, 1);
             if (!study)
                 return static_cast<QWidget*>(w.form6);
             if (auto* slider = study->findChild<QSlider*>(QStringLiteral("ParamSlider")))
                 slider->setValue(1400);
             return study;
         }},
        {"dynamics",
         [&] {
             // Travel topic 1, braking over 1000 steps, Series1 unscaled: the dynamics
             // window beside the results chart with its marks.
             chooseTopic(w.form4, "1");
             showResults(w.form6);
             if (auto* slider = w.form6->findChild<QSlider*>(QStringLiteral("TrackBar1")))
                 slider->setValue(10);
             clickRadio(w.form6, "RadioButton2");
             if (auto* scaled = w.form6->findChild<QAbstractButton*>(QStringLiteral("CheckBox4")))
                 scaled->setChecked(false);
             if (auto* open = w.form6->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1")))
                 open->trigger();
             settle(100);
             if (auto* d = w.form6->findChild<QWidget*>(QStringLiteral("DynamicsWindow")))
                 d->move(w.form6->width() - d->width() - 30, 60);
             return w.form6;
         }},
        {"dynamics-hoist",
         [&]() -> QWidget* {
             // Hoisting topic 1, start-up over 2500 steps: the dynamics window with the
             // crane standard's phi2 in HC2 and HD1.
             chooseTopic(w.form5, "1");
             showResults(w.form6);
             if (auto* slider = w.form6->findChild<QSlider*>(QStringLiteral("TrackBar1")))
                 slider->setValue(25);
             if (auto* open = w.form6->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1")))
                 open->trigger();
             settle(100);
             if (auto* d = w.form6->findChild<QWidget*>(QStringLiteral("DynamicsWindow")))
                 return d;
             return w.form6;
         }},
        {"sway",
         [&] {
             // Travel topic 1, braking over 1000 steps: the sway window over the results
             // window, the pointer over its chart.
             chooseTopic(w.form4, "1");
             showResults(w.form6);
             if (auto* slider = w.form6->findChild<QSlider*>(QStringLiteral("TrackBar1")))
                 slider->setValue(10);
             clickRadio(w.form6, "RadioButton2");
             if (auto* open = w.form6->findChild<QAction*>(QStringLiteral("Kolysanieladunku1")))
                 open->trigger();
             settle(100);
             QWidget* sway = w.form6->findChild<QWidget*>(QStringLiteral("SwayWindow"));
             if (!sway)
                 return static_cast<QWidget*>(w.form6);
             sway->move(40, 60);
             settle(100);
             if (auto* view = sway->findChild<QChartView*>(QStringLiteral("SwayChartView"))) {
                 const QPoint at(view->viewport()->width() * 2 / 5, view->viewport()->height() / 2);
                 QTest::mouseMove(view->viewport(), at - QPoint(5, 0));
                 QTest::mouseMove(view->viewport(), at);
             }
             return sway;
         }},
        {"sway-short",
         [&] {
             // Travel topic 2, start-up over 2500 steps: too short for the sway figures.
             chooseTopic(w.form4, "2");
             showResults(w.form6);
             if (auto* slider = w.form6->findChild<QSlider*>(QStringLiteral("TrackBar1")))
                 slider->setValue(25);
             if (auto* open = w.form6->findChild<QAction*>(QStringLiteral("Kolysanieladunku1")))
                 open->trigger();
             settle(100);
             QWidget* sway = w.form6->findChild<QWidget*>(QStringLiteral("SwayWindow"));
             if (!sway)
                 return static_cast<QWidget*>(w.form6);
             sway->move(40, 60);
             return sway;
         }},
        {"dynamics-short",
         [&] {
             // Travel topic 1, start-up at the default 100 steps: too short for its
             // dynamics, the window says where the slider has to go and offers the button.
             chooseTopic(w.form4, "1");
             showResults(w.form6);
             if (auto* open = w.form6->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1")))
                 open->trigger();
             settle(100);
             if (auto* d = w.form6->findChild<QWidget*>(QStringLiteral("DynamicsWindow")))
                 d->move(w.form6->width() - d->width() - 30, 60);
             return w.form6;
         }},
        {"whatif-study",
         [&] {
             // The study chart of the shaft diameter of travel topic 1, braking, 2500 steps.
             QWidget* study = openShaftStudy(w.form4, w.form6, 25);
             if (!study)
                 return static_cast<QWidget*>(w.form6);
             if (auto* tabs = study->findChild<QTabWidget*>(QStringLiteral("ViewTabs")))
                 tabs->setCurrentIndex(1);
             settle(100);
             if (auto* slider = study->findChild<QSlider*>(QStringLiteral("ParamSlider")))
                 slider->setValue(1400);
             settle(200);
             if (auto* view = study->findChild<QChartView*>(QStringLiteral("StudyChartView"))) {
                 const QPoint at(view->viewport()->width() * 3 / 10,
                                 view->viewport()->height() / 2);
                 QTest::mouseMove(view->viewport(), at - QPoint(5, 0));
                 QTest::mouseMove(view->viewport(), at);
             }
             return study;
         }},
        {"whatif-phi2",
         [&]() -> QWidget* {
             // Hoisting topic 1, start-up, 2500 steps: the study of the slack with the
             // figure "φ2 według normy i z symulacji" (classes HC2, HD1).
             chooseTopic(w.form5, "1");
             showResults(w.form6);
             if (auto* slider = w.form6->findChild<QSlider*>(QStringLiteral("TrackBar1")))
                 slider->setValue(25);
             auto* open = w.form6->findChild<QAction*>(QStringLiteral("Zmianaparametru1"));
             if (!open)
                 return w.form6;
             open->trigger();
             settle(100);
             QWidget* study = w.form6->findChild<QWidget*>(QStringLiteral("WhatIfWindow"));
             if (!study)
                 return w.form6;
             study->move(40, 40);
             if (auto* list = study->findChild<QComboBox*>(QStringLiteral("ParamList"))) {
                 list->setCurrentIndex(24); // "Luz [m]"
                 emit list->activated(24);
             }
             if (auto* tabs = study->findChild<QTabWidget*>(QStringLiteral("ViewTabs")))
                 tabs->setCurrentIndex(1);
             settle(100);
             if (auto* figures = study->findChild<QComboBox*>(QStringLiteral("StudyFigureList"))) {
                 figures->setCurrentIndex(1);
                 emit figures->activated(1);
             }
             settle(200);
             return study;
         }},
        {"whatif-sway",
         [&] {
             // The load's sway of travel topic 1 (braking, 2500 steps) against the rope
             // length: the study tab with the figure "kołysanie ładunku".
             QWidget* study = openShaftStudy(w.form4, w.form6, 25);
             if (!study)
                 return static_cast<QWidget*>(w.form6);
             if (auto* list = study->findChild<QComboBox*>(QStringLiteral("ParamList"))) {
                 const int rope = list->count() - 1; // "Długość liny [m]"
                 list->setCurrentIndex(rope);
                 emit list->activated(rope);
             }
             settle(100);
             if (auto* tabs = study->findChild<QTabWidget*>(QStringLiteral("ViewTabs")))
                 tabs->setCurrentIndex(1);
             settle(200);
             if (auto* view = study->findChild<QChartView*>(QStringLiteral("StudyChartView"))) {
                 const QPoint at(view->viewport()->width() * 3 / 5, view->viewport()->height() / 2);
                 QTest::mouseMove(view->viewport(), at - QPoint(5, 0));
                 QTest::mouseMove(view->viewport(), at);
             }
             return study;
         }},
        // The teacher's dialogs: the variants of hoisting topic 1 for a group, with the
        // preview; the check of a group whose answers drift 1 % further off per student.
        {"kit-variants",
         [&] {
             return shootMenuDialog(main, "PrzygotujWarianty1", outDir, "kit-variants", [](QDialog& d) {
                 if (auto* seed = d.findChild<QLineEdit*>(QStringLiteral("SeedEdit")))
                     seed->setText(QStringLiteral("2026/27 zima, grupa 3"));
                 if (auto* title = d.findChild<QLineEdit*>(QStringLiteral("TitleEdit")))
                     title->setText(QStringLiteral("Napędy dźwignic: projekt 2"));
                 if (auto* v = qobject_cast<VariantsDialog*>(&d))
                     v->previewNow();
             });
         }},
        {"kit-check",
         [&] {
             KitRequest r;
             r.mechanism = Mechanism::Hoisting;
             r.baseTexts = topicBaseTexts(Mechanism::Hoisting, 1);
             r.students = numberedVariants(6);
             r.numbered = true;
             r.seed = "2026/27 zima, grupa 3";
             const CourseSet set = makeCourseSet(r);
             const QString key = QDir(outDir).filePath(QStringLiteral("klucz.csv"));
             const QString answers = QDir(outDir).filePath(QStringLiteral("odpowiedzi.csv"));
             const QString keyText = QString::fromStdString(keyCsv(set));
             QStringList lines = keyText.split(QStringLiteral("\r\n"));
             for (qsizetype k = 2; k < lines.size(); ++k) {
                 QStringList cells = lines[k].split(QLatin1Char(';'));
                 if (cells.size() < 6)
                     continue;
                 const int student = cells[0].section(QLatin1Char(' '), 1).toInt();
                 const double v = QString(cells[4]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
                 cells[4] = QString::number(v * (1 + 0.01 * (student - 1)), 'g', 6)
                                .replace(QLatin1Char('.'), QLatin1Char(','));
                 cells.removeLast();
                 lines[k] = cells.join(QLatin1Char(';'));
             }
             lines[1] = lines[1].section(QLatin1Char(';'), 0, 4);
             for (const auto& [path, text] : {std::pair{key, keyText}, std::pair{answers, lines.join(QStringLiteral("\r\n"))}}) {
                 QFile f(path);
                 if (f.open(QIODevice::WriteOnly))
                     f.write(text.toUtf8());
             }
             return shootMenuDialog(main, "SprawdzOdpowiedzi1", outDir, "kit-check", [&](QDialog& d) {
                 if (auto* e = d.findChild<QLineEdit*>(QStringLiteral("KeyPath")))
                     e->setText(key);
                 if (auto* e = d.findChild<QLineEdit*>(QStringLiteral("AnswersPath")))
                     e->setText(answers);
                 if (auto* c = qobject_cast<CheckDialog*>(&d))
                     c->CheckButtonClick();
             });
         }},
        {"travel-schematic",
         [&] {
             w.form9->showModeless();
             return w.form9;
         }},
        {"hoist-schematic",
         [&] {
             w.form10->showModeless();
             return w.form10;
         }},
    };

    QStringList wanted = args.mid(2);
    if (wanted.isEmpty())
        for (const auto& [name, fn] : scenes)
            wanted << QString::fromStdString(name);

    int rc = 0;
    for (const QString& scene : wanted) {
        auto it = scenes.find(scene.toStdString());
        if (it == scenes.end()) {
            std::fprintf(stderr, "kolvera-shots: unknown scene %s\n", qPrintable(scene));
            rc = 2;
            continue;
        }
        hideAll();
        settle(100);
        QWidget* shown = it->second();
        if (shown && !save(outDir, scene, shown))
            rc = 1;
    }
    hideAll();
    destroyWindows();
    return rc;
}
