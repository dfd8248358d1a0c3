#include "solver/endgame_search.h"

#include <thread>

#include "solver/last_moves.h"
#include "solver/pattern_eval.h"
#include "solver/stability.h"

namespace orvan::solver {

namespace {

// Up to this many empty squares a node has no table entry and takes its moves
// by parity and square class; above it, by the replies they leave.
constexpr int kShallowEmpties = 7;
// Nodes with at least this many empty squares may share their moves between threads.
constexpr int kSplitEmpties = 12;
// Nodes with at least this many order their moves by a shallow search.
constexpr int kSearchOrderEmpties = 16;
// Nodes with at least this many look up their children before searching any.
constexpr int kTableCutoffEmpties = 12;
// In a selective pass, nodes with at least this many empty squares may be
// cut by a one-ply evaluation.
constexpr int kProbCutEmpties = 12;

// The margin of the bounds a node finds: the selective pass's from
// kProbCutEmpties up, else 0, exact.
int MarginAt(const SharedSearch& shared, int empties) {
    return empties >= kProbCutEmpties ? shared.probCutMargin.load(std::memory_order_relaxed) : 0;
}

// Whether a node searched with bounds of `margin` (0: exact) may take a
// table entry's bounds: exact ones always, guesses only in a pass that
// guesses, and no worse than its own.
bool Usable(const TableHit& hit, int margin) {
    return hit.margin == 0 || (margin > 0 && hit.margin >= margin);
}

constexpr Bits kXSquares = 0x4200000000004200ULL;
constexpr Bits kPlainSquares = ~(kCorners | kXSquares);

// The squares of the quadrants whose parity bit is set.
constexpr auto kParitySquares = [] {
    std::array<Bits, 16> squares{};
    for (int parity = 0; parity < 16; ++parity)
        for (int q = 0; q < 4; ++q)
            if (parity >> q & 1) squares[static_cast<size_t>(parity)] |= kQuadrant[q];
    return squares;
}();

// The pattern evaluation searched `depth` plies, in 1/kEvalScale discs: how
// moves are ordered far from the end. From two plies up the children are
// tried best first by their evaluation, so the cut-offs come early.
int EvalSearch(const Position& p, int depth, int alpha, int beta) {
    if (depth == 0) return EvaluateScaled(p);
    Bits moves = p.Moves();
    if (!moves) {
        const Position passed = p.Pass();
        if (!passed.Moves()) return FinalScore(p) * kEvalScale;
        return -EvalSearch(passed, depth, -beta, -alpha);
    }
    Position children[kMaxMoves];
    int scores[kMaxMoves];
    int count = 0;
    for (; moves; moves &= moves - 1) {
        const Position child = p.Play(FirstBit(moves));
        const int score = depth >= 2 ? EvaluateScaled(child) : 0;
        int j = count++;
        for (; j > 0 && scores[j - 1] > score; --j) {
            children[j] = children[j - 1];
            scores[j] = scores[j - 1];
        }
        children[j] = child;
        scores[j] = score;
    }
    int best = -1 << 20;
    for (int i = 0; i < count; ++i) {
        const int v = -EvalSearch(children[i], depth - 1, -beta, -alpha);
        if (v > best) {
            best = v;
            if (v > alpha) alpha = v;
            if (alpha >= beta) break;
        }
    }
    return best;
}

// How deep the evaluation is searched to order the moves of a node.
constexpr int OrderDepth(int empties) {
    return empties >= 22 ? 4 : empties >= 19 ? 3 : empties >= 17 ? 2 : 1;
}
// Weight of the other side's replies against the evaluation, in 1/kEvalScale discs a reply.
constexpr int kReplyWeight = 2 * kEvalScale;
// Moves this far below the best so far need no exact score to go after it.
constexpr int kMargin = 8 * kEvalScale;

struct MoveItem {
    int sq;
    int score;
    Position child;
};

// Orders the moves best first: the table's move, then the fewest replies for
// the other side (a corner reply counted twice), a move in an odd region
// before one in an even region. The children's entries start loading meanwhile.
int OrderMoves(const Position& p, Bits moves, int tableMove, int parity, int empties,
               const TranspositionTable& table, MoveItem* items) {
    const bool childrenProbe = empties - 1 > kShallowEmpties;
    int count = 0;
    const Bits odd = kParitySquares[static_cast<size_t>(parity)];
    int floor = -(1 << 20);
    for (Bits m = moves; m; m &= m - 1) {
        const int sq = FirstBit(m);
        MoveItem& item = items[count++];
        item.sq = sq;
        item.child = p.Play(sq);
        if (childrenProbe) table.Prefetch(item.child);
        if (sq == tableMove) {
            item.score = 1 << 20;
            continue;
        }
        if (empties >= kSearchOrderEmpties) {
            const Bits replies = item.child.Moves();
            // A bound is enough for a move well below the best so far.
            const int value = -EvalSearch(item.child, OrderDepth(empties), -(1 << 20), -floor);
            if (value - kMargin > floor) floor = value - kMargin;
            item.score = value - (PopCount(replies) + PopCount(replies & kCorners)) * kReplyWeight;
            continue;
        }
        const Bits replies = item.child.Moves();
        int score = -(PopCount(replies) + PopCount(replies & kCorners)) * 64;
        // Fewer own discs next to empty squares leave the other side fewer moves later.
        const Bits empty = item.child.Empty();
        const Bits frontier =
            item.child.opponent &
            (((empty << 1) & kNotColumnA) | ((empty >> 1) & kNotColumnH) | empty << 8 | empty >> 8 |
             ((empty << 9) & kNotColumnA) | ((empty >> 9) & kNotColumnH) |
             ((empty << 7) & kNotColumnH) | ((empty >> 7) & kNotColumnA));
        score -= PopCount(frontier) * 8;
        if (odd >> sq & 1) score += 16;
        if (kCorners >> sq & 1) score += 32;
        item.score = score;
    }
    for (int i = 1; i < count; ++i) {
        const MoveItem item = items[i];
        int j = i;
        for (; j > 0 && items[j - 1].score < item.score; --j) items[j] = items[j - 1];
        items[j] = item;
    }
    return count;
}

}  // namespace

void Pause(int& spins) {
    if (++spins < 2000) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        return;
    }
    spins = 0;
    std::this_thread::yield();
}

