/*
 * Runs the menu and board commands of a game through the shared fixture and checks what each
 * leaves in the game state, on the recording screen and in the stored settings. Each test calls
 * Start first, since the fixture's game, screen and settings carry whatever the commands do from
 * then on. Commands are then chained, so a later check often rests on the state an earlier command
 * left: a new game after a colour switch, for example, or stepping back after the computer opened.
 */
#include <gtest/gtest.h>

#include "commands/levels.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

class GameCommands : public GameFixture {};

TEST_F(GameCommands, StartUpState) {
    Start();
    const GameState& s = g();
    EXPECT_EQ(s.showMoves, 1);
    EXPECT_TRUE(screen.checked(Control::Showmoves1));
    EXPECT_EQ(s.noHint, 1);
    EXPECT_FALSE(screen.enabled(Control::Hint1));
    EXPECT_FALSE(screen.enabled(Control::Hintb));
    EXPECT_EQ(s.setupMode, 0);
    EXPECT_FALSE(screen.checked(Control::Setupboard));
    for (Control c : {Control::putwhite, Control::putblack, Control::putnothing, Control::white,
                      Control::black, Control::btnpass})
        EXPECT_FALSE(screen.visible(c));
    EXPECT_TRUE(screen.enabled(Control::Change_side));
    EXPECT_TRUE(screen.enabled(Control::Invertdiscs1));
    EXPECT_EQ(screen.caption(Control::lblover), "");
    EXPECT_EQ(s.computerImage, kImageWhite);
    EXPECT_EQ(s.playerImage, kImageBlack);
    EXPECT_EQ(s.levelNumber, kAmateur);
    EXPECT_TRUE(screen.checked(Control::Candidatemaster1));
    EXPECT_EQ(s.squareWeight[11], 30);
    EXPECT_EQ(s.historyLength, 0);
    EXPECT_EQ(s.setupBrush, 0);
    EXPECT_EQ(settings.level(), kAmateur);  // written back at once
}

TEST_F(GameCommands, NewGameResetsPlayButKeepsViewAndLevel) {
    Start();
    ClickCell(34);
    game->Orvan1Click();
    game->showmoves();  // off
    game->SetupboardClick();
    game->newgame();
    const GameState& s = g();
    EXPECT_EQ(s.moveNumber, 0);
    EXPECT_EQ(s.historyLength, 0);
    EXPECT_EQ(s.setupMode, 0);
    EXPECT_FALSE(screen.checked(Control::Setupboard));
    EXPECT_FALSE(screen.visible(Control::white));
    EXPECT_FALSE(screen.enabled(Control::Hint1));
    EXPECT_TRUE(screen.enabled(Control::Change_side));
    EXPECT_TRUE(screen.enabled(Control::Invertdiscs1));
    // The result caption is a row of spaces here, while after start-up it is an empty string, so
    // code that looks for "no result" has to accept both.
    EXPECT_EQ(screen.caption(Control::lblover), "           ");
    EXPECT_EQ(s.showMoves, 0);
    EXPECT_EQ(s.levelNumber, kGrandMaster);
    EXPECT_EQ(settings.level(), kGrandMaster);  // stored by New game
    EXPECT_EQ(s.board[44], kComputer);
    EXPECT_EQ(screen.caption(Control::lblhdisc), "2");
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());
    // The old board stays in its slot although historyLength is back to 0, so what a slot holds
    // does not show that it belongs to the current game.
    EXPECT_EQ(s.savedBoard[1][34], kPlayer);  // history slots are kept
}

TEST_F(GameCommands, NewGameAfterInvertAndSwitch) {
    Start();
    game->invert();
    game->chmove();
    // The picture stays the inverted one, the computer took black and moved.
    EXPECT_EQ(g().computerImage, kImageBlack);
    EXPECT_EQ(g().moveNumber, 1);
    game->newgame();
    // The colours go back to computer white, but the inverted layout stays, so cells 44 and 55 now
    // hold the player's black discs.
    EXPECT_EQ(g().computerImage, kImageWhite);
    EXPECT_EQ(g().board[44], kPlayer);  // "Invert discs" still ticked
    EXPECT_EQ(g().board[45], kComputer);
    EXPECT_EQ(screen.CellsShowing(kImageBlack), (std::vector<int>{44, 55}));
}

TEST_F(GameCommands, SwitchColorsLetsTheComputerOpenOnlyAtMoveZero) {
    Start();
    game->chmove();
    const GameState& s = g();
    EXPECT_EQ(s.computerImage, kImageBlack);
    EXPECT_EQ(s.playerImage, kImageWhite);
    EXPECT_EQ(s.moveNumber, 1);
    // The computer's opening adds one disc and turns one: 2 + 1 + 1 = 4 against 2 - 1 = 1.
    EXPECT_EQ(s.computerDiscs, 4);
    EXPECT_EQ(s.playerDiscs, 1);
    EXPECT_EQ(s.playerToMove[1], 1);
    EXPECT_FALSE(screen.enabled(Control::Change_side));
    const int before = s.moveNumber;
    // The second switch must do nothing, because a move has been played.
    game->chmove();
    EXPECT_EQ(s.moveNumber, before);
    // After Switch colors, Take back stops at slot 2 and slot 1 is the player's.
    ClickCell(screen.CellsShowing(kImageDot).front());
    ASSERT_EQ(s.moveNumber, 3);
    game->takeback();
    game->takeback();
    EXPECT_EQ(s.moveNumber, 2);
    game->forward();
    game->startpositionClick();
    // The start position is slot 1 here, the board after the computer's opening, where the player
    // has squares to choose from.
    EXPECT_EQ(s.moveNumber, 1);
    EXPECT_FALSE(screen.CellsShowing(kImageDot).empty());
}

TEST_F(GameCommands, PassOnlyWhenThePlayerMustPass) {
    Start();
    // A pass is ignored while the player can move: no move is counted and no search progress is
    // reported.
    game->passmove();
    EXPECT_EQ(g().moveNumber, 0);
    EXPECT_EQ(screen.progress().size(), 0u);
    EXPECT_EQ(g().computerDiscs, 2);
}

}  // namespace
}  // namespace orvan
