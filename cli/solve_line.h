// `orvan-engine solve`: one position a line, in any form a game record takes
// (the 64-square board text and the side to move, a problem line, a
// transcript or GGF on one line: the position after its moves), solved
// exactly. Prints for each:
//   value +18 best g8 pv g8 h7 ... nodes 93585 time 0.004
// with "moves g8:+18 h1:+12 ..." after it when every move's value is asked
// for, or "error MESSAGE". Blank lines and '#' lines print nothing.
#pragma once

#include <string>
#include <string_view>

#include "solver/endgame_solver.h"

namespace orvan {

// Positions with more than `maxEmpties` empty squares are refused unsolved.
std::string SolveLineOutput(solver::EndgameSolver& solver, std::string_view line, bool everyMove,
                            int maxEmpties = 64);

}  // namespace orvan
