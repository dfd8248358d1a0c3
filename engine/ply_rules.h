// What the level limits mean to the search. `levelLimits[1..11]` (L1..L11) are
// move numbers; each rule below holds while `moveNumber` is at most its limit,
// so the search deepens and changes its scoring as the game goes on.
#pragma once

#include "game/game_state.h"

namespace orvan {

// Phases of the reply scores (`evalMode`).
inline constexpr int32_t kAdjacencyPhase = 2;  // potential mobility: empty squares next to discs
inline constexpr int32_t kMobilityPhase = 3;   // real mobility
inline constexpr int32_t kMobilityFromMove = 40;

constexpr int32_t EvalPhaseAt(int32_t moveNumber) {
    return moveNumber >= kMobilityFromMove ? kMobilityPhase : kAdjacencyPhase;
}

// Before move 20 a move's scores are lowered by the discs it flips.
inline constexpr int32_t kFlipPenaltyBeforeMove = 20;
inline bool PenalisesFlips(const GameState& g) { return g.moveNumber < kFlipPenaltyBeforeMove; }

// Before move 30 a pass at ply 3, the computer's second move, scores -150.
inline constexpr int32_t kPassPenaltyBeforeMove = 30;

// Past L9 the square weights are cleared, move scores count flipped discs and
// the mobility score drops its corner term.
inline bool CountsFlips(const GameState& g) { return g.moveNumber > g.levelLimits[9]; }

// Ply 5 is the last while the move number is at most L1, ply 6 at most L2, and
// so on to ply 15 with L11; ply 16 is always the last.
inline bool IsLastPly(const GameState& g, int ply) {
    if (ply >= kMaxPly) return true;
    if (ply < 5) return false;
    return g.moveNumber <= g.levelLimits[ply - 4];
}

// How many plies the search looks ahead at the move number: the first ply
// from 5 on that is the last one, or 16.
inline int PlyCount(const GameState& g) {
    for (int ply = 5; ply < kMaxPly; ++ply)
        if (IsLastPly(g, ply)) return ply;
    return kMaxPly;
}

// Whether ply 4..11 replaces a move's base score by its evaluated score (the
// square weight less the opponent's reply score): ply 4 up to L1, ply 5 up to
// L2, ..., ply 9 up to L6; plies 10 and 11 up to L9.
inline bool UsesEvaluatedScore(const GameState& g, int ply) {
    if (ply >= 4 && ply <= 9) return g.moveNumber <= g.levelLimits[ply - 3];
    if (ply == 10 || ply == 11) return g.moveNumber <= g.levelLimits[9];
    return false;
}

}  // namespace orvan
