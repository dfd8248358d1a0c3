// The status bar's line, and when Pass automatically passes: both read the
// position shown and its flags, so every command that changes them is
// followed by the right line without telling the line anything.
#include <memory>
#include <string>

#include "commands/disc_colours.h"
#include "commands/game.h"
#include "commands/status_texts.h"
#include "game/rules.h"

namespace orvan {

namespace {

std::string Fill(std::string_view pattern, const std::string& first, const std::string& second) {
    std::string text(pattern);
    text.replace(text.find("%1"), 2, first);
    if (const size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
    return text;
}

}  // namespace

bool Game::NeitherSideCanMove() const {
    // The probes write their results into the record: a scratch copy keeps
    // the live results for whatever the game does next.
    auto scratch = std::make_unique<GameState>(g_);
    return !HasLegalMove(*scratch, kPlayer) && !HasLegalMove(*scratch, kComputer);
}

std::string Game::StatusText() const {
    if (g_.setupMode == 1) {
        if (g_.setupBrush == kImageWhite) return std::string(kStatusPutWhite);
        if (g_.setupBrush == kImageBlack) return std::string(kStatusPutBlack);
        return std::string(kStatusPutNothing);
    }
    const std::string computer = std::to_string(g_.computerDiscs);
    const std::string person = std::to_string(g_.playerDiscs);
    const auto colour = [](int32_t image) { return image == kImageBlack ? "black" : "white"; };
    // The winner's count first; a draw gives the person's first.
    const auto result = [&] {
        const bool computerFirst = g_.computerDiscs > g_.playerDiscs;
        return Fill(ResultWords(kStatusResults), computerFirst ? computer : person,
                    computerFirst ? person : computer);
    };
    if (ColourWords()) {
        if (NeitherSideCanMove()) return result();
        const int32_t side = SideToMove();
        const char* sideColour = colour(side == kPlayer ? g_.playerImage : g_.computerImage);
        return Fill(SideMustPass() ? kStatusSidePressPass : kStatusYourMove, sideColour, "");
    }
    if (handedOverTo_) return Fill(kStatusHandedOver, colour(*handedOverTo_), "");
    if (NeitherSideCanMove()) return result();
    if (g_.playerMustPass == 1) return std::string(kStatusPressPass);
    if (g_.computerPassed == 1) return std::string(kStatusComputerPassed);
    if (PersonToMove()) return Fill(kStatusYourMove, std::string(ColourWord(PlayerColour(g_))), "");
    return std::string(kStatusComputersMove);
}

bool Game::PassAutomaticallyDue() const {
    // Only at the end of the line of play: a pass in a position stepped back
    // to would cut off the moves that followed it.
    if (TwoPlayers())
        return view_[ViewOption::PassAutomatically] && g_.setupMode == 0 &&
               g_.moveNumber == g_.historyLength && SideMustPass();
    return view_[ViewOption::PassAutomatically] && g_.setupMode == 0 && g_.playerMustPass == 1 &&
           g_.moveNumber == g_.historyLength && !NeitherSideCanMove();
}

}  // namespace orvan
