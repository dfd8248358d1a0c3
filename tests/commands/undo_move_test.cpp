// Undo move: back to the person's last earlier turn, through Take back and
// Start position.
#include <gtest/gtest.h>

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
    ASSERT_EQ(g().moveNumber, 2);
    game->undomove();  // nothing earlier to go to, as with Take back
    EXPECT_EQ(g().moveNumber, 2);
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
    game->undomove();  // the person had no earlier turn in this line
    EXPECT_EQ(g().moveNumber, answered);
}

}  // namespace
}  // namespace orvan
