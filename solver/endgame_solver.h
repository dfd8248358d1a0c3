// The exact endgame solver: the final disc difference of a position with
// perfect play by both sides (empty squares to the winner), its best move and
// principal variation, and on request the exact value of every legal move.
// The table is allocated when the solver is made and the helper threads are
// started then; a solve allocates nothing. Cancel() from any thread stops a
// solve within milliseconds; its result then says it is incomplete.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "solver/endgame_search.h"
#include "solver/position.h"
#include "solver/transposition_table.h"

namespace orvan::solver {

struct SolverConfig {
    int threads = 1;  // 1 to kMaxThreads
    size_t tableMegabytes = 64;
};
inline constexpr int kMaxThreads = 8;

struct MoveValue {
    int move = kNoMove;
    int value = 0;
};

struct SolveResult {
    bool complete = false;   // false when cancelled: nothing below holds then
    int value = 0;           // for the side to move
    int bestMove = kNoMove;  // a square, kPassMove, or kNoMove when the game is over
    std::array<int, kMaxPly> pv{};
    int pvLength = 0;
    // With every move asked for: each legal move and its exact value, best first.
    std::array<MoveValue, kMaxMoves> moves{};
    int moveCount = 0;
    uint64_t nodes = 0;
};

class EndgameSolver {
public:
    explicit EndgameSolver(SolverConfig config = {});
    ~EndgameSolver();
    EndgameSolver(const EndgameSolver&) = delete;
    EndgameSolver& operator=(const EndgameSolver&) = delete;

    SolveResult Solve(const Position& p, bool everyMove = false);
    // The value only, between the bounds: exact when inside them, else a
    // bound on that side (fail-soft). Used for quick tests of a guess.
    SolveResult SolveWindow(const Position& p, int alpha, int beta);

    // Forgets every position: for timing solves from the same start.
    void ClearTable() { table_.Clear(); }
    // Stops the solve running now, from any thread; the next solve runs again.
    void Cancel() { shared_.cancel.store(true, std::memory_order_relaxed); }
    // Cancels until another thread sets `finished`: a solve clears the cancel
    // as it starts, so one cancel could miss the thread's next solve.
    void CancelUntil(const std::atomic<bool>& finished);
    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

private:
    int RootValue(const Position& p, int alpha, int beta, int* pv, int* pvLength);
    // Solve and SolveWindow; every move's value only in the full window.
    SolveResult SolveBetween(const Position& p, int alpha, int beta, bool everyMove);
    void HelperLoop(SearchThread* thread);
    // The helpers join the solve (true) or wait for the next one.
    void SetHelpersSolving(bool solving);

    TranspositionTable table_;
    SharedSearch shared_;
    SearchThread main_;
    std::vector<std::unique_ptr<SearchThread>> helperThreads_;
    std::vector<std::thread> helpers_;
    std::mutex stateLock_;
    std::condition_variable wake_;
    bool solving_ = false;
    bool quit_ = false;
    std::atomic<bool> running_{false};
};

}  // namespace orvan::solver
