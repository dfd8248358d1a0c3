// Undo move: back to the last earlier position in which the person was to move
// and had a move. It walks there with Take back (and Start position for the
// first slot, below where Take back stops), so the history, the hint and the
// result text follow exactly their rules.
#include "commands/game.h"
#include "game/history.h"

namespace orvan {

void Game::undomove() {
    if (g_.moveNumber <= 2) return;  // where Take back does nothing
    // The line of play starts at a confirmed set-up, or at slot 1 after New
    // game; the slots below a set-up hold an earlier game, whose flags say
    // nothing about this one.
    const auto startsLine = [this](int32_t n) {
        return g_.slotMove[HistorySlot(n)] == kSetUpPosition;
    };
    if (startsLine(g_.moveNumber)) return;
    // The flag is 1 only where the person was to move and had a move.
    int32_t target = g_.moveNumber - 1;
    while (target >= 1 && PlayerToMoveFlag(g_, target) != 1 && !startsLine(target)) --target;
    if (target < 1 || PlayerToMoveFlag(g_, target) != 1) return;
    if (target == 1) {
        startpositionClick();
        return;
    }
    while (g_.moveNumber > target) takeback();
}

}  // namespace orvan
