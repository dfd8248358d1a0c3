/*
 * Measures the endgame solver and the estimate, and prints the results as tables. RunSolveBench
 * chooses the job from the options: label positions with exact values, compare the estimate with
 * exact values, or solve the listed problems once per thread count and check them. The first two
 * share EstimatePositions and KnownValues, so the lines printed while labelling can serve as known
 * values for a later comparison. The problem run adds up its times by thread count and range for
 * the totals and the speed-up at the end.
 */
#include "cli/solve_bench.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "cli/endgame_problems.h"
#include "cli/lcg.h"
#include "cli/self_play.h"
#include "solver/endgame_solver.h"
#include "solver/estimate.h"

namespace orvan {

namespace {

// Starts when it is built, so where it is declared decides what is timed. std::clock counts
// processor time for the whole process, so with several threads the CPU seconds can exceed the
// wall seconds.
struct Clock {
    std::clock_t cpu = std::clock();
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double CpuSeconds() const { return static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC; }
    double WallSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
};

struct Totals {
    double cpu = 0;
    double wall = 0;
    unsigned long long nodes = 0;
};

}  // namespace

// The self-play positions the estimate is measured on: the n-th has 24 + n % 5
// empty squares and a move to play.
std::vector<solver::Position> EstimatePositions(int count) {
    // The fixed seed makes a longer list begin with the same positions as a shorter one, which is
    // what lets stored values be reused.
    Lcg random(2026);
    std::vector<solver::Position> positions;
    for (int n = 0; n < count; ++n) {
        // Position 7 has 24 + 7 % 5 = 26 empty squares.
        const int empties = 24 + n % 5;
        solver::Position p;
        bool found = false;
        // A game can end too early or have no move at the wanted count, so games are played until
        // one fits. Each move fills one square, so a game holds at most one match.
        while (!found)
            for (const solver::Position& q : SelfPlayGame(random))
                if (q.Empties() == empties && q.Moves()) p = q, found = true;
        positions.push_back(p);
    }
    return positions;
}

// The exact values of the committed positions, by their board text with the
// side to move as black.
std::map<std::string, int> KnownValues() {
    std::map<std::string, int> known;
    // If the file can't be opened the map stays empty, and the callers solve every position
    // themselves.
    std::ifstream file(ORVAN_ESTIMATE_POSITIONS);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string board, side, exact;
        words >> board >> side >> exact;
        // rfind with position 0 tests for a prefix, and + 6 skips "exact=", so "exact=+4" is
        // stored as 4. Lines without that third word are ignored.
        if (exact.rfind("exact=", 0) == 0) known[board] = std::atoi(exact.c_str() + 6);
    }
    return known;
}

// The estimate's mean absolute error against the exact value: the committed
// value where the position has one, else solved here.
void EstimateError(const SolveBenchOptions& options, std::FILE* out) {
    // options.threads must not be empty here; its last entry sets the solver's thread count.
    solver::EndgameSolver exact({options.threads.back(), options.tableMegabytes});
    const auto known = KnownValues();
    std::fprintf(out, "estimate at %.1f s a position against the exact value\n",
                 options.estimateSeconds);
    std::fprintf(out, "%8s %7s %8s %6s %6s %10s\n", "position", "empties", "estimate", "depth",
                 "exact", "exact s");
    double sum = 0;
    int n = 0;
    for (const solver::Position& p : EstimatePositions(options.estimatePositions)) {
        const solver::EstimateResult estimate = solver::Estimate(p, options.estimateSeconds);
        // Started after the estimate, so the last column times the exact solve alone.
        const Clock clock;
        const auto found = known.find(solver::TextOfPosition(p, true));
        const int value = found != known.end() ? found->second : exact.Solve(p).value;
        // An estimate of +4 against an exact -2 adds 6; the sign of the error is lost.
        sum += std::abs(estimate.value - value);
        ++n;
        char seconds[32] = "known";
        if (found == known.end())
            std::snprintf(seconds, sizeof seconds, "%.1f", clock.WallSeconds());
        std::fprintf(out, "%8d %7d %+8d %6d %+6d %10s\n", n, p.Empties(), estimate.value,
                     estimate.depth, value, seconds);
        std::fflush(out);
    }
    // n is at least 1, because RunSolveBench calls this only for a positive number of positions.
    std::fprintf(out, "estimate mean absolute error %.2f discs over %d positions\n", sum / n, n);
}

// Positions already in the committed file keep their value, so that a longer
// run only solves the new ones.
void LabelPositions(const SolveBenchOptions& options, std::FILE* out) {
    solver::EndgameSolver exact({options.threads.back(), options.tableMegabytes});
    const auto known = KnownValues();
    for (const solver::Position& p : EstimatePositions(options.labelPositions)) {
        const std::string board = solver::TextOfPosition(p, true);
        const auto found = known.find(board);
        const int value = found != known.end() ? found->second : exact.Solve(p).value;
        // KnownValues reads this format back: board, side, then the value after "exact=". The side
        // is always X, since the board text is written with the side to move as black.
        std::fprintf(out, "%s X exact=%+d\n", board.c_str(), value);
        std::fflush(out);
    }
}

