#include <gtest/gtest.h>

#include "commands/levels.h"
#include "game/board_text.h"
#include "game/history.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

class ComputerTurn : public GameFixture {};

TEST_F(ComputerTurn, FinishedGamesAreAnnouncedWithoutSearching) {
    Start();
    const struct {
        const char* rows;
        const char* result;
        const char* computer;
        const char* player;
    } cases[] = {
        {"OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "orvan wins ", "33",
         "31"},
        {"OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "you win    ", "31",
         "33"},
        {"OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "it's a draw", "32",
         "32"},
        {"XX--------------------------------------------------------------", "you win    ", "0",
         "2"},
    };
    for (const auto& c : cases) {
        SetBoard(c.rows);
        g().moveNumber = 30;
        g().historyLength = 30;
        screen.ClearProgress();
        game->ComputerMove();
        EXPECT_EQ(screen.caption(Control::lblover), c.result);
        EXPECT_EQ(screen.caption(Control::lblhdisc), c.computer);
        EXPECT_EQ(screen.caption(Control::lblpdisc), c.player);
        EXPECT_EQ(g().moveNumber, 30);
        EXPECT_TRUE(screen.progress().empty());
        EXPECT_EQ(game->lastTurnOutcome(), TurnOutcome::GameOverAtStart);
    }
}

// A set-up board can leave the counters unlike the board. The move that takes
// every disc of the player is found on the board: here b2 takes b3 but
// leaves h2, whatever the player's counter says, so the search's own choice
// (the corner) stands; and f4, taking the one disc there is, wins though the
// counter says there are more.
TEST_F(ComputerTurn, AWipeoutIsSeenOnTheBoardNotInTheCounters) {
    Start();
    const std::string empty(32, '-');
    const std::string twoDiscs =
        "--------"
        "-------X"
        "-X-----O"
        "-O------" +
        empty;
    const std::string oneDisc =
        "----------------"
        "--------"
        "---OX---" +
        empty;
    const auto play = [&](const std::string& rows, int32_t playerCounter) {
        SetBoard(rows);
        g().playerDiscs = playerCounter;
        g().moveNumber = g().historyLength = 20;
        game->ComputerMove();
        return g().slotMove[21];
    };
    const int32_t searched = play(twoDiscs, 2);
    ASSERT_NE(searched, 22) << "the search itself takes b2: no case";
    EXPECT_EQ(play(twoDiscs, 1), searched);
    EXPECT_EQ(play(oneDisc, 3), 64);
    EXPECT_EQ(CountDiscs(g().board, kPlayer), 0);
}

TEST_F(ComputerTurn, TheSixtyFourthSquareIsRecordedBeforeTheResult) {
    Start();
    // Only h1 (cell 81) is empty; the computer takes it, flipping the diagonal to a8.
    GameState& s = g();
    SetBoard(
        "OOOOOOO-"
        "XXXXXXXX"
        "XXXXXXXX"
        "XXXXXXXX"
        "XXXXXXXX"
        "XXXXXXXX"
        "XXXXXXXX"
        "OXXXXXXX");
    s.moveNumber = 59;
    game->ComputerMove();
    EXPECT_EQ(s.board[81], kComputer);
    EXPECT_EQ(s.computerDiscs + s.playerDiscs, 64);
    EXPECT_EQ(s.moveNumber, 60);
    EXPECT_EQ(s.savedBoard[60][81], kComputer);
    EXPECT_EQ(screen.image(8, 1), kImageWhite);
    EXPECT_NE(screen.caption(Control::lblover), "");
    EXPECT_EQ(screen.progress().back(), 0);
}

TEST_F(ComputerTurn, ComputerPassKeepsThePositionAndHandsTheMoveBack) {
    Start();
    // The player can move on c1 over b1; the computer cannot flank a1.
    SetBoard("XO" + std::string(62, '-'));
    GameState& s = g();
    s.moveNumber = 10;
    s.historyLength = 10;
    PlayerToMoveFlag(s, 10) = 0;
    game->ComputerMove();
    EXPECT_EQ(game->lastTurnOutcome(), TurnOutcome::ComputerPassed);
    EXPECT_EQ(s.computerPassed, 1);
    EXPECT_EQ(s.playerToMove[10], 1);
    EXPECT_EQ(s.moveNumber, 10);
    EXPECT_EQ(s.historyLength, 10);
    EXPECT_FALSE(screen.enabled(Control::Hint1));
    EXPECT_EQ(screen.caption(Control::lblover), "");
}

