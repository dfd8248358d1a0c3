// Two players, Demo and Sound on the recording screen. The whole two-player
// game with both sides passing, switching off mid-game and a demo game are
// also command scripts (tests/scripts/two_players*.script, demo.script).
#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <vector>

#include "commands/move_values.h"
#include "commands/recording_screen.h"
#include "game/history.h"
#include "game/rules.h"
#include "tests/game_fixture.h"

namespace orvan::testing {
namespace {

class TwoPlayersTest : public GameFixture {
protected:
    void TurnOn(ViewOption option) {
        if (!game->view()[option]) game->ViewOptionClick(option);
    }
    void TurnOff(ViewOption option) {
        if (game->view()[option]) game->ViewOptionClick(option);
    }
    // The first legal square of the side to move, as the dots show it.
    int FirstDot() const {
        const std::vector<int> dots = screen.CellsShowing(kImageDot);
        return dots.empty() ? 0 : dots.front();
    }
    std::vector<Sound> SoundsSince(size_t before) const {
        return {screen.sounds().begin() + static_cast<long>(before), screen.sounds().end()};
    }
};

TEST_F(TwoPlayersTest, BothOptionsAreStoredAndStartAsTheFileSays) {
    settings.WriteInteger(kViewSection, "TwoPlayers", 1);
    settings.WriteInteger(kViewSection, "Sound", 1);
    Start();
    EXPECT_TRUE(screen.checked(ViewItem(ViewOption::TwoPlayers)));
    EXPECT_TRUE(screen.checked(ViewItem(ViewOption::Sound)));
    // Each side's colour before its count; black may ask for a hint at once.
    EXPECT_EQ(screen.caption(Control::Label2), "white:");
    EXPECT_EQ(screen.caption(Control::Label3), "black:");
    EXPECT_TRUE(screen.enabled(Control::Hint1));
    EXPECT_FALSE(screen.enabled(Control::Change_side));

    game->ViewOptionClick(ViewOption::Sound);
    game->ViewOptionClick(ViewOption::TwoPlayers);
    EXPECT_EQ(settings.entry(kViewSection, "Sound"), 0);
    EXPECT_EQ(settings.entry(kViewSection, "TwoPlayers"), 0);
    EXPECT_EQ(screen.caption(Control::Label2), "orvan:");
    EXPECT_EQ(screen.caption(Control::Label3), "you:");
    EXPECT_TRUE(screen.enabled(Control::Change_side));
}

TEST_F(TwoPlayersTest, WithSoundOffNothingPlays) {
    Start();
    ClickCell(FirstDot());
    game->newgame();
    ASSERT_TRUE(game->StartDemo());
    while (game->DemoStep()) {
    }
    EXPECT_TRUE(screen.sounds().empty());
}

// A game against the computer, the person always on the first dot: each
// move is heard, each pass, and the end as the person's win, loss or draw.
TEST_F(TwoPlayersTest, AGameAgainstTheComputerSoundsEachTurnAndItsEnd) {
    Start();
    TurnOn(ViewOption::Sound);
    size_t before = 0;
    for (int turn = 0; turn < 80 && game->lastTurnOutcome() != TurnOutcome::GameOver &&
                       game->lastTurnOutcome() != TurnOutcome::GameOverAtStart;
         ++turn) {
        before = screen.sounds().size();
        const int32_t moves = g().moveNumber;
        if (screen.visible(Control::btnpass)) {
            game->passmove();
            ASSERT_EQ(SoundsSince(before).front(), Sound::Pass);
            continue;
        }
        ClickCell(FirstDot());
        const std::vector<Sound> heard = SoundsSince(before);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), Sound::Move);
        // The person's move, then the computer's move or pass.
        if (game->lastTurnOutcome() == TurnOutcome::Moved) {
            EXPECT_EQ(heard, (std::vector<Sound>{Sound::Move, Sound::Move}));
            EXPECT_EQ(g().moveNumber, moves + 2);
        }
        if (game->lastTurnOutcome() == TurnOutcome::ComputerPassed) {
            EXPECT_EQ(heard, (std::vector<Sound>{Sound::Move, Sound::Pass}));
        }
    }
    const Sound end = g().playerDiscs > g().computerDiscs   ? Sound::Win
                      : g().playerDiscs < g().computerDiscs ? Sound::Loss
                                                            : Sound::Draw;
    ASSERT_NE(screen.caption(Control::lblover).find_first_not_of(' '), std::string::npos);
    // The last move is heard as every move, then the end.
    const std::vector<Sound>& heard = screen.sounds();
    ASSERT_GE(heard.size(), 2U);
    EXPECT_EQ(heard[heard.size() - 2], Sound::Move);
    EXPECT_EQ(heard.back(), end);
}

