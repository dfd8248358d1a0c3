// Stopping a thread of the window that runs the solver: the thread's own stop
// flag first, then the solver cancelled until the thread says it is done, so
// the join never waits for a search.
#pragma once

#include <atomic>
#include <thread>

#include "solver/endgame_solver.h"

namespace orvan::ui {

// False when no thread was running.
inline bool StopSolverThread(std::thread& thread, std::atomic<bool>& stop,
                             solver::EndgameSolver* solver, const std::atomic<bool>& finished) {
    if (!thread.joinable()) return false;
    stop.store(true);
    if (solver != nullptr) solver->CancelUntil(finished);
    thread.join();
    return true;
}

}  // namespace orvan::ui
