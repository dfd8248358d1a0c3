#include "commands/move_values.h"

#include <algorithm>
#include <string>

#include "commands/game.h"
#include "commands/game_review.h"
#include "game/rules.h"
#include "solver/estimate.h"

namespace orvan {

namespace {

// Up to this many empty squares the exact solve of every move takes a few
// milliseconds: no estimate first.
constexpr int kExactAtOnce = 14;
// Up to this many, the solve of every move ends within seconds on a desktop
// processor, after the estimates.
constexpr int kExactReach = 22;
// The deepest estimate: about a second per position in the middle game.
constexpr int kDeepestEstimate = 8;

int EstimateOfMove(const solver::Position& p, int square, int depth,
                   const std::atomic<bool>& cancel) {
    const solver::Position next = p.Play(square);
    if (next.Moves() == 0 && next.Pass().Moves() == 0) return -solver::FinalScore(next);
    return -solver::Estimate(next, 1e9, depth, &cancel).value;
}

}  // namespace

std::optional<solver::Position> MoveValuesPosition(const Game& game) {
    const GameState& g = game.state();
    // The person's moves; while two people play, those of the side to move.
    const int32_t mover = game.TwoPlayers() ? game.SideToMove() : kPlayer;
    if (g.setupMode == 1 || (mover == kPlayer && !game.PersonToMove())) return std::nullopt;
    solver::Position p;
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int32_t cell = CellOf(column, row);
            const solver::Bits bit = solver::Bits{1} << CellToSquare(cell);
            if (g.board[cell] == mover) p.player |= bit;
            if (g.board[cell] == Opponent(mover)) p.opponent |= bit;
        }
    }
    if (p.Moves() == 0) return std::nullopt;
    return p;
}

std::vector<MoveValuesStep> MoveValuesPlan(int empties) {
    if (empties <= kExactAtOnce) return {{true, 0}};
    std::vector<MoveValuesStep> plan;
    // An estimate never looks past the end: then it would be exact.
    for (int depth = 1; depth <= kDeepestEstimate && depth < empties; ++depth)
        plan.push_back({false, depth});
    if (empties <= kExactReach) plan.push_back({true, 0});
    return plan;
}

void ComputeMoveValues(const solver::Position& p, solver::EndgameSolver& solver,
                       const std::atomic<bool>& cancel,
                       const std::function<void(const MoveValues&)>& publish,
                       const std::optional<MoveValues>& known) {
    const auto cancelled = [&cancel] { return cancel.load(std::memory_order_relaxed); };
    const std::vector<MoveValuesStep> plan = MoveValuesPlan(p.Empties());
    auto next = plan.begin();
    if (known) {
        next = std::find_if(plan.begin(), plan.end(), [&known](const MoveValuesStep& step) {
            return step.exact == known->exact && step.depth == known->depth;
        });
        if (next != plan.end()) ++next;
    }
    for (; next != plan.end(); ++next) {
        const MoveValuesStep& step = *next;
        if (cancelled()) return;
        MoveValues values;
        values.exact = step.exact;
        values.depth = step.depth;
        if (step.exact) {
            const solver::SolveResult result = solver.Solve(p, true);
            if (!result.complete || cancelled()) return;
            for (int i = 0; i < result.moveCount; ++i)
                if (result.moves[i].move >= 0)
                    values.squares.push_back(
                        {SquareToCell(result.moves[i].move), result.moves[i].value});
        } else {
            for (solver::Bits m = p.Moves(); m; m &= m - 1) {
                const int square = solver::FirstBit(m);
                const int value = EstimateOfMove(p, square, step.depth, cancel);
                if (cancelled()) return;
                values.squares.push_back({SquareToCell(square), value});
            }
        }
        std::sort(values.squares.begin(), values.squares.end(),
                  [](const SquareValue& a, const SquareValue& b) { return a.cell < b.cell; });
        publish(values);
    }
}

std::string MoveValueText(int32_t value, bool exact) {
    std::string text = exact ? "" : "~";
    if (value > 0) text += '+';
    return text + std::to_string(value);
}

}  // namespace orvan
