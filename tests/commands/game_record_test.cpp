// Reading and writing game records, and opening them into a game.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commands/game_record.h"
#include "commands/levels.h"
#include "game/history.h"
#include "game/rules.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

using orvan::RecordingScreen;
using testing::GameFixture;

// Reads a record that the test expects to be valid. A refusal is added as a failure together with
// the text, and an empty record is returned so that the caller can go on to its other checks.
GameRecord Read(std::string_view text) {
    auto parsed = ReadRecord(text);
    if (const auto* error = std::get_if<RecordError>(&parsed)) {
        ADD_FAILURE() << text << ": " << error->message;
        return {};
    }
    return std::get<GameRecord>(parsed);
}

// Turns the moves into one line of text, such as "f5 d6 pass", so that a whole game is compared,
// and printed on failure, as a single string.
std::string Squares(const GameRecord& record) {
    std::string text;
    for (const RecordMove& move : record.moves) {
        if (!text.empty()) text += ' ';
        text += move.square == kPass ? std::string("pass") : SquareName(move.square);
    }
    return text;
}

// Fills a board up to 64 squares with empty ones: Row("XO") is a1 black, b1 white and 62 dashes.
// The argument must not be longer than 64 characters, because the unsigned subtraction would wrap
// to a huge length.
std::string Row(std::string_view first) {
    return std::string(first) + std::string(64 - first.size(), '-');
}

TEST(GameRecordReading, AcceptsTheNotationsAsPeopleWriteThem) {
    const std::string start = StandardStartBoard();
    // Characters 24 to 39 are the fourth and fifth rows, as the board text runs row by row from
    // a1.
    EXPECT_EQ(start.substr(24, 16), "---OX------XO---");  // white d4 e5, black e4 d5
    // The expected boards use one spelling whatever the text used: '*' comes out as X and '.' as
    // '-'. A board followed by no side letter gives black the move, as in the case that splits its
    // last four squares onto a new line. Passes are listed like moves, in whichever way they were
    // spelled.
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
        {"\n  12  (;GM[Othello]TY[s8r18]B[f5//3.1]W[Pass]B[PASS]W[pA];)", start, Colour::Black,
         "f5 pass pass pass"},
        {"(;GM[Othello]TY[8kr20]KB[y]KW[n]KM[+2.5]B[F5];)", start, Colour::Black, "f5"},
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
    // Black can move after f5 d6, so the closing pass is illegal. The text still reads as a
    // record, and the refusal comes when the moves are checked, which lets the test below tell the
    // two steps apart.
    std::string second = "(;GM[Othello]PB[Ann]PW[Bo]RE[+2.000]TY[s8r]B[F5]W[D6]B[PA];)";
    // White is to move but has no legal square, so black's c1 stands only because a pass is put in
    // before it.
    std::string third = "(;GM[Othello]PB[Bo]PW[Ann]BO[8 " + Row("*O") + " O]B[c1];)";
    // Must stay the last member: the initialisers run in order of declaration, and this one uses
    // the three strings above. The number at the start of each line is the count of games on it.
    std::string text = "2 " + small + second + "\n1 " + third + "\n";
};

