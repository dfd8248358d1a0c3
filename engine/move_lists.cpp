#include "engine/move_lists.h"

#include <algorithm>
#include <utility>

#include "engine/evaluation.h"
#include "engine/ply_rules.h"
#include "game/rules.h"

namespace orvan {

// Entries start at index 1, so emptyCount is also the last valid index. Squares filled later stay
// listed, which is why the walks below test the board again.
void BuildEmptyList(GameState& g) {
    g.emptyCount = 0;
    if (g.moveNumber > 40) {
        for (const int s : kEndgameOrder)
            if (g.board[s] == kEmpty) g.emptyList[++g.emptyCount] = s;
        return;
    }
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int s = CellOf(column, row);
            if (g.board[s] == kEmpty) g.emptyList[++g.emptyCount] = s;
        }
    }
}

namespace {

// Probes each square of the empty list for `side` and hands every legal one
// to `visit`, its probe results still in the record, until `visit` asks to
// stop. A template, so that the search's loops keep no call through a pointer.
template <typename Visit>
inline void ForEachLegalMove(GameState& g, int32_t side, Visit visit) {
    for (int i = 1; i <= g.emptyCount; ++i) {
        const int square = g.emptyList[i];
        if (g.board[square] != kEmpty) continue;
        g.probeSquare = square;
        ProbeMove(g, side);
        if (g.blockedDirections == 8) continue;
        if (visit(square)) return;
    }
}

// The reply evaluation after `mover` has moved: the other side replies.
inline void ReplyAfter(GameState& g, int32_t mover) {
    if (mover == kComputer)
        PlayerReplyScore(g);
    else
        ComputerReplyScore(g);
}

}  // namespace

int32_t TwoPlyProbe(GameState& g, int32_t side) {
    const int q = g.probeSquare;
    const int nq = g.flipCount - 1;
    int32_t qFlips[kMaxFlips];
    std::copy(g.flipList + 1, g.flipList + 1 + nq, qFlips);
    const int32_t other = Opponent(side);

    ApplyMove(g, q, qFlips, nq, side);
    ReplyAfter(g, side);
    int32_t a = g.squareWeight[q] - g.replyScore;
    if (PenalisesFlips(g)) a -= nq;

    int32_t r = kNoScore;
    ForEachLegalMove(g, other, [&](int p) {
        const int np = g.flipCount - 1;
        ApplyMove(g, p, g.flipList + 1, np, other);
        ReplyAfter(g, other);
        int32_t b = g.squareWeight[p] - g.replyScore;
        if (PenalisesFlips(g)) b -= np;
        const bool cut = a - b < g.probeBest;
        if (b > r) r = b;
        UndoMove(g, p, g.flipList + 1, np, other);
        return cut;
    });
    UndoMove(g, q, qFlips, nq, side);
    if (r == kNoScore) r = 0;
    const int32_t score = a - r;
    if (score > g.probeBest) g.probeBest = score;
    return score;
}

int32_t OnePlyProbe(GameState& g, int32_t side) {
    const int q = g.probeSquare;
    const int nq = g.flipCount - 1;
    ApplyMove(g, q, g.flipList + 1, nq, side);
    // The opponent's reply is scored first, then the mover's own.
    ReplyAfter(g, side);
    int32_t score = g.squareWeight[q] - g.replyScore;
    // Overwrites replyScore, so the first value must already be in the score: weight 5, scores 3
    // then 7, give 5 - 3 + 7 = 9.
    ReplyAfter(g, Opponent(side));
    score += g.replyScore;
    if (PenalisesFlips(g)) score -= nq;
    UndoMove(g, q, g.flipList + 1, nq, side);
    return score;
}

void BuildCandidateList(GameState& g, int ply) {
    const int32_t side = ply % 2 == 1 ? kComputer : kPlayer;
    int32_t count = 0;
    if (ply <= 3) g.probeBest = kNoScore;
    ForEachLegalMove(g, side, [&](int q) {
        const int32_t score = ply <= 3 ? TwoPlyProbe(g, side) : OnePlyProbe(g, side);
        // No position has more legal moves than the list holds; the test only
        // makes that explicit.
        if (count == kCandidateRoom) return true;
        ++count;
        g.candidateSquare[ply][count] = q;
        g.candidateScore[ply][count] = score;
        return false;
    });
    g.candidateCount[ply] = count;
    if (ply == 6) PartitionPrePass(g, ply);
    SortCandidates(g, ply);
    g.candidateFallback[ply] = count == 0 ? 1 : 0;
}

namespace {
void SwapEntries(GameState& g, int ply, int i, int j) {
    std::swap(g.candidateSquare[ply][i], g.candidateSquare[ply][j]);
    std::swap(g.candidateScore[ply][i], g.candidateScore[ply][j]);
}
}  // namespace

// Descending exchange sort; the strict comparison leaves equal scores in place and lets the loop
// end.
void SortCandidates(GameState& g, int ply) {
    const int32_t* score = g.candidateScore[ply];
    const int count = g.candidateCount[ply];
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int j = 1; j <= count - 1; ++j) {
            if (score[j] < score[j + 1]) {
                SwapEntries(g, ply, j, j + 1);
                exchanged = true;
            }
        }
    }
}

// Partitions around a middle value but follows only one side each time, so the list may stay
// unsorted. Equal scores can trade places: 4 and 4 are swapped once.
void PartitionPrePass(GameState& g, int ply) {
    const int32_t* score = g.candidateScore[ply];
    const int count = g.candidateCount[ply];
    if (count < 2) return;
    int lo = 1;
    int hi = count;
    for (;;) {
        int i = lo;
        int j = hi;
        const int32_t pivot = score[(lo + hi) / 2];
        while (i < j) {
            // The pivot's own value stops both scans inside lo..hi; the bounds
            // tests only make that explicit.
            while (i < hi && score[i] > pivot) ++i;
            while (j > lo && score[j] < pivot) --j;
            if (i <= j) {
                SwapEntries(g, ply, i, j);
                ++i;
                --j;
            }
        }
        // The left part goes first; the right one is taken only when the left has at most one
        // entry.
        if (j > lo)
            hi = j;
        else if (i < hi)
            lo = i;
        else
            break;
    }
}

}  // namespace orvan
