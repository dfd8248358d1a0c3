// The board as two 64-bit sets, for the fast search's trial moves: bit
// 8 x (column - 1) + (row - 1), so ascending bits run column by column, row 1
// to 8 inside, the order of every board scan. A step down is +1, a step right
// +8; the row masks keep steps along a column from wrapping into the next one.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/pop_count.h"

namespace orvan::bits {

using Bits = uint64_t;

inline constexpr Bits kRow1 = 0x0101010101010101ULL;
inline constexpr Bits kRow8 = 0x8080808080808080ULL;
inline constexpr Bits kInnerRows = ~(kRow1 | kRow8);

constexpr int BitOfCell(int cell) { return (cell / 10 - 1) * 8 + cell % 10 - 1; }
constexpr int CellOfBit(int bit) { return (bit / 8 + 1) * 10 + bit % 8 + 1; }
constexpr Bits BitOf(int cell) { return Bits{1} << BitOfCell(cell); }

using ::orvan::bitset::PopCount;

// The eight directions in the order the probes try them, as cell offsets
// +1, +11, -9, -10, +10, +9, -1, -11; as bit steps +1, +9, -7, -8, +8, +7, -1, -9.
inline constexpr int kStep[8] = {+1, +9, -7, -8, +8, +7, -1, -9};
inline constexpr int kCellStep[8] = {+1, +11, -9, -10, +10, +9, -1, -11};

// Squares beyond `bit` in direction d, up to the edge; the eight rays of a
// square share one cache line.
inline constexpr auto kRays = [] {
    std::array<std::array<Bits, 8>, 64> rays{};
    for (int bit = 0; bit < 64; ++bit) {
        for (int d = 0; d < 8; ++d) {
            Bits ray = 0;
            int cell = CellOfBit(bit) + kCellStep[d];
            while (cell / 10 >= 1 && cell / 10 <= 8 && cell % 10 >= 1 && cell % 10 <= 8) {
                ray |= BitOf(cell);
                cell += kCellStep[d];
            }
            rays[bit][d] = ray;
        }
    }
    return rays;
}();

// The squares on the eight lines from each square: all a move there can flip.
inline constexpr auto kLines = [] {
    std::array<Bits, 64> lines{};
    for (int bit = 0; bit < 64; ++bit)
        for (int d = 0; d < 8; ++d) lines[bit] |= kRays[bit][d];
    return lines;
}();

// The squares next to each square.
inline constexpr auto kNeighbours = [] {
    std::array<Bits, 64> around{};
    for (int bit = 0; bit < 64; ++bit) {
        for (const int step : kCellStep) {
            const int cell = CellOfBit(bit) + step;
            if (cell / 10 >= 1 && cell / 10 <= 8 && cell % 10 >= 1 && cell % 10 <= 8)
                around[bit] |= BitOf(cell);
        }
    }
    return around;
}();

// The discs of `other` that a move of `own` at `bit` turns over in direction
// d: the run of `other` beyond it, when the first square past the run is
// `own`. Without branches: the outcome of each direction is as good as random.
template <int d>
[[gnu::always_inline]] inline Bits FlipsInDirection(int bit, Bits own, Bits other) {
    const Bits ray = kRays[bit][d];
    const Bits stop = ray & ~other;
    if constexpr (kStep[d] > 0) {
        // The lowest stop on the ray; the run below it, if it is `own`.
        const Bits closing = stop & (0 - stop) & own;
        return (closing - (closing != 0)) & ray;
    } else {
        // The highest stop; with none, bit 0 stands in and is no stop.
        const Bits first = (Bits{1} << 63) >> std::countl_zero(stop | 1);
        const Bits closing = first & own & stop;
        return (0 - (closing << 1)) & ray;
    }
}

[[gnu::always_inline]] inline Bits Flips(int bit, Bits own, Bits other) {
    return FlipsInDirection<0>(bit, own, other) | FlipsInDirection<1>(bit, own, other) |
           FlipsInDirection<2>(bit, own, other) | FlipsInDirection<3>(bit, own, other) |
           FlipsInDirection<4>(bit, own, other) | FlipsInDirection<5>(bit, own, other) |
           FlipsInDirection<6>(bit, own, other) | FlipsInDirection<7>(bit, own, other);
}

// The squares a move at `position` flips on a line of eight squares when
// every other square of the line is taken: `own` marks the mover's squares,
// all others are the opponent's (squares off the board sit at the ends).
inline constexpr auto kLineFlips = [] {
    std::array<std::array<uint8_t, 256>, 8> flips{};
    for (int position = 0; position < 8; ++position) {
        for (int own = 0; own < 256; ++own) {
            int flipped = 0;
            for (const int step : {-1, +1}) {
                int run = 0;
                int i = position + step;
                while (i >= 0 && i < 8 && (own >> i & 1) == 0) {
                    run |= 1 << i;
                    i += step;
                }
                if (i >= 0 && i < 8) flipped |= run;
            }
            flips[position][own] = static_cast<uint8_t>(flipped);
        }
    }
    return flips;
}();

// The count of those flips, for the counts alone.
inline constexpr auto kLineFlipCount = [] {
    std::array<std::array<uint8_t, 256>, 8> counts{};
    for (int position = 0; position < 8; ++position)
        for (int own = 0; own < 256; ++own)
            counts[position][own] = static_cast<uint8_t>(std::popcount(kLineFlips[position][own]));
    return counts;
}();

// The two diagonals through each square, the square included.
inline constexpr auto kDiagonals = [] {
    std::array<std::array<Bits, 2>, 64> lines{};
    for (int bit = 0; bit < 64; ++bit) {
        lines[bit][0] = Bits{1} << bit | kRays[bit][1] | kRays[bit][7];  // cell steps +11, -11
        lines[bit][1] = Bits{1} << bit | kRays[bit][2] | kRays[bit][5];  // cell steps -9, +9
    }
    return lines;
}();

// How many discs a move of `own` at the empty square `bit` turns over when
// every other square is taken: the four lines through it read as one byte each.
inline int FlipCountOnFullBoard(int bit, Bits own) {
    const int row = bit & 7;
    const int column = bit >> 3;
    constexpr Bits kGatherRow = 1ULL << 56 | 1ULL << 49 | 1ULL << 42 | 1ULL << 35 | 1ULL << 28 |
                                1ULL << 21 | 1ULL << 14 | 1ULL << 7;
    const unsigned inColumn = static_cast<unsigned>(own >> (8 * column)) & 0xFF;
    const unsigned inRow = static_cast<unsigned>((((own >> row) & kRow1) * kGatherRow) >> 56);
    const unsigned inDiagonal = static_cast<unsigned>(((own & kDiagonals[bit][0]) * kRow1) >> 56);
    const unsigned inAntiDiagonal =
        static_cast<unsigned>(((own & kDiagonals[bit][1]) * kRow1) >> 56);
    return kLineFlipCount[row][inColumn] + kLineFlipCount[column][inRow] +
           kLineFlipCount[row][inDiagonal] + kLineFlipCount[row][inAntiDiagonal];
}

// Flips on a nearly full board: each of the four lines through `bit` that
// holds no other empty square is read as one byte and looked up; the others
// are walked as rays.
[[gnu::always_inline]] inline Bits FlipsNearFull(int bit, Bits own, Bits other) {
    const Bits elsewhere = ~(own | other | Bits{1} << bit);  // the other empty squares
    const int row = bit & 7;
    const int column = bit >> 3;
    constexpr Bits kGatherRow = 1ULL << 56 | 1ULL << 49 | 1ULL << 42 | 1ULL << 35 | 1ULL << 28 |
                                1ULL << 21 | 1ULL << 14 | 1ULL << 7;
    Bits flips = 0;
    const Bits columnLine = Bits{0xFF} << (8 * column);
    if ((columnLine & elsewhere) == 0)
        flips |= Bits{kLineFlips[row][(own >> (8 * column)) & 0xFF]} << (8 * column);
    else
        flips |= FlipsInDirection<0>(bit, own, other) | FlipsInDirection<6>(bit, own, other);
    if (((kRow1 << row) & elsewhere) == 0) {
        const unsigned inRow = static_cast<unsigned>((((own >> row) & kRow1) * kGatherRow) >> 56);
        const Bits spread = Bits{kLineFlips[column][inRow]} * kRow1 & 0x8040201008040201ULL;
        flips |= (((spread + 0x7F7F7F7F7F7F7F7FULL) >> 7) & kRow1) << row;
    } else {
        flips |= FlipsInDirection<3>(bit, own, other) | FlipsInDirection<4>(bit, own, other);
    }
    for (int k = 0; k < 2; ++k) {
        const Bits diagonal = kDiagonals[bit][k];
        if ((diagonal & elsewhere) == 0) {
            const unsigned inLine = static_cast<unsigned>(((own & diagonal) * kRow1) >> 56);
            flips |= (Bits{kLineFlips[row][inLine]} * kRow1) & diagonal;
        } else if (k == 0) {
            flips |= FlipsInDirection<1>(bit, own, other) | FlipsInDirection<7>(bit, own, other);
        } else {
            flips |= FlipsInDirection<2>(bit, own, other) | FlipsInDirection<5>(bit, own, other);
        }
    }
    return flips;
}

// One step of a whole set in a direction given as a bit step.
template <int step>
constexpr Bits Shift(Bits b) {
    if constexpr (step > 0)
        return b << step;
    else
        return b >> -step;
}

// Empty squares where `own` turns over at least one disc of `other` in the
// direction `step`: runs of `other` grown from `own` (doubling the reach at
// each step), then one step further.
template <int step>
inline Bits MovesInDirection(Bits own, Bits other, Bits empty) {
    // Steps that change the row may not carry a run across the top or bottom edge.
    const Bits run = (step == 8 || step == -8) ? other : other & kInnerRows;
    Bits reach = own | (run & Shift<step>(own));
    Bits through = run & Shift<step>(run);
    reach |= through & Shift<2 * step>(reach);
    through &= Shift<2 * step>(through);
    reach |= through & Shift<4 * step>(reach);
    return Shift<step>(reach & run) & empty;
}

inline Bits Moves(Bits own, Bits other) {
    const Bits empty = ~(own | other);
    return MovesInDirection<1>(own, other, empty) | MovesInDirection<-1>(own, other, empty) |
           MovesInDirection<8>(own, other, empty) | MovesInDirection<-8>(own, other, empty) |
           MovesInDirection<9>(own, other, empty) | MovesInDirection<-9>(own, other, empty) |
           MovesInDirection<7>(own, other, empty) | MovesInDirection<-7>(own, other, empty);
}

}  // namespace orvan::bits
