// A transcript: the moves in coordinate notation, "f5d6c3d3c4", from the
// standard start, perhaps numbered ("1. f5 d6 2. c3") and with passes spelled
// "pass", "pa" or "--". A book line may go on after its moves with a name or a
// value ("f5d6c3 Tiger", "c4c3 -2"), and capitals may mark black's moves and
// small letters white's ("C4c3D3c5B2 X-21").
#pragma once

#include <string>
#include <string_view>

#include "records/record.h"

namespace orvan {

// What follows the moves on a line, from the first word that is no move and
// does not look like a square, is the record's comment. The moves name no
// side: where capitals mark black's, the turns say as much, a side without a
// move passing unwritten.
LineGameReader ReadTranscript;

// The first move's square of a transcript line, 0 when it starts otherwise.
int32_t FirstSquare(std::string_view line);

// Lower case, no separators, passes left out.
std::string WriteTranscript(const GameRecord& record);

}  // namespace orvan
