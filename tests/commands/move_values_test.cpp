// Move values: the plan of steps, the values each step gives, the cancel, the
// wording, and which positions get values at all.
#include "commands/move_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/game_review.h"
#include "game/history.h"
#include "game/rules.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

// Text that does not parse makes std::get throw, which fails the calling test at once.
solver::Position PositionOf(std::string_view board, bool blackToMove) {
    return std::get<solver::Position>(solver::PositionOfText(board, blackToMove));
}

// Problem 1 of the endgame test set: 14 empty squares, black to move, every
// move's exact value listed.
constexpr std::string_view kProblem1 =
    "--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO--";

// The cases sit on both sides of each change in the plan: up to 14 empty squares there is one
// exact step, from 15 to 22 eight estimates come before it, and from 23 the estimates stand alone.
// So 15 empty squares give nine steps and 23 give eight.
TEST(MoveValues, ThePlanDeepensThenSolvesWhereTheSolverReaches) {
    struct Case {
        int empties;
        int estimates;  // depths 1 .. estimates
        bool exactLast;
    };
    for (const Case c : {Case{1, 0, true}, Case{14, 0, true}, Case{15, 8, true}, Case{22, 8, true},
                         Case{23, 8, false}, Case{58, 8, false}}) {
        const std::vector<MoveValuesStep> plan = MoveValuesPlan(c.empties);
        ASSERT_EQ(plan.size(), static_cast<size_t>(c.estimates + (c.exactLast ? 1 : 0)))
            << c.empties;
        for (int i = 0; i < c.estimates; ++i) {
            EXPECT_FALSE(plan[i].exact) << c.empties;
            EXPECT_EQ(plan[i].depth, i + 1) << c.empties;
        }
        EXPECT_EQ(plan.back().exact, c.exactLast) << c.empties;
    }
}

// Fourteen empty squares need no estimates, so a single exact result is published. The joined
// string also fixes the order of the squares: column a first, and upwards by row number within a
// column.
TEST(MoveValues, AnEndgameGetsEveryMovesExactValueOnItsSquare) {
    solver::EndgameSolver solver({1, 8});
    std::atomic<bool> cancel{false};
    std::vector<MoveValues> published;
    ComputeMoveValues(PositionOf(kProblem1, true), solver, cancel,
                      [&](const MoveValues& v) { published.push_back(v); });
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(published[0].exact);
    std::string values;
    for (const SquareValue& s : published[0].squares)
        values += SquareName(s.cell) + ":" + MoveValueText(s.value, true) + " ";
    EXPECT_EQ(values, "a2:+6 a3:+4 a4:-22 b1:-4 g2:-24 g8:+18 h1:+12 h7:+6 ");
}

TEST(MoveValues, EstimatesDeepenOverEveryLegalMoveAndEndExact) {
    // Twenty empty squares, after a line of moves chosen by their order.
    solver::Position p = PositionOf(StandardStartBoard(), true);
    // Taking the move at index ply modulo the move count gives a varied line that is the same on
    // every run. At ply 5 with four moves, 5 % 4 = 1, so one move is skipped and the second is
    // played.
    for (int ply = 0; p.Empties() > 20; ++ply) {
        solver::Bits moves = p.Moves();
        if (moves == 0) {
            // A pass fills no square, so it brings the loop no nearer its end; it only hands the
            // turn over.
            p = p.Pass();
            continue;
        }
        // Each round clears the lowest set bit, which drops the first remaining move.
        for (int skip = ply % solver::PopCount(moves); skip > 0; --skip) moves &= moves - 1;
        p = p.Play(solver::FirstBit(moves));
    }
    ASSERT_EQ(p.Empties(), 20);
    ASSERT_NE(p.Moves(), 0u);
    solver::EndgameSolver solver({1, 16});
    std::atomic<bool> cancel{false};
    std::vector<MoveValues> published;
    ComputeMoveValues(p, solver, cancel, [&](const MoveValues& v) { published.push_back(v); });
    // Twenty empty squares give eight estimates and then the exact step, so nine results are
    // expected.
    const std::vector<MoveValuesStep> plan = MoveValuesPlan(20);
    ASSERT_EQ(published.size(), plan.size());
    // Solving the position directly gives reference values for the last published step.
    const solver::SolveResult exact = solver.Solve(p, true);
    for (size_t i = 0; i < published.size(); ++i) {
        EXPECT_EQ(published[i].exact, plan[i].exact);
        EXPECT_EQ(published[i].depth, plan[i].depth);
        // The published cells are gathered into a bit mask, so they can be compared with the legal
        // moves whatever their order.
        solver::Bits squares = 0;
        for (const SquareValue& s : published[i].squares)
            squares |= solver::Bits{1} << CellToSquare(s.cell);
        EXPECT_EQ(squares, p.Moves()) << i;
    }
    // The two lists need not share an order, so values are paired by square.
    for (const SquareValue& s : published.back().squares)
        for (int m = 0; m < exact.moveCount; ++m)
            if (exact.moves[m].move == CellToSquare(s.cell)) {
                EXPECT_EQ(s.value, exact.moves[m].value);
            }
}

