/*
 * Checks the pattern layout and the evaluation built on it against slow, plain recomputation.
 * Random positions come from games played out with a fixed Lcg seed, so a failure repeats on the
 * next run. Each position is read square by square and compared with InstanceIndices, then turned
 * through the board's symmetries and compared by its EvaluateScaled value.
 */
#include "solver/pattern_eval.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "cli/lcg.h"
#include "solver/patterns.h"

namespace orvan::solver {
namespace {

// The board under one of its eight symmetries.
Bits Transformed(Bits b, int t) {
    // The flips come before the swap, and t = 0 leaves the board alone. With t = 5, square 1 (x 1,
    // y 0) flips to x 6, then swaps to x 0, y 6: square 48.
    Bits out = 0;
    for (int sq = 0; sq < 64; ++sq) {
        if (!(b >> sq & 1)) continue;
        int x = sq % 8, y = sq / 8;
        if (t & 1) x = 7 - x;
        if (t & 2) y = 7 - y;
        if (t & 4) std::swap(x, y);
        out |= Bits{1} << (8 * y + x);
    }
    return out;
}

TEST(Patterns, EveryOrientationOfEveryShapeIsReadOnce) {
    const PatternLayout& layout = Layout();
    std::set<std::pair<int, Bits>> instances;
    for (const ShapeInstance& instance : layout.instances) {
        Bits set = 0;
        for (int k = 0; k < instance.size; ++k) set |= Bits{1} << instance.squares[k];
        EXPECT_EQ(PopCount(set), instance.size);
        instances.insert({instance.shape, set});
    }
    // A set drops repeats, so two instances reading the same squares for one shape would leave it
    // short.
    EXPECT_EQ(instances.size(), static_cast<size_t>(kInstanceCount));
    EXPECT_EQ(layout.tableSize, kPatternCodes);
    // A shape its own mirror keeps (an edge, a row) has about half its codes canonical.
    EXPECT_EQ(layout.canonicalCount[0], (59049 + 243) / 2);
    // No code is shared here: all 3^10 = 59049 count. Shape 0 has 3^5 = 243 codes that read the
    // same from both ends, giving 29646.
    EXPECT_EQ(layout.canonicalCount[1], 59049);
    EXPECT_EQ(layout.canonicalCount[6], (6561 + 81) / 2);
}

// Positions from random games, early and late.
std::vector<Position> RandomPositions(int count) {
    Lcg random(7);
    std::vector<Position> positions;
    for (int game = 0; game < count; ++game) {
        Position p{0x0000000810000000ULL, 0x0000001008000000ULL};
        const int plies = 4 + random.Below(50);
        for (int ply = 0; ply < plies; ++ply) {
            Bits moves = p.Moves();
            if (!moves) {
                p = p.Pass();
                moves = p.Moves();
                if (!moves) break;
            }
            // Each round clears the lowest set bit, so the pick skips that many moves.
            for (int pick = random.Below(PopCount(moves)); pick > 0; --pick) moves &= moves - 1;
            p = p.Play(FirstBit(moves));
        }
        positions.push_back(p);
    }
    return positions;
}

TEST(Patterns, EachInstanceReadsItsSquaresInOrder) {
    const PatternLayout& layout = Layout();
    for (const Position& p : RandomPositions(40)) {
        int indices[kInstanceCount];
        InstanceIndices(p, indices);
        for (int i = 0; i < kInstanceCount; ++i) {
            const ShapeInstance& instance = layout.instances[i];
            int code = 0;
            for (int k = 0; k < instance.size; ++k) {
                const int sq = instance.squares[k];
                // Base 3 with the first square weighing most: own, opponent, empty gives (1 * 3 +
                // 2) * 3 + 0 = 15.
                code =
                    code * 3 + static_cast<int>((p.player >> sq & 1) + 2 * (p.opponent >> sq & 1));
            }
            EXPECT_EQ(indices[i], layout.codeOffset[instance.shape] + code) << "instance " << i;
        }
    }
}

TEST(PatternEval, TheWeightsWereFittedForTheseShapes) { EXPECT_TRUE(WeightsFitPatterns()); }

TEST(PatternEval, TheEightSymmetricBoardsGetOneValue) {
    const std::vector<Position> positions = RandomPositions(40);
    for (size_t game = 0; game < positions.size(); ++game) {
        const Position& p = positions[game];
        const int value = EvaluateScaled(p);
        for (int t = 1; t < 8; ++t)
            EXPECT_EQ(EvaluateScaled({Transformed(p.player, t), Transformed(p.opponent, t)}), value)
                << "symmetry " << t << " of game " << game;
    }
}

}  // namespace
}  // namespace orvan::solver
