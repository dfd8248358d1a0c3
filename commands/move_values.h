// Move values: on the person's turn, what each legal square is worth, the
// final disc difference for the person after that move with best play. The
// values deepen step by step: estimates of growing depth first, then the
// exact solve where the solver can reach the end; each step's values replace
// the last. The window runs the steps on a thread of its own and draws them;
// what to compute, in which order, and how a value reads are decided here.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solver/endgame_solver.h"
#include "solver/position.h"

namespace orvan {

class Game;

// The position whose moves get values: the person's turn in the position
// shown, with a legal move, outside board setup and before the end of the
// game; the person is the side to move. Nothing otherwise.
std::optional<solver::Position> MoveValuesPosition(const Game& game);

struct MoveValuesStep {
    bool exact = false;
    int depth = 0;  // plies after the move, for an estimate
};

// The steps for a position with `empties` empty squares, shallowest first:
// the exact solve at once when it takes no time, else estimates of growing
// depth, ending with the exact solve when the solver reaches the end within
// seconds.
std::vector<MoveValuesStep> MoveValuesPlan(int empties);

struct SquareValue {
    int32_t cell = 0;  // the board's cell, 10 x column + row
    int32_t value = 0;
};

struct MoveValues {
    std::vector<SquareValue> squares;  // every legal move, in cell order
    bool exact = false;
    int depth = 0;  // of an estimate
};

// Runs the plan for `p`, handing each step's values to `publish`; with the
// values of a step already `known`, from the step after it. Returns early,
// without publishing the step cut short, once `cancel` is set; the caller
// also calls solver.Cancel() to stop a solve in progress.
void ComputeMoveValues(const solver::Position& p, solver::EndgameSolver& solver,
                       const std::atomic<bool>& cancel,
                       const std::function<void(const MoveValues&)>& publish,
                       const std::optional<MoveValues>& known = std::nullopt);

// "+4", "-2", "0"; an estimate starts with "~": "~+3".
std::string MoveValueText(int32_t value, bool exact);

}  // namespace orvan
