// orvan-engine: the game library from the command line.
//   perft D                       leaf count of the game tree D plies deep
//   analyze                       search the position lines read from stdin
//   play level=L seed=S [switch] [record]  one whole headless game, event by
//                                 event; with `record`, then as GGF and transcript
//   bench [fast]                  whole games at every level, with timings, then
//                                 the same games with the straightforward search
#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/analyze_line.h"
#include "cli/headless_game.h"
#include "engine/perft.h"
#include "commands/levels.h"
#include "game/rules.h"

namespace {

using namespace orvan;

constexpr const char* kUsage =
    "usage: orvan-engine perft DEPTH | analyze | play level=L seed=S [switch] [record] | bench [fast]";

int Usage() {
    std::fprintf(stderr, "%s\n", kUsage);
    return 2;
}

template <typename T>
bool ParseNumber(std::string_view text, T* value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

int RunPerft(int argc, char** argv) {
    int depth = 0;
    if (argc != 3 || !ParseNumber(std::string_view(argv[2]), &depth) || depth < 0 || depth > 20)
        return Usage();
    auto g = std::make_unique<GameState>();
    ResetBoard(*g, false);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t leaves = Perft(*g, kPlayer, depth);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu\n", static_cast<unsigned long long>(leaves));
    std::printf("%.0f positions/s (%.3f s)\n", seconds > 0 ? leaves / seconds : 0.0, seconds);
    return 0;
}

int RunAnalyze() {
    auto g = std::make_unique<GameState>();
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string out = AnalyzeLineOutput(*g, line);
        if (!out.empty()) std::cout << out << '\n' << std::flush;
    }
    return 0;
}

int RunPlay(int argc, char** argv) {
    PlayOptions options;
    bool haveLevel = false;
    bool haveSeed = false;
    bool printRecord = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "switch") {
            options.switchColors = true;
        } else if (arg == "record") {
            printRecord = true;
        } else if (arg.substr(0, 6) == "level=") {
            haveLevel = ParseNumber(arg.substr(6), &options.level) && FindLevel(options.level);
            if (!haveLevel) return Usage();
        } else if (arg.substr(0, 5) == "seed=") {
            haveSeed = ParseNumber(arg.substr(5), &options.seed);
            if (!haveSeed) return Usage();
        } else {
            return Usage();
        }
    }
    if (!haveLevel || !haveSeed) return Usage();
    const PlayedGame game = PlayGame(options);
    for (const std::string& line : game.lines) std::cout << line << '\n';
    if (printRecord) std::cout << game.record << '\n' << game.transcript << '\n';
    return 0;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The games of one level as the bench plays them: every seed, with and
// without Switch colors, all with one search.
struct LevelRun {
    int games = 0;
    int turns = 0;
    double total = 0;
    double slowest = 0;
    int slowestMove = 0;
    double cpuTotal = 0;
    double cpuSlowest = 0;
    int cpuSlowestMove = 0;
    int64_t probes = 0;
    std::vector<std::string> lines;  // every game's events, to compare the searches
};

LevelRun PlayLevel(int32_t level, bool referenceSearch) {
    LevelRun run;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        for (const bool switchColors : {false, true}) {
            const PlayedGame game = PlayGame({level, seed, switchColors, referenceSearch});
            ++run.games;
            run.lines.insert(run.lines.end(), game.lines.begin(), game.lines.end());
            for (const ComputerTurnRecord& turn : game.turns) {
                run.total += turn.milliseconds;
                run.probes += turn.probes;
                ++run.turns;
                if (turn.milliseconds > run.slowest) {
                    run.slowest = turn.milliseconds;
                    run.slowestMove = turn.moveNumber;
                }
                run.cpuTotal += turn.cpuMilliseconds;
                if (turn.cpuMilliseconds > run.cpuSlowest) {
                    run.cpuSlowest = turn.cpuMilliseconds;
                    run.cpuSlowestMove = turn.moveNumber;
                }
            }
        }
    }
    return run;
}

std::string SlowestText(double milliseconds, int moveNumber) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms @%d", milliseconds, moveNumber);
    return text;
}
std::string SlowestText(const LevelRun& run) { return SlowestText(run.slowest, run.slowestMove); }

double PerSecond(int64_t count, double milliseconds) {
    return milliseconds > 0 ? count / (milliseconds / 1000.0) : 0.0;
}

// `bench`: the games as the program plays them, then the same games with the
// straightforward search, side by side. `bench fast` leaves out the comparison.
int RunBench(bool compare) {
    LevelRun fast[std::size(kLevels)];
    std::printf("%-8s %6s %6s %10s %14s %14s\n", "level", "games", "turns", "total ms",
                "slowest", "probes/s");
    for (size_t i = 0; i < std::size(kLevels); ++i) {
        const LevelRun& run = fast[i] = PlayLevel(kLevels[i].number, false);
        std::printf("%-8d %6d %6d %10.1f %14s %14.0f\n", kLevels[i].number, run.games, run.turns,
                    run.total, SlowestText(run).c_str(), PerSecond(run.probes, run.total));
    }
    std::printf("peak memory: %ld KiB\n", PeakMemoryKiB());
    if (!compare) return 0;

    // Clock time, then processor time, which a busy machine disturbs less.
    std::printf("\nstraightforward search against the fast one, same games:\n");
    std::printf("%-6s %6s %12s %10s %7s %16s %12s %10s %7s %16s %13s %6s\n", "level", "turns",
                "reference ms", "fast ms", "ratio", "slowest fast", "ref cpu ms", "fast cpu",
                "ratio", "slowest cpu", "fast nodes/s", "agree");
    double referenceTotal = 0;
    double fastTotal = 0;
    double referenceCpu = 0;
    double fastCpu = 0;
    bool allAgree = true;
    for (size_t i = 0; i < std::size(kLevels); ++i) {
        const LevelRun reference = PlayLevel(kLevels[i].number, true);
        const LevelRun& run = fast[i];
        const bool agree = reference.lines == run.lines;
        allAgree = allAgree && agree;
        referenceTotal += reference.total;
        fastTotal += run.total;
        referenceCpu += reference.cpuTotal;
        fastCpu += run.cpuTotal;
        std::printf("%-6d %6d %12.1f %10.1f %7.1f %16s %12.1f %10.1f %7.1f %16s %13.0f %6s\n",
                    kLevels[i].number, run.turns, reference.total, run.total,
                    run.total > 0 ? reference.total / run.total : 0.0, SlowestText(run).c_str(),
                    reference.cpuTotal, run.cpuTotal,
                    run.cpuTotal > 0 ? reference.cpuTotal / run.cpuTotal : 0.0,
                    SlowestText(run.cpuSlowest, run.cpuSlowestMove).c_str(),
                    PerSecond(run.probes, run.cpuTotal), agree ? "yes" : "NO");
    }
    std::printf("%-6s %6s %12.1f %10.1f %7.1f %16s %12.1f %10.1f %7.1f\n", "all", "",
                referenceTotal, fastTotal, fastTotal > 0 ? referenceTotal / fastTotal : 0.0, "",
                referenceCpu, fastCpu, fastCpu > 0 ? referenceCpu / fastCpu : 0.0);
    return allAgree ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    if (command == "perft") return RunPerft(argc, argv);
    if (command == "analyze" && argc == 2) return RunAnalyze();
    if (command == "play") return RunPlay(argc, argv);
    if (command == "bench" && argc == 2) return RunBench(true);
    if (command == "bench" && argc == 3 && std::string_view(argv[2]) == "fast") return RunBench(false);
    return Usage();
}
