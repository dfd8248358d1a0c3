#include "solver/endgame_solver.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <tuple>
#include <variant>

#include "cli/lcg.h"
#include "solver/last_flip_count.h"
#include "tests/solver/problem_data.h"

namespace orvan::solver {
namespace {

// A plain game on a 64-square array, sharing nothing with the solver: +1 the
// side to move, -1 the other, 0 empty.
struct PlainBoard {
    std::array<int, 64> square{};

    static PlainBoard Of(const Position& p) {
        PlainBoard b;
        for (int sq = 0; sq < 64; ++sq)
            b.square[sq] = (p.player >> sq & 1) ? 1 : (p.opponent >> sq & 1) ? -1 : 0;
        return b;
    }
    // Plays `sq` for the side to move and turns the board round; false when illegal.
    bool Play(int sq, PlainBoard* next) const {
        if (square[sq] != 0) return false;
        *next = *this;
        bool any = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                int x = sq % 8 + dx, y = sq / 8 + dy, run = 0;
                while (x >= 0 && x < 8 && y >= 0 && y < 8 && square[y * 8 + x] == -1)
                    x += dx, y += dy, ++run;
                if (run == 0 || x < 0 || x >= 8 || y < 0 || y >= 8 || square[y * 8 + x] != 1)
                    continue;
                any = true;
                for (int k = 1; k <= run; ++k)
                    next->square[(sq / 8 + k * dy) * 8 + sq % 8 + k * dx] = 1;
            }
        if (!any) return false;
        next->square[sq] = 1;
        for (int& s : next->square) s = -s;
        return true;
    }
    PlainBoard Turned() const {
        PlainBoard b = *this;
        for (int& s : b.square) s = -s;
        return b;
    }
    int Final() const {
        int own = 0, other = 0;
        for (int s : square) own += s == 1, other += s == -1;
        const int empty = 64 - own - other;
        return own > other ? own - other + empty : own < other ? own - other - empty : 0;
    }
};

// Negamax with alpha-beta over every square in order: slow and plain.
int PlainValue(const PlainBoard& b, int alpha, int beta, bool passed = false) {
    int best = -65;
    PlainBoard next;
    for (int sq = 0; sq < 64; ++sq) {
        if (!b.Play(sq, &next)) continue;
        const int v = -PlainValue(next, -beta, -alpha);
        if (v > best) best = v;
        if (v > alpha) alpha = v;
        if (alpha >= beta) break;
    }
    if (best > -65) return best;
    if (passed) return b.Final();
    return -PlainValue(b.Turned(), -beta, -alpha, true);
}

// A position `empties` squares from the end of a random game from the start
// (games that end sooner are skipped).
Position RandomPosition(Lcg& random, int empties) {
    for (;;) {
        Position p = std::get<Position>(PositionOfText(
            "---------------------------OX------XO---------------------------", true));
        while (p.Empties() > empties) {
            Bits moves = p.Moves();
            if (!moves) {
                p = p.Pass();
                moves = p.Moves();
                if (!moves) break;
            }
            int pick = random.Below(PopCount(moves));
            while (pick-- > 0) moves &= moves - 1;
            p = p.Play(FirstBit(moves));
        }
        if (p.Empties() == empties && (p.Moves() || p.Pass().Moves())) return p;
    }
}

// Plays the line from `p` and returns the final score for the side to move at `p`.
int ScoreOfLine(Position p, const int* line, int length) {
    bool turned = false;
    for (int i = 0; i < length; ++i) {
        if (line[i] == kPassMove) {
            EXPECT_EQ(p.Moves(), 0u) << "pass at ply " << i;
            p = p.Pass();
        } else {
            EXPECT_TRUE(p.Moves() >> line[i] & 1) << MoveName(line[i]) << " at ply " << i;
            p = p.Play(line[i]);
        }
        turned = !turned;
    }
    EXPECT_EQ(p.Moves() | p.Pass().Moves(), 0u) << "the line stops before the end";
    return turned ? -FinalScore(p) : FinalScore(p);
}

// With one square empty, the flips a move there makes against the plain
// board's, on random boards with every square in turn the empty one.
TEST(EndgameSolver, CountsTheLastMovesFlipsAsThePlainBoardPlays) {
    Lcg random(20270104);
    for (int n = 0; n < 100; ++n) {
        Bits own = 0;
        for (int sq = 0; sq < 64; ++sq)
            if (random.Below(2)) own |= Bits{1} << sq;
        for (int sq = 0; sq < 64; ++sq) {
            const Bits empty = Bits{1} << sq;
            const Position p{own & ~empty, ~own & ~empty};
            PlainBoard next;
            int expected = 0;
            if (PlainBoard::Of(p).Play(sq, &next)) {
                for (int s : next.square) expected += s == -1;
                expected -= PopCount(p.player) + 1;
            }
            ASSERT_EQ(LastFlipCount(sq, p.player), expected) << TextOfPosition(p, true);
        }
    }
}

TEST(EndgameSolver, AgreesWithPlainSearchOnRandomEndgames) {
    Lcg random(20261216);
    EndgameSolver solver({1, 4});
    // Thirteen empty squares and more take the plain search seconds, so fewer of them.
    for (int n = 0; n < 20; ++n) {
        const int empties = n < 18 ? 10 + n % 3 : 13;
        const Position p = RandomPosition(random, empties);
        const SolveResult result = solver.Solve(p, n % 4 == 0);
        ASSERT_TRUE(result.complete);
        const int expected = PlainValue(PlainBoard::Of(p), -65, 65);
        EXPECT_EQ(result.value, expected) << TextOfPosition(p, true) << " empties " << empties;
        EXPECT_EQ(ScoreOfLine(p, result.pv.data(), result.pvLength), result.value);
        // Every move's value, where asked for, against the plain search of its child.
        for (int i = 0; i < result.moveCount; ++i) {
            const MoveValue& m = result.moves[i];
            if (m.move == kPassMove) continue;
            EXPECT_EQ(m.value, -PlainValue(PlainBoard::Of(p.Play(m.move)), -65, 65))
                << MoveName(m.move);
        }
    }
}

TEST(EndgameSolver, SolvesTheFirstTestProblemsWithEveryListedMove) {
    const auto problems = testing::EndgameProblems();
    ASSERT_GE(problems.size(), 19u);
    for (const int threads : {1, 2}) {
        EndgameSolver solver({threads, 16});
        for (const EndgameProblem& problem : problems) {
            if (problem.number > 19) continue;
            const Position p =
                std::get<Position>(PositionOfText(problem.board, problem.blackToMove));
            const SolveResult result = solver.Solve(p, threads == 1);
            EXPECT_EQ(result.value, problem.best) << "problem " << problem.number;
            EXPECT_EQ(ScoreOfLine(p, result.pv.data(), result.pvLength), result.value);
            for (int i = 0; threads == 1 && i < result.moveCount; ++i) {
                for (const auto& [name, value] : problem.moves) {
                    if (MoveOfName(name) == result.moves[i].move) {
                        EXPECT_EQ(result.moves[i].value, value)
                            << "problem " << problem.number << " move " << name;
                    }
                }
            }
        }
    }
}

// From 20 empty squares on selective passes run first: their guesses may
// order the solve but never decide a value. On these problems a guess taken
// for exact, anywhere, gives a wrong value or bound; 39 ends in a wipe-out.
TEST(EndgameSolver, SelectivePassesFirstLeaveTheValuesExact) {
    const auto problems = testing::EndgameProblems();
    for (const int threads : {1, 2}) {
        EndgameSolver solver({threads, 16});
        for (const EndgameProblem& problem : problems) {
            if (problem.number != 28 && problem.number != 29 && problem.number != 31 &&
                problem.number != 39)
                continue;
            const Position p =
                std::get<Position>(PositionOfText(problem.board, problem.blackToMove));
            ASSERT_GE(p.Empties(), kSelectivePassEmpties);
            solver.ClearTable();
            const SolveResult result = solver.Solve(p);
            EXPECT_EQ(result.value, problem.best) << "problem " << problem.number;
            EXPECT_EQ(ScoreOfLine(p, result.pv.data(), result.pvLength), result.value);
            // Windows beside the value fail on their side with a true bound.
            solver.ClearTable();
            EXPECT_LE(solver.SolveWindow(p, problem.best, problem.best + 2).value, problem.best)
                << "problem " << problem.number;
            solver.ClearTable();
            EXPECT_GE(solver.SolveWindow(p, problem.best - 2, problem.best).value, problem.best)
                << "problem " << problem.number;
        }
    }
}

TEST(TranspositionTable, KeepsGuessedBoundsApartFromExactOnes) {
    TranspositionTable table(1);
    const Position p = std::get<Position>(
        PositionOfText("---------------------------OX------XO---------------------------", true));
    TableHit hit;
    // A guess never narrows an exact entry, even where it contradicts it.
    table.Store(p, 60, 2, 10, 19);
    table.Store(p, 60, 20, 64, 26, 20);
    ASSERT_TRUE(table.Probe(p, &hit));
    EXPECT_EQ(std::tuple(hit.lower, hit.upper, hit.move, hit.margin), std::tuple(2, 10, 19, 0));
    // An exact entry replaces a guess whole, keeping its move when it has none.
    const Position q = p.Play(19);
    table.Store(q, 59, -64, -30, 18, 10);
    table.Store(q, 59, -4, 64, kNoMove);
    ASSERT_TRUE(table.Probe(q, &hit));
    EXPECT_EQ(std::tuple(hit.lower, hit.upper, hit.move, hit.margin), std::tuple(-4, 64, 18, 0));
    // Nor does a guess that agrees with it, in either order.
    const Position o = p.Play(26);
    table.Store(o, 59, -64, 6, 18, 20);
    table.Store(o, 59, -4, 64, 18);
    table.Store(o, 59, -64, 6, 18, 20);
    ASSERT_TRUE(table.Probe(o, &hit));
    EXPECT_EQ(std::tuple(hit.lower, hit.upper, hit.margin), std::tuple(-4, 64, 0));
    // A wider margin's guess replaces a narrower one's and is not replaced by
    // it; guesses of one margin that cross: the newer stands.
    const Position r = q.Play(18);
    table.Store(r, 58, -64, -10, 20, 10);
    table.Store(r, 58, 0, 64, 20, 20);
    table.Store(r, 58, -64, -20, 20, 10);
    ASSERT_TRUE(table.Probe(r, &hit));
    EXPECT_EQ(std::tuple(hit.lower, hit.upper, hit.margin), std::tuple(0, 64, 20));
    table.Store(r, 58, -64, -2, 20, 20);
    ASSERT_TRUE(table.Probe(r, &hit));
    EXPECT_EQ(std::tuple(hit.lower, hit.upper, hit.margin), std::tuple(-64, -2, 20));
}

TEST(EndgameSolver, FinishedGamesAndPassesNeedNoSearch) {
    EndgameSolver solver({1, 1});
    // Neither side can move: white's one disc is out of reach; 59 to 1 with 4
    // empty squares counts 62 for black.
    const std::string over = "XO" + std::string(58, 'X') + "----";
    for (const bool black : {true, false}) {
        const Position p = std::get<Position>(PositionOfText(over, black));
        const SolveResult result = solver.Solve(p, true);
        EXPECT_TRUE(result.complete);
        EXPECT_EQ(result.value, black ? 62 : -62);
        EXPECT_EQ(result.bestMove, kNoMove);
        EXPECT_EQ(result.pvLength, 0);
        EXPECT_EQ(result.moveCount, 0);
        EXPECT_LE(result.nodes, 1u);
    }
    // White has no move, black has: white's value is black's turned round.
    const std::string pass = std::string(61, 'X') + "O--";
    const SolveResult white = solver.Solve(std::get<Position>(PositionOfText(pass, false)), true);
    EXPECT_EQ(white.bestMove, kPassMove);
    EXPECT_EQ(white.value, -64);
    ASSERT_EQ(white.moveCount, 1);
    EXPECT_EQ(white.moves[0].move, kPassMove);
}

TEST(EndgameSolver, RefusesImpossibleBoards) {
    const struct {
        std::string board;
        std::string message;
    } cases[] = {
        {std::string(64, '-'), "the board has no discs"},
        {std::string(65, 'X'), "the board has 65 squares, not 64"},
        {"", "the board has 0 squares, not 64"},
        {std::string(63, '-') + "Z", "the board has an unknown square 'Z'"},
    };
    for (const auto& c : cases) {
        const auto parsed = PositionOfText(c.board, true);
        ASSERT_TRUE(std::holds_alternative<PositionError>(parsed)) << c.board;
        EXPECT_EQ(std::get<PositionError>(parsed).message, c.message);
    }
}

TEST(EndgameSolver, CancelStopsASolveFromAnotherThread) {
    const auto problems = testing::EndgameProblems();
    ASSERT_GE(problems.size(), 60u);
    const EndgameProblem& hard = problems[59];
    ASSERT_EQ(hard.number, 60);  // 24 empty squares: seconds of work
    const Position p = std::get<Position>(PositionOfText(hard.board, hard.blackToMove));
    for (const int threads : {1, 2}) {
        EndgameSolver solver({threads, 4});
        std::thread canceller([&solver] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            solver.Cancel();
        });
        const SolveResult result = solver.Solve(p);
        canceller.join();
        EXPECT_FALSE(result.complete);
        // The solver is ready again at once.
        const Position done =
            std::get<Position>(PositionOfText("XO" + std::string(58, 'X') + "----", true));
        EXPECT_TRUE(solver.Solve(done).complete);
    }
}

TEST(EndgameSolver, NamesSquaresAsThePositionTextDoes) {
    EXPECT_EQ(MoveName(0), "a1");
    EXPECT_EQ(MoveName(7), "h1");
    EXPECT_EQ(MoveName(8), "a2");
    EXPECT_EQ(MoveName(63), "h8");
    EXPECT_EQ(MoveName(kPassMove), "pass");
    EXPECT_EQ(MoveOfName("C4"), 26);
    EXPECT_EQ(MoveOfName("i1"), kNoMove);
    EXPECT_EQ(MoveOfName("PA"), kPassMove);
}

}  // namespace
}  // namespace orvan::solver
