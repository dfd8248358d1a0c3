// The Level menu and the level's settings entry.
#include "commands/game.h"
#include "commands/levels.h"

namespace orvan {

void Game::ChooseLevel(int32_t levelNumber) {
    const Level* level = FindLevel(levelNumber);
    if (level == nullptr) return;
    SetLevelLimits(g_, *level);
    for (const Level& other : kLevels) screen_.SetChecked(other.menuItem, &other == level);
}

void Game::Fun11Click() { ChooseLevel(kFun1); }
void Game::Fun21Click() { ChooseLevel(kFun2); }
void Game::candid() { ChooseLevel(kAmateur); }
void Game::master() { ChooseLevel(kExpert); }
void Game::Gmaster() { ChooseLevel(kMaster); }
void Game::Orvan1Click() { ChooseLevel(kGrandMaster); }

void Game::ApplyLevel(int32_t storedNumber) {
    // A hand-edited number that names no level would leave every limit at 0 and
    // make each turn search 16 plies deep: such a number means the default level.
    ChooseLevel(FindLevel(storedNumber) != nullptr ? storedNumber : kDefaultLevel);
}

void Game::WriteLevelSetting() {
    if (auto error = settings_.WriteInteger(kLevelSection, kLevelKey, g_.levelNumber))
        screen_.ShowError(*error);
}

}  // namespace orvan
