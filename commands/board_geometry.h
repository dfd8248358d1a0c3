// Where the board lies in the window, in client pixels: 48 x 48 squares, square
// (column c, row r) with its top-left corner at (48c + 192, 48r - 32), so the
// board covers x 240..623 and y 16..399. The window draws there and the mouse
// dispatch maps presses back with the same numbers.
#pragma once

namespace orvan {

inline constexpr int kSquarePixels = 48;

constexpr int SquareLeft(int column) { return kSquarePixels * column + 192; }
constexpr int SquareTop(int row) { return kSquarePixels * row - 32; }

// The column and row under a pixel. Division truncates toward zero, so x 145..191
// also gives column 0 and stays off the board, as a press just left of it must.
constexpr int ColumnAt(int x) { return (x - 192) / kSquarePixels; }
constexpr int RowAt(int y) { return (y + 32) / kSquarePixels; }

constexpr bool OnBoard(int column, int row) {
    return column >= 1 && column <= 8 && row >= 1 && row <= 8;
}

}  // namespace orvan
