/*
 * Checks the command-line tools through the functions behind them. A position line goes through
 * ParseAnalyzeLine, which returns a variant that may hold a request; SetUpAnalysis loads that
 * request into a GameState and ThinkComputerMove searches it, while AnalyzeLineOutput goes
 * straight from the text to the printed answer. One GameState serves a whole table of cases, so no
 * case may depend on what an earlier one left in it. Played games, numbers and script lines are
 * compared with expected text or values, and the bench with one fixed node count.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "cli/analyze_line.h"
#include "cli/bench.h"
#include "cli/headless_game.h"
#include "cli/script_runner.h"
#include "cli/text.h"
#include "commands/levels.h"
#include "commands/screen.h"
#include "engine/computer_turn.h"

namespace orvan {
namespace {

TEST(Play, WholeGamesEndWithAResultThatMatchesTheBoard) {
    for (int32_t level : {kAmateur, kFun1, kFun2}) {
        for (uint64_t seed : {1u, 2u}) {
            for (bool switchColors : {false, true}) {
                const PlayedGame game = PlayGame({level, seed, switchColors});
                // An unfinished game stops the test here, since the checks below read a final
                // result from it.
                ASSERT_TRUE(game.finished) << level << " " << seed;
                EXPECT_EQ(game.computerDiscs + game.playerDiscs, game.discsOnBoard);
                EXPECT_EQ(game.lines.back(), "result " + std::to_string(game.computerDiscs) + " " +
                                                 std::to_string(game.playerDiscs));
                // Seven characters tell the sides apart: "compute" begins "computer", and "player
                // " has its blank as the seventh. Switching colours gives the computer the first
                // move.
                EXPECT_EQ(game.lines.front().substr(0, 7), switchColors ? "compute" : "player ");
            }
        }
    }
    // The same seed plays the same game.
    EXPECT_EQ(PlayGame({kAmateur, 7, false}).lines, PlayGame({kAmateur, 7, false}).lines);
}

// A move that takes every disc of the other side wins on the spot, whatever
// the search valued higher: white's d7 after c4c3c2c5e6c1d3f5d6, black's d6
// after c4c3c2b4a5f4g4c5. The search's value and hint stay its own.
TEST(Analyze, TheComputerTakesAWipeoutWithEitherSearch) {
    const struct {
        // The 64 squares row by row from a1 to h8, a blank, then the side to move. In the first
        // case white's d7 flips d6, d5 and d4 up to d3, and e6 diagonally to f5: all four black
        // discs. In the second, black's d6 flips c5, d5 and e5.
        const char* position;
        // Ten times the column plus the row: d7 is 47, d6 is 46.
        int32_t wipeout;
    } cases[] = {
        {"--O-------O-------OO------OXO-----OXOO-----XX------------------- O", 47},
        {"----------X-------X------XXXXXX-X-OOO--------------------------- X", 46},
    };
    auto g = std::make_unique<GameState>();
    for (const auto& c : cases) {
        for (const Level& row : kLevels) {
            const std::string line =
                std::string(c.position) + " level=" + std::to_string(row.number);
            const AnalyzeParse parsed = ParseAnalyzeLine(line);
            const auto* request = std::get_if<AnalyzeRequest>(&parsed);
            // get_if gives null when the line was not read as a request, and the loop below
            // dereferences the pointer.
            ASSERT_NE(request, nullptr);
            for (int reference = 0; reference <= 1; ++reference) {
                // Set up afresh for each search, because the one before has written its best
                // square into g. The search kind is assigned afterwards, so it holds whatever the
                // set-up chose.
                SetUpAnalysis(*g, *request);
                g->searchKind = reference == 1 ? SearchKind::Reference : SearchKind::Fast;
                NullScreen screen;
                const SearchResult found = ThinkComputerMove(*g, screen);
                EXPECT_EQ(found.bestSquare, c.wipeout) << line << " reference " << reference;
                EXPECT_EQ(g->bestSquare, c.wipeout) << line;
                // Flipping as many discs as the opponent owns is what makes the move a wipeout: 4
                // in the first case, 3 in the second.
                EXPECT_EQ(found.flipCount, g->playerDiscs) << line;
                EXPECT_NE(found.value, kRootStart) << line;
            }
        }
    }
    // The answer starts with the square. The blank is compared too, so that a longer number
    // beginning with 47 would not match.
    EXPECT_EQ(AnalyzeLineOutput(*g, std::string(cases[0].position) + " level=7").substr(0, 3),
              "47 ");
}

// The node count of bench's fixed set of searches. It changes exactly when the
// search's work changes: a commit that changes it says why, with the new
// figure (`orvan-engine bench` prints it first).
TEST(Bench, SignatureIsTheNodeCountOfTheFixedSearches) { EXPECT_EQ(BenchSignature(), 7986069); }

TEST(Text, OneNumberParserForEveryTool) {
    const struct {
        const char* text;
        // The empty form is the strict one: an optional minus, then digits to the very end of the
        // text, within the range of int. plusSign also admits one leading plus, and saturate turns
        // 99999999999 into INT_MAX where the strict form refuses it.
        NumberForm form;
        bool ok;
        int value;
    } cases[] = {
        {"42", {}, true, 42},
        {"-7", {}, true, -7},
        {"+7", {}, false, 0},
        {"+7", {.plusSign = true}, true, 7},
        {"+-7", {.plusSign = true}, false, 0},
        {"", {}, false, 0},
        {"-", {}, false, 0},
        {"4 ", {}, false, 0},
        {"0x10", {}, false, 0},
        {"99999999999", {}, false, 0},
        {"99999999999", {.saturate = true}, true, INT_MAX},
        {"-99999999999", {.saturate = true}, true, INT_MIN},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(ParseNumber(c.text, &value, c.form), c.ok) << c.text;
        // What a refused text leaves in value is not checked.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(Analyze, MalformedLinesAreReportedAndSkippedLinesPrintNothing) {
    auto g = std::make_unique<GameState>();
    const std::string board(64, '-');
    const struct {
        std::string line;
        // False covers the skipped lines and also the full request that ends the table. The errors
        // sit close to what is accepted: 63 or 65 squares instead of 64, a level one step outside
        // either end, 12 limits where 11 pass.
        bool error;
    } cases[] = {
        {"", false},
        {"# comment", false},
        {"   ", false},
        {"  # not at the start", true},
        {board.substr(1) + " X", true},
        {board + "- X", true},
        {std::string(63, '-') + "Z X", true},
        {board + " Y", true},
        {board, true},
        {board + " X depth=3", true},
        {board + " X move=abc", true},
        {board + " X level=" + std::to_string(LowestLevel() - 1), true},
        {board + " X level=" + std::to_string(HighestLevel() + 1), true},
        {board + " X limits=1,2,3", true},
        {board + " X limits=1,2,3,4,5,6,7,8,9,10,11,12", true},
        {board + " X limits=1,2,3,4,5,6,7,8,9,10,x", true},
        {board + " X weights=some", true},
        {board + " X move=3 level=9 limits=1,2,3,4,5,6,7,8,9,10,11 weights=zero", false},
    };
    for (const auto& c : cases) {
        const std::string out = AnalyzeLineOutput(*g, c.line);
        if (c.error)
            EXPECT_EQ(out.substr(0, 6), "error ") << c.line;
        else
            EXPECT_EQ(out.substr(0, 6) == "error ", false) << c.line;
    }
    EXPECT_EQ(AnalyzeLineOutput(*g, ""), "");
    // With no disc on the board there is no move to find, yet the line is still answered: its
    // first figure, the square, is 0.
    EXPECT_EQ(AnalyzeLineOutput(*g, board + " O").substr(0, 11), "0 -2000 0 0");
}

TEST(Script, LinesParseToCommandsOrErrorsAndPrintBack) {
    // Asked for here instead of written as numbers, so that the cases one step outside stay on the
    // edge when the range of levels changes.
    const int32_t lowest = LowestLevel();
    const int32_t highest = HighestLevel();
    const auto level = [](int32_t number) { return "level " + std::to_string(number); };
    const struct {
        std::string line;
        std::string parsed;  // the command printed back, "error", or "" for a skipped line
    } cases[] = {
        {"", ""},
        {" \t", ""},
        {"# click 1 2", ""},
        {"  # not at the start", "error"},
        {"click 240 16", "click 240 16"},
        {"  click   -5\t+7", "error"},
        {"click -5 7\r", "click -5 7"},
        {"click 99999999999999999999 -99999999999999999999", "click 2147483647 -2147483648"},
        {"click 1", "error"},
        {"click 1 2 3", "error"},
        {"click 1 2x", "error"},
        {"click - 2", "error"},
        {level(lowest), level(lowest)},
        {level(highest), level(highest)},
        {level(lowest - 1), "error"},
        {level(highest + 1), "error"},
        {"level", "error"},
        {"paint", "paint"},
        {"paint 1", "error"},
        {"Paint", "error"},
        {"force pass", "error"},  // only the random command sequences may force
    };
    for (const auto& c : cases) {
        const ScriptLine parsed = ParseScriptLine(c.line);
        // A line with neither an error nor a command was skipped and becomes the empty string.
        // Comparing the printed form tests parser and printer together: a trailing \r is gone, and
        // oversized coordinates come back as the limits of int.
        const std::string got = !parsed.error.empty() ? "error"
                                : parsed.command      ? ScriptText(*parsed.command)
                                                      : "";
        EXPECT_EQ(got, c.parsed) << c.line;
    }
    for (const auto& [line, parsed] :
         {std::pair<std::string, std::string>{"force pass", "force pass"},
          {"force", "error"},
          {"force force pass", "error"}}) {
        // "force pass", refused above, is read in this mode, but the prefix must stand once and be
        // followed by a command.
        const ScriptLine forced = ParseScriptLine(line, ForcePrefix::Accepted);
        EXPECT_EQ(forced.command ? ScriptText(*forced.command) : "error", parsed) << line;
    }
}

}  // namespace
}  // namespace orvan
