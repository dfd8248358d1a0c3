// The player's move: a mouse press on the board, applied when it is legal,
// followed at once by the computer's answer.
#include "commands/board_geometry.h"
#include "commands/game.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

void Game::mouseclick(int x, int y) {
    if (PressBoard(x, y)) ComputerMove();
}

bool Game::PressBoard(int x, int y) {
    HideFocus();
    // Far-off presses would overflow the arithmetic; they are off the board anyway.
    if (x < -100000 || x > 100000 || y < -100000 || y > 100000) return false;
    g_.clickColumn = ColumnAt(x);
    g_.clickRow = RowAt(y);
    if (g_.setupMode == 1) {
        EditSquare();
        return false;
    }
    if (!OnBoard(g_.clickColumn, g_.clickRow)) return false;
    PlayerMove();
    // While two people play, the move has handed the turn over already.
    return g_.playerMoved == 1 && !TwoPlayers();
}

bool Game::PersonToMove() const {
    // Before the first recorded position the person always opens.
    return g_.moveNumber <= 0 || g_.playerToMove[HistorySlot(g_.moveNumber)] != 0;
}

void Game::PlayerMove() {
    g_.playerMoved = 0;
    const bool twoPlayers = TwoPlayers();
    if (!twoPlayers && !PersonToMove()) return;
    if (!OnBoard(g_.clickColumn, g_.clickRow)) return;
    const int s = CellOf(g_.clickColumn, g_.clickRow);
    if (g_.board[s] != kEmpty) return;
    const int32_t mover = twoPlayers ? SideToMove() : kPlayer;
    g_.probeSquare = s;
    ProbeMove(g_, mover);
    if (g_.flipCount == 1) return;
    g_.playerMoved = 1;
    handedOverTo_.reset();
    PlayProbedMove(g_, mover);
    DrawBoard();
    RecordPosition(g_);
    if (twoPlayers) {
        // The start position is fixed once it has been played from.
        if (g_.moveNumber == 1) screen_.SetEnabled(Control::Invertdiscs1, false);
        Play(Sound::Move);  // before the end's, when the move ends the game
        ShowTurnOf(Opponent(mover));
        return;
    }
    Play(Sound::Move);
    // The computer is to move in the new position; the slot may still hold
    // the flag of an earlier game until the computer's turn sets it.
    PlayerToMoveFlag(g_, g_.moveNumber) = 0;
    g_.playerMustPass = 0;
}

}  // namespace orvan
