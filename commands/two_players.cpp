// Two players at one screen, and the computer playing itself (Demo). The
// codes of the board keep their colours: code 2 is the person's side of the
// game against the computer, code 1 the computer's, and while two people play
// a human plays each. Whose turn it is lives in the same flags as in the game
// against the computer: the player-to-move flag for code 2, and code 1 to move
// where neither that flag nor the person's pass says otherwise.
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "commands/game.h"
#include "engine/computer_turn.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

namespace {

// A search that moves no thinking bar.
class QuietProgress final : public SearchProgress {
public:
    void SetProgress(int) override {}
};

bool HasMoveOn(const GameState& g, int32_t side) {
    auto scratch = std::make_unique<GameState>(g);
    return HasLegalMove(*scratch, side);
}

}  // namespace

int32_t Game::SideToMove() const {
    return PersonToMove() || g_.playerMustPass == 1 ? kPlayer : kComputer;
}

bool Game::SideMustPass() const {
    const int32_t side = SideToMove();
    if (side == kPlayer) return g_.playerMustPass == 1 && HasMoveOn(g_, kComputer);
    return !HasMoveOn(g_, kComputer) && HasMoveOn(g_, kPlayer);
}

bool Game::ShowTurnOf(int32_t side) {
    const bool sideCan = HasLegalMove(g_, side);
    const bool otherCan = HasLegalMove(g_, Opponent(side));
    g_.computerPassed = 0;
    g_.playerMustPass = side == kPlayer && !sideCan ? 1 : 0;
    PlayerToMoveFlag(g_, g_.moveNumber) = side == kPlayer && sideCan ? 1 : 0;
    if (!sideCan && !otherCan) {
        // As the game against the computer leaves a finished game: the person's pass flag set.
        g_.playerMustPass = 1;
        lastTurn_ = TurnOutcome::GameOver;
        AnnounceEnd();
        Play(EndSound());
        return true;
    }
    screen_.SetVisible(Control::btnpass, !sideCan);
    SetHintAvailable(sideCan);
    MarkLegalMoves();
    return false;
}

void Game::PassForSideToMove() {
    if (!SideMustPass()) return;
    handedOverTo_.reset();
    const int32_t side = SideToMove();
    Play(Sound::Pass);
    ShowTurnOf(Opponent(side));
}

int32_t Game::ComputerChoiceFor(int32_t side) {
    auto scratch = std::make_unique<GameState>(g_);
    // The search plays code 1: for the other side, the owners change places.
    if (side == kPlayer) SwapDiscOwners(*scratch);
    if (!HasLegalMove(*scratch, kComputer)) return 0;
    // As the computer's turn prepares its search.
    SetEvalMode(*scratch);
    QuietProgress quiet;
    return ThinkComputerMove(*scratch, quiet).bestSquare;
}

void Game::ShowTwoPlayerHint(bool search) {
    if (g_.setupMode == 1 || g_.noHint != 0) return;
    const int32_t side = SideToMove();
    if (hintSide_ != side || hintLevel_ != g_.levelNumber ||
        !std::equal(std::begin(g_.board), std::end(g_.board), hintBoard_)) {
        if (!search) return;
        hintSquare_ = ComputerChoiceFor(side);
        hintSide_ = side;
        hintLevel_ = g_.levelNumber;
        std::copy(std::begin(g_.board), std::end(g_.board), hintBoard_);
    }
    if (IsPlayingCell(hintSquare_) && g_.board[hintSquare_] == kEmpty)
        screen_.DrawSquare(hintSquare_ / 10, hintSquare_ % 10, kImageHint);
}

void Game::ShowTurnAfterNavigationForTwo() {
    // The slot's flags say whose turn it was; code 1's dots and PASS are drawn
    // here, code 2's by navigation as always. Where code 1 was to move, its
    // turn comes without a pass of code 2's first, even when code 2 has no move.
    const bool finished = NeitherSideCanMove();
    if (!finished && PlayerToMoveFlag(g_, g_.moveNumber) == 0 && HasMoveOn(g_, kComputer))
        g_.playerMustPass = 0;
    if (!finished && SideToMove() == kComputer) {
        if (g_.showMoves != 0) MarkLegalMoves();
        screen_.SetVisible(Control::btnpass, SideMustPass());
    }
    SetHintAvailable(!finished && !SideMustPass());
}

void Game::SetCountLabels() {
    const bool colours = ColourWords();
    const auto colourOf = [](int32_t image) {
        return image == kImageWhite ? kWhiteLabel : kBlackLabel;
    };
    screen_.SetCaption(Control::Label2, colours ? colourOf(g_.computerImage) : kComputerLabel);
    screen_.SetCaption(Control::Label3, colours ? colourOf(g_.playerImage) : kPersonLabel);
}