// Passing all[2] says that the first three steps are known. With eight steps in all, five remain
// and the first of them has depth 4; passing the last step leaves nothing to publish.
TEST(MoveValues, KnownValuesGoOnFromTheStepAfterThem) {
    solver::EndgameSolver solver({1, 8});
    std::atomic<bool> cancel{false};
    const solver::Position start = PositionOf(StandardStartBoard(), true);
    std::vector<MoveValues> all;
    ComputeMoveValues(start, solver, cancel, [&](const MoveValues& v) { all.push_back(v); });
    ASSERT_GT(all.size(), 3u);
    std::vector<MoveValues> rest;
    ComputeMoveValues(
        start, solver, cancel, [&](const MoveValues& v) { rest.push_back(v); }, all[2]);
    ASSERT_EQ(rest.size(), all.size() - 3);
    EXPECT_EQ(rest.front().depth, all[3].depth);
    // The callback appends, so the earlier results must go before the next count.
    rest.clear();
    ComputeMoveValues(
        start, solver, cancel, [&](const MoveValues& v) { rest.push_back(v); }, all.back());
    EXPECT_TRUE(rest.empty());
}

// A cancel set beforehand stops even the first step. One set from inside the callback comes after
// that step was published, so the count stays at one.
TEST(MoveValues, ACancelStopsBeforeTheNextStep) {
    solver::EndgameSolver solver({1, 8});
    std::atomic<bool> cancel{true};
    int published = 0;
    ComputeMoveValues(PositionOf(StandardStartBoard(), true), solver, cancel,
                      [&](const MoveValues&) { ++published; });
    EXPECT_EQ(published, 0);
    cancel = false;
    ComputeMoveValues(PositionOf(StandardStartBoard(), true), solver, cancel,
                      [&](const MoveValues&) {
                          ++published;
                          cancel = true;
                      });
    EXPECT_EQ(published, 1);
}

// Zero takes no plus sign, and the tilde stands before the sign.
TEST(MoveValues, AValueReadsSignedAndAnEstimateCarriesATilde) {
    struct Case {
        int32_t value;
        bool exact;
        const char* text;
    };
    for (const Case c : {Case{4, true, "+4"}, Case{3, false, "~+3"}, Case{0, true, "0"},
                         Case{0, false, "~0"}, Case{-2, true, "-2"}, Case{-64, false, "~-64"}})
        EXPECT_EQ(MoveValueText(c.value, c.exact), c.text);
}

class MoveValuesGame : public testing::GameFixture {};

TEST_F(MoveValuesGame, OnlyThePersonsTurnWithAMoveGetsValues) {
    Start();
    auto p = MoveValuesPosition(*game);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, PositionOf(StandardStartBoard(), true));  // the person has black
    ClickCell(43);                                          // d3; the computer answers
    p = MoveValuesPosition(*game);
    ASSERT_TRUE(p);
    // Four starting discs, the person's move and the computer's answer make six.
    EXPECT_EQ(solver::PopCount(p->player) + solver::PopCount(p->opponent), 6);
    // After Switch colors the person has white, and is the side to move.
    game->newgame();
    game->chmove();
    p = MoveValuesPosition(*game);
    ASSERT_TRUE(p);
    // Black's opening turns one of white's two discs, leaving one for the side to move.
    EXPECT_EQ(solver::PopCount(p->player), 1);  // white after black's opening
    // Position 1 is the computer's turn when the person opened.
    game->newgame();
    ClickCell(43);
    int32_t squares[64];
    // The computer's answer is not fixed here, so the person's second move is taken from the legal
    // squares; the assertion guards the read of the first entry.
    ASSERT_GT(CollectLegalSquares(g(), kPlayer, squares), 0);
    ClickCell(squares[0]);
    game->startpositionClick();
    ASSERT_EQ(g().moveNumber, 1);
    EXPECT_FALSE(MoveValuesPosition(*game));
    game->SetupboardClick();
    EXPECT_FALSE(MoveValuesPosition(*game));
    // The second click leaves board setup, so that setup cannot be the reason for the empty result
    // below.
    game->SetupboardClick();
    // The person must pass: nothing to value.
    SetBoard(
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOO--");
    // Move number 0 makes it the person's turn, as at the start of a game. The board holds discs
    // of one colour only, so no move can turn anything, and that alone must withhold the values.
    g().moveNumber = 0;
    EXPECT_FALSE(MoveValuesPosition(*game));
}

}  // namespace
}  // namespace orvan
