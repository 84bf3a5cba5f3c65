// Several files written into one folder as one piece (core/folderwrite.h), from one
// source on Linux and under Wine: all files land and nothing else stays beside them; a
// refusal of any one file (read-only, a folder in its place) leaves every old file as it
// was and no hidden file behind; a missing folder is made, and removed again when the
// writing is refused.
#include "core/errors.h"
#include "core/folderwrite.h"
#include "core/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace kolvera {
namespace {

namespace fs = std::filesystem;

std::string utf8Of(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

class FolderWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kolvera-folderwrite-" + std::to_string(std::random_device{}()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        for (const auto& e : fs::recursive_directory_iterator(dir))
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(dir);
    }

    std::string folder(const std::string& name = {}) const {
        return name.empty() ? utf8Of(dir) : utf8Of(dir) + "/" + name;
    }
    static std::string contents(const std::string& utf8) {
        std::ifstream in(platform::fsPath(utf8), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const std::string& utf8, const std::string& bytes) {
        std::ofstream(platform::fsPath(utf8), std::ios::binary) << bytes;
    }
    static std::vector<std::string> entries(const std::string& utf8) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(platform::fsPath(utf8)))
            names.push_back(utf8Of(e.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    const std::vector<NamedFile> files{{"warianty.csv", "rekordy\r\n"},
                                       {"karty.pdf", std::string(100000, 'p')},
                                       {"klucz.csv", "klucz\r\n"}};
    fs::path dir;
};

TEST_F(FolderWrite, AllFilesAndNothingElse) {
    put(folder("klucz.csv"), "stary klucz");
    writeFilesWhole(folder(), files);
    EXPECT_EQ(entries(folder()), (std::vector<std::string>{"karty.pdf", "klucz.csv", "warianty.csv"}));
    for (const NamedFile& f : files)
        EXPECT_EQ(contents(folder(f.name)), f.bytes);
}

TEST_F(FolderWrite, MakesAMissingFolder) {
    const std::string target = folder("zestaw jesień");
    writeFilesWhole(target, files);
    EXPECT_EQ(entries(target).size(), 3u);
}

// A refusal of the last file leaves the first two as they were (old ones kept, new ones
// not made) and no hidden file.
TEST_F(FolderWrite, OneRefusalWritesNothing) {
    put(folder("warianty.csv"), "stare rekordy");
    fs::create_directory(dir / "klucz.csv");
    try {
        writeFilesWhole(folder(), files);
        FAIL() << "written";
    } catch (const KolveraError& e) {
        EXPECT_NE(std::string(e.what()).find("klucz.csv"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("to jest folder, a nie plik"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(entries(folder()), (std::vector<std::string>{"klucz.csv", "warianty.csv"}));
    EXPECT_EQ(contents(folder("warianty.csv")), "stare rekordy");

    fs::remove(dir / "klucz.csv");
    put(folder("klucz.csv"), "chroniony");
    fs::permissions(dir / "klucz.csv", fs::perms::owner_write | fs::perms::group_write |
                                           fs::perms::others_write,
                    fs::perm_options::remove);
    try {
        writeFilesWhole(folder(), files);
        FAIL() << "written";
    } catch (const KolveraError& e) {
        EXPECT_NE(std::string(e.what()).find("brak uprawnień"), std::string::npos) << e.what();
    }
    EXPECT_EQ(entries(folder()), (std::vector<std::string>{"klucz.csv", "warianty.csv"}));
    EXPECT_EQ(contents(folder("klucz.csv")), "chroniony");
    EXPECT_EQ(contents(folder("warianty.csv")), "stare rekordy");
}

TEST_F(FolderWrite, AFolderMadeForARefusedWriteIsRemoved) {
    const std::string target = folder("nowy");
    std::vector<NamedFile> bad = files;
    bad.push_back({"", "no name"}); // the folder itself in a file's place
    EXPECT_THROW(writeFilesWhole(target, bad), KolveraError);
    EXPECT_FALSE(fs::exists(dir / "nowy"));
    EXPECT_THROW(writeFilesWhole(folder("brak/nowy"), files), KolveraError);
    EXPECT_TRUE(entries(folder()).empty());
}

} // namespace
} // namespace kolvera
