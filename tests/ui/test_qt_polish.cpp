// Qt's own texts in the program's language: the application object loads Qt's Polish
// catalogue, so the dialogs Qt makes (file dialogs, standard buttons, context menus)
// speak Polish, the record-file dialogs of the entry forms included.
#include "qtest_main.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

class TestQtPolish : public QObject {
    Q_OBJECT
private slots:
    void catalogueLoaded() {
        auto* app = qobject_cast<kolvera::ui::KolveraApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        QVERIFY2(app->hasQtPolish(), "qtbase_pl not found (Debian package qt6-translations-l10n)");
    }

    void standardButtons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "Anuluj";
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "Tak";
        QTest::newRow("No") << int(QDialogButtonBox::No) << "Nie";
        QTest::newRow("Save") << int(QDialogButtonBox::Save) << "Zachowaj"; // Qt's own word
        QTest::newRow("Open") << int(QDialogButtonBox::Open) << QString::fromUtf8("Otwórz");
    }
    void standardButtons() {
        QFETCH(int, button);
        QFETCH(QString, text);
        const auto which = static_cast<QDialogButtonBox::StandardButton>(button);
        QDialogButtonBox box{QDialogButtonBox::StandardButtons(which)};
        QCOMPARE(plain(box.button(which)->text()), text);
    }

    // The edits' context menu: the entries a student uses to paste "63e2".
    void editContextMenu() {
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << plain(a->text()).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Wklej")), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains(QStringLiteral("Cofnij")), qPrintable(texts.join(", ")));
    }

    // The record-file dialogs get every label from the catalogue, in both modes.
    void recordFileDialogs() {
        QStringList seen;
        const auto old = kolvera::ui::setDialogRunner([&seen](QDialog& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                               QFileDialog::Accept, QFileDialog::Reject})
                seen << plain(dialog.labelText(label));
            return int(QDialog::Rejected);
        });
        kolvera::ui::askOpenRecordPath(nullptr, QStringLiteral("Wczytaj dane"));
        kolvera::ui::askSaveRecordPath(nullptr, QStringLiteral("Zapisz dane"));
        kolvera::ui::setDialogRunner(old);
        QCOMPARE(seen.size(), 10);
        QCOMPARE(seen[3], QString::fromUtf8("Otwórz"));
        QCOMPARE(seen[4], QStringLiteral("Anuluj"));
        QCOMPARE(seen[8], QStringLiteral("Zachowaj"));
        for (const char* english :
             {"Look in:", "File name:", "Files of type:", "Open", "Save", "Cancel"})
            QVERIFY2(!seen.contains(QString::fromLatin1(english)), qPrintable(seen.join(" | ")));
    }
};

KOLVERA_QTEST_MAIN(TestQtPolish)
#include "test_qt_polish.moc"
