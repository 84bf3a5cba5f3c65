// Whole-or-nothing writes through the platform seam (core/platform.h), from one source on
// Linux and on Windows (scripts/windows.sh runs it under Wine): a new file and a replace
// over an old one leave the target alone in its folder; a read-only target, a missing
// folder and a folder in the target's place are refused with the same words on both
// systems, leaving the old file and nothing else; Polish letters in the names of the file
// and of its folder reach the disk as themselves.
#include "core/errors.h"
#include "core/filewrite.h"
#include "core/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kolvera {
namespace {

namespace fs = std::filesystem;

// The UTF-8 text of a path, as the program holds paths.
std::string utf8Of(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

class WholeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kolvera-wholewrite-" + std::to_string(std::random_device{}()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Windows deletes no read-only file: give the write permission back first.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(dir);
    }

    // `name` (UTF-8) in the test's folder, as the program would name it.
    std::string in(const std::string& name) const { return utf8Of(dir) + "/" + name; }

    static std::string contents(const std::string& utf8) {
        std::ifstream in(platform::fsPath(utf8), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const std::string& utf8, const std::string& bytes) {
        std::ofstream(platform::fsPath(utf8), std::ios::binary) << bytes;
    }
    // Every name in a folder (UTF-8), hidden ones too.
    static std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(utf8Of(e.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
    // The message of a refused write, or "" when it was written.
    static std::string refusal(const std::string& path, const std::string& bytes) {
        try {
            writeFileWhole(path, bytes);
        } catch (const KolveraError& e) {
            return e.what();
        }
        return "";
    }

    fs::path dir;
};

// A large text whose every line differs, so a lost or repeated piece shows; "\r\n" and
// "\n" both, so a system that changed line ends would show too.
std::string manyLines(int count) {
    std::string s;
    for (int k = 0; k < count; ++k)
        s += "wiersz " + std::to_string(k) + ";" + std::to_string(k * 7919 % 1000) +
             (k % 2 ? "\r\n" : "\n");
    return s;
}

// A new file, and replaces over old files longer and shorter than the new bytes, down to
// no bytes at all: the target holds exactly the new bytes and is alone in its folder.
TEST_F(WholeWrite, NewFileAndReplaceLeaveTheTargetAlone) {
    struct Case {
        const char* what;
        std::optional<std::string> old;
        std::string bytes;
    };
    const Case cases[] = {
        {"a new file", std::nullopt, manyLines(20000)},
        {"a longer file over a short one", "stara zawartość\n", manyLines(5000)},
        {"a short file over a long one", manyLines(20000), "krótka\r\n"},
        {"nothing over something", "stara\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = in("dane.csv");
        fs::remove(platform::fsPath(target));
        if (c.old)
            put(target, *c.old);
        EXPECT_EQ(refusal(target, c.bytes), "");
        EXPECT_EQ(contents(target), c.bytes);
        EXPECT_EQ(entries(dir), std::vector<std::string>{"dane.csv"});
    }
}

// What the system refuses leaves the old file (or nothing) and no temporary file, and
// the message names the path and the reason in the same words on both systems.
TEST_F(WholeWrite, RefusalsLeaveTheOldFile) {
    // A file the user marked read-only (Windows: the read-only attribute; POSIX: no write
    // permission), refused even though its folder would let a rename replace it.
    const std::string readOnly = in("chroniony.csv");
    put(readOnly, "stara zawartość\n");
    fs::permissions(platform::fsPath(readOnly),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // A folder where the file should be.
    const std::string folder = in("folder.csv");
    fs::create_directory(platform::fsPath(folder));
    const std::vector<std::string> before = entries(dir);
    struct Case {
        const char* what;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"a read-only target", readOnly, "brak uprawnień"},
        {"a missing folder", in("nie ma/dane.csv"), "nie ma takiego pliku ani folderu"},
        {"a folder in the target's place", folder, "to jest folder, a nie plik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.path, manyLines(3000)),
                  "Nie można zapisać pliku „" + c.path + "”: " + c.reason);
        EXPECT_EQ(entries(dir), before);
    }
    EXPECT_EQ(contents(readOnly), "stara zawartość\n");
    const fs::perms kept = fs::status(platform::fsPath(readOnly)).permissions();
    EXPECT_EQ(kept & fs::perms::owner_write, fs::perms::none);
    EXPECT_TRUE(fs::is_empty(platform::fsPath(folder)));
}

// Polish letters in the folder's and the file's names, none of which the Windows code
// page 1252 has (ą, ł, ś, ż, ź, ć, ń, ę): written, replaced and listed under exactly that
// name; a name the system's 8-bit code page had mangled would show as another entry.
TEST_F(WholeWrite, PolishNamesOfTheFileAndItsFolder) {
    const std::string folderName = "Ćwiczenia żółte ąę";
    const std::string fileName = "wariant źdźbło Łódź ń.csv";
    const std::string folder = in(folderName);
    fs::create_directory(platform::fsPath(folder));
    const std::string target = folder + "/" + fileName;
    for (const std::string& bytes : {manyLines(100), std::string("druga wersja\n")}) {
        EXPECT_EQ(refusal(target, bytes), "");
        EXPECT_EQ(contents(target), bytes);
        EXPECT_EQ(entries(platform::fsPath(folder)), std::vector<std::string>{fileName});
    }
    EXPECT_EQ(entries(dir), std::vector<std::string>{folderName});
}

} // namespace
} // namespace kolvera