TEST(GameRecordReading, ReadsEveryGameOfAText) {
    const ThreeGames t;
    const auto games = std::get<std::vector<RecordEntry>>(ReadRecords(t.text));
    ASSERT_EQ(games.size(), 3u);
    // A game of the wrong size does not stop the reading of the others. Its entry still gives
    // size, move count, names and result next to the error.
    EXPECT_EQ(games[0].size, 4);
    EXPECT_EQ(games[0].squares, 1);
    EXPECT_EQ(games[0].record.black, "a");
    EXPECT_EQ(games[0].record.resultText, "+6.000");
    ASSERT_TRUE(games[0].error.has_value());
    EXPECT_EQ(games[0].error->message, "Only 8 x 8 games can be read: TY[4]");
    // Each game reads as it reads alone.
    for (size_t i = 1; i < 3; ++i) {
        // The same game is read again from its own text, so the comparison shows that nothing
        // leaks over from its neighbours.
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
    // CellOf takes the column first, then the row: c1 is column 3, row 1.
    EXPECT_EQ(third.turns[1].square, CellOf(3, 1));
    // Refusals say which game they are about.
    EXPECT_EQ(std::get<RecordError>(ReadCheckedGame(t.text, 1)).message,
              "Game 1: Only 8 x 8 games can be read: TY[4]");
    // ReadRecords reported no error for this game, because legality is tested only when one game
    // is picked and checked. The pass counts in the numbering: f5 is move 1, d6 move 2, pass move
    // 3.
    EXPECT_EQ(std::get<RecordError>(ReadCheckedGame(t.text, 2)).message,
              "Game 2: Move 3 (pass) is not legal for Black");
    EXPECT_EQ(std::get<RecordError>(ReadCheckedGame(t.text, 4)).message,
              "There is no game 4: the text holds 3 games");
    // With no 8 x 8 game to choose, the refusal of the first game is the one returned.
    EXPECT_EQ(std::get<RecordError>(ReadRecord("1 " + t.small + "\n1 " + t.small)).message,
              "Game 1: Only 8 x 8 games can be read: TY[4]");
    // A size other than 8 stays, whatever type follows it.
    const std::string tenThenEight =
        "(;GM[Othello]BO[10 " + std::string(100, '-') + " *]TY[8];)(;GM[Othello]B[F5];)";
    // The later TY[8] must not undo the size of 10 taken from BO, or game 1 would be chosen
    // instead of game 2.
    EXPECT_EQ(std::get<CheckedGame>(ReadCheckedGame(tenThenEight)).number, 2);
}

// Every game of the committed records, written as Orvan writes it, reads back
// as the same game, alone and all together in one text.
TEST(GameRecordReading, WhatOrvanWritesReadsBackGameByGame) {
    const std::filesystem::path directory(ORVAN_RECORDS_DIR);
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        const std::string name = file.path().filename().string();
        // The directory also holds scripts and expected outputs, which are not game records.
        if (file.path().extension() == ".expected" || file.path().extension() == ".sh") continue;
        SCOPED_TRACE(name);
        ++files;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto entries = std::get<std::vector<RecordEntry>>(ReadRecords(text));
        std::vector<CheckedGame> games;
        std::string written;
        for (size_t n = 1; n <= entries.size(); ++n) {
            // Games are numbered from 1. Those that are refused are left out of `written`, so a
            // game's number there can be lower than in the file.
            auto game = ReadCheckedGame(text, static_cast<int32_t>(n));
            if (!std::holds_alternative<CheckedGame>(game)) continue;
            games.push_back(std::get<CheckedGame>(game));
            written += WriteGgf(WrittenRecord(games.back()), {"d", "b", "w"}) + "\n";
        }
        ASSERT_FALSE(games.empty());
        for (size_t i = 0; i < games.size(); ++i) {
            // The number is the place among the games kept, not the place in the source file. Each
            // game is picked out of the combined text, which also tests that the reader finds
            // where one game ends and the next begins.
            const auto reread =
                std::get<CheckedGame>(ReadCheckedGame(written, static_cast<int32_t>(i + 1)));
            EXPECT_EQ(reread.games, static_cast<int32_t>(games.size()));
            EXPECT_EQ(reread.record.startBoard, games[i].record.startBoard);
            EXPECT_EQ(reread.record.toMove, games[i].record.toMove);
            EXPECT_EQ(reread.result, games[i].result);
            // The sizes have to agree before the loop below indexes both lists.
            ASSERT_EQ(reread.turns.size(), games[i].turns.size());
            for (size_t k = 0; k < reread.turns.size(); ++k) {
                EXPECT_EQ(reread.turns[k].colour, games[i].turns[k].colour);
                EXPECT_EQ(reread.turns[k].square, games[i].turns[k].square);
            }
        }
    }
    // Without a lower bound the test would pass on an empty directory, having compared nothing.
    EXPECT_GE(files, 9);
}

