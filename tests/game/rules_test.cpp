/*
 * Checks the rules of play on the array board: the start position, the flips a probed move finds,
 * legality, passing, and counts of move sequences. A cell number is ten times the column plus the
 * row, so c4 is 34, and frame cells surround the 64 squares. A probe takes its square from
 * `probeSquare` in the shared GameState and leaves its findings in `flipCount`, `flipList` and
 * `blockedDirections`, so the square is set before the call and the results are read before the
 * next probe. The simpler tests fix exact numbers for small boards; the later ones compare the
 * read-only legality test with the probe, and Perft with known totals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cli/lcg.h"
#include "engine/perft.h"
#include "game/rules.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

// Only the first `count` entries are copied, because the rest of the array is never initialised.
// Its 64 places cover a result that names every playing square.
std::vector<int> PlayerLegalSquares(GameState& g) {
    int32_t squares[64];
    const int count = CollectLegalSquares(g, kPlayer, squares);
    return std::vector<int>(squares, squares + count);
}

TEST(ResetBoard, PutsTheStartPositionInsideAFrame) {
    for (const bool swapped : {false, true}) {
        GameState g{};
        // Nonzero values go in first: the zeroed state would otherwise pass the last three checks
        // even if ResetBoard left these fields alone.
        g.moveNumber = 9;
        g.computerPassed = g.playerMustPass = 1;
        ResetBoard(g, swapped);
        const int32_t diagonal = swapped ? kPlayer : kComputer;
        int borders = 0;
        int empties = 0;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!IsPlayingCell(cell)) {
                EXPECT_EQ(g.board[cell], kBorder) << cell;
                ++borders;
            } else if (cell != 44 && cell != 45 && cell != 54 && cell != 55) {
                EXPECT_EQ(g.board[cell], kEmpty) << cell;
                ++empties;
            }
        }
        // 36 frame cells, 60 empty squares and the 4 centre discs make up the 100 cells.
        EXPECT_EQ(borders, 36);
        EXPECT_EQ(empties, 60);
        EXPECT_EQ(g.board[44], diagonal);
        EXPECT_EQ(g.board[55], diagonal);
        EXPECT_EQ(g.board[45], Opponent(diagonal));
        EXPECT_EQ(g.board[54], Opponent(diagonal));
        EXPECT_EQ(g.computerDiscs, 2);
        EXPECT_EQ(g.playerDiscs, 2);
        EXPECT_EQ(g.moveNumber, 0);
        EXPECT_EQ(g.computerPassed, 0);
        EXPECT_EQ(g.playerMustPass, 0);
        // Corner walks leave the board after one step.
        EXPECT_EQ(g.board[11 - 11], kBorder);
        EXPECT_EQ(g.board[88 + 11], kBorder);
    }
}

TEST(Probe, StartPosition) {
    GameState g{};
    ResetBoard(g, false);
    g.probeSquare = 34;
    ProbePlayerMove(g);
    // `flipCount` is one more than the number of discs turned, since the list starts at index 1.
    // Here 44 is the one disc, closed by the player's 54, and the other seven of the eight
    // directions are blocked.
    EXPECT_EQ(g.flipCount, 2);
    EXPECT_EQ(g.flipList[1], 44);
    EXPECT_EQ(g.blockedDirections, 7);
    EXPECT_EQ(PlayerLegalSquares(g), (std::vector<int>{34, 43, 56, 65}));
    // The probe never writes the board.
    EXPECT_EQ(g.board[34], kEmpty);
    EXPECT_EQ(g.board[44], kComputer);
}

class ProbeFixture : public GameFixture {};

TEST_F(ProbeFixture, ClosedRunsAreListedInDirectionOrder) {
    Start();
    // Player to move at c3 (cell 33): a closed run downwards (34, 35 -> 36) and
    // one to the left (23 -> 13).
    SetBoard(
        "--------"
        "--------"
        "XO------"
        "--O-----"
        "--O-----"
        "--X-----"
        "--------"
        "--------");
    GameState& s = g();
    s.probeSquare = 33;
    ProbePlayerMove(s);
    // Three discs turn, so the count is 4. The two directions that close leave six blocked.
    ASSERT_EQ(s.flipCount, 4);
    EXPECT_EQ(s.flipList[1], 34);
    EXPECT_EQ(s.flipList[2], 35);
    EXPECT_EQ(s.flipList[3], 23);
    EXPECT_EQ(s.blockedDirections, 6);
}

TEST_F(ProbeFixture, OpenRunsAndOwnNeighboursFlipNothing) {
    Start();
    GameState& s = g();
    struct Case {
        const char* name;
        const char* board;  // the player (X) probes a1
    };
    // From 11 the first walk crosses 12 to 18 and meets the frame at 19; the second crosses 12 and
    // 13 and meets the empty 14. In the third, 12 is the player's own, so no run begins there.
    const Case cases[] = {
        {"run reaching the border",
         "--------"
         "O-------"
         "O-------"
         "O-------"
         "O-------"
         "O-------"
         "O-------"
         "O-------"},
        {"run reaching an empty square",
         "--------"
         "O-------"
         "O-------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"},
        {"own disc next to the square",
         "--------"
         "X-------"
         "O-------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"},
    };
    for (const Case& c : cases) {
        SetBoard(c.board);
        s.probeSquare = 11;
        ProbePlayerMove(s);
        EXPECT_EQ(s.flipCount, 1) << c.name;
        EXPECT_EQ(s.blockedDirections, 8) << c.name;
    }
    // A discarded walk leaves its entries behind; flipCount 1 says none counts.
    EXPECT_EQ(s.flipList[1], 12);
}

TEST_F(ProbeFixture, ComputerProbeMirrorsThePlayers) {
    Start();
    g().probeSquare = 35;  // computer: flips 45, closed by 55
    ProbeComputerMove(g());
    EXPECT_EQ(g().flipCount, 2);
    EXPECT_EQ(g().flipList[1], 45);
}

TEST_F(ProbeFixture, PlayerMustPassScansEverySquare) {
    Start();
    CheckPlayerMustPass(g());
    EXPECT_EQ(g().playerMustPass, 0);
    // Only computer discs: the player cannot flip anything.
    SetBoard(
        "OOO-----"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------");
    // With no player disc on the board, nothing can close a run, whichever empty square is tried.
    CheckPlayerMustPass(g());
    EXPECT_EQ(g().playerMustPass, 1);
    // A full board also means the player must pass.
    SetBoard(std::string(32, 'O') + std::string(32, 'X'));
    CheckPlayerMustPass(g());
    EXPECT_EQ(g().playerMustPass, 1);
    // Non-square probe inputs are simply not moves.
    g().probeSquare = 10;
    // On this board the walk from 10 over 11 to 14 would be closed by the player's 15, so eight
    // blocked directions show that the cell itself is refused.
    ProbePlayerMove(g());
    EXPECT_EQ(g().blockedDirections, 8);
}

// The read-only test answers as the probe does, for either side, on boards
// with discs anywhere, up to the frame.
TEST(IsLegalOn, AgreesWithTheProbe) {
    // The fixed seed gives the same 200 boards on each run, so a failing board number can be found
    // again.
    Lcg random(28);
    for (int board = 0; board < 200; ++board) {
        auto g = std::make_unique<GameState>();
        for (int cell = 0; cell < kCellCount; ++cell)
            g->board[cell] = !IsPlayingCell(cell) ? kBorder : static_cast<int32_t>(random.Pick(3));
        for (int cell = 0; cell < kCellCount; ++cell) {
            // Occupied squares are left out, but frame cells stay in, so both functions must also
            // agree on cells that are no squares.
            if (IsPlayingCell(cell) && g->board[cell] != kEmpty) continue;
            for (const int32_t side : {kComputer, kPlayer}) {
                g->probeSquare = cell;
                ProbeMove(*g, side);
                EXPECT_EQ(IsLegalOn(g->board, cell, side), g->flipCount > 1)
                    << "board " << board << " cell " << cell << " side " << side;
            }
        }
    }
}

TEST(Perft, MatchesThePublishedCounts) {
    // Indexed by depth: depth 0 counts the position itself, depth 1 the four opening moves. All
    // depths share one board, so a disc not restored at one depth could upset the next count.
    const uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
    GameState g{};
    ResetBoard(g, false);
    for (int depth = 0; depth <= 9; ++depth)
        EXPECT_EQ(Perft(g, kPlayer, depth), expected[depth]) << "depth " << depth;
    // The board is unchanged afterwards.
    GameState fresh{};
    ResetBoard(fresh, false);
    EXPECT_TRUE(std::equal(std::begin(g.board), std::end(g.board), fresh.board));
}

}  // namespace
}  // namespace orvan
