// The last plies of a flip-counting search with one, two or three empty
// squares left, without the general walk.
// Included by engine/fast_search.cpp only, inside its unnamed namespace and
// under its processor options: not a public header.
#pragma once

// Ply K (12..16) with one listed empty square e: every score from here on is
// a flip count, and after one move the board is full, so whatever follows
// is worth 0. The value of the ply follows without walking it.
template <int K>
[[gnu::always_inline]] inline int32_t LastSquare(int e, Bits me, Bits opp) {
    static_assert(K >= 12 && K <= kMaxPly);
    int mine;
    int theirs = 0;
    if ((me | opp) == ~Bit(e)) {  // usually: nothing else is empty
        mine = bits::FlipCountOnFullBoard(e, me);
        if (K < kMaxPly && mine == 0) theirs = bits::FlipCountOnFullBoard(e, opp);
    } else {
        mine = PopCount(bits::Flips(e, me, opp));
        if (K < kMaxPly && mine == 0) theirs = PopCount(bits::Flips(e, opp, me));
    }
    if (mine != 0) return mine + 1;
    if constexpr (K == kMaxPly) {
        return kNoScore;
    } else {
        // A pass scoring 0, then the other side's only move, or nothing at
        // all: a dead end worth 0.
        return theirs != 0 ? -(theirs + 1) : 0;
    }
}

// Ply K (12..16) with two listed empty squares: the moves of the ply taken
// one by one as the ply table says, each answered by LastSquare.
template <int K>
int32_t TwoSquares(Turn& t, Bits empty, Bits me, Bits opp, int32_t parentScore,
                   int32_t aboveBest) {
    static_assert(K >= 12 && K <= kMaxPly);
    int a = std::countr_zero(empty);
    int b = 63 - std::countl_zero(empty);
    if (t.rank[a] > t.rank[b]) std::swap(a, b);
    const Bits fa = (bits::kNeighbours[a] & opp) != 0 ? bits::FlipsNearFull(a, me, opp) : 0;
    int32_t m = kNoScore;
    if (t.last[K]) {
        // Counted, never applied, never cut; a count of at least
        // parentScore - aboveBest is as good as the largest (see Ply).
        if (fa != 0) {
            ++t.nodes;
            m = PopCount(fa) + 1;
            if (m >= parentScore - aboveBest) return m;
        }
        const Bits fb = (bits::kNeighbours[b] & opp) != 0 ? bits::FlipsNearFull(b, me, opp) : 0;
        if (fb != 0) {
            ++t.nodes;
            if (PopCount(fb) + 1 > m) m = PopCount(fb) + 1;
        }
        if (m != kNoScore) return m;
    } else if constexpr (K < kMaxPly) {
        bool anyLegal = false;
        if (fa != 0) {
            anyLegal = true;
            ++t.nodes;
            const int32_t s = PopCount(fa) + 1;
            int32_t r = LastSquare<K + 1>(b, opp & ~fa, me | fa | Bit(a));
            if (r == kNoScore) r = 0;
            if (s - r > m) m = s - r;
            if (parentScore - m <= aboveBest) return m;
        }
        const Bits fb = (bits::kNeighbours[b] & opp) != 0 ? bits::FlipsNearFull(b, me, opp) : 0;
        if (fb != 0) {
            anyLegal = true;
            ++t.nodes;
            const int32_t s = PopCount(fb) + 1;
            int32_t r = LastSquare<K + 1>(a, opp & ~fb, me | fb | Bit(b));
            if (r == kNoScore) r = 0;
            if (s - r > m) m = s - r;
            return m;
        }
        if (anyLegal) return m;
    }
    if constexpr (K == kMaxPly) {
        return kNoScore;
    } else {
        if (!HasMove(t, opp, me)) return 0;
        int32_t r = PlyAfterPass<K>(t, me, opp, 0, m);
        if (r == kNoScore) r = 0;
        if (0 - r > m) m = 0 - r;
        return m;
    }
}

// Ply K (12..16) with three listed empty squares: as TwoSquares, one ply up.
template <int K>
int32_t ThreeSquares(Turn& t, Bits empty, Bits me, Bits opp, int32_t parentScore,
                     int32_t aboveBest) {
    static_assert(K >= 12 && K <= kMaxPly);
    int squares[3];
    Bits rest = empty;
    for (int& q : squares) {
        q = std::countr_zero(rest);
        rest &= rest - 1;
    }
    // In list order: a sort of three.
    auto before = [&](int x, int y) { return t.rank[x] < t.rank[y]; };
    if (before(squares[1], squares[0])) std::swap(squares[0], squares[1]);
    if (before(squares[2], squares[1])) std::swap(squares[1], squares[2]);
    if (before(squares[1], squares[0])) std::swap(squares[0], squares[1]);

    int32_t m = kNoScore;
    bool anyLegal = false;
    for (const int q : squares) {
        if ((bits::kNeighbours[q] & opp) == 0) continue;
        const Bits flips = bits::FlipsNearFull(q, me, opp);
        if (flips == 0) continue;
        anyLegal = true;
        ++t.nodes;
        const int32_t s = PopCount(flips) + 1;
        if (t.last[K]) {
            // Counted, never applied, never cut (see Ply).
            if (s > m) m = s;
            if (m >= parentScore - aboveBest) return m;
            continue;
        }
        if constexpr (K < kMaxPly) {
            int32_t r = TwoSquares<K + 1>(t, empty & ~Bit(q), opp & ~flips, me | flips | Bit(q), s, m);
            if (r == kNoScore) r = 0;
            if (s - r > m) m = s - r;
            if (parentScore - m <= aboveBest) return m;
        }
    }
    if (anyLegal) return m;
    if constexpr (K == kMaxPly) {
        return kNoScore;
    } else {
        if (!HasMove(t, opp, me)) return 0;
        int32_t r = PlyAfterPass<K>(t, me, opp, 0, m);
        if (r == kNoScore) r = 0;
        if (0 - r > m) m = 0 - r;
        return m;
    }
}

