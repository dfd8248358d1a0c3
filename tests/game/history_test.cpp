#include <gtest/gtest.h>

#include "game/history.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

class History : public GameFixture {
protected:
    // The player opens on c4 (cell 34) and the computer answers: move number 2.
    void StartAndPlayFirstRound() {
        Start();
        ClickCell(34);
        ASSERT_EQ(g().moveNumber, 2);
    }
    // Plays the player's first legal square in scan order, then the computer.
    void PlayOneRound() {
        for (int cell : screen.CellsShowing(kImageDot)) {
            ClickCell(cell);
            return;
        }
        FAIL() << "no legal square shown";
    }
};

TEST_F(History, RecordsEveryMoveOfEitherSide) {
    StartAndPlayFirstRound();
    const GameState& s = g();
    EXPECT_EQ(s.historyLength, 2);
    // Slot 1: after the player's move; slot 2: after the computer's.
    EXPECT_EQ(s.savedBoard[1][34], kPlayer);
    EXPECT_EQ(s.savedBoard[1][44], kPlayer);
    EXPECT_EQ(s.savedPlayerDiscs[1], 4);
    EXPECT_EQ(s.savedComputerDiscs[1], 1);
    EXPECT_EQ(s.savedComputerDiscs[2] + s.savedPlayerDiscs[2], 6);
    EXPECT_TRUE(std::equal(std::begin(s.board), std::end(s.board), s.savedBoard[2]));
    EXPECT_TRUE(
        std::equal(std::begin(s.squareWeight), std::end(s.squareWeight), s.savedWeights[2]));
}

TEST_F(History, TakeBackAndStartPositionNeedMoveThree) {
    StartAndPlayFirstRound();
    screen.SetCaption(Control::lblover, "kept");
    game->takeback();
    game->startpositionClick();
    EXPECT_EQ(g().moveNumber, 2);
    EXPECT_EQ(screen.caption(Control::lblover), "kept");  // a failed guard changes nothing
    EXPECT_TRUE(screen.enabled(Control::Hint1));

    PlayOneRound();
    ASSERT_EQ(g().moveNumber, 4);
    game->takeback();
    game->takeback();
    EXPECT_EQ(g().moveNumber, 2);  // the lowest slot Take back reaches
    EXPECT_EQ(screen.caption(Control::lblover), "            ");
    EXPECT_FALSE(screen.enabled(Control::Hint1));
    EXPECT_FALSE(screen.enabled(Control::Hintb));
    EXPECT_EQ(g().noHint, 1);
    game->takeback();
    EXPECT_EQ(g().moveNumber, 2);
    game->forward();
    EXPECT_EQ(g().moveNumber, 3);
    game->startpositionClick();
    EXPECT_EQ(g().moveNumber, 1);
}

// A pass belongs to the position it was made in: each history command that
// shows another position clears `computerPassed`; one whose guard fails keeps it.
TEST_F(History, CommandsThatActClearTheComputerPassAndOthersKeepIt) {
    StartAndPlayFirstRound();
    PlayOneRound();
    ASSERT_EQ(g().moveNumber, 4);
    struct Step {
        const char* name;
        void (Game::*command)();
        int32_t moveNumberAfter;
    };
    const Step steps[] = {
        {"forward at the end", &Game::forward, 4},
        {"end position at the end", &Game::endpositionClick, 4},
        {"take back", &Game::takeback, 3},
        {"forward", &Game::forward, 4},
        {"start position", &Game::startpositionClick, 1},
        {"take back below move 3", &Game::takeback, 1},
        {"start position below move 3", &Game::startpositionClick, 1},
        {"end position", &Game::endpositionClick, 4},
    };
    for (const Step& step : steps) {
        g().computerPassed = 1;
        const int32_t before = g().moveNumber;
        (game.get()->*step.command)();
        EXPECT_EQ(g().moveNumber, step.moveNumberAfter) << step.name;
        EXPECT_EQ(g().computerPassed, before == g().moveNumber ? 1 : 0) << step.name;
    }
}

TEST_F(History, StartPositionShowsSlotOneWithTheComputerToMove) {
    StartAndPlayFirstRound();
    PlayOneRound();
    game->startpositionClick();
    const GameState& s = g();
    EXPECT_EQ(s.moveNumber, 1);
    EXPECT_EQ(s.board[34], kPlayer);
    EXPECT_EQ(s.playerDiscs, 4);
    EXPECT_EQ(screen.caption(Control::lblpdisc), "4");
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());  // no dots: not the player's turn
    // Clicks are ignored there.
    const int legal = 43;
    ClickCell(legal);
    EXPECT_EQ(g().moveNumber, 1);
    EXPECT_EQ(g().playerMoved, 0);
    game->forward();
    EXPECT_EQ(g().moveNumber, 2);
    EXPECT_FALSE(screen.CellsShowing(kImageDot).empty());
}

TEST_F(History, ForwardAndEndOnlyReachRecordedPositions) {
    StartAndPlayFirstRound();
    game->forward();
    game->endpositionClick();
    EXPECT_EQ(g().moveNumber, 2);  // nothing ahead after a move

    PlayOneRound();
    PlayOneRound();
    ASSERT_EQ(g().moveNumber, 6);
    game->takeback();
    game->takeback();
    game->endpositionClick();
    EXPECT_EQ(g().moveNumber, 6);
    game->takeback();
    game->takeback();
    PlayOneRound();  // a new move cuts off the old continuation
    EXPECT_EQ(g().moveNumber, 6);
    EXPECT_EQ(g().historyLength, 6);
    game->takeback();
    game->takeback();
    PlayOneRound();
    game->forward();
    game->endpositionClick();
    EXPECT_EQ(g().moveNumber, g().historyLength);

    game->newgame();
    game->forward();
    game->endpositionClick();
    EXPECT_EQ(g().moveNumber, 0);
}

