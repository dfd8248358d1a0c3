// The one text form of a board, read by `orvan-engine analyze` and written in
// tests and debug output: the 64 squares a1, b1, ..., h1, a2, ..., h8 (column
// letter first, row 1 on top), 'X' a black disc, 'O' a white disc, '-' or '.'
// an empty square. Blanks and line breaks between squares are skipped, so a
// board may be drawn as eight rows of eight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/colour.h"
#include "game/game_state.h"

namespace orvan {

// Which cell code the black discs ('X') have; white is the other side.
struct BoardColours {
    int32_t blackCode;

    constexpr int32_t OwnerOf(Colour c) const {
        return c == Colour::Black ? blackCode : (blackCode == kComputer ? kPlayer : kComputer);
    }
    constexpr Colour ColourOf(int32_t owner) const {
        return owner == blackCode ? Colour::Black : Colour::White;
    }
};
// The colours of a game that has not switched: the player has black.
inline constexpr BoardColours kPlayerBlack{kPlayer};
inline constexpr BoardColours kComputerBlack{kComputer};

// Fills the 100 cells of `board`, frame included. Returns nullptr, or the
// reason the text is not a board; `board` is then unspecified.
const char* ReadBoardText(std::string_view text, BoardColours colours,
                          int32_t (&board)[kCellCount]);

// The 64 squares, with '-' for empty.
std::string BoardText(const int32_t (&board)[kCellCount], BoardColours colours);

// Eight rows of eight with a line break after each, for test output.
std::string BoardRows(const int32_t (&board)[kCellCount], BoardColours colours);

int32_t CountDiscs(const int32_t (&board)[kCellCount], int32_t code);

}  // namespace orvan
