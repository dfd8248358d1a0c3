// Board setup mode: edit the position square by square, then hand the move to
// the computer as white or as black.
#include <algorithm>
#include <utility>

#include "commands/board_geometry.h"
#include "commands/disc_colours.h"
#include "commands/game.h"
#include "engine/evaluation.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

void Game::SetupboardClick() {
    if (g_.setupMode == 0) {
        g_.setupMode = 1;
        screen_.SetChecked(Control::Setupboard, true);
        for (Control c : {Control::putwhite, Control::putblack, Control::putnothing, Control::white,
                          Control::black})
            screen_.SetVisible(c, true);
        // The board being set up shows its discs only: no legal-move dot, hint
        // or last-move mark of the game before.
        DrawBoard();
    } else {
        HideSetupControls();
        if (std::exchange(handOverAfterSetup_, false) && !TwoPlayers())
            HandSideNotToMoveToComputer();
    }
}

// The brush is the colour chosen: 0 empty, 1 white disc, 2 black disc.
void Game::putwhiteClick() { g_.setupBrush = kImageWhite; }
void Game::putblackClick() { g_.setupBrush = kImageBlack; }
void Game::putnothingClick() { g_.setupBrush = kImageEmpty; }

void Game::EditSquare() {
    const int column = g_.clickColumn;
    const int row = g_.clickRow;
    if (!OnBoard(column, row)) return;
    const int s = CellOf(column, row);
    // A disc brush writes the owner whose discs are drawn in its colour, so the
    // square shows what it holds, whichever side plays white.
    const int32_t brush = g_.setupBrush;
    const int32_t code = brush == kImageEmpty        ? kEmpty
                         : brush == g_.computerImage ? kComputer
                                                     : kPlayer;
    const int32_t before = g_.board[s];
    if (code != before) {
        if (before == kComputer) --g_.computerDiscs;
        if (before == kPlayer) --g_.playerDiscs;
        if (code == kComputer) ++g_.computerDiscs;
        if (code == kPlayer) ++g_.playerDiscs;
        if (before == kEmpty) ++g_.moveNumber;
        if (code == kEmpty) --g_.moveNumber;
    }
    g_.board[s] = code;
    screen_.DrawSquare(column, row, brush == kImageEmpty ? kImageEmpty : brush);
    SetCountCaptions();
}

void Game::LeaveSetupForComputer(Colour computer) {
    if (ComputerColour(g_) != computer) {
        g_.computerImage = DiscImage(computer);
        g_.playerImage = DiscImage(Other(computer));
        SwapDiscOwners(g_);
        SetCountCaptions();
    }
    HideSetupControls();
    handOverAfterSetup_ = false;  // the confirmed colour decides
    demoGameOver_ = false;
    // A confirmed position is recorded one number above its discs. Confirming
    // again must not push it further ahead: the search depth follows the move
    // number, and a board with many empty squares would otherwise get the
    // last moves' full-depth search and keep the window busy for minutes.
    int32_t discs = 0;
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) discs += g_.board[CellOf(column, row)] != kEmpty;
    g_.moveNumber = std::min(g_.moveNumber, discs - 4);
    SetInitialWeights(g_);
    ApplyEndgameWeights(g_);
    RecordPosition(g_);
    // The set-up position starts afresh: no pass, result or PASS button of the
    // earlier game carries over to it.
    g_.computerPassed = 0;
    CheckPlayerMustPass(g_);
    screen_.SetVisible(Control::btnpass, false);
    ClearResultText();
    handedOverTo_.reset();
    SetCountLabels();
    // The edits drew only their own squares: no dot or hint marker from
    // before them may outlast the setup, whatever the computer's turn draws.
    DrawBoard();
    // Two people: the colour named moves first, as the computer would have.
    if (TwoPlayers()) {
        ShowTurnOf(kComputer);
        return;
    }
    ComputerMove();
}

void Game::whiteClick() { LeaveSetupForComputer(Colour::White); }
void Game::blackClick() { LeaveSetupForComputer(Colour::Black); }

}  // namespace orvan
