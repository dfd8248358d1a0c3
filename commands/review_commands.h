// The window's review of the line of play: which game it reviews, which of
// the person's moves its graph marks, and the value it plots. Showing a
// reviewed position and playing from it are Game's handlers
// (ShowTurnPosition, PlayFromTurn, review_commands.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "commands/game_review.h"
#include "records/game_record.h"

namespace orvan {

class Game;

// The line of play with its turns, as Save game would write it; nothing
// when it has no turn to review.
std::optional<CheckedGame> LineOfPlay(const Game& game);

// The colour the person plays.
Colour PersonColour(const Game& game);

// The indexes of `side`'s `count` costliest moves, the costliest first (the
// earlier of equal losses first); moves that lost nothing are never among them.
std::vector<int32_t> WorstTurns(const std::vector<ReviewLine>& lines, Colour side,
                                int32_t count = 3);

// The value of the position before each turn for `side`: the graph's line.
int32_t ValueFor(const ReviewLine& line, Colour side);

}  // namespace orvan
