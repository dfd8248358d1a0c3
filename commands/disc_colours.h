// Which colour each side plays. The record keeps it as the board images that
// draw each owner's discs (`computerImage`, `playerImage`: kImageWhite or
// kImageBlack); the code asks these helpers for the colour.
#pragma once

#include <cstdint>

#include "commands/screen.h"
#include "game/board_text.h"
#include "game/colour.h"
#include "game/game_state.h"

namespace orvan {

constexpr int32_t DiscImage(Colour c) { return c == Colour::Black ? kImageBlack : kImageWhite; }
// The colour of a disc image (kImageWhite or kImageBlack).
constexpr Colour DiscColour(int32_t image) {
    return image == kImageBlack ? Colour::Black : Colour::White;
}

constexpr Colour ComputerColour(const GameState& g) { return DiscColour(g.computerImage); }
constexpr Colour PlayerColour(const GameState& g) { return DiscColour(g.playerImage); }

// The board's colours as the game plays them, for its text.
constexpr BoardColours BoardColoursOf(const GameState& g) {
    return {PlayerColour(g) == Colour::Black ? kPlayer : kComputer};
}

}  // namespace orvan
