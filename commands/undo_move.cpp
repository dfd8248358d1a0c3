// Undo move: back to the last earlier position in which the person was to move
// and had a move. It walks there with Take back (and Start position for the
// first slot, below where Take back stops), so the history, the hint and the
// result text follow exactly their rules.
#include "commands/game.h"
#include "game/history.h"

namespace orvan {

void Game::undomove() {
    if (g_.moveNumber <= 2) return;  // where Take back does nothing
    // The flag is 1 only where the person was to move and had a move.
    int32_t target = g_.moveNumber - 1;
    while (target >= 1 && PlayerToMoveFlag(g_, target) != 1) --target;
    if (target < 1) return;
    if (target == 1) {
        startpositionClick();
        return;
    }
    while (g_.moveNumber > target) takeback();
}

}  // namespace orvan