// Returns 0 when all went well, 1 when a value or move was wrong, and 2 when the problems can't be
// read. Labelling comes before everything else and ends the run.
int RunSolveBench(const SolveBenchOptions& options, std::FILE* out) {
    if (options.labelPositions > 0) {
        LabelPositions(options, out);
        return 0;
    }
    if (options.estimatePositions > 0) {
        EstimateError(options, out);
        // With no ranges the estimate is the whole job, and the problem file is not opened.
        if (options.ranges.empty()) return 0;
    }
    std::ifstream file(ORVAN_ENDGAME_PROBLEMS);
    std::stringstream text;
    text << file.rdbuf();
    const auto problems = ReadEndgameProblems(text.str());
    if (!file || !problems) {
        std::fprintf(out, "error cannot read %s\n", ORVAN_ENDGAME_PROBLEMS);
        return 2;
    }
    bool allRight = true;
    std::map<std::pair<int, size_t>, Totals> totals;  // (threads, range) -> sums
    bool firstThreads = true;
    for (const int threads : options.threads) {
        // Each thread count gets a solver of its own, so nothing carries over from the previous
        // one.
        solver::EndgameSolver solver({threads, options.tableMegabytes});
        std::fprintf(out, "threads %d  table %zu MB\n", threads, options.tableMegabytes);
        std::fprintf(out, "%7s %7s %6s %6s %10s %10s %14s %8s\n", "problem", "empties", "value",
                     "check", "cpu ms", "wall ms", "nodes", "Mn/s");
        for (size_t r = 0; r < options.ranges.size(); ++r) {
            const auto [from, to] = options.ranges[r];
            for (const EndgameProblem& problem : *problems) {
                if (problem.number < from || problem.number > to) continue;
                const auto parsed = solver::PositionOfText(problem.board, problem.blackToMove);
                const solver::Position p = std::get<solver::Position>(parsed);
                // Cleared before the clock starts: each problem begins without results from the
                // one before, and the clearing isn't timed.
                solver.ClearTable();
                const Clock clock;
                const solver::SolveResult result = solver.Solve(p);
                const double cpu = clock.CpuSeconds();
                const double wall = clock.WallSeconds();
                // The best move must be one of the listed moves worth the best value.
                bool bestListed = false;
                for (const auto& [name, value] : problem.moves)
                    if (value == problem.best && solver::MoveName(result.bestMove) == name)
                        bestListed = true;
                const bool right = result.value == problem.best && bestListed;
                Totals& sum = totals[{threads, r}];
                sum.cpu += cpu;
                sum.wall += wall;
                // Only this first solve enters the totals; the move checks below add neither time
                // nor nodes.
                sum.nodes += result.nodes;
                std::fprintf(out, "%7d %7d %+6d %6s %10.1f %10.1f %14llu %8.2f\n", problem.number,
                             problem.empties, result.value, right ? "ok" : "WRONG", cpu * 1000,
                             wall * 1000, static_cast<unsigned long long>(result.nodes),
                             wall > 0 ? result.nodes / wall / 1e6 : 0.0);
                allRight = allRight && right;
                std::fflush(out);  // a long run shows each problem as it ends
                // The listed moves are checked for the first thread count alone, and only on
                // request.
                if (!firstThreads || !options.checkMoves) continue;
                // Every listed move's value, untimed above.
                int wrong = 0;
                const Clock moveClock;
                for (const auto& [name, value] : problem.moves) {
                    const int sq = solver::MoveOfName(name);
                    // A name that gives no square is negative and must be caught before the shift.
                    // Such a name, or an illegal move, counts as wrong.
                    if (sq < 0 || !(p.Moves() >> sq & 1)) {
                        ++wrong;
                        continue;
                    }
                    // After the move the opponent is to play, so the value comes back from the
                    // other side: a move worth +6 must solve to -6.
                    if (-solver.Solve(p.Play(sq)).value != value) ++wrong;
                }
                std::fprintf(out, "%7s moves %s (%zu listed, %.1f s)\n", "",
                             wrong == 0 ? "ok" : "WRONG", problem.moves.size(),
                             moveClock.WallSeconds());
                allRight = allRight && wrong == 0;
            }
        }
        firstThreads = false;
    }
    std::fprintf(out, "totals\n%7s %9s %10s %10s %14s\n", "threads", "problems", "cpu s", "wall s",
                 "nodes");
    // The map is sorted by thread count, then by range, whatever order the options gave.
    for (const auto& [key, sum] : totals) {
        const auto [from, to] = options.ranges[key.second];
        std::fprintf(out, "%7d %4d-%-4d %10.2f %10.2f %14llu\n", key.first, from, to, sum.cpu,
                     sum.wall, sum.nodes);
    }
    if (options.threads.size() > 1) {
        for (size_t r = 0; r < options.ranges.size(); ++r) {
            // Compares the first thread count with the last: 12 s against 3 s prints 4.00. A range
            // without problems gets zero totals here and prints 0.00.
            const Totals& one = totals[{options.threads.front(), r}];
            const Totals& more = totals[{options.threads.back(), r}];
            std::fprintf(out, "speed-up %d-%d with %d threads: %.2f (wall)\n",
                         options.ranges[r].first, options.ranges[r].second, options.threads.back(),
                         more.wall > 0 ? one.wall / more.wall : 0.0);
        }
    }
    std::fprintf(out, "%s\n", allRight ? "all values right" : "SOME VALUES WRONG");
    return allRight ? 0 : 1;
}

}  // namespace orvan
