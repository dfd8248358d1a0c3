// Painting the position, the legal-move dots and the hint marker, and the two
// view commands. Dots and the marker are overlays: a full redraw removes them.
#include <string>

#include "commands/board_geometry.h"
#include "commands/game.h"
#include "game/rules.h"

namespace orvan {

// The board stores who owns a disc, not its colour, so switching colours changes the two images as
// well. A cell holding any other code is left unpainted.
void Game::DrawCell(int column, int row) {
    const int32_t code = g_.board[CellOf(column, row)];
    if (code == kEmpty)
        screen_.DrawSquare(column, row, kImageEmpty);
    else if (code == kComputer)
        screen_.DrawSquare(column, row, g_.computerImage);
    else if (code == kPlayer)
        screen_.DrawSquare(column, row, g_.playerImage);
}

void Game::SetCountCaptions() {
    screen_.SetCaption(Control::lblhdisc, std::to_string(g_.computerDiscs));
    screen_.SetCaption(Control::lblpdisc, std::to_string(g_.playerDiscs));
}

void Game::DrawBoard() {
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) DrawCell(column, row);
    DrawLastMoveMark();
    SetCountCaptions();
}

void Game::MarkLegalMoves() {
    // The person's squares; while two people play, the side's to move.
    const int32_t side = TwoPlayers() ? SideToMove() : kPlayer;
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int s = CellOf(column, row);
            g_.legalMap[column][row] = 0;
            if (g_.board[s] > kEmpty) continue;
            g_.probeSquare = s;
            ProbeMove(g_, side);
            g_.legalMap[column][row] = g_.blockedDirections != 8 ? 1 : 0;
        }
    }
    if (g_.showMoves != 1) return;
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            if (g_.legalMap[column][row] == 1) screen_.DrawSquare(column, row, kImageDot);
}

void Game::Bupdate() { DrawBoard(); }

void Game::Activated() {
    if (TwoPlayers()) {
        ShowTwoPlayerHint(false);
        return;
    }
    hinton();
}

void Game::hinton() {
    if (TwoPlayers()) {
        ShowTwoPlayerHint();
        return;
    }
    if (g_.moveNumber <= 1) return;
    if (g_.noHint != 0) return;
    if (!OnBoard(g_.hintColumn, g_.hintRow)) return;
    // A stale prediction (after a computer pass) may name a square taken since;
    // the marker would hide its disc.
    if (g_.board[CellOf(g_.hintColumn, g_.hintRow)] != kEmpty) return;
    screen_.DrawSquare(g_.hintColumn, g_.hintRow, kImageHint);
}

void Game::showmoves() {
    if (g_.showMoves == 0) {
        g_.showMoves = 1;
        screen_.SetChecked(Control::Showmoves1, true);
        MarkLegalMoves();
    } else {
        g_.showMoves = 0;
        screen_.SetChecked(Control::Showmoves1, false);
        DrawBoard();
    }
}

void Game::invert() {
    if (g_.moveNumber != 0) return;
    // Read before the discs change: cell 55 (e5) is the computer's in the standard start, so
    // finding it there means this click inverts.
    const bool nowInverted = g_.board[55] == kComputer;
    SetCentreDiscs(g_, !nowInverted);
    // newgame passes this on, so the choice carries over to later games.
    invertTicked_ = nowInverted;
    screen_.SetChecked(Control::Invertdiscs1, nowInverted);
    DrawBoard();
    MarkLegalMoves();
}

void Game::SetHintAvailable(bool available) {
    // hinton also runs on window activation, so disabling the two controls would not be enough to
    // stop it.
    g_.noHint = available ? 0 : 1;
    screen_.SetEnabled(Control::Hint1, available);
    screen_.SetEnabled(Control::Hintb, available);
}

}  // namespace orvan
