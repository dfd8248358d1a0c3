// The solver's transposition table: exact bounds on final disc differences,
// shared by the search threads without locks. Each entry keeps both disc sets
// xored with its data word, so an entry torn by two writers fails the check
// and reads as absent. Allocated once; nothing is allocated while searching.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "solver/position.h"

namespace orvan::solver {

struct TableHit {
    int lower = -64;  // the value lies in [lower, upper]
    int upper = 64;
    int move = kNoMove;  // the best move found, or kNoMove
    // The margin of the selective pass whose guesses the bounds are, 0 when
    // they are exact: a wider margin guesses better.
    int margin = 0;
};

class TranspositionTable {
public:
    explicit TranspositionTable(size_t megabytes);

    // Forgets every entry; bounds stay true forever, so only a new table needs it.
    void Clear();
    // A new solve: older entries are replaced first.
    void NextGeneration() { generation_ = static_cast<uint8_t>(generation_ + 1); }
    size_t Entries() const { return mask_ + 1; }

    bool Probe(const Position& p, TableHit* hit) const;
    // Starts loading the position's pair of entries, which a probe soon
    // after then finds in the cache rather than waiting on memory.
    void Prefetch(const Position& p) const {
        const Entry* pair = &entries_[PairIndex(p)];
        __builtin_prefetch(pair);
        __builtin_prefetch(reinterpret_cast<const char*>(pair + 2) - 1);
    }
    // `empties` ranks the entry: a deeper one costs more to find again.
    // Bounds replace those of the same position where they are better founded
    // (exact above any guess, a wider margin above a narrower), are kept
    // apart where they are worse, and narrow them where they are alike.
    void Store(const Position& p, int empties, int lower, int upper, int move, int margin = 0);

private:
    struct Entry {
        std::atomic<uint64_t> playerCheck{0};
        std::atomic<uint64_t> opponentCheck{0};
        std::atomic<uint64_t> data{0};
    };
    // data: lower + 64 (bits 0-7), upper + 64 (8-15), move + 2 (16-23),
    // empties (24-31), generation (32-39), margin (40-47); 0 means empty.
    static uint64_t Pack(int lower, int upper, int move, int empties, uint8_t generation,
                         int margin);

    static uint64_t Hash(const Position& p) {
        uint64_t h = p.player * 0x9E3779B97F4A7C15ULL ^
                     (p.opponent + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
        return h ^ (h >> 31);
    }
    // The first of the two entries that may hold the position.
    size_t PairIndex(const Position& p) const { return Hash(p) & mask_ & ~size_t{1}; }

    std::unique_ptr<Entry[]> entries_;
    size_t mask_ = 0;  // entries - 1; entries come in pairs, the index's low bit cleared
    uint8_t generation_ = 1;
};

}  // namespace orvan::solver
