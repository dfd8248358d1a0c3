// The record of past positions. Slot n holds the position whose move number is
// n. Board setup can push the move number below 0 or above 61; such numbers use
// the nearest slot (0 or 61), so the newest of them is the one kept there and
// nothing is ever read or written outside the table.
#pragma once

#include <algorithm>

#include "game/game_state.h"

namespace orvan {

constexpr int HistorySlot(int32_t moveNumber) {
    return std::clamp<int32_t>(moveNumber, 0, kHistorySlots - 1);
}

// The player-to-move flag of a position, under the same clamping.
inline uint8_t& PlayerToMoveFlag(GameState& g, int32_t moveNumber) {
    return g.playerToMove[HistorySlot(moveNumber)];
}

// Advances `moveNumber` and stores the position under it, with the square of
// the move that led there (kSetUpPosition when none did: a confirmed set-up).
void RecordPosition(GameState& g);

// Copies slot `moveNumber` into the live board, weights and counts.
void CopySlotToPosition(GameState& g);

}  // namespace orvan
