// Reading and writing game records: every notation, every game of a text, the
// check of the moves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/rules.h"
#include "records/game_record.h"
#include "tests/record_support.h"

namespace orvan {
namespace {

using testing::Read;
using testing::SampleRecords;
using testing::Squares;

std::string Row(std::string_view first) {
    return std::string(first) + std::string(64 - first.size(), '-');
}

// The standard start as GGF's BO, black to move.
std::string StartBo() {
    return "BO[8 " + std::string(27, '-') + "O*------*O" + std::string(27, '-') + " *]";
}

TEST(GameRecordReading, AcceptsTheNotationsAsPeopleWriteThem) {
    const std::string start = StandardStartBoard();
    EXPECT_EQ(start.substr(24, 16), "---OX------XO---");  // white d4 e5, black e4 d5
    const struct {
        std::string text;
        std::string board;
        Colour toMove;
        std::string moves;
    } cases[] = {
        {"f5d6c3", start, Colour::Black, "f5 d6 c3"},
        {"1. F5 2. d6\r\n3...C3, d3", start, Colour::Black, "f5 d6 c3 d3"},
        {"f5 PASS pa --", start, Colour::Black, "f5 pass pass pass"},
        {"(;GM[Othello]PC[x]PB[a]PW[b]RE[?]TY[8]BO[8 " + std::string(27, '-') + "O*------*O" +
             std::string(27, '-') + " *]B[F5]W[D6];)",
         start, Colour::Black, "f5 d6"},
        // Rows split by blanks, names in any case, values and times after the square.
        {"( ; gm[othello] bo[8 ---O*--- -------- -------- -------- -------- -------- -------- "
         "-------- O] w[c1/-2.00/1.5] b[pa] Xy[ignored \\] too] ;)",
         Row("---OX"), Colour::White, "c1 pass"},
        {"(;GM[Othello]B[f5];)", start, Colour::Black, "f5"},  // no board: the standard start
        {Row("XO") + "O", Row("XO"), Colour::White, ""},
        {Row("X.O").substr(0, 60) + "\n....", Row("X-O"), Colour::Black, ""},
        // As servers and other programs write them: a game count, GGS types
        // with their extra properties, passes in any spelling.
        {"1 (;GM[Othello]TY[8r]B[F5];)", start, Colour::Black, "f5"},
        // A random start (r<n>) is read from its BO.
        {"\n  12  (;GM[Othello]TY[s8r18]" + StartBo() + "B[f5//3.1]W[Pass]B[PASS]W[pA];)", start,
         Colour::Black, "f5 pass pass pass"},
        {"(;GM[Othello]TY[8kr20]KB[y]KW[n]KM[+2.5]" + StartBo() + "B[F5];)", start, Colour::Black,
         "f5"},
        {"(;GM[Othello]TY[0]BO[8 " + Row("*O") + " O];)", Row("XO"), Colour::White, ""},
        // A type without a size leaves it to BO, as TY[0] does.
        {"(;GM[Othello]TY[anti]B[F5];)", start, Colour::Black, "f5"},
        {"(;GM[Othello]TY[x8]BO[8 " + Row("*O") + " O];)", Row("XO"), Colour::White, ""},
        {"(;GM[Othello]TY[]B[F5];)", start, Colour::Black, "f5"},
        {"Othello: f5 d6", start, Colour::Black, "f5 d6"},
        {"Othello game record: f5 d6", start, Colour::Black, "f5 d6"},
        {"Problem one:\n" + Row("XO") + " O", Row("XO"), Colour::White, ""},
        {"\xEF\xBB\xBF(;GM[Othello]B[F5];)", start, Colour::Black, "f5"},
        {"\xEF\xBB\xBF"
         "f5d6",
         start, Colour::Black, "f5 d6"},
        // Positions: '*' for black, a size first, a problem line, comment lines.
        {"8 " + Row("*O") + " *", Row("XO"), Colour::Black, ""},
        {Row("O*") + " O", Row("OX"), Colour::White, ""},
        {Row("XO") + " O; G8:+18; H1:+12;", Row("XO"), Colour::White, ""},
        {"% a script\n%\n" + Row("XO") + " O\n  % the end\n", Row("XO"), Colour::White, ""},
    };
    for (const auto& c : cases) {
        const GameRecord r = Read(c.text);
        EXPECT_EQ(r.startBoard, c.board) << c.text;
        EXPECT_EQ(r.toMove, c.toMove) << c.text;
        EXPECT_EQ(Squares(r), c.moves) << c.text;
    }
}

// Three games on two archive lines: a 4 x 4 game first, then two of 8 x 8.
struct ThreeGames {
    std::string small = "(;GM[Othello]PB[a]PW[b]RE[+6.000]TY[4]BO[4 -----O*--*O----- *]B[B1];)";
    std::string second = "(;GM[Othello]PB[Ann]PW[Bo]RE[+2.000]TY[s8r]B[F5]W[D6]B[PA];)";
    std::string third = "(;GM[Othello]PB[Bo]PW[Ann]BO[8 " + Row("*O") + " O]B[c1];)";
    std::string text = "2 " + small + second + "\n1 " + third + "\n";
};

TEST(GameRecordReading, ReadsEveryGameOfAText) {
    const ThreeGames t;
    const auto games = std::get<std::vector<RecordEntry>>(ReadRecords(t.text));
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].size, 4);
    EXPECT_EQ(games[0].squares, 1);
    EXPECT_EQ(games[0].record.black, "a");
    EXPECT_EQ(games[0].record.resultText, "+6.000");
    ASSERT_TRUE(games[0].error.has_value());
    EXPECT_EQ(games[0].error->message, "Only 8 x 8 games can be read: TY[4]");
    // Each game reads as it reads alone.
    for (size_t i = 1; i < 3; ++i) {
        const GameRecord alone = Read(i == 1 ? t.second : t.third);
        const GameRecord& read = games[i].record;
        EXPECT_FALSE(games[i].error.has_value());
        EXPECT_EQ(games[i].size, 8);
        EXPECT_EQ(read.startBoard, alone.startBoard);
        EXPECT_EQ(read.toMove, alone.toMove);
        EXPECT_EQ(Squares(read), Squares(alone));
        EXPECT_EQ(read.black, alone.black);
        EXPECT_EQ(read.white, alone.white);
        EXPECT_EQ(read.resultText, alone.resultText);
    }
    EXPECT_EQ(games[1].squares, 2);  // passes are no moves to count
    // Without a number, the first 8 x 8 game.
    EXPECT_EQ(Squares(Read(t.text)), "f5 d6 pass");
    const auto third = std::get<CheckedGame>(ReadCheckedGame(t.text, 3));
    EXPECT_EQ(third.number, 3);
    EXPECT_EQ(third.games, 3);
    ASSERT_EQ(third.turns.size(), 2u);  // white's pass, then c1
    EXPECT_EQ(third.turns[1].square, CellOf(3, 1));
    // Refusals say which game they are about.
    EXPECT_EQ(std::get<RecordError>(ReadCheckedGame(t.text, 1)).message,
              "Game 1: Only 8 x 8 games can be read: TY[4]");
    EXPECT_EQ(std::get<RecordError>(ReadCheckedGame(t.text, 2)).message,
              "Game 2: Move 3 (pass) is not legal for Black");
    EXPECT_EQ(std::get<RecordError>(ReadCheckedGame(t.text, 4)).message,
              "There is no game 4: the text holds 3 games");
    EXPECT_EQ(std::get<RecordError>(ReadRecord("1 " + t.small + "\n1 " + t.small)).message,
              "Game 1: Only 8 x 8 games can be read: TY[4]");
    // A size other than 8 stays, whatever type follows it.
    const std::string tenThenEight =
        "(;GM[Othello]BO[10 " + std::string(100, '-') + " *]TY[8];)(;GM[Othello]B[F5];)";
    EXPECT_EQ(std::get<CheckedGame>(ReadCheckedGame(tenThenEight)).number, 2);
}

