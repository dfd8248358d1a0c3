/*
 * Stacks states as one whole copy plus lists of overwritten words: Push updates the copy in place
 * and saves what it replaces, and Pop writes the last list back.
 */
#include "cli/state_snapshots.h"

#include <cstring>
#include <type_traits>

namespace orvan {

namespace {

// A size not divisible by 4 would leave tail bytes uncompared.
static_assert(std::is_trivially_copyable_v<GameState> && sizeof(GameState) % 4 == 0);
constexpr size_t kWords = sizeof(GameState) / 4;

uint32_t WordAt(const GameState& g, size_t index) {
    uint32_t word;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&g) + 4 * index, 4);
    return word;
}

void SetWord(GameState& g, size_t index, uint32_t word) {
    std::memcpy(reinterpret_cast<unsigned char*>(&g) + 4 * index, &word, 4);
}

}  // namespace

void StateSnapshots::Push(const GameState& g) {
    if (!newest_) {
        // Byte for byte, so that the words compared later hold no stray padding.
        newest_ = std::make_unique<GameState>();
        std::memcpy(static_cast<void*>(newest_.get()), &g, sizeof(GameState));
        return;
    }
    std::vector<Word> changed;
    for (size_t i = 0; i < kWords; ++i) {
        const uint32_t before = WordAt(*newest_, i);
        const uint32_t now = WordAt(g, i);
        if (before == now) continue;
        // The old value is saved, not the new: if word 7 goes from 3 to 5, {7, 3} is stored and
        // Pop restores the 3.
        changed.push_back({static_cast<uint32_t>(i), before});
        SetWord(*newest_, i, now);
    }
    changed.shrink_to_fit();
    // An unchanged state still adds its empty list, so each Push is matched by one Pop.
    older_.push_back(std::move(changed));
}

void StateSnapshots::Pop() {
    // At most one snapshot is left here; on an empty stack nothing changes.
    if (older_.empty()) {
        newest_.reset();
        return;
    }
    for (const Word& word : older_.back()) SetWord(*newest_, word.index, word.value);
    older_.pop_back();
}

void StateSnapshots::Clear() {
    newest_.reset();
    older_.clear();
}

}  // namespace orvan