TEST(GameRecordReading, ChecksMovesAndFillsInImpliedPasses) {
    // White cannot move on this board: its pass is implied, and black plays c1.
    const auto checked =
        CheckRecord(Read("(;GM[Othello]BO[8 *O" + std::string(62, '-') + " O]B[C1];)"));
    // White's b1 has black's a1 on one side, and a1 is in the corner, so white has nothing to
    // flank. Black plays c1 and encloses b1 between a1 and c1. One written move therefore becomes
    // two turns, each with its colour.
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
    // A result is black's score minus white's, so a negative one is a win for white. GGF writes it
    // with three decimals.
    r.result = -3;
    const std::string ggf = WriteGgf(r, {"2026.01.02", "Player", "Orvan Expert"});
    EXPECT_EQ(ggf,
              "(;GM[Othello]PC[Orvan]DT[2026.01.02]PB[Player]PW[Orvan Expert]RE[-3.000]TY[8]BO[8 " +
                  std::string(27, '-') + "O*------*O" + std::string(27, '-') +
                  " *]B[F5]W[D6]B[C3]W[PA];)");
    EXPECT_EQ(Squares(Read(ggf)), "f5 d6 c3 pass");
    // A transcript holds squares only: neither the added pass nor the result changes it.
    EXPECT_EQ(WriteTranscript(r), "f5d6c3");
}

TEST(GameRecordWriting, ResultCountsTheEmptySquaresForTheWinner) {
    // With 6 against 56, two squares are empty and go to white: 6 - 58 = -52. With 5 against 0,
    // the 59 empty ones go to black: 64 - 0 = 64. At 31 all nobody receives them and the result
    // stays 0.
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
    // The text carries no RE property, so the result is worked out from the position in which the
    // moves end.
    EXPECT_EQ(game.result, 64);
    EXPECT_EQ(WrittenRecord(game).moves.size(), 2u);  // the implied pass written out
    EXPECT_EQ(GgsDate(1797429791), "2026.12.16_14:03:11.UTC");
    // Zero is written as a time like the others, not treated as a missing date.
    EXPECT_EQ(GgsDate(0), "1970.01.01_00:00:00.UTC");
}

// A game played by clicks: the person takes their first legal square.
class PlayedGame : public GameFixture {
protected:
    // Plays up to `personMoves` turns of the person, where pressing PASS uses up a turn as well.
    // The computer answers within each click or pass. When the person has no square and PASS is
    // not shown, the game is over and the loop stops early, so a large count such as 40 plays to
    // the end.
    void Play(int personMoves) {
        for (int i = 0; i < personMoves; ++i) {
            if (screen.visible(Control::btnpass)) {
                game->passmove();
                continue;
            }
            int32_t squares[64];
            if (CollectLegalSquares(g(), kPlayer, squares) == 0) return;
            ClickCell(squares[0]);
        }
    }
};

// Everything play leaves in the record and on the screen, for the line's slots.
void ExpectSameGame(const GameState& a, const RecordingScreen& sa, const GameState& b,
                    const RecordingScreen& sb) {
    // A fatal check, because the length bounds the slot loop below. It leaves only this function,
    // so the calling test goes on.
    ASSERT_EQ(a.historyLength, b.historyLength);
    EXPECT_EQ(a.moveNumber, b.moveNumber);
    // Slots beyond historyLength are not compared: they can hold leftovers of an earlier line,
    // which opening a record need not reproduce.
    for (int n = 1; n <= a.historyLength; ++n) {
        EXPECT_EQ(0, std::memcmp(a.savedBoard[n], b.savedBoard[n], sizeof a.savedBoard[n])) << n;
        EXPECT_EQ(0, std::memcmp(a.savedWeights[n], b.savedWeights[n], sizeof a.savedWeights[n]))
            << n;
        EXPECT_EQ(a.savedComputerDiscs[n], b.savedComputerDiscs[n]) << n;
        EXPECT_EQ(a.playerToMove[n], b.playerToMove[n]) << n;
        EXPECT_EQ(a.slotMove[n], b.slotMove[n]) << n;
    }
    EXPECT_EQ(0, std::memcmp(a.board, b.board, sizeof a.board));
    EXPECT_EQ(0, std::memcmp(a.squareWeight, b.squareWeight, sizeof a.squareWeight));
    EXPECT_EQ(a.computerImage, b.computerImage);
    EXPECT_EQ(a.computerPassed, b.computerPassed);
    EXPECT_EQ(a.playerMustPass, b.playerMustPass);
    EXPECT_EQ(a.noHint, b.noHint);
    EXPECT_EQ(0, std::memcmp(a.legalMap, b.legalMap, sizeof a.legalMap));
    for (Control c :
         {Control::btnpass, Control::Hint1, Control::Invertdiscs1, Control::Change_side}) {
        EXPECT_EQ(sa.visible(c), sb.visible(c));
        EXPECT_EQ(sa.enabled(c), sb.enabled(c));
        EXPECT_EQ(sa.checked(c), sb.checked(c));
    }
    // Compares where the first character other than a space stands. An empty caption and one made
    // of spaces both give npos and so count as equal, as the caption differs between start-up and
    // a new game.
    EXPECT_EQ(sa.caption(Control::lblover).find_first_not_of(' '),
              sb.caption(Control::lblover).find_first_not_of(' '));
    // The range 11 to 88 also takes in border cells between the rows, which IsPlayingCell leaves
    // out.
    for (int cell = 11; cell <= 88; ++cell)
        if (IsPlayingCell(cell)) {
            EXPECT_EQ(sa.image(cell), sb.image(cell)) << cell;
        }
}

