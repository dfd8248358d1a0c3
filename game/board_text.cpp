/*
 * Converts between a 64-character drawing and the 100-cell framed board. Reading and writing share
 * one index-to-cell mapping, so text written here reads back to the same discs under the same
 * colours. Cells store computer or player, not black or white, so the caller's colours decide
 * which owner is 'X'.
 */
#include "game/board_text.h"

namespace orvan {

namespace {
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
// Text runs along rows while cells number down columns: index 10 is column 3, row 2, so cell 32.
constexpr int CellOfSquare(int index) { return CellOf(index % 8 + 1, index / 8 + 1); }

char SquareChar(int32_t code, BoardColours colours) {
    if (code == kEmpty) return '-';
    return code == colours.blackCode ? 'X' : 'O';
}
}  // namespace

const char* ReadBoardText(std::string_view text, BoardColours colours,
                          int32_t (&board)[kCellCount]) {
    for (int cell = 0; cell < kCellCount; ++cell)
        board[cell] = IsPlayingCell(cell) ? kEmpty : kBorder;
    const int32_t whiteCode = colours.blackCode == kComputer ? kPlayer : kComputer;
    int squares = 0;
    for (const char c : text) {
        if (IsBlank(c)) continue;
        if (c != 'X' && c != 'O' && c != '-' && c != '.')
            return "board must hold only X, O, - or .";
        // Tested before the write, because index 64 would map to cell 19, which belongs to the
        // frame.
        if (squares == 64) return "board must have 64 squares";
        board[CellOfSquare(squares++)] = c == 'X'   ? colours.blackCode
                                         : c == 'O' ? whiteCode
                                                    : kEmpty;
    }
    // Short text, including an empty one, fails here.
    return squares == 64 ? nullptr : "board must have 64 squares";
}

std::string BoardText(const int32_t (&board)[kCellCount], BoardColours colours) {
    std::string text(64, '-');
    for (int i = 0; i < 64; ++i)
        text[static_cast<size_t>(i)] = SquareChar(board[CellOfSquare(i)], colours);
    return text;
}

std::string BoardRows(const int32_t (&board)[kCellCount], BoardColours colours) {
    const std::string squares = BoardText(board, colours);
    std::string rows;
    for (int row = 0; row < 8; ++row)
        rows.append(squares, static_cast<size_t>(8 * row), 8).push_back('\n');
    return rows;
}

int32_t CountDiscs(const int32_t (&board)[kCellCount], int32_t code) {
    int32_t count = 0;
    // Skipping the frame makes a count of kBorder zero.
    for (int cell = 0; cell < kCellCount; ++cell)
        count += IsPlayingCell(cell) && board[cell] == code;
    return count;
}

}  // namespace orvan
