/*
 * Asks the user where a result file should go and writes CSV tables, other text and reports there.
 * askSaveTarget turns the kind of file into a dialog, then into a path and a format; the save
 * functions take a path and hand saveWhole a callback that fills the device. Nothing is kept here
 * between calls, so the caller carries the chosen target from one step to the next.
 */
#include "results/resultfiles.h"

#include "results/chartactions.h"
#include "analysis/runtable.h"
#include "ui/dialogs.h"
#include "ui/savefile.h"
#include "ui/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <string>

namespace kolvera::ui {

namespace {

// The dialogs' texts in the interface's language; the tables below are marked.
struct ResultFiles {
    // The context of tr() here must match the "ResultFiles" given to QT_TRANSLATE_NOOP below;
    // otherwise the lookup finds no translation and shows the Polish source text.
    Q_DECLARE_TR_FUNCTIONS(ResultFiles)
};

// The filter is the untranslated source text, and the extension has no dot.
struct FileType {
    const char* filter;
    const char* extension;
    ChartFileFormat format;
};

// A CSV table has no chart format, so Png only fills the field.
const FileType kDataType{QT_TRANSLATE_NOOP("ResultFiles", "Arkusz kalkulacyjny CSV (*.csv)"), "csv",
                         ChartFileFormat::Png};
// The first entry is the default: it gives the dialog's initial suffix and the type used when no
// filter matches.
const FileType kChartTypes[] = {
    {QT_TRANSLATE_NOOP("ResultFiles", "Obraz PNG (*.png)"), "png", ChartFileFormat::Png},
    {QT_TRANSLATE_NOOP("ResultFiles", "Rysunek SVG (*.svg)"), "svg", ChartFileFormat::Svg},
    {QT_TRANSLATE_NOOP("ResultFiles", "Dokument PDF (*.pdf)"), "pdf", ChartFileFormat::Pdf}};
const FileType kReportType{QT_TRANSLATE_NOOP("ResultFiles", "Dokument PDF (*.pdf)"), "pdf",
                           ChartFileFormat::Pdf};

QString filterText(const FileType& t) {
    return ResultFiles::tr(t.filter);
}

// askSaveTarget takes front() of the result, so each kind must give at least one type.
std::vector<FileType> typesOf(ResultFileKind kind) {
    switch (kind) {
    case ResultFileKind::Data:
        return {kDataType};
    case ResultFileKind::Chart:
        return {std::begin(kChartTypes), std::end(kChartTypes)};
    case ResultFileKind::Report:
        return {kReportType};
    case ResultFileKind::Study:
        return {kDataType};
    }
    return {};
}

} // namespace

std::optional<SaveTarget> askSaveTarget(QWidget* parent, ResultFileKind kind) {
    static const char* const names[] = {"SaveDialog1", "SaveDialog2", "SaveDialog3", "SaveDialog4"};
    static const char* const captions[] = {QT_TRANSLATE_NOOP("ResultFiles", "Zapisz dane"),
                                           QT_TRANSLATE_NOOP("ResultFiles", "Zapisz wykres"),
                                           QT_TRANSLATE_NOOP("ResultFiles", "Zapisz raport"),
                                           QT_TRANSLATE_NOOP("ResultFiles", "Zapisz badanie")};
    // The file name offered first, in the interface's language; never the record files'
    // "dane.csv", which a run's data saved by mistake would overwrite.
    static const char* const fileNames[] = {QT_TRANSLATE_NOOP("ResultFiles", "przebieg.csv"),
                                            QT_TRANSLATE_NOOP("ResultFiles", "wykres.png"),
                                            QT_TRANSLATE_NOOP("ResultFiles", "raport.pdf"),
                                            QT_TRANSLATE_NOOP("ResultFiles", "badanie.csv")};
    // The kind's value indexes all three arrays, so their order must follow the enum: Chart is 1
    // and gives "SaveDialog2" and "wykres.png".
    const auto k = static_cast<std::size_t>(kind);
    const std::vector<FileType> types = typesOf(kind);

    QFileDialog dialog(parent, ResultFiles::tr(captions[k]));
    dialog.setObjectName(QLatin1String(names[k]));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& t : types)
        filters << filterText(t);
    dialog.setNameFilters(filters);
    dialog.setDirectory(fileDialogFolder());
    dialog.selectFile(ResultFiles::tr(fileNames[k]));
    dialog.setDefaultSuffix(QString::fromLatin1(types.front().extension));
    // Keeps the suffix in step with the filter while the dialog is open. The captured references
    // stay valid because the connection ends with the dialog, which is destroyed before types.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        for (const FileType& t : types)
            if (filter == filterText(t))
                dialog.setDefaultSuffix(QString::fromLatin1(t.extension));
    });
    if (runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    // The type is recognised by its translated filter text, the same string that was offered.
    const FileType* type = &types.front();
    for (const FileType& t : types)
        if (dialog.selectedNameFilter() == filterText(t))
            type = &t;
    SaveTarget target;
    target.path = dialog.selectedFiles().front();
    target.format = type->format;
    const QString extension = QString::fromLatin1(type->extension);
    // Only the part after the last dot counts, in any letter case: with PNG chosen, "wykres.PNG"
    // stays, while "wykres.v2" becomes "wykres.v2.png".
    if (QFileInfo(target.path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        target.path += QLatin1Char('.') + extension;
    rememberFileDialogChoice(target.path);
    return target;
}

void saveRunData(const QString& path, Scenario s, const ResultArrays& r, int steps, double dt) {
    // The table is complete before saveWhole is called, so an exception while building it comes
    // before any writing.
    const std::string table = runTableCsv(s, r, steps, dt);
    saveWhole(path, [&](QIODevice& device) {
        device.write(table.data(), static_cast<qint64>(table.size()));
    });
}

void saveTextFile(const QString& path, const std::string& text) {
    saveWhole(path, [&](QIODevice& device) {
        device.write(text.data(), static_cast<qint64>(text.size()));
    });
}

void saveReportFile(const QString& path, const std::vector<ReportRecord>& records,
                    const ReportOptions& options) {
    // The report is written straight to the device rather than first built as a string.
    saveWhole(path, [&](QIODevice& device) { writeReport(device, records, options); });
}

} // namespace kolvera::ui
