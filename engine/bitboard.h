// The board as two 64-bit sets, for the fast search's trial moves: bit
// 8 x (column - 1) + (row - 1), so ascending bits run column by column, row 1
// to 8 inside, the order of every board scan. A step down is +1, a step right
// +8; the row masks keep steps along a column from wrapping into the next one.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace orvan::bits {

using Bits = uint64_t;

inline constexpr Bits kRow1 = 0x0101010101010101ULL;
inline constexpr Bits kRow8 = 0x8080808080808080ULL;
inline constexpr Bits kInnerRows = ~(kRow1 | kRow8);

constexpr int BitOfCell(int cell) { return (cell / 10 - 1) * 8 + cell % 10 - 1; }
constexpr int CellOfBit(int bit) { return (bit / 8 + 1) * 10 + bit % 8 + 1; }
constexpr Bits BitOf(int cell) { return Bits{1} << BitOfCell(cell); }

inline int PopCount(Bits b) {
#if defined(__POPCNT__)
    return std::popcount(b);
#else
    // Inline so that a build without the popcount instruction does not call out.
    b = b - ((b >> 1) & 0x5555555555555555ULL);
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((b * 0x0101010101010101ULL) >> 56);
#endif
}

// The eight directions in the order the probes try them, as cell offsets
// +1, +11, -9, -10, +10, +9, -1, -11; as bit steps +1, +9, -7, -8, +8, +7, -1, -9.
inline constexpr int kStep[8] = {+1, +9, -7, -8, +8, +7, -1, -9};
inline constexpr int kCellStep[8] = {+1, +11, -9, -10, +10, +9, -1, -11};

// Squares beyond `bit` in direction d, up to the edge.
inline constexpr auto kRays = [] {
    std::array<std::array<Bits, 64>, 8> rays{};
    for (int d = 0; d < 8; ++d) {
        for (int bit = 0; bit < 64; ++bit) {
            Bits ray = 0;
            int cell = CellOfBit(bit) + kCellStep[d];
            while (cell / 10 >= 1 && cell / 10 <= 8 && cell % 10 >= 1 && cell % 10 <= 8) {
                ray |= BitOf(cell);
                cell += kCellStep[d];
            }
            rays[d][bit] = ray;
        }
    }
    return rays;
}();

// The discs of `other` that a move of `own` at `bit` turns over in direction
// d: the run of `other` beyond it, when the first square past the run is `own`.
template <int d>
inline Bits FlipsInDirection(int bit, Bits own, Bits other) {
    const Bits ray = kRays[d][bit];
    const Bits stop = ray & ~other;
    if constexpr (kStep[d] > 0) {
        const Bits first = stop & (0 - stop);
        return (first & own) ? ray & (first - 1) : 0;
    } else {
        if (stop == 0) return 0;
        const Bits first = Bits{1} << (63 - std::countl_zero(stop));
        return (first & own) ? ray & ~(first | (first - 1)) : 0;
    }
}

inline Bits Flips(int bit, Bits own, Bits other) {
    return FlipsInDirection<0>(bit, own, other) | FlipsInDirection<1>(bit, own, other) |
           FlipsInDirection<2>(bit, own, other) | FlipsInDirection<3>(bit, own, other) |
           FlipsInDirection<4>(bit, own, other) | FlipsInDirection<5>(bit, own, other) |
           FlipsInDirection<6>(bit, own, other) | FlipsInDirection<7>(bit, own, other);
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
// direction `step`: runs of `other` grown from `own`, then one step further.
template <int step>
inline Bits MovesInDirection(Bits own, Bits other, Bits empty) {
    // Steps that change the row may not carry a run across the top or bottom edge.
    const Bits run = (step == 8 || step == -8) ? other : other & kInnerRows;
    Bits t = Shift<step>(own) & run;
    t |= Shift<step>(t) & run;
    t |= Shift<step>(t) & run;
    t |= Shift<step>(t) & run;
    t |= Shift<step>(t) & run;
    t |= Shift<step>(t) & run;
    return Shift<step>(t) & empty;
}

inline Bits Moves(Bits own, Bits other) {
    const Bits empty = ~(own | other);
    return MovesInDirection<1>(own, other, empty) | MovesInDirection<-1>(own, other, empty) |
           MovesInDirection<8>(own, other, empty) | MovesInDirection<-8>(own, other, empty) |
           MovesInDirection<9>(own, other, empty) | MovesInDirection<-9>(own, other, empty) |
           MovesInDirection<7>(own, other, empty) | MovesInDirection<-7>(own, other, empty);
}

}  // namespace orvan::bits
