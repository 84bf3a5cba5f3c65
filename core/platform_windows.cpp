// The platform seam (core/platform.h) on Windows: the program's UTF-8 paths become UTF-16
// at every system call (the "W" functions), so names with Polish letters work whatever
// the system's 8-bit code page; the system's UTF-16 comes back as UTF-8.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include "core/platform.h"

#include <windows.h>

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

namespace kolvera::platform {

namespace {

// UTF-8 -> UTF-16; false for text that is not valid UTF-8.
bool toWide(std::string_view utf8, std::wstring& wide) {
    wide.clear();
    if (utf8.empty())
        return true;
    if (utf8.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (n <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(n));
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), n) == n;
}

// UTF-16 -> UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string toUtf8(std::wstring_view wide) {
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX))
        return {};
    const int size = static_cast<int>(wide.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

// The system's own words for an error code, in the language of the system, without the
// line break FormatMessage ends them with.
std::string systemWords(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words = n > 0 && text ? std::wstring(text, n) : std::wstring();
    if (text)
        ::LocalFree(text);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                              words.back() == L' ' || words.back() == L'.'))
        words.pop_back();
    if (words.empty())
        return "Windows error " + std::to_string(code);
    return toUtf8(words);
}

// A Windows error code as the errno value of the same refusal, so the user reads the
// same reason as on Linux; codes with no such twin keep the system's words.
SystemFailure failureOfWindows(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
        return {ENOENT, {}};
    case ERROR_DIRECTORY:
        return {ENOTDIR, {}};
    case ERROR_ACCESS_DENIED:
        return {EACCES, {}};
    case ERROR_WRITE_PROTECT:
        return {EROFS, {}};
    case ERROR_SHARING_VIOLATION: // open in another program (a spreadsheet, say)
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return {EBUSY, {}};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {ENOSPC, {}};
    case ERROR_FILE_TOO_LARGE:
        return {EFBIG, {}};
    case ERROR_FILENAME_EXCED_RANGE:
        return {ENAMETOOLONG, {}};
    case ERROR_INVALID_NAME: // a character Windows does not allow in a name (: * ? " < > |)
        return {EILSEQ, {}};
    default:
        return {0, systemWords(code)};
    }
}

SystemFailure lastFailure() {
    return failureOfWindows(::GetLastError());
}

} // namespace

SystemFailure failureOf(const std::error_code& code) {
    if (code.category() == std::generic_category())
        return {code.value(), {}};
    if (code.category() == std::system_category())
        return failureOfWindows(static_cast<DWORD>(code.value()));
    return {0, code.message()};
}

std::optional<SystemFailure> replaceFileWhole(const std::string& path, std::string_view bytes) {
    std::wstring target;
    if (!toWide(path, target))
        return SystemFailure{EILSEQ, {}};
    if (target.empty())
        return SystemFailure{ENOENT, {}};
    // A folder or a read-only file in the target's place is refused before anything is
    // made (MoveFileExW would refuse both too, after the temporary file was written).
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return SystemFailure{EISDIR, {}};
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return SystemFailure{EACCES, {}};
    }
    // The temporary file ".<name>.XXXXXX" beside the target (both separators count; "C:x"
    // is the name x in the current folder of drive C).
    const std::size_t cut = target.find_last_of(L"\\/:");
    const std::wstring folder = cut == std::wstring::npos ? std::wstring() : target.substr(0, cut + 1);
    const std::wstring name = cut == std::wstring::npos ? target : target.substr(cut + 1);
    std::random_device seed;
    std::minstd_rand random(seed() ^ ::GetCurrentProcessId() ^
                            static_cast<unsigned>(::GetTickCount64()));
    constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder + L"." + name + L".";
        for (int k = 0; k < 6; ++k)
            temp += kLetters[random() % (sizeof kLetters / sizeof kLetters[0] - 1)];
        // CREATE_NEW: never opens a file someone else made under that name.
        file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
                return failureOfWindows(code);
        }
    }
    if (file == INVALID_HANDLE_VALUE)
        return failureOfWindows(ERROR_FILE_EXISTS);
    std::optional<SystemFailure> failure;
    std::size_t done = 0;
    while (done < bytes.size() && !failure) {
        // WriteFile takes at most a DWORD of bytes at a time.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            failure = lastFailure();
        else
            done += written;
    }
    if (!failure && !::FlushFileBuffers(file))
        failure = lastFailure();
    if (!::CloseHandle(file) && !failure)
        failure = lastFailure();
    // One step, the way rename is on POSIX; write-through: the call returns only when the
    // move is on the disk.
    if (!failure &&
        !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = lastFailure();
    if (failure)
        ::DeleteFileW(temp.c_str());
    return failure;
}

std::optional<SystemFailure> checkReplaceable(const std::string& path) {
    std::wstring target;
    if (!toWide(path, target))
        return SystemFailure{EILSEQ, {}};
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        return failureOfWindows(code);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return SystemFailure{EISDIR, {}};
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return SystemFailure{EACCES, {}};
    return std::nullopt;
}

std::optional<SystemFailure> moveReplacing(const std::string& from, const std::string& to) {
    if (const auto refused = checkReplaceable(to))
        return refused;
    std::wstring source, target;
    if (!toWide(from, source) || !toWide(to, target))
        return SystemFailure{EILSEQ, {}};
    if (!::MoveFileExW(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastFailure();
    return std::nullopt;
}

std::filesystem::path fsPath(std::string_view utf8) {
    std::wstring wide;
    if (!toWide(utf8, wide))
        throw std::system_error(EILSEQ, std::generic_category());
    return std::filesystem::path(wide);
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t cut = path.find_last_of("/\\:");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string executablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size())
            return toUtf8(std::wstring_view(buffer.data(), n));
        if (buffer.size() >= 32768) // the longest path Windows has
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

bool pathExists(const std::string& path) {
    std::wstring wide;
    return toWide(path, wide) && ::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void* openModule(const std::string& path, std::string& error) {
    std::wstring wide;
    if (!toWide(path, wide)) {
        error = "the path is not valid UTF-8";
        return nullptr;
    }
    // The module's own folder is searched first for the libraries it needs (Qt's, beside it
    // after windeployqt), whatever the program's current folder.
    HMODULE module = ::LoadLibraryExW(wide.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module)
        error = systemWords(::GetLastError());
    return reinterpret_cast<void*>(module);
}

void* moduleFunction(void* module, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

std::string moduleFileName(const std::string& baseName) {
    return baseName + ".dll";
}

void useBinaryStandardStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) // the 8-bit arguments are better than none
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::vector<std::string> args;
    for (int k = 1; k < count; ++k)
        args.push_back(toUtf8(wide[k]));
    ::LocalFree(wide);
    return args;
}

} // namespace kolvera::platform
