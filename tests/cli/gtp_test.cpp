#include "cli/gtp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/headless_game.h"
#include "cli/lcg.h"
#include "commands/levels.h"

namespace orvan {
namespace {

std::string Vertex(int square) {
    return {static_cast<char>('A' + square / 10 - 1), static_cast<char>('0' + square % 10)};
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The board part of showboard, without the line that says whose turn it is.
std::string BoardOf(GtpSession& gtp) {
    const std::string shown = gtp.Execute("showboard");
    return shown.substr(shown.find('\n'));
}

TEST(Gtp, AnswersFramingIdsCaseAndErrors) {
    GtpSession gtp;
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"", ""},
        {"   \t ", ""},
        {"# a comment", ""},
        {"protocol_version", "= 2\n\n"},
        {"7 protocol_version", "=7 2\n\n"},
        {"name", "= Orvan\n\n"},
        {"  42\tname  # trailing comment", "=42 Orvan\n\n"},
        // Command names are case-sensitive.
        {"NAME", "? unknown command\n\n"},
        {"5 Genmove b", "?5 unknown command\n\n"},
        {"known_command Name", "= false\n\n"},
        {"version", "= " ORVAN_VERSION "\n\n"},
        {"known_command genmove", "= true\n\n"},
        {"known_command orvan-level", "= true\n\n"},
        {"known_command Orvan-Level", "= false\n\n"},
        {"known_command fly", "= false\n\n"},
        {"known_command", "? syntax error\n\n"},
        {"3 frobnicate", "?3 unknown command\n\n"},
        {"12", "?12 missing command\n\n"},
        {"boardsize 8", "= \n\n"},
        {"boardsize 9", "? unacceptable size\n\n"},
        {"boardsize eight", "? syntax error\n\n"},
        {"set_game OTHELLO", "= \n\n"},
        {"set_game Go", "? unsupported game\n\n"},
        {"list_games", "= Othello\n\n"},
        // Numbers: komi finite, the times non-negative integers.
        {"komi 6.5", "= \n\n"},
        {"komi -3", "= \n\n"},
        {"komi +0.5e1", "= \n\n"},
        {"komi", "? syntax error\n\n"},
        {"komi inf", "? syntax error\n\n"},
        {"komi nan", "? syntax error\n\n"},
        {"komi 1e999", "? syntax error\n\n"},
        {"komi 6.5x", "? syntax error\n\n"},
        {"komi +-1", "? syntax error\n\n"},
        {"komi +", "? syntax error\n\n"},
        {"komi 1 2", "? syntax error\n\n"},
        {"time_settings 300 30 5", "= \n\n"},
        {"time_settings 0 0 99999999999", "= \n\n"},
        {"time_settings 300", "? syntax error\n\n"},
        {"time_settings 300 -30 5", "? syntax error\n\n"},
        {"time_settings 300 30.5 5", "? syntax error\n\n"},
        {"time_settings 300 +30 5", "? syntax error\n\n"},
        {"time_left W 100 0", "= \n\n"},
        {"time_left green 100 0", "? syntax error\n\n"},
        {"time_left b -1 0", "? syntax error\n\n"},
        {"time_left b 10 1.5", "? syntax error\n\n"},
        {"time_left b 10", "? syntax error\n\n"},
        {"play", "? syntax error\n\n"},
        {"play red d3", "? syntax error\n\n"},
        {"play b i9", "? invalid vertex\n\n"},
        {"play b d33", "? invalid vertex\n\n"},
        {"genmove", "? syntax error\n\n"},
        {"undo", "? cannot undo\n\n"},
        {"orvan-level", "= 4 Amateur\n\n"},
        {"orvan-level 3", "? unknown level\n\n"},
        {"orvan-level grand  MASTER", "= \n\n"},
        {"orvan-level", "= 7 Grand Master\n\n"},
        {"orvan-level fun_1", "= \n\n"},
        {"orvan-level", "= 8 Fun1\n\n"},
        {"quit", "= \n\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(gtp.Execute(c.line), c.answer) << c.line;
    EXPECT_TRUE(gtp.quitRequested());
}

TEST(Gtp, ListCommandsNamesExactlyTheKnownCommands) {
    GtpSession gtp;
    const std::string list = gtp.Execute("list_commands");
    ASSERT_EQ(list.substr(0, 2), "= ");
    const std::vector<std::string> names = Words(list.substr(2));
    // The help lists the same table, one command a line.
    std::istringstream help(GtpSession::CommandList());
    size_t rows = 0;
    for (std::string line; std::getline(help, line); ++rows) {
        ASSERT_LT(rows, names.size());
        EXPECT_EQ(Words(line).front(), names[rows]);
    }
    EXPECT_EQ(names.size(), rows);
    for (const std::string& name : names)
        EXPECT_EQ(gtp.Execute("known_command " + name), "= true\n\n");
}

TEST(Gtp, LevelsByNumberOrName) {
    const std::string belowLowest = std::to_string(LowestLevel() - 1);
    const std::string aboveHighest = std::to_string(HighestLevel() + 1);
    const struct {
        std::string text;
        int32_t level;  // 0: none
    } cases[] = {
        {"4", kAmateur},
        {"9", kFun2},
        {"amateur", kAmateur},
        {"Expert", kExpert},
        {"MASTER", kMaster},
        {"Grand Master", kGrandMaster},
        {"grandmaster", kGrandMaster},
        {"fun1", kFun1},
        {"Fun 2", kFun2},
        {belowLowest, 0},
        {aboveHighest, 0},
        {"", 0},
        {"master2", 0},
        {"-4", 0},
    };
    for (const auto& c : cases) {
        const Level* level = ParseGtpLevel(c.text);
        EXPECT_EQ(level != nullptr ? level->number : 0, c.level) << c.text;
    }
}

// The start position and the vertex convention: column letter first, row 1
// on top; d4 white, e4 black.
TEST(Gtp, VerticesRunColumnFirstWithRowOneOnTop) {
    GtpSession gtp;
    const std::string board = BoardOf(gtp);
    EXPECT_NE(board.find(" 4 . . . O X . . ."), std::string::npos) << board;
    EXPECT_NE(board.find(" 5 . . . X O . . ."), std::string::npos) << board;
    EXPECT_EQ(gtp.Execute("play B D3"), "= \n\n");
    EXPECT_EQ(gtp.state().board[43], kPlayer);
    EXPECT_EQ(gtp.state().board[44], kPlayer);
}

// Refused moves, and genmove for the side not to move while the side to move
// has a move, which passes: neither changes the game. The pass is a step that
// undo takes back alone; a refused move is no step.
TEST(Gtp, RefusedMovesAndOutOfTurnGenmoveChangeNothing) {
    GtpSession gtp;
    const std::string start = BoardOf(gtp);
    for (const char* line : {"play b a1", "play b d4", "play b pass", "play w c5"})
        EXPECT_EQ(gtp.Execute(line)[0], '?') << line;
    EXPECT_EQ(gtp.Execute("genmove w"), "= pass\n\n");
    EXPECT_EQ(BoardOf(gtp), start);
    EXPECT_EQ(gtp.state().moveNumber, 0);
    EXPECT_EQ(gtp.state().computerImage, kImageWhite);
    EXPECT_EQ(gtp.Execute("showboard").substr(0, 16), "= black to move\n");
    EXPECT_EQ(gtp.Execute("undo"), "= \n\n");  // the pass
    EXPECT_EQ(BoardOf(gtp), start);
    EXPECT_EQ(gtp.Execute("undo"), "? cannot undo\n\n");

    const std::string first = gtp.Execute("genmove b");  // the computer now holds black
    ASSERT_EQ(first.substr(0, 2), "= ");
    ASSERT_NE(first, "= pass\n\n");
    const std::string played = gtp.Execute("showboard");
    const GameState before = gtp.state();
    EXPECT_EQ(gtp.Execute("genmove b"), "= pass\n\n");
    EXPECT_EQ(gtp.Execute("showboard"), played);
    EXPECT_EQ(played.substr(0, 16), "= white to move\n");
    EXPECT_EQ(std::memcmp(gtp.state().board, before.board, sizeof before.board), 0);
    EXPECT_EQ(gtp.state().moveNumber, before.moveNumber);
    EXPECT_EQ(gtp.state().historyLength, before.historyLength);
    ASSERT_EQ(gtp.Execute("undo"), "= \n\n");  // the pass alone: the first move stays
    EXPECT_EQ(gtp.Execute("showboard"), played);
    ASSERT_EQ(gtp.Execute("undo"), "= \n\n");  // then the first move
    EXPECT_EQ(BoardOf(gtp), start);
    EXPECT_EQ(gtp.Execute("undo"), "? cannot undo\n\n");
}

// boardsize 8 starts a new game as clear_board does; another size changes nothing.
TEST(Gtp, BoardsizeStartsANewGame) {
    GtpSession gtp;
    const std::string start = BoardOf(gtp);
    ASSERT_EQ(gtp.Execute("play b d3"), "= \n\n");
    ASSERT_EQ(gtp.Execute("orvan-level 6"), "= \n\n");
    EXPECT_EQ(gtp.Execute("boardsize 10"), "? unacceptable size\n\n");
    EXPECT_EQ(gtp.state().moveNumber, 1);
    EXPECT_EQ(gtp.Execute("boardsize 8"), "= \n\n");
    EXPECT_EQ(BoardOf(gtp), start);
    EXPECT_EQ(gtp.state().moveNumber, 0);
    EXPECT_EQ(gtp.Execute("showboard").substr(0, 16), "= black to move\n");
    EXPECT_EQ(gtp.Execute("undo"), "? cannot undo\n\n");
    EXPECT_EQ(gtp.Execute("orvan-level"), "= 6 Master\n\n");
    // The new game starts with black to move: play w is out of turn.
    EXPECT_EQ(gtp.Execute("play w c5"), "? illegal move\n\n");
    EXPECT_EQ(gtp.Execute("play b c4"), "= \n\n");
}

// The first line of showboard: whose turn it is, a side that must pass, or the end.
TEST(Gtp, ShowboardTellsTheTurn) {
    const auto turnLine = [](GtpSession& gtp) {
        const std::string shown = gtp.Execute("showboard");
        return shown.substr(2, shown.find('\n') - 2);
    };
    // A headless game in which the player (black) must pass at some point.
    const PlayedGame game = PlayGame({kAmateur, 1, false});
    GtpSession gtp;
    EXPECT_EQ(turnLine(gtp), "black to move");
    bool sawPass = false;
    for (size_t i = 0; i < game.lines.size(); ++i) {
        const std::string& line = game.lines[i];
        const std::vector<std::string> w = Words(line);
        if (w[0] == "player") {
            if (w[1] == "pass") {
                // The last pass of a game comes when neither side can move.
                const bool end = i + 1 < game.lines.size() && Words(game.lines[i + 1])[2] == "0";
                EXPECT_EQ(turnLine(gtp), end ? "game over" : "black must pass") << line;
                sawPass = sawPass || !end;
            } else {
                EXPECT_EQ(turnLine(gtp), "black to move") << line;
            }
            const std::string move = w[1] == "pass" ? "pass" : Vertex(std::stoi(w[1]));
            ASSERT_EQ(gtp.Execute("play b " + move), "= \n\n") << line;
        } else if (w[0] == "computer") {
            if (std::stoi(w[2]) != 0) {
                EXPECT_EQ(turnLine(gtp), "white to move") << line;
            }
            ASSERT_EQ(gtp.Execute("genmove w").substr(0, 2), "= ") << line;
        }
    }
    EXPECT_TRUE(sawPass);
    EXPECT_EQ(turnLine(gtp), "game over");
}

// `play` games replayed move by move: the player's moves go in with `play`,
// and every computer turn must come out of `genmove` as the same move.
void Replay(int32_t level, uint64_t seed, bool switchColors) {
    const PlayedGame game = PlayGame({level, seed, switchColors});
    ASSERT_TRUE(game.finished);
    const std::string player = switchColors ? "w" : "b";
    const std::string computer = switchColors ? "b" : "w";
    GtpSession gtp(level);
    for (const std::string& line : game.lines) {
        const std::vector<std::string> w = Words(line);
        if (w[0] == "player") {
            const std::string move = w[1] == "pass" ? "pass" : Vertex(std::stoi(w[1]));
            ASSERT_EQ(gtp.Execute("play " + player + " " + move), "= \n\n") << line;
        } else if (w[0] == "computer") {
            const int square = std::stoi(w[2]);
            ASSERT_EQ(gtp.Execute("genmove " + computer),
                      "= " + (square == 0 ? std::string("pass") : Vertex(square)) + "\n\n")
                << "level " << level << " seed " << seed << " at " << line;
        }
    }
    const int diff = switchColors ? game.computerDiscs - game.playerDiscs
                                  : game.playerDiscs - game.computerDiscs;
    const int margin = std::abs(diff) + 64 - game.discsOnBoard;
    const std::string score = diff == 0 ? "0" : (diff > 0 ? "B+" : "W+") + std::to_string(margin);
    EXPECT_EQ(gtp.Execute("final_score"), "= " + score + "\n\n");
}

TEST(Gtp, GenmoveReproducesHeadlessGamesAtEveryLevel) {
    for (const Level& level : kLevels)
        for (uint64_t seed : {1u, 2u})
            for (bool switchColors : {false, true}) Replay(level.number, seed, switchColors);
}

// Orvan against itself through genmove alone: every answer is a legal move or
// a pass, both sides are switched to on every turn, and the game ends.
TEST(Gtp, GenmoveForEitherColourSwitchesSidesAndPlaysLegally) {
    GtpSession gtp;
    bool black = true;
    int passes = 0;
    int turns = 0;
    while (passes < 2 && turns < 130) {
        const std::string answer = gtp.Execute(black ? "genmove b" : "genmove w");
        ASSERT_EQ(answer.substr(0, 2), "= ") << answer;
        passes = answer == "= pass\n\n" ? passes + 1 : 0;
        black = !black;
        ++turns;
    }
    EXPECT_EQ(passes, 2);
    const GameState& g = gtp.state();
    int discs = 0;
    for (int cell = 0; cell < kCellCount; ++cell)
        discs += g.board[cell] == kComputer || g.board[cell] == kPlayer;
    EXPECT_EQ(discs, g.computerDiscs + g.playerDiscs);
    EXPECT_GT(discs, 8);
}

TEST(Gtp, PlayForTheComputersColourSwitchesSidesAndKeepsTheColours) {
    GtpSession gtp;
    ASSERT_EQ(gtp.Execute("play b d3"), "= \n\n");
    const std::string before = BoardOf(gtp);
    ASSERT_EQ(gtp.Execute("play w c5"), "= \n\n");  // white was the computer's
    EXPECT_EQ(gtp.state().computerImage, kImageBlack);
    const std::string after = BoardOf(gtp);
    EXPECT_NE(after.find(" 5 . . O O O . . ."), std::string::npos) << after;
    // The computer now holds black, so genmove b needs no switch, and undo
    // goes back over the switch as well.
    EXPECT_EQ(gtp.Execute("genmove b").substr(0, 2), "= ");
    EXPECT_EQ(gtp.Execute("undo"), "= \n\n");
    EXPECT_EQ(gtp.Execute("undo"), "= \n\n");
    EXPECT_EQ(BoardOf(gtp), before);
    EXPECT_EQ(gtp.state().computerImage, kImageWhite);
}

// Undo goes back exactly: the same genmove answers again, also over passes,
// back to the start position, and with the level left as it is now.
// Every snapshot comes back byte for byte, newest first, however much or
// little changed between two of them, the padding included.
TEST(StateSnapshots, PopGivesBackEachStateExactly) {
    std::vector<std::unique_ptr<GameState>> states;
    StateSnapshots snapshots;
    GtpSession gtp;
    for (const char* line :
         {"play b d3", "genmove w", "genmove w", "play b c3", "undo", "genmove b", "genmove w"}) {
        gtp.Execute(line);
        states.push_back(std::make_unique<GameState>());
        std::memcpy(static_cast<void*>(states.back().get()), &gtp.state(), sizeof(GameState));
        snapshots.Push(gtp.state());
    }
    ASSERT_EQ(snapshots.size(), states.size());
    while (!states.empty()) {
        EXPECT_EQ(std::memcmp(&snapshots.Newest(), states.back().get(), sizeof(GameState)), 0)
            << "snapshot " << states.size() - 1;
        states.pop_back();
        snapshots.Pop();
    }
    EXPECT_TRUE(snapshots.empty());
}

TEST(Gtp, UndoRestoresTheGameButNotTheLevel) {
    const PlayedGame game = PlayGame({kAmateur, 3, false});
    GtpSession gtp;
    std::vector<std::string> sent;
    std::vector<std::string> answers;
    for (const std::string& line : game.lines) {
        const std::vector<std::string> w = Words(line);
        if (w[0] == "result") break;
        sent.push_back(w[0] == "player"
                           ? "play b " + (w[1] == "pass" ? w[1] : Vertex(std::stoi(w[1])))
                           : "genmove w");
        answers.push_back(gtp.Execute(sent.back()));
    }
    const std::string end = BoardOf(gtp);
    for (size_t i = sent.size(); i-- > 0;) ASSERT_EQ(gtp.Execute("undo"), "= \n\n") << i;
    EXPECT_EQ(gtp.Execute("undo"), "? cannot undo\n\n");
    EXPECT_EQ(gtp.state().moveNumber, 0);
    for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(gtp.Execute(sent[i]), answers[i]) << sent[i];
    EXPECT_EQ(BoardOf(gtp), end);

    ASSERT_EQ(gtp.Execute("orvan-level 7"), "= \n\n");
    ASSERT_EQ(gtp.Execute("undo"), "= \n\n");
    EXPECT_EQ(gtp.Execute("orvan-level"), "= 7 Grand Master\n\n");
    EXPECT_EQ(gtp.state().levelLimits[9], 44);
}

// Steps that change nothing of the game share the game's snapshot: each is
// still taken back by one undo, and the moves around them come back exactly.
TEST(Gtp, UndoTakesBackOutOfTurnGenmovesOneByOne) {
    GtpSession gtp;
    ASSERT_EQ(gtp.Execute("play b d3"), "= \n\n");
    const std::string afterD3 = BoardOf(gtp);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(gtp.Execute("genmove b"), "= pass\n\n");
    const std::string reply = gtp.Execute("genmove w");
    ASSERT_NE(reply, "= pass\n\n");
    const std::string afterReply = BoardOf(gtp);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(gtp.Execute("genmove w"), "= pass\n\n");
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(gtp.Execute("undo"), "= \n\n");
        EXPECT_EQ(BoardOf(gtp), afterReply);
    }
    ASSERT_EQ(gtp.Execute("undo"), "= \n\n");  // the computer's reply
    EXPECT_EQ(BoardOf(gtp), afterD3);
    EXPECT_EQ(gtp.Execute("genmove w"), reply);  // the same reply again
    ASSERT_EQ(gtp.Execute("undo"), "= \n\n");
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(gtp.Execute("undo"), "= \n\n");
        EXPECT_EQ(BoardOf(gtp), afterD3);
    }
    ASSERT_EQ(gtp.Execute("undo"), "= \n\n");  // d3
    EXPECT_EQ(gtp.state().moveNumber, 0);
    EXPECT_EQ(gtp.Execute("undo"), "? cannot undo\n\n");
}

// A side without a move may be skipped without a pass being sent, as
// gtp-rhino expects; out of turn with a move at hand is refused.
TEST(Gtp, ImplicitPassesAndTurns) {
    // Black wipes white out after nine moves: white then has no move and no disc.
    GtpSession gtp;
    for (const char* move :
         {"b e6", "w f4", "b e3", "w f6", "b g5", "w d6", "b e7", "w f5", "b c5"})
        ASSERT_EQ(gtp.Execute(std::string("play ") + move), "= \n\n") << move;
    EXPECT_EQ(gtp.Execute("final_score"), "= B+64\n\n");
    EXPECT_EQ(gtp.Execute("genmove w"), "= pass\n\n");
    EXPECT_EQ(gtp.Execute("genmove b"), "= pass\n\n");

    GtpSession turns;
    ASSERT_EQ(turns.Execute("play b d3"), "= \n\n");
    EXPECT_EQ(turns.Execute("play b c4"), "? illegal move\n\n");
    EXPECT_EQ(turns.Execute("genmove b"), "= pass\n\n");
    EXPECT_EQ(turns.Execute("play w pass"), "? illegal move\n\n");
    EXPECT_EQ(turns.Execute("clear_board"), "= \n\n");
    EXPECT_EQ(turns.state().moveNumber, 0);
    EXPECT_EQ(turns.Execute("undo"), "? cannot undo\n\n");
}

// Random command streams: every answer is "=" or "?" and ends the protocol's
// way; nothing crashes. Genmove is kept rare so the stream stays quick.
TEST(Gtp, RandomCommandStreamsAlwaysAnswerProperly) {
    // Every command of the table but quit, with and without a colour, and a
    // few that are not commands.
    std::vector<std::string> commands = {"xyzzy", "PLAY B", "time_left b 1"};
    for (const std::string& name : Words(GtpSession().Execute("list_commands").substr(2))) {
        if (name == "quit") continue;
        commands.push_back(name);
        commands.push_back(name + " b");
        commands.push_back(name + " w");
    }
    const char* args[] = {"",     "d3", "c4", "pass", "a1", "h8", "PASS", "9",
                          "fun1", "#",  "z0", "8",    "e6", "f5", "1 2"};
    Lcg random(7);
    for (int stream = 0; stream < 20; ++stream) {
        GtpSession gtp;
        for (int i = 0; i < 200; ++i) {
            std::string line = commands[random.Pick(commands.size())];
            if (line.rfind("genmove", 0) == 0 && random.Pick(4) != 0) line = "showboard";
            line += " ";
            line += args[random.Pick(std::size(args))];
            if (random.Pick(10) == 0) line = std::to_string(random.Pick(100)) + " " + line;
            const std::string answer = gtp.Execute(line);
            ASSERT_TRUE(answer[0] == '=' || answer[0] == '?') << line;
            ASSERT_EQ(answer.substr(answer.size() - 2), "\n\n") << line;
        }
    }
}

}  // namespace
}  // namespace orvan
