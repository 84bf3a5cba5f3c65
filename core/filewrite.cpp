/*
 * Puts failed file operations into words for the user. writeFileWhole leaves the writing to
 * platform::replaceFileWhole, whose result tests true only on failure, and wraps the reason in a
 * KolveraError naming the path. The reason comes from systemErrorText, which has its own wording
 * for common errno values and otherwise falls back on the system's text.
 */
#include "core/filewrite.h"

#include "core/errors.h"
#include "core/platform.h"

#include <cerrno>
#include <cstring>

namespace kolvera {

void writeFileWhole(const std::string& path, std::string_view bytes, TextLookup lookup) {
    if (const auto failure = platform::replaceFileWhole(path, bytes))
        throw KolveraError(fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można zapisać pliku „%1”: %2")),
            {path, systemErrorText(*failure, lookup)}));
}

std::string systemErrorText(int error, TextLookup lookup) {
    switch (error) {
    case ENOENT:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "nie ma takiego pliku ani folderu"));
    case ENOTDIR:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "część ścieżki nie jest folderem"));
    case EISDIR:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "to jest folder, a nie plik"));
    case EACCES:
    case EPERM:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "brak uprawnień"));
    case EROFS:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "system plików jest tylko do odczytu"));
    // A spent quota is told to the user as a full disk; not every system defines EDQUOT, hence the
    // guard.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "brak miejsca na dysku"));
    case EFBIG:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "plik przekroczył dopuszczalny rozmiar"));
    case ENAMETOOLONG:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "za długa nazwa pliku"));
    case EBUSY:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "plik jest używany przez inny program"));
    case EILSEQ:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "nazwa pliku zawiera niedozwolone znaki"));
    case EAGAIN:
        return lookup(
            QT_TRANSLATE_NOOP("Kolvera", "system nie ma wolnych zasobów (wątków lub pamięci)"));
    case ENOMEM:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "brak pamięci"));
    default:
        return std::strerror(error);
    }
}

// An errno of 0 means the failure carries no such code, so its own words are used as they are.
std::string systemErrorText(const platform::SystemFailure& failure, TextLookup lookup) {
    return failure.error != 0 ? systemErrorText(failure.error, lookup) : failure.words;
}

} // namespace kolvera
