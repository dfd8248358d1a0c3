// The fast search's own vocabulary: the turn's fixed data, disc counts,
// list order, the reply scores on bitboards and the trial of moves.
// Included by engine/fast_search.cpp only, inside its unnamed namespace and
// under its processor options: not a public header.
#pragma once

using bits::Bits;

[[gnu::always_inline]] inline int PopCount(Bits b) {
#if defined(ORVAN_FAST_SEARCH_POPCNT)
    return __builtin_popcountll(b);
#else
    return bits::PopCount(b);
#endif
}

constexpr Bits Bit(int b) { return Bits{1} << b; }

enum class ReplyKind { kNone, kAdjacency, kMobility };

// Everything that stays fixed for one turn.
struct Turn {
    GameState* g;
    int32_t weight[64];
    Bits listed;  // the squares of `emptyList`
    // `emptyList` order: a listed square's place in it, and back. When the
    // list runs column by column both are the identity.
    bool columnOrder;
    uint8_t rank[64];
    uint8_t bitAtRank[64];
    ReplyKind reply;
    bool mobilityCorners;  // the mobility phase's corner term applies
    bool under20;
    bool under30;
    bool flipsAsBase;  // base scores count flips instead of weights
    bool last[kMaxPly + 1];
    bool evaluated[kMaxPly + 1];
    int leadingMove[kMaxPly + 1];  // per last ply: the move that did best at its last node
    int64_t nodes;
};

// Per candidate ply: the flips and evaluated score of each legal move, by bit.
struct CandidateFrame {
    Bits flips[64];
    int32_t evaluatedScore[64];
};

// A set of listed squares as places in `emptyList`: walking its bits from
// the lowest visits the squares in list order (see NextInList).
inline Bits InListOrder(const Turn& t, Bits set) {
    if (t.columnOrder) return set;
    Bits places = 0;
    for (; set != 0; set &= set - 1) places |= Bit(t.rank[std::countr_zero(set)]);
    return places;
}
inline int NextInList(const Turn& t, Bits places) { return t.bitAtRank[std::countr_zero(places)]; }

// The C-squares that count against the mover: those next to an occupied
// corner, one step along the edge from it either way.
constexpr Bits CountedCSquares(Bits occupied) {
    constexpr Bits kCorners = bits::BitOf(11) | bits::BitOf(18) | bits::BitOf(81) | bits::BitOf(88);
    const Bits corners = occupied & kCorners;
    return (corners & bits::kRow1) << 1 | (corners & bits::kRow8) >> 1 | corners << 8 |
           corners >> 8;
}

// Sum over the listed empty squares of m + 1, m >= 1 being how many of the
// square's neighbours hold a mover's disc.
[[gnu::always_inline]] inline int32_t AdjacencyTerm(Bits mover, Bits listedEmpty) {
    using bits::kRow1;
    using bits::kRow8;
    using bits::Shift;
    const Bits n0 = Shift<1>(mover) & ~kRow1 & listedEmpty;
    const Bits n1 = Shift<-1>(mover) & ~kRow8 & listedEmpty;
    const Bits n2 = Shift<8>(mover) & listedEmpty;
    const Bits n3 = Shift<-8>(mover) & listedEmpty;
    const Bits n4 = Shift<9>(mover) & ~kRow1 & listedEmpty;
    const Bits n5 = Shift<-9>(mover) & ~kRow8 & listedEmpty;
    const Bits n6 = Shift<7>(mover) & ~kRow8 & listedEmpty;
    const Bits n7 = Shift<-7>(mover) & ~kRow1 & listedEmpty;
    return PopCount(n0) + PopCount(n1) + PopCount(n2) + PopCount(n3) + PopCount(n4) +
           PopCount(n5) + PopCount(n6) + PopCount(n7) +
           PopCount(n0 | n1 | n2 | n3 | n4 | n5 | n6 | n7);
}

// `replyScore` after `mover` has moved, `replier` to reply; in the mobility
// phase from the replier's legal squares.
[[gnu::always_inline]] inline int32_t MobilityScore(const Turn& t, Bits mover, Bits replier,
                                                    Bits replierMoves) {
    int32_t score = PopCount(replierMoves & t.listed);
    if (t.mobilityCorners) score -= 8 * PopCount(CountedCSquares(mover | replier) & mover);
    return score;
}
[[gnu::always_inline]] inline int32_t ReplyScore(const Turn& t, Bits mover, Bits replier) {
    if (t.reply == ReplyKind::kAdjacency)
        return AdjacencyTerm(mover, t.listed & ~(mover | replier)) -
               30 * PopCount(CountedCSquares(mover | replier) & mover);
    if (t.reply == ReplyKind::kMobility)
        return MobilityScore(t, mover, replier, bits::Moves(replier, mover));
    return 0;
}

// With fewer empty squares than this, trying each is cheaper than a move mask.
constexpr int kFewEmpty = 6;

// The squares to try for a move of `me`, as places in list order: its legal
// squares or, with few empty squares, every one of them (see TryFlips).
struct Tries {
    Bits places;
    bool eachChecked;  // squares may be illegal: TryFlips checks them
};
inline Tries MoveTries(const Turn& t, Bits me, Bits opp) {
    const Bits empty = t.listed & ~(me | opp);
    if (PopCount(empty) < kFewEmpty) return {InListOrder(t, empty), true};
    return {InListOrder(t, bits::Moves(me, opp) & t.listed), false};
}
// The flips of a move of `me` at a tried square; 0 when it is not legal. With
// few empty squares most lines are full: the flips are read from them.
[[gnu::always_inline]] inline Bits TryFlips(const Tries& tries, int q, Bits me, Bits opp) {
    if (!tries.eachChecked) return bits::Flips(q, me, opp);
    if ((bits::kNeighbours[q] & opp) == 0) return 0;
    return bits::FlipsNearFull(q, me, opp);
}

inline bool HasMove(const Turn& t, Bits me, Bits opp) {
    const Bits empty = t.listed & ~(me | opp);
    if (PopCount(empty) >= kFewEmpty) return (bits::Moves(me, opp) & t.listed) != 0;
    for (Bits e = empty; e != 0; e &= e - 1) {
        const int q = std::countr_zero(e);
        if ((bits::kNeighbours[q] & opp) != 0 && bits::FlipsNearFull(q, me, opp) != 0) return true;
    }
    return false;
}

// The move score of the ply table before any evaluation replaces it.
template <int K>
inline int32_t BaseScore(const Turn& t, int q, int n) {
    if constexpr (K >= 10) {
        return n + 1;
    } else {
        int32_t s = t.flipsAsBase ? n + 1 : t.weight[q];
        if (K <= 4 && t.under20) s -= n + 1;
        return s;
    }
}

template <int K>
int32_t Ply(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest);

// Ply K + 1 after a pass of `me` at ply K, scored s. A pass at the last ply
// carries the search one ply, and that ply is the last whatever its own row
// says: with limits that fall after L1 (Fun1) the row alone would search on to
// the sixteenth ply. That ply never passes on in turn: a pass there means
// neither side can move, which every pass tests first (HasMove), worth 0.
template <int K>
int32_t PlyAfterPass(Turn& t, Bits me, Bits opp, int32_t s, int32_t m) {
    bool& nextIsLast = t.last[K + 1];
    const bool byItsRow = nextIsLast;
    nextIsLast = byItsRow || t.last[K];
    const int32_t r = Ply<K + 1>(t, opp, me, s, m);
    nextIsLast = byItsRow;
    return r;
}
