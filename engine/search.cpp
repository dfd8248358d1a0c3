#include "engine/search.h"

#include <algorithm>

#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "engine/ply_rules.h"
#include "game/rules.h"

namespace orvan {

namespace {

int32_t SideAt(int ply) { return ply % 2 == 1 ? kComputer : kPlayer; }

// A move's base score, before any evaluated score replaces it (see
// UsesEvaluatedScore): flips + 1 from ply 10 on or past L9, else the square's
// weight, less flips + 1 at plies 1..4 before move 20. `flips` is the number
// of discs the move turns.
int32_t BaseScore(const GameState& g, int ply, int square, int flips) {
    if (ply >= 10) return flips + 1;
    int32_t s = CountsFlips(g) ? flips + 1 : g.squareWeight[square];
    if (ply <= 4 && PenalisesFlips(g)) s -= flips + 1;
    return s;
}

// Iterates the moves a ply walks: the candidate list or, past ply 6 or under
// the fallback, the list of empty squares.
struct MoveWalk {
    const int32_t* squares;
    int count;
};
MoveWalk WalkFor(const GameState& g, int ply) {
    if (ply <= kOrderedPlies && g.candidateFallback[ply] == 0)
        return {g.candidateSquare[ply] + 1, g.candidateCount[ply]};
    return {g.emptyList + 1, g.emptyCount};
}

// Probes `square` for `side`; true when it is an empty square legal for it.
bool ProbeLegal(GameState& g, int square, int32_t side) {
    if (g.board[square] != kEmpty) return false;
    g.probeSquare = square;
    ProbeMove(g, side);
    return g.blockedDirections != 8;
}

// Applies the probed move and keeps its flips in the ply's storage.
void ApplyAtPly(GameState& g, int ply, int square, int32_t side) {
    const int n = g.flipCount - 1;
    g.plySquare[ply] = square;
    g.plyFlipCount[ply] = n;
    std::copy(g.flipList + 1, g.flipList + 1 + n, g.plyFlips[ply]);
    ApplyMove(g, square, g.plyFlips[ply], n, side);
}

void UndoAtPly(GameState& g, int ply, int32_t side) {
    UndoMove(g, g.plySquare[ply], g.plyFlips[ply], g.plyFlipCount[ply], side);
}

}  // namespace

int32_t SearchPly(GameState& g, int ply, int32_t parentScore, int32_t aboveBest,
                  bool lastAfterPass) {
    const int32_t side = SideAt(ply);
    const bool last = lastAfterPass || IsLastPly(g, ply);
    int32_t m = kNoScore;
    if (ply <= kOrderedPlies) BuildCandidateList(g, ply);
    const MoveWalk walk = WalkFor(g, ply);
    bool anyLegal = false;
    const bool evaluates = UsesEvaluatedScore(g, ply);
    const bool flipTerm = ply <= 9;  // the evaluated score of plies 10 and 11 keeps its flips

    for (int i = 0; i < walk.count; ++i) {
        const int q = walk.squares[i];
        if (!ProbeLegal(g, q, side)) continue;
        anyLegal = true;
        const int n = g.flipCount - 1;
        if (ply >= 12 && last) {  // counted, never applied, never cut
            if (n + 1 > m) m = n + 1;
            continue;
        }
        int32_t s = BaseScore(g, ply, q, n);
        ApplyAtPly(g, ply, q, side);
        if (evaluates) {
            if (side == kPlayer)
                ComputerReplyScore(g);
            else
                PlayerReplyScore(g);
            s = g.squareWeight[q] - g.replyScore;
            if (flipTerm && PenalisesFlips(g)) s -= n;
        }
        g.moveScore[ply] = s;
        if (last) {
            if (s > m) m = s;
            UndoAtPly(g, ply, side);
            if (parentScore - s < aboveBest) break;
            continue;
        }
        int32_t r = SearchPly(g, ply + 1, s, m);
        UndoAtPly(g, ply, side);
        if (r == kNoScore) r = 0;
        if (s - r > m) {
            m = s - r;
            if (ply == 2) {
                g.predictedReplyColumn = q / 10;
                g.predictedReplyRow = q % 10;
            }
        }
        if (parentScore - m <= aboveBest) break;
    }

    if (!anyLegal && ply < kMaxPly) {
        const int32_t s = (ply == 3 && g.moveNumber < kPassPenaltyBeforeMove) ? -150 : 0;
        g.moveScore[ply] = s;
        // A pass at the last ply carries the search one ply, and that ply is the
        // last whatever IsLastPly says of it: with limits that fall after L1
        // (Fun1) it alone would search on to the sixteenth ply. A pass at that
        // ply means neither side can move, and passes on to the end as any pass.
        const bool nextIsLast = last && !lastAfterPass;
        int32_t r = SearchPly(g, ply + 1, s, m, nextIsLast);
        if (r == kNoScore) r = 0;
        if (s - r > m) {
            m = s - r;
            if (ply == 2) {
                g.predictedReplyColumn = 1;
                g.predictedReplyRow = kPassReplyRow;
            }
        }
    }
    g.bestReply[ply - 1] = m;
    return m;
}

SearchResult SearchRoot(GameState& g, SearchProgress& progress) {
    const int64_t nodesBefore = g.probeCount;
    BuildCandidateList(g, 1);
    const MoveWalk walk = WalkFor(g, 1);
    for (int i = 0; i < walk.count; ++i) {
        const int q = walk.squares[i];
        g.thinkProgress += 5;
        progress.SetProgress(g.thinkProgress);
        if (!ProbeLegal(g, q, kComputer)) continue;
        const int n = g.flipCount - 1;
        const int32_t s1 = BaseScore(g, 1, q, n);
        ApplyAtPly(g, 1, q, kComputer);
        g.moveScore[1] = s1;
        int32_t m = SearchPly(g, 2, s1, g.rootBest);
        UndoAtPly(g, 1, kComputer);
        if (m == kNoScore) m = 0;
        if (s1 - m > g.rootBest) {
            g.rootBest = s1 - m;
            g.bestSquare = q;
            g.bestFlipCount = g.plyFlipCount[1];
            std::copy(g.plyFlips[1], g.plyFlips[1] + g.plyFlipCount[1], g.bestFlips);
            g.hintColumn = g.predictedReplyColumn;
            g.hintRow = g.predictedReplyRow;
        }
    }
    return ResultInRecord(g, nodesBefore);
}

}  // namespace orvan
