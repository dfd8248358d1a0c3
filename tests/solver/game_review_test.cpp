#include "commands/game_review.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orvan {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A level-4 game with passes near the end, reviewed exactly from 14 empty
// squares on and estimated four plies deep before: pinned line for line.
TEST(GameReview, ReviewsAFixedGameLineForLine) {
    const auto checked = ReadCheckedGame(ReadFile(ORVAN_SOLVER_DATA "/review-game.ggf"));
    ASSERT_TRUE(std::holds_alternative<CheckedGame>(checked));
    solver::EndgameSolver solver({1, 8});
    const auto review = ReviewGame(std::get<CheckedGame>(checked),
                                   {.exactEmpties = 14, .estimateDepth = 4}, solver);
    ASSERT_TRUE((std::holds_alternative<std::vector<ReviewLine>>(review)));
    const auto& lines = std::get<std::vector<ReviewLine>>(review);
    for (const ReviewLine& line : lines) {
        EXPECT_GE(line.loss, 0) << line.number;
        if (line.played == line.best) {
            EXPECT_EQ(line.loss, 0) << line.number;
        }
    }
    const std::string expected = ORVAN_SOLVER_DATA "/review-game.expected";
    // ORVAN_UPDATE_REVIEW=1 rewrites the expected lines after an intended change.
    if (const char* update = std::getenv("ORVAN_UPDATE_REVIEW"); update && update[0] == '1')
        std::ofstream(expected) << ReviewText(lines);
    EXPECT_EQ(ReviewText(lines), ReadFile(expected));
}

TEST(GameReview, RefusesAStartWithoutDiscs) {
    CheckedGame game;
    game.record.startBoard = std::string(64, '-');
    solver::EndgameSolver solver({1, 1});
    const auto review = ReviewGame(game, {}, solver);
    ASSERT_TRUE(std::holds_alternative<RecordError>(review));
    EXPECT_EQ(std::get<RecordError>(review).message, "Not a position: the board has no discs");
}

}  // namespace
}  // namespace orvan