// Every game of the committed records, written as Orvan writes it, reads back
// as the same game, alone and all together in one text.
TEST(GameRecordReading, WhatOrvanWritesReadsBackGameByGame) {
    int readable = 0;
    for (const auto& [name, text] : SampleRecords(ORVAN_RECORDS_DIR)) {
        SCOPED_TRACE(name);
        // The refused records are there for their messages, in the expected outputs.
        const auto read = ReadRecords(text);
        if (!std::holds_alternative<std::vector<RecordEntry>>(read)) continue;
        const auto& entries = std::get<std::vector<RecordEntry>>(read);
        std::vector<CheckedGame> games;
        std::string written;
        for (size_t n = 1; n <= entries.size(); ++n) {
            auto game = ReadCheckedGame(text, static_cast<int32_t>(n));
            if (!std::holds_alternative<CheckedGame>(game)) continue;
            games.push_back(std::get<CheckedGame>(game));
            written += WriteGgf(WrittenRecord(games.back()), {"d", "b", "w"}) + "\n";
        }
        if (games.empty()) continue;
        ++readable;
        for (size_t i = 0; i < games.size(); ++i) {
            const auto reread =
                std::get<CheckedGame>(ReadCheckedGame(written, static_cast<int32_t>(i + 1)));
            EXPECT_EQ(reread.games, static_cast<int32_t>(games.size()));
            EXPECT_EQ(reread.record.startBoard, games[i].record.startBoard);
            EXPECT_EQ(reread.record.toMove, games[i].record.toMove);
            EXPECT_EQ(reread.result, games[i].result);
            ASSERT_EQ(reread.turns.size(), games[i].turns.size());
            for (size_t k = 0; k < reread.turns.size(); ++k) {
                EXPECT_EQ(reread.turns[k].colour, games[i].turns[k].colour);
                EXPECT_EQ(reread.turns[k].square, games[i].turns[k].square);
            }
        }
    }
    EXPECT_GE(readable, 9);
}

