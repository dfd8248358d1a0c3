/*
 * Keeps search results in pairs of slots, both reached from one hash of the position. Probe and
 * Store look through the same pair, so a position is found in whichever slot Store chose. A slot's
 * data word packs bounds, move, depth, generation and margin, and its two check words tie that
 * data to the discs. Store merges with an entry of the same position or else gives up the less
 * valuable slot.
 */
#include "solver/transposition_table.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace orvan::solver {

TranspositionTable::TranspositionTable(size_t megabytes) {
    size_t count = std::max<size_t>(megabytes, 1) * 1024 * 1024 / sizeof(Entry);
    // A power of two lets the hash be cut to an index with a mask, and at least two entries make
    // one full pair. With 24-byte entries, 1 MB holds 43690, rounded down to 32768.
    count = std::bit_floor(std::max<size_t>(count, 2));
    entries_ = std::make_unique<Entry[]>(count);
    mask_ = count - 1;
}

void TranspositionTable::Clear() {
    for (size_t i = 0; i <= mask_; ++i) {
        entries_[i].playerCheck.store(0, std::memory_order_relaxed);
        entries_[i].opponentCheck.store(0, std::memory_order_relaxed);
        entries_[i].data.store(0, std::memory_order_relaxed);
    }
}

uint64_t TranspositionTable::Pack(int lower, int upper, int move, int empties, uint8_t generation,
                                  int margin) {
    assert(-64 <= lower && lower <= upper && upper <= 64 && margin >= 0 && margin < 256);
    // The offsets make negative values fit an unsigned byte: bounds -10 and 20 are kept as 54 and
    // 84, a pass as 1 and no move as 0.
    return static_cast<uint64_t>(lower + 64) | static_cast<uint64_t>(upper + 64) << 8 |
           static_cast<uint64_t>(move + 2) << 16 | static_cast<uint64_t>(empties) << 24 |
           static_cast<uint64_t>(generation) << 32 | static_cast<uint64_t>(margin) << 40;
}

bool TranspositionTable::Probe(const Position& p, TableHit* hit) const {
    const size_t index = PairIndex(p);
    for (size_t i = index; i < index + 2; ++i) {
        const Entry& e = entries_[i];
        // The data word is read once, and both the checks and the decoded fields use that copy, so
        // another thread's write in between cannot mix in.
        const uint64_t data = e.data.load(std::memory_order_relaxed);
        if (data == 0 || (e.playerCheck.load(std::memory_order_relaxed) ^ data) != p.player ||
            (e.opponentCheck.load(std::memory_order_relaxed) ^ data) != p.opponent)
            continue;
        hit->lower = static_cast<int>(data & 0xFF) - 64;
        hit->upper = static_cast<int>(data >> 8 & 0xFF) - 64;
        hit->move = static_cast<int>(data >> 16 & 0xFF) - 2;
        hit->margin = static_cast<int>(data >> 40 & 0xFF);
        return true;
    }
    return false;
}

namespace {

// How well founded bounds of a margin are: exact above every guess.
int Footing(int margin) { return margin == 0 ? 256 : margin; }

}  // namespace

void TranspositionTable::Store(const Position& p, int empties, int lower, int upper, int move,
                               int margin) {
    const size_t index = PairIndex(p);
    // The same position's slot, else the slot of an older solve, else the shallower one.
    Entry* target = nullptr;
    // Above any real rank, so the first slot looked at becomes the target until a lower rank turns
    // up.
    int targetRank = 1 << 30;
    for (size_t i = index; i < index + 2; ++i) {
        Entry& e = entries_[i];
        const uint64_t data = e.data.load(std::memory_order_relaxed);
        if (data != 0 && (e.playerCheck.load(std::memory_order_relaxed) ^ data) == p.player &&
            (e.opponentCheck.load(std::memory_order_relaxed) ^ data) == p.opponent) {
            const int oldMargin = static_cast<int>(data >> 40 & 0xFF);
            // Weaker bounds leave the entry wholly as it was, its move and generation included.
            if (Footing(margin) < Footing(oldMargin)) return;
            if (margin == oldMargin) {
                // Both bounds hold: keep the narrower interval.
                const int oldLower = static_cast<int>(data & 0xFF) - 64;
                const int oldUpper = static_cast<int>(data >> 8 & 0xFF) - 64;
                // Guessed bounds can cross: the newer ones are kept then.
                if (std::max(lower, oldLower) <= std::min(upper, oldUpper)) {
                    // Old [-4, 10] and new [0, 20] become [0, 10].
                    lower = std::max(lower, oldLower);
                    upper = std::min(upper, oldUpper);
                }
            }
            // A result without a move keeps the one stored earlier, even when its bounds replace
            // the old ones.
            if (move == kNoMove) move = static_cast<int>(data >> 16 & 0xFF) - 2;
            target = &e;
            break;
        }
        const bool current = data != 0 && static_cast<uint8_t>(data >> 32) == generation_;
        // Empty slots rank -1, older solves 0 to 255 by empties, the current solve from 256 up. So
        // an old entry with 40 empties gives way before a current one with 5, which ranks 261.
        const int rank = data == 0 ? -1 : (current ? 256 : 0) + static_cast<int>(data >> 24 & 0xFF);
        if (rank < targetRank) {
            targetRank = rank;
            target = &e;
        }
    }
    if (target == nullptr) return;
    const uint64_t data = Pack(lower, upper, move, empties, generation_, margin);
    // These stores need no order among themselves: a reader that catches new data beside an old
    // check word gets other discs from the xor and skips the slot.
    target->data.store(data, std::memory_order_relaxed);
    target->playerCheck.store(p.player ^ data, std::memory_order_relaxed);
    target->opponentCheck.store(p.opponent ^ data, std::memory_order_relaxed);
}

}  // namespace orvan::solver
