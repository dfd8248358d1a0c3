// The estimate: a value for positions with too many empty squares to solve in
// the time given. A linear evaluation over a few features of the position
// (mobility, corners, the squares next to empty corners, frontier, stable
// discs, discs, parity), its weights fitted by `orvan-engine fit-estimate`
// against the exact solver's values and kept in estimate_weights.inc, and an
// alpha-beta search deepening on it until the time is up.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "solver/position.h"

namespace orvan::solver {

inline constexpr int kFeatureCount = 10;
using Features = std::array<double, kFeatureCount>;

// The features of a position for the side to move; entry 0 is the constant 1.
Features FeaturesOf(const Position& p);
// The evaluation in discs for the side to move.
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
