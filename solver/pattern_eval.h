// The evaluation of a position far from its end: for the side to move, the
// weights of the patterns it shows (patterns.h) for its span of empty squares,
// plus a weight on the difference in legal moves and a constant. The weights
// are fitted by `orvan-engine fit-estimate` (scripts/fit-estimate.sh writes
// pattern_weights.inc) against the exact solver's values and searches on them.
#pragma once

#include "solver/patterns.h"
#include "solver/position.h"

namespace orvan::solver {

// Units of a disc in the weights and in EvaluateScaled.
inline constexpr int kEvalScale = 8;

// Whether pattern_weights.inc was written for these shapes; when not, every
// weight is zero.
bool WeightsFitPatterns();

// The evaluation in 1/kEvalScale discs, not clamped.
int EvaluateScaled(const Position& p);

}  // namespace orvan::solver
