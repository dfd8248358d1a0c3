// Last plies whose exact result only matters below the bound of the ply
// above: scored in any order, under bounds, with early stops.
// Included by engine/fast_search.cpp only, inside its unnamed namespace and
// under its processor options: not a public header.
#pragma once

// The two C-squares of each corner, by the corner's bit; none for other squares.
inline constexpr auto kCSquaresOfCorner = [] {
    std::array<Bits, 64> cSquares{};
    for (int bit = 0; bit < 64; ++bit) cSquares[bit] = CountedCSquares(Bit(bit));
    return cSquares;
}();

// The C-squares a move at each square could flip: a C-square lies at the end
// of every line through it but its own edge, so only a move on that edge.
inline constexpr auto kFlippableCSquares = [] {
    std::array<Bits, 64> flippable{};
    constexpr int kCSquares[8] = {12, 21, 17, 28, 82, 71, 87, 78};
    for (int bit = 0; bit < 64; ++bit) {
        const int cell = bits::CellOfBit(bit);
        for (const int c : kCSquares) {
            const bool sameColumnEdge = c / 10 == cell / 10 && (c / 10 == 1 || c / 10 == 8);
            const bool sameRowEdge = c % 10 == cell % 10 && (c % 10 == 1 || c % 10 == 8);
            if (sameColumnEdge || sameRowEdge) flippable[bit] |= bits::BitOf(c);
        }
    }
    return flippable;
}();

