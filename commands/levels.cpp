/*
 * Finds levels in the kLevels table by number and copies a chosen level's limits into the game
 * state.
 */
#include "commands/levels.h"

#include <algorithm>
#include <string>

namespace orvan {

// The result points into kLevels itself, so ChooseLevel can compare addresses to tick the right
// menu item; an unknown number gives null.
const Level* FindLevel(int32_t number) {
    for (const Level& level : kLevels)
        if (level.number == number) return &level;
    return nullptr;
}

std::string_view LevelName(int32_t number) {
    const Level* level = FindLevel(number);
    if (level == nullptr) return "";
    std::string_view name = level->caption;
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

int32_t LowestLevel() {
    int32_t lowest = kLevels[0].number;
    for (const Level& level : kLevels) lowest = std::min(lowest, level.number);
    return lowest;
}

int32_t HighestLevel() {
    int32_t highest = kLevels[0].number;
    for (const Level& level : kLevels) highest = std::max(highest, level.number);
    return highest;
}

std::string LevelRange() {
    return std::to_string(LowestLevel()) + " to " + std::to_string(HighestLevel());
}

void SetLevelLimits(GameState& g, const Level& level) {
    // The game state's limits start at index 1, the level's at 0; slots beyond limitsSet keep
    // their earlier values.
    for (int i = 0; i < level.limitsSet; ++i) g.levelLimits[i + 1] = level.limits[i];
    g.levelNumber = level.number;
}

}  // namespace orvan
