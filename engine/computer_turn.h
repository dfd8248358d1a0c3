// The preparation and search of a computer turn, without its screen effects:
// shared by the turn itself and by analysis tools.
#pragma once

#include "game/game_state.h"
#include "game/screen.h"

namespace orvan {

// Phase of the reply scores for the current move number.
void SetEvalMode(GameState& g);

// Prepares the weights and the empty-square list, then searches; the chosen
// move is left in `bestSquare` (0 for a pass) and `bestFlips`.
void ThinkComputerMove(GameState& g, Screen& screen);

}  // namespace orvan
