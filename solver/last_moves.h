// The last four empty squares, worked out without move generation: each
// square is tried directly, and with three or four left, a square alone in its
// quadrant goes first (it often ends the region's play with the last move).
// Null-window, fail-soft: a value above alpha is a lower bound, else an upper.
#pragma once

#include <cstdint>

#include "solver/last_flip_count.h"
#include "solver/position.h"

namespace orvan::solver::last {

inline Bits BitAt(int sq) { return Bits{1} << sq; }

// The exact value with one empty square: the side to move plays it, else the
// other side does, else the game ends with the square to the winner.
inline int Last1(Bits player, Bits opponent, int sq, uint64_t& nodes) {
    ++nodes;
    const int own = PopCount(player);
    if (const int n = LastFlipCount(sq, player)) return 2 * (own + n + 1) - 64;
    if (const int n = LastFlipCount(sq, opponent)) return 2 * (own - n) - 64;
    const int diff = 2 * own - 63;
    return diff > 0 ? diff + 1 : diff - 1;
}

inline int Last2(Bits player, Bits opponent, int alpha, int s1, int s2, uint64_t& nodes,
                 bool passed = false) {
    ++nodes;
    int best = -65;
    if (kNeighbours[s1] & opponent) {
        if (Bits f = Flips(s1, player, opponent)) {
            best = -Last1(opponent & ~f, player | f | BitAt(s1), s2, nodes);
            if (best > alpha) return best;
        }
    }
    if (kNeighbours[s2] & opponent) {
        if (Bits f = Flips(s2, player, opponent)) {
            const int v = -Last1(opponent & ~f, player | f | BitAt(s2), s1, nodes);
            if (v > best) best = v;
        }
    }
    if (best > -65) return best;
    if (passed) return FinalScore({player, opponent});
    return -Last2(opponent, player, -alpha - 1, s1, s2, nodes, true);
}

inline int Last3(Bits player, Bits opponent, int alpha, int s1, int s2, int s3, uint64_t& nodes,
                 bool passed = false) {
    ++nodes;
    int best = -65;
    const int sq[3] = {s1, s2, s3};
    for (int i = 0; i < 3; ++i) {
        const int s = sq[i];
        if (!(kNeighbours[s] & opponent)) continue;
        const Bits f = Flips(s, player, opponent);
        if (!f) continue;
        const int a = sq[i == 0 ? 1 : 0];
        const int b = sq[i == 2 ? 1 : 2];
        const int v = -Last2(opponent & ~f, player | f | BitAt(s), -alpha - 1, a, b, nodes);
        if (v > best) {
            best = v;
            if (v > alpha) return v;
        }
    }
    if (best > -65) return best;
    if (passed) return FinalScore({player, opponent});
    return -Last3(opponent, player, -alpha - 1, s1, s2, s3, nodes, true);
}

inline int Last4(Bits player, Bits opponent, int alpha, const int* sq, uint64_t& nodes,
                 bool passed = false) {
    ++nodes;
    int best = -65;
    for (int i = 0; i < 4; ++i) {
        const int s = sq[i];
        if (!(kNeighbours[s] & opponent)) continue;
        const Bits f = Flips(s, player, opponent);
        if (!f) continue;
        int rest[3];
        for (int j = 0, k = 0; j < 4; ++j)
            if (j != i) rest[k++] = sq[j];
        const int v = -Last3(opponent & ~f, player | f | BitAt(s), -alpha - 1, rest[0], rest[1],
                             rest[2], nodes);
        if (v > best) {
            best = v;
            if (v > alpha) return v;
        }
    }
    if (best > -65) return best;
    if (passed) return FinalScore({player, opponent});
    return -Last4(opponent, player, -alpha - 1, sq, nodes, true);
}

// The empty squares of `empty` (at most four) into `sq`, those alone in their
// quadrant first.
inline int EmptySquares(Bits empty, int* sq) {
    int count = 0;
    int parity = 0;
    for (Bits e = empty; e; e &= e - 1) parity ^= QuadrantBit(FirstBit(e));
    for (int pass = 0; pass < 2; ++pass)
        for (Bits e = empty; e; e &= e - 1) {
            const int s = FirstBit(e);
            if (((parity & QuadrantBit(s)) != 0) == (pass == 0)) sq[count++] = s;
        }
    return count;
}

}  // namespace orvan::solver::last