TEST(GameRecordReading, ChecksMovesAndFillsInImpliedPasses) {
    // White cannot move on this board: its pass is implied, and black plays c1.
    const auto checked =
        CheckRecord(Read("(;GM[Othello]BO[8 *O" + std::string(62, '-') + " O]B[C1];)"));
    const auto& turns = std::get<std::vector<Turn>>(checked);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].colour, Colour::White);
    EXPECT_EQ(turns[0].square, kPass);
    EXPECT_EQ(turns[1].colour, Colour::Black);
    EXPECT_EQ(turns[1].square, CellOf(3, 1));
}

TEST(GameRecordWriting, TranscriptAndGgf) {
    GameRecord r = Read("f5d6c3");
    EXPECT_EQ(WriteTranscript(r), "f5d6c3");
    r.moves.push_back({kPass, Colour::White});
    r.result = -3;
    const std::string ggf = WriteGgf(r, {"2026.01.02", "Player", "Orvan Expert"});
    EXPECT_EQ(ggf,
              "(;GM[Othello]PC[Orvan]DT[2026.01.02]PB[Player]PW[Orvan Expert]RE[-3.000]TY[8]BO[8 " +
                  std::string(27, '-') + "O*------*O" + std::string(27, '-') +
                  " *]B[F5]W[D6]B[C3]W[PA];)");
    EXPECT_EQ(Squares(Read(ggf)), "f5 d6 c3 pass");
    EXPECT_EQ(WriteTranscript(r), "f5d6c3");
}

TEST(GameRecordWriting, ResultCountsTheEmptySquaresForTheWinner) {
    const struct {
        int black, white, result;
    } cases[] = {{6, 56, -52}, {56, 6, 52}, {5, 0, 64}, {31, 31, 0}, {33, 31, 2}, {30, 34, -4}};
    for (const auto& c : cases) EXPECT_EQ(FinalResult(c.black, c.white), c.result) << c.black;
    GameRecord r = Read("f5");
    const std::string unfinished = WriteGgf(r, {"d", "b", "w"});
    EXPECT_NE(unfinished.find("PW[w]RE[?]TY[8]"), std::string::npos) << unfinished;
    r.result = FinalResult(6, 56);
    EXPECT_NE(WriteGgf(r, {"d", "b", "w"}).find("RE[-52.000]"), std::string::npos);
    // Black takes c1 and the game is over with 59 empty squares.
    const auto game = std::get<CheckedGame>(
        ReadCheckedGame("(;GM[Othello]BO[8 *O" + std::string(62, '-') + " O]B[C1];)"));
    EXPECT_EQ(game.result, 64);
    EXPECT_EQ(WrittenRecord(game).moves.size(), 2u);  // the implied pass written out
    EXPECT_EQ(GgsDate(1797429791), "2026.12.16_14:03:11.UTC");
    EXPECT_EQ(GgsDate(0), "1970.01.01_00:00:00.UTC");
}

}  // namespace
}  // namespace orvan
