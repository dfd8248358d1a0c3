// The solver's board: two 64-bit sets, the discs of the side to move and of
// its opponent. Bit 8 x row + column, a1 = bit 0, h1 = bit 7, a2 = bit 8: the
// order of the position text, so square names and text indices agree.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/pop_count.h"

namespace orvan::solver {

using Bits = uint64_t;

inline constexpr Bits kNotColumnA = 0xFEFEFEFEFEFEFEFEULL;
inline constexpr Bits kNotColumnH = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr Bits kCorners = 0x8100000000000081ULL;

using ::orvan::bitset::PopCount;

inline int FirstBit(Bits b) { return std::countr_zero(b); }

// A line's discs gathered into one byte, bit i for column i: a diagonal has
// one square a column, so the multiply moves each into the top byte unmixed.
inline int ColumnsOf(Bits line) { return static_cast<int>((line * 0x0101010101010101ULL) >> 56); }

// Runs of `mask` discs beyond a `own` disc in both senses of one direction,
// doubled twice so that six steps take four shifts; the square past each run.
inline Bits MovesAlong(Bits own, Bits mask, int step) {
    Bits up = mask & (own << step);
    Bits down = mask & (own >> step);
    up |= mask & (up << step);
    down |= mask & (down >> step);
    const Bits maskUp = mask & (mask << step);
    const Bits maskDown = mask & (mask >> step);
    const int two = step + step;
    up |= maskUp & (up << two);
    down |= maskDown & (down >> two);
    up |= maskUp & (up << two);
    down |= maskDown & (down >> two);
    return (up << step) | (down >> step);
}

// The legal moves of `own` against `other`.
inline Bits LegalMoves(Bits own, Bits other) {
    const Bits inner = other & 0x7E7E7E7E7E7E7E7EULL;  // no wrapping across the sides
    const Bits moves = MovesAlong(own, inner, 1) | MovesAlong(own, other, 8) |
                       MovesAlong(own, inner, 7) | MovesAlong(own, inner, 9);
    return moves & ~(own | other);
}

// The squares beyond each square in the eight directions, up to the edge:
// the first four go to higher bits (right, down-left, down, down-right), the
// last four to lower bits.
inline constexpr auto kRays = [] {
    constexpr int dx[8] = {1, -1, 0, 1, -1, 1, 0, -1};
    constexpr int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    std::array<std::array<Bits, 8>, 64> rays{};
    for (int sq = 0; sq < 64; ++sq) {
        for (int d = 0; d < 8; ++d) {
            int x = sq % 8 + dx[d];
            int y = sq / 8 + dy[d];
            while (x >= 0 && x < 8 && y >= 0 && y < 8) {
                rays[sq][d] |= Bits{1} << (8 * y + x);
                x += dx[d];
                y += dy[d];
            }
        }
    }
    return rays;
}();

// The discs of `other` that a move of `own` on `sq` turns over. Along each
// ray the first square that is not `other` closes the run when it is `own`.
inline Bits Flips(int sq, Bits own, Bits other) {
    const auto& rays = kRays[sq];
    Bits flips = 0;
    for (int d = 0; d < 4; ++d) {
        const Bits ray = rays[d];
        const Bits stop = ~other & ray;
        const Bits first = stop & (0 - stop);
        flips |= (first - 1) & ray & (0 - static_cast<Bits>((first & own) != 0));
    }
    for (int d = 4; d < 8; ++d) {
        const Bits ray = rays[d];
        const Bits stop = (~other & ray) | 1;
        const Bits first = Bits{1} << (63 - std::countl_zero(stop));
        flips |= ray & ~(first | (first - 1)) & (0 - static_cast<Bits>((first & own & ray) != 0));
    }
    return flips;
}

// Squares next to each square.
inline constexpr auto kNeighbours = [] {
    std::array<Bits, 64> around{};
    for (int sq = 0; sq < 64; ++sq)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = sq % 8 + dx;
                const int y = sq / 8 + dy;
                if ((dx || dy) && x >= 0 && x < 8 && y >= 0 && y < 8)
                    around[sq] |= Bits{1} << (8 * y + x);
            }
    return around;
}();

// The quadrant of each square as one bit of four, for the parity of the
// empty regions.
inline constexpr int QuadrantBit(int sq) { return 1 << ((sq / 8 >= 4) * 2 + (sq % 8 >= 4)); }
inline constexpr Bits kQuadrant[4] = {0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                                      0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};

}  // namespace orvan::solver
