// A position: the 64-square board text and optionally the side to move, as a
// letter or a word ("X", "*", "O", "Black", "White"), perhaps a value or a
// comment after it, also as a problem line with its solutions after ';', and
// a file of such lines.
#pragma once

#include <string_view>
#include <vector>

#include "records/record.h"

namespace orvan {

LineGameReader ReadPosition;

// Whether a text that is no GGF, PGN or WTHOR is a position: it starts with a
// square of the board text or a size "8 ", where no transcript can.
bool StartsAsPosition(std::string_view text);

// The lines of a text that holds several positions, one a line, as a problem
// file does: every line that is not blank. None when the text holds at most
// one such line, perhaps a position spread over several lines.
std::vector<std::string_view> PositionLines(std::string_view text);

}  // namespace orvan
