// Counting the leaves of the plain game tree, with the library's own probes:
// the check that the rules generate exactly the legal moves of Othello.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace orvan {

// Leaf positions `depth` plies below the position on the board, `side` to move.
// A pass is a ply when only the other side can move; when neither side can
// move the node is a leaf.
uint64_t Perft(GameState& g, int32_t side, int depth);

}  // namespace orvan
