// What a search of one turn found, as a value: the searches also leave it in
// the fields of the record that the turn reads (`bestSquare`, `rootBest`,
// `hintColumn`, `hintRow`, `bestFlips`), and return it for tests and bench.
#pragma once

#include <algorithm>
#include <cstdint>

#include "game/game_state.h"

namespace orvan {

struct SearchResult {
    int32_t bestSquare = kNoBestSquare;
    int32_t value = kRootStart;
    int32_t hintColumn = 0;
    int32_t hintRow = 0;
    int32_t flipCount = 0;
    int32_t flips[kMaxFlips] = {};
    int64_t nodes = 0;  // probes, or the fast search's nodes
};

// The result the record holds now, with the nodes counted since `nodesBefore`.
inline SearchResult ResultInRecord(const GameState& g, int64_t nodesBefore) {
    SearchResult r;
    r.bestSquare = g.bestSquare;
    r.value = g.rootBest;
    r.hintColumn = g.hintColumn;
    r.hintRow = g.hintRow;
    r.flipCount = g.bestFlipCount;
    std::copy(g.bestFlips, g.bestFlips + g.bestFlipCount, r.flips);
    r.nodes = g.probeCount - nodesBefore;
    return r;
}

}  // namespace orvan
