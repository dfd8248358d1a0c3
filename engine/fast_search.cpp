#include "engine/fast_search.h"

#include <array>
#include <bit>
#include <utility>

#include "engine/bitboard.h"
#include "engine/move_lists.h"
#include "engine/search.h"
#include "game/rules.h"

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__POPCNT__)
#define ORVAN_FAST_SEARCH_POPCNT 1
#endif

namespace orvan {

bool FastSearchAvailable() {
#if defined(ORVAN_FAST_SEARCH_POPCNT)
    return __builtin_cpu_supports("popcnt");
#else
    return true;
#endif
}

}  // namespace orvan

// The search counts discs with the processor's popcount instruction where the
// compiler can be told to use it; FastSearchAvailable checks the processor.
// Everything compiled under it has internal linkage or is FastSearchRoot.
#if defined(ORVAN_FAST_SEARCH_POPCNT)
#pragma GCC push_options
#pragma GCC target("popcnt")
#endif

namespace orvan {

namespace {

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

// The probe score of the move just made at q by one side (`mover`, now
// holding its flips), judged two plies deep against the best reply.
inline int32_t TwoPlyProbe(Turn& t, int q, int n, Bits mover, Bits replier, int32_t& probeBest) {
    const Bits replies = bits::Moves(replier, mover) & t.listed;
    int32_t a = t.weight[q] - (t.reply == ReplyKind::kMobility
                                   ? MobilityScore(t, mover, replier, replies)
                                   : ReplyScore(t, mover, replier));
    if (t.under20) a -= n;
    int32_t r = kNoScore;
    for (Bits places = InListOrder(t, replies); places != 0; places &= places - 1) {
        const int p = NextInList(t, places);
        ++t.nodes;
        const Bits flips = bits::Flips(p, replier, mover);
        int32_t b = t.weight[p] - ReplyScore(t, replier | flips | Bit(p), mover & ~flips);
        if (t.under20) b -= PopCount(flips);
        const bool cut = a - b < probeBest;
        if (b > r) r = b;
        if (cut) break;
    }
    if (r == kNoScore) r = 0;
    const int32_t score = a - r;
    if (score > probeBest) probeBest = score;
    return score;
}

// Stable, best first: equal scores keep their order, as with exchanges of
// neighbours only.
void SortDescending(int32_t* squares, int32_t* scores, int count) {
    for (int i = 2; i <= count; ++i) {
        const int32_t square = squares[i];
        const int32_t score = scores[i];
        int j = i - 1;
        while (j >= 1 && scores[j] < score) {
            squares[j + 1] = squares[j];
            scores[j + 1] = scores[j];
            --j;
        }
        squares[j + 1] = square;
        scores[j + 1] = score;
    }
}

// The sorted candidate list of ply K in the state's candidate arrays; the
// flips and evaluated scores go to the frame. Returns the count.
template <int K>
int BuildCandidates(Turn& t, Bits me, Bits opp, CandidateFrame& frame) {
    GameState& g = *t.g;
    int32_t* squares = g.candidateSquare[K];
    int32_t* scores = g.candidateScore[K];
    int count = 0;
    int32_t probeBest = kNoScore;
    const Bits moves = bits::Moves(me, opp) & t.listed;
    for (Bits places = InListOrder(t, moves); places != 0 && count < kCandidateRoom;
         places &= places - 1) {
        const int q = NextInList(t, places);
        ++t.nodes;
        const Bits flips = bits::Flips(q, me, opp);
        const int n = PopCount(flips);
        const Bits meAfter = me | flips | Bit(q);
        const Bits oppAfter = opp & ~flips;
        int32_t score;
        if constexpr (K <= 3) {
            score = TwoPlyProbe(t, q, n, meAfter, oppAfter, probeBest);
        } else {
            // The opponent's reply score first, then the mover's own.
            int32_t evaluated = t.weight[q] - ReplyScore(t, meAfter, oppAfter);
            if (t.under20) evaluated -= n;
            frame.evaluatedScore[q] = evaluated;
            score = evaluated + ReplyScore(t, oppAfter, meAfter);
        }
        frame.flips[q] = flips;
        ++count;
        squares[count] = bits::CellOfBit(q);
        scores[count] = score;
    }
    g.candidateCount[K] = count;
    if constexpr (K == 6) PartitionPrePass(g, K);
    SortDescending(squares, scores, count);
    g.candidateFallback[K] = count == 0 ? 1 : 0;
    return count;
}

template <int K>
int32_t Ply(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest);

// Ply K (12..16) with one listed empty square e: every score from here on is
// a flip count, and after one move the board is full, so whatever follows
// is worth 0. The value of the ply follows without walking it.
template <int K>
inline int32_t LastSquare(int e, Bits me, Bits opp) {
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
        int32_t r = Ply<K + 1>(t, opp, me, 0, m);
        if (r == kNoScore) r = 0;
        if (0 - r > m) m = 0 - r;
        return m;
    }
}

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
        int32_t r = Ply<K + 1>(t, opp, me, 0, m);
        if (r == kNoScore) r = 0;
        if (0 - r > m) m = 0 - r;
        return m;
    }
}

