// The estimate: a value for positions with too many empty squares to solve in
// the time given. An alpha-beta search deepening on the pattern evaluation
// (pattern_eval.h) until the time is up.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "solver/position.h"

namespace orvan::solver {

// The evaluation in discs for the side to move, within -64..64.
double Evaluate(const Position& p);

struct EstimateResult {
    int value = 0;  // estimated final disc difference for the side to move
    int bestMove = kNoMove;
    int depth = 0;  // plies of the last completed search
    uint64_t nodes = 0;
};

// Deepens until `seconds` of processor-independent (wall) time have passed or
// `maxDepth` is reached; a finished game gets its final value.
EstimateResult Estimate(const Position& p, double seconds, int maxDepth = 60,
                        const std::atomic<bool>* cancel = nullptr);

}  // namespace orvan::solver
