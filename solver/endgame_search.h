// The solver's search, as one thread runs it: principal-variation search at
// the root and along the best line, null-window search everywhere else, with
// the last four empty squares worked out by hand. Threads share the
// transposition table and split the moves of a node once its first move is
// searched (young brothers wait), so no thread searches a move whose value may
// not be needed. Nothing here allocates.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "solver/position.h"
#include "solver/transposition_table.h"

namespace orvan::solver {

struct SplitPoint;

// What the threads of one solver share.
struct SharedSearch {
    explicit SharedSearch(TranspositionTable* t) : table(t) {}
    TranspositionTable* table;
    std::atomic<bool> cancel{false};
    // A selective pass cuts nodes far from the end where a shallow evaluation
    // lies this many discs outside the window; 0 in the exact pass. Its values
    // are guesses: the table keeps them apart, and the exact pass takes only
    // their moves, which order its nodes as a solve would.
    std::atomic<int> probCutMargin{0};
    std::atomic<int> idle{0};  // threads that could take moves of a split node
    std::mutex splitLock;      // guards `offered` and joining it
    std::atomic<SplitPoint*> offered{nullptr};
    std::atomic<uint64_t> helperNodes{0};
};

inline constexpr int kMaxMoves = 32;  // no position has more legal moves
// Positions with at least this many empty squares are searched selectively
// first, once for each margin, each pass ordered by the one before: closer to
// the end the passes save less than they cost.
inline constexpr int kSelectivePassEmpties = 20;
inline constexpr int kSelectiveMargins[] = {10, 20};
inline constexpr int kMaxPly = 64;

class SearchThread {
public:
    explicit SearchThread(SharedSearch* shared) : shared_(shared) {}

    // The exact value when alpha < value < beta, else a bound on the same side;
    // `pv` (kMaxPly moves) gets the line when the value is exact.
    int Pvs(const Position& p, int alpha, int beta, int* pv, int* pvLength);
    // Whether the value is above alpha: a lower bound above it, or an upper
    // bound at or below it.
    int Nws(const Position& p, int alpha, int empties, int parity);

    // A turn at the split node on offer, if it is still open and, when
    // `ancestor` is given, lies below that node; false when not taken.
    bool HelpAt(SplitPoint* sp, const SplitPoint* ancestor = nullptr);
    // True once the solve is cancelled or a node this thread works under has
    // its answer: what the search returns then means nothing.
    bool Aborted() const;

    uint64_t nodes = 0;

private:
    int NwsDeep(const Position& p, int alpha, int empties, int parity);
    int NwsShallow(const Position& p, int alpha, int empties, int parity);
    int Split(const Position& p, int alpha, int empties, const int* moves, int count, int best,
              int bestMove);
    void WorkAt(SplitPoint& sp);

    SharedSearch* shared_;
    const SplitPoint* under_ = nullptr;  // the innermost split node this thread works for
};

// A short wait between looks at shared work: spins first, as work is often
// offered within microseconds, then lets other programs run.
void Pause(int& spins);

// The parity bits of a set of empty squares: bit q when quadrant q holds an odd number.
int ParityOf(Bits empty);

}  // namespace orvan::solver
