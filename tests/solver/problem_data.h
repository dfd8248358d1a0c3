// The endgame test problems, read from the committed copy, for the solver's tests.
#pragma once

#include <fstream>
#include <sstream>
#include <vector>

#include "cli/endgame_problems.h"

namespace orvan::testing {

inline std::vector<EndgameProblem> EndgameProblems() {
    std::ifstream file(ORVAN_ENDGAME_PROBLEMS);
    std::stringstream text;
    text << file.rdbuf();
    auto problems = ReadEndgameProblems(text.str());
    return problems ? *problems : std::vector<EndgameProblem>{};
}

}  // namespace orvan::testing
