// The computer's turn on the record: the end-of-game tests, the search, and
// playing, passing or finding the game over. It changes only the GameState;
// what the window shows of the outcome is the caller's business.
#pragma once

#include "engine/progress.h"
#include "engine/search_result.h"
#include "game/game_state.h"

namespace orvan {

enum class TurnOutcome {
    GameOverAtStart,  // the game was already over: nothing searched
    GameOver,  // searched, then the game was over (`bestSquare` kNoBestSquare if no move was made)
    ComputerPassed,
    Moved,
    MovedPlayerMustPass,
};

// Phase of the reply scores for the current move number.
void SetEvalMode(GameState& g);

// Prepares the weights and the empty-square list, then searches; the chosen
// move is left in `bestSquare` (kNoBestSquare for a pass) and `bestFlips`. With a
// recorded square (kPass for the computer's pass) the search is skipped and
// that square is the choice, with no hint; kSearchMove asks for the search.
// Returns the choice, the search's value and hint, and the nodes searched.
SearchResult ThinkComputerMove(GameState& g, SearchProgress& progress,
                               int32_t recordedSquare = kSearchMove);

// The whole turn: thinks, then plays the move and records the position, or
// passes; sets `playerMustPass`, `computerPassed` and the player-to-move flag
// of the new position. Leaves the thinking bar at 0 after a search.
TurnOutcome PlayComputerTurn(GameState& g, SearchProgress& progress,
                             int32_t recordedSquare = kSearchMove);

}  // namespace orvan