TEST_F(PlayedGame, OpeningARecordLeavesWhatPlayLeft) {
    // As the person on black, on white (Switch colors), from the inverted start,
    // and played to the end.
    const struct {
        bool switchColours;
        bool invert;
        int moves;
    } cases[] = {{false, false, 12}, {true, false, 9}, {false, true, 10}, {true, true, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.switchColours) + std::to_string(c.invert) +
                     std::to_string(c.moves));
        screen = RecordingScreen{};
        settings = MemorySettings{};  // the last case stored Fun1: each one starts afresh
        game = std::make_unique<Game>(screen, settings);
        Start();
        game->Fun11Click();
        // The inversion has to come first: at move zero, chmove lets the computer play its opening
        // at once, and the game would already be under way.
        if (c.invert) game->invert();
        if (c.switchColours) game->chmove();
        Play(c.moves);
        const std::string transcript = game->RecordText(true, "d");
        const std::string ggf = game->RecordText(false, "d");
        // A bare list of moves implies the standard start. From the inverted start a transcript
        // would read as another game, so GGF is written even though a transcript was asked for.
        EXPECT_EQ(transcript.front() == '(', c.invert);

        for (const std::string& text : {transcript, ggf}) {
            RecordingScreen screenB;
            MemorySettings settingsB;
            Game b(screenB, settingsB);
            b.StartUp();
            b.Fun11Click();
            // The switch also makes the computer open. OpenRecord then replaces that game, but
            // keeps who plays which colour.
            if (c.switchColours) b.chmove();  // the person keeps their colour
            ASSERT_EQ(b.OpenRecord(text), std::nullopt) << text;
            ExpectSameGame(g(), screen, b.state(), screenB);
            // The reopened game has to give the same GGF whether it came from the transcript or
            // from the GGF, including the names and the result that a transcript does not carry.
            EXPECT_EQ(b.RecordText(false, "d"), ggf);
        }
    }
}

TEST_F(PlayedGame, SavingWritesTheWholeLineWhileAnEarlierPositionShows) {
    Start();
    game->Fun11Click();
    Play(8);
    const std::string whole = game->RecordText(true, "d");
    // Each square name takes two characters, and the history counts the moves of both sides.
    EXPECT_EQ(whole.size(), 2u * g().historyLength);
    game->takeback();
    game->takeback();
    game->startpositionClick();
    // Saving goes by the recorded line, not by the position on the screen, so stepping back loses
    // none of it.
    EXPECT_EQ(game->RecordText(true, "d"), whole);
    // A move from there starts a shorter line.
    game->forward();
    int32_t squares[64];
    const int legal = CollectLegalSquares(g(), kPlayer, squares);
    // Play took the first legal square at this point. The last one is a different move only if
    // there are at least two.
    ASSERT_GT(legal, 1);
    ClickCell(squares[legal - 1]);
    const std::string shorter = game->RecordText(true, "d");
    // Two moves are kept, then come the click and the computer's answer: four moves of two
    // characters each. The first four characters are the part shared with the old line.
    EXPECT_EQ(shorter.size(), 8u);
    EXPECT_EQ(shorter.substr(0, 4), whole.substr(0, 4));
    EXPECT_NE(shorter, whole.substr(0, 8));
}

