// The computer's whole turn: end-of-game tests, the search, playing the move
// and handing the turn back (or passing, or announcing the result).
#include "engine/computer_turn.h"

#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "engine/search_choice.h"
#include "game/game.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

namespace {
constexpr std::string_view kComputerWins = "orvan wins ";
constexpr std::string_view kPlayerWins = "you win    ";
constexpr std::string_view kDraw = "it's a draw";
}  // namespace

void SetEvalMode(GameState& g) { g.evalMode = g.moveNumber >= 40 ? 3 : 2; }

void ThinkComputerMove(GameState& g, Screen& screen) {
    ApplyEndgameWeights(g);
    BuildEmptyList(g);
    g.rootBest = kRootStart;
    if (g.moveNumber > g.levelLimits[9]) ClearPlayingWeights(g);
    g.computerPassed = 0;
    g.thinkProgress = 0;
    g.bestSquare = 0;
    g.bestFlipCount = 0;
    RunChosenSearch(g, screen);
}

void Game::AnnounceEnd() {
    // Nothing is left to hint at or to pass on.
    SetHintAvailable(false);
    screen_.SetVisible(Control::btnpass, false);
    SetCountCaptions();
    if (g_.computerDiscs > g_.playerDiscs)
        screen_.SetCaption(Control::lblover, kComputerWins);
    else if (g_.playerDiscs > g_.computerDiscs)
        screen_.SetCaption(Control::lblover, kPlayerWins);
    else
        screen_.SetCaption(Control::lblover, kDraw);
    MarkLegalMoves();
}

void Game::ComputerMove() {
    SetEvalMode(g_);
    if (g_.moveNumber == 0 || g_.moveNumber == 1) {
        screen_.SetEnabled(Control::Invertdiscs1, false);
        screen_.SetEnabled(Control::Change_side, false);
    }
    const int32_t discs = g_.computerDiscs + g_.playerDiscs;
    if ((g_.playerMustPass == 1 && g_.computerPassed == 1) || discs == 64 ||
        g_.computerDiscs == 0 || g_.playerDiscs == 0) {
        AnnounceEnd();
        lastTurn_ = TurnOutcome::GameOverAtStart;
        return;
    }

    ThinkComputerMove(g_, screen_);
    screen_.SetProgress(0);

    if (g_.bestSquare == 0 && g_.playerMustPass == 1) {
        AnnounceEnd();
        lastTurn_ = TurnOutcome::GameOver;
        return;
    }
    if (g_.bestSquare == 0) {
        PlayerToMoveFlag(g_, g_.moveNumber) = 1;
        g_.computerPassed = 1;
        // When the player cannot move either, the game is over now rather than
        // leaving the player without a move and without a PASS button.
        CheckPlayerMustPass(g_);
        if (g_.playerMustPass == 1) {
            AnnounceEnd();
            lastTurn_ = TurnOutcome::GameOver;
            return;
        }
        MarkLegalMoves();
        lastTurn_ = TurnOutcome::ComputerPassed;
        return;
    }

    const int n = g_.bestFlipCount;
    ApplyMove(g_, g_.bestSquare, g_.bestFlips, n, kComputer);
    g_.computerDiscs += n + 1;
    g_.playerDiscs -= n;
    PlayerToMoveFlag(g_, g_.moveNumber) = 0;
    RecordPosition(g_);
    DrawBoard();

    if (g_.computerDiscs + g_.playerDiscs == 64 || g_.computerDiscs == 0 || g_.playerDiscs == 0) {
        AnnounceEnd();
        lastTurn_ = TurnOutcome::GameOver;
        return;
    }
    CheckPlayerMustPass(g_);
    if (g_.playerMustPass == 1) {
        PlayerToMoveFlag(g_, g_.moveNumber) = 0;
        screen_.SetVisible(Control::btnpass, true);
        lastTurn_ = TurnOutcome::MovedPlayerMustPass;
    } else {
        PlayerToMoveFlag(g_, g_.moveNumber) = 1;
        screen_.SetVisible(Control::btnpass, false);
        lastTurn_ = TurnOutcome::Moved;
    }
    SetHintAvailable(true);
    MarkLegalMoves();
}

}  // namespace orvan