// Two players switched on or off (and at start-up): the labels, and whose
// dots, PASS and hint the position shows.
void Game::ApplyTwoPlayers() {
    handedOverTo_.reset();
    demoGameOver_ = false;
    SetCountLabels();
    // No computer to take the other colour while two people play.
    screen_.SetEnabled(Control::Change_side,
                       !TwoPlayers() && g_.moveNumber == 0 && g_.historyLength == 0);
    // The board being set up has no side to move yet: leaving it without a
    // confirmed side hands one over then.
    handOverAfterSetup_ = g_.setupMode == 1 && !TwoPlayers();
    if (g_.setupMode == 1) return;
    // A finished game's result, in the words of the mode now in force.
    if (NeitherSideCanMove()) {
        ShowResultText();
        return;
    }
    if (!TwoPlayers()) {
        HandSideNotToMoveToComputer();
        return;
    }
    DrawBoard();
    if (SideToMove() == kPlayer && g_.playerMustPass != 1) {
        MarkLegalMoves();
        SetHintAvailable(true);
        return;
    }
    ShowTurnOf(SideToMove());
}

void Game::HandSideNotToMoveToComputer() {
    if (NeitherSideCanMove()) return;
    // The line after this position was played by two people: the computer
    // would never answer where it is to move there, so the line ends here, as
    // after a new move.
    if (g_.historyLength > g_.moveNumber) g_.historyLength = g_.moveNumber;
    if (SideToMove() == kComputer) ExchangeSidesInLine();
    handedOverTo_ = g_.computerImage;
    // The computer has not searched this position: nothing to hint at yet.
    SetHintAvailable(false);
    DrawBoard();
    MarkLegalMoves();
    screen_.SetVisible(Control::btnpass, g_.playerMustPass == 1);
}

void Game::ExchangeSidesInLine() {
    // A slot's new flag: the side that now becomes the person's, code 1 until
    // now, was to move there and had a move. Where the person had to pass,
    // the computer now passes at once, as it always does.
    const int last = HistorySlot(g_.historyLength);
    auto scratch = std::make_unique<GameState>();
    uint8_t flags[kHistorySlots] = {};
    for (int slot = 1; slot <= last; ++slot) {
        std::copy(std::begin(g_.savedBoard[slot]), std::end(g_.savedBoard[slot]), scratch->board);
        flags[slot] = g_.playerToMove[slot] == 0 && HasLegalMove(*scratch, kComputer) ? 1 : 0;
    }
    for (int slot = 0; slot < kHistorySlots; ++slot) {
        for (int32_t& cell : g_.savedBoard[slot])
            if (cell == kComputer || cell == kPlayer) cell = Opponent(cell);
        std::swap(g_.savedComputerDiscs[slot], g_.savedPlayerDiscs[slot]);
        if (slot >= 1 && slot <= last) g_.playerToMove[slot] = flags[slot];
    }
    SwapDiscOwners(g_);
    std::swap(g_.computerImage, g_.playerImage);
    g_.computerPassed = 0;
    CheckPlayerMustPass(g_);
    PlayerToMoveFlag(g_, g_.moveNumber) = g_.playerMustPass == 1 ? 0 : 1;
}

bool Game::StartDemo() {
    if (g_.setupMode == 1 || NeitherSideCanMove()) return false;
    demo_ = true;
    if (!view_[ViewOption::TwoPlayers]) ApplyTwoPlayers();
    return true;
}

bool Game::DemoStep() {
    if (!demo_ || g_.setupMode == 1 || NeitherSideCanMove()) return false;
    if (SideMustPass()) PassForSideToMove();
    const int32_t square = ComputerChoiceFor(SideToMove());
    if (square == 0) return false;
    g_.clickColumn = square / 10;
    g_.clickRow = square % 10;
    HideFocus();
    PlayerMove();
    return !NeitherSideCanMove();
}

void Game::StopDemo() {
    if (!demo_) return;
    demo_ = false;
    if (view_[ViewOption::TwoPlayers]) return;
    // A demo game played to its end keeps its result in colours, as the
    // computer played both sides; the next game has the person's labels again.
    if (NeitherSideCanMove()) {
        demoGameOver_ = true;
        screen_.SetEnabled(Control::Change_side, g_.moveNumber == 0 && g_.historyLength == 0);
        return;
    }
    ApplyTwoPlayers();
}

void Game::LeaveDemoGame() {
    if (!std::exchange(demoGameOver_, false)) return;
    SetCountLabels();
}

void Game::Play(Sound sound) {
    if (view_[ViewOption::Sound]) screen_.PlaySound(sound);
}

Sound Game::EndSound() const {
    if (g_.computerDiscs == g_.playerDiscs) return Sound::Draw;
    if (TwoPlayers()) return Sound::Win;  // someone at the screen has won
    return g_.playerDiscs > g_.computerDiscs ? Sound::Win : Sound::Loss;
}

}  // namespace orvan
