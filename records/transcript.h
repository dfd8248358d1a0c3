// A transcript: the moves in coordinate notation, "f5d6c3d3c4", from the
// standard start, perhaps numbered ("1. f5 d6 2. c3") and with passes spelled
// "pass", "pa" or "--".
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "records/record.h"

namespace orvan {

std::variant<GameRecord, RecordError> ReadTranscript(std::string_view text);

// Lower case, no separators, passes left out.
std::string WriteTranscript(const GameRecord& record);

}  // namespace orvan
