#include "commands/levels.h"

namespace orvan {

const Level* FindLevel(int32_t number) {
    for (const Level& level : kLevels)
        if (level.number == number) return &level;
    return nullptr;
}

std::string_view LevelName(int32_t number) {
    switch (number) {
        case kFun1: return "Fun1";
        case kFun2: return "Fun2";
        case kAmateur: return "Amateur";
        case kExpert: return "Expert";
        case kMaster: return "Master";
        case kGrandMaster: return "Grand Master";
        default: return "";
    }
}

void SetLevelLimits(GameState& g, const Level& level) {
    for (int i = 0; i < level.limitsSet; ++i) g.levelLimits[i + 1] = level.limits[i];
    g.levelNumber = level.number;
}

}  // namespace orvan
