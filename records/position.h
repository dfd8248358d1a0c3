// A position: the 64-square board text and optionally the side to move, also
// as a problem line with its solutions after ';', and a file of such lines.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "records/record.h"

namespace orvan {

std::variant<GameRecord, RecordError> ReadPosition(std::string_view text);

// The lines of a text that holds several positions, one a line, as a problem
// file does: every line that is not blank. None when the text holds at most
// one such line, perhaps a position spread over several lines.
std::vector<std::string_view> PositionLines(std::string_view text);

}  // namespace orvan
