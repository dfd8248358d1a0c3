/*
 * Keeps the weight of each square and scores how well the side to reply stands after a trial move.
 * The weights change in place in the game state, so the order of the calls matters. The reply
 * score reads the phase and the empty-square list from that state, and both must be set
 * beforehand. It counts in the replier's favour, so a high score speaks against the move.
 */
#include "engine/evaluation.h"

#include "engine/ply_rules.h"
#include "game/rules.h"

namespace orvan {

void SetInitialWeights(GameState& g) {
    for (int i = 0; i < 4; ++i) {
        g.squareWeight[kCorners[i]] = 30;
        g.squareWeight[kCornerCSquares[i][0]] = -1;
        g.squareWeight[kCornerCSquares[i][1]] = -1;
        g.squareWeight[kXSquares[i]] = -10;
    }
}

// Runs after ApplyEndgameWeights within a turn; the other way round, the corners would get their
// 10 back.
void ClearPlayingWeights(GameState& g) {
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) g.squareWeight[CellOf(column, row)] = 0;
}

void ApplyEndgameWeights(GameState& g) {
    if (g.moveNumber < 40) return;
    for (int i = 0; i < 4; ++i) {
        g.squareWeight[kCorners[i]] = 10;
        g.squareWeight[kXSquares[i]] = 0;
    }
    // Every edge square but the corners, the C-squares among them.
    for (int k = 2; k <= 7; ++k) {
        g.squareWeight[CellOf(1, k)] = 0;
        g.squareWeight[CellOf(8, k)] = 0;
        g.squareWeight[CellOf(k, 1)] = 0;
        g.squareWeight[CellOf(k, 8)] = 0;
    }
    for (int i = 0; i < 4; ++i) {
        g.squareWeight[kCornerCSquares[i][0]] = 0;
        g.squareWeight[kCornerCSquares[i][1]] = 0;
    }
}

namespace {

constexpr int kNeighbours[8] = {-1, +1, -10, +10, -11, +11, +9, -9};

// Mobility: can the replier R move at the empty square q?
template <int32_t mover, int32_t replier>
bool ReplierCanMoveAt(const GameState& g, int q) {
    for (const int d : kProbeDirections) {
        int t = q + d;
        if (g.board[t] != mover) continue;
        do t += d;
        while (g.board[t] == mover);
        // The run ended on a square not held by the mover; only a replier disc there closes it. An
        // empty square or the border does not.
        if (g.board[t] == replier) return true;
    }
    return false;
}

// A C-square beside a taken corner, whoever holds it, lowers the reply score: with 11 taken and
// the mover on 12 and 21, perCSquare 8 gives -16.
template <int32_t mover>
int32_t CornerTerm(const GameState& g, int32_t perCSquare) {
    int32_t term = 0;
    for (int i = 0; i < 4; ++i) {
        if (g.board[kCorners[i]] == kEmpty) continue;
        for (const int c : kCornerCSquares[i])
            if (g.board[c] == mover) term -= perCSquare;
    }
    return term;
}

template <int32_t mover, int32_t replier>
void ReplyScore(GameState& g) {
    int32_t score = 0;
    if (g.evalMode == kMobilityPhase) {
        for (int i = 1; i <= g.emptyCount; ++i) {
            const int q = g.emptyList[i];
            // The list is not rebuilt for trial moves, so a listed square may be occupied by now.
            if (g.board[q] != kEmpty) continue;
            if (ReplierCanMoveAt<mover, replier>(g, q)) ++score;
        }
        if (!CountsFlips(g)) score += CornerTerm<mover>(g, 8);
    } else if (g.evalMode == kAdjacencyPhase) {
        for (int i = 1; i <= g.emptyCount; ++i) {
            const int q = g.emptyList[i];
            if (g.board[q] != kEmpty) continue;
            int m = 0;
            for (const int d : kNeighbours) m += g.board[q + d] == mover;
            // An empty square touching three mover discs adds 4, one touching none adds nothing.
            if (m >= 1) score += m + 1;
        }
        score += CornerTerm<mover>(g, 30);
    }
    g.replyScore = score;
}

}  // namespace

void PlayerReplyScore(GameState& g) { ReplyScore<kComputer, kPlayer>(g); }
void ComputerReplyScore(GameState& g) { ReplyScore<kPlayer, kComputer>(g); }

}  // namespace orvan
