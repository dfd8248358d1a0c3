// Discs that can never be turned over: for each of the four lines through
// it, a disc either lies on a full line or has, on one side, the board's edge
// or a disc of its own colour already known to be stable. Found from the
// edges inwards until nothing more is added.
#pragma once

#include <array>

#include "solver/bitboard_ops.h"

namespace orvan::solver {

namespace detail {

// The two diagonals' lines: a1-h8 direction (step 9), then h1-a8 (step 7).
inline constexpr auto kDiagonals = [] {
    std::array<Bits, 30> lines{};
    for (int sq = 0; sq < 64; ++sq) {
        const int x = sq % 8;
        const int y = sq / 8;
        lines[static_cast<size_t>(x - y + 7)] |= Bits{1} << sq;
        lines[static_cast<size_t>(15 + x + y)] |= Bits{1} << sq;
    }
    return lines;
}();

}  // namespace detail

inline Bits StableDiscs(Bits own, Bits other) {
    constexpr Bits kColumnsAH = 0x8181818181818181ULL;
    constexpr Bits kRows18 = 0xFF000000000000FFULL;
    constexpr Bits kBorder = kColumnsAH | kRows18;
    const Bits filled = own | other;

    Bits fullRow = 0;
    for (int row = 0; row < 8; ++row)
        if ((filled >> (8 * row) & 0xFF) == 0xFF) fullRow |= Bits{0xFF} << (8 * row);
    Bits columns = filled & (filled >> 32);
    columns &= columns >> 16;
    columns &= columns >> 8;
    const Bits fullColumn = (columns & 0xFF) * 0x0101010101010101ULL;
    Bits fullDown = 0;  // a1-h8 direction
    Bits fullUp = 0;    // h1-a8 direction
    for (size_t i = 0; i < 15; ++i) {
        if ((filled & detail::kDiagonals[i]) == detail::kDiagonals[i])
            fullDown |= detail::kDiagonals[i];
        if ((filled & detail::kDiagonals[15 + i]) == detail::kDiagonals[15 + i])
            fullUp |= detail::kDiagonals[15 + i];
    }
    const Bits rowFixed = fullRow | kColumnsAH;
    const Bits columnFixed = fullColumn | kRows18;
    const Bits downFixed = fullDown | kBorder;
    const Bits upFixed = fullUp | kBorder;

    Bits stable = 0;
    for (;;) {
        const Bits row = rowFixed | ((stable << 1) & kNotColumnA) | ((stable >> 1) & kNotColumnH);
        const Bits column = columnFixed | (stable << 8) | (stable >> 8);
        const Bits down = downFixed | ((stable << 9) & kNotColumnA) | ((stable >> 9) & kNotColumnH);
        const Bits up = upFixed | ((stable << 7) & kNotColumnH) | ((stable >> 7) & kNotColumnA);
        const Bits next = own & row & column & down & up;
        if (next == stable) return stable;
        stable = next;
    }
}

}  // namespace orvan::solver
