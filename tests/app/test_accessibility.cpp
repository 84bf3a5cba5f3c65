// Keyboard and screen readers over every window of the program: accessible names and
// window roles, Enter on a focused push button, Escape and placement of the parameter
// window, the chart's Shift+F10 and its description, the menus' accelerators, and the
// status line's announcement.
#include "app/startup.h"
#include "input/Unit4.h"
#include "records/params.h"
#include "qtest_main.h"
#include "results/Unit6.h"
#include "results/dynamicswindow.h"
#include "ui/accessibility.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/messages.h"
#include "ui/registry.h"
#include "results/whatif.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include <set>

using namespace kolvera::ui;

namespace {

QString accessibleText(QObject* o, QAccessible::Text t) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(t) : QString();
}

QAccessible::Role accessibleRole(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->role() : QAccessible::NoRole;
}

// The controls of a window a user can reach by Tab or a click (the toolkit's own parts of
// a control, named "qt_...", are not controls of their own).
QList<QWidget*> focusableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w) || w->isWindow())
            continue;
        if (w->isHidden() || w->window() != window) // hidden in this mode, another window's
            continue;
        if (w->focusPolicy() & Qt::TabFocus)
            controls << w;
    }
    return controls;
}

QLabel* labelFor(QWidget* window, QWidget* control) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

// Shows `window` and makes it the active window with the focus on `focus`.
bool focusIn(QWidget* window, QWidget* focus) {
    // Another window hidden just before may hand the activation on late: ask again until
    // this one is the active window.
    window->show();
    const bool active = QTest::qWaitFor([window] {
        if (QApplication::activeWindow() == window)
            return true;
        window->activateWindow();
        return false;
    });
    if (!active)
        return false;
    focus->setFocus(Qt::OtherFocusReason);
    return focus->hasFocus();
}

// Checks the names and the role of one window; returns what is wrong, one line each.
QStringList namingFaults(QWidget* window) {
    QStringList faults;
    const QString where = window->objectName() + QLatin1Char('.');
    const QAccessible::Role role = accessibleRole(window);
    if (role != QAccessible::Window && role != QAccessible::Dialog)
        faults << where + QStringLiteral(" role %1").arg(int(role));
    const QList<QWidget*> controls = focusableControls(window);
    for (QWidget* c : controls) {
        const QString name = accessibleText(c, QAccessible::Name);
        if (name.trimmed().isEmpty())
            faults << where + c->objectName() + QStringLiteral(" has no name");
        if (QLabel* label = labelFor(window, c); label && name != label->text())
            faults << where + c->objectName() +
                          QStringLiteral(" named \"%1\", label \"%2\"").arg(name, label->text());
    }
    return faults;
}

const std::set<QString>& specifiedWithoutAccelerator() {
    static const std::set<QString> items = {QString::fromUtf8("Kolor tła"),
                                            QString::fromUtf8("Kolor serii"),
                                            QString::fromUtf8("Kopiuj wykres"),
                                            QString::fromUtf8("Ustawienia drukarki"),
                                            QString::fromUtf8("Drukowanie wykresu"),
                                            QString::fromUtf8("Wybierz kolor tła"),
                                            QStringLiteral("Gradient"),
                                            QStringLiteral("pierwszej"),
                                            QStringLiteral("drugiej"),
                                            QStringLiteral("trzeciej")};
    return items;
}

// Accelerator faults of one menu's items: an item of ours without one, or two alike.
QStringList acceleratorFaults(const QString& menu, const QList<QAction*>& actions) {
    QStringList faults;
    QMap<QChar, QString> taken;
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QString text = a->text();
        if (specifiedWithoutAccelerator().count(text))
            continue;
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size()) {
            faults << menu + QStringLiteral(": \"%1\" has no accelerator").arg(text);
            continue;
        }
        const QChar key = text.at(amp + 1).toLower();
        if (taken.contains(key))
            faults << menu + QStringLiteral(": \"%1\" and \"%2\" share &%3")
                                 .arg(taken.value(key), text, key);
        taken.insert(key, text);
    }
    return faults;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    QList<MessageRecord> boxes;
    TForm6* results = nullptr;
    WhatIfWindow* whatIf = nullptr;
    QWidget* dynamics = nullptr;
    // Faults found in the topic-number prompt while the runner had it.
    QStringList promptFaults;

    QList<QWidget*> programWindows() {
        const Windows& w = windows();
        return {w.form1, w.form2, w.form3,  w.form4, w.form5,
                w.form6, w.form9, w.form10, whatIf,  dynamics};
    }