int ParityOf(Bits empty) {
    int parity = 0;
    for (int q = 0; q < 4; ++q)
        if (PopCount(empty & kQuadrant[q]) & 1) parity |= 1 << q;
    return parity;
}

// One node whose remaining moves several threads take one at a time.
struct SplitPoint {
    Position position;
    int alpha = 0;
    int empties = 0;
    int parity = 0;
    int moves[kMaxMoves] = {};
    int count = 0;
    const SplitPoint* parent = nullptr;
    std::atomic<int> next{0};
    std::atomic<int> result{0};  // (best + 65) << 8 | (move + 2): the larger, the better
    std::atomic<bool> cutoff{false};
    std::atomic<int> workers{0};
};

namespace {

int Pack(int score, int move) { return (score + 65) << 8 | (move + 2); }

}  // namespace

bool SearchThread::Aborted() const {
    if (shared_->cancel.load(std::memory_order_relaxed)) return true;
    for (const SplitPoint* sp = under_; sp != nullptr; sp = sp->parent)
        if (sp->cutoff.load(std::memory_order_relaxed)) return true;
    return false;
}

int SearchThread::Nws(const Position& p, int alpha, int empties, int parity) {
    if (empties > kShallowEmpties) return NwsDeep(p, alpha, empties, parity);
    if (empties > 4) return NwsShallow(p, alpha, empties, parity);
    int sq[4];
    last::EmptySquares(p.Empty(), sq);
    switch (empties) {
        case 4: return last::Last4(p.player, p.opponent, alpha, sq, nodes);
        case 3: return last::Last3(p.player, p.opponent, alpha, sq[0], sq[1], sq[2], nodes);
        case 2: return last::Last2(p.player, p.opponent, alpha, sq[0], sq[1], nodes);
        case 1: return last::Last1(p.player, p.opponent, sq[0], nodes);
        default: ++nodes; return FinalScore(p);
    }
}

// Few squares are empty here, so each is tried directly, odd regions first,
// without generating the moves: a square that turns nothing over is no move.
int SearchThread::NwsShallow(const Position& p, int alpha, int empties, int parity) {
    ++nodes;
    const Bits empty = p.Empty();
    const Bits odd = kParitySquares[static_cast<size_t>(parity)];
    const Bits groups[6] = {empty & odd & kCorners,       empty & odd & kPlainSquares,
                            empty & odd & kXSquares,      empty & ~odd & kCorners,
                            empty & ~odd & kPlainSquares, empty & ~odd & kXSquares};
    int best = -65;
    for (const Bits group : groups) {
        for (Bits m = group; m; m &= m - 1) {
            const int sq = FirstBit(m);
            if (!(kNeighbours[static_cast<size_t>(sq)] & p.opponent)) continue;
            const Bits flips = Flips(sq, p.player, p.opponent);
            if (!flips) continue;
            const int v =
                -Nws(p.Played(sq, flips), -alpha - 1, empties - 1, parity ^ QuadrantBit(sq));
            if (v > best) {
                best = v;
                if (v > alpha) return v;
            }
        }
    }
    if (best > -65) return best;
    const Position passed = p.Pass();
    if (passed.Moves()) return -NwsShallow(passed, -alpha - 1, empties, parity);
    return FinalScore(p);
}

