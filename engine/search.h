// The computer's look-ahead: a fixed-shape selective search of 5 to 16 plies
// whose depth and scoring follow `moveNumber` against the level limits.
#pragma once

#include "engine/progress.h"
#include "engine/search_result.h"
#include "game/game_state.h"

namespace orvan {

// Runs the search of one turn; expects `rootBest`, `bestSquare`,
// `thinkProgress`, `emptyList` and the weights prepared by the turn. Leaves the
// board as it found it and sets `bestSquare`, `bestFlips`, `rootBest`,
// `hintColumn`, `hintRow`, and returns them; moves the progress bar for every
// root candidate.
SearchResult SearchRoot(GameState& g, SearchProgress& progress);

// The replies at ply k (2..16) to the move just made at ply k - 1; returns the
// best reply value, possibly kNoScore. `lastAfterPass`: ply k follows a pass at
// the last ply and is the last ply itself, whatever the limits say.
int32_t SearchPly(GameState& g, int ply, int32_t parentScore, int32_t aboveBest,
                  bool lastAfterPass = false);

}  // namespace orvan
