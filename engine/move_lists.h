// The lists the search walks: the empty squares of the turn's position in
// their stage order, and the sorted candidate lists of plies 1 to 6 with the
// two ordering probes.
#pragma once

#include "game/game_state.h"

namespace orvan {

// The 60 squares other than the centre four, in the order used from move 41.
inline constexpr int kEndgameOrder[60] = {
    88, 81, 18, 11,                  // corners
    86, 83, 68, 61, 38, 31, 16, 13,  // edge, two from a corner
    66, 63, 36, 33,                  // diagonal, two from a corner
    85, 84, 58, 51, 48, 41, 15, 14,  // middle edge
    65, 64, 56, 53, 46, 43, 35, 34,  // touching the centre block
    75, 74, 57, 52, 47, 42, 25, 24,  // middle of the second ring
    76, 73, 67, 62, 37, 32, 26, 23,  // rest of the second ring
    87, 82, 78, 71, 28, 21, 17, 12,  // edge, next to a corner
    77, 72, 27, 22,                  // diagonal, next to a corner
};

void BuildEmptyList(GameState& g);

// Builds, scores and orders the candidate list of ply 1..6 for its side to move
// (the computer at odd plies); sets the ply's fallback flag when it is empty.
void BuildCandidateList(GameState& g, int ply);

// Probe scores of the legal move in `probeSquare`, whose probe results are still
// in `flipCount`/`flipList`; `side` is the side that moves there.
int32_t TwoPlyProbe(GameState& g, int32_t side);
int32_t OnePlyProbe(GameState& g, int32_t side);

void SortCandidates(GameState& g, int ply);
void PartitionPrePass(GameState& g, int ply);

}  // namespace orvan
