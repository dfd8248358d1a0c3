// The computer's search on a bitboard copy of the position: plies 1 and 2 with
// the same moves in the same order, scores, comparisons, cutoffs and passes
// as SearchRoot; below them the same values wherever a comparison above can
// tell, found with less work. The same results at a fraction of the cost.
#pragma once

#include "engine/progress.h"
#include "engine/search_result.h"
#include "game/game_state.h"

namespace orvan {

// Same contract as SearchRoot: expects `rootBest`, `bestSquare`,
// `thinkProgress`, `emptyList` and the weights prepared by the turn; never
// writes the board; sets `bestSquare`, `bestFlips`, `rootBest`, `hintColumn`,
// `hintRow` and `predictedReply*`, and moves the progress bar for every root
// entry. Adds its node count to `probeCount`. Returns what it found.
SearchResult FastSearchRoot(GameState& g, SearchProgress& progress);

// Whether this processor runs the fast search (it may need the popcount
// instruction); the turn falls back to the straightforward search otherwise.
bool FastSearchAvailable();

}  // namespace orvan
