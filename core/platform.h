#pragma once
// What differs between the systems the program is built for: POSIX (Linux) and Windows.
// One implementation of each, core/platform_posix.cpp and core/platform_windows.cpp; the
// build takes the one of its system, so no other file needs to know which it runs on.
//
// Paths are UTF-8 everywhere in the program. The Windows implementation turns them into
// UTF-16 at its system calls (and the system's UTF-16 back into UTF-8), so a Polish file
// or folder name is the same name on both systems. Nothing here shows anything or throws
// for a refusal of the system: a refusal comes back as a SystemFailure, which the caller
// words for the user (core/filewrite.h).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kolvera::platform {

// Why the system refused. `error` is an errno value (ENOENT, EACCES, ENOSPC, ...) where
// one fits; the Windows implementation maps its own error codes onto them, so a refusal
// reads the same on both systems. When none fits, `error` is 0 and `words` holds the
// system's own description (UTF-8).
struct SystemFailure {
    int error = 0;
    std::string words;
};

// The refusal an error code of the standard library stands for (std::filesystem, streams).
SystemFailure failureOf(const std::error_code& code);

// Writes `bytes` to `path` whole or not at all: a new temporary file in the target's
// folder takes the bytes, is flushed to the disk and then put in place of the target in
// one step (POSIX: rename; Windows: MoveFileExW, replacing, write-through). The replaced
// file's mode is kept where the system has modes; a new file gets what the umask allows.
// A target marked read-only (no write permission for us or for anyone; on Windows the
// read-only attribute) is refused with EACCES, as a folder is with EISDIR: the program
// does not replace what its user has protected. On any failure the temporary file is
// removed and the target is as it was. Returns nothing on success.
std::optional<SystemFailure> replaceFileWhole(const std::string& path, std::string_view bytes);

// Whether replaceFileWhole or moveReplacing would put a file in the place of `path`:
// nothing when no file is there or a file we may replace is; EISDIR for a folder, EACCES
// for a read-only file (the same rule as replaceFileWhole's).
std::optional<SystemFailure> checkReplaceable(const std::string& path);

// Puts the file `from` in the place of `to` in one step (POSIX: rename; Windows:
// MoveFileExW, replacing, write-through); both in one folder. A `to` that
// checkReplaceable refuses is refused the same way and nothing moves.
std::optional<SystemFailure> moveReplacing(const std::string& from, const std::string& to);

// The standard library's path for a UTF-8 path. Throws std::system_error (EILSEQ) where
// the system needs another form and the text is not valid UTF-8.
std::filesystem::path fsPath(std::string_view utf8);

// The file name at the end of a path: after the last "/" (Windows: also after the last
// "\\" or a drive's ":"). A POSIX name may hold a backslash, so this is the system's.
std::string_view fileNameOf(std::string_view path);

// The full path of the running program's file (UTF-8); empty when the system does not say.
std::string executablePath();

// Whether a file (or folder) of that name exists.
bool pathExists(const std::string& path);

// A shared module (.so, .dll) opened for the rest of the run and never closed (Qt, which
// kolvera-sim's drawing module holds, does not support being unloaded). Returns the
// module, or nullptr with the system's reason in `error`.
void* openModule(const std::string& path, std::string& error);
// The address of the exported function `name` of an opened module, or nullptr.
void* moduleFunction(void* module, const char* name);
// The file name a shared module of that base name has on this system
// ("kolvera-sim-drawing" -> "kolvera-sim-drawing.so" or "kolvera-sim-drawing.dll").
std::string moduleFileName(const std::string& baseName);

// Standard output and standard error take the program's bytes as they are (Windows: binary
// mode, so no "\r" is added before a "\n"; POSIX: nothing to do). Call before any output.
void useBinaryStandardStreams();

// The program's arguments after its name, in UTF-8 (Windows: read from the UTF-16 command
// line, since `argv` holds them in the system's 8-bit code page, which has no room for
// every Polish letter).
std::vector<std::string> commandLineArguments(int argc, char** argv);

} // namespace kolvera::platform
