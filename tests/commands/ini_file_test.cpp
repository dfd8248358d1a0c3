/*
 * Checks reading and writing one integer key in INI data, first on plain strings and then in a
 * file on disk. The string tests walk tables of input and expected result, and the write table
 * also feeds its output back to the reader. The disk tests share a fixture that supplies a fresh
 * directory and the path of an INI file in it, which does not exist until something is written
 * there. A write returns an optional message, and an empty optional means success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "commands/ini_file.h"

namespace orvan {
namespace {

// Letter case, spaces, CRLF and a leading byte order mark do not matter. The whole value must
// parse and fit int32_t: 7x and 2147483648 give nothing, while -2147483648 is INT32_MIN. Leading
// zeros do not count as overflow, so the long hex value reads as 8. The first match wins, so 6, 7
// and 8 in turn give 6.
TEST(IniRead, ValuesAndTheirFallbacks) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"[Level]\nNumber=7\n", 7},
        {"[level]\r\nnumber = 6 \r\n", 6},
        {"\xEF\xBB\xBF[Level]\nNumber=5", 5},
        {"[Level]\nNumber=0x9\n", 9},
        {"[Level]\nNumber=0X0a\n", 10},
        {"[Level]\nNumber=-3\n", -3},
        {"[Level]\nNumber=seven\n", std::nullopt},
        {"[Level]\nNumber=7x\n", std::nullopt},
        {"[Level]\nNumber=\n", std::nullopt},
        {"[Level]\nNumber=99999999999\n", std::nullopt},
        {"[Level]\nNumber=0000000000000007\n", 7},
        {"[Level]\nNumber=0x00000000000000008\n", 8},
        {"[Level]\nNumber=0x100000000\n", std::nullopt},
        {"[Level]\nNumber=2147483648\n", std::nullopt},
        {"[Level]\nNumber=-2147483648\n", INT32_MIN},
        {"[Other]\nNumber=7\n", std::nullopt},
        {"Number=7\n[Level]\n", std::nullopt},
        {"[Level]\n;Number=7\n", std::nullopt},
        {"[Level]\nNumber=6\nNumber=7\n[Level]\nNumber=8\n", 6},
        {"", std::nullopt},
        {"\x00\x01\xff", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadIniInteger(c.text, "Level", "Number"), c.value) << c.text;
}

// A new key goes right under its section header, ahead of Other=1, and a new section goes at the
// end, after a line break if the last line lacks one. A replaced line keeps its key spelling, the
// spaces around the equals sign and its CRLF, but loses the space after the value.
TEST(IniWrite, ChangesOnlyTheOneValue) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[Level]\nNumber=5\n"},
        {"[Level]\nNumber=7\n", "[Level]\nNumber=5\n"},
        {"; mine\r\n[Sound]\r\nOn=1\r\n[LEVEL]\r\nnumber = 7 \r\nOther=x\r\n",
         "; mine\r\n[Sound]\r\nOn=1\r\n[LEVEL]\r\nnumber = 5\r\nOther=x\r\n"},
        {"[Sound]\nOn=1", "[Sound]\nOn=1\n[Level]\nNumber=5\n"},
        {"[Level]\nOther=1\n[Next]\n", "[Level]\nNumber=5\nOther=1\n[Next]\n"},
        {"[Level]", "[Level]\nNumber=5\n"},
    };
    for (const auto& c : cases) {
        const std::string written = WriteIniInteger(c.before, "Level", "Number", 5);
        EXPECT_EQ(written, c.after) << c.before;
        EXPECT_EQ(ReadIniInteger(written, "Level", "Number"), 5);
    }
}

class IniFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("orvan-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The directory name can repeat between runs, so leftovers of a run that stopped early are
        // cleared first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = dir / "Dudude.ini";
    }
    void TearDown() override {
        std::error_code ec;
        // Removing entries needs write access to their directory; the error_code overloads keep a
        // failed cleanup from throwing.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::string Contents() {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the test reads it.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::filesystem::path dir;
    std::filesystem::path path;
};

TEST_F(IniFileOnDisk, MissingFileReadsDefaultAndIsCreatedOnWrite) {
    IniFile file(path);
    EXPECT_EQ(file.ReadInteger("Level", "Number", 4), 4);
    EXPECT_EQ(file.WriteInteger("Level", "Number", 4), std::nullopt);
    EXPECT_EQ(Contents(), "[Level]\nNumber=4\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "Dudude.ini.tmp"));
}

TEST_F(IniFileOnDisk, WriteKeepsTheRestOfTheFile) {
    Write("# notes\n[Level]\nNumber=7\n[Other]\nKey=1\n");
    IniFile file(path);
    EXPECT_EQ(file.ReadInteger("Level", "Number", 4), 7);
    EXPECT_EQ(file.WriteInteger("Level", "Number", 5), std::nullopt);
    EXPECT_EQ(Contents(), "# notes\n[Level]\nNumber=5\n[Other]\nKey=1\n");
}

TEST_F(IniFileOnDisk, WritesThroughALink) {
    const auto real = dir / "real.ini";
    std::ofstream(real, std::ios::binary) << "[Level]\nNumber=7\n";
    std::filesystem::create_symlink(real, path);
    IniFile file(path);
    EXPECT_EQ(file.WriteInteger("Level", "Number", 6), std::nullopt);
    // A write that replaced the path itself would leave a regular file here.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(file.ReadInteger("Level", "Number", 4), 6);
}

TEST_F(IniFileOnDisk, FailedWritesReportThePathAndKeepTheOldFile) {
    // A directory where the file should be.
    std::filesystem::create_directory(path);
    IniFile file(path);
    EXPECT_EQ(file.ReadInteger("Level", "Number", 4), 4);
    EXPECT_EQ(file.WriteInteger("Level", "Number", 5), "Unable to write to " + path.string());
    // The empty directory occupies the file's name and has to go before Write can create the file.
    std::filesystem::remove(path);

    // A file marked read-only: refused, unless it already holds the value.
    Write("[Level]\nNumber=7\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_TRUE(file.WriteInteger("Level", "Number", 5).has_value());
    EXPECT_EQ(file.WriteInteger("Level", "Number", 7), std::nullopt);
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Contents(), "[Level]\nNumber=7\n");

    // A directory that does not exist.
    IniFile nowhere(dir / "missing" / "Dudude.ini");
    EXPECT_EQ(nowhere.ReadInteger("Level", "Number", 4), 4);
    EXPECT_TRUE(nowhere.WriteInteger("Level", "Number", 4).has_value());
}

}  // namespace
}  // namespace orvan