TEST_F(PlayedGame, PositionsEndWithTheRightSideToMove) {
    Start();
    game->Fun11Click();
    // Black (the person) to move: the state after a computer move.
    ASSERT_EQ(game->OpenRecord(StandardStartBoard().substr(0, 60) + "---- X"), std::nullopt);
    // The standard start with black to move is New game itself. Without moves
    // it is written as GGF: an empty transcript would read as no game.
    EXPECT_EQ(g().historyLength, 0);
    // Black has four legal opening squares, and a dot marks each.
    EXPECT_EQ(screen.CellsShowing(kImageDot).size(), 4u);
    const std::string fresh = game->RecordText(true, "d");
    EXPECT_EQ(fresh.substr(0, 2), "(;");
    EXPECT_EQ(std::get<GameRecord>(ReadRecord(fresh)).startBoard, StandardStartBoard());

    const std::string board = std::string(16, '-') + "--XO----" + "--OX----" + std::string(32, '-');
    ASSERT_EQ(game->OpenRecord(board + "X"), std::nullopt);
    EXPECT_EQ(g().setupMode, 0);
    EXPECT_EQ(PlayerToMoveFlag(g(), g().moveNumber), 1);
    EXPECT_FALSE(screen.CellsShowing(kImageDot).empty());
    const int32_t before = g().historyLength;
    int32_t squares[64];
    ASSERT_GT(CollectLegalSquares(g(), kPlayer, squares), 0);
    ClickCell(squares[0]);  // the person's click is taken, the computer answers
    // One slot for the person's move and one for the computer's answer, added to what opening the
    // position had recorded.
    EXPECT_EQ(g().historyLength, before + 2);
    EXPECT_NE(game->RecordText(false, "d")
                  .find("BO[8 " + std::string(16, '-') + "--*O----" + "--O*----" +
                        std::string(32, '-') + " *]"),
              std::string::npos);

    // White (the computer) to move: it moves at once.
    ASSERT_EQ(game->OpenRecord(board + "O"), std::nullopt);
    // The position has four discs. A move adds one and only recolours others, so a total of five
    // proves that exactly one move was played.
    EXPECT_EQ(CountDiscs(g().board, kComputer) + CountDiscs(g().board, kPlayer), 5);
    EXPECT_EQ(PlayerToMoveFlag(g(), g().moveNumber), 1);
}

TEST_F(PlayedGame, PassesGoThroughThePassPaths) {
    Start();
    game->Fun11Click();
    // White has no move; black takes c1 and the game is over.
    const std::string board = "*O" + std::string(54, '-') + "**------";
    // a1 encloses nothing for white, so its pass is legal. Black's c1 then turns b1, leaving white
    // without a disc.
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]BO[8 " + board + " O]W[PA]B[C1];)"), std::nullopt);
    EXPECT_EQ(screen.caption(Control::lblover), "you win    ");
    EXPECT_EQ(g().playerDiscs, 5);
    // White's opening pass is not written back: the saved start gives black the move, and c1 is
    // the first move listed.
    const std::string saved = game->RecordText(false, "d");
    // Five discs to none: the 59 empty squares count for black.
    EXPECT_EQ(saved.substr(saved.find("RE[")), "RE[+64.000]TY[8]BO[8 " + board + " *]B[C1];)");

    // After the computer's a1 the person has no move: PASS shows, as in play,
    // and pressing it lets the computer take h8.
    std::string columnH = "-*O----O";
    // The first row has black on b1 and white on c1 and h1. These rows carry white down to h6,
    // then come black's h7 and an empty h8. White's a1 turns b1, so h7 is black's last disc and it
    // can enclose nothing. After the pass, h8 encloses h7 against h6.
    for (int row = 2; row <= 6; ++row) columnH += "-------O";
    columnH += "-------*--------";
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]BO[8 " + columnH + " O]W[A1];)"), std::nullopt);
    EXPECT_TRUE(screen.visible(Control::btnpass));
    EXPECT_EQ(g().playerMustPass, 1);
    // The flag stays 0 although the person has to act: a position with PASS showing does not count
    // as one where the person can move.
    EXPECT_EQ(PlayerToMoveFlag(g(), g().moveNumber), 0);
    game->passmove();
    EXPECT_EQ(g().board[88], kComputer);
}

