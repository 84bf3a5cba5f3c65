// Whole-or-nothing writes on a real file system: the temporary file is made in the
// target's folder and renamed over the target (watched with inotify, so a temporary file
// made elsewhere or bytes written in place show), the old file's mode is kept, and a write
// the disk refuses half-way (the file size limit, which binds root too) leaves the old file
// and nothing else.
#include "core/errors.h"
#include "core/filewrite.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvera {
namespace {

namespace fs = std::filesystem;

class FileWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kolvera-filewrite-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Every name in the folder, hidden ones too.
    static std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        return names;
    }
    static mode_t modeOf(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    }

    fs::path dir;
};

// A large text whose every line differs, so a lost or repeated piece shows.
std::string manyLines(int count) {
    std::string s;
    for (int k = 0; k < count; ++k)
        s += "wiersz " + std::to_string(k) + ";" + std::to_string(k * 7919 % 1000) + "\r\n";
    return s;
}

// What happens in a folder while a file is written: the names created, modified, closed
// after writing, and moved in.
struct FolderEvents {
    std::vector<std::string> created, modified, closed, movedIn;
};

FolderEvents watchWrite(const fs::path& folder, const std::string& target,
                        const std::string& bytes) {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0) << std::strerror(errno);
    FolderEvents events;
    if (fd < 0)
        return events;
    EXPECT_GE(::inotify_add_watch(fd, folder.c_str(),
                                  IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
              0);
    writeFileWhole(target, bytes);
    alignas(inotify_event) std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        for (ssize_t p = 0; p < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer.data() + p);
            const std::string name = e->len ? e->name : "";
            if (e->mask & IN_CREATE)
                events.created.push_back(name);
            if (e->mask & IN_MODIFY)
                events.modified.push_back(name);
            if (e->mask & IN_CLOSE_WRITE)
                events.closed.push_back(name);
            if (e->mask & IN_MOVED_TO)
                events.movedIn.push_back(name);
            p += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    ::close(fd);
    return events;
}

// The new bytes are written to a file made beside the target and only then renamed to the
// target's name: the target itself is never created, opened for writing or written.
TEST_F(FileWrite, TemporaryFileBesideTheTargetIsRenamedOverIt) {
    if (const int probe = ::inotify_init1(IN_CLOEXEC); probe >= 0)
        ::close(probe);
    else
        GTEST_SKIP() << "no inotify here: " << std::strerror(errno);
    const std::string bytes = manyLines(20000); // several hundred kilobytes
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "replacing a file" : "a new file");
        const fs::path target = dir / "dane.csv";
        if (existed)
            put(target, "stara zawartość\n");
        const FolderEvents e = watchWrite(dir, target.string(), bytes);
        ASSERT_EQ(e.created.size(), 1u);
        const std::string temporary = e.created[0];
        EXPECT_NE(temporary, "dane.csv");
        EXPECT_FALSE(e.modified.empty());
        for (const std::string& name : e.modified)
            EXPECT_EQ(name, temporary);
        EXPECT_EQ(e.closed, std::vector<std::string>{temporary});
        EXPECT_EQ(e.movedIn, std::vector<std::string>{"dane.csv"});
        EXPECT_EQ(contents(target), bytes);
        EXPECT_EQ(entries(dir), std::vector<std::string>{"dane.csv"});
    }
}

// A folder on another file system than the system's temporary folder (a RAM disk): the
// save works there too, which it could not if the temporary file were made elsewhere.
TEST_F(FileWrite, WorksOnAnotherFileSystemThanTheTemporaryFolder) {
    const fs::path shm = "/dev/shm";
    struct stat a {
    }, b{};
    if (::stat(shm.c_str(), &a) != 0 || ::stat(dir.c_str(), &b) != 0 || a.st_dev == b.st_dev ||
        ::access(shm.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no writable folder on another file system than " << dir;
    const fs::path folder = shm / ("kolvera-filewrite-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path target = folder / "wariant.csv";
    put(target, "stara\n");
    const std::string bytes = manyLines(100);
    std::string error;
    try {
        writeFileWhole(target.string(), bytes);
    } catch (const KolveraError& e) {
        error = e.what();
    }
    const std::string written = contents(target);
    const std::vector<std::string> names = entries(folder);
    fs::remove_all(folder);
    EXPECT_EQ(error, "");
    EXPECT_EQ(written, bytes);
    EXPECT_EQ(names, std::vector<std::string>{"wariant.csv"});
}

// The replaced file keeps its mode (a shared 0640 file stays shared, not 0600); a new file
// gets what the umask allows.
TEST_F(FileWrite, ModeOfTheOldFileIsKept) {
    struct Case {
        bool existed;
        mode_t mode; // of the old file
        mode_t umask;
        mode_t expected;
    };
    const Case cases[] = {
        {true, 0640, 022, 0640}, {true, 0644, 077, 0644}, {true, 0604, 022, 0604},
        {true, 0660, 002, 0660}, {false, 0, 022, 0644},   {false, 0, 027, 0640},
        {false, 0, 002, 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.existed) + " " + std::to_string(c.mode) + " " +
                     std::to_string(c.umask));
        const fs::path target = dir / "tryb.csv";
        fs::remove(target);
        if (c.existed) {
            put(target, "stara\n");
            ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        }
        const mode_t saved = ::umask(c.umask);
        std::string error;
        try {
            writeFileWhole(target.string(), "nowa\n");
        } catch (const KolveraError& e) {
            error = e.what();
        }
        ::umask(saved);
        EXPECT_EQ(error, "");
        EXPECT_EQ(modeOf(target), c.expected);
        EXPECT_EQ(contents(target), "nowa\n");
        EXPECT_EQ(entries(dir).size(), 1u);
    }
}

// The disk takes part of the bytes and then refuses the rest (the file size limit, which
// binds root too): the old file keeps its contents, no temporary file is left, and the
// message names the path and the reason.
TEST_F(FileWrite, WriteRefusedHalfWayLeavesTheOldFile) {
    const fs::path target = dir / "stary.csv";
    const std::string old = "stara zawartość\n";
    const std::string bytes = manyLines(3000);
    struct Case {
        const char* what;
        rlim_t limit;
    };
    // Nothing written at all, one byte, and most of the file.
    const Case cases[] = {{"nothing fits", 0}, {"one byte fits", 1}, {"most fits", 40000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(bytes.size(), c.limit + 1000);
        put(target, old);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = c.limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string error;
        try {
            writeFileWhole(target.string(), bytes);
        } catch (const KolveraError& e) {
            error = e.what();
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(error, "Nie można zapisać pliku „" + target.string() +
                             "”: plik przekroczył dopuszczalny rozmiar");
        EXPECT_EQ(contents(target), old);
        EXPECT_EQ(entries(dir), std::vector<std::string>{"stary.csv"});
    }
}

} // namespace
} // namespace kolvera
