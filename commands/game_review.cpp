/*
 * Replays a checked game into the positions it passes through, values them from the last back to
 * the first, then compares neighbouring values to find what each turn lost. A game of n turns
 * gives n + 1 positions: values[i] belongs to the one before turn i, values[i + 1] to the one
 * after it.
 */
#include "commands/game_review.h"

#include <cstdio>

#include "solver/estimate.h"

namespace orvan {

// The cell has its column in the tens and the square its row in the eights: c4 is cell 34, so (4 -
// 1) * 8 + (3 - 1) = 26.
int CellToSquare(int32_t cell) {
    if (cell == kPass) return solver::kPassMove;
    return (cell % 10 - 1) * 8 + (cell / 10 - 1);
}

int32_t SquareToCell(int square) {
    if (square < 0) return kPass;
    return (square % 8 + 1) * 10 + square / 8 + 1;
}

namespace {

struct Valued {
    int value = 0;
    int best = solver::kNoMove;
    bool exact = false;
};

// Solve is given no cancel flag here, so setting `cancel` alone reaches only the estimate; that is
// why the caller must cancel the solver as well.
Valued ValueOf(const solver::Position& p, const ReviewOptions& options,
               solver::EndgameSolver& solver, const std::atomic<bool>* cancel) {
    if (p.Empties() <= options.exactEmpties) {
        const solver::SolveResult r = solver.Solve(p);
        return {r.value, r.bestMove, true};
    }
    const solver::EstimateResult e = solver::Estimate(p, 1e9, options.estimateDepth, cancel);
    return {e.value, e.bestMove, false};
}

}  // namespace

std::variant<std::vector<ReviewLine>, RecordError> ReviewGame(const CheckedGame& game,
                                                              const ReviewOptions& options,
                                                              solver::EndgameSolver& solver,
                                                              const ReviewControl& control) {
    const auto start =
        solver::PositionOfText(game.record.startBoard, game.record.toMove == Colour::Black);
    if (const auto* error = std::get_if<solver::PositionError>(&start))
        return RecordError{"Not a position: " + error->message};
    // The positions before each turn, the side to move first.
    std::vector<solver::Position> positions{std::get<solver::Position>(start)};
    for (const Turn& turn : game.turns) {
        const solver::Position& p = positions.back();
        positions.push_back(turn.square == kPass ? p.Pass() : p.Play(CellToSquare(turn.square)));
    }
    // From the end backwards, so the solver's table already holds what
    // the earlier positions lead to.
    std::vector<Valued> values(positions.size());
    const auto cancelled = [&control] {
        return control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed);
    };
    const int total = static_cast<int>(positions.size());
    for (size_t i = positions.size(); i-- > 0;) {
        if (cancelled()) break;
        values[i] = ValueOf(positions[i], options, solver, control.cancel);
        // Counts upwards although i runs down: with 60 turns the calls go from 1 of 61 to 61 of
        // 61.
        if (control.progress) control.progress(total - static_cast<int>(i), total);
    }
    // A value cut short by the cancel is no value.
    if (cancelled()) return RecordError{std::string(kReviewCancelled)};
    std::vector<ReviewLine> lines;
    for (size_t i = 0; i < game.turns.size(); ++i) {
        ReviewLine line;
        line.number = static_cast<int32_t>(i + 1);
        line.side = game.turns[i].colour;
        line.played = game.turns[i].square;
        line.best = values[i].best < 0 ? kPass : SquareToCell(values[i].best);
        line.value = values[i].value;
        // The loss rests on two values, so both must be solved. With exactEmpties at 20, a move
        // made at 21 empties is still marked an estimate, though the position after it is exact.
        line.exact = values[i].exact && values[i + 1].exact;
        // Values are for the side to move, which after the turn is the opponent, hence the sign
        // change. If the value before is 4 and the opponent then stands at 2, the move is worth -2
        // and loses 6.
        const int playedValue = -values[i + 1].value;
        // Two estimates can disagree and make the played move look better than the best one; such
        // a negative loss is cut to 0.
        line.loss = line.played == line.best ? 0 : std::max(0, line.value - playedValue);
        // A move that loses nothing is a best move: it is named as the best,
        // whichever of the equal moves the search happened to find first.
        if (line.loss == 0) line.best = line.played;
        lines.push_back(line);
    }
    return lines;
}

std::string ReviewText(const std::vector<ReviewLine>& lines) {
    std::string text;
    for (const ReviewLine& line : lines) {
        char buffer[96];
        // The strings from SquareName are temporaries that last until this whole statement ends,
        // so their c_str pointers hold during the call.
        std::snprintf(buffer, sizeof buffer, "%d %s %s %s %d %s\n", line.number,
                      ColourWord(line.side).data(),
                      line.played == kPass ? "pass" : SquareName(line.played).c_str(),
                      line.best == kPass ? "pass" : SquareName(line.best).c_str(), line.loss,
                      line.exact ? "exact" : "estimate");
        text += buffer;
    }
    return text;
}

}  // namespace orvan
