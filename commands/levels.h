// The playing levels: a level number, its menu item, and the eleven
// move-number limits L1..L11 that shape the search.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/game.h"
#include "commands/screen.h"
#include "game/game_state.h"

namespace orvan {

// The level numbers that `GameState::level` holds: consecutive, which the
// manual pages' range of levels relies on.
enum LevelNumber : int32_t { kAmateur = 4, kExpert, kMaster, kGrandMaster, kFun1, kFun2 };
inline constexpr int32_t kDefaultLevel = kAmateur;

struct Level {
    int32_t number;
    Control menuItem;
    void (Game::*handler)();  // the menu item's handler
    int functionKey;          // F1..F4 choose the level; 0: no key
    int limitsSet;            // Fun1 sets L1 only and keeps the rest
    int32_t limits[kLevelLimitCount];
    std::string_view caption;  // the menu item's text, blanks included
};

// In the order of the Level menu. The window builds the menu from it, and
// the script runner, GTP, the messages and the golden games take their levels
// from it: adding a level is a row here plus its menu item (a `Control` and
// a `Game` handler); ARCHITECTURE.md lists what else names the levels.
inline constexpr Level kLevels[] = {
    {kFun1, Control::Fun11, &Game::Fun11Click, 0, 1, {70}, "Fun1 "},
    {kFun2,
     Control::Fun21,
     &Game::Fun21Click,
     0,
     11,
     {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47},
     "Fun2"},
    {kAmateur,
     Control::Candidatemaster1,
     &Game::candid,
     1,
     11,
     {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70},
     "Amateur"},
    {kExpert,
     Control::Master1,
     &Game::master,
     2,
     11,
     {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70},
     "Expert"},
    {kMaster,
     Control::Gmaster1,
     &Game::Gmaster,
     3,
     11,
     {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70},
     "Master"},
    {kGrandMaster,
     Control::Orvan1,
     &Game::Orvan1Click,
     4,
     11,
     {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44},
     "Grand Master   "},
};

// The row of a level number, or nullptr when no level has that number.
const Level* FindLevel(int32_t number);

// The level's name as the Level menu shows it, without the menu's padding.
std::string_view LevelName(int32_t number);

// The lowest and the highest level number; the numbers between have no gaps.
int32_t LowestLevel();
int32_t HighestLevel();

// The level numbers for messages: the lowest and the highest, as "4 to 9".
std::string LevelRange();

// Sets the limits of the level (Fun1: L1 only) and `levelNumber`.
void SetLevelLimits(GameState& g, const Level& level);

}  // namespace orvan