// One legal move q of ply K with its flips: scored, searched below unless
// the ply is the last, and folded into the maximum m. True stops the ply.
template <int K>
[[gnu::always_inline]] inline bool SearchMove(Turn& t, int q, Bits flips,
                                              const CandidateFrame* frame, Bits me, Bits opp,
                                              int32_t parentScore, int32_t aboveBest, bool last,
                                              int32_t& m) {
    ++t.nodes;
    const int n = PopCount(flips);
    const Bits meAfter = me | flips | Bit(q);
    const Bits oppAfter = opp & ~flips;
    int32_t s = BaseScore<K>(t, q, n);
    if (t.evaluated[K]) {
        if constexpr (K >= 4 && K <= kOrderedPlies) {
            s = frame->evaluatedScore[q];
        } else {
            s = t.weight[q] - ReplyScore(t, meAfter, oppAfter);
            if (K <= 9 && t.under20) s -= n;
        }
    }
    if (last) {
        if (s > m) m = s;
        return parentScore - s < aboveBest;
    }
    if constexpr (K < kMaxPly) {
        // A full board after the move: the plies below pass to the end, worth 0.
        int32_t r = 0;
        if (K < kOrderedPlies || (t.listed & ~(meAfter | oppAfter)) != 0) {
            r = Ply<K + 1>(t, oppAfter, meAfter, s, m);
            if (r == kNoScore) r = 0;
        }
        if (s - r > m) {
            m = s - r;
            if constexpr (K == 2) {
                const int cell = bits::CellOfBit(q);
                t.g->predictedReplyColumn = cell / 10;
                t.g->predictedReplyRow = cell % 10;
            }
        }
        return parentScore - m <= aboveBest;
    }
    return false;
}

// The replies at ply K to the move just made (`me` is the side to move);
// returns the best reply value, possibly kNoScore.
template <int K>
int32_t Ply(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest) {
    if constexpr (K > kOrderedPlies) {
        const Bits empty = t.listed & ~(me | opp);
        // A full board: every ply passes down to the last, which finds nothing.
        if (empty == 0) return K == kMaxPly ? kNoScore : 0;
        if constexpr (K >= 12) {
            const Bits rest = empty & (empty - 1);
            if (rest == 0) return LastSquare<K>(std::countr_zero(empty), me, opp);
            const Bits more = rest & (rest - 1);
            if (more == 0) return TwoSquares<K>(t, empty, me, opp, parentScore, aboveBest);
            if ((more & (more - 1)) == 0)
                return ThreeSquares<K>(t, empty, me, opp, parentScore, aboveBest);
        }
    }
    const bool last = t.last[K];
    int32_t m = kNoScore;
    bool anyLegal = false;
    // A last ply whose result only has to be right below parentScore -
    // aboveBest takes its moves in any order (see AdjacencyLastPly): no
    // ordering probes, no list order.
    const bool anyOrder = K >= 5 && K <= 11 && last && parentScore - aboveBest >= kNoScore;
    if (anyOrder && t.evaluated[K] && t.reply == ReplyKind::kAdjacency) {
        m = AdjacencyLastPly<K>(t, me, opp, parentScore, aboveBest, anyLegal);
    } else if (anyOrder) {
        m = AnyOrderLastPly<K>(t, me, opp, parentScore - aboveBest, anyLegal);
    } else if constexpr (K <= kOrderedPlies) {
        CandidateFrame frame;
        const int count = BuildCandidates<K>(t, me, opp, frame);
        anyLegal = count > 0;
        const int32_t* squares = t.g->candidateSquare[K];
        for (int i = 1; i <= count; ++i) {
            const int q = bits::BitOfCell(squares[i]);
            if (SearchMove<K>(t, q, frame.flips[q], &frame, me, opp, parentScore, aboveBest, last,
                              m))
                break;
        }
    } else if (K <= 11 && last && t.evaluated[K] && t.reply == ReplyKind::kAdjacency) {
        m = AdjacencyLastPly<K>(t, me, opp, parentScore, aboveBest, anyLegal);  // in list order
    } else {
        const Tries tries = MoveTries(t, me, opp);
        if (K >= 12 && last) {
            // Counted, never applied, never cut: only the largest count
            // matters, and only while it stays below parentScore - aboveBest.
            // The ply above improves its maximum only with a result below
            // that, so any count that reaches it will do as well.
            for (Bits places = tries.places; places != 0; places &= places - 1) {
                const Bits flips = TryFlips(tries, NextInList(t, places), me, opp);
                if (flips == 0) continue;
                ++t.nodes;
                if (PopCount(flips) + 1 > m) m = PopCount(flips) + 1;
                if (m >= parentScore - aboveBest) break;
            }
            anyLegal = m != kNoScore;
        } else {
            for (Bits places = tries.places; places != 0; places &= places - 1) {
                const int q = NextInList(t, places);
                const Bits flips = TryFlips(tries, q, me, opp);
                if (flips == 0) continue;
                anyLegal = true;
                if (SearchMove<K>(t, q, flips, nullptr, me, opp, parentScore, aboveBest, last, m))
                    break;
            }
        }
    }
    if constexpr (K < kMaxPly) {
        if (!anyLegal) {  // a pass carries the search one ply further
            // When neither side can move, every ply down to the last passes,
            // each scoring 0, and the last finds nothing: the chain is worth 0.
            if constexpr (K >= 4) {
                if (!HasMove(t, opp, me)) return 0;
            }
            const int32_t s = (K == 3 && t.under30) ? -150 : 0;
            int32_t r = Ply<K + 1>(t, opp, me, s, m);
            if (r == kNoScore) r = 0;
            if (s - r > m) {
                m = s - r;
                if constexpr (K == 2) {
                    t.g->predictedReplyColumn = 1;
                    t.g->predictedReplyRow = -1;
                }
            }
        }
    }
    return m;
}

