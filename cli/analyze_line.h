// One position line of `orvan-engine analyze`: a 64-character board (a1..h1,
// a2..h8; 'X' black, 'O' white, '-' or '.' empty), the side to move, which the
// computer plays, then optional move=N, level=L, limits=a,...,k, weights=init|zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/search_result.h"
#include "game/game_state.h"

namespace orvan {

struct AnalyzeRequest {
    int32_t board[kCellCount];
    int32_t computerDiscs;
    int32_t playerDiscs;
    int32_t moveNumber;
    int32_t levelLimits[kLevelLimitCount + 1];
    bool zeroWeights;
};

struct AnalyzeError {
    std::string reason;
};

// Skipped lines (empty or starting with '#') give std::monostate.
using AnalyzeParse = std::variant<std::monostate, AnalyzeRequest, AnalyzeError>;
AnalyzeParse ParseAnalyzeLine(std::string_view line);

// Sets up the state as a computer turn finds it: the board, counts, move number,
// limits and weights of the request; the fast search unless the caller asks
// for the straightforward one afterwards (`searchKind`).
void SetUpAnalysis(GameState& g, const AnalyzeRequest& request);

// Sets up the state and runs the computer's search on it.
SearchResult Analyze(GameState& g, const AnalyzeRequest& request);

// The output line for one input line (without a line break); empty for skipped lines.
std::string AnalyzeLineOutput(GameState& g, std::string_view line);

}  // namespace orvan