TEST_F(TwoPlayersTest, EachMoveHandsTheTurnToTheOtherSide) {
    Start();
    TurnOn(ViewOption::TwoPlayers);
    ClickCell(56);  // black e6
    ASSERT_EQ(g().moveNumber, 1);
    // White's dots, and no answer of the computer's.
    EXPECT_EQ(game->SideToMove(), kComputer);
    EXPECT_EQ(game->StatusText(), "Your move (white)");
    const std::vector<int> whiteDots = screen.CellsShowing(kImageDot);
    ASSERT_FALSE(whiteDots.empty());
    for (const int cell : whiteDots) {
        g().probeSquare = cell;
        ProbeComputerMove(g());
        EXPECT_GT(g().flipCount, 1) << cell;
    }
    // The hint is the move the computer plays there against the person.
    game->hinton();
    const std::vector<int> hinted = screen.CellsShowing(kImageHint);
    ASSERT_EQ(hinted.size(), 1U);
    RecordingScreen otherScreen;
    MemorySettings otherSettings;
    Game against(otherScreen, otherSettings);
    against.StartUp();
    against.mouseclick(SquareLeft(5), SquareTop(6));
    EXPECT_EQ(against.state().savedBoard[2][hinted[0]], kComputer);
    EXPECT_EQ(against.state().slotMove[2], hinted[0]);

    ClickCell(hinted[0]);
    EXPECT_EQ(game->SideToMove(), kPlayer);
    EXPECT_EQ(g().board[hinted[0]], kComputer);
    // A saved game names both players.
    const std::string saved = game->RecordText(RecordFormat::Ggf, "2026.01.01");
    EXPECT_NE(saved.find("PB[Human]PW[Human]"), std::string::npos) << saved;
}

// Off with white to move: the person takes white, the computer black, and
// the line of play keeps its moves and colours.
TEST_F(TwoPlayersTest, SwitchingOffWithWhiteToMoveGivesThePersonWhite) {
    Start();
    TurnOn(ViewOption::TwoPlayers);
    for (int move = 0; move < 3; ++move) ClickCell(FirstDot());
    ASSERT_EQ(game->SideToMove(), kComputer);
    const GameRecord before = game->CurrentRecord();

    TurnOff(ViewOption::TwoPlayers);
    EXPECT_EQ(g().computerImage, kImageBlack);
    EXPECT_EQ(g().playerImage, kImageWhite);
    EXPECT_TRUE(game->PersonToMove());
    EXPECT_EQ(game->StatusText(), "Orvan plays black now");
    EXPECT_EQ(screen.caption(Control::Label2), "orvan:");
    const GameRecord after = game->CurrentRecord();
    EXPECT_EQ(after.startBoard, before.startBoard);
    ASSERT_EQ(after.moves.size(), before.moves.size());
    for (size_t i = 0; i < after.moves.size(); ++i) {
        EXPECT_EQ(after.moves[i].square, before.moves[i].square) << i;
        EXPECT_EQ(after.moves[i].colour, before.moves[i].colour) << i;
    }
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(g().playerToMove[slot], slot == 2 ? 0 : 1) << slot;

    // The person's move, and the computer answers.
    ClickCell(FirstDot());
    EXPECT_EQ(g().moveNumber, 5);
    EXPECT_EQ(game->StatusText(), "Your move (white)");
}

