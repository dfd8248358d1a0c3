// Keyboard play: the focus frame over the board and the screen reader's name
// of each square.
#include <algorithm>
#include <string>

#include "commands/board_geometry.h"
#include "commands/disc_colours.h"
#include "commands/game.h"
#include "game/rules.h"

namespace orvan {

void Game::keypress(BoardKey key) {
    if (KeyPress(key)) ComputerMove();
}

bool Game::KeyPress(BoardKey key) {
    // The first key only shows where the frame is.
    if (!focus_.shown) {
        focus_.shown = true;
        screen_.ShowFocus(focus_.column, focus_.row, true);
        return false;
    }
    if (key == BoardKey::Enter) {
        const bool reply = PressBoard(SquareLeft(focus_.column) + kSquarePixels / 2,
                                      SquareTop(focus_.row) + kSquarePixels / 2);
        focus_.shown = true;
        screen_.ShowFocus(focus_.column, focus_.row, true);
        return reply;
    }
    screen_.ShowFocus(focus_.column, focus_.row, false);
    switch (key) {
        case BoardKey::Left: focus_.column = std::max(1, focus_.column - 1); break;
        case BoardKey::Right: focus_.column = std::min(8, focus_.column + 1); break;
        case BoardKey::Up: focus_.row = std::max(1, focus_.row - 1); break;
        case BoardKey::Down: focus_.row = std::min(8, focus_.row + 1); break;
        case BoardKey::Enter: break;
    }
    screen_.ShowFocus(focus_.column, focus_.row, true);
    return false;
}

void Game::HideFocus() {
    if (!focus_.shown) return;
    focus_.shown = false;
    screen_.ShowFocus(focus_.column, focus_.row, false);
}

// Asked of the rules on the board shown: `legalMap` may be from another
// position (navigation with Show moves off, board edits, the computer's turn),
// and the live probe results belong to whatever the game does next.
bool Game::PersonMayPlay(int cell) const {
    return IsLegalOn(g_.board, cell, TwoPlayers() ? SideToMove() : kPlayer);
}

std::string Game::SquareName(int column, int row) const {
    std::string name{static_cast<char>('a' + column - 1), static_cast<char>('0' + row)};
    const int cell = CellOf(column, row);
    const int32_t code = g_.board[cell];
    if (code == kEmpty) {
        name += ", empty";
        if (g_.setupMode == 0 && (PersonToMove() || TwoPlayers()) && PersonMayPlay(cell))
            name += ", legal move";
        return name;
    }
    name += ", ";
    name += ColourWord(code == kComputer ? ComputerColour(g_) : PlayerColour(g_));
    if (view_[ViewOption::ShowLastMove] && LastMoveCell() == cell) name += ", last move";
    return name;
}

}  // namespace orvan
