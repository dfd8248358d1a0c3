// The computer's search on a bitboard copy of the position: the moves of every
// ply in the same order, with the same scores, comparisons, cutoffs and passes
// as SearchRoot, and the same results, at a fraction of the cost.
#pragma once

#include "game/game_state.h"
#include "engine/progress.h"

namespace orvan {

// Same contract as SearchRoot: expects `rootBest`, `bestSquare`,
// `thinkProgress`, `emptyList` and the weights prepared by the turn; never
// writes the board; sets `bestSquare`, `bestFlips`, `rootBest`, `hintColumn`,
// `hintRow` and `predictedReply*`, and moves the progress bar for every root
// entry. Adds its node count to `probeCount`.
void FastSearchRoot(GameState& g, SearchProgress& progress);

// Whether this processor runs the fast search (it may need the popcount
// instruction); the turn falls back to the straightforward search otherwise.
bool FastSearchAvailable();

}  // namespace orvan
