// Which search a computer turn runs: the fast one, unless the state asks for
// the straightforward one (kept as the executable reference for the agreement
// tests and the benchmark).
#pragma once

#include "engine/fast_search.h"
#include "engine/search.h"

namespace orvan {

inline SearchResult RunChosenSearch(GameState& g, SearchProgress& progress) {
    if (g.searchKind == SearchKind::Reference || !FastSearchAvailable())
        return SearchRoot(g, progress);
    return FastSearchRoot(g, progress);
}

}  // namespace orvan
