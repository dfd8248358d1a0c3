/*
 * Plays whole games of the computer against itself and returns the positions reached. SelfPlayGame
 * picks each move either at random or through TwoPlyChoice, which looks at each move and each
 * reply and rates the results with RoughValue. All chance comes from the caller's generator, so
 * its state on entry fixes the game.
 */
#include "cli/self_play.h"

#include <variant>

namespace orvan {

namespace {

using solver::Bits;
using solver::PopCount;
using solver::Position;

// For the side to move: mobility, corners, and discs on the squares
// diagonally next to empty corners.
int RoughValue(const Position& p) {
    constexpr Bits kXSquares = 0x4200000000004200ULL;
    const Bits empty = p.Empty();
    Bits nearEmptyCorner = 0;
    if (empty & 1) nearEmptyCorner |= Bits{1} << 9;
    if (empty >> 7 & 1) nearEmptyCorner |= Bits{1} << 14;
    if (empty >> 56 & 1) nearEmptyCorner |= Bits{1} << 49;
    if (empty >> 63 & 1) nearEmptyCorner |= Bits{1} << 54;
    nearEmptyCorner &= kXSquares;
    // Two more moves and one more corner than the opponent give 4 * 2 + 20 * 1 = 28, with the last
    // term at zero.
    return 4 * (PopCount(p.Moves()) - PopCount(solver::LegalMoves(p.opponent, p.player))) +
           20 * (PopCount(p.player & solver::kCorners) - PopCount(p.opponent & solver::kCorners)) -
           8 * (PopCount(p.player & nearEmptyCorner) - PopCount(p.opponent & nearEmptyCorner));
}

// The move whose worst reply leaves the most.
int TwoPlyChoice(const Position& p) {
    int best = -1 << 30;
    int bestMove = solver::kNoMove;
    for (Bits m = p.Moves(); m; m &= m - 1) {
        const int sq = solver::FirstBit(m);
        const Position child = p.Play(sq);
        int worst = 1 << 30;
        const Bits replies = child.Moves();
        // Without a reply the turn comes back to the mover. As after a reply, the value is then
        // already the mover's and needs no sign change.
        if (!replies) worst = RoughValue(child.Pass());
        for (Bits r = replies; r; r &= r - 1) {
            const int v = RoughValue(child.Play(solver::FirstBit(r)));
            if (v < worst) worst = v;
        }
        // A tie keeps the earlier move, so the choice is repeatable.
        if (worst > best) best = worst, bestMove = sq;
    }
    return bestMove;
}

}  // namespace

std::vector<Position> SelfPlayGame(Lcg& random) {
    Position p = std::get<Position>(solver::PositionOfText(
        "---------------------------OX------XO---------------------------", true));
    std::vector<Position> line{p};
    for (int ply = 0;; ++ply) {
        Bits moves = p.Moves();
        if (!moves) {
            p = p.Pass();
            if (!p.Moves()) break;
            // A pass uses up a ply number but adds no position.
            continue;
        }
        int sq;
        // No number is drawn for the choice in the first ten plies; swapping the two tests would
        // change every game of a seed.
        if (ply < 10 || random.Below(8) == 0) {
            int pick = random.Below(PopCount(moves));
            while (pick-- > 0) moves &= moves - 1;
            sq = solver::FirstBit(moves);
        } else {
            sq = TwoPlyChoice(p);
        }
        p = p.Play(sq);
        line.push_back(p);
    }
    return line;
}

}  // namespace orvan
