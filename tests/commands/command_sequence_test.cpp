// Random command sequences over every handler, checked after every command.
//
// Each profile's sequences run in a child process, so that a sanitizer report,
// a crash or a hung command ends only the child: the parent then replays the
// seed it died on, shrinks the list to the shortest that still ends the same
// way, and fails with the seed and that list. A broken invariant is shrunk the
// same way and reported likewise.
//
// Environment:
//   ORVAN_LONG_TESTS=1             twenty times as many sequences
//   ORVAN_SEQUENCE_COUNT=N         sequences per profile
//   ORVAN_SEQUENCE_FIRST_SEED=N    first seed of the runs (default 1)
//   ORVAN_SEQUENCE_SEED=N          run only this seed (with ORVAN_SEQUENCE_PROFILE=
//                                  light|endgame|full) and print its shortest form
//   ORVAN_COMMAND_TIMEOUT_SECONDS  a command running longer counts as hung (300)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "tests/sequence_driver.h"
#include "tests/test_support.h"

namespace orvan::testing {
namespace {

// Exit codes of the child processes besides 0 (all well).
constexpr int kInvariantBroken = 10;
constexpr int kHung = 11;

std::optional<long long> EnvNumber(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::atoll(text);
}

std::optional<Profile> ProfileNamed(std::string_view name) {
    for (Profile p : {Profile::Light, Profile::Endgame, Profile::Full})
        if (ProfileName(p) == name) return p;
    return std::nullopt;
}

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// Runs `body` in a child process with a pipe to the parent; collects what the
// child writes and returns its exit code, or 128 + the signal that ended it.
// A quiet child's error output is discarded.
int InChild(const std::function<int(int fd)>& body, std::string* output, bool quiet = false) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
        }
        const int code = body(fds[1]);
        std::fflush(nullptr);
        _exit(code);
    }
    close(fds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        output->append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string HowItEnded(int code) {
    if (code == kInvariantBroken) return "breaks an invariant";
    if (code == kHung) return "hangs";
    if (code > 128) return "dies of signal " + std::to_string(code - 128);
    return "exits with code " + std::to_string(code);
}

// The run in progress, for the watchdog.
struct CurrentRun {
    std::mutex mutex;
    std::vector<Command> commands;
    std::atomic<int64_t> commandStartMs{0};  // 0 while no command runs
};
CurrentRun& Current() {
    static CurrentRun run;
    return run;
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ends the (child) process when a command does not return: a computer turn
// that never finishes, instead of a test runner's timeout without a seed.
class Watchdog {
public:
    Watchdog() : limitMs_(1000 * EnvNumber("ORVAN_COMMAND_TIMEOUT_SECONDS").value_or(300)) {
        thread_ = std::thread([this] { Watch(); });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; })) {
            const int64_t start = Current().commandStartMs.load();
            if (start != 0 && NowMs() - start > limitMs_) {
                std::lock_guard runLock(Current().mutex);
                std::fprintf(stderr, "*** a command did not return; the list so far:\n%s\n",
                             Describe(Current().commands).c_str());
                std::fflush(nullptr);
                _exit(kHung);
            }
        }
    }

    int64_t limitMs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// The states a sequence may reach, to show what the runs cover, and their
// names in the figures.
enum Milestone { kResult, kPassShown, kComputerPassed, kConfirmed, kBelowZero, kBeyondHistory };
constexpr const char* kMilestoneNames[] = {
    "a result",         "PASS shown",          "computer passed",
    "set-up confirmed", "move number below 0", "above 61"};
constexpr size_t kMilestones = std::size(kMilestoneNames);

// What one sequence reached.
struct Reached {
    long searches = 0;
    std::array<bool, kMilestones> milestones{};

