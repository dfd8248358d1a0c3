/*
 * Reads a line as a game, replays its turns on the solver's position type, then solves and formats
 * the result, with each stage that fails returning its own text at once so that the solver runs
 * only after the checks have passed.
 */
#include "cli/solve_line.h"

#include <chrono>
#include <cstdio>
#include <variant>

#include "cli/text.h"
#include "commands/game_review.h"
#include "records/game_record.h"

namespace orvan {

namespace {

// Zero comes out as "+0"; the buffer has room for a sign, six digits and the terminator.
std::string Signed(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%+d", value);
    return buffer;
}

}  // namespace

std::string SolveLineOutput(solver::EndgameSolver& solver, std::string_view line, bool everyMove,
                            int maxEmpties) {
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size() || line[first] == '#') return "";
    const auto checked = ReadCheckedGame(line);
    if (const auto* error = std::get_if<RecordError>(&checked)) return "error " + error->message;
    const CheckedGame& game = std::get<CheckedGame>(checked);
    const auto start =
        solver::PositionOfText(game.record.startBoard, game.record.toMove == Colour::Black);
    if (const auto* error = std::get_if<solver::PositionError>(&start))
        return "error Not a position: " + error->message;
    solver::Position p = std::get<solver::Position>(start);
    // Passes are turns of their own and must be replayed too, or the next move would be played for
    // the wrong side.
    for (const Turn& turn : game.turns)
        p = turn.square == kPass ? p.Pass() : p.Play(CellToSquare(turn.square));

    // Counted after the replay: from a start with 60 empty squares, 40 moves leave 20 to compare
    // with the limit.
    if (p.Empties() > maxEmpties)
        return "error " + std::to_string(p.Empties()) + " empty squares, more than " +
               std::to_string(maxEmpties);
    const auto began = std::chrono::steady_clock::now();
    const solver::SolveResult result = solver.Solve(p, everyMove);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (!result.complete) return "error cancelled";
    std::string out = "value ";
    out += Signed(result.value);
    out += " best ";
    out += solver::MoveName(result.bestMove);
    out += " pv";
    for (int i = 0; i < result.pvLength; ++i) {
        out += ' ';
        out += solver::MoveName(result.pv[i]);
    }
    // The words and a 20-digit node count take 33 characters, which leaves 31 for the time and the
    // terminator.
    char figures[64];
    std::snprintf(figures, sizeof figures, " nodes %llu time %.3f",
                  static_cast<unsigned long long>(result.nodes), seconds);
    out += figures;
    if (everyMove) {
        out += " moves";
        for (int i = 0; i < result.moveCount; ++i) {
            out += ' ';
            out += solver::MoveName(result.moves[i].move);
            out += ':';
            out += Signed(result.moves[i].value);
        }
    }
    return out;
}

}  // namespace orvan
