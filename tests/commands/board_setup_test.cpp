#include <gtest/gtest.h>

#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

class BoardSetup : public GameFixture {
protected:
    void StartInSetup() {
        Start();
        game->SetupboardClick();
    }
};

TEST_F(BoardSetup, ModeShowsAndHidesItsControls) {
    StartInSetup();
    EXPECT_EQ(g().setupMode, 1);
    EXPECT_TRUE(screen.checked(Control::Setupboard));
    for (Control c : {Control::putwhite, Control::putblack, Control::putnothing, Control::white,
                      Control::black})
        EXPECT_TRUE(screen.visible(c));
    game->SetupboardClick();
    EXPECT_EQ(g().setupMode, 0);
    EXPECT_FALSE(screen.visible(Control::black));
    EXPECT_EQ(g().moveNumber, 0);  // leaving this way does not start the computer
}

// The flags a finished game leaves behind (both passes, a result, PASS shown)
// do not carry over to a confirmed set-up where both sides can move.
TEST_F(BoardSetup, ConfirmingStartsAfreshFromTheEndOfAGame) {
    for (void (Game::*confirm)() : {&Game::whiteClick, &Game::blackClick}) {
        StartInSetup();
        g().computerPassed = 1;
        g().playerMustPass = 1;
        screen.SetVisible(Control::btnpass, true);
        screen.SetCaption(Control::lblover, "orvan wins ");
        (game.get()->*confirm)();
        EXPECT_EQ(g().moveNumber, 2);  // recorded, and the computer moved
        EXPECT_EQ(g().computerPassed, 0);
        EXPECT_EQ(g().playerMustPass, 0);
        EXPECT_FALSE(screen.visible(Control::btnpass));
        EXPECT_EQ(screen.caption(Control::lblover), "            ");
        game->newgame();
    }
}

TEST_F(BoardSetup, EditsKeepCountsAndMoveNumberInStep) {
    StartInSetup();
    // Brush, square, then computer discs, player discs, move number, image.
    const struct {
        void (Game::*brush)();
        int cell;
        int computer, player, moveNumber, image;
    } steps[] = {
        {nullptr, 44, 1, 2, -1, kImageEmpty},                 // the brush starts empty
        {&Game::putnothingClick, 33, 1, 2, -1, kImageEmpty},  // empty on empty
        {&Game::putwhiteClick, 33, 2, 2, 0, kImageWhite},     // white is the computer's
        {&Game::putblackClick, 33, 1, 3, 0, kImageBlack},     // owner changes
        {&Game::putblackClick, 33, 1, 3, 0, kImageBlack},     // same as before
        {&Game::putnothingClick, 45, 1, 2, -1, kImageEmpty},
    };
    for (const auto& step : steps) {
        if (step.brush) (game.get()->*step.brush)();
        ClickCell(step.cell);
        EXPECT_EQ(g().computerDiscs, step.computer) << step.cell;
        EXPECT_EQ(g().playerDiscs, step.player) << step.cell;
        EXPECT_EQ(g().moveNumber, step.moveNumber) << step.cell;
        EXPECT_EQ(screen.image(step.cell), step.image) << step.cell;
        EXPECT_EQ(screen.caption(Control::lblpdisc), std::to_string(step.player));
    }
    // Presses off the board edit nothing.
    game->mouseclick(239, 100);
    game->mouseclick(300, 401);
    EXPECT_EQ(g().moveNumber, -1);
}

TEST_F(BoardSetup, DotsStayUntilTheNextFullRedraw) {
    StartInSetup();
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());  // entering setup draws the board
    game->showmoves();
    game->showmoves();  // on again: the dots of the position being edited
    game->putwhiteClick();
    ClickCell(33);
    EXPECT_EQ(screen.image(3, 4), kImageDot);  // now illegal, still dotted
}

