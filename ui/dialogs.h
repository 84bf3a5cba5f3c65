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
// the user's documents folder and then in the folder of the last file chosen, while the
// program runs. A file to write gets the extension .csv when it is typed without one.
QString askOpenRecordPath(QWidget* parent, const QString& caption);
QString askSaveRecordPath(QWidget* parent, const QString& caption);

// The name a record-file save dialog offers first.
inline constexpr const char* kRecordFileName = "dane.csv";

// Where the next record-file dialog starts: the folder of the last file chosen, else the
// documents folder, else (no such folder) the home folder.
QString recordFolder();
// Forgets the last folder (the next dialog starts as the first one did).
void forgetRecordFolder();

} // namespace kolvera::ui
