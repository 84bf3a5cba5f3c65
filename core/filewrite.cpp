#include "core/filewrite.h"

#include "core/errors.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvera {

void writeFileWhole(const std::string& path, std::string_view bytes, TextLookup lookup) {
    namespace fs = std::filesystem;
    const auto fail = [&path, lookup](const std::string& reason) {
        throw KolveraError(fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można zapisać pliku „%1”: %2")),
            {path, reason}));
    };
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        fail(systemErrorText(errno, lookup));
    // The new file gets the mode of the one it replaces, or what the umask allows.
    struct stat st {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size() && error == 0) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    if (error == 0 && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        fail(systemErrorText(error, lookup));
    }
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
    case ENOSPC:
    case EDQUOT:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "brak miejsca na dysku"));
    case EFBIG:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "plik przekroczył dopuszczalny rozmiar"));
    case ENAMETOOLONG:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "za długa nazwa pliku"));
    case EAGAIN:
        return lookup(
            QT_TRANSLATE_NOOP("Kolvera", "system nie ma wolnych zasobów (wątków lub pamięci)"));
    case ENOMEM:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "brak pamięci"));
    default:
        return std::strerror(error);
    }
}

} // namespace kolvera
