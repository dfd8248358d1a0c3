// The result text's captions when the game ends, blanks included: the window
// translates them, the script runner and GTP print them as they are.
#pragma once

#include <string_view>

namespace orvan {

inline constexpr std::string_view kComputerWins = "orvan wins ";
inline constexpr std::string_view kPlayerWins = "you win    ";
inline constexpr std::string_view kDraw = "it's a draw";
// While two people play: the colour that won.
inline constexpr std::string_view kBlackWins = "black wins ";
inline constexpr std::string_view kWhiteWins = "white wins ";

}  // namespace orvan
