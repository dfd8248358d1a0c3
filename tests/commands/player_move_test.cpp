/*
 * Follows a player's click from pixels to a square and on to the move. Some tests go through the
 * mouse handler, which also lets the computer answer; others set clickColumn and clickRow and call
 * PlayerMove directly, so that the player's half can be checked alone. Board cells are numbered
 * column times ten plus row.
 */
#include <gtest/gtest.h>

#include "game/history.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

class PlayerMoveTest : public GameFixture {};

// Squares are 48 pixels wide and start at 240, 16, so x 287 is column 1 and 288 is column 2.
// Anything left of the board gives column 0, but the far side has no cap: x 1000 gives column 16.
TEST_F(PlayerMoveTest, PixelsMapToSquares) {
    Start();
    g().setupMode = 1;  // edits report the mapped square without playing
    const struct {
        int x, y, column, row;
    } cases[] = {
        {240, 16, 1, 1},  {287, 63, 1, 1},  {288, 64, 2, 2},  {239, 100, 0, 2}, {624, 100, 9, 2},
        {300, 400, 2, 9}, {150, 100, 0, 2}, {191, 100, 0, 2}, {623, 399, 8, 8}, {1000, 900, 16, 19},
    };
    for (auto c : cases) {
        game->mouseclick(c.x, c.y);
        EXPECT_EQ(g().clickColumn, c.column) << c.x << "," << c.y;
        EXPECT_EQ(g().clickRow, c.row) << c.x << "," << c.y;
    }
}

TEST_F(PlayerMoveTest, LegalClickPlaysAndRecords) {
    Start();
    g().clickColumn = 3;
    g().clickRow = 4;
    game->PlayerMove();
    const GameState& s = g();
    EXPECT_EQ(s.playerMoved, 1);
    EXPECT_EQ(s.board[34], kPlayer);
    EXPECT_EQ(s.board[44], kPlayer);
    // The two opening discs, the new one and the one flipped at 44 make 4, which leaves the
    // computer 1.
    EXPECT_EQ(s.playerDiscs, 4);
    EXPECT_EQ(s.computerDiscs, 1);
    EXPECT_EQ(s.moveNumber, 1);
    EXPECT_EQ(s.playerMustPass, 0);
    EXPECT_EQ(screen.image(3, 4), kImageBlack);
    EXPECT_EQ(screen.caption(Control::lblpdisc), "4");
}

TEST_F(PlayerMoveTest, IgnoredClicksChangeNothing) {
    Start();
    const struct {
        const char* name;
        int column, row;
    } cases[] = {
        {"flanks nothing", 3, 5}, {"centre disc", 4, 4}, {"column 0", 0, 4},
        {"row 9", 4, 9},          {"far off", 12, 3},    {"negative", -1, -1},
    };
    for (auto c : cases) {
        g().clickColumn = c.column;
        g().clickRow = c.row;
        game->PlayerMove();
        EXPECT_EQ(g().playerMoved, 0) << c.name;
        EXPECT_EQ(g().moveNumber, 0) << c.name;
        EXPECT_EQ(g().playerDiscs, 2) << c.name;
    }
}

TEST_F(PlayerMoveTest, ClickIsIgnoredWhenThePositionIsNotThePlayers) {
    Start();
    g().moveNumber = 5;
    // Column 3, row 4 is a legal opening move, so only this cleared flag can make the click fail.
    PlayerToMoveFlag(g(), 5) = 0;
    g().clickColumn = 3;
    g().clickRow = 4;
    game->PlayerMove();
    EXPECT_EQ(g().playerMoved, 0);
}

TEST_F(PlayerMoveTest, EveryButtonClickStartsTheComputersAnswer) {
    Start();
    ClickCell(34);
    // One move each: four opening discs and two new ones make 6.
    EXPECT_EQ(g().moveNumber, 2);
    EXPECT_EQ(g().computerDiscs + g().playerDiscs, 6);
}

TEST_F(PlayerMoveTest, MultiDirectionMoveFlipsEveryRun) {
    Start();
    SetBoard(
        "--------"
        "--X-X---"
        "---OO---"
        "--XO----"
        "--------"
        "--------"
        "--------"
        "--------");
    // e4 (cell 54): left (44 C, 34 P), up (53 C, 52 P), up-left (43 C, 32 P).
    g().clickColumn = 5;
    g().clickRow = 4;
    game->PlayerMove();
    EXPECT_EQ(g().playerMoved, 1);
    EXPECT_EQ(g().board[53], kPlayer);
    EXPECT_EQ(g().board[43], kPlayer);
    EXPECT_EQ(g().board[44], kPlayer);
    EXPECT_EQ(g().playerDiscs, 3 + 3 + 1);
    EXPECT_EQ(g().computerDiscs, 0);
}

}  // namespace
}  // namespace orvan
