// The endgame test problems with their exact values, one a line:
//   N  BOARD SIDE  empties=E  best=V  moves=SQ:V,SQ:V,...
// '#' lines are comments. Read by the solver's bench and its tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvan {

struct EndgameProblem {
    int number = 0;
    std::string board;  // 64 squares a1..h1, a2..h2, ...: X black, O white, - empty
    bool blackToMove = true;
    int empties = 0;
    int best = 0;
    std::vector<std::pair<std::string, int>> moves;  // listed moves and their values
};

// The problems of a text; nullopt when a line is not in the form above.
std::optional<std::vector<EndgameProblem>> ReadEndgameProblems(std::string_view text);

}  // namespace orvan