    void Note(const Session& session, const Command& c) {
        const GameState& g = session.state();
        const std::string& over = session.view().caption(Control::lblover);
        milestones[kResult] |=
            over == "orvan wins " || over == "you win    " || over == "it's a draw";
        milestones[kPassShown] |= session.view().visible(Control::btnpass);
        milestones[kComputerPassed] |= g.computerPassed == 1;
        milestones[kConfirmed] |= c.op == Op::White || c.op == Op::Black;
        milestones[kBelowZero] |= g.moveNumber < 0;
        milestones[kBeyondHistory] |= g.moveNumber >= kHistorySlots;
        searches = session.searches();
    }
};

// Generates and runs one sequence: the failure, if any, and the commands run.
// `onCommand` sees each command before it runs.
std::optional<Failure> RunSeed(uint64_t seed, Profile profile, std::vector<Command>* commands,
                               Reached* reached = nullptr,
                               const std::function<void(const Command&)>& onCommand = {}) {
    CurrentRun& run = Current();
    {
        std::lock_guard lock(run.mutex);
        run.commands.clear();
    }
    Generator generator(seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(profile), profile);
    Session session;
    std::optional<Failure> failure;
    if (auto broken = session.Check()) failure = Failure{0, broken->first, broken->second};
    for (size_t i = 0; !failure && i < generator.length(); ++i) {
        const Command c = generator.Next(session);
        {
            std::lock_guard lock(run.mutex);
            run.commands.push_back(c);
        }
        if (onCommand) onCommand(c);
        run.commandStartMs = NowMs();
        try {
            session.Apply(c);
        } catch (const std::exception& e) {
            failure = Failure{i, "exception", e.what()};
        }
        run.commandStartMs = 0;
        if (auto broken = session.Check(); !failure && broken)
            failure = Failure{i, broken->first, broken->second};
        if (reached != nullptr) reached->Note(session, c);
    }
    *commands = run.commands;
    return failure;
}

std::string Report(uint64_t seed, Profile profile, const std::string& how,
                   const std::vector<Command>& shortest) {
    std::string text = "seed " + std::to_string(seed) + ", profile " +
                       std::string(ProfileName(profile)) + ": " + how;
    if (!shortest.empty())
        text += "\nshortest list (" + std::to_string(shortest.size()) + " commands):\n  " +
                Describe(shortest);
    return text + "\nreplay: ORVAN_SEQUENCE_SEED=" + std::to_string(seed) +
           " ORVAN_SEQUENCE_PROFILE=" + std::string(ProfileName(profile));
}

// Replays a seed in a child; when it crashes, shrinks it in children too,
// keeping each shorter list that ends the same way. nullopt when it passes.
std::optional<std::string> ShrinkCrash(uint64_t seed, Profile profile) {
    std::string streamed;
    const int outcome = InChild(
        [&](int fd) {
            Watchdog watchdog;
            std::vector<Command> commands;
            return RunSeed(seed, profile, &commands, nullptr,
                           [fd](const Command& c) { WriteAll(fd, Describe(c) + ";"); })
                       ? kInvariantBroken
                       : 0;
        },
        &streamed);
    if (outcome == 0) return std::nullopt;
    std::vector<Command> shortest = ParseCommands(streamed);
    if (outcome != kHung) {
        auto endsLikeThis = [&](const std::vector<Command>& candidate) {
            std::string ignored;
            return InChild([&](int) { return Replay(candidate) ? kInvariantBroken : 0; }, &ignored,
                           true) == outcome;
        };
        for (size_t chunk = std::max<size_t>(shortest.size() / 2, 1);; chunk /= 2) {
            for (size_t start = 0; start < shortest.size();) {
                std::vector<Command> candidate = shortest;
                candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                                candidate.begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(start + chunk, candidate.size())));
                if (endsLikeThis(candidate))
                    shortest = std::move(candidate);
                else
                    start += chunk;
            }
            if (chunk == 1) break;
        }
    }
    return Report(seed, profile, HowItEnded(outcome), shortest);
}

struct RunFigures {
    long sequences = 0;
    long commands = 0;
    long searches = 0;
    struct {
        double seconds = 0;
        uint64_t seed = 0;
    } slowest;                                 // the sequence that took longest
    std::array<long, kMilestones> reaching{};  // sequences that reached each milestone

