// The Level menu and the level's settings entry, written at start-up, at New
// game and when a level is chosen.
#include "commands/game.h"
#include "commands/levels.h"

namespace orvan {

void Game::ChooseLevel(int32_t levelNumber) {
    const Level* level = FindLevel(levelNumber);
    if (level == nullptr) return;
    SetLevelLimits(g_, *level);
    for (const Level& other : kLevels) screen_.SetChecked(other.menuItem, &other == level);
}

// A level chosen from the menu is stored at once, so that closing the window
// does not forget it; it is stored as New game stores it, a failure reported
// and the game going on.
void Game::PickLevel(int32_t levelNumber) {
    ChooseLevel(levelNumber);
    WriteLevelSetting();
}

void Game::Fun11Click() { PickLevel(kFun1); }
void Game::Fun21Click() { PickLevel(kFun2); }
void Game::candid() { PickLevel(kAmateur); }
void Game::master() { PickLevel(kExpert); }
void Game::Gmaster() { PickLevel(kMaster); }
void Game::Orvan1Click() { PickLevel(kGrandMaster); }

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