int SearchThread::NwsDeep(const Position& p, int alpha, int empties, int parity) {
    ++nodes;
    if (Aborted()) return 0;
    const Bits moves = p.Moves();
    if (!moves) {
        const Position passed = p.Pass();
        if (passed.Moves()) return -NwsDeep(passed, -alpha - 1, empties, parity);
        return FinalScore(p);
    }
    // The other side's stable discs stay its own to the end. Few are stable
    // while many squares are empty, so the test pays only for a high alpha.
    if (alpha >= 2 * empties - 16) {
        const int ceiling = 64 - 2 * PopCount(StableDiscs(p.opponent, p.player));
        if (ceiling <= alpha) return ceiling;
    }
    const int margin = MarginAt(*shared_, empties);
    const bool selective = margin > 0;
    TableHit hit;
    if (shared_->table->Probe(p, &hit) && Usable(hit, margin)) {
        if (hit.lower > alpha) return hit.lower;
        if (hit.upper <= alpha) return hit.upper;
    }
    // A node whose one-ply evaluation lies far outside the window is taken to
    // lie outside it too: a guess, stored as one. The window's far side must
    // be a value the game can end with.
    if (selective) {
        const int high = (alpha + 1 + margin) * kEvalScale;
        if (alpha + 1 + margin <= 64 && EvalSearch(p, 1, high - 1, high) >= high) {
            shared_->table->Store(p, empties, alpha + 1, 64, hit.move, margin);
            return alpha + 1;
        }
        const int low = (alpha - margin) * kEvalScale;
        if (alpha - margin >= -64 && EvalSearch(p, 1, low, low + 1) <= low) {
            shared_->table->Store(p, empties, -64, alpha, hit.move, margin);
            return alpha;
        }
    }
    MoveItem items[kMaxMoves];
    const int count = OrderMoves(p, moves, hit.move, parity, empties, *shared_->table, items);
    // A child the table already knows to be worth more than alpha ends the node.
    if (empties >= kTableCutoffEmpties) {
        for (int i = 0; i < count; ++i) {
            TableHit childHit;
            if (shared_->table->Probe(items[i].child, &childHit) && Usable(childHit, margin) &&
                -childHit.upper > alpha) {
                shared_->table->Store(p, empties, -childHit.upper, 64, items[i].sq, margin);
                return -childHit.upper;
            }
        }
    }
    int best = -65;
    int bestMove = kNoMove;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && empties >= kSplitEmpties && count - i >= 2 &&
            shared_->idle.load(std::memory_order_relaxed) > 0) {
            int rest[kMaxMoves];
            for (int j = i; j < count; ++j) rest[j - i] = items[j].sq;
            const int packed = Split(p, alpha, empties, rest, count - i, best, bestMove);
            if (packed >= 0) {
                if (Aborted()) return 0;
                best = (packed >> 8) - 65;
                bestMove = (packed & 0xFF) - 2;
                break;
            }
        }
        const int sq = items[i].sq;
        const int v = -Nws(items[i].child, -alpha - 1, empties - 1, parity ^ QuadrantBit(sq));
        if (Aborted()) return 0;
        if (v > best) {
            best = v;
            bestMove = sq;
            if (v > alpha) break;
        }
    }
    if (best > alpha)
        shared_->table->Store(p, empties, best, 64, bestMove, margin);
    else
        shared_->table->Store(p, empties, -64, best, bestMove, margin);
    return best;
}

// Offers the rest of a node's moves to idle threads and takes them too;
// -1 when another node is on offer already, else the packed best of the node.
int SearchThread::Split(const Position& p, int alpha, int empties, const int* moves, int count,
                        int best, int bestMove) {
    SplitPoint sp;
    sp.position = p;
    sp.alpha = alpha;
    sp.empties = empties;
    sp.parity = ParityOf(p.Empty());
    for (int i = 0; i < count; ++i) sp.moves[i] = moves[i];
    sp.count = count;
    sp.parent = under_;
    sp.result.store(Pack(best, bestMove), std::memory_order_relaxed);
    sp.workers.store(1, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(shared_->splitLock);
        if (shared_->offered.load(std::memory_order_relaxed) != nullptr) return -1;
        shared_->offered.store(&sp, std::memory_order_release);
    }
    const SplitPoint* saved = under_;
    under_ = &sp;
    WorkAt(sp);
    under_ = saved;
    {
        std::lock_guard<std::mutex> lock(shared_->splitLock);
        if (shared_->offered.load(std::memory_order_relaxed) == &sp)
            shared_->offered.store(nullptr, std::memory_order_relaxed);
    }
    sp.workers.fetch_sub(1, std::memory_order_acq_rel);
    // Wait for the helpers, helping them meanwhile where they split below.
    shared_->idle.fetch_add(1, std::memory_order_relaxed);
    int spins = 0;
    while (sp.workers.load(std::memory_order_acquire) > 0) {
        SplitPoint* offer = shared_->offered.load(std::memory_order_acquire);
        if (offer == nullptr || !HelpAt(offer, &sp)) Pause(spins);
    }
    shared_->idle.fetch_sub(1, std::memory_order_relaxed);
    return sp.result.load(std::memory_order_acquire);
}

