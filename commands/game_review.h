// The review of a game: for every turn of its line of play, the move played,
// the best move and the discs the played move lost against it, exact where
// few enough squares are empty for the solver, else estimated. The command
// line prints it; one routine serves every caller.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/game_record.h"
#include "solver/endgame_solver.h"
#include "solver/position.h"

namespace orvan {

struct ReviewOptions {
    // Positions with at most this many empty squares are solved exactly.
    int exactEmpties = 20;
    // Beyond, the estimate searches this many plies (a fixed depth, so the
    // same game always reviews the same).
    int estimateDepth = 6;
};

// For a review on a thread of its own.
struct ReviewControl {
    // Told after each position is valued (`done` of `total`), on the
    // reviewing thread: the window's progress bar.
    std::function<void(int done, int total)> progress;
    // Set from another thread to stop; the caller cancels the solver too.
    const std::atomic<bool>* cancel = nullptr;
};

inline constexpr std::string_view kReviewCancelled = "The review was cancelled";

struct ReviewLine {
    int32_t number = 0;  // the move number, from 1
    Colour side = Colour::Black;
    int32_t played = kPass;  // cell index, or kPass
    int32_t best = kPass;
    int32_t value = 0;  // of the position before the move, for the side moving
    int32_t loss = 0;   // discs lost against the best move, 0 for a best move
    bool exact = false;
};

// Every turn of a checked game; refused when its start is no position the
// solver takes (a board without discs), or with kReviewCancelled.
std::variant<std::vector<ReviewLine>, RecordError> ReviewGame(const CheckedGame& game,
                                                              const ReviewOptions& options,
                                                              solver::EndgameSolver& solver,
                                                              const ReviewControl& control = {});

// "1 black f5 f5 0 exact" ... one line per turn.
std::string ReviewText(const std::vector<ReviewLine>& lines);

// The solver's square of a record's cell (11 = a1), and back.
int CellToSquare(int32_t cell);
int32_t SquareToCell(int square);

}  // namespace orvan
