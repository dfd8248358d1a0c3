// Start-up, New game, Switch colors and PASS.
#include <utility>

#include "commands/game.h"
#include "commands/levels.h"
#include "engine/evaluation.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

namespace {
constexpr std::string_view kNoResult = "           ";  // eleven blanks
}

Game::Game(Screen& screen, SettingsStore& settings) : screen_(screen), settings_(settings) {}

void Game::HideSetupControls() {
    g_.setupMode = 0;
    screen_.SetChecked(Control::Setupboard, false);
    for (Control c : {Control::putwhite, Control::putblack, Control::putnothing, Control::white,
                      Control::black})
        screen_.SetVisible(c, false);
}

void Game::StartUp() {
    LoadViewOptions();
    g_.showMoves = 1;
    screen_.SetChecked(Control::Showmoves1, true);
    SetHintAvailable(false);
    HideSetupControls();

    int32_t level = settings_.ReadInteger(kLevelSection, kLevelKey, kDefaultLevel);
    if (FindLevel(level) == nullptr) level = kDefaultLevel;
    g_.levelNumber = level;
    // A failed write is reported and start-up goes on: the game is still playable.
    WriteLevelSetting();
    ApplyLevel(level);
    SetUpStartPosition(false);
    if (TwoPlayers()) ApplyTwoPlayers();
}

void Game::newgame() {
    opened_.reset();
    HideSetupControls();
    SetHintAvailable(false);
    // Reported, and the new game still starts.
    WriteLevelSetting();
    screen_.SetEnabled(Control::Invertdiscs1, true);
    screen_.SetEnabled(Control::Change_side, !TwoPlayers());
    screen_.SetCaption(Control::lblover, kNoResult);
    screen_.SetVisible(Control::btnpass, false);
    SetUpStartPosition(invertTicked_);
}

// The start position with the player on black and no history behind it.
void Game::SetUpStartPosition(bool inverted) {
    handedOverTo_.reset();
    demoGameOver_ = false;
    g_.computerImage = kImageWhite;
    g_.playerImage = kImageBlack;
    g_.historyLength = 0;
    g_.slotMove[0] = 0;  // slot 0 holds nothing of this game
    // The count labels follow the colours, which may have changed sides.
    SetCountLabels();
    DrawStartBoard(inverted);
}

void Game::DrawStartBoard(bool inverted) {
    ClearPlayingWeights(g_);
    ResetBoard(g_, inverted);
    SetInitialWeights(g_);
    DrawBoard();
    SetCountCaptions();
    MarkLegalMoves();
    // Black, the first of two people, may ask for a hint at once.
    if (TwoPlayers()) SetHintAvailable(true);
}

void Game::chmove() {
    // With two people at the screen there is no computer to take a colour.
    if (g_.moveNumber >= 1 || TwoPlayers()) return;
    SetCentreDiscs(g_, g_.board[55] != kComputer);
    g_.computerImage = kImageBlack;
    g_.playerImage = kImageWhite;
    DrawBoard();
    ComputerMove();
}

void Game::SwapSidesMidGame() {
    SwapDiscOwners(g_);
    std::swap(g_.computerImage, g_.playerImage);
    g_.computerPassed = 0;
    CheckPlayerMustPass(g_);
    PlayerToMoveFlag(g_, g_.moveNumber) = g_.playerMustPass == 1 ? 0 : 1;
    SetCountLabels();
    DrawBoard();
}

void Game::passmove() {
    if (TwoPlayers()) {
        PassForSideToMove();
        return;
    }
    if (g_.playerMustPass != 1) return;
    handedOverTo_.reset();
    Play(Sound::Pass);
    ApplyEndgameWeights(g_);
    g_.bestSquare = kNoBestSquare;
    ComputerMove();
}

}  // namespace orvan
