/*
 * Checks what the view commands draw by reading the images, captions and check marks back from the
 * fixture's screen, next to the board codes in the game state. Squares are numbered ten times the
 * column plus the row, so 34 is column 3, row 4. Every test calls Start() first. The hint tests
 * write the hint square, and once the move number, straight into the state to reach a case without
 * playing up to it.
 */
#include <gtest/gtest.h>

#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

class BoardView : public GameFixture {};

TEST_F(BoardView, StartShowsTheCentreDiscsAndFourDots) {
    Start();
    EXPECT_EQ(screen.CellsShowing(kImageWhite), (std::vector<int>{44, 55}));
    EXPECT_EQ(screen.CellsShowing(kImageBlack), (std::vector<int>{45, 54}));
    EXPECT_EQ(screen.CellsShowing(kImageDot), (std::vector<int>{34, 43, 56, 65}));
    // 64 squares less 4 discs and 4 dots: a dotted square shows the dot image, not the empty one.
    EXPECT_EQ(screen.CellsShowing(kImageEmpty).size(), 56u);
    EXPECT_EQ(screen.caption(Control::lblhdisc), "2");
    EXPECT_EQ(screen.caption(Control::lblpdisc), "2");
}

TEST_F(BoardView, PaintRemovesDotsAndHint) {
    Start();
    // Takes the game past move one, below which hinton draws nothing.
    ClickCell(34);
    g().hintColumn = 1;
    g().hintRow = 1;  // an empty corner
    game->hinton();
    EXPECT_EQ(screen.image(1, 1), kImageHint);
    ASSERT_FALSE(screen.CellsShowing(kImageDot).empty());
    game->Bupdate();
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());
    EXPECT_EQ(screen.image(1, 1), kImageEmpty);
}

TEST_F(BoardView, HintNeedsAMoveAboveOneAndAnAvailableHint) {
    Start();
    g().hintColumn = 3;
    g().hintRow = 3;
    game->hinton();  // move 0
    EXPECT_NE(screen.image(3, 3), kImageHint);
    ClickCell(34);
    const GameState& s = g();
    ASSERT_EQ(s.noHint, 0);
    ASSERT_GE(s.hintColumn, 1);
    game->hinton();
    EXPECT_EQ(screen.image(s.hintColumn, s.hintRow), kImageHint);
    // Off the board (the search's "no reply" mark) draws nothing.
    game->Bupdate();
    g().hintColumn = 1;
    g().hintRow = kPassReplyRow;
    game->hinton();
    EXPECT_TRUE(screen.CellsShowing(kImageHint).empty());
    game->newgame();
    g().hintColumn = 3;
    g().hintRow = 3;
    // High enough for a hint, with a square on the board, so noHint is what must stop the drawing.
    g().moveNumber = 5;
    game->hinton();  // noHint set by New game
    EXPECT_TRUE(screen.CellsShowing(kImageHint).empty());
}

TEST_F(BoardView, ShowMovesTogglesDotsButAlwaysFillsTheMap) {
    Start();
    game->showmoves();
    EXPECT_FALSE(screen.checked(Control::Showmoves1));
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());
    game->MarkLegalMoves();
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());
    // The map is filled although the dots are off: column 3, row 4 is legal, the square below it
    // is not.
    EXPECT_EQ(g().legalMap[3][4], 1);
    EXPECT_EQ(g().legalMap[3][5], 0);
    game->showmoves();
    EXPECT_TRUE(screen.checked(Control::Showmoves1));
    EXPECT_EQ(screen.CellsShowing(kImageDot), (std::vector<int>{34, 43, 56, 65}));
}

TEST_F(BoardView, InvertSwapsTheCentreAtMoveZeroOnly) {
    Start();
    game->invert();
    EXPECT_TRUE(screen.checked(Control::Invertdiscs1));
    EXPECT_EQ(g().board[44], kPlayer);
    EXPECT_EQ(g().board[45], kComputer);
    EXPECT_EQ(screen.CellsShowing(kImageBlack), (std::vector<int>{44, 55}));
    EXPECT_EQ(screen.caption(Control::lblpdisc), "2");
    game->invert();
    EXPECT_FALSE(screen.checked(Control::Invertdiscs1));
    EXPECT_EQ(g().board[44], kComputer);

    ClickCell(34);
    // Once a move has been played, invert must leave the centre as it is.
    const int before = g().board[44];
    game->invert();
    EXPECT_EQ(g().board[44], before);
}

TEST_F(BoardView, DrawsCodesWithTheirSidesImages) {
    Start();
    game->chmove();  // the computer takes black
    // Compares colour with owner, since an exchange of sides has to change both together.
    for (int cell : screen.CellsShowing(kImageBlack)) EXPECT_EQ(g().board[cell], kComputer);
    for (int cell : screen.CellsShowing(kImageWhite)) EXPECT_EQ(g().board[cell], kPlayer);
}

}  // namespace
}  // namespace orvan
