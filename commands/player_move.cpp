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
    return g_.playerMoved == 1;
}

bool Game::PersonToMove() const {
    // Before the first recorded position the person always opens.
    return g_.moveNumber <= 0 || g_.playerToMove[HistorySlot(g_.moveNumber)] != 0;
}

void Game::PlayerMove() {
    g_.playerMoved = 0;
    if (!PersonToMove()) return;
    if (!OnBoard(g_.clickColumn, g_.clickRow)) return;
    const int s = CellOf(g_.clickColumn, g_.clickRow);
    if (g_.board[s] != kEmpty) return;
    g_.probeSquare = s;
    ProbePlayerMove(g_);
    if (g_.flipCount == 1) return;
    g_.playerMoved = 1;
    PlayProbedMove(g_, kPlayer);
    DrawBoard();
    RecordPosition(g_);
    // The computer is to move in the new position; the slot may still hold
    // the flag of an earlier game until the computer's turn sets it.
    PlayerToMoveFlag(g_, g_.moveNumber) = 0;
    g_.playerMustPass = 0;
}

}  // namespace orvan
