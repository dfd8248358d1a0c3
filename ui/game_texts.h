// The English texts of the game's logic that the window translates (context
// "GameText"); a text with %1, %2, ... is the pattern of a message with values.
#pragma once

#include <cstddef>
#include <iterator>

namespace orvan::ui {

extern const char* const kGameTexts[];
extern const size_t kGameTextCount;

}  // namespace orvan::ui
