// The platform seam (core/platform.h) on POSIX systems: paths are bytes, UTF-8 by
// convention, and go to the system calls as they are.
#include "core/platform.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvera::platform {

SystemFailure failureOf(const std::error_code& code) {
    // On POSIX the system's error codes are errno values in both categories.
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        return {code.value(), {}};
    return {0, code.message()};
}

std::optional<SystemFailure> replaceFileWhole(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return SystemFailure{ENOENT, {}};
    // The replaced file's mode, or what the umask allows for a new one. A read-only target
    // is refused even where the folder would let us rename over it (and for root, whom
    // access() lets write anything, when nobody has the write permission).
    mode_t mode = 0;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return SystemFailure{EISDIR, {}};
        if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
            return SystemFailure{EACCES, {}};
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The temporary file: ".<name>.XXXXXX" in the target's folder, so the rename stays on
    // one file system and is a single step.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return SystemFailure{errno, {}};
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
        return SystemFailure{error, {}};
    }
    return std::nullopt;
}

std::optional<SystemFailure> checkReplaceable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<SystemFailure>(SystemFailure{errno, {}});
    if (S_ISDIR(st.st_mode))
        return SystemFailure{EISDIR, {}};
    if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        return SystemFailure{EACCES, {}};
    return std::nullopt;
}

std::optional<SystemFailure> moveReplacing(const std::string& from, const std::string& to) {
    if (const auto refused = checkReplaceable(to))
        return refused;
    if (::rename(from.c_str(), to.c_str()) != 0)
        return SystemFailure{errno, {}};
    return std::nullopt;
}

std::filesystem::path fsPath(std::string_view utf8) {
    return std::filesystem::path(std::string(utf8));
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string executablePath() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

bool pathExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

void* openModule(const std::string& path, std::string& error) {
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        error = why ? why : "unknown error";
    }
    return module;
}

void* moduleFunction(void* module, const char* name) {
    return ::dlsym(module, name);
}

std::string moduleFileName(const std::string& baseName) {
    return baseName + ".so";
}

void useBinaryStandardStreams() {}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

} // namespace kolvera::platform
