// The golden games: whole headless games replayed and compared line by line
// with the `orvan-engine play` output committed in tests/golden/ (written by
// scripts/update-golden.sh). Any change of the computer's play, in the fast
// search or the straightforward one, stops at the first line that differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/headless_game.h"
#include "commands/levels.h"

namespace orvan {
namespace {

struct GoldenGame {
    std::string name;  // the file name without ".txt", e.g. "level7-seed2-switch"
    PlayOptions options;
};

void PrintTo(const GoldenGame& game, std::ostream* os) { *os << game.name; }

// "level<L>-seed<S>[-switch]", as the update script names the files.
bool ParseName(const std::string& name, PlayOptions* options) {
    int level = 0;
    unsigned long long seed = 0;
    int used = 0;
    if (std::sscanf(name.c_str(), "level%d-seed%llu%n", &level, &seed, &used) != 2) return false;
    const std::string rest = name.substr(static_cast<size_t>(used));
    if (rest != "" && rest != "-switch") return false;
    options->level = level;
    options->seed = seed;
    options->switchColors = rest == "-switch";
    return FindLevel(level) != nullptr;
}

std::vector<GoldenGame> GoldenGames() {
    std::vector<GoldenGame> games;
    for (const auto& entry : std::filesystem::directory_iterator(ORVAN_GOLDEN_DIR)) {
        if (entry.path().extension() != ".txt") continue;
        GoldenGame game{entry.path().stem().string(), {}};
        if (!ParseName(game.name, &game.options)) game.options.level = 0;  // reported by the test
        games.push_back(game);
    }
    std::sort(games.begin(), games.end(),
              [](const GoldenGame& a, const GoldenGame& b) { return a.name < b.name; });
    return games;
}

std::vector<std::string> ReadLines(const std::string& name) {
    std::ifstream in(std::string(ORVAN_GOLDEN_DIR) + "/" + name + ".txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty when the games agree; otherwise the first line that differs.
std::string FirstDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& played) {
    const size_t common = std::min(expected.size(), played.size());
    for (size_t i = 0; i < std::max(expected.size(), played.size()); ++i) {
        if (i < common && expected[i] == played[i]) continue;
        const auto show = [i](const std::vector<std::string>& lines) {
            return i < lines.size() ? "\"" + lines[i] + "\"" : std::string("(no line)");
        };
        return "line " + std::to_string(i + 1) + ": expected " + show(expected) + ", played " +
               show(played);
    }
    return {};
}

// The straightforward search takes seconds per game at the deeper levels, and
// many times that under the sanitizers: it replays the quick levels only.
bool ReferenceIsCheap(int32_t level) {
    return level == kAmateur || level == kFun1 || level == kFun2;
}

class GoldenGameTest : public ::testing::TestWithParam<GoldenGame> {};

TEST_P(GoldenGameTest, ReplaysLineForLine) {
    const GoldenGame& game = GetParam();
    ASSERT_NE(game.options.level, 0) << game.name << ".txt: not a level<L>-seed<S>[-switch] name";
    const std::vector<std::string> expected = ReadLines(game.name);
    ASSERT_FALSE(expected.empty()) << game.name;

    const std::string fast = FirstDifference(expected, PlayGame(game.options).lines);
    EXPECT_TRUE(fast.empty()) << game.name << ", fast search, " << fast;
    if (ReferenceIsCheap(game.options.level)) {
        PlayOptions options = game.options;
        options.referenceSearch = true;
        const std::string reference = FirstDifference(expected, PlayGame(options).lines);
        EXPECT_TRUE(reference.empty()) << game.name << ", straightforward search, " << reference;
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenGameTest, ::testing::ValuesIn(GoldenGames()),
                         [](const ::testing::TestParamInfo<GoldenGame>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The set itself: every level, with and without Switch colors, so that a
// deleted file cannot pass unnoticed.
TEST(GoldenGames, CoverEveryLevelWithAndWithoutSwitch) {
    std::set<std::pair<int32_t, bool>> covered;
    for (const GoldenGame& game : GoldenGames())
        covered.insert({game.options.level, game.options.switchColors});
    for (const Level& level : kLevels)
        for (const bool switchColors : {false, true})
            EXPECT_TRUE(covered.count({level.number, switchColors}))
                << "level " << level.number << (switchColors ? " switch" : "");
}

}  // namespace
}  // namespace orvan
