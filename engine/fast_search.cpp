#include "engine/fast_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/bitboard.h"
#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "engine/ply_rules.h"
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

#include "engine/fast_search_core.inc"

// The probe score of the move just made at q by one side (`mover`, now
// holding its flips), judged two plies deep against the best reply.
inline int32_t TwoPlyProbe(Turn& t, int q, int n, Bits mover, Bits replier, int32_t& probeBest) {
    const Bits replies = bits::Moves(replier, mover) & t.listed;
    int32_t a =
        t.weight[q] - (t.reply == ReplyKind::kMobility ? MobilityScore(t, mover, replier, replies)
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

#include "engine/fast_search_endgame.inc"
#include "engine/fast_search_last_ply.inc"

// One legal move q of ply K with its flips: scored, searched below unless
// the ply is the last, and folded into the maximum m. True stops the ply.
template <int K>
[[gnu::always_inline]] inline bool SearchMove(Turn& t, int q, Bits flips,
                                              const CandidateFrame* frame, Bits me, Bits opp,
                                              int32_t parentScore, int32_t aboveBest, int32_t floor,
                                              bool last, int32_t& m) {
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
            r = Ply<K + 1>(t, oppAfter, meAfter, s, std::max(m, floor),
                           ReplyFloor(s, parentScore, aboveBest, t.floorsBelowZero));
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

// A ply below the second that is not the last, with its moves taken those
// that leave the opponent fewest replies first, a reply into a corner
// counting three; while the scores count flips, four discs flipped count
// as one reply more (a quiet move keeps the opponent short of moves). Its
// value is the same in any order: only plies 1 and 2 tell which move gives
// it, and a cut-off result only has to reach the bound. Good moves first
// make the cut-offs come early. While the base scores are square weights,
// the move that stopped this ply last time goes first, before the others are
// sorted: it often stops it again. Once they count flips, the move the table
// names for the position goes first, if any.
template <int K>
int32_t SortedMoves(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest,
                    int32_t floor, bool& anyLegal) {
    Bits moves = bits::Moves(me, opp) & t.listed;
    anyLegal = moves != 0;
    int32_t m = kNoScore;
    int& cutting = t.cuttingMove[K];
    int& found = t.foundMove[K];
    found = kNoMove;
    const int first = t.flipsAsBase ? t.tableMove[K] : cutting;
    if (first != kNoMove && (moves >> first & 1)) {
        moves &= ~Bit(first);
        const int32_t before = m;
        const bool stops = SearchMove<K>(t, first, bits::Flips(first, me, opp), nullptr, me, opp,
                                         parentScore, aboveBest, floor, false, m);
        if (stops || m > before) found = first;
        if (stops) return m;
    }
    int squares[64];
    Bits flipsOf[64];
    int keys[64];
    int count = 0;
    for (Bits rest = moves; rest != 0; rest &= rest - 1) {
        const int q = std::countr_zero(rest);
        const Bits flips = bits::Flips(q, me, opp);
        const Bits meAfter = me | flips | Bit(q);
        const Bits replies = bits::Moves(opp & ~flips, meAfter) & t.listed;
        const int key = 2 * PopCount(replies) + 4 * PopCount(replies & kCornerBits) +
                        (t.flipsAsBase ? PopCount(flips) / 2 : 0);
        int i = count++;
        for (; i > 0 && keys[i - 1] > key; --i) {
            squares[i] = squares[i - 1];
            flipsOf[i] = flipsOf[i - 1];
            keys[i] = keys[i - 1];
        }
        squares[i] = q;
        flipsOf[i] = flips;
        keys[i] = key;
    }
    for (int i = 0; i < count; ++i) {
        const int32_t before = m;
        if (SearchMove<K>(t, squares[i], flipsOf[i], nullptr, me, opp, parentScore, aboveBest,
                          floor, false, m)) {
            cutting = squares[i];
            found = squares[i];
            break;
        }
        if (m > before) found = squares[i];
    }
    return m;
}

// The moves of ply K, or its pass: Ply below without its shortcuts.
template <int K>
int32_t PlyMoves(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest,
                 int32_t floor) {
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
    } else if (K >= 3 && !last && !t.evaluated[K] &&
               PopCount(t.listed & ~(me | opp)) >= kSortedFromEmpty) {
        m = SortedMoves<K>(t, me, opp, parentScore, aboveBest, floor, anyLegal);
    } else if constexpr (K <= kOrderedPlies) {
        CandidateFrame frame;
        const int count = BuildCandidates<K>(t, me, opp, frame);
        anyLegal = count > 0;
        const int32_t* squares = t.g->candidateSquare[K];
        for (int i = 1; i <= count; ++i) {
            const int q = bits::BitOfCell(squares[i]);
            if (SearchMove<K>(t, q, frame.flips[q], &frame, me, opp, parentScore, aboveBest, floor,
                              last, m))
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
            // Not the last ply: the move that stopped this ply last time
            // first, as it often stops it again, while the base scores are
            // square weights (any order will do, see SortedMoves).
            int& cutting = t.cuttingMove[K];
            int& found = t.foundMove[K];
            found = kNoMove;
            int first = -1;
            const int leading = t.flipsAsBase ? t.tableMove[K] : cutting;
            if (!last && K >= 3 && leading != kNoMove && (t.listed & ~(me | opp)) >> leading & 1) {
                const Bits flips = TryFlips(tries, leading, me, opp);
                if (flips != 0) {
                    anyLegal = true;
                    first = leading;
                    const int32_t before = m;
                    const bool stops = SearchMove<K>(t, first, flips, nullptr, me, opp, parentScore,
                                                     aboveBest, floor, last, m);
                    if (stops || m > before) found = first;
                    if (stops) return m;
                }
            }
            for (Bits places = tries.places; places != 0; places &= places - 1) {
                const int q = NextInList(t, places);
                if (q == first) continue;
                const Bits flips = TryFlips(tries, q, me, opp);
                if (flips == 0) continue;
                anyLegal = true;
                const int32_t before = m;
                if (SearchMove<K>(t, q, flips, nullptr, me, opp, parentScore, aboveBest, floor,
                                  last, m)) {
                    if (!last) cutting = q;
                    found = q;
                    break;
                }
                if (m > before) found = q;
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
            int32_t r = PlyAfterPass<K>(t, me, opp, s, std::max(m, floor),
                                        ReplyFloor(s, parentScore, aboveBest, t.floorsBelowZero));
            if (r == kNoScore) r = 0;
            if (s - r > m) {
                m = s - r;
                if constexpr (K == 2) {
                    t.g->predictedReplyColumn = 1;
                    t.g->predictedReplyRow = kPassReplyRow;
                }
            }
        }
    }
    return m;
}

// The replies at ply K to the move just made (`me` is the side to move);
// returns the best reply value, possibly kNoScore. The value is exact when it
// lies above the floor and below parentScore - aboveBest; a value at or above
// that bound stands for any such value, one at or below the floor for any
// value down to it. The replies of a move are searched against the larger of
// the running maximum and the floor: a reply result that cannot lift the
// maximum above the floor changes nothing above.
template <int K>
int32_t Ply(Turn& t, Bits me, Bits opp, int32_t parentScore, int32_t aboveBest, int32_t floor) {
    const Bits empty = t.listed & ~(me | opp);
    if constexpr (K > kOrderedPlies) {
        // A full board: every ply passes down to the last, which finds nothing.
        if (empty == 0) return K == kMaxPly ? kNoScore : 0;
        if constexpr (K >= 12) {
            const Bits rest = empty & (empty - 1);
            if (rest == 0) return LastSquare<K>(std::countr_zero(empty), me, opp);
            const Bits more = rest & (rest - 1);
            if (more == 0) return TwoSquares<K>(t, empty, me, opp, parentScore, aboveBest);
            if ((more & (more - 1)) == 0)
                return ThreeSquares<K>(t, empty, me, opp, parentScore, aboveBest, floor);
        }
    }
    if (K < kFirstReusedPly || t.last[K] || PopCount(empty) < kFewestReusedEmpty)
        return PlyMoves<K>(t, me, opp, parentScore, aboveBest, floor);
    const int32_t bound = parentScore - aboveBest;
    ReusedPly* const pair = &t.reused[ReuseSlot(me, opp, K) & ~std::size_t{1}];
    ReusedPly* slot = nullptr;
    for (ReusedPly* s = pair; s != pair + 2; ++s)
        if (s->me == me && s->opp == opp && s->ply == K) slot = s;
    t.tableMove[K] = kNoMove;
    t.foundMove[K] = kNoMove;
    if (slot != nullptr) {
        if (slot->exact) return slot->value;
        if (slot->value >= bound) return slot->value;
        t.tableMove[K] = slot->move;
    } else {
        // The first slot keeps the ply nearest the root, the second the latest.
        slot = pair[0].ply == 0 || K <= pair[0].ply ? &pair[0] : &pair[1];
    }
    const int32_t m = PlyMoves<K>(t, me, opp, parentScore, aboveBest, floor);
    const auto move = static_cast<int8_t>(t.foundMove[K]);
    if (m >= bound)
        *slot = {me, opp, bound, K, false, move};
    else if (m > floor)
        *slot = {me, opp, m, K, true, move};
    return m;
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
    t.reply = g.evalMode == kMobilityPhase    ? ReplyKind::kMobility
              : g.evalMode == kAdjacencyPhase ? ReplyKind::kAdjacency
                                              : ReplyKind::kNone;
    t.mobilityCorners = !CountsFlips(g);
    t.under20 = g.moveNumber < 20;
    t.under30 = g.moveNumber < 30;
    t.flipsAsBase = CountsFlips(g);
    t.floorsBelowZero = t.flipsAsBase && !t.under30;
    for (int ply = 1; ply <= kMaxPly; ++ply) {
        t.last[ply] = IsLastPly(g, ply);
        t.evaluated[ply] = UsesEvaluatedScore(g, ply);
        if (t.evaluated[ply]) t.floorsBelowZero = false;
        t.leadingMove[ply] = 0;
        t.cuttingMove[ply] = 0;
        t.tableMove[ply] = kNoMove;
        t.foundMove[ply] = kNoMove;
    }
    for (ReusedPly& slot : t.reused) slot.ply = 0;
}

// `bestFlips` in the order the probe lists them.
void RecordBestFlips(GameState& g, int cell) {
    g.probeSquare = cell;
    ProbeComputerMove(g);
    g.bestFlipCount = g.flipCount - 1;
    for (int i = 0; i < g.bestFlipCount; ++i) g.bestFlips[i] = g.flipList[i + 1];
}

}  // namespace

SearchResult FastSearchRoot(GameState& g, SearchProgress& progress) {
    const int64_t nodesBefore = g.probeCount;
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
            progress.SetProgress(g.thinkProgress);
        }
    }
    for (int i = 1; i <= count; ++i) {
        g.thinkProgress += 5;
        progress.SetProgress(g.thinkProgress);
        const int cell = g.candidateSquare[1][i];
        const int q = bits::BitOfCell(cell);
        const Bits flips = frame.flips[q];
        const int32_t s1 = BaseScore<1>(t, q, PopCount(flips));
        ++t.nodes;
        int32_t m = Ply<2>(t, opp & ~flips, me | flips | Bit(q), s1, g.rootBest, kNoFloor);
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
    return ResultInRecord(g, nodesBefore);
}

}  // namespace orvan

#if defined(ORVAN_FAST_SEARCH_POPCNT)
#pragma GCC pop_options
#endif
