/*
 * Starts the game with a given stored level, or switches level in mid-game, and checks that three
 * places agree: the level number and limits in the game state, the tick in the menu, and the
 * number kept in the settings. The fixture puts its settings in place before starting, because
 * start-up takes the level from them. Separate tests hold the level table to its own range and to
 * the build's figures, and the last one runs with settings that cannot be written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

#include "commands/levels.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

class StoredLevel : public testing::GameFixture {
protected:
    StoredLevel() : GameFixture(std::nullopt) {}
    void StartWith(std::optional<int32_t> stored) {
        settings = MemorySettings(stored);
        Start();
    }
};

// The out-of-range cases sit one step outside each end of the table, plus a negative number. The
// settings must report the fallback afterwards too, even when nothing was stored.
TEST_F(StoredLevel, StartUpAppliesTheStoredLevelOrFallsBackToAmateur) {
    const struct {
        std::optional<int32_t> stored;
        int32_t level;
        Control item;
    } cases[] = {
        {std::nullopt, kAmateur, Control::Candidatemaster1},
        {7, kGrandMaster, Control::Orvan1},
        {9, kFun2, Control::Fun21},
        {LowestLevel() - 1, kAmateur, Control::Candidatemaster1},
        {HighestLevel() + 1, kAmateur, Control::Candidatemaster1},
        {-4, kAmateur, Control::Candidatemaster1},
    };
    for (const auto& c : cases) {
        // Each case gets its own screen and game, so a tick left by the case before cannot affect
        // the checks.
        screen = RecordingScreen();
        game = std::make_unique<Game>(screen, settings);
        StartWith(c.stored);
        EXPECT_EQ(g().levelNumber, c.level);
        EXPECT_EQ(settings.level(), c.level);
        for (const Level& level : kLevels)
            EXPECT_EQ(screen.checked(level.menuItem), level.menuItem == c.item);
    }
}

// Fun1 sets the first limit, and on a fresh start nothing has filled the rest. Chosen after
// another level it leaves older figures standing, as the next test shows for limit 9.
TEST_F(StoredLevel, FunOneFromTheFileLeavesOtherLimitsAtZero) {
    StartWith(kFun1);
    EXPECT_EQ(g().levelLimits[1], 70);
    for (int i = 2; i <= kLevelLimitCount; ++i) EXPECT_EQ(g().levelLimits[i], 0);
}

TEST_F(StoredLevel, ChoosingALevelChangesLimitsAndTickOnly) {
    StartWith(std::nullopt);
    // A move comes first, so the move number and draw count compared below are those of a game
    // under way.
    ClickCell(34);
    const int32_t moveNumber = g().moveNumber;
    const long draws = screen.draws();
    game->master();
    EXPECT_EQ(g().levelNumber, kExpert);
    EXPECT_EQ(g().levelLimits[3], 32);
    EXPECT_TRUE(screen.checked(Control::Master1));
    EXPECT_FALSE(screen.checked(Control::Candidatemaster1));
    EXPECT_EQ(g().moveNumber, moveNumber);
    EXPECT_EQ(screen.draws(), draws);
    EXPECT_EQ(settings.level(), kExpert);  // stored when chosen
    game->Gmaster();
    game->Fun11Click();
    EXPECT_EQ(g().levelLimits[1], 70);
    EXPECT_EQ(g().levelLimits[9], 45);  // Master's
    game->Fun21Click();
    game->candid();
    game->Orvan1Click();
    EXPECT_EQ(g().levelLimits[11], 44);
    EXPECT_TRUE(screen.checked(Control::Orvan1));
}

using testing::FailingSettings;

// Names and the range in messages come from the table; the numbers have no gaps.
TEST(LevelTable, NamesAndRangeComeFromTheTable) {
    EXPECT_EQ(LevelName(kFun1), "Fun1");
    EXPECT_EQ(LevelName(kGrandMaster), "Grand Master");
    EXPECT_EQ(LevelName(kExpert), "Expert");
    // A number outside the table gives an empty name.
    EXPECT_EQ(LevelName(3), "");
    const int32_t lowest = LowestLevel();
    const int32_t highest = HighestLevel();
    for (const Level& level : kLevels) {
        EXPECT_LE(lowest, level.number);
        EXPECT_GE(highest, level.number);
    }
    EXPECT_EQ(LevelRange(), std::to_string(lowest) + " to " + std::to_string(highest));
    for (int32_t number = lowest; number <= highest; ++number)
        EXPECT_NE(FindLevel(number), nullptr);
    EXPECT_EQ(FindLevel(lowest - 1), nullptr);
    EXPECT_EQ(FindLevel(highest + 1), nullptr);
}

// orvan-engine(6) is configured with the range and the default set in CMakeLists.txt.
TEST(LevelTable, ManualPagesGiveTheRange) { EXPECT_EQ(LevelRange(), ORVAN_LEVEL_RANGE); }
TEST(LevelTable, ManualPagesGiveTheDefault) {
    EXPECT_EQ(std::to_string(kDefaultLevel), ORVAN_DEFAULT_LEVEL);
}

// Start-up, the level choice and the new game each report one failed write, so the error count
// goes 1, 2, 3 while play carries on.
TEST(SettingsFailure, StartUpLevelChoiceAndNewGameReportAndGoOn) {
    RecordingScreen screen;
    FailingSettings settings;
    auto game = std::make_unique<Game>(screen, settings);
    game->StartUp();
    ASSERT_EQ(screen.errors().size(), 1u);
    EXPECT_EQ(screen.errors()[0], "Unable to write to /nowhere/Dudude.ini");
    EXPECT_EQ(screen.CellsShowing(kImageDot).size(), 4u);
    game->mouseclick(SquareLeft(3), SquareTop(4));
    // Held by value, so the level change below cannot alter what it is compared with.
    const GameState before = game->state();
    game->master();  // reported; the level still applies and the game goes on
    ASSERT_EQ(screen.errors().size(), 2u);
    EXPECT_EQ(screen.errors()[1], "Unable to write to /nowhere/Dudude.ini");
    EXPECT_EQ(game->state().levelNumber, kExpert);
    EXPECT_TRUE(screen.checked(Control::Master1));
    EXPECT_EQ(game->state().moveNumber, before.moveNumber);
    EXPECT_EQ(std::memcmp(game->state().board, before.board, sizeof before.board), 0);
    game->newgame();
    EXPECT_EQ(screen.errors().size(), 3u);
    EXPECT_EQ(game->state().moveNumber, 0);
    EXPECT_EQ(screen.caption(Control::lblover), "           ");
}

}  // namespace
}  // namespace orvan
