#include "engine/perft.h"

#include "engine/move_lists.h"
#include "game/rules.h"

namespace orvan {

uint64_t Perft(GameState& g, int32_t side, int depth) {
    if (depth == 0) return 1;
    uint64_t leaves = 0;
    int moves = 0;
    FindLegalSquare(g, side, [&](int s) {
        ++moves;
        if (depth == 1) return false;  // each move is one leaf
        int32_t flips[kMaxFlips];
        const int n = g.flipCount - 1;
        for (int i = 0; i < n; ++i) flips[i] = g.flipList[i + 1];
        ApplyMove(g, s, flips, n, side);
        leaves += Perft(g, Opponent(side), depth - 1);
        UndoMove(g, s, flips, n, side);
        return false;
    });
    if (moves > 0) return depth == 1 ? static_cast<uint64_t>(moves) : leaves;
    // No move: a pass when the other side can move, otherwise the game is over.
    if (!HasLegalMove(g, Opponent(side))) return 1;
    return Perft(g, Opponent(side), depth - 1);
}

}  // namespace orvan