bool Evaluated(const GameState& g, int ply) {
    const int32_t* limit = g.levelLimits;
    switch (ply) {
        case 4: return g.moveNumber <= limit[1];
        case 5: return g.moveNumber <= limit[2];
        case 6: return g.moveNumber <= limit[3];
        case 7: return g.moveNumber <= limit[4];
        case 8: return g.moveNumber <= limit[5];
        case 9: return g.moveNumber <= limit[6];
        case 10:
        case 11: return g.moveNumber <= limit[9];
        default: return false;
    }
}

void PrepareTurn(GameState& g, Turn& t) {
    t.g = &g;
    t.nodes = 0;
    for (int b = 0; b < 64; ++b) {
        t.weight[b] = g.squareWeight[bits::CellOfBit(b)];
        t.rank[b] = static_cast<uint8_t>(b);
        t.bitAtRank[b] = static_cast<uint8_t>(b);
    }
    t.listed = 0;
    t.columnOrder = true;
    int previous = -1;
    for (int i = 1; i <= g.emptyCount; ++i) {
        const int b = bits::BitOfCell(g.emptyList[i]);
        if (b <= previous) t.columnOrder = false;
        previous = b;
        t.listed |= Bit(b);
    }
    if (!t.columnOrder) {
        for (int i = 1; i <= g.emptyCount; ++i) {
            const int b = bits::BitOfCell(g.emptyList[i]);
            t.rank[b] = static_cast<uint8_t>(i - 1);
            t.bitAtRank[i - 1] = static_cast<uint8_t>(b);
        }
    }
    t.reply = g.evalMode == 3   ? ReplyKind::kMobility
              : g.evalMode == 2 ? ReplyKind::kAdjacency
                                : ReplyKind::kNone;
    t.mobilityCorners = g.moveNumber <= g.levelLimits[9];
    t.under20 = g.moveNumber < 20;
    t.under30 = g.moveNumber < 30;
    t.flipsAsBase = g.moveNumber > g.levelLimits[9];
    for (int ply = 1; ply <= kMaxPly; ++ply) {
        t.last[ply] = IsLastPly(g, ply);
        t.evaluated[ply] = Evaluated(g, ply);
        t.leadingMove[ply] = 0;
    }
}

// `bestFlips` in the order the probe lists them.
void RecordBestFlips(GameState& g, int cell) {
    g.probeSquare = cell;
    ProbeComputerMove(g);
    g.bestFlipCount = g.flipCount - 1;
    for (int i = 0; i < g.bestFlipCount; ++i) g.bestFlips[i] = g.flipList[i + 1];
}

}  // namespace

void FastSearchRoot(GameState& g, Screen& screen) {
    Turn t;
    PrepareTurn(g, t);
    Bits me = 0;
    Bits opp = 0;
    for (int b = 0; b < 64; ++b) {
        const int32_t code = g.board[bits::CellOfBit(b)];
        if (code == kComputer) me |= Bit(b);
        if (code == kPlayer) opp |= Bit(b);
    }

    CandidateFrame frame;
    const int count = BuildCandidates<1>(t, me, opp, frame);
    if (count == 0) {
        // The walk falls back to every `emptyList` entry and finds none legal.
        for (int i = 1; i <= g.emptyCount; ++i) {
            g.thinkProgress += 5;
            screen.SetProgress(g.thinkProgress);
        }
    }
    for (int i = 1; i <= count; ++i) {
        g.thinkProgress += 5;
        screen.SetProgress(g.thinkProgress);
        const int cell = g.candidateSquare[1][i];
        const int q = bits::BitOfCell(cell);
        const Bits flips = frame.flips[q];
        const int32_t s1 = BaseScore<1>(t, q, PopCount(flips));
        ++t.nodes;
        int32_t m = Ply<2>(t, opp & ~flips, me | flips | Bit(q), s1, g.rootBest);
        if (m == kNoScore) m = 0;
        if (s1 - m > g.rootBest) {
            g.rootBest = s1 - m;
            g.bestSquare = cell;
            RecordBestFlips(g, cell);
            g.hintColumn = g.predictedReplyColumn;
            g.hintRow = g.predictedReplyRow;
        }
    }
    g.probeCount += t.nodes;
}

}  // namespace orvan

#if defined(ORVAN_FAST_SEARCH_POPCNT)
#pragma GCC pop_options
#endif
