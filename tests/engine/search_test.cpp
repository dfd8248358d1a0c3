#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "cli/analyze_line.h"
#include "commands/levels.h"
#include "engine/computer_turn.h"
#include "engine/ply_rules.h"
#include "engine/search.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

TEST(SearchDepth, PliesByLevelAndMoveNumber) {
    const struct {
        int32_t level;
        std::vector<std::pair<int32_t, int>> plies;  // move number, plies
    } cases[] = {
        {kAmateur,
         {{0, 5},
          {1, 6},
          {29, 6},
          {30, 7},
          {39, 7},
          {40, 8},
          {43, 8},
          {44, 9},
          {45, 9},
          {46, 10},
          {47, 14},
          {59, 14}}},
        {kExpert,
         {{0, 5}, {1, 6}, {2, 7}, {32, 7}, {33, 8}, {39, 8}, {40, 9}, {44, 9}, {45, 10}, {46, 15}}},
        {kMaster,
         {{0, 5}, {1, 6}, {2, 8}, {35, 8}, {36, 9}, {43, 9}, {44, 10}, {45, 10}, {46, 15}}},
        {kGrandMaster, {{0, 5}, {1, 6}, {2, 9}, {35, 9}, {36, 10}, {44, 10}, {45, 16}, {59, 16}}},
        {kFun2, {{0, 5}, {47, 5}, {48, 16}}},
    };
    for (const auto& c : cases) {
        GameState g{};
        SetLevelLimits(g, *FindLevel(c.level));
        for (auto [moveNumber, plies] : c.plies) {
            g.moveNumber = moveNumber;
            EXPECT_EQ(PlyCount(g), plies) << "level " << c.level << " move " << moveNumber;
        }
    }
    // Fun1 keeps the other limits: after Master, flipped discs count from 46.
    GameState g{};
    SetLevelLimits(g, *FindLevel(kMaster));
    SetLevelLimits(g, *FindLevel(kFun1));
    EXPECT_EQ(g.levelLimits[1], 70);
    EXPECT_EQ(g.levelLimits[9], 45);
    for (int32_t moveNumber : {0, 30, 59}) {
        g.moveNumber = moveNumber;
        EXPECT_EQ(PlyCount(g), 5);
    }
}

// A pass at the last ply makes the next ply the last. Where the limits never
// fall, that ply is the last by its own row anyway; only Fun1's can fall.
TEST(SearchDepth, TheLastPlyIsFollowedByALastPlyAtEveryLevelButFun1) {
    for (const Level& level : kLevels) {
        GameState g{};
        SetLevelLimits(g, level);
        bool falls = false;
        for (g.moveNumber = -1; g.moveNumber <= 70; ++g.moveNumber)
            for (int ply = 5; ply < kMaxPly; ++ply)
                falls = falls || (IsLastPly(g, ply) && !IsLastPly(g, ply + 1));
        EXPECT_EQ(falls, level.number == kFun1) << "level " << level.number;
    }
}

// Board rows a1..h1 first; the computer plays X.
std::string Analyze(const std::string& line) {
    auto g = std::make_unique<GameState>();
    return AnalyzeLineOutput(*g, line);
}

std::string WithoutNodes(const std::string& out) { return out.substr(0, out.rfind(' ')); }

TEST(Search, PassesInsideTheSearch) {
    // The computer's only move (c1) takes the player's last disc: the player
    // passes at ply 2 (hint column 1, row -1), then the computer cannot move at
    // ply 3 and its pass scores -150 below move 30, 0 from move 30 on.
    const std::string board = "XO" + std::string(62, '-');
    const std::string limits = " limits=70,70,70,70,70,70,70,70,70,70,70";
    EXPECT_EQ(WithoutNodes(Analyze(board + " X move=29" + limits)), "31 -150 1 -1");
    EXPECT_EQ(WithoutNodes(Analyze(board + " X move=30" + limits)), "31 0 1 -1");
}

TEST(Search, NoLegalMoveLeavesBestSquareZeroAndAdvancesProgressPerEntry) {
    RecordingScreen screen;
    auto g = std::make_unique<GameState>();
    const auto parsed = ParseAnalyzeLine("OO" + std::string(62, '-') + " X");
    const auto& request = std::get<AnalyzeRequest>(parsed);
    std::copy(std::begin(request.board), std::end(request.board), g->board);
    g->moveNumber = 10;
    SetLevelLimits(*g, *FindLevel(kAmateur));
    g->rootBest = kRootStart;
    g->evalMode = 2;
    g->emptyCount = 0;
    for (int cell = 11; cell <= 88; ++cell)
        if (IsPlayingCell(cell) && g->board[cell] == kEmpty) g->emptyList[++g->emptyCount] = cell;
    SearchRoot(*g, screen);
    EXPECT_EQ(g->bestSquare, 0);
    EXPECT_EQ(g->thinkProgress, 5 * 62);
    ASSERT_EQ(screen.progress().size(), 62u);
    EXPECT_EQ(screen.progress().front(), 5);
    EXPECT_EQ(screen.progress().back(), 310);
}

TEST(Search, BoardIsUnchangedAndResultIsRepeatable) {
    const std::string line =
        "---------------------------XO------OX--------------------------- X level=7";
    const std::string first = Analyze(line);
    EXPECT_EQ(first, Analyze(line));
    EXPECT_EQ(first.substr(0, 3), "35 ");  // four equal moves: the first in list order
}

// Fun1 started from the settings file keeps L2..L11 at 0, so only its fifth
// ply is last by the limits. Here some lines leave the computer without a move
// at ply 5: it passes, and the ply after that pass is the last. Ply k records
// its maximum in bestReply[k - 1], so no entry from ply 7 on may be written.
TEST(Search, Fun1PassAtTheFifthPlyEndsTheSearchAtTheSixth) {
    const std::string board =
        "--------"
        "--------"
        "--------"
        "--XXX---"
        "--XXO---"
        "--XOOO--"
        "---OOO--"
        "---OX---";
    const auto parsed = ParseAnalyzeLine(board + " X level=8");
    const auto& request = std::get<AnalyzeRequest>(parsed);
    ASSERT_EQ(request.moveNumber, 11);
    ASSERT_EQ(request.levelLimits[2], 0);

    auto g = std::make_unique<GameState>();
    SetUpAnalysis(*g, request);
    g->searchKind = SearchKind::Reference;
    constexpr int32_t kUnwritten = 12345;
    std::fill(std::begin(g->bestReply), std::end(g->bestReply), kUnwritten);
    NullScreen screen;
    ThinkComputerMove(*g, screen);
    EXPECT_NE(g->bestReply[5], kUnwritten) << "the fixture no longer passes at ply 5";
    for (int ply = 7; ply <= kMaxPly; ++ply)
        EXPECT_EQ(g->bestReply[ply - 1], kUnwritten) << "ply " << ply << " visited";

    // The fast search agrees. Searching on after the pass took it from about
    // two thousand probes to over a hundred million on this board.
    auto fast = std::make_unique<GameState>();
    const SearchResult r = Analyze(*fast, request);
    EXPECT_EQ(r.bestSquare, g->bestSquare);
    EXPECT_EQ(r.value, g->rootBest);
    EXPECT_EQ(r.hintColumn, g->hintColumn);
    EXPECT_EQ(r.hintRow, g->hintRow);
    EXPECT_LT(r.nodes, 100000);
}

}  // namespace
}  // namespace orvan