private slots:
    void initTestCase() {
        setMessageInterceptor([this](const MessageRecord& r) { boxes.append(r); });
        createWindows();
        // The results window shows travel topic 1, and its parameter window is open.
        kolvera::InputMode = kolvera::InputModeValue::TravelTopic;
        auto* topics = static_cast<TForm4*>(windows().form4);
        topics->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("1"));
        topics->Button2Click();
        results = static_cast<TForm6*>(windows().form6);
        QVERIFY(results->isVisible());
        results->Zmianaparametru1Click();
        whatIf = results->whatIfWindow();
        QVERIFY(whatIf && whatIf->isVisible());
        whatIf->runPendingUpdate();
        results->Wskaznikidynamiczne1Click();
        dynamics = results->dynamicsWindow();
        QVERIFY(dynamics && dynamics->isVisible());
    }
    void cleanupTestCase() {
        setDialogRunner({});
        setMessageInterceptor({});
        destroyWindows();
    }

    // Every window is a window (or dialog) to a reader, and every control it can focus
    // has a name: its caption label's text where it has one.
    void everyControlIsNamedAndEveryWindowIsAWindow() {
        QStringList faults;
        for (QWidget* window : programWindows())
            faults << namingFaults(window);
        // The topic-number prompt of the entry forms' "Wypełnij z tematu...".
        promptFaults.clear();
        setDialogRunner([this](QDialog& d) {
            promptFaults << namingFaults(&d);
            return int(QDialog::Rejected);
        });
        windows().form2->findChild<QAction*>(QStringLiteral("WypelnijZTematu1"))->trigger();
        setDialogRunner({});
        faults << promptFaults;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // Names that no label gives: the frames' titles, the mechanism of each choice.
        struct Expected {
            QWidget* window;
            const char* control;
            QAccessible::Text text;
            QString value;
        };
        const Windows& w = windows();
        const Expected expected[] = {
            {w.form6, "Edit8", QAccessible::Name, QString::fromUtf8("Wspolczynniki równań ruchu")},
            {w.form6, "ComboBox1", QAccessible::Name,
             QString::fromUtf8("Wspolczynniki równań ruchu")},
            {w.form6, "Edit1", QAccessible::Name, QString::fromUtf8("Ekstrema wykresów")},
            {w.form6, "ComboBox3", QAccessible::Name, QString::fromUtf8("Ekstrema wykresów")},
            {w.form6, "TrackBar1", QAccessible::Name, QString::fromUtf8("Czas symulacji")},
            {w.form1, "RadioButton2", QAccessible::Description,
             QString::fromUtf8("Obliczenia mechanizmu jazdy")},
            {w.form1, "RadioButton6", QAccessible::Description,
             QString::fromUtf8("Obliczenia mechanizmu podnoszenia")},
            {w.form1, "Button11", QAccessible::Name,
             QString::fromUtf8("Dalej > – obliczenia mechanizmu jazdy")},
            {w.form1, "Button12", QAccessible::Name,
             QString::fromUtf8("Dalej > – obliczenia mechanizmu podnoszenia")},
        };
        for (const Expected& e : expected) {
            QWidget* control = e.window->findChild<QWidget*>(QString::fromLatin1(e.control));
            QVERIFY2(control, e.control);
            QCOMPARE(accessibleText(control, e.text), e.value);
        }
        // The visible captions stay as they are.
        QCOMPARE(w.form1->findChild<QPushButton*>(QStringLiteral("Button11"))->text(),
                 QStringLiteral("Dalej >"));
        QCOMPARE(accessibleRole(w.form6->findChild<QChartView*>(QStringLiteral("Chart1"))),
                 QAccessible::Chart);
    }

    // Enter on a focused push button presses it, in every window; typed in an entry
    // form's edit it presses nothing, and Escape there closes nothing.
    void enterPressesTheFocusedButton() {
        setDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
        int pressed = 0;
        for (QWidget* window : programWindows()) {
            const bool wasVisible = window->isVisible();
            for (QPushButton* b : window->findChildren<QPushButton*>()) {
                if (b->objectName().isEmpty() || !b->isEnabled() || b->isHidden() ||
                    b->window() != window)
                    continue;
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                    // A button its own press takes away (the dynamics window's slider
                    // button, once the run it asked for covers) is pressed once.
                    if (key == Qt::Key_Enter && b->isHidden())
                        break;
                    QVERIFY2(focusIn(window, b),
                             qPrintable(b->objectName() +
                                        QStringLiteral(" active %1 focus %2")
                                            .arg(QApplication::activeWindow()
                                                     ? QApplication::activeWindow()->objectName()
                                                     : QStringLiteral("-"))
                                            .arg(QApplication::focusWidget()
                                                     ? QApplication::focusWidget()->objectName()
                                                     : QStringLiteral("none"))));
                    QSignalSpy clicked(b, &QPushButton::clicked);
                    QTest::keyClick(b, key);
                    QVERIFY2(clicked.count() == 1,
                             qPrintable(window->objectName() + '.' + b->objectName()));
                    ++pressed;
                }
            }
            if (!wasVisible)
                window->hide();
        }
        QVERIFY(pressed >= 2 * 12);

        for (FormBase* form : {windows().form2, windows().form3}) {
            auto* edit = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            QVERIFY(focusIn(form, edit));
            QSignalSpy ok(form->findChild<QPushButton*>(QStringLiteral("Button2")),
                          &QPushButton::clicked);
            QSignalSpy close(form->findChild<QPushButton*>(QStringLiteral("Button1")),
                             &QPushButton::clicked);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(edit, key);
            QCOMPARE(ok.count() + close.count(), 0);
            QVERIFY(form->isVisible());
            form->hide();
        }
        setDialogRunner({});
    }

    // The topic-number prompt keeps the topic dialogs' rules: Enter and Escape in its
    // field do nothing, Escape closes nothing, Enter presses the focused "OK".
    void topicPromptFollowsTheTopicDialogs() {
        FormBase* form = windows().form2;
        QStringList steps;
        setDialogRunner([&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
            auto* ok = d.findChild<QPushButton*>(QStringLiteral("Button2"));
            if (!focusIn(&d, edit))
                return int(QDialog::Rejected);
            QTest::keyClicks(edit, QStringLiteral("7"));
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
                QTest::keyClick(edit, key);
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Escape);
            steps << QStringLiteral("after keys: %1").arg(d.isVisible() && d.result() == 0);
            QTest::keyClick(ok, Qt::Key_Return);
            steps << QStringLiteral("after Enter on OK: %1").arg(d.result());
            d.hide();
            return d.result();
        });
        form->show();
        form->findChild<QAction*>(QStringLiteral("WypelnijZTematu1"))->trigger();
        setDialogRunner({});
        QCOMPARE(steps,
                 QStringList({QStringLiteral("after keys: 1"),
                              QStringLiteral("after Enter on OK: %1").arg(QDialog::Accepted)}));
        // Topic 7's first value is in the first edit.
        QVERIFY(!form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().isEmpty());
        form->hide();
    }

    // The parameter window and the dynamics window open over the middle of the results
    // window; Escape and the title-bar button close them, and they come back where they
    // were left.
    void parameterWindowPlacementAndEscape_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Zmiana parametru") << "whatIf";
        QTest::newRow("Wskaźniki dynamiczne") << "dynamics";
    }
    void parameterWindowPlacementAndEscape() {
        QFETCH(QString, window);
        QWidget* added =
            window == QLatin1String("whatIf") ? static_cast<QWidget*>(whatIf) : dynamics;
        const auto reopen = [&] {
            if (added == whatIf)
                results->Zmianaparametru1Click();
            else
                results->Wskaznikidynamiczne1Click();
        };
        // Opened once by initTestCase and not moved since: where it was first placed.
        added->show();
        const QPoint offset = added->frameGeometry().center() - results->frameGeometry().center();
        QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

        QWidget* focused =
            added == whatIf
                ? static_cast<QWidget*>(added->findChild<QLineEdit*>(QStringLiteral("ParamEdit")))
                // "Zamknij": always enabled ("Kopiuj" is not while the table is empty).
                : added->findChild<QPushButton*>(QStringLiteral("CloseButton"));
        QVERIFY(focused);
        QVERIFY(focusIn(added, focused));
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(!added->isVisible());

        reopen();
        added->move(added->pos() + QPoint(-17, -11));
        const QPoint left = added->pos();
        added->close(); // the title-bar button
        QVERIFY(!added->isVisible());
        reopen();
        QVERIFY(added->isVisible());
        QCOMPARE(added->pos(), left);
    }

    // Shift+F10 on the focused chart opens its pop-up menu, as the Menu key does.
    void shiftF10OpensTheChartMenu() {
        auto* chart = results->findChild<QChartView*>(QStringLiteral("Chart1"));
        auto* menu = results->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(focusIn(results, chart));
        QVERIFY(!menu->isVisible());
        QTest::keyClick(chart, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    // After a run the chart is named by its title and its description reads the series
    // and the six extremes as the extreme readout writes them.
    void chartDescriptionReadsTheExtremes() {
        auto* chart = results->findChild<QChartView*>(QStringLiteral("Chart1"));
        auto* list = results->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        auto* readout = results->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        for (const char* scenario : {"RadioButton2", "RadioButton1"}) {
            results->findChild<QAbstractButton*>(QString::fromLatin1(scenario))->click();
            const QString description = accessibleText(chart, QAccessible::Description);
            QCOMPARE(accessibleText(chart, QAccessible::Name), results->resultsChart().titleText());
            QVERIFY2(description.contains(QStringLiteral("M [Nm], om1 [rad/s], om2 [rad/s]")),
                     qPrintable(description));
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                results->ComboBox2Click();
                const QString said =
                    list->itemText(i).trimmed() + QLatin1Char(' ') + readout->text();
                QVERIFY2(description.contains(said), qPrintable(description + " / " + said));
            }
        }
        // A series taken off the chart is taken out of the description.
        results->findChild<QAbstractButton*>(QStringLiteral("CheckBox3"))->click();
        QVERIFY(!accessibleText(chart, QAccessible::Description)
                     .contains(QStringLiteral("om2 [rad/s]")));
        results->findChild<QAbstractButton*>(QStringLiteral("CheckBox3"))->click();
    }

    // Menus and items of our own have accelerators, none twice in a menu.
    void menuItemsHaveAccelerators() {
        QStringList faults;
        for (QWidget* window : programWindows()) {
            for (QMenuBar* bar : window->findChildren<QMenuBar*>())
                faults << acceleratorFaults(window->objectName() + QStringLiteral(" menu bar"),
                                            bar->actions());
            for (QMenu* menu : window->findChildren<QMenu*>())
                faults << acceleratorFaults(window->objectName() + ' ' + menu->title(),
                                            menu->actions());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The parameter window's fault line tells a reader when it changes.
    void statusLineIsAnnounced() {
        QList<QPair<QObject*, QAccessible::Event>> events;
        setAnnouncementObserver([&](QWidget* w, QAccessible::Event e) { events.append({w, e}); });
        whatIf->show();
        auto* status = whatIf->findChild<QLabel*>(QStringLiteral("StatusLabel"));
        whatIf->ParamEditChange(QStringLiteral("1,2,3"));
        const QString fault = status->text();
        whatIf->ParamEditChange(QStringLiteral("1,2"));
        whatIf->runPendingUpdate();
        setAnnouncementObserver({});
        QVERIFY(!fault.isEmpty());
        QVERIFY(status->text().isEmpty());
        const QPair<QObject*, QAccessible::Event> changed(status, QAccessible::NameChanged);
        QCOMPARE(events.count(changed), 2); // the fault came, and went
    }
};

KOLVERA_QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
