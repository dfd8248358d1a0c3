// `orvan-engine fit-estimate`: fits the estimate's feature weights over
// self-play positions and prints them as solver/estimate_weights.inc.
// Positions of 12 to 18 empty squares are labelled by the exact solver; those
// of 22 to 34 by a four-ply search on the weights fitted to the former.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "cli/lcg.h"
#include "solver/position.h"

namespace orvan {

// A self-play game: random for the first ten plies, then mostly the
// estimate's two-ply choice. Its positions, the start first.
std::vector<solver::Position> SelfPlayGame(Lcg& random);

void RunFitEstimate(int games, uint64_t seed, std::FILE* out);

}  // namespace orvan
