/*
 * Asks the user for record file paths and remembers the folder between starts. Both public ask
 * functions go through askRecordPath, which starts in fileDialogFolder(), shows the dialog through
 * runDialog and, on acceptance, stores the folder of the chosen file. The installed runner is
 * state shared by the whole process; the folder lives in the program settings.
 */
#include "ui/dialogs.h"

#include "ui/settings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kolvera::ui {

namespace {

// Returned by reference so that setDialogRunner can replace it; being a local static, it is built
// on first use.
DialogRunner& dialogRunner() {
    static DialogRunner runner;
    return runner;
}

const char* const kFolderKey = "files/lastFolder";

QString askRecordPath(QWidget* parent, const QString& caption, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, caption, QString(),
                       QCoreApplication::translate("RecordFiles", kRecordFileFilter));
    dialog.setObjectName(QStringLiteral("RecordFileDialog"));
    dialog.setAcceptMode(mode);
    // The folder is set apart from a file name: a folder given with the dialog's
    // constructor that does not exist would be offered as the file's name instead.
    dialog.setDirectory(fileDialogFolder());
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        // Comes after setDirectory, so the bare name is offered in that folder.
        dialog.selectFile(QCoreApplication::translate("RecordFiles", kRecordFileName));
    }
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return {};
    const QString path = chosen.front();
    // Reached on acceptance only: cancelling leaves the remembered folder alone. It is stored
    // before the caller opens the file, so it stays even if that fails.
    rememberFileDialogChoice(path);
    return path;
}

} // namespace

int runDialog(QDialog& dialog) {
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog.exec();
}

DialogRunner setDialogRunner(DialogRunner runner) {
    DialogRunner old = std::move(dialogRunner());
    dialogRunner() = std::move(runner);
    return old;
}

QString fileDialogFolder() {
    const QString remembered = programSettings()->value(QLatin1String(kFolderKey)).toString();
    // A folder that is missing now is skipped but not erased from the settings, so it is used
    // again once it reappears.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // No documents folder (a fresh account, a system without the user folders): home.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void rememberFileDialogChoice(const QString& chosen, bool isFolder) {
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // absolutePath() drops the last component: "/data/runs/a.csv" stores "/data/runs". For a
    // folder that would store its parent, hence absoluteFilePath() there.
    programSettings()->setValue(QLatin1String(kFolderKey),
                                isFolder ? info.absoluteFilePath() : info.absolutePath());
}

void forgetFileDialogFolder() {
    programSettings()->remove(QLatin1String(kFolderKey));
}

QString askOpenRecordPath(QWidget* parent, const QString& caption) {
    return askRecordPath(parent, caption, QFileDialog::AcceptOpen);
}

QString askSaveRecordPath(QWidget* parent, const QString& caption) {
    return askRecordPath(parent, caption, QFileDialog::AcceptSave);
}

} // namespace kolvera::ui
