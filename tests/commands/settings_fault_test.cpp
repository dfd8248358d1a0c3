// The settings file under faults: a file or directory that cannot be written,
// a directory that is missing or in the file's place, a full disk. Whatever
// happens, the game starts, each failed write (at start-up, New game and a
// level choice) is shown once, and the old file is never truncated or
// half-written.
//
// Root ignores permission bits, so the permission cases run in a child process
// that has given up root (as user "nobody") when the tests run as root.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "commands/game.h"
#include "commands/ini_file.h"
#include "commands/recording_screen.h"

namespace orvan {
namespace {

namespace fs = std::filesystem;

// A value that reads as 6 but is written back as "6", so every start-up writes.
constexpr std::string_view kStoredText =
    "; the player's choices\n[Level]\nNumber=0x6\n[Other]\nKey=1\n";

std::optional<std::string> ReadBytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Starts a game on the settings file, then runs New game; returns what went
// wrong, empty when nothing did. `level` is the level the game must apply.
// With `temporaryMayExist` a temporary file was there before and may stay.
std::string StartAndRestart(const fs::path& path, int32_t level, Control levelItem,
                            bool temporaryMayExist = false) {
    const std::optional<std::string> before = ReadBytes(path);
    const std::string message = "Unable to write to " + path.string();
    RecordingScreen screen;
    IniFile settings(path);
    Game game(screen, settings);
    game.StartUp();

    std::string problems;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) problems += what + "; ";
    };
    auto expectOldFileKept = [&](const char* when) {
        expect(ReadBytes(path) == before, std::string("the file changed ") + when);
        expect(temporaryMayExist || !fs::exists(fs::path(path.string() + ".tmp")),
               std::string("a temporary file is left ") + when);
    };
    const GameState& g = game.state();
    expect(screen.errors().size() == 1,
           "start-up showed " + std::to_string(screen.errors().size()) + " errors");
    expect(!screen.errors().empty() && screen.errors().front() == message, "start-up error text");
    expect(g.levelNumber == level && screen.checked(levelItem),
           "level " + std::to_string(g.levelNumber));
    expect(g.board[44] == kComputer && g.board[45] == kPlayer && g.moveNumber == 0,
           "start position");
    expect(screen.CellsShowing(kImageDot).size() == 4, "legal-move dots");
    expectOldFileKept("at start-up");

    game.newgame();
    expect(screen.errors().size() == 2,
           "New game showed " + std::to_string(screen.errors().size() - 1) + " errors");
    expect(g.setupMode == 0 && g.moveNumber == 0 && g.computerDiscs == 2, "New game's position");
    expectOldFileKept("after New game");

    // Grand Master is neither of the levels these files hold, so it is written.
    game.Orvan1Click();
    expect(screen.errors().size() == 3,
           "choosing a level showed " + std::to_string(screen.errors().size() - 2) + " errors");
    expect(g.levelNumber == 7 && screen.checked(Control::Orvan1), "the chosen level");
    expectOldFileKept("after choosing a level");
    return problems;
}

