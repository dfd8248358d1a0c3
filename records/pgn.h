// PGN as Othello game sites write it: tag pairs ([Event "..."], [Black "..."],
// [White "..."], [Result "..."], [Date "..."]), then the numbered moves
// ("1. f5 d6 2. c3 d3"), "--" or "pass" for a pass, comments in {} or after ';',
// and perhaps a final score ("38-26") or a result ("1-0", "*"). Several games
// follow one another, each from its tags.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/record.h"

namespace orvan {

// Whether the text's first token is a tag pair: "[Name ".
bool IsPgn(std::string_view text);

// Every game of a PGN text; a game whose text is broken keeps its error.
std::vector<RecordEntry> ReadPgn(std::string_view text);

// The final score as game sites write it, black's discs first, the empty
// squares counted for the winner: a result of -52 is "6-58".
std::string ScoreText(int result);

// The tags, then the moves numbered, "--" for every pass, and the score once
// the game is over; from the standard start only (PGN has no start board).
std::string WritePgn(const GameRecord& record, std::string_view date, std::string_view black,
                     std::string_view white);

}  // namespace orvan