TEST_F(ComputerTurn, NeitherSideCanMoveEndsTheGame) {
    Start();
    // Separated discs: nobody can flip anything.
    SetBoard(
        "O-------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "-------X");
    g().moveNumber = 10;
    // After the player's pass...
    g().playerMustPass = 1;
    game->passmove();
    EXPECT_EQ(screen.caption(Control::lblover), "it's a draw");
    // ...and when the computer passes after a player's move.
    screen.SetCaption(Control::lblover, "");
    g().playerMustPass = 0;
    g().computerPassed = 0;
    game->ComputerMove();
    EXPECT_EQ(screen.caption(Control::lblover), "it's a draw");
    EXPECT_EQ(game->lastTurnOutcome(), TurnOutcome::GameOver);
}

TEST_F(ComputerTurn, FirstTurnLocksColoursAndEnablesTheHint) {
    Start();
    ClickCell(34);
    EXPECT_FALSE(screen.enabled(Control::Invertdiscs1));
    EXPECT_FALSE(screen.enabled(Control::Change_side));
    EXPECT_TRUE(screen.enabled(Control::Hint1));
    EXPECT_TRUE(screen.enabled(Control::Hintb));
    EXPECT_EQ(g().noHint, 0);
    EXPECT_EQ(g().playerToMove[1], 0);
    EXPECT_EQ(g().playerToMove[2], 1);
    EXPECT_FALSE(screen.visible(Control::btnpass));
    EXPECT_EQ(screen.progress().back(), 0);
    EXPECT_EQ(screen.progress().front(), 5);
}

TEST_F(ComputerTurn, PlayerWithoutReplyGetsThePassButton) {
    Start();
    // Either computer move (c1 or c8) leaves the player's discs with no move,
    // and the computer with the other one: the player must pass.
    SetBoard(
        "OX-----X"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "OX------");
    g().moveNumber = 20;
    game->ComputerMove();
    EXPECT_EQ(g().computerDiscs, 4);
    EXPECT_TRUE(screen.visible(Control::btnpass));
    EXPECT_EQ(g().playerToMove[21], 0);
    EXPECT_EQ(game->lastTurnOutcome(), TurnOutcome::MovedPlayerMustPass);
}

TEST_F(ComputerTurn, NeitherSideAbleToMoveEndsTheGameAtOnce) {
    Start();
    // After c1 the player's lone disc has no move and the computer none either.
    SetBoard(
        "OX-----X"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------");
    g().moveNumber = 20;
    game->ComputerMove();
    EXPECT_EQ(g().board[31], kComputer);
    EXPECT_EQ(g().moveNumber, 21);  // the move is recorded before the result
    EXPECT_FALSE(screen.visible(Control::btnpass));
    EXPECT_FALSE(screen.enabled(Control::Hint1));
    EXPECT_EQ(g().playerToMove[21], 0);
    EXPECT_EQ(screen.caption(Control::lblover), "orvan wins ");
    EXPECT_EQ(game->lastTurnOutcome(), TurnOutcome::GameOver);
}

TEST_F(ComputerTurn, WeightsAreClearedAboveL9AndEndgameFromForty) {
    Start();
    SetBoard(
        "OX------"
        "--------"
        "---XO---"
        "---OX---"
        "--------"
        "--------"
        "--------"
        "--------");
    g().moveNumber = 40;
    game->ComputerMove();  // Amateur: L9 46
    EXPECT_EQ(g().squareWeight[11], 10);
    EXPECT_EQ(g().squareWeight[12], 0);
    g().moveNumber = 47;
    g().squareWeight[11] = 30;
    for (int i = 1; i <= kLevelLimitCount; ++i) g().levelLimits[i] = 70;  // a short search
    g().levelLimits[9] = 46;
    game->ComputerMove();
    for (int cell = 0; cell < kCellCount; ++cell) EXPECT_EQ(g().squareWeight[cell], 0) << cell;
}

TEST_F(ComputerTurn, TheEndOfTheGameWithdrawsTheHintAndThePassButton) {
    Start();
    const struct {
        const char* name;
        const char* rows;
        bool viaPass;
    } cases[] = {
        // Already over when the turn starts.
        {"full board", "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", false},
        // The computer fills h1, the last square.
        {"last square", "OOOOOOO-XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXOXXXXXXX", false},
        // The player passes and the computer cannot move either.
        {"after PASS", "O--------------------------------------------------------------X", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.rows);
        g().moveNumber = 50;
        g().computerPassed = 0;
        g().playerMustPass = c.viaPass ? 1 : 0;
        // A hint from the previous turn and the PASS button on show.
        g().noHint = 0;
        screen.SetEnabled(Control::Hint1, true);
        screen.SetEnabled(Control::Hintb, true);
        screen.SetVisible(Control::btnpass, true);
        screen.SetCaption(Control::lblover, "");
        if (c.viaPass)
            game->passmove();
        else
            game->ComputerMove();
        ASSERT_NE(screen.caption(Control::lblover), "");
        EXPECT_EQ(g().noHint, 1);
        EXPECT_FALSE(screen.enabled(Control::Hint1));
        EXPECT_FALSE(screen.enabled(Control::Hintb));
        EXPECT_FALSE(screen.visible(Control::btnpass));
    }
}

TEST_F(ComputerTurn, AHintAfterAComputerPassNeverCoversADisc) {
    Start();
    // The player can move on c1; the computer has no move and passes.
    SetBoard("XO" + std::string(62, '-'));
    GameState& s = g();
    s.moveNumber = 10;
    s.historyLength = 10;
    s.noHint = 0;  // left available by the computer's last move
    game->Bupdate();
    game->ComputerMove();
    ASSERT_EQ(game->lastTurnOutcome(), TurnOutcome::ComputerPassed);
    // The stale prediction names a1, which the player has taken since.
    s.hintColumn = 1;
    s.hintRow = 1;
    game->hinton();
    EXPECT_EQ(screen.image(1, 1), kImageBlack);
    // On a square still empty the marker shows as before.
    s.hintColumn = 4;
    s.hintRow = 1;
    game->hinton();
    EXPECT_EQ(screen.image(4, 1), kImageHint);
}

}  // namespace
}  // namespace orvan