    void Add(const Reached& r) {
        searches += r.searches;
        for (size_t m = 0; m < kMilestones; ++m) reaching[m] += r.milestones[m];
    }
};

void RunMany(Profile profile, long count) {
    const uint64_t first =
        static_cast<uint64_t>(EnvNumber("ORVAN_SEQUENCE_FIRST_SEED").value_or(1));
    std::string childOutput;
    const int outcome = InChild(
        [&](int fd) {
            Watchdog watchdog;
            RunFigures figures;
            const auto start = std::chrono::steady_clock::now();
            for (long i = 0; i < count; ++i) {
                const uint64_t seed = first + static_cast<uint64_t>(i);
                WriteAll(fd, "seed " + std::to_string(seed) + "\n");
                std::vector<Command> commands;
                Reached reached;
                const auto sequenceStart = std::chrono::steady_clock::now();
                const std::optional<Failure> failure = RunSeed(seed, profile, &commands, &reached);
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - sequenceStart)
                        .count();
                ++figures.sequences;
                figures.commands += static_cast<long>(commands.size());
                figures.Add(reached);
                if (seconds > figures.slowest.seconds) figures.slowest = {seconds, seed};
                if (failure) {
                    const std::vector<Command> shortest = Shrink(commands, *failure);
                    const std::optional<Failure> again = Replay(shortest);
                    WriteAll(
                        fd, "failure " + Report(seed, profile,
                                                failure->check + " after command " +
                                                    std::to_string(failure->index + 1) + " (" +
                                                    (again ? again->detail : failure->detail) + ")",
                                                shortest));
                    return kInvariantBroken;
                }
            }
            std::printf(
                "[ figures  ] profile %s: %ld sequences, %ld commands, %ld computer searches, "
                "%.1f s (slowest: seed %llu, %.2f s)\n",
                std::string(ProfileName(profile)).c_str(), figures.sequences, figures.commands,
                figures.searches,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                static_cast<unsigned long long>(figures.slowest.seed), figures.slowest.seconds);
            std::string reaching = "[ figures  ] sequences reaching:";
            for (size_t m = 0; m < kMilestones; ++m)
                reaching += std::string(m ? ", " : " ") + kMilestoneNames[m] + " " +
                            std::to_string(figures.reaching[m]);
            std::printf("%s\n", reaching.c_str());
            return 0;
        },
        &childOutput);
    if (outcome == 0) return;
    if (outcome == kInvariantBroken) {
        const size_t at = childOutput.find("failure ");
        ADD_FAILURE() << (at == std::string::npos ? childOutput : childOutput.substr(at + 8));
        return;
    }
    const size_t at = childOutput.rfind("seed ");
    ASSERT_NE(at, std::string::npos)
        << "the run " << HowItEnded(outcome) << " before its first sequence";
    const uint64_t seed = std::stoull(childOutput.substr(at + 5));
    if (outcome == kHung) {
        // Replaying would hang again; the child printed the list before it ended.
        ADD_FAILURE() << Report(seed, profile,
                                "a command did not return (its list is printed above)", {});
        return;
    }
    const std::optional<std::string> report = ShrinkCrash(seed, profile);
    ADD_FAILURE() << "the run " << HowItEnded(outcome) << " at "
                  << report.value_or("seed " + std::to_string(seed) +
                                     ", which passes when replayed alone");
}

// ORVAN_SEQUENCE_COUNT overrides the number of sequences of every profile.
long Count(long ci, long longRun) {
    return static_cast<long>(EnvNumber("ORVAN_SEQUENCE_COUNT").value_or(LongRun() ? longRun : ci));
}

// Long games at the two shallow levels.
TEST(CommandSequences, LightLevels) { RunMany(Profile::Light, Count(3000, 60000)); }

// Boards filled by hand, then played out at any level.
TEST(CommandSequences, EndgamesSetUpByHand) { RunMany(Profile::Endgame, Count(600, 12000)); }

// Every level searching for real.
TEST(CommandSequences, EveryLevel) { RunMany(Profile::Full, Count(250, 5000)); }

