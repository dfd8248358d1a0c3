// The game states that undo goes back to, newest last. Only the newest is
// kept whole; each older one is kept as the words in which it differs from the
// one after it, since a move changes a few hundred of the record's words, not
// its fourteen thousand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/game_state.h"

namespace orvan {

class StateSnapshots {
public:
    size_t size() const { return newest_ ? older_.size() + 1 : 0; }
    bool empty() const { return !newest_; }
    void Push(const GameState& g);
    const GameState& Newest() const { return *newest_; }
    // The snapshot before the newest becomes the newest.
    void Pop();
    void Clear();

private:
    struct Word {
        uint32_t index;
        uint32_t value;
    };
    std::unique_ptr<GameState> newest_;
    // older_[k]: the words of snapshot k that differ in snapshot k + 1.
    std::vector<std::vector<Word>> older_;
};

}  // namespace orvan
