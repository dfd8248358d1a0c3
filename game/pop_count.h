// The number of set bits of a 64-bit board set, for every bitboard of the game.
#pragma once

#include <bit>
#include <cstdint>

namespace orvan::bitset {

inline int PopCount(uint64_t b) {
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

}  // namespace orvan::bitset
