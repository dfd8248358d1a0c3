// Take back, Forward, Start position and End position: they only show recorded
// positions; none of them ever starts the computer's turn.
#include "commands/game.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

void Game::ClearResultText() {
    screen_.SetCaption(Control::lblover, "            ");  // twelve blanks
}

void Game::RestorePosition() {
    handedOverTo_.reset();
    LeaveDemoGame();
    CopySlotToPosition(g_);
    // A pass belongs to the position it was made in; carried to another, it
    // would let the next PASS end a game that is not over.
    g_.computerPassed = 0;
    DrawBoard();
    if (g_.showMoves != 0 && PlayerToMoveFlag(g_, g_.moveNumber) == 1) MarkLegalMoves();
    CheckPlayerMustPass(g_);
    // A position in which neither side can move is a finished game, however
    // it is reached: its result shows, and no PASS. The flags stay as they
    // are, so PASS would still act there as it always has.
    const bool finished = g_.playerMustPass == 1 && !HasLegalMove(g_, kComputer);
    screen_.SetVisible(Control::btnpass, g_.playerMustPass == 1 && !finished);
    SetCountCaptions();
    if (finished) ShowResultText();
    if (TwoPlayers()) ShowTurnAfterNavigationForTwo();
}

void Game::takeback() {
    if (g_.moveNumber <= 2) return;
    ClearResultText();
    --g_.moveNumber;
    SetHintAvailable(false);
    RestorePosition();
}

void Game::forward() {
    if (g_.moveNumber >= g_.historyLength) return;
    ++g_.moveNumber;
    RestorePosition();
}

void Game::startpositionClick() {
    if (g_.moveNumber <= 2) return;
    ClearResultText();
    g_.moveNumber = 1;
    SetHintAvailable(false);
    RestorePosition();
}

void Game::endpositionClick() {
    if (g_.historyLength <= g_.moveNumber) return;
    g_.moveNumber = g_.historyLength;
    RestorePosition();
}

}  // namespace orvan
