// Self-play games for fitting and measuring the estimate: random for the
// first ten plies and one ply in eight after, otherwise a two-ply choice on a
// fixed rough evaluation (mobility, corners, the squares next to empty
// corners), so the games depend on the seed alone.
#pragma once

#include <vector>

#include "cli/lcg.h"
#include "solver/position.h"

namespace orvan {

// The game's positions, the start first.
std::vector<solver::Position> SelfPlayGame(Lcg& random);

}  // namespace orvan
