#include <gtest/gtest.h>

#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "game/rules.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using testing::GameFixture;

class Evaluation : public GameFixture {
protected:
    void Prepare(int evalMode) {
        g().evalMode = evalMode;
        BuildEmptyList(g());
    }
    int32_t PlayerReply() {
        PlayerReplyScore(g());
        return g().replyScore;
    }
    int32_t ComputerReply() {
        ComputerReplyScore(g());
        return g().replyScore;
    }
};

TEST_F(Evaluation, ReplyScoresOfTheOpening) {
    Start();
    Prepare(2);
    EXPECT_EQ(PlayerReply(), 20);
    EXPECT_EQ(ComputerReply(), 20);
    Prepare(3);
    EXPECT_EQ(PlayerReply(), 4);
    EXPECT_EQ(ComputerReply(), 4);

    SetBoard(
        "--------"
        "--------"
        "--------"
        "--XXX---"
        "---XO---"
        "--------"
        "--------"
        "--------");
    Prepare(2);
    EXPECT_EQ(PlayerReply(), 10);
    EXPECT_EQ(ComputerReply(), 32);
}

TEST_F(Evaluation, AdjacencyAddsNeighboursPlusOne) {
    Start();
    SetBoard(
        "OOO-----"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------");
    Prepare(2);
    // Computer discs on 11, 21, 31. Empty squares touching them: 12 (two: +3),
    // 22 (three: +4), 32 (two: +3), 41 and 42 (one each: +2 each).
    EXPECT_EQ(PlayerReply(), 3 + 4 + 3 + 2 + 2 - 30);  // corner 11 occupied, C-square 21 is C
    EXPECT_EQ(ComputerReply(), 0);
}

TEST_F(Evaluation, CornerTermsFollowCornersAndPhase) {
    Start();
    GameState& s = g();
    s.levelLimits[9] = 46;
    // The computer (O) on a2, the C-square of corner a1, and on h7, next to the
    // occupied corner h8; a1 itself varies.
    const auto board = [](char a1) {
        return std::string(1, a1) +
               "-------"
               "O-------"
               "--------"
               "--------"
               "--------"
               "--------"
               "-------O"
               "-------X";
    };
    const struct {
        int evalMode;
        char corner11;
        int32_t moveNumber;
        int32_t expected;  // the corner part only
    } cases[] = {
        {2, '-', 0, -30},                    // h7 next to the occupied corner h8
        {2, 'X', 0, -60},                    // both, whoever holds the corner
        {2, 'O', 60, -60},                   // adjacency phase: no level limit
        {3, 'X', 46, -16}, {3, 'X', 47, 0},  // mobility phase: only up to L9
        {3, '-', 40, -8},
    };
    for (auto c : cases) {
        SetBoard(board(c.corner11));
        s.moveNumber = c.moveNumber;
        s.evalMode = c.evalMode;
        s.emptyCount = 0;  // the corner term alone
        PlayerReplyScore(s);
        EXPECT_EQ(s.replyScore, c.expected)
            << c.evalMode << " " << c.corner11 << " " << c.moveNumber;
    }
}

TEST_F(Evaluation, MobilityCountsEachSquareOnceAndSkipsFilledOnes) {
    Start();
    SetBoard(
        "X-X-----"
        "O-O-----"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------");
    Prepare(3);
    g().moveNumber = 40;
    g().levelLimits[9] = 0;
    // Player discs on 11 and 31, computer discs on 12 and 32.
    GameState& s = g();
    s.emptyCount = 0;
    s.emptyList[++s.emptyCount] = 13;  // up over 12 to 11: the player can move
    s.emptyList[++s.emptyCount] = 22;  // runs over 12 and 32 end off the board or empty
    s.emptyList[++s.emptyCount] = 11;  // filled since the list was built: skipped
    EXPECT_EQ(PlayerReply(), 1);
}

TEST(Weights, PhasesOfTheTable) {
    GameState g{};
    SetInitialWeights(g);
    EXPECT_EQ(g.squareWeight[11], 30);
    EXPECT_EQ(g.squareWeight[21], -1);
    EXPECT_EQ(g.squareWeight[77], -10);
    EXPECT_EQ(g.squareWeight[13], 0);
    g.moveNumber = 39;
    ApplyEndgameWeights(g);
    EXPECT_EQ(g.squareWeight[11], 30);
    g.moveNumber = 40;
    ApplyEndgameWeights(g);
    int nonZero = 0;
    for (int cell = 0; cell < kCellCount; ++cell) nonZero += g.squareWeight[cell] != 0;
    EXPECT_EQ(nonZero, 4);
    EXPECT_EQ(g.squareWeight[88], 10);
}

}  // namespace
}  // namespace orvan
