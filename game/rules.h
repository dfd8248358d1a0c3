// The rules: the start position, the two move probes and the player's pass test.
// The probes read `probeSquare` and `board` and leave `flipCount`,
// `blockedDirections` and `flipList` behind; they never write the board.
#pragma once

#include "game/game_state.h"

namespace orvan {

// Directions in the order every probe tries them: down, down-right, down-left,
// left, right, up-right, up, up-left.
inline constexpr int kProbeDirections[8] = {+1, +11, -9, -10, +10, +9, -1, -11};

void ResetBoard(GameState& g, bool swapped);

void ProbeComputerMove(GameState& g);
void ProbePlayerMove(GameState& g);
void ProbeMove(GameState& g, int32_t side);  // side kComputer or kPlayer

void CheckPlayerMustPass(GameState& g);

// The squares where `side` may move, in scan order; returns how many.
int CollectLegalSquares(GameState& g, int32_t side, int32_t (&squares)[64]);

constexpr int32_t Opponent(int32_t side) { return side == kComputer ? kPlayer : kComputer; }

}  // namespace orvan
