// The computer's turn on the record: the end-of-game tests, the search, and
// playing, passing or finding the game over. It changes only the GameState;
// what the window shows of the outcome is the caller's business.
#pragma once

#include "engine/progress.h"
#include "game/game_state.h"

namespace orvan {

enum class TurnOutcome {
    None,
    GameOverAtStart,  // the game was already over: nothing searched
    GameOver,         // searched, then the game was over (`bestSquare` 0 if no move was made)
    ComputerPassed,
    Moved,
    MovedPlayerMustPass,
};

// Phase of the reply scores for the current move number.
void SetEvalMode(GameState& g);

// Prepares the weights and the empty-square list, then searches; the chosen
// move is left in `bestSquare` (0 for a pass) and `bestFlips`.
void ThinkComputerMove(GameState& g, SearchProgress& progress);

// The whole turn: thinks, then plays the move and records the position, or
// passes; sets `playerMustPass`, `computerPassed` and the player-to-move flag
// of the new position. Leaves the thinking bar at 0 after a search.
TurnOutcome PlayComputerTurn(GameState& g, SearchProgress& progress);

}  // namespace orvan