TEST_F(History, NavigationShowsPassButtonExactlyWhenThePlayerCannotMove) {
    Start();
    // Slot 3 holds a position where the player has no move but the computer
    // has (that of pass.script); slot 4 one where the player has a move.
    GameState& s = g();
    s.historyLength = 4;
    s.moveNumber = 4;
    for (int cell = 0; cell < kCellCount; ++cell) {
        s.savedBoard[4][cell] = s.board[cell];
        s.savedBoard[3][cell] = IsPlayingCell(cell) ? kEmpty : kBorder;
    }
    for (int cell :
         {21, 31, 41, 51, 61, 71, 81, 12, 13, 14, 15, 16, 17, 18, 25, 35, 28, 38, 48, 58, 68})
        s.savedBoard[3][cell] = kComputer;
    for (int cell : {11, 45, 78}) s.savedBoard[3][cell] = kPlayer;
    s.savedComputerDiscs[3] = 21;
    s.savedPlayerDiscs[3] = 3;
    game->takeback();
    EXPECT_TRUE(screen.visible(Control::btnpass));
    EXPECT_EQ(g().playerMustPass, 1);
    game->forward();
    EXPECT_FALSE(screen.visible(Control::btnpass));
}

// Mend: a position in which neither side can move is shown as the end of the
// game, with its result in the end's words and no PASS, by every command
// that shows a recorded position. The pass flag stays as the rules set it.
TEST_F(History, AFinishedPositionShowsItsResultAndNoPass) {
    const struct {
        void (Game::*command)();
        int32_t computerDiscs, playerDiscs;
        std::string_view result;
    } cases[] = {
        {&Game::takeback, 4, 0, "orvan wins "},
        {&Game::endpositionClick, 2, 2, "it's a draw"},
        {&Game::startpositionClick, 1, 3, "you win    "},
        {&Game::forward, 4, 0, "orvan wins "},
    };
    for (const auto& c : cases) {
        Start();
        // Slot 1 and slot 3 hold finished positions (all discs one side's,
        // or counts as given, with nobody able to flank anything); slot 2
        // and slot 4 the start position.
        GameState& s = g();
        const bool back = c.command == &Game::takeback || c.command == &Game::startpositionClick;
        s.historyLength = back ? 4 : 3;
        s.moveNumber = back ? 4 : 2;
        const int finished = c.command == &Game::startpositionClick ? 1 : 3;
        for (int slot = 1; slot <= 4; ++slot)
            for (int cell = 0; cell < kCellCount; ++cell) s.savedBoard[slot][cell] = s.board[cell];
        for (int cell : {44, 45, 54, 55}) s.savedBoard[finished][cell] = kEmpty;
        const int cells[] = {11, 18, 81, 88};
        for (int i = 0; i < 4; ++i)
            s.savedBoard[finished][cells[i]] = i < c.computerDiscs ? kComputer : kPlayer;
        s.savedComputerDiscs[finished] = c.computerDiscs;
        s.savedPlayerDiscs[finished] = c.playerDiscs;
        screen.SetVisible(Control::btnpass, true);
        (game.get()->*c.command)();
        ASSERT_EQ(g().moveNumber, finished);
        EXPECT_FALSE(screen.visible(Control::btnpass)) << c.result;
        EXPECT_EQ(screen.caption(Control::lblover), c.result);
        EXPECT_EQ(g().playerMustPass, 1);
    }
}

TEST_F(History, ShowMovesOffMeansNoDotsOnNavigation) {
    StartAndPlayFirstRound();
    PlayOneRound();
    game->showmoves();
    game->takeback();
    game->takeback();
    game->forward();
    EXPECT_TRUE(screen.CellsShowing(kImageDot).empty());
}

// Board setup can ask for positions below 0 or above 61: they share the end
// slots and nothing outside the table is touched (the sanitizers check that).
TEST(HistorySlots, NumbersOutsideTheTableUseTheEndSlots) {
    const struct {
        int32_t moveNumber;
        int slot;
    } cases[] = {{-5, 0}, {-1, 0}, {0, 0}, {30, 30}, {61, 61}, {62, 61}, {1000, 61}};
    for (auto c : cases) EXPECT_EQ(HistorySlot(c.moveNumber), c.slot) << c.moveNumber;

    GameState g{};
    for (int cell = 0; cell < kCellCount; ++cell) g.board[cell] = cell;
    g.moveNumber = 70;
    RecordPosition(g);
    EXPECT_EQ(g.moveNumber, 71);
    EXPECT_EQ(g.historyLength, 71);
    EXPECT_EQ(g.savedBoard[61][55], 55);
    g.moveNumber = -3;
    RecordPosition(g);
    EXPECT_EQ(g.savedBoard[0][55], 55);
    PlayerToMoveFlag(g, 500) = 1;
    PlayerToMoveFlag(g, -500) = 1;
    EXPECT_EQ(g.playerToMove[61], 1);
    EXPECT_EQ(g.playerToMove[0], 1);
}

TEST_F(History, UnrecordedSlotsShowAnEmptyBoardWithItsFrame) {
    Start();
    GameState& s = g();
    s.moveNumber = 10;
    s.historyLength = 10;
    game->takeback();  // slot 9 was never written
    EXPECT_EQ(s.computerDiscs, 0);
    EXPECT_EQ(s.playerDiscs, 0);
    EXPECT_EQ(s.board[0], kBorder);
    EXPECT_EQ(s.board[45], kEmpty);
    EXPECT_EQ(screen.image(4, 5), kImageEmpty);
}

}  // namespace
}  // namespace orvan