TEST_F(TwoPlayersTest, ADemoGameEndsAndLeavesTheFinishedPosition) {
    Start();
    TurnOn(ViewOption::Sound);
    ASSERT_TRUE(game->StartDemo());
    int moves = 0;
    while (game->DemoStep()) ++moves;
    EXPECT_GE(moves, 29);
    EXPECT_TRUE(game->DemoRunning());
    game->StopDemo();
    EXPECT_FALSE(game->DemoRunning());
    // The computer played both sides: the result names a colour.
    const std::string result = screen.caption(Control::lblover);
    EXPECT_TRUE(result == "black wins " || result == "white wins " || result == "it's a draw")
        << result;
    EXPECT_NE(screen.caption(Control::Label2), "orvan:");
    EXPECT_FALSE(screen.visible(Control::btnpass));
    EXPECT_FALSE(game->StartDemo());
    const Sound end = screen.sounds().back();
    EXPECT_TRUE(end == Sound::Win || end == Sound::Draw);
    // Nothing is left to play, and New game starts afresh.
    game->newgame();
    EXPECT_EQ(screen.caption(Control::Label2), "orvan:");
    EXPECT_TRUE(game->StartDemo());
}

// Two players going off where the line goes on, or while the board is set
// up, leaves no position in which the computer is to move and never does.
TEST_F(TwoPlayersTest, SwitchingOffNeverLeavesTheComputerWaiting) {
    Start();
    TurnOn(ViewOption::TwoPlayers);
    for (int move = 0; move < 3; ++move) ClickCell(FirstDot());
    game->undomove();
    ASSERT_EQ(game->SideToMove(), kPlayer);
    TurnOff(ViewOption::TwoPlayers);
    // The line ends at the hand-over: End position stays there.
    game->endpositionClick();
    EXPECT_TRUE(game->PersonToMove());
    EXPECT_EQ(g().historyLength, g().moveNumber);

    game->newgame();
    TurnOn(ViewOption::TwoPlayers);
    ClickCell(FirstDot());
    game->SetupboardClick();
    TurnOff(ViewOption::TwoPlayers);
    game->SetupboardClick();
    EXPECT_TRUE(game->PersonToMove());
    EXPECT_EQ(game->StatusText(), "Orvan plays black now");
}

// The labels follow the colours through New game, and Undo's start gives
// black the hint as New game does.
TEST_F(TwoPlayersTest, NewGameAndUndoToTheStartKeepTheColoursRight) {
    Start();
    game->chmove();  // the computer takes black
    TurnOn(ViewOption::TwoPlayers);
    EXPECT_EQ(screen.caption(Control::Label2), "black:");
    game->newgame();
    EXPECT_EQ(screen.caption(Control::Label2), "white:");
    EXPECT_EQ(screen.caption(Control::Label3), "black:");
    ClickCell(FirstDot());
    ClickCell(FirstDot());
    game->undomove();
    game->undomove();
    EXPECT_EQ(g().moveNumber, 0);
    EXPECT_TRUE(screen.enabled(Control::Hint1));
}

// The window's activation draws only a hint already asked for.
TEST_F(TwoPlayersTest, ActivationThinksOfNoHint) {
    Start();
    TurnOn(ViewOption::TwoPlayers);
    ClickCell(FirstDot());
    game->Activated();
    EXPECT_TRUE(screen.CellsShowing(kImageHint).empty());
    game->hinton();
    ASSERT_EQ(screen.CellsShowing(kImageHint).size(), 1U);
    game->DrawBoard();
    game->Activated();
    EXPECT_EQ(screen.CellsShowing(kImageHint).size(), 1U);
}

// Move values are worked out for the side to move, white's too.
TEST_F(TwoPlayersTest, MoveValuesAreThoseOfTheSideToMove) {
    Start();
    TurnOn(ViewOption::TwoPlayers);
    ClickCell(56);
    const std::optional<solver::Position> p = MoveValuesPosition(*game);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(std::popcount(p->player), g().computerDiscs);
    EXPECT_EQ(std::popcount(p->Moves()), static_cast<int>(screen.CellsShowing(kImageDot).size()));
}

TEST_F(TwoPlayersTest, NoDemoInBoardSetup) {
    Start();
    game->SetupboardClick();
    EXPECT_FALSE(game->StartDemo());
    EXPECT_FALSE(game->DemoRunning());
}

}  // namespace
}  // namespace orvan::testing