// Every refused record leaves the game exactly as it was.
TEST_F(PlayedGame, RefusedRecordsChangeNothing) {
    Start();
    game->Fun11Click();
    Play(6);
    // Stepping back leaves recorded moves ahead of the position shown, so a refusal has to
    // preserve those as well.
    game->takeback();

    // A full game of 60 moves, then one more.
    std::string full;
    {
        auto s = std::make_unique<GameState>();
        ResetBoard(*s, false);
        int32_t side = kPlayer;  // black
        // Counts discs placed, not turns: four discs lie on the board at the start, so 60 moves
        // fill it. A pass changes the side without counting.
        for (int moves = 0; moves < 60;) {
            int32_t squares[64];
            if (CollectLegalSquares(*s, side, squares) == 0) {
                // If neither side could move, the loop would swap sides for ever. The fatal check
                // ends the test instead.
                ASSERT_GT(CollectLegalSquares(*s, Opponent(side), squares), 0) << "ended early";
                side = Opponent(side);
                continue;
            }
            // The order matters: ProbeMove works on the square stored in probeSquare, and
            // PlayProbedMove then plays what was probed.
            s->probeSquare = squares[0];
            ProbeMove(*s, side);
            PlayProbedMove(*s, side);
            // Passes are not written down. CheckRecord has to fill them in when it reads the list
            // back.
            full += SquareName(squares[0]);
            ++moves;
            side = Opponent(side);
        }
    }
    // The 60 moves have to be accepted by themselves, or the case that adds a 61st would be
    // refused for another reason.
    ASSERT_TRUE(std::holds_alternative<std::vector<Turn>>(CheckRecord(Read(full))));

    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end: 4 bytes and 3 letters make 7. The literal is split so that the E is not taken as
    // another hex digit of \x7f.
    const std::string binary(
        "\x00\x01\xff\x7f"
        "ELF",
        7);
    // Characters and moves are counted from 1: in "f5 z9" the z is character 4. "Game 2:" stands
    // in front only where the text holds several games. For the 61st move the colour is derived
    // from the last turn played, as passes in the generated game can shift whose turn it is.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"(;GM[Othello]PB[me]BO[8 ---", "The GGF game is incomplete: it ends early"},
        {"(;GM[Othello]B[f5]W[d6]", "The GGF game is incomplete: it ends early"},
        {"(;GM[Chess]B[f5];)", "Not an Othello game: GM[Chess]"},
        {"f5d6c3d3c4f4f6f3e6e7 a1", "Move 11 (a1) is not legal for Black"},
        {"(;GM[Othello]B[F5]B[D6];)", "Move 2 (d6) is not legal for Black"},
        {"f5 pass d6", "Move 2 (pass) is not legal for White"},
        {full + "a1",
         "Move 61 (a1) is not legal for " +
             std::string(ColourName(
                 Other(std::get<std::vector<Turn>>(CheckRecord(Read(full))).back().colour)))},
        {std::string(62, '-') + "X", "Not a position: the board must have 64 squares"},
        {std::string(66, 'X'), "Not a position: the board must have 64 squares"},
        {std::string(63, '-') + "Z" + "X", "Not a position: the board must hold only X, O, - or ."},
        {"(;GM[Othello]BO[8 " + std::string(63, '-') + "x O];)",
         "The GGF board holds a wrong character: 'x'"},
        {"(;GM[Othello]BO[8 " + std::string(60, '-') + " O];)",
         "The GGF board must have 64 squares and the side to move"},
        {"f5 z9", "Not a game record: unexpected 'z' at character 4"},
        {"", "The game record is empty"},
        {" \n\t", "The game record is empty"},
        {binary, "Not a game record: unexpected byte 0x00 at character 1"},
        {std::string(10 << 20, 'f'), "The text is too long for a game record"},
        {"1 (;GM[Othello]TY[10];)\n1 (;GM[Othello]B[F5]W[D6]B[C3]W[D3]B[C4]W[F4]B[F6]W[F3]B[E6]"
         "W[E7]B[A1];)",
         "Game 2: Move 11 (a1) is not legal for Black"},
        {"(;GM[Othello]TY[s10r]B[F5];)", "Only 8 x 8 games can be read: TY[s10r]"},
        {"(;GM[Othello]BO[10 " + std::string(100, '-') + " *];)",
         "Only 8 x 8 games can be read: the board is 10 x 10"},
        {"(;GM[Othello]TY[anti]BO[6 " + std::string(36, '-') + " *];)",
         "Only 8 x 8 games can be read: the board is 6 x 6"},
        {"Othello: (;GM[Othello]B[F5];)", "Not a GGF game: it must start with \"(;\""},
        {"(;GM[Othello]TY[4]BO[4 -----O*--*O----- *];)(;GM[Othello]TY[6];)",
         "Game 1: Only 8 x 8 games can be read: TY[4]"},
        {"8 " + std::string(62, '*') + " O; A1:+2;",
         "Not a position: the board must have 64 squares"},
        {"% nothing but comments\n%\n", "The game record is empty"},
    };
    for (const auto& c : cases) {
        // One of the texts is ten megabytes long, so the trace shows only its beginning.
        SCOPED_TRACE(c.text.substr(0, 80));
        std::vector<unsigned char> before(sizeof(GameState));
        // The raw bytes of the whole state are kept, so a change in any field is noticed,
        // including history slots that no other check here looks at.
        std::memcpy(before.data(), &g(), sizeof(GameState));
        const RecordingScreen screenBefore = screen;
        const auto levelBefore = settings.level();
        const std::optional<std::string> error = game->OpenRecord(c.text);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, c.message);
        EXPECT_EQ(0, std::memcmp(before.data(), &g(), sizeof(GameState)));
        // An equal number of draws shows that nothing was repainted, even with the same picture.
        EXPECT_EQ(screen.draws(), screenBefore.draws());
        for (int i = 0; i < kControlCount; ++i) {
            const auto control = static_cast<Control>(i);
            EXPECT_EQ(screen.caption(control), screenBefore.caption(control));
            EXPECT_EQ(screen.visible(control), screenBefore.visible(control));
            EXPECT_EQ(screen.enabled(control), screenBefore.enabled(control));
            EXPECT_EQ(screen.checked(control), screenBefore.checked(control));
        }
        EXPECT_EQ(settings.level(), levelBefore);
    }
    // Asking for a game beyond the last is refused even though the single game is valid, and the
    // message uses the singular.
    EXPECT_EQ(game->OpenRecord("f5d6", 2), "There is no game 2: the text holds 1 game");
}

