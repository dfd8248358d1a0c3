// `orvan-engine bench`: whole games and positions of real play, timed with
// the fast search and, to compare, with the straightforward one.
#include "cli/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cli/analyze_line.h"
#include "cli/gtp.h"
#include "cli/headless_game.h"
#include "cli/text.h"
#include "commands/levels.h"
#include "engine/computer_turn.h"

namespace orvan {

namespace {

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The turns' times of one clock, clock or processor: their sum and the
// slowest with its move number.
struct TurnTimes {
    double total = 0;
    double slowest = 0;
    int slowestMove = 0;

    void Add(double milliseconds, int moveNumber) {
        total += milliseconds;
        if (milliseconds > slowest) {
            slowest = milliseconds;
            slowestMove = moveNumber;
        }
    }
};

// The games of one level as the bench plays them: every seed, with and
// without Switch colors, all with one search.
struct LevelRun {
    int games = 0;
    int turns = 0;
    TurnTimes clock;
    TurnTimes cpu;
    int64_t probes = 0;
    std::vector<std::string> lines;  // every game's events, to compare the searches
};

LevelRun PlayLevel(int32_t level, bool referenceSearch, int32_t levelBefore = 0) {
    LevelRun run;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        for (const bool switchColors : {false, true}) {
            const PlayedGame game =
                PlayGame({level, seed, switchColors, referenceSearch, levelBefore});
            ++run.games;
            run.lines.insert(run.lines.end(), game.lines.begin(), game.lines.end());
            for (const ComputerTurnRecord& turn : game.turns) {
                run.clock.Add(turn.milliseconds, turn.moveNumber);
                run.cpu.Add(turn.cpuMilliseconds, turn.moveNumber);
                run.probes += turn.probes;
                ++run.turns;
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
std::string SlowestText(const TurnTimes& times) {
    return SlowestText(times.slowest, times.slowestMove);
}

double PerSecond(int64_t count, double milliseconds) {
    return milliseconds > 0 ? count / (milliseconds / 1000.0) : 0.0;
}

// Fun1 keeps L2..L11 of the level before it, so its turns differ with that
// level: its slowest turn started from the settings file (all kept limits 0)
// and chosen after Grand Master, with each search, in clock and processor time.
void ReportFun1(const LevelRun& fromSettings, bool compare) {
    std::printf("\nFun1, slowest turn:\n%-20s %14s %14s", "", "fast", "fast cpu");
    if (compare) std::printf(" %14s %14s", "reference", "reference cpu");
    std::printf("\n");
    const struct {
        const char* name;
        int32_t levelBefore;
    } starts[] = {{"from settings file", 0}, {"after Grand Master", kGrandMaster}};
    for (const auto& start : starts) {
        const LevelRun fast =
            start.levelBefore == 0 ? fromSettings : PlayLevel(kFun1, false, start.levelBefore);
        std::printf("%-20s %14s %14s", start.name, SlowestText(fast.clock).c_str(),
                    SlowestText(fast.cpu).c_str());
        if (compare) {
            const LevelRun reference = PlayLevel(kFun1, true, start.levelBefore);
            std::printf(" %14s %14s", SlowestText(reference.clock).c_str(),
                        SlowestText(reference.cpu).c_str());
        }
        std::printf("\n");
    }
}

// One search of a position line as a computer turn, in processor time.
struct PositionSearch {
    double cpuMilliseconds;
    int64_t nodes;
    std::vector<int32_t> result;  // move, value, hint, progress and the sorted flips
};

PositionSearch SearchPosition(const AnalyzeRequest& request, bool referenceSearch) {
    auto g = std::make_unique<GameState>();
    SetUpAnalysis(*g, request);
    g->searchKind = referenceSearch ? SearchKind::Reference : SearchKind::Fast;
    NullScreen screen;
    const std::clock_t start = std::clock();
    const SearchResult found = ThinkComputerMove(*g, screen);
    const std::clock_t stop = std::clock();
    std::vector<int32_t> flips(found.flips, found.flips + found.flipCount);
    std::sort(flips.begin(), flips.end());
    std::vector<int32_t> result{found.bestSquare, found.value, found.hintColumn, found.hintRow,
                                g->thinkProgress};
    result.insert(result.end(), flips.begin(), flips.end());
    return {1000.0 * static_cast<double>(stop - start) / CLOCKS_PER_SEC, found.nodes,
            std::move(result)};
}

// The fast search is timed this many times per position, the least kept: a
// busy machine only ever adds to a turn's time.
constexpr int kFastTimings = 3;

// One position's turn: its level, move number and the processor time of each
// search.
struct TimedTurn {
    int32_t level;
    int moveNumber;
    double fastCpu;
    double referenceCpu;
};

// The positions of one level, searched by the fast search and, when
// compared, by the straightforward one.
struct PositionsRun {
    int positions = 0;
    double fastCpu = 0;
    int64_t nodes = 0;
    double referenceCpu = 0;
    bool agree = true;
    std::vector<TimedTurn> turns;
};

// The level named by a line's level=L, 0 when it names none.
int32_t LevelOfLine(const std::string& line) {
    const size_t at = line.find(" level=");
    int32_t level = 0;
    if (at == std::string::npos) return 0;
    const size_t end = line.find(' ', at + 1);
    const std::string_view value =
        std::string_view(line).substr(at + 7, end == std::string::npos ? end : end - at - 7);
    return ParseNumber(value, &level) ? level : 0;
}

constexpr size_t kSlowestShown = 10;

// The slowest turns of one level, slowest first: move number, fast and
// straightforward processor time and their ratio.
void PrintSlowestTurns(int32_t level, std::vector<TimedTurn> turns, bool compare) {
    const size_t shown = std::min(kSlowestShown, turns.size());
    std::partial_sort(turns.begin(), turns.begin() + static_cast<std::ptrdiff_t>(shown),
                      turns.end(),
                      [](const TimedTurn& a, const TimedTurn& b) { return a.fastCpu > b.fastCpu; });
    std::printf("%-6d", level);
    for (size_t i = 0; i < shown; ++i) {
        const TimedTurn& turn = turns[i];
        std::printf(" %6.1f @%-2d", turn.fastCpu, turn.moveNumber);
        if (compare)
            std::printf(" x%-5.0f", turn.fastCpu > 0 ? turn.referenceCpu / turn.fastCpu : 0.0);
    }
    std::printf("\n");
}

// The slowest turns of all levels, slowest first: level, move number, fast
// processor time and the ratio to the straightforward search.
void PrintSlowestOfAll(std::vector<TimedTurn> turns, bool compare) {
    const size_t shown = std::min(kSlowestShown, turns.size());
    std::partial_sort(turns.begin(), turns.begin() + static_cast<std::ptrdiff_t>(shown),
                      turns.end(),
                      [](const TimedTurn& a, const TimedTurn& b) { return a.fastCpu > b.fastCpu; });
    std::printf("\nthe %zu slowest turns of all: level, move, fast cpu ms%s\n", shown,
                compare ? ", straightforward cpu ms, ratio" : "");
    for (size_t i = 0; i < shown; ++i) {
        const TimedTurn& turn = turns[i];
        std::printf("%-6d @%-3d %9.1f", turn.level, turn.moveNumber, turn.fastCpu);
        if (compare)
            std::printf(" %12.1f x%.0f", turn.referenceCpu,
                        turn.fastCpu > 0 ? turn.referenceCpu / turn.fastCpu : 0.0);
        std::printf("\n");
    }
}

// The hardest turns of play (see scripts/bench-positions.sh), searched as the
// computer's turn. Returns the processor time of both searches over
// all of them through the two totals.
bool BenchPositions(bool compare, double& referenceCpuTotal, double& fastCpuTotal) {
    std::ifstream in(ORVAN_BENCH_POSITIONS);
    if (!in) {
        std::printf("\npositions: %s not found\n", ORVAN_BENCH_POSITIONS);
        return true;
    }
    PositionsRun runs[std::size(kLevels)];
    std::string line;
    while (std::getline(in, line)) {
        const AnalyzeParse parsed = ParseAnalyzeLine(line);
        const auto* request = std::get_if<AnalyzeRequest>(&parsed);
        const int32_t level = LevelOfLine(line);
        size_t i = 0;
        while (i < std::size(kLevels) && kLevels[i].number != level) ++i;
        if (request == nullptr || i == std::size(kLevels)) continue;
        PositionsRun& run = runs[i];
        PositionSearch fast = SearchPosition(*request, false);
        for (int n = 1; n < kFastTimings; ++n)
            fast.cpuMilliseconds =
                std::min(fast.cpuMilliseconds, SearchPosition(*request, false).cpuMilliseconds);
        ++run.positions;
        run.fastCpu += fast.cpuMilliseconds;
        run.nodes += fast.nodes;
        TimedTurn turn{level, request->moveNumber, fast.cpuMilliseconds, 0};
        if (compare) {
            const PositionSearch reference = SearchPosition(*request, true);
            turn.referenceCpu = reference.cpuMilliseconds;
            run.referenceCpu += reference.cpuMilliseconds;
            run.agree = run.agree && reference.result == fast.result;
        }
        run.turns.push_back(turn);
    }
    std::printf("\npositions of play, processor time (fast: least of %d):\n", kFastTimings);
    std::printf("%-6s %9s %10s %9s %16s %12s %7s %13s %6s\n", "level", "positions", "fast cpu",
                "mean", "slowest cpu", "ref cpu ms", "ratio", "fast nodes/s", "agree");
    bool allAgree = true;
    double positionsReference = 0;
    double positionsFast = 0;
    for (size_t i = 0; i < std::size(kLevels); ++i) {
        const PositionsRun& run = runs[i];
        allAgree = allAgree && run.agree;
        positionsReference += run.referenceCpu;
        positionsFast += run.fastCpu;
        const auto slowest = std::max_element(
            run.turns.begin(), run.turns.end(),
            [](const TimedTurn& a, const TimedTurn& b) { return a.fastCpu < b.fastCpu; });
        std::printf("%-6d %9d %10.1f %9.2f %16s", kLevels[i].number, run.positions, run.fastCpu,
                    run.positions > 0 ? run.fastCpu / run.positions : 0.0,
                    slowest == run.turns.end()
                        ? "-"
                        : SlowestText(slowest->fastCpu, slowest->moveNumber).c_str());
        if (compare)
            std::printf(" %12.1f %7.1f", run.referenceCpu,
                        run.fastCpu > 0 ? run.referenceCpu / run.fastCpu : 0.0);
        else
            std::printf(" %12s %7s", "-", "-");
        std::printf(" %13.0f %6s\n", PerSecond(run.nodes, run.fastCpu),
                    compare ? (run.agree ? "yes" : "NO") : "-");
    }
    std::printf("\nthe %zu slowest turns per level: fast cpu ms @move%s\n", kSlowestShown,
                compare ? " xratio to the straightforward search" : "");
    std::vector<TimedTurn> all;
    for (size_t i = 0; i < std::size(kLevels); ++i) {
        PrintSlowestTurns(kLevels[i].number, runs[i].turns, compare);
        all.insert(all.end(), runs[i].turns.begin(), runs[i].turns.end());
    }
    PrintSlowestOfAll(std::move(all), compare);
    if (compare)
        std::printf("\npositions: ref cpu %.1f ms, fast cpu %.1f ms, ratio %.1f\n",
                    positionsReference, positionsFast,
                    positionsFast > 0 ? positionsReference / positionsFast : 0.0);
    std::printf("peak memory: %ld KiB\n", PeakMemoryKiB());
    referenceCpuTotal += positionsReference;
    fastCpuTotal += positionsFast;
    return allAgree;
}

}  // namespace

int RunBenchPositions(bool compare) {
    double referenceCpu = 0;
    double fastCpu = 0;
    return BenchPositions(compare, referenceCpu, fastCpu) ? 0 : 1;
}

int RunBenchTimes() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const AnalyzeParse parsed = ParseAnalyzeLine(line);
        const auto* request = std::get_if<AnalyzeRequest>(&parsed);
        if (request == nullptr) continue;
        double least = SearchPosition(*request, false).cpuMilliseconds;
        for (int n = 1; n < kFastTimings; ++n)
            least = std::min(least, SearchPosition(*request, false).cpuMilliseconds);
        std::printf("%.3f %s\n", least, line.c_str());
    }
    return 0;
}

int RunBenchGtp() {
    constexpr int kGenmoves = 100000;
    const long before = PeakMemoryKiB();
    const auto start = std::chrono::steady_clock::now();
    GtpSession gtp;
    gtp.Execute("play b d3");
    int passes = 0;
    for (int i = 0; i < kGenmoves; ++i) passes += gtp.Execute("genmove b") == "= pass\n\n";
    const long grown = PeakMemoryKiB() - before;
    int undone = 0;
    while (gtp.Execute("undo") == "= \n\n") ++undone;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("gtp: %d out-of-turn genmoves (%d passes), %d undone, %.1f ms\n", kGenmoves, passes,
                undone, ms);
    std::printf("peak memory grew by %ld KiB (%.1f MB; the bound is 50 MB)\n", grown,
                static_cast<double>(grown) / 1024.0);
    return passes == kGenmoves && undone == kGenmoves + 1 && grown < 50 * 1024 ? 0 : 1;
}

int64_t BenchSignature() {
    int64_t nodes = 0;
    for (const Level& level : kLevels)
        for (const ComputerTurnRecord& turn : PlayGame({level.number, 1, false}).turns)
            nodes += turn.probes;
    return nodes;
}

// The games as the program plays them, then the same games with the
// straightforward search, side by side, then the positions of real play.
// `bench fast` leaves out the comparisons.
int RunBench(bool compare) {
    std::printf("signature %lld\n\n", static_cast<long long>(BenchSignature()));
    LevelRun fast[std::size(kLevels)];
    std::printf("%-8s %6s %6s %10s %14s %14s\n", "level", "games", "turns", "total ms", "slowest",
                "probes/s");
    for (size_t i = 0; i < std::size(kLevels); ++i) {
        const LevelRun& run = fast[i] = PlayLevel(kLevels[i].number, false);
        std::printf("%-8d %6d %6d %10.1f %14s %14.0f\n", kLevels[i].number, run.games, run.turns,
                    run.clock.total, SlowestText(run.clock).c_str(),
                    PerSecond(run.probes, run.clock.total));
    }
    for (size_t i = 0; i < std::size(kLevels); ++i)
        if (kLevels[i].number == kFun1) ReportFun1(fast[i], compare);
    std::printf("peak memory: %ld KiB\n", PeakMemoryKiB());
    if (!compare) {
        double referenceCpu = 0;
        double fastCpu = 0;
        BenchPositions(false, referenceCpu, fastCpu);
        return 0;
    }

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
        referenceTotal += reference.clock.total;
        fastTotal += run.clock.total;
        referenceCpu += reference.cpu.total;
        fastCpu += run.cpu.total;
        std::printf("%-6d %6d %12.1f %10.1f %7.1f %16s %12.1f %10.1f %7.1f %16s %13.0f %6s\n",
                    kLevels[i].number, run.turns, reference.clock.total, run.clock.total,
                    run.clock.total > 0 ? reference.clock.total / run.clock.total : 0.0,
                    SlowestText(run.clock).c_str(), reference.cpu.total, run.cpu.total,
                    run.cpu.total > 0 ? reference.cpu.total / run.cpu.total : 0.0,
                    SlowestText(run.cpu).c_str(), PerSecond(run.probes, run.cpu.total),
                    agree ? "yes" : "NO");
    }
    std::printf("%-6s %6s %12.1f %10.1f %7.1f %16s %12.1f %10.1f %7.1f\n", "all", "",
                referenceTotal, fastTotal, fastTotal > 0 ? referenceTotal / fastTotal : 0.0, "",
                referenceCpu, fastCpu, fastCpu > 0 ? referenceCpu / fastCpu : 0.0);
    allAgree = BenchPositions(true, referenceCpu, fastCpu) && allAgree;
    std::printf("\ngames and positions: ref cpu %.1f ms, fast cpu %.1f ms, ratio %.1f\n",
                referenceCpu, fastCpu, fastCpu > 0 ? referenceCpu / fastCpu : 0.0);
    return allAgree ? 0 : 1;
}

}  // namespace orvan