void SearchThread::WorkAt(SplitPoint& sp) {
    for (;;) {
        if (sp.cutoff.load(std::memory_order_relaxed)) return;
        const int i = sp.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= sp.count) return;
        if (i == sp.count - 1) {
            // Nothing left to take: free the offer for another node.
            std::lock_guard<std::mutex> lock(shared_->splitLock);
            if (shared_->offered.load(std::memory_order_relaxed) == &sp)
                shared_->offered.store(nullptr, std::memory_order_relaxed);
        }
        const int sq = sp.moves[i];
        const int v =
            -Nws(sp.position.Play(sq), -sp.alpha - 1, sp.empties - 1, sp.parity ^ QuadrantBit(sq));
        if (Aborted()) return;
        const int packed = Pack(v, sq);
        int old = sp.result.load(std::memory_order_relaxed);
        while (packed > old && !sp.result.compare_exchange_weak(old, packed)) {
        }
        if (v > sp.alpha) {
            sp.cutoff.store(true, std::memory_order_relaxed);
            return;
        }
    }
}

bool SearchThread::HelpAt(SplitPoint* sp, const SplitPoint* ancestor) {
    {
        std::lock_guard<std::mutex> lock(shared_->splitLock);
        if (shared_->offered.load(std::memory_order_relaxed) != sp) return false;
        if (sp->next.load(std::memory_order_relaxed) >= sp->count ||
            sp->cutoff.load(std::memory_order_relaxed))
            return false;
        if (ancestor != nullptr) {
            const SplitPoint* up = sp;
            while (up != nullptr && up != ancestor) up = up->parent;
            if (up == nullptr) return false;
        }
        sp->workers.fetch_add(1, std::memory_order_relaxed);
        shared_->idle.fetch_sub(1, std::memory_order_relaxed);
    }
    const SplitPoint* saved = under_;
    under_ = sp;
    WorkAt(*sp);
    under_ = saved;
    shared_->helperNodes.fetch_add(nodes, std::memory_order_relaxed);
    nodes = 0;
    shared_->idle.fetch_add(1, std::memory_order_relaxed);
    sp->workers.fetch_sub(1, std::memory_order_acq_rel);
    return true;
}

int SearchThread::Pvs(const Position& p, int alpha, int beta, int* pv, int* pvLength) {
    ++nodes;
    *pvLength = 0;
    if (Aborted()) return 0;
    const Bits moves = p.Moves();
    const int empties = p.Empties();
    if (!moves) {
        const Position passed = p.Pass();
        if (!passed.Moves()) return FinalScore(p);
        int childLength = 0;
        const int v = -Pvs(passed, -beta, -alpha, pv + 1, &childLength);
        pv[0] = kPassMove;
        *pvLength = childLength + 1;
        return v;
    }
    TableHit hit;
    shared_->table->Probe(p, &hit);
    const int parity = ParityOf(p.Empty());
    MoveItem items[kMaxMoves];
    const int count = OrderMoves(p, moves, hit.move, parity, empties, *shared_->table, items);
    int best = -65;
    int bestMove = kNoMove;
    int childPv[kMaxPly];
    const int floor = alpha;
    for (int i = 0; i < count; ++i) {
        const Position& child = items[i].child;
        int childLength = 0;
        int v;
        if (i == 0) {
            v = -Pvs(child, -beta, -alpha, childPv, &childLength);
        } else {
            v = -Nws(child, -alpha - 1, empties - 1, parity ^ QuadrantBit(items[i].sq));
            if (!Aborted() && v > alpha && v < beta)
                v = -Pvs(child, -beta, -alpha, childPv, &childLength);
        }
        if (Aborted()) return 0;
        if (v > best) {
            best = v;
            bestMove = items[i].sq;
            pv[0] = bestMove;
            for (int j = 0; j < childLength; ++j) pv[j + 1] = childPv[j];
            *pvLength = childLength + 1;
            if (v > alpha) alpha = v;
            if (v >= beta || v == 64) break;  // nothing beats a wipe-out
        }
    }
    const int margin = MarginAt(*shared_, empties);
    if (best >= beta)
        shared_->table->Store(p, empties, best, 64, bestMove, margin);
    else if (best <= floor)
        shared_->table->Store(p, empties, -64, best, bestMove, margin);
    else
        shared_->table->Store(p, empties, best, best, bestMove, margin);
    return best;
}

}  // namespace orvan::solver
