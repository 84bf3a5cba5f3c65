/*
 * Writes a set of files into a folder in two passes, creating the folder if needed. The first pass
 * stores each file under a hidden .part name and the second moves it onto its target, so a failure
 * while writing, such as a full disk, leaves the old files untouched. The list staged links the
 * passes: its entry k belongs to files[k], and abandon() uses it to clear up before the error goes
 * on to the caller.
 */
#include "core/folderwrite.h"

#include "core/errors.h"
#include "core/filewrite.h"
#include "core/platform.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kolvera {

namespace {

// Runs while another error is on its way, so neither a failed removal nor a path that cannot be
// converted may replace it.
void removeQuietly(const std::string& path) {
    std::error_code ec;
    try {
        std::filesystem::remove(platform::fsPath(path), ec);
    } catch (const std::system_error&) {
    }
}

[[noreturn]] void refuseFile(const std::string& path, const platform::SystemFailure& failure,
                             TextLookup lookup) {
    throw KolveraError(fillArgs(
        lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można zapisać pliku „%1”: %2")),
        {path, systemErrorText(failure, lookup)}));
}

} // namespace

std::string pathInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    const char last = folder.back();
    // "out" and "a.csv" give "out/a.csv"; "out/" gets no second slash.
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

void writeFilesWhole(const std::string& folder, const std::vector<NamedFile>& files,
                     TextLookup lookup) {
    namespace fs = std::filesystem;
    bool made = false;
    std::error_code ec;
    try {
        const fs::path dir = platform::fsPath(folder.empty() ? std::string(".") : folder);
        const fs::file_status status = fs::status(dir, ec);
        if (!fs::exists(status)) {
            // Makes one level only, so the parent must exist; made records that this call created
            // the folder and may remove it again.
            made = fs::create_directory(dir, ec);
            if (ec)
                throw KolveraError(fillArgs(
                    lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można utworzyć folderu „%1”: %2")),
                    {folder, systemErrorText(platform::failureOf(ec), lookup)}));
        } else if (!fs::is_directory(status)) {
            throw KolveraError(fillArgs(
                lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można utworzyć folderu „%1”: %2")),
                {folder, systemErrorText(ENOTDIR, lookup)}));
        }
    } catch (const std::system_error& e) {
        throw KolveraError(fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można utworzyć folderu „%1”: %2")),
            {folder, systemErrorText(platform::failureOf(e.code()), lookup)}));
    }

    std::vector<std::string> staged;
    const auto abandon = [&] {
        for (const std::string& p : staged)
            removeQuietly(p);
        if (made) {
            std::error_code ignored;
            // Removes only an empty folder, so one that already received a moved file stays.
            fs::remove(platform::fsPath(folder), ignored);
        }
    };
    try {
        for (const NamedFile& f : files) {
            const std::string target = pathInFolder(folder, f.name);
            if (const auto refused = platform::checkReplaceable(target))
                refuseFile(target, *refused, lookup);
            const std::string part = pathInFolder(folder, "." + f.name + ".part");
            // Noted before the write, so that the clean-up also covers a part file whose writing
            // failed.
            staged.push_back(part);
            // A refusal names the target the user asked for, not the hidden file.
            if (const auto failure = platform::replaceFileWhole(part, f.bytes))
                refuseFile(target, *failure, lookup);
        }
        for (std::size_t k = 0; k < files.size(); ++k) {
            const std::string target = pathInFolder(folder, files[k].name);
            if (const auto failure = platform::moveReplacing(staged[k], target))
                refuseFile(target, *failure, lookup);
        }
    } catch (...) {
        abandon();
        throw;
    }
}

} // namespace kolvera
