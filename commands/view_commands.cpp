// The View menu: its options and the zoom, and the last-move mark, each remembered in the
// settings file's "View" section as soon as it changes.
#include <algorithm>
#include <iterator>

#include "commands/game.h"
#include "game/history.h"

namespace orvan {

void Game::LoadViewOptions() {
    view_ = ReadViewOptions(settings_);
    // A zoom stored on a larger screen, or before the screen was made smaller,
    // would open the window beyond its edges.
    while (view_.zoomPercent > screen_.LargestZoom() && view_.zoomPercent > kZoomSteps[0])
        view_.zoomPercent = ZoomStepBelow(view_.zoomPercent);
    for (const ViewOptionRow& row : kViewOptions)
        screen_.SetChecked(ViewItem(row.option), view_[row.option]);
    screen_.ApplyView(view_);
}

void Game::WriteViewSetting(std::string_view key, int32_t value, bool reportFailure) {
    const auto error = settings_.WriteInteger(kViewSection, key, value);
    if (error && reportFailure) screen_.ShowError(*error);
}

void Game::ViewOptionClick(ViewOption option) {
    view_[option] = !view_[option];
    screen_.SetChecked(ViewItem(option), view_[option]);
    WriteViewSetting(RowOf(option).key, view_[option] ? 1 : 0);
    screen_.ApplyView(view_);
    // What the game draws itself; the window draws the rest in ApplyView.
    if (option == ViewOption::TwoPlayers) ApplyTwoPlayers();
    if (option == ViewOption::ShowLastMove) {
        // Only the mark's square changes; the dots and the hint marker stay.
        if (!view_[option]) {
            if (const int32_t cell = LastMoveCell()) DrawCell(cell / 10, cell % 10);
        }
        DrawLastMoveMark();
    }
}

int32_t Game::LastMoveCell() const {
    if (g_.setupMode == 1) return 0;
    // Between a move and its recording the square is still in `lastMove`.
    int32_t cell = g_.lastMove;
    if (cell == 0 && g_.moveNumber >= 1) {
        // Board edits move the move number without recording anything, so the
        // slot it names may hold another position: its move counts only while
        // the board is still the one recorded there.
        const int slot = HistorySlot(g_.moveNumber);
        if (std::equal(std::begin(g_.board), std::end(g_.board), g_.savedBoard[slot]))
            cell = g_.slotMove[slot];
    }
    return IsPlayingCell(cell) && g_.board[cell] != kEmpty ? cell : 0;
}

void Game::DrawLastMoveMark() {
    if (!view_[ViewOption::ShowLastMove]) return;
    if (const int32_t cell = LastMoveCell())
        screen_.DrawSquare(cell / 10, cell % 10, kImageLastMove);
}

void Game::SetZoom(int32_t percent) { ApplyZoom(percent, true); }

// A zoom that follows the window changes at every step of a resize: a file that
// cannot be written must not interrupt the drag with a message each time.
void Game::FollowWindowZoom(int32_t percent) { ApplyZoom(percent, false); }

void Game::ApplyZoom(int32_t percent, bool reportFailure) {
    if (!IsZoomStep(percent) || percent == view_.zoomPercent) return;
    view_.zoomPercent = percent;
    WriteViewSetting(kZoomKey, percent, reportFailure);
    screen_.ApplyView(view_);
}

void Game::ZoomIn1Click() {
    const int32_t above = ZoomStepAbove(view_.zoomPercent);
    if (above <= screen_.LargestZoom()) SetZoom(above);
}
void Game::ZoomOut1Click() { SetZoom(ZoomStepBelow(view_.zoomPercent)); }
void Game::ActualSize1Click() { SetZoom(100); }

}  // namespace orvan
