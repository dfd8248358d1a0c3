// The status bar's lines, as the window translates them and the script runner
// prints them; %1 and %2 are a colour ("black", "white") or the disc counts,
// the winner's first.
#pragma once

#include <string_view>

#include "commands/result_texts.h"

namespace orvan {

inline constexpr std::string_view kStatusYourMove = "Your move (%1)";
inline constexpr std::string_view kStatusComputersMove = "Orvan's move";
inline constexpr std::string_view kStatusComputerPassed = "Orvan passed: your move again";
inline constexpr std::string_view kStatusPressPass = "No move for you: press PASS";
inline constexpr std::string_view kStatusPutWhite = "Setup: a click puts a white disc";
inline constexpr std::string_view kStatusPutBlack = "Setup: a click puts a black disc";
inline constexpr std::string_view kStatusPutNothing = "Setup: a click empties the square";
// While two people play, and when the computer takes a side again (%1 its colour).
inline constexpr std::string_view kStatusHandedOver = "Orvan plays %1 now";
inline constexpr std::string_view kStatusSidePressPass = "No move (%1): press PASS";

// The line once neither side can move.
inline constexpr ResultTexts kStatusResults{"Orvan wins %1\u2013%2", "You win %1\u2013%2",
                                            "Draw %1\u2013%2", "Black wins %1\u2013%2",
                                            "White wins %1\u2013%2"};

}  // namespace orvan