// The last ply when the adjacency reply score scores its moves. A move whose
// score can exceed neither the maximum so far nor the cut-off bound changes
// nothing, and a bound from the move's square alone rules most such moves out
// before their flips are worked out: the flipped discs only add to the
// mover's adjacency, and only C-squares on the move's edge, next to a corner
// of the mover or the move, can change hands.
template <int K>
int32_t AdjacencyLastPly(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest,
                         bool& anyLegal) {
    using bits::kRow1;
    using bits::kRow8;
    using bits::Shift;
    const Bits occupied = me | opp;
    const Bits empty = t.listed & ~occupied;
    const int32_t stopAbove = parentScore - aboveBest;  // a score above it stops the ply
    const bool flipTerm = K <= 9 && t.under20;
    auto scoreWith = [&](int q, Bits flips) {
        ++t.nodes;
        int32_t s = t.weight[q] - ReplyScore(t, me | flips | Bit(q), opp & ~flips);
        if (flipTerm) s -= PopCount(flips);
        return s;
    };
    auto score = [&](int q) { return scoreWith(q, bits::Flips(q, me, opp)); };

    // When any order will do (below), the move that did best at the last node
    // of this ply first: it often ends the ply before anything else is worked out.
    int32_t m = kNoScore;
    int& lead = t.leadingMove[K];
    bool leadScored = false;
    if (stopAbove >= kNoScore && (empty >> lead & 1) != 0 &&
        (bits::kNeighbours[lead] & opp) != 0) {
        const Bits flips = bits::Flips(lead, me, opp);
        if (flips != 0) {
            anyLegal = true;
            const int32_t s = scoreWith(lead, flips);
            if (s > stopAbove) return s;
            m = s > m ? s : m;
            leadScored = true;
        }
    }

    const Bits n0 = Shift<1>(me) & ~kRow1 & empty;
    const Bits n1 = Shift<-1>(me) & ~kRow8 & empty;
    const Bits n2 = Shift<8>(me) & empty;
    const Bits n3 = Shift<-8>(me) & empty;
    const Bits n4 = Shift<9>(me) & ~kRow1 & empty;
    const Bits n5 = Shift<-9>(me) & ~kRow8 & empty;
    const Bits n6 = Shift<7>(me) & ~kRow8 & empty;
    const Bits n7 = Shift<-7>(me) & ~kRow1 & empty;
    const Bits touched = n0 | n1 | n2 | n3 | n4 | n5 | n6 | n7;
    const int32_t adjacency = PopCount(n0) + PopCount(n1) + PopCount(n2) + PopCount(n3) +
                              PopCount(n4) + PopCount(n5) + PopCount(n6) + PopCount(n7) +
                              PopCount(touched);
    const Bits untouched = empty & ~touched;  // these gain 2, not 1, from a first neighbour
    const Bits counted = CountedCSquares(occupied);
    const Bits besideMyCorners = CountedCSquares(me);

    const int32_t base = -adjacency - (flipTerm ? 1 : 0);
    auto mostScore = [&](int q) {
        const Bits around = bits::kNeighbours[q];
        const int mine = PopCount(around & me);
        int32_t bound = base + t.weight[q] + mine + (mine != 0) - PopCount(around & empty) -
                        PopCount(around & untouched);
        const Bits cSquares = counted | kCSquaresOfCorner[q];
        if (cSquares != 0) {
            // At most the mover's discs, the new one and the C-squares it can
            // flip: on its edge, closed by the mover's corner or by the move
            // into the corner.
            const Bits flippable = kFlippableCSquares[q] & (besideMyCorners | kCSquaresOfCorner[q]);
            bound += 30 * PopCount(cSquares & (me | Bit(q) | (opp & flippable)));
        }
        return bound;
    };
    const Bits moves = bits::Moves(me, opp) & t.listed;
    anyLegal = moves != 0;

    // Walked in list order, the ply stops at the first move scoring above
    // stopAbove, with the maximum of the scores up to it; otherwise its
    // result is the maximum of all, or kNoScore when none is above that.
    // When it stops, the ply above only learns that the result is above
    // stopAbove (its own move then improves nothing there), so any such
    // score will do, unless the true result could be kNoScore, which counts
    // as 0 above: then the list order is kept.
    if (stopAbove < kNoScore) {
        for (Bits places = InListOrder(t, moves); places != 0; places &= places - 1) {
            const int q = NextInList(t, places);
            const int32_t most = mostScore(q);
            if (most <= m && most <= stopAbove) continue;
            const int32_t s = score(q);
            if (s > m) m = s;
            if (s > stopAbove) break;
        }
        return m;
    }

    // Any order will do now: after the leading move, the move that may score
    // most, then every move that may still beat the maximum.
    Bits rest = moves;
    if (leadScored) rest &= ~Bit(lead);
    int squares[64];
    int32_t most[64];
    int count = 0;
    int best = 0;
    for (; rest != 0; rest &= rest - 1) {
        const int q = std::countr_zero(rest);
        const int32_t bound = mostScore(q);
        if (bound <= m) continue;
        squares[count] = q;
        most[count] = bound;
        if (count == 0 || bound > most[best]) best = count;
        ++count;
    }
    if (count == 0) return m;
    const int32_t first = score(squares[best]);
    if (first > stopAbove) {
        lead = squares[best];
        return first;
    }
    if (first > m) {
        m = first;
        lead = squares[best];
    }
    most[best] = kNoScore;
    for (int i = 0; i < count; ++i) {
        if (most[i] <= m) continue;
        const int32_t s = score(squares[i]);
        if (s > stopAbove) {
            lead = squares[i];
            return s;
        }
        if (s > m) {
            m = s;
            lead = squares[i];
        }
    }
    return m;
}

// A last ply from the fifth to the eleventh scored otherwise than by the
// adjacency reply score, in any order: the first score above stopAbove ends
// it, as any such score will do above; otherwise its result is the maximum.
template <int K>
int32_t AnyOrderLastPly(Turn& t, Bits me, Bits opp, int32_t stopAbove, bool& anyLegal) {
    const Bits moves = bits::Moves(me, opp) & t.listed;
    anyLegal = moves != 0;
    // The square's weight alone needs no flips.
    const bool weightOnly = !t.evaluated[K] && K <= 9 && !t.flipsAsBase;
    int32_t m = kNoScore;
    for (Bits rest = moves; rest != 0; rest &= rest - 1) {
        const int q = std::countr_zero(rest);
        ++t.nodes;
        int32_t s = t.weight[q];
        if (!weightOnly) {
            const Bits flips = bits::Flips(q, me, opp);
            const int n = PopCount(flips);
            s = BaseScore<K>(t, q, n);
            if (t.evaluated[K]) {
                s = t.weight[q] - ReplyScore(t, me | flips | Bit(q), opp & ~flips);
                if (K <= 9 && t.under20) s -= n;
            }
        }
        if (s > stopAbove) return s;
        if (s > m) m = s;
    }
    return m;
}

