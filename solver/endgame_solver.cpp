/*
 * Runs each solve on the caller's thread while helper threads, started once by the constructor,
 * sleep between solves. Solve and SolveWindow both go through SolveBetween, which clears the
 * cancel flag, wakes the helpers, searches from the root and sends the helpers back to waiting.
 * Solves on one object must not overlap, since they share the main searcher, the margin, the
 * cancel flag and the node counts.
 */
#include "solver/endgame_solver.h"

#include <algorithm>
#include <chrono>

#include "solver/pattern_eval.h"

namespace orvan::solver {

EndgameSolver::EndgameSolver(SolverConfig config)
    : table_(config.tableMegabytes), shared_(&table_), main_(&shared_) {
    // The evaluation's weights are unpacked on first use: here, not in a search.
    EvaluateScaled(Position{});
    const int threads = std::clamp(config.threads, 1, kMaxThreads);
    shared_.idle.store(threads - 1, std::memory_order_relaxed);
    for (int i = 1; i < threads; ++i) {
        // Held by pointer, so the address the helper's lambda captures stays valid when the vector
        // grows.
        helperThreads_.push_back(std::make_unique<SearchThread>(&shared_));
        SearchThread* thread = helperThreads_.back().get();
        helpers_.emplace_back([this, thread] { HelperLoop(thread); });
    }
}

EndgameSolver::~EndgameSolver() {
    {
        std::lock_guard<std::mutex> lock(stateLock_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

// A helper sleeps between solves; during one it takes moves wherever a node
// offers them.
void EndgameSolver::HelperLoop(SearchThread* thread) {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(stateLock_);
            wake_.wait(lock, [this] { return solving_ || quit_; });
            if (quit_) return;
        }
        int spins = 0;
        while (running_.load(std::memory_order_acquire)) {
            SplitPoint* offer = shared_.offered.load(std::memory_order_acquire);
            if (offer == nullptr || !thread->HelpAt(offer)) Pause(spins);
        }
        // running_ goes false before solving_ does, so a helper can get here early; without this
        // wait it would find solving_ still set and spin round the outer loop.
        std::unique_lock<std::mutex> lock(stateLock_);
        wake_.wait(lock, [this] { return !solving_ || quit_; });
        if (quit_) return;
    }
}

void EndgameSolver::SetHelpersSolving(bool solving) {
    if (helpers_.empty()) return;
    // Set before solving_, so a helper woken by solving_ finds running_ already true; the other
    // way round it could skip its loop and sleep through the solve.
    running_.store(solving, std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(stateLock_);
        solving_ = solving;
    }
    wake_.notify_all();
}

void EndgameSolver::CancelUntil(const std::atomic<bool>& finished) {
    while (!finished.load(std::memory_order_acquire)) {
        Cancel();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

int EndgameSolver::RootValue(const Position& p, int alpha, int beta, int* pv, int* pvLength) {
    return main_.Pvs(p, alpha, beta, pv, pvLength);
}

SolveResult EndgameSolver::Solve(const Position& p, bool everyMove) {
    // Disc differences lie within -64 to 64, so every value falls strictly inside this window and
    // comes out exact.
    return SolveBetween(p, -65, 65, everyMove);
}

SolveResult EndgameSolver::SolveWindow(const Position& p, int alpha, int beta) {
    return SolveBetween(p, alpha, beta, false);
}

SolveResult EndgameSolver::SolveBetween(const Position& p, int alpha, int beta, bool everyMove) {
    SolveResult result;
    shared_.cancel.store(false, std::memory_order_relaxed);
    table_.NextGeneration();
    main_.nodes = 0;
    shared_.helperNodes.store(0, std::memory_order_relaxed);
    SetHelpersSolving(true);
    // With 20 empty squares this makes three root searches, at margins 10, 20 and 0; with 19, only
    // the last. The selective values are dropped: what serves the exact pass is what they leave in
    // the table.
    if (p.Empties() >= kSelectivePassEmpties) {
        for (const int margin : kSelectiveMargins) {
            shared_.probCutMargin.store(margin, std::memory_order_relaxed);
            RootValue(p, alpha, beta, result.pv.data(), &result.pvLength);
        }
        shared_.probCutMargin.store(0, std::memory_order_relaxed);
    }
    result.value = RootValue(p, alpha, beta, result.pv.data(), &result.pvLength);
    result.bestMove = result.pvLength > 0 ? result.pv[0] : kNoMove;
    if (everyMove) {
        const Bits moves = p.Moves();
        if (moves == 0 && result.bestMove == kPassMove)
            result.moves[result.moveCount++] = {kPassMove, result.value};
        int pv[kMaxPly];
        int length = 0;
        for (Bits m = moves; m; m &= m - 1) {
            const int sq = FirstBit(m);
            // The best move's value is already known. Any other move is searched from the
            // opponent's side, so -6 there is 6 here.
            const int v =
                sq == result.bestMove ? result.value : -RootValue(p.Play(sq), -65, 65, pv, &length);
            result.moves[result.moveCount++] = {sq, v};
        }
        // Equal moves keep their ascending square order, so the first entry need not be bestMove.
        std::stable_sort(result.moves.begin(), result.moves.begin() + result.moveCount,
                         [](const MoveValue& a, const MoveValue& b) { return a.value > b.value; });
    }
    SetHelpersSolving(false);
    result.complete = !shared_.cancel.load(std::memory_order_relaxed);
    result.nodes = main_.nodes + shared_.helperNodes.load(std::memory_order_relaxed);
    return result;
}

}  // namespace orvan::solver
