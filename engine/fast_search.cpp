#include "engine/fast_search.h"

#include <bit>

#include "engine/bitboard.h"
#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "engine/search.h"
#include "game/rules.h"

namespace orvan {

namespace {

using bits::Bits;
using bits::PopCount;

enum class ReplyKind { kNone, kAdjacency, kMobility };

// Everything that stays fixed for one turn.
struct Turn {
    GameState* g;
    int32_t weight[64];
    Bits listed;       // the squares of `emptyList`
    bool columnOrder;  // `emptyList` runs in ascending bit order
    uint8_t rank[64];  // a listed square's place in `emptyList`
    uint8_t bitAtRank[64];
    ReplyKind reply;
    bool mobilityCorners;  // the mobility phase's corner term applies
    bool under20;
    bool under30;
    bool flipsAsBase;  // base scores count flips instead of weights
    bool last[kMaxPly + 1];
    bool evaluated[kMaxPly + 1];
    int64_t nodes;
};

// Per candidate ply: the flips and evaluated score of each legal move, by bit.
struct CandidateFrame {
    Bits flips[64];
    int32_t evaluatedScore[64];
};

constexpr Bits Bit(int b) { return Bits{1} << b; }

// Visits the squares of `set` in `emptyList` order until `visit` returns true.
template <typename Visit>
inline void ForEachListed(const Turn& t, Bits set, Visit&& visit) {
    if (t.columnOrder) {
        while (set != 0) {
            const int b = std::countr_zero(set);
            set &= set - 1;
            if (visit(b)) return;
        }
        return;
    }
    Bits ranks = 0;
    while (set != 0) {
        ranks |= Bit(t.rank[std::countr_zero(set)]);
        set &= set - 1;
    }
    while (ranks != 0) {
        const int r = std::countr_zero(ranks);
        ranks &= ranks - 1;
        if (visit(t.bitAtRank[r])) return;
    }
}

// The C-squares that count against the mover: those next to an occupied corner.
inline Bits CountedCSquares(Bits occupied) {
    Bits counted = 0;
    for (int i = 0; i < 4; ++i) {
        if (occupied & bits::BitOf(kCorners[i]))
            counted |= bits::BitOf(kCornerCSquares[i][0]) | bits::BitOf(kCornerCSquares[i][1]);
    }
    return counted;
}

// Sum over the listed empty squares of m + 1, m >= 1 being how many of the
// square's neighbours hold a mover's disc.
inline int32_t AdjacencyTerm(Bits mover, Bits listedEmpty) {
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

// `replyScore` after `mover` has moved, `replier` to reply.
inline int32_t ReplyScore(const Turn& t, Bits mover, Bits replier) {
    switch (t.reply) {
        case ReplyKind::kMobility: {
            int32_t score = PopCount(bits::Moves(replier, mover) & t.listed);
            if (t.mobilityCorners) score -= 8 * PopCount(CountedCSquares(mover | replier) & mover);
            return score;
        }
        case ReplyKind::kAdjacency:
            return AdjacencyTerm(mover, t.listed & ~(mover | replier)) -
                   30 * PopCount(CountedCSquares(mover | replier) & mover);
        case ReplyKind::kNone: break;
    }
    return 0;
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
    int32_t a = t.weight[q] - ReplyScore(t, mover, replier);
    if (t.under20) a -= n;
    int32_t r = kNoScore;
    ForEachListed(t, bits::Moves(replier, mover) & t.listed, [&](int p) {
        ++t.nodes;
        const Bits flips = bits::Flips(p, replier, mover);
        int32_t b = t.weight[p] - ReplyScore(t, replier | flips | Bit(p), mover & ~flips);
        if (t.under20) b -= PopCount(flips);
        const bool cut = a - b < probeBest;
        if (b > r) r = b;
        return cut;
    });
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
    ForEachListed(t, bits::Moves(me, opp) & t.listed, [&](int q) {
        if (count == kCandidateRoom) return true;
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
        return false;
    });
    g.candidateCount[K] = count;
    if constexpr (K == 6) PartitionPrePass(g, K);
    SortDescending(squares, scores, count);
    g.candidateFallback[K] = count == 0 ? 1 : 0;
    return count;
}

template <int K>
int32_t Ply(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest);

// One legal move q of ply K with its flips: scored, searched below unless
// the ply is the last, and folded into the maximum m. True stops the ply.
template <int K>
inline bool SearchMove(Turn& t, int q, Bits flips, const CandidateFrame* frame, Bits me, Bits opp,
                       int32_t parentScore, int32_t aboveBest, bool last, int32_t& m) {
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
        int32_t r = Ply<K + 1>(t, oppAfter, meAfter, s, m);
        if (r == kNoScore) r = 0;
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
    const bool last = t.last[K];
    int32_t m = kNoScore;
    bool anyLegal = false;
    if constexpr (K <= kOrderedPlies) {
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
    } else {
        Bits moves = bits::Moves(me, opp) & t.listed;
        anyLegal = moves != 0;
        if (K >= 12 && last) {
            // Counted, never applied, never cut: only the largest count matters.
            t.nodes += PopCount(moves);
            while (moves != 0) {
                const int q = std::countr_zero(moves);
                moves &= moves - 1;
                const int32_t counted = PopCount(bits::Flips(q, me, opp)) + 1;
                if (counted > m) m = counted;
            }
        } else {
            ForEachListed(t, moves, [&](int q) {
                return SearchMove<K>(t, q, bits::Flips(q, me, opp), nullptr, me, opp, parentScore,
                                     aboveBest, last, m);
            });
        }
    }
    if constexpr (K < kMaxPly) {
        if (!anyLegal) {  // a pass carries the search one ply further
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
    for (int b = 0; b < 64; ++b) t.weight[b] = g.squareWeight[bits::CellOfBit(b)];
    t.listed = 0;
    t.columnOrder = true;
    int previous = -1;
    for (int i = 1; i <= g.emptyCount; ++i) {
        const int b = bits::BitOfCell(g.emptyList[i]);
        t.listed |= Bit(b);
        t.rank[b] = static_cast<uint8_t>(i - 1);
        t.bitAtRank[i - 1] = static_cast<uint8_t>(b);
        if (b <= previous) t.columnOrder = false;
        previous = b;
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
