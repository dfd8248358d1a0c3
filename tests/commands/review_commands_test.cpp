// The window's review of the line of play: the line it reviews, the marks of
// the graph, the positions its rows show and play from, and a review that
// reports its progress and can be cancelled.
#include "commands/review_commands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "commands/game.h"
#include "game/board_text.h"
#include "game/history.h"
#include "game/rules.h"
#include "solver/position.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

class ReviewedGame : public testing::GameFixture {
protected:
    void Play(int moves) { PlayFirstLegalSquares(moves); }
    // The board before turn `turn` of the line, replayed on the solver's board.
    static std::string BoardBefore(const CheckedGame& line, size_t turn) {
        auto p = std::get<solver::Position>(
            solver::PositionOfText(line.record.startBoard, line.record.toMove == Colour::Black));
        Colour side = line.record.toMove;
        for (size_t i = 0; i < turn; ++i) {
            const Turn& t = line.turns[i];
            p = t.square == kPass ? p.Pass() : p.Play(CellToSquare(t.square));
            side = Other(t.colour);
        }
        return solver::TextOfPosition(p, side == Colour::Black);
    }
    std::string Shown() {
        return BoardText(g().board, {g().playerImage == kImageBlack ? kPlayer : kComputer});
    }
};

TEST(ReviewMarks, ThePersonsThreeCostliestMovesFirstEarlierOnATie) {
    std::vector<ReviewLine> lines(8);
    const int losses[] = {0, 5, 2, 9, 4, 4, 0, 7};  // black on even turns
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].side = i % 2 == 0 ? Colour::Black : Colour::White;
        lines[i].loss = losses[i];
        lines[i].value = static_cast<int32_t>(i);
    }
    EXPECT_EQ(WorstTurns(lines, Colour::Black), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(WorstTurns(lines, Colour::White), (std::vector<int32_t>{3, 7, 1}));
    EXPECT_EQ(WorstTurns(lines, Colour::White, 1), (std::vector<int32_t>{3}));
    EXPECT_EQ(ValueFor(lines[3], Colour::White), 3);
    EXPECT_EQ(ValueFor(lines[3], Colour::Black), -3);
}

TEST_F(ReviewedGame, ARowShowsThePositionBeforeItsMove) {
    Start();
    EXPECT_FALSE(LineOfPlay(*game));  // nothing played yet
    Play(6);
    const auto line = LineOfPlay(*game);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->turns.size(), 12u);
    for (size_t turn = 1; turn < line->turns.size(); ++turn) {
        game->ShowTurnPosition(line->turns, static_cast<int32_t>(turn));
        EXPECT_EQ(Shown(), BoardBefore(*line, turn)) << turn;
        EXPECT_EQ(g().moveNumber, static_cast<int32_t>(turn));
    }
    // The start of a New game is not kept: its row shows the first position kept.
    game->ShowTurnPosition(line->turns, 0);
    EXPECT_EQ(g().moveNumber, 1);
    EXPECT_EQ(Shown(), BoardBefore(*line, 1));
    // Showing changes nothing of the line.
    EXPECT_EQ(LineOfPlay(*game)->turns.size(), line->turns.size());
}

TEST_F(ReviewedGame, PlayFromHereGivesThePersonTheSideToMove) {
    Start();
    Play(8);
    const auto line = LineOfPlay(*game);
    ASSERT_TRUE(line);
    for (const size_t turn : {size_t{0}, size_t{5}, size_t{6}}) {
        const Colour side = line->turns[turn].colour;
        game->PlayFromTurn(line->record, line->turns, static_cast<int32_t>(turn));
        EXPECT_EQ(PersonColour(*game), side) << turn;
        EXPECT_TRUE(game->PersonToMove()) << turn;
        EXPECT_EQ(Shown(), BoardBefore(*line, turn)) << turn;
        EXPECT_EQ(screen.caption(Control::lblover).find_first_not_of(' '), std::string::npos);
        // The new line starts there, with no move yet.
        const auto from = LineOfPlay(*game);
        EXPECT_FALSE(from) << turn;
    }
    // And play goes on from it: the person moves, the computer answers.
    Play(1);
    const auto after = LineOfPlay(*game);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->turns.size(), 2u);
    EXPECT_EQ(after->record.startBoard, BoardBefore(*line, 6));
}

TEST_F(ReviewedGame, AReviewTellsItsProgressAndStopsWhenCancelled) {
    Start();
    Play(5);
    const auto line = LineOfPlay(*game);
    ASSERT_TRUE(line);
    solver::EndgameSolver solver({1, 1});
    std::vector<int> done;
    ReviewControl control;
    control.progress = [&](int d, int total) {
        EXPECT_EQ(total, static_cast<int>(line->turns.size()) + 1);
        done.push_back(d);
    };
    const auto review = ReviewGame(*line, {}, solver, control);
    ASSERT_TRUE((std::holds_alternative<std::vector<ReviewLine>>(review)));
    ASSERT_EQ(done.size(), line->turns.size() + 1);
    for (size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], static_cast<int>(i + 1));

    std::atomic<bool> cancel{false};
    control.cancel = &cancel;
    control.progress = [&](int d, int) {
        if (d == 3) cancel = true;
    };
    const auto cancelled = ReviewGame(*line, {}, solver, control);
    ASSERT_TRUE(std::holds_alternative<RecordError>(cancelled));
    EXPECT_EQ(std::get<RecordError>(cancelled).message, kReviewCancelled);
}

}  // namespace
}  // namespace orvan
