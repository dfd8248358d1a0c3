/*
 * Searches by negamax with alpha-beta, one ply deeper each round, and scores the leaves with the
 * pattern evaluation. One Searcher serves all rounds, so its node count, deadline and stop flag
 * carry over, and each round's best move is tried first in the next. A round after the first that
 * is cut short is thrown away.
 */
#include "solver/estimate.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "solver/pattern_eval.h"

namespace orvan::solver {

double Evaluate(const Position& p) {
    return std::clamp(static_cast<double>(EvaluateScaled(p)) / kEvalScale, -64.0, 64.0);
}

namespace {

struct Searcher {
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool>* cancel;
    uint64_t nodes = 0;
    bool stopped = false;

    bool TimeUp() {
        // The clock and the cancel flag are looked at once in 1024 nodes. A depth-1 search visits
        // far fewer, so it finishes even when no time is given.
        if ((nodes & 1023) == 0) {
            if (std::chrono::steady_clock::now() >= deadline ||
                (cancel != nullptr && cancel->load(std::memory_order_relaxed)))
                stopped = true;
        }
        return stopped;
    }

    // Values in 1/16 discs.
    int Search(const Position& p, int depth, int alpha, int beta, int* bestMove) {
        ++nodes;
        if (TimeUp()) return 0;
        Bits moves = p.Moves();
        // A pass uses up no depth; the recursion still ends, as the other side has a move.
        if (!moves) {
            const Position passed = p.Pass();
            if (!passed.Moves()) return FinalScore(p) * 16;
            int ignored;
            if (bestMove) *bestMove = kPassMove;
            return -Search(passed, depth, -beta, -alpha, &ignored);
        }
        if (depth == 0) return static_cast<int>(std::lround(Evaluate(p) * 16));
        // Moves ordered by the evaluation of the position they leave.
        int squares[32];
        int scores[32];
        int count = 0;
        for (; moves; moves &= moves - 1) {
            const int sq = FirstBit(moves);
            // With two plies or fewer left the moves stay in square order, sparing an evaluation
            // each.
            int score = depth > 2 ? static_cast<int>(-Evaluate(p.Play(sq)) * 16) : 0;
            // Evaluations reach at most 64 * 16 = 1024, so this score puts the previous round's
            // move first.
            if (bestMove && sq == *bestMove) score = 1 << 20;
            int j = count++;
            for (; j > 0 && scores[j - 1] < score; --j) {
                squares[j] = squares[j - 1];
                scores[j] = scores[j - 1];
            }
            squares[j] = sq;
            scores[j] = score;
        }
        int best = -(1 << 20);
        for (int i = 0; i < count; ++i) {
            const int v = -Search(p.Play(squares[i]), depth - 1, -beta, -alpha, nullptr);
            // A stopped child returns a meaningless 0, which must not reach best or bestMove.
            if (stopped) return 0;
            if (v > best) {
                best = v;
                if (bestMove) *bestMove = squares[i];
                if (v > alpha) alpha = v;
                if (alpha >= beta) break;
            }
        }
        return best;
    }
};

}  // namespace

EstimateResult Estimate(const Position& p, double seconds, int maxDepth,
                        const std::atomic<bool>* cancel) {
    EstimateResult result;
    Searcher searcher{std::chrono::steady_clock::now() +
                          std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)),
                      cancel};
    const int empties = p.Empties();
    int bestMove = kNoMove;
    for (int depth = 1; depth <= std::min(maxDepth, empties); ++depth) {
        // Search overwrites this as it goes, so the copy keeps the last finished round's move
        // intact.
        int move = bestMove;
        const int v = searcher.Search(p, depth, -(1 << 20), 1 << 20, &move);
        if (searcher.stopped && depth > 1) break;
        bestMove = move;
        // From sixteenths to whole discs, halves away from zero: 40 is 2.5 and gives 3.
        result.value = static_cast<int>(std::lround(v / 16.0));
        result.depth = depth;
    }
    if (!p.Moves() && !p.Pass().Moves()) bestMove = kNoMove;
    result.bestMove = bestMove;
    result.nodes = searcher.nodes;
    return result;
}

}  // namespace orvan::solver