TEST_F(PlayedGame, PlayersKeepTheirNamesWhileTheGameFollowsTheRecord) {
    Start();
    game->Fun11Click();
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]PB[Ann]PW[Bo]B[F5]W[D6]B[C3]W[D3];)"), std::nullopt);
    // The record stops in mid-game, so the result is still unknown.
    EXPECT_NE(game->RecordText(false, "d").find("PB[Ann]PW[Bo]RE[?]"), std::string::npos);
    // Played on past the record's end: still its game.
    int32_t squares[64];
    ASSERT_GT(CollectLegalSquares(g(), kPlayer, squares), 0);
    ClickCell(squares[0]);
    EXPECT_NE(game->RecordText(false, "d").find("PB[Ann]PW[Bo]"), std::string::npos);
    // Another move than the record's third: our own game.
    while (g().moveNumber > 2) game->takeback();  // back to the record's d6
    const int legal = CollectLegalSquares(g(), kPlayer, squares);
    // c3 is the record's own third move and would keep the names. If it is the first legal square,
    // the last one is taken instead.
    const int32_t other = squares[0] == CellOf(3, 3) ? squares[legal - 1] : squares[0];
    ClickCell(other);
    // Once the line leaves the record, the names are those of a game played here: the person, and
    // the computer with its level.
    EXPECT_NE(game->RecordText(false, "d").find("PB[Player]PW[Orvan Fun1]"), std::string::npos);
    // New game forgets the record, whatever is played then.
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]PB[Ann]PW[Bo]B[F5]W[D6];)"), std::nullopt);
    game->newgame();
    // No move has been played yet, so nothing contradicts the record. The names have to be gone
    // because of the new game itself.
    EXPECT_NE(game->RecordText(false, "d").find("PB[Player]"), std::string::npos);
}

}  // namespace
}  // namespace orvan
