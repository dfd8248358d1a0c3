// How many discs a move on the board's last empty square turns over. With one
// square empty every other square holds a disc, so along each line the flips
// depend only on which of the line's squares are the mover's: four table
// look-ups instead of finding the flips ray by ray.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "solver/bitboard_ops.h"

namespace orvan::solver {

namespace detail {

// Discs turned over along one line of eight by a move at `pos`, when the
// line's squares in `own` are the mover's and all the others the opponent's.
// A diagonal shorter than eight reads as zeros past its end, which closes no
// run, as the board's edge does.
inline constexpr auto kLineFlipCount = [] {
    std::array<std::array<uint8_t, 256>, 8> count{};
    for (int pos = 0; pos < 8; ++pos)
        for (int own = 0; own < 256; ++own) {
            int flips = 0;
            for (const int step : {1, -1}) {
                int k = pos + step;
                while (k >= 0 && k < 8 && !(own >> k & 1)) k += step;
                if (k >= 0 && k < 8) flips += (k - pos) * step - 1;
            }
            count[static_cast<std::size_t>(pos)][static_cast<std::size_t>(own)] =
                static_cast<uint8_t>(flips);
        }
    return count;
}();

// The two diagonals through each square.
struct SquareLines {
    Bits down;  // a1-h8 direction
    Bits up;    // h1-a8 direction
};

inline constexpr auto kSquareLines = [] {
    std::array<SquareLines, 64> lines{};
    for (int sq = 0; sq < 64; ++sq)
        for (int other = 0; other < 64; ++other) {
            const int dx = other % 8 - sq % 8;
            const int dy = other / 8 - sq / 8;
            if (dx == dy) lines[static_cast<std::size_t>(sq)].down |= Bits{1} << other;
            if (dx == -dy) lines[static_cast<std::size_t>(sq)].up |= Bits{1} << other;
        }
    return lines;
}();

// A column's discs gathered into one byte, bit i for row i.
inline int RowsOf(Bits column) {
    return static_cast<int>(((column & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}

}  // namespace detail

// Discs `own` turns over by moving on `sq`, the board's only empty square.
inline int LastFlipCount(int sq, Bits own) {
    const int x = sq % 8;
    const int y = sq / 8;
    const auto& byColumn = detail::kLineFlipCount[static_cast<std::size_t>(x)];
    const auto& lines = detail::kSquareLines[static_cast<std::size_t>(sq)];
    return byColumn[own >> (8 * y) & 0xFF] +
           detail::kLineFlipCount[static_cast<std::size_t>(y)]
                                 [static_cast<std::size_t>(detail::RowsOf(own >> x))] +
           byColumn[static_cast<std::size_t>(ColumnsOf(own & lines.down))] +
           byColumn[static_cast<std::size_t>(ColumnsOf(own & lines.up))];
}

}  // namespace orvan::solver
