// `orvan-engine fit-estimate`: fits the evaluation's pattern weights over
// self-play positions and prints them as solver/pattern_weights.inc. The
// phases are fitted from the end of the game back: positions of up to 18
// empty squares are labelled by the exact solver, earlier ones by a search on
// the weights already fitted for the later phases.
#pragma once

#include <cstdint>
#include <cstdio>

namespace orvan {

void RunFitEstimate(int games, uint64_t seed, std::FILE* out);

}  // namespace orvan
