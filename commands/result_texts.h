// How a game ended, in words: the result text's captions here, the status
// bar's lines in status_texts.h.
#pragma once

#include <string_view>

namespace orvan {

// One text for each way a game ends; Game::ResultWords picks the one that
// the position says.
struct ResultTexts {
    std::string_view computerWins;
    std::string_view personWins;
    std::string_view draw;
    // While two people play: the colour that won.
    std::string_view blackWins;
    std::string_view whiteWins;
};

// The result text's captions, blanks included: the window translates them,
// the script runner and GTP print them as they are.
inline constexpr std::string_view kComputerWins = "orvan wins ";
inline constexpr std::string_view kPlayerWins = "you win    ";
inline constexpr std::string_view kDraw = "it's a draw";
inline constexpr std::string_view kBlackWins = "black wins ";
inline constexpr std::string_view kWhiteWins = "white wins ";
inline constexpr ResultTexts kResultCaptions{kComputerWins, kPlayerWins, kDraw, kBlackWins,
                                             kWhiteWins};

}  // namespace orvan
