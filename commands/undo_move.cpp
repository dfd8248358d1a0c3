// Undo move: back to the last earlier position in which the person was to move
// and had a move. It walks there with Take back (and Start position for the
// first slot, below where Take back stops), so the history, the hint and the
// result text follow exactly their rules. When the person made the game's
// first move it goes on to the start of the game, which no slot records.
#include <algorithm>
#include <iterator>
#include <memory>

#include "commands/game.h"
#include "engine/evaluation.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

std::optional<bool> Game::PersonsOpeningFrom() const {
    // Slot 1 holds the position after the first move of the line of play; the
    // start it was made from is the standard one, as Invert discs left it.
    const int32_t square = g_.slotMove[1];
    if (!IsPlayingCell(square) || g_.savedBoard[1][square] != kPlayer) return std::nullopt;
    auto scratch = std::make_unique<GameState>();
    for (const bool swapped : {false, true}) {
        ResetBoard(*scratch, swapped);
        scratch->probeSquare = square;
        ProbePlayerMove(*scratch);
        if (scratch->flipCount == 1) continue;
        PlayProbedMove(*scratch, kPlayer);
        if (std::equal(std::begin(scratch->board), std::end(scratch->board), g_.savedBoard[1]))
            return swapped;
    }
    return std::nullopt;
}

int32_t Game::UndoTarget() const {
    // The line of play starts at a confirmed set-up, or at slot 1 after New
    // game; the slots below a set-up hold an earlier game, whose flags say
    // nothing about this one.
    const auto startsLine = [this](int32_t n) {
        return g_.slotMove[HistorySlot(n)] == kSetUpPosition;
    };
    const auto personToMove = [this](int32_t n) { return g_.playerToMove[HistorySlot(n)] == 1; };
    if (g_.moveNumber < 1 || startsLine(g_.moveNumber)) return -1;
    // The flag is 1 only where the person was to move and had a move.
    int32_t target = g_.moveNumber - 1;
    while (target >= 1 && !personToMove(target) && !startsLine(target)) --target;
    if (target >= 1) {
        // Slot 1 is reached by Start position, which needs a position above 2.
        if (!personToMove(target) || (target == 1 && g_.moveNumber <= 2)) return -1;
        return target;
    }
    return PersonsOpeningFrom() ? 0 : -1;
}

void Game::undomove() {
    const int32_t target = UndoTarget();
    if (target < 0) return;
    if (target == 0) {
        ShowGameStart(*PersonsOpeningFrom());
        return;
    }
    if (target == 1) {
        startpositionClick();
        return;
    }
    while (g_.moveNumber > target) takeback();
}

// The start of the game as New game shows it, the line of play kept for
// Forward; like Take back it blanks the result and withdraws the hint.
void Game::ShowGameStart(bool inverted) {
    ClearResultText();
    SetHintAvailable(false);
    DrawStartBoard(inverted);
    screen_.SetVisible(Control::btnpass, false);
}

}  // namespace orvan
