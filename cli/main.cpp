// orvan-engine: the game library from the command line.
//   perft D                       leaf count of the game tree D plies deep
//   analyze                       search the position lines read from stdin
//   play level=L seed=S [switch]  one whole headless game, event by event
//   bench                         whole games at every level, with timings
#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "cli/analyze_line.h"
#include "cli/headless_game.h"
#include "engine/perft.h"
#include "game/levels.h"
#include "game/rules.h"

namespace {

using namespace orvan;

constexpr const char* kUsage =
    "usage: orvan-engine perft DEPTH | analyze | play level=L seed=S [switch] | bench";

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
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "switch") {
            options.switchColors = true;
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
    return 0;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int RunBench() {
    std::printf("%-8s %6s %6s %10s %14s %14s\n", "level", "games", "turns", "total ms",
                "slowest", "probes/s");
    for (const Level& level : kLevels) {
        double total = 0;
        double slowest = 0;
        int slowestMove = 0;
        int64_t probes = 0;
        int turns = 0;
        int games = 0;
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            for (const bool switchColors : {false, true}) {
                const PlayedGame game = PlayGame({level.number, seed, switchColors});
                ++games;
                for (const ComputerTurnRecord& turn : game.turns) {
                    total += turn.milliseconds;
                    probes += turn.probes;
                    ++turns;
                    if (turn.milliseconds > slowest) {
                        slowest = turn.milliseconds;
                        slowestMove = turn.moveNumber;
                    }
                }
            }
        }
        char slowestText[32];
        std::snprintf(slowestText, sizeof slowestText, "%.1f ms @%d", slowest, slowestMove);
        std::printf("%-8d %6d %6d %10.1f %14s %14.0f\n", level.number, games, turns, total,
                    slowestText, total > 0 ? probes / (total / 1000.0) : 0.0);
    }
    std::printf("peak memory: %ld KiB\n", PeakMemoryKiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    if (command == "perft") return RunPerft(argc, argv);
    if (command == "analyze" && argc == 2) return RunAnalyze();
    if (command == "play") return RunPlay(argc, argv);
    if (command == "bench" && argc == 2) return RunBench();
    return Usage();
}
