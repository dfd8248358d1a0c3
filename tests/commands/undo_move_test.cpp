// Undo move: back to the person's last earlier turn, through Take back and
// Start position, or to the start of the game when the person opened it.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "game/history.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

class UndoMove : public testing::GameFixture {
protected:
    UndoMove() { Start(); }
    void PlayFirstLegal() {
        for (int cell : {34, 43, 56, 65, 33, 35, 36, 46, 53, 63, 64, 66})
            if (g().board[cell] == kEmpty && g().legalMap[cell / 10][cell % 10] == 1) {
                ClickCell(cell);
                return;
            }
        FAIL() << "no legal move";
    }
};

TEST_F(UndoMove, GoesBackOverTheComputersAnswerToThePersonsTurn) {
    PlayFirstLegal();
    PlayFirstLegal();
    ASSERT_EQ(g().moveNumber, 4);
    game->undomove();
    EXPECT_EQ(g().moveNumber, 2);
    EXPECT_EQ(PlayerToMoveFlag(g(), 2), 1);
    EXPECT_FALSE(screen.CellsShowing(kImageDot).empty());
    EXPECT_FALSE(screen.enabled(Control::Hintb));
    EXPECT_EQ(g().historyLength, 4);  // Forward can return
    game->forward();
    EXPECT_EQ(g().moveNumber, 3);
    PlayFirstLegal();  // the computer was to move there: ignored
    EXPECT_EQ(g().moveNumber, 3);
    game->undomove();
    EXPECT_EQ(g().moveNumber, 2);
    PlayFirstLegal();  // and play goes on from there
    EXPECT_EQ(g().moveNumber, 4);
}

TEST_F(UndoMove, ReachesTheStartWhenThePersonOpened) {
    for (const bool inverted : {false, true}) {
        game->newgame();
        if (inverted) game->invert();
        const std::vector<int> startBoard(std::begin(g().board), std::end(g().board));
        const std::vector<int> startDots = screen.CellsShowing(kImageDot);
        PlayFirstLegal();
        ASSERT_EQ(g().moveNumber, 2);
        EXPECT_TRUE(game->CanUndoMove());
        game->undomove();
        // The start as New game shows it, with the person to move.
        EXPECT_EQ(g().moveNumber, 0);
        EXPECT_EQ(std::vector<int>(std::begin(g().board), std::end(g().board)), startBoard);
        EXPECT_EQ(screen.CellsShowing(kImageDot), startDots);
        EXPECT_EQ(screen.caption(Control::lblpdisc), "2");
        EXPECT_EQ(screen.caption(Control::lblover), "            ");
        EXPECT_FALSE(screen.enabled(Control::Hintb));
        EXPECT_FALSE(screen.visible(Control::btnpass));
        EXPECT_FALSE(game->CanUndoMove());
        // The line of play is kept.
        game->forward();
        game->forward();
        EXPECT_EQ(g().moveNumber, 2);
        game->undomove();
        PlayFirstLegal();  // and play starts again from there
        EXPECT_EQ(g().moveNumber, 2);
    }
}

// The item is enabled exactly where the command shows another position: at
// every position of a game, reached by navigation, and after a set-up.
TEST_F(UndoMove, IsAvailableExactlyWhereItActs) {
    const auto check = [&] {
        const bool can = game->CanUndoMove();
        const int32_t before = g().moveNumber;
        game->undomove();
        EXPECT_EQ(can, g().moveNumber != before) << "at position " << before;
    };
    check();
    for (int round = 0; round < 6; ++round) {
        PlayFirstLegal();
        for (int back = 0; back <= g().moveNumber; ++back) {
            game->endpositionClick();
            for (int i = 0; i < back; ++i) game->takeback();
            check();
            game->endpositionClick();
        }
        game->startpositionClick();
        check();
        game->endpositionClick();
    }
    game->SetupboardClick();
    check();
    game->whiteClick();
    check();
}

TEST_F(UndoMove, ReachesTheFirstSlotWhenTheComputerOpened) {
    game->chmove();  // the computer plays first: slot 1 has the person to move
    ASSERT_EQ(g().moveNumber, 1);
    PlayFirstLegal();
    ASSERT_EQ(g().moveNumber, 3);
    game->undomove();
    EXPECT_EQ(g().moveNumber, 1);
    EXPECT_FALSE(screen.CellsShowing(kImageDot).empty());
}

TEST_F(UndoMove, StaysInTheLineOfASetUpPosition) {
    game->chmove();  // an earlier game leaves the person to move in slot 1
    ASSERT_EQ(PlayerToMoveFlag(g(), 1), 1);
    game->newgame();
    game->SetupboardClick();
    game->putblackClick();
    Click(8, 8);
    game->whiteClick();  // the set-up position, then the computer's answer
    const int32_t answered = g().moveNumber;
    ASSERT_EQ(g().slotMove[answered - 1], kSetUpPosition);
    EXPECT_FALSE(game->CanUndoMove());
    game->undomove();  // the person had no earlier turn in this line
    EXPECT_EQ(g().moveNumber, answered);
}

}  // namespace
}  // namespace orvan
