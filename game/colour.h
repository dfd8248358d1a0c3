// The two colours of the discs. The board's cells hold owners (the computer,
// the player); which colour each owner plays is kept beside them (the board
// images of the view, `BoardColours` of a board's text).
#pragma once

#include <cstdint>
#include <string_view>

namespace orvan {

enum class Colour : uint8_t { Black, White };

constexpr Colour Other(Colour c) { return c == Colour::Black ? Colour::White : Colour::Black; }

// "Black", "White": a side in records, refusals and the review.
constexpr std::string_view ColourName(Colour c) { return c == Colour::Black ? "Black" : "White"; }
// "black", "white": a side in running text, the status line and the GTP.
constexpr std::string_view ColourWord(Colour c) { return c == Colour::Black ? "black" : "white"; }

}  // namespace orvan
