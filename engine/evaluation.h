// The computer's static judgement: the square-weight table of each phase of the
// game and the two reply scores (potential mobility before move 40, mobility
// from move 40, each with a corner term).
#pragma once

#include "game/game_state.h"

namespace orvan {

inline constexpr int kCorners[4] = {11, 18, 81, 88};
// The two C-squares of each corner, in the order of kCorners.
inline constexpr int kCornerCSquares[4][2] = {{12, 21}, {17, 28}, {82, 71}, {87, 78}};
inline constexpr int kXSquares[4] = {22, 27, 72, 77};

void SetInitialWeights(GameState& g);
void ClearPlayingWeights(GameState& g);  // all 64 playing squares to 0
void ApplyEndgameWeights(GameState& g);

// Reply scores after a computer move (the player replies) and after a player
// move (the computer replies); the result is left in `replyScore`.
void PlayerReplyScore(GameState& g);
void ComputerReplyScore(GameState& g);

}  // namespace orvan