class SettingsFaults : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvan-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        chmod(dir_.c_str(), 0755);  // reachable by an unprivileged child
    }
    void TearDown() override {
        if (mounted_) umount2(mounted_->c_str(), MNT_DETACH);
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    // Runs `body` in a child process; its result string comes back through a
    // pipe. With `unprivileged` the child first becomes "nobody" if it is root,
    // so that permission bits apply to it.
    std::string InChild(const std::function<std::string()>& body, bool unprivileged) {
        const passwd* nobody = getpwnam("nobody");
        if (unprivileged && geteuid() == 0) {
            if (nobody == nullptr) return "no user nobody";
            std::error_code ec;
            for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
                if (lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
                    return "cannot give " + entry.path().string() + " to nobody";
            if (chown(dir_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
                return "cannot give the directory to nobody";
        }
        int fds[2];
        if (pipe(fds) != 0) return "no pipe";
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            std::string result;
            if (unprivileged && geteuid() == 0 &&
                (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
                result = "could not become nobody";
            else
                result = body();
            if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
            _exit(0);
        }
        close(fds[1]);
        std::string result;
        char buffer[512];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
            result.append(buffer, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += "child ended abnormally";
        return result;
    }

    fs::path dir_;
    std::optional<fs::path> mounted_;
};

TEST_F(SettingsFaults, ReadOnlyFileIsKept) {
    const fs::path file = dir_ / "Dudude.ini";
    WriteBytes(file, kStoredText);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(StartAndRestart(file, 6, Control::Gmaster1), "");
}

// A level choice that leaves the stored value as it is writes nothing, so a
// read-only file holding it gives no error; another level is refused.
TEST_F(SettingsFaults, ChoosingTheStoredLevelWritesNothing) {
    const fs::path file = dir_ / "Dudude.ini";
    const std::string text = "[Level]\nNumber=7\n";
    WriteBytes(file, text);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RecordingScreen screen;
    IniFile settings(file);
    Game game(screen, settings);
    game.StartUp();
    game.Orvan1Click();
    EXPECT_TRUE(screen.errors().empty());
    game.master();
    ASSERT_EQ(screen.errors().size(), 1u);
    EXPECT_EQ(screen.errors().front(), "Unable to write to " + file.string());
    EXPECT_EQ(game.state().levelNumber, 5);
    EXPECT_EQ(ReadBytes(file), text);
}

// A level choice stores the level: the next start begins with it.
TEST_F(SettingsFaults, ChosenLevelIsThereAtTheNextStart) {
    const fs::path file = dir_ / "Dudude.ini";
    {
        RecordingScreen screen;
        IniFile settings(file);
        Game game(screen, settings);
        game.StartUp();
        game.Orvan1Click();
        EXPECT_TRUE(screen.errors().empty());
    }
    RecordingScreen screen;
    IniFile settings(file);
    Game game(screen, settings);
    game.StartUp();
    EXPECT_EQ(game.state().levelNumber, 7);
    EXPECT_TRUE(screen.checked(Control::Orvan1));
    EXPECT_EQ(ReadBytes(file), "[Level]\nNumber=7\n");
}

TEST_F(SettingsFaults, ReadOnlyDirectoryKeepsTheFile) {
    const fs::path file = dir_ / "Dudude.ini";
    WriteBytes(file, kStoredText);
    // As "nobody" when run as root: root would write into the directory anyway.
    EXPECT_EQ(InChild(
                  [&] {
                      fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec |
                                                fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
                      return StartAndRestart(file, 6, Control::Gmaster1);
                  },
                  true),
              "");
}

TEST_F(SettingsFaults, MissingDirectoryGivesTheDefaultLevel) {
    const fs::path file = dir_ / "missing" / "Dudude.ini";
    EXPECT_EQ(StartAndRestart(file, 4, Control::Candidatemaster1), "");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(SettingsFaults, DirectoryInPlaceOfTheFileIsLeftAlone) {
    const fs::path file = dir_ / "Dudude.ini";
    fs::create_directory(file);
    WriteBytes(file / "inside", "x");
    EXPECT_EQ(StartAndRestart(file, 4, Control::Candidatemaster1), "");
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(ReadBytes(file / "inside"), "x");
}

TEST_F(SettingsFaults, DirectoryInPlaceOfTheTemporaryFile) {
    const fs::path file = dir_ / "Dudude.ini";
    WriteBytes(file, kStoredText);
    fs::create_directory(dir_ / "Dudude.ini.tmp");
    EXPECT_EQ(StartAndRestart(file, 6, Control::Gmaster1, true), "");
    EXPECT_TRUE(fs::is_directory(dir_ / "Dudude.ini.tmp"));
}

// A file that exists but cannot be read: the read error must not escape as an
// exception (it once ended start-up); the level falls back to the default and
// the file is not replaced. /proc/self/mem is a regular file whose first page
// refuses every read.
TEST_F(SettingsFaults, UnreadableFileGivesTheDefaultLevel) {
    const fs::path file = "/proc/self/mem";
    const int fd = open(file.c_str(), O_RDONLY);
    char byte;
    const bool refuses = fd >= 0 && read(fd, &byte, 1) < 0;
    if (fd >= 0) close(fd);
    if (!refuses) GTEST_SKIP() << "no file here refuses reads";
    RecordingScreen screen;
    IniFile settings(file);
    Game game(screen, settings);
    ASSERT_NO_THROW(game.StartUp());
    EXPECT_EQ(game.state().levelNumber, 4);
    EXPECT_TRUE(screen.checked(Control::Candidatemaster1));
    ASSERT_EQ(screen.errors().size(), 1u);
    EXPECT_EQ(screen.errors().front(), "Unable to write to /proc/self/mem");
    ASSERT_NO_THROW(game.newgame());
    EXPECT_EQ(screen.errors().size(), 2u);
}

// The new text cannot be written in full: the file-size limit stops the write
// part way, as a full disk would.
TEST_F(SettingsFaults, WriteCutShortKeepsTheOldFile) {
    const fs::path file = dir_ / "Dudude.ini";
    std::string text(kStoredText);
    text.append(4000, ';').append("\n");
    WriteBytes(file, text);
    EXPECT_EQ(InChild(
                  [&] {
                      std::signal(SIGXFSZ, SIG_IGN);
                      const rlimit limit{1000, 1000};
                      if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                          return std::string("no file-size limit");
                      return StartAndRestart(file, 6, Control::Gmaster1);
                  },
                  false),
              "");
    EXPECT_EQ(ReadBytes(file), text);
}

// A real full disk: a small memory file system filled to the last byte.
TEST_F(SettingsFaults, FullDiskKeepsTheOldFile) {
    const fs::path mountPoint = dir_ / "disk";
    fs::create_directory(mountPoint);
    if (mount("orvan-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    mounted_ = mountPoint;
    const fs::path file = mountPoint / "Dudude.ini";
    WriteBytes(file, kStoredText);
    {
        // Fill every remaining block.
        const int fd = open((mountPoint / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'x');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        while (write(fd, block.data(), 1) > 0) {
        }
        close(fd);
    }
    EXPECT_EQ(StartAndRestart(file, 6, Control::Gmaster1), "");
    EXPECT_EQ(ReadBytes(file), std::string(kStoredText));
}

}  // namespace
}  // namespace orvan
