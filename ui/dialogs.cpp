#include "ui/dialogs.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace kolvera::ui {

namespace {

DialogRunner& dialogRunner() {
    static DialogRunner runner;
    return runner;
}

// The folder of the last record file chosen; empty until one is.
QString& lastFolder() {
    static QString folder;
    return folder;
}

QString askRecordPath(QWidget* parent, const QString& caption, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, caption, recordFolder(), QString::fromUtf8(kRecordFileFilter));
    dialog.setObjectName(QStringLiteral("RecordFileDialog"));
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
    }
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return {};
    const QString path = chosen.front();
    lastFolder() = QFileInfo(path).absolutePath();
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

QString recordFolder() {
    if (!lastFolder().isEmpty())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString askOpenRecordPath(QWidget* parent, const QString& caption) {
    return askRecordPath(parent, caption, QFileDialog::AcceptOpen);
}

QString askSaveRecordPath(QWidget* parent, const QString& caption) {
    return askRecordPath(parent, caption, QFileDialog::AcceptSave);
}

} // namespace kolvera::ui
