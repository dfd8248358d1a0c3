#include <gtest/gtest.h>

#include <vector>

#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "game/rules.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

std::vector<int> EmptyListOf(const GameState& g) {
    return std::vector<int>(g.emptyList + 1, g.emptyList + 1 + g.emptyCount);
}

class MoveLists : public GameFixture {};

TEST_F(MoveLists, EmptyListOrderChangesAfterMoveForty) {
    Start();
    SetBoard(  // filled squares are left out in both orders: h8 as well as the centre
        "--------"
        "--------"
        "--------"
        "---OX---"
        "---XO---"
        "--------"
        "--------"
        "-------O");
    g().moveNumber = 40;
    BuildEmptyList(g());
    std::vector<int> list = EmptyListOf(g());
    ASSERT_EQ(list.size(), 59u);
    EXPECT_EQ((std::vector<int>(list.begin(), list.begin() + 4)),
              (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(list.back(), 87);

    g().moveNumber = 41;
    BuildEmptyList(g());
    list = EmptyListOf(g());
    ASSERT_EQ(list.size(), 59u);
    EXPECT_EQ((std::vector<int>(list.begin(), list.begin() + 4)),
              (std::vector<int>{81, 18, 11, 86}));
    EXPECT_EQ(list.back(), 22);
}

TEST(EndgameOrder, HoldsEverySquareButTheCentreOnce) {
    std::vector<int> seen(100, 0);
    for (int s : kEndgameOrder) ++seen[s];
    for (int cell = 0; cell < 100; ++cell) {
        const bool centre = cell == 44 || cell == 45 || cell == 54 || cell == 55;
        EXPECT_EQ(seen[cell], IsPlayingCell(cell) && !centre ? 1 : 0) << cell;
    }
}

// The ordering probes of the opening move c4 (34) for the player, and d3 (43)
// for the computer's reply position, at move 19 and 20.
TEST_F(MoveLists, FlipTermAppliesBelowMoveTwenty) {
    Start();
    GameState& s = g();
    s.evalMode = 2;
    BuildEmptyList(s);
    int32_t scores[2][2];
    for (int phase = 0; phase < 2; ++phase) {
        s.moveNumber = phase == 0 ? 19 : 20;
        s.probeSquare = 34;
        ProbePlayerMove(s);
        scores[phase][0] = OnePlyProbe(s, kPlayer);
        s.probeSquare = 34;
        ProbePlayerMove(s);
        s.probeBest = kNoScore;
        scores[phase][1] = TwoPlyProbe(s, kPlayer);
    }
    // One-ply: weight 0 - 32 + 10 (reply scores after c4), minus one flip at 19.
    EXPECT_EQ(scores[1][0], -22);
    EXPECT_EQ(scores[0][0], -23);
    // Two-ply: every reply of the computer flips one disc too, so the two terms cancel.
    EXPECT_EQ(scores[0][1], scores[1][1]);
    // The board is left as it was.
    GameState fresh{};
    ResetBoard(fresh, false);
    EXPECT_TRUE(std::equal(std::begin(s.board), std::end(s.board), fresh.board));
}

TEST_F(MoveLists, MoveWithoutReplyScoresItsOwnValue) {
    Start();
    // Player on 21, computer on 31: the player's move on 41 takes the last
    // computer disc, so no reply exists, r counts 0 and the score is a.
    SetBoard("-XO-----" + std::string(56, '-'));
    GameState& s = g();
    s.evalMode = 2;
    s.moveNumber = 25;
    BuildEmptyList(s);
    s.probeSquare = 41;
    ProbePlayerMove(s);
    ASSERT_EQ(s.flipCount, 2);
    s.probeBest = kNoScore;
    const int32_t score = TwoPlyProbe(s, kPlayer);
    EXPECT_EQ(s.board[41], kEmpty);
    const int32_t flips[] = {31};
    ApplyMove(s, 41, flips, 1, kPlayer);
    ComputerReplyScore(s);
    EXPECT_EQ(score, s.squareWeight[41] - s.replyScore);
    EXPECT_EQ(s.probeBest, score);
}

TEST(Sorting, StableDescendingAndPrePassOnTinyLists) {
    GameState g{};
    const int32_t scores[] = {5, 7, 5, 9, 7};
    for (int i = 0; i < 5; ++i) {
        g.candidateSquare[2][i + 1] = 11 + i;
        g.candidateScore[2][i + 1] = scores[i];
    }
    g.candidateCount[2] = 5;
    SortCandidates(g, 2);
    const int expectedSquares[] = {14, 12, 15, 11, 13};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.candidateSquare[2][i + 1], expectedSquares[i]) << i;

    for (int count : {0, 1}) {
        g.candidateCount[6] = count;
        g.candidateSquare[6][1] = 77;
        g.candidateScore[6][1] = 3;
        PartitionPrePass(g, 6);
        EXPECT_EQ(g.candidateSquare[6][1], 77);
    }
}

TEST(Sorting, PrePassDecidesTheOrderOfEqualScoresAtPlySix) {
    GameState g{};
    // Scores 1, 2, 1 on squares 11, 12, 13: the pre-pass leaves 12, 13, 11;
    // sorting alone would give 12, 11, 13.
    const int32_t scores[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        g.candidateSquare[6][i + 1] = 11 + i;
        g.candidateScore[6][i + 1] = scores[i];
    }
    g.candidateCount[6] = 3;
    PartitionPrePass(g, 6);
    SortCandidates(g, 6);
    EXPECT_EQ(g.candidateSquare[6][1], 12);
    EXPECT_EQ(g.candidateSquare[6][2], 13);
    EXPECT_EQ(g.candidateSquare[6][3], 11);
}

}  // namespace
}  // namespace orvan
