#include "commands/levels.h"

namespace orvan {

const Level* FindLevel(int32_t number) {
    for (const Level& level : kLevels)
        if (level.number == number) return &level;
    return nullptr;
}

void SetLevelLimits(GameState& g, const Level& level) {
    for (int i = 0; i < level.limitsSet; ++i) g.levelLimits[i + 1] = level.limits[i];
    g.levelNumber = level.number;
}

}  // namespace orvan