TEST(CommandSequences, ReplayOneSeed) {
    const std::optional<long long> seed = EnvNumber("ORVAN_SEQUENCE_SEED");
    if (!seed)
        GTEST_SKIP() << "set ORVAN_SEQUENCE_SEED (and ORVAN_SEQUENCE_PROFILE) to replay a seed";
    const char* profileText = std::getenv("ORVAN_SEQUENCE_PROFILE");
    const std::optional<Profile> profile = ProfileNamed(profileText ? profileText : "light");
    ASSERT_TRUE(profile) << "unknown profile";
    const std::optional<std::string> report = ShrinkCrash(static_cast<uint64_t>(*seed), *profile);
    if (report) {
        ADD_FAILURE() << *report;
        return;
    }
    std::vector<Command> commands;
    RunSeed(static_cast<uint64_t>(*seed), *profile, &commands);
    std::printf("seed %lld passes (%zu commands):\n  %s\n", *seed, commands.size(),
                Describe(commands).c_str());
}

// Sequences that once broke an invariant or crashed, and the extremes the
// random runs reach only rarely, replayed exactly.
struct Regression {
    const char* name;
    std::vector<Command> commands;
};

// Setup-mode presses on every square of the board, column by column.
std::vector<Command> PressEverySquare() {
    std::vector<Command> commands;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            commands.push_back({Op::Click, SquareLeft(c) + 8, SquareTop(r) + 12});
    return commands;
}

std::vector<Command> Join(std::initializer_list<std::vector<Command>> parts) {
    std::vector<Command> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Command> Repeat(const std::vector<Command>& part, int times) {
    std::vector<Command> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Regression> Regressions() {
    const std::vector<Command> clearBoard =
        Join({ParseCommands("level 8; setup; putnothing"), PressEverySquare()});
    const std::vector<Command> fillBoard =
        Join({ParseCommands("level 8; setup; putblack"), PressEverySquare()});
    return {
        // Every disc removed: move number -4, the computer has nothing to play.
        {"empty board confirmed",
         Join({clearBoard, ParseCommands("white; takeback; start; forward; end; force pass")})},
        // One disc each: the confirmed position asks for slot -1.
        {"two discs confirmed",
         Join({clearBoard, ParseCommands("putwhite; click 250 30; putblack; click 300 30; black; "
                                         "click 250 80; takeback; forward")})},
        // A full board confirmed again and again: slots far above 61.
        {"full board confirmed seventy times",
         Join({fillBoard, Repeat(ParseCommands("setup; white; force black"), 70),
               ParseCommands("takeback; start; end; forward")})},
        // Navigation into slots nothing was ever recorded in.
        {"never-recorded slots",
         Join({ParseCommands("setup; putwhite; click 250 30; click 250 80; click 250 130; white; "
                             "start; takeback; forward; end; setup; putnothing"),
               PressEverySquare(), ParseCommands("setup; forward; takeback; click 400 200")})},
        // Presses at the limits of int, around the window and on the frame.
        {"presses far off the board",
         ParseCommands("click -2147483648 -2147483648; click 2147483647 2147483647; click 239 400; "
                       "click 624 15; click 145 100; click -48 -33; setup; click -2147483648 100; "
                       "click 624 200; click 300 -32; setup")},
    };
}

TEST(CommandSequences, Regressions) {
    for (const Regression& r : Regressions()) {
        const std::optional<Failure> failure = Replay(r.commands);
        EXPECT_FALSE(failure) << r.name << ": " << failure->check << " after command "
                              << failure->index + 1 << " (" << failure->detail << ")";
    }
}

// The driver itself: a seed always gives the same list, and a printed list
// reads back as the same commands.
TEST(CommandSequences, SeedsReplayAndListsReadBack) {
    std::vector<Command> first, second;
    RunSeed(42, Profile::Light, &first);
    RunSeed(42, Profile::Light, &second);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Describe(first), Describe(second));
    EXPECT_EQ(Describe(ParseCommands(Describe(first))), Describe(first));
}

}  // namespace
}  // namespace orvan::testing
