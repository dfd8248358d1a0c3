// The fast search against the straightforward one: on every position tried
// both must leave the same move, flips, value, predicted reply and progress
// bar calls. A modest set runs always; ORVAN_LONG_TESTS=1 adds whole games at
// every level and many more random positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/analyze_line.h"
#include "commands/game.h"
#include "commands/levels.h"
#include "commands/recording_screen.h"
#include "engine/bitboard.h"
#include "engine/computer_turn.h"
#include "engine/evaluation.h"
#include "game/board_text.h"
#include "game/rules.h"
#include "tests/test_support.h"

namespace orvan {
namespace {

using testing::LongRun;

using ProgressLog = RecordingScreen;  // only its progress calls are compared

// What a search returns, and what else it leaves behind that anything reads.
struct SearchTrace {
    int32_t bestSquare, rootBest, hintColumn, hintRow;
    std::vector<int32_t> bestFlips;  // sorted: the order carries no meaning
    int32_t predictedColumn, predictedRow, thinkProgress;
    std::vector<int> progress;
    std::array<int32_t, kCellCount> board, weights;
    bool operator==(const SearchTrace&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SearchTrace& r) {
    os << "best " << r.bestSquare << " value " << r.rootBest << " hint " << r.hintColumn << ","
       << r.hintRow << " predicted " << r.predictedColumn << "," << r.predictedRow << " flips";
    for (const int32_t f : r.bestFlips) os << " " << f;
    return os << " progress " << r.thinkProgress << " (" << r.progress.size() << " calls)";
}

SearchTrace TraceOf(const SearchResult& found, const GameState& g, const ProgressLog& screen) {
    SearchTrace r{found.bestSquare,
                  found.value,
                  found.hintColumn,
                  found.hintRow,
                  std::vector<int32_t>(found.flips, found.flips + found.flipCount),
                  g.predictedReplyColumn,
                  g.predictedReplyRow,
                  g.thinkProgress,
                  screen.progress(),
                  {},
                  {}};
    std::sort(r.bestFlips.begin(), r.bestFlips.end());
    std::copy(std::begin(g.board), std::end(g.board), r.board.begin());
    std::copy(std::begin(g.squareWeight), std::end(g.squareWeight), r.weights.begin());
    return r;
}

SearchTrace Think(const GameState& start, bool reference) {
    auto g = std::make_unique<GameState>(start);
    g->searchKind = reference ? SearchKind::Reference : SearchKind::Fast;
    ProgressLog screen;
    const SearchResult found = ThinkComputerMove(*g, screen);
    // The record holds the same as the returned value.
    EXPECT_EQ(found.bestSquare, g->bestSquare);
    EXPECT_EQ(found.value, g->rootBest);
    return TraceOf(found, *g, screen);
}

// The position as an `orvan-engine analyze` line (the computer plays X), to
// replay a disagreement.
std::string Describe(const GameState& g) {
    std::string line = BoardText(g.board, kComputerBlack);
    line += " X move=" + std::to_string(g.moveNumber) + " limits=";
    for (int i = 1; i <= kLevelLimitCount; ++i)
        line += std::to_string(g.levelLimits[i]) + (i < kLevelLimitCount ? "," : "");
    return line;
}

// Both searches on copies of a turn's starting state; true when they agree.
bool SearchesAgree(const GameState& start) {
    const SearchTrace reference = Think(start, true);
    const SearchTrace fast = Think(start, false);
    EXPECT_EQ(fast, reference) << Describe(start);
    return fast == reference;
}

enum class Weights { kInitial, kZero, kRandom };

struct Position {
    int32_t board[kCellCount];
};

// The state a computer turn starts from: the position, the counts, the move
// number, the limits and the weights; the predicted reply left from earlier.
std::unique_ptr<GameState> TurnInput(const Position& p, int32_t moveNumber,
                                     const int32_t (&limits)[kLevelLimitCount + 1], Weights weights,
                                     Lcg& random) {
    auto g = std::make_unique<GameState>();
    std::copy(std::begin(p.board), std::end(p.board), g->board);
    for (int cell = 0; cell < kCellCount; ++cell) {
        g->computerDiscs += g->board[cell] == kComputer;
        g->playerDiscs += g->board[cell] == kPlayer;
    }
    g->moveNumber = moveNumber;
    std::copy(std::begin(limits), std::end(limits), g->levelLimits);
    if (weights == Weights::kInitial) SetInitialWeights(*g);
    if (weights == Weights::kRandom)
        for (int column = 1; column <= 8; ++column)
            for (int row = 1; row <= 8; ++row)
                g->squareWeight[CellOf(column, row)] = random.Below(61) - 30;
    g->predictedReplyColumn = random.Below(9);
    g->predictedReplyRow = random.Below(9);
    SetEvalMode(*g);
    return g;
}

void LevelLimits(int32_t level, int32_t (&limits)[kLevelLimitCount + 1]) {
    GameState g{};
    SetLevelLimits(g, *FindLevel(level));
    std::copy(std::begin(g.levelLimits), std::end(g.levelLimits), limits);
}

Position StartPosition() {
    GameState g{};
    ResetBoard(g, false);
    Position p;
    std::copy(std::begin(g.board), std::end(g.board), p.board);
    return p;
}

Position Swapped(const Position& p) {
    Position s = p;
    for (int32_t& code : s.board)
        if (code == kComputer || code == kPlayer) code = Opponent(code);
    return s;
}

int Discs(const Position& p) {
    return static_cast<int>(std::count_if(std::begin(p.board), std::end(p.board), [](int32_t c) {
        return c == kComputer || c == kPlayer;
    }));
}

// Plays `moves` random legal moves from the start, passing when a side cannot
// move; stops early when neither can.
Position RandomPlay(int moves, Lcg& random) {
    GameState g{};
    ResetBoard(g, false);
    int32_t side = kPlayer;
    for (int played = 0, passes = 0; played < moves && passes < 2;) {
        int32_t legal[64];
        const int count = CollectLegalSquares(g, side, legal);
        if (count == 0) {
            ++passes;
        } else {
            passes = 0;
            g.probeSquare = legal[random.Below(count)];
            ProbeMove(g, side);
            g.board[g.probeSquare] = side;
            for (int i = 1; i < g.flipCount; ++i) g.board[g.flipList[i]] = side;
            ++played;
        }
        side = Opponent(side);
    }
    Position p;
    std::copy(std::begin(g.board), std::end(g.board), p.board);
    return p;
}

// A set-up board: a few discs anywhere, the centre included.
// A board written as text, the computer on X.
Position FromText(std::string_view rows) {
    Position p;
    const char* error = ReadBoardText(rows, kComputerBlack, p.board);
    EXPECT_EQ(error, nullptr) << error;
    return p;
}

Position SparseBoard(int discs, Lcg& random) {
    Position p = StartPosition();
    for (int cell = 0; cell < kCellCount; ++cell)
        if (IsPlayingCell(cell)) p.board[cell] = kEmpty;
    for (int i = 0; i < discs; ++i)
        p.board[CellOf(random.Below(8) + 1, random.Below(8) + 1)] = random.Below(2) + 1;
    return p;
}

// The fast search's flips from line tables against flips walked as rays, and
// both against the rules' own probe, on boards from full to half empty.
TEST(SearchAgreement, FlipsFromLinesAndRays) {
    Lcg random(17);
    for (int i = 0; i < 20000; ++i) {
        bits::Bits own = 0;
        bits::Bits other = 0;
        const int empties = 1 + random.Below(i % 2 == 0 ? 4 : 32);
        for (int b = 0; b < 64; ++b) (random.Below(2) == 0 ? own : other) |= bits::Bits{1} << b;
        for (int k = 0; k < empties; ++k) {
            const bits::Bits hole = bits::Bits{1} << random.Below(64);
            own &= ~hole;
            other &= ~hole;
        }
        const int square = std::countr_zero(~(own | other));
        const bits::Bits rays = bits::Flips(square, own, other);
        ASSERT_EQ(bits::FlipsNearFull(square, own, other), rays) << i;
        if ((own | other) == ~(bits::Bits{1} << square)) {
            ASSERT_EQ(bits::FlipCountOnFullBoard(square, own), std::popcount(rays)) << i;
        }
        if (i % 8 == 0) {  // the probe of the rules, on the cell board
            GameState g{};
            ResetBoard(g, false);
            for (int b = 0; b < 64; ++b) {
                const int cell = bits::CellOfBit(b);
                g.board[cell] = (own >> b & 1) ? kComputer : (other >> b & 1) ? kPlayer : kEmpty;
            }
            g.probeSquare = bits::CellOfBit(square);
            ProbeComputerMove(g);
            bits::Bits probed = 0;
            for (int f = 1; f < g.flipCount; ++f) probed |= bits::BitOf(g.flipList[f]);
            ASSERT_EQ(probed, rays) << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Positions with the level tables.

TEST(SearchAgreement, FirstMovesAtEveryLevel) {
    Lcg random(7);
    const Position start = StartPosition();
    for (const Level& level : kLevels) {
        int32_t limits[kLevelLimitCount + 1];
        LevelLimits(level.number, limits);
        // The computer opens (Switch colors) or answers each of the player's
        // four openings.
        EXPECT_TRUE(
            SearchesAgree(*TurnInput(Swapped(start), 0, limits, Weights::kInitial, random)));
        for (const int opening : {34, 43, 56, 65}) {
            GameState g{};
            std::copy(std::begin(start.board), std::end(start.board), g.board);
            g.probeSquare = opening;
            ProbePlayerMove(g);
            Position p = start;
            p.board[opening] = kPlayer;
            for (int i = 1; i < g.flipCount; ++i) p.board[g.flipList[i]] = kPlayer;
            EXPECT_TRUE(SearchesAgree(*TurnInput(p, 1, limits, Weights::kInitial, random)))
                << "level " << level.number << " opening " << opening;
        }
    }
}

// Random-play positions at the move numbers where each level's search stays
// small enough for every build; the long run takes every move number.
TEST(SearchAgreement, RandomPlayAtEveryLevel) {
    struct Band {
        int32_t level;
        std::vector<int> moves;
    };
    // By hand: where a level's search stays small; every level has its band.
    std::vector<Band> bands = {{kFun1, {3, 12, 25, 38, 44, 52, 58}},
                               {kFun2, {5, 20, 46, 49, 55}},
                               {kAmateur, {2, 9, 31, 41, 48, 55, 59}},
                               {kExpert, {3, 35, 50, 57}},
                               {kMaster, {4, 47, 53, 58}},
                               {kGrandMaster, {2, 3, 52, 56, 59}}};
    for (const Level& level : kLevels)
        ASSERT_TRUE(std::any_of(bands.begin(), bands.end(),
                                [&](const Band& b) { return b.level == level.number; }))
            << "level " << level.number << " has no band of move numbers";
    if (LongRun())
        for (Band& band : bands) band.moves.clear();
    Lcg random(2024);
    for (const Band& band : bands) {
        int32_t limits[kLevelLimitCount + 1];
        LevelLimits(band.level, limits);
        std::vector<int> moves = band.moves;
        if (moves.empty())
            for (int m = 1; m <= 59; ++m) moves.push_back(m);
        // The straightforward search needs seconds for some Grand Master turns.
        const int games = !LongRun() ? 1 : band.level == kGrandMaster ? 2 : 6;
        for (int game = 0; game < games; ++game) {
            for (const int m : moves) {
                Position p = RandomPlay(m, random);
                if (random.Below(2) == 1) p = Swapped(p);
                const int32_t moveNumber = Discs(p) - 4;
                const Weights weights =
                    moveNumber >= 40 || random.Below(4) > 0 ? Weights::kInitial : Weights::kZero;
                EXPECT_TRUE(SearchesAgree(*TurnInput(p, moveNumber, limits, weights, random)))
                    << "level " << band.level << " move " << moveNumber;
            }
        }
    }
}

// The last moves: few empty squares, passes down to the sixteenth ply, a
// full-width count of flips.
TEST(SearchAgreement, NearFullBoards) {
    Lcg random(99);
    const int positions = LongRun() ? 600 : 60;
    for (int i = 0; i < positions; ++i) {
        const Position p = RandomPlay(50 + random.Below(10), random);
        const int32_t level = kLevels[random.Below(6)].number;
        int32_t limits[kLevelLimitCount + 1];
        LevelLimits(level, limits);
        EXPECT_TRUE(SearchesAgree(*TurnInput(random.Below(2) ? Swapped(p) : p, Discs(p) - 4, limits,
                                             random.Below(3) ? Weights::kInitial : Weights::kRandom,
                                             random)))
            << "level " << level;
    }
}

// ---------------------------------------------------------------------------
// Explicit limits: every ply can be the last, evaluate or not, in any mix.

// Limits that put the move number on either side of each, so that plies turn
// last, evaluated or flip-counting independently; `depth` bounds the plies.
void RandomLimits(int32_t moveNumber, int depth, Lcg& random,
                  int32_t (&limits)[kLevelLimitCount + 1]) {
    limits[0] = 0;
    for (int i = 1; i <= kLevelLimitCount; ++i)
        limits[i] = moveNumber + (random.Below(2) == 0 ? -1 - random.Below(3) : random.Below(3));
    // Ply depth + 1 is never reached: ply `depth` is last (when depth < 16).
    if (depth < kMaxPly && depth >= 5) limits[depth - 4] = moveNumber + random.Below(3);
}

TEST(SearchAgreement, RandomPositionsWithExplicitLimits) {
    Lcg random(31337);
    const int positions = LongRun() ? 3000 : 100;
    for (int i = 0; i < positions; ++i) {
        const int played = 1 + random.Below(58);
        const Position p = RandomPlay(played, random);
        const int32_t moveNumber = Discs(p) - 4;
        // Deep searches only where few squares are left.
        const int depth = moveNumber >= 48 ? kMaxPly : 5 + random.Below(moveNumber >= 30 ? 4 : 3);
        int32_t limits[kLevelLimitCount + 1];
        RandomLimits(moveNumber, depth, random, limits);
        const Weights weights = static_cast<Weights>(random.Below(3));
        EXPECT_TRUE(SearchesAgree(
            *TurnInput(random.Below(2) ? Swapped(p) : p, moveNumber, limits, weights, random)));
    }
}

// The middle game with an evaluated last ply from the seventh on, where the
// reply score decides among the last moves.
TEST(SearchAgreement, EvaluatedLastPlies) {
    Lcg random(777);
    const int positions = LongRun() ? 1500 : 50;
    for (int i = 0; i < positions; ++i) {
        const Position p = RandomPlay(3 + random.Below(LongRun() ? 40 : 16), random);
        const int32_t moveNumber = Discs(p) - 4;
        const int depth = 7 + (LongRun() && moveNumber >= 25 ? random.Below(2) : 0);
        int32_t limits[kLevelLimitCount + 1];
        RandomLimits(moveNumber, depth, random, limits);
        limits[depth - 3] = moveNumber + random.Below(2);              // the last ply is evaluated
        if (random.Below(2) == 0) limits[depth - 4] = moveNumber - 1;  // and the one above not
        EXPECT_TRUE(SearchesAgree(*TurnInput(random.Below(2) ? Swapped(p) : p, moveNumber, limits,
                                             Weights::kInitial, random)));
    }
}

// Nearly full boards held mostly by one side: few moves and many passes, so
// that the plies from the twelfth on meet one, two or three empty squares.
TEST(SearchAgreement, LopsidedEndgames) {
    Lcg random(1234);
    const int positions = LongRun() ? 5000 : 160;
    for (int i = 0; i < positions; ++i) {
        Position p = StartPosition();
        const int32_t majority = random.Below(2) + 1;
        const int share = 75 + random.Below(20);  // percent of discs for the majority
        for (int cell = 0; cell < kCellCount; ++cell)
            if (IsPlayingCell(cell))
                p.board[cell] = random.Below(100) < share ? majority : Opponent(majority);
        const int empties = 6 + random.Below(12);
        for (int k = 0; k < empties; ++k)
            p.board[CellOf(random.Below(8) + 1, random.Below(8) + 1)] = kEmpty;
        const int32_t moveNumber = Discs(p) - 4;
        int32_t limits[kLevelLimitCount + 1];
        if (random.Below(2) == 0)
            LevelLimits(kLevels[random.Below(6)].number, limits);
        else
            RandomLimits(moveNumber, 12 + random.Below(5), random, limits);
        EXPECT_TRUE(SearchesAgree(
            *TurnInput(p, moveNumber, limits, static_cast<Weights>(random.Below(3)), random)));
    }
}

// Set-up boards: few discs, empty centre squares, any move number, so that
// sides pass at every ply and the list of empty squares leaves squares out.
TEST(SearchAgreement, SparseSetUpBoards) {
    Lcg random(4242);
    const int positions = LongRun() ? 3000 : 150;
    for (int i = 0; i < positions; ++i) {
        const Position p = SparseBoard(1 + random.Below(9), random);
        const int32_t moveNumber = random.Below(80) - 10;
        int32_t limits[kLevelLimitCount + 1];
        if (random.Below(2) == 0)
            LevelLimits(kLevels[random.Below(6)].number, limits);
        else
            RandomLimits(moveNumber, 5 + random.Below(12), random, limits);
        const Weights weights = static_cast<Weights>(random.Below(3));
        EXPECT_TRUE(SearchesAgree(*TurnInput(p, moveNumber, limits, weights, random)));
    }
}

// Positions where the computer, or the player at ply 2, has no move at all.
TEST(SearchAgreement, ForcedPasses) {
    Lcg random(5);
    int32_t limits[kLevelLimitCount + 1];
    LevelLimits(kGrandMaster, limits);
    // The computer (X) holds no disc that can close a line: it passes at the root.
    Position p = FromText(
        "X-------"
        "--------"
        "--------"
        "---O----"
        "---O----"
        "--------"
        "--------"
        "--------");
    const SearchTrace none = Think(*TurnInput(p, 50, limits, Weights::kInitial, random), false);
    EXPECT_EQ(none.bestSquare, 0);
    EXPECT_EQ(none.thinkProgress, 5 * 59);  // every entry of the list: 60 squares but 11
    EXPECT_TRUE(SearchesAgree(*TurnInput(p, 50, limits, Weights::kInitial, random)));
    EXPECT_TRUE(SearchesAgree(*TurnInput(p, 12, limits, Weights::kInitial, random)));
    // One computer move wipes out the player: every later ply passes.
    p = FromText(
        "--------"
        "--------"
        "--------"
        "---X----"
        "---O----"
        "--------"
        "--------"
        "--------");
    for (const int32_t moveNumber : {3, 25, 35, 45, 60}) {
        const SearchTrace r =
            Think(*TurnInput(p, moveNumber, limits, Weights::kInitial, random), false);
        EXPECT_EQ(r.bestSquare, 46);
        EXPECT_EQ(r.hintColumn, 1);
        EXPECT_EQ(r.hintRow, -1);
        EXPECT_TRUE(SearchesAgree(*TurnInput(p, moveNumber, limits, Weights::kInitial, random)));
    }
}

// ---------------------------------------------------------------------------
// Fun1: L1 = 70 with L2..L11 kept from the level before it (0 when the run
// starts with Fun1), so its limits fall after L1 and only the pass at the last
// ply carries the search further: one ply, which is then the last.

// Whether some line of four plies (moves or passes) leaves the computer
// without a move at ply 5 while the player has one there.
bool PassesAtTheFifthPly(GameState& g, int ply = 1) {
    const int32_t side = ply % 2 == 1 ? kComputer : kPlayer;
    int32_t legal[64];
    const int count = CollectLegalSquares(g, side, legal);
    if (ply == 5) return count == 0 && CollectLegalSquares(g, kPlayer, legal) > 0;
    if (count == 0) return PassesAtTheFifthPly(g, ply + 1);
    int32_t saved[kCellCount];
    std::copy(std::begin(g.board), std::end(g.board), saved);
    for (int i = 0; i < count; ++i) {
        g.probeSquare = legal[i];
        ProbeMove(g, side);
        g.board[legal[i]] = side;
        for (int f = 1; f < g.flipCount; ++f) g.board[g.flipList[f]] = side;
        const bool found = PassesAtTheFifthPly(g, ply + 1);
        std::copy(std::begin(saved), std::end(saved), g.board);
        if (found) return true;
    }
    return false;
}

// The limits of Fun1 chosen after `before` (0: Fun1 from the settings file).
void Fun1Limits(int32_t before, int32_t (&limits)[kLevelLimitCount + 1]) {
    GameState g{};
    if (before != 0) SetLevelLimits(g, *FindLevel(before));
    SetLevelLimits(g, *FindLevel(kFun1));
    std::copy(std::begin(g.levelLimits), std::end(g.levelLimits), limits);
}

TEST(SearchAgreement, Fun1PassesAtTheFifthPly) {
    Lcg random(58);
    const int wanted = LongRun() ? 60 : 8;  // positions per way of starting Fun1
    std::vector<int32_t> befores = {0};     // started from the settings file
    for (const Level& level : kLevels)
        if (level.number != kFun1) befores.push_back(level.number);
    for (const int32_t before : befores) {
        int32_t limits[kLevelLimitCount + 1];
        Fun1Limits(before, limits);
        int found = 0;
        for (int tries = 0; tries < 40 * wanted && found < wanted; ++tries) {
            // Lopsided boards run out of moves most often.
            Position p = RandomPlay(4 + random.Below(52), random);
            if (random.Below(2) == 1) p = Swapped(p);
            auto g = TurnInput(p, Discs(p) - 4, limits, Weights::kInitial, random);
            if (!PassesAtTheFifthPly(*g)) continue;
            ++found;
            EXPECT_TRUE(SearchesAgree(*g)) << "Fun1 after level " << before;
        }
        EXPECT_EQ(found, wanted) << "Fun1 after level " << before;
    }
}

// `analyze` lines whose limits fall after L1 in other ways: the ply after the
// pass at ply 5 evaluates or not, counts flips or not, and by its own row
// would be followed by several more.
TEST(SearchAgreement, AnalyzeLinesWithFallingLimits) {
    // The computer runs out of moves at ply 5 on some lines of each.
    const std::string boards[] = {
        "--------"
        "--------"
        "----O---"
        "---OO---"
        "---OO---"
        "--OXX---"
        "XXXX----"
        "-XO-----",
        "--------"
        "OX----XX"
        "-O---XX-"
        "-XOXXO--"
        "---XXO--"
        "---XOOO-"
        "---X---O"
        "---X----",
        "--------"
        "---X----"
        "---X----"
        "--XXX---"
        "-XXXO---"
        "-XXX----"
        "-OOX----"
        "O-------",
    };
    const char* tails[] = {
        " X level=8",
        // By their rows the plies after the pass would go on to ply 8, 9 or 10.
        " X limits=70,12,12,25,12,29,21,21,18,24,19",
        " X limits=70,15,18,18,29,30,21,35,31,29,30",
        " X limits=70,8,8,8,30,30,30,30,30,30,30",
        " X move=30 limits=60,20,40,25,40,40,40,40,10,10,10",
        " X move=40 limits=50,45,45,45,45,45,45,45,45,45,45",
    };
    for (const std::string& board : boards) {
        for (const char* tail : tails) {
            const AnalyzeParse parsed = ParseAnalyzeLine(board + tail);
            const auto* request = std::get_if<AnalyzeRequest>(&parsed);
            ASSERT_NE(request, nullptr) << board << tail;
            auto g = std::make_unique<GameState>();
            SetUpAnalysis(*g, *request);
            EXPECT_TRUE(PassesAtTheFifthPly(*g)) << board;
            EXPECT_TRUE(SearchesAgree(*g)) << board << tail;
        }
    }
}

// ---------------------------------------------------------------------------
// Whole games through the real commands, one game per search in lockstep.

class LockstepGames {
public:
    LockstepGames(int32_t level, uint64_t seed)
        : fastSettings_(level), referenceSettings_(level), random_(seed) {
        fast_ = std::make_unique<Game>(fastScreen_, fastSettings_);
        reference_ = std::make_unique<Game>(referenceScreen_, referenceSettings_);
        fast_->StartUp();
        reference_->StartUp();
        reference_->state().searchKind = SearchKind::Reference;
    }

    // Plays to the end; false at the first turn where the two games differ.
    bool Play(bool switchColors) {
        if (switchColors && !Both([](Game& g) { g.chmove(); })) return false;
        for (int round = 0; round < 200 && !Over(); ++round) {
            GameState& g = fast_->state();
            if (g.playerMustPass == 1) {
                if (!Both([](Game& game) { game.passmove(); })) return false;
                continue;
            }
            int32_t legal[64];
            const int count = CollectLegalSquares(g, kPlayer, legal);
            if (count == 0) break;
            const int square = legal[random_.Below(count)];
            if (!Both([square](Game& game) {
                    game.state().clickColumn = square / 10;
                    game.state().clickRow = square % 10;
                    game.PlayerMove();
                    if (game.state().playerMoved == 1) game.ComputerMove();
                }))
                return false;
        }
        return Over();
    }

    int turns() const { return turns_; }

private:
    template <typename Command>
    bool Both(Command command) {
        const std::string before = Describe(fast_->state());
        fastScreen_.ClearProgress();
        referenceScreen_.ClearProgress();
        command(*fast_);
        command(*reference_);
        ++turns_;
        const GameState& f = fast_->state();
        const GameState& r = reference_->state();
        // A whole turn played through the game: what it found is in the record.
        EXPECT_EQ(TraceOf(ResultInRecord(f, f.probeCount), f, fastScreen_),
                  TraceOf(ResultInRecord(r, r.probeCount), r, referenceScreen_))
            << before;
        EXPECT_EQ(f.moveNumber, r.moveNumber);
        EXPECT_EQ(f.computerDiscs, r.computerDiscs);
        EXPECT_EQ(f.playerDiscs, r.playerDiscs);
        EXPECT_EQ(fast_->lastTurnOutcome(), reference_->lastTurnOutcome());
        return !::testing::Test::HasFailure();
    }

    bool Over() const {
        const std::optional<TurnOutcome> o = fast_->lastTurnOutcome();
        return o == TurnOutcome::GameOver || o == TurnOutcome::GameOverAtStart;
    }

    ProgressLog fastScreen_, referenceScreen_;
    MemorySettings fastSettings_, referenceSettings_;
    std::unique_ptr<Game> fast_, reference_;
    Lcg random_;
    int turns_ = 0;
};

// The hardest turns of play that `bench` times (scripts/bench-positions.sh):
// the slowest turns of every level for the fast search, from games between
// the levels, from random openings, against another engine and from set-up
// endgames. Every twenty-fourth line always, all in the long run.
TEST(SearchAgreement, HardestTurnsOfPlay) {
    std::ifstream in(ORVAN_BENCH_POSITIONS);
    ASSERT_TRUE(in) << ORVAN_BENCH_POSITIONS;
    std::string line;
    int positions = 0;
    while (std::getline(in, line)) {
        const AnalyzeParse parsed = ParseAnalyzeLine(line);
        const auto* request = std::get_if<AnalyzeRequest>(&parsed);
        if (request == nullptr) continue;
        if (positions++ % 24 != 0 && !LongRun()) continue;
        auto g = std::make_unique<GameState>();
        SetUpAnalysis(*g, *request);
        EXPECT_TRUE(SearchesAgree(*g)) << line;
    }
    EXPECT_GT(positions, 1000);
}

TEST(SearchAgreement, WholeGamesAtTheQuickLevels) {
    for (const int32_t level : {kFun1, kFun2, kAmateur}) {
        for (const bool switchColors : {false, true}) {
            if (level == kAmateur && switchColors) continue;  // the slowest for the reference
            LockstepGames games(level, 11 + level);
            EXPECT_TRUE(games.Play(switchColors))
                << "level " << level << " switch " << switchColors;
        }
    }
}

// Amateur games where replies searched against a floor once changed the
// predicted reply after the last root move: at a ply whose bound lies at or
// below kNoScore, a move that only reaches the bound may or may not lift the
// maximum there.
TEST(SearchAgreement, WholeGamesWithLowBounds) {
    for (const bool switchColors : {false, true}) {
        LockstepGames games(kAmateur, 1017);
        EXPECT_TRUE(games.Play(switchColors)) << "switch " << switchColors;
    }
}

TEST(SearchAgreement, WholeGamesAtEveryLevelLong) {
    if (!LongRun()) GTEST_SKIP() << "set ORVAN_LONG_TESTS=1";
    for (const Level& level : kLevels) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            for (const bool switchColors : {false, true}) {
                LockstepGames games(level.number, seed * 1000 + 17);
                EXPECT_TRUE(games.Play(switchColors))
                    << "level " << level.number << " seed " << seed << " switch " << switchColors;
            }
        }
    }
}

}  // namespace
}  // namespace orvan
