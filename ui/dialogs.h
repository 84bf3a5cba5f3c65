#pragma once
// Dialogs of the program run through one seam, so that a test can stand in for the user
// (setDialogRunner): the runner receives the real dialog, may change it as a user would
// (pick a colour, type a number, choose a file) and returns the dialog's result code
// without a modal loop. The file dialogs of the record files are built here too.
#include "core/trmark.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace kolvera::ui {

// Runs a modal dialog; returns QDialog::Accepted or QDialog::Rejected.
using DialogRunner = std::function<int(QDialog&)>;
int runDialog(QDialog& dialog);
// Installs `runner` (an empty function restores the real modal loop); returns the old one.
DialogRunner setDialogRunner(DialogRunner runner);

// The filter of the record-file dialogs (shown translated, context "RecordFiles").
inline constexpr const char* kRecordFileFilter =
    QT_TRANSLATE_NOOP("RecordFiles", "Dane Kolvera (*.csv)");

// A record file to read or to write, chosen in a file dialog (a QFileDialog run through
// runDialog) with `caption`; an empty string when the user cancels. The dialogs start in
// fileDialogFolder() and remember the folder chosen. A file to write gets the extension
// .csv when it is typed without one.
QString askOpenRecordPath(QWidget* parent, const QString& caption);
QString askSaveRecordPath(QWidget* parent, const QString& caption);

// The name a record-file save dialog offers first (shown translated, context
// "RecordFiles": "data.csv" in English). Run data and studies are offered under other
// names, so that a record file is not overwritten with chart data by mistake.
inline constexpr const char* kRecordFileName = QT_TRANSLATE_NOOP("RecordFiles", "dane.csv");

// Where every file dialog of the program starts (record files, the results window's and
// the parameter window's saves, the teacher's kit): the folder of the last file or folder
// chosen in any of them, remembered between starts (programSettings(), key
// "files/lastFolder"); while none is remembered, or it no longer exists, the documents
// folder, else (no such folder) the home folder.
QString fileDialogFolder();
// Remembers the folder of `chosen`, a file's path (its folder) or, with `isFolder`, a
// folder. An empty path changes nothing.
void rememberFileDialogChoice(const QString& chosen, bool isFolder = false);
// Forgets the folder (the next dialog starts as the first one did).
void forgetFileDialogFolder();

} // namespace kolvera::ui