// Turning Show last move on and off in setup mode leaves no mark, during the
// setup or after it.
TEST_F(BoardSetup, ShowsNeitherTheLastMoveNorTheOldDots) {
    Start();
    game->ViewOptionClick(ViewOption::ShowLastMove);
    ClickCell(34);
    ASSERT_EQ(screen.CellsShowing(kImageLastMove).size(), 1u);
    game->SetupboardClick();
    EXPECT_TRUE(screen.CellsShowing(kImageLastMove).empty());
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());
    game->ViewOptionClick(ViewOption::ShowLastMove);
    game->ViewOptionClick(ViewOption::ShowLastMove);
    game->ViewOptionClick(ViewOption::ShowLastMove);
    EXPECT_TRUE(screen.CellsShowing(kImageLastMove).empty());
    game->SetupboardClick();
    EXPECT_TRUE(screen.CellsShowing(kImageLastMove).empty());
}

TEST_F(BoardSetup, WhitesMoveHandsTheStartPositionToTheComputer) {
    StartInSetup();
    game->putblackClick();
    ClickCell(44);
    EXPECT_EQ(g().playerDiscs, 3);
    EXPECT_EQ(g().computerDiscs, 1);
    EXPECT_EQ(g().moveNumber, 0);
    game->whiteClick();
    EXPECT_EQ(g().setupMode, 0);
    EXPECT_FALSE(screen.visible(Control::white));
    EXPECT_EQ(g().historyLength >= 1, true);
    EXPECT_EQ(g().savedBoard[1][44], kPlayer);  // recorded before the computer moved
    EXPECT_EQ(g().moveNumber, 2);               // ...and the computer moved at once
    EXPECT_EQ(g().computerDiscs + g().playerDiscs, 5);
}

TEST_F(BoardSetup, BlacksMoveExchangesOwnersButNotColours) {
    StartInSetup();
    game->blackClick();
    const GameState& s = g();
    EXPECT_EQ(s.computerImage, kImageBlack);
    EXPECT_EQ(s.playerImage, kImageWhite);
    EXPECT_EQ(s.savedBoard[1][44], kPlayer);  // the white discs are now the player's
    EXPECT_EQ(s.savedBoard[1][45], kComputer);
    EXPECT_EQ(s.moveNumber, 2);
    // Brushes follow the colours on the screen: white now writes the player's code.
    game->SetupboardClick();
    game->putwhiteClick();
    ClickCell(11);
    EXPECT_EQ(s.board[11], kPlayer);
    EXPECT_EQ(screen.image(1, 1), kImageWhite);
}

TEST_F(BoardSetup, EndgameWeightsForLateSetups) {
    StartInSetup();
    game->putblackClick();
    // 45 more discs on empty squares: move number 45.
    int placed = 0;
    for (int column = 1; column <= 8 && placed < 45; ++column)
        for (int row = 1; row <= 8 && placed < 45; ++row)
            if (g().board[CellOf(column, row)] == kEmpty && column + row > 3) {
                Click(column, row);
                ++placed;
            }
    ASSERT_EQ(g().moveNumber, 45);
    game->whiteClick();
    EXPECT_EQ(g().savedWeights[46][11], 10);
    EXPECT_EQ(g().savedWeights[46][22], 0);
}

TEST_F(BoardSetup, ConfirmingAgainDoesNotPushTheMoveNumberAhead) {
    StartInSetup();
    game->whiteClick();  // the start position, recorded at 1; the computer answers at 2
    const int32_t discs = g().computerDiscs + g().playerDiscs;
    EXPECT_EQ(g().moveNumber, discs - 3);
    for (int i = 0; i < 3; ++i) {
        game->SetupboardClick();
        game->blackClick();
    }
    // Still one above the discs, not three more: the search depth stays that of the board.
    EXPECT_LE(g().moveNumber, g().computerDiscs + g().playerDiscs - 3);
}

TEST_F(BoardSetup, NearlyEmptyBoardsStayInsideTheHistory) {
    StartInSetup();
    for (int cell : {44, 45, 54, 55}) ClickCell(cell);
    EXPECT_EQ(g().moveNumber, -4);
    EXPECT_EQ(g().computerDiscs + g().playerDiscs, 0);
    game->whiteClick();  // recorded at -3: slot 0; the computer's turn ends the game
    EXPECT_EQ(g().moveNumber, -3);
    EXPECT_EQ(screen.caption(Control::lblover), "it's a draw");
    game->takeback();
    game->startpositionClick();
    game->forward();
    game->endpositionClick();
}

}  // namespace
}  // namespace orvan
