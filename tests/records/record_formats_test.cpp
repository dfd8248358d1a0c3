// The notations Othello players have beside GGF: PGN from game sites, book
// and opening lines, one game a line, positions with the side as a word, the
// WTHOR database; and every notation Orvan writes read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "records/game_record.h"
#include "tests/record_support.h"

namespace orvan {
namespace {

using testing::SampleRecords;
using testing::Squares;

// A refusal of the whole text becomes a test failure here and an empty list for the caller, and
// ADD_FAILURE doesn't stop the test. A game refused on its own still has its entry, with `error`
// set, so tests look at that field themselves.
std::vector<RecordEntry> Entries(std::string_view text, const WthorNames& names = {}) {
    auto read = ReadRecords(text, names);
    if (const auto* error = std::get_if<RecordError>(&read)) {
        ADD_FAILURE() << text << ": " << error->message;
        return {};
    }
    return std::get<std::vector<RecordEntry>>(read);
}

// Goes through ReadCheckedGame, so it reports illegal moves as well as text that can't be parsed;
// ReadRecords lists a game without judging its moves. An accepted text gives "read", which matches
// no expected message and shows plainly in the failure output.
std::string Refusal(std::string_view text, int32_t number = 0) {
    auto read = ReadCheckedGame(text, number);
    const auto* error = std::get_if<RecordError>(&read);
    return error != nullptr ? error->message : "read";
}

TEST(PgnReading, TagsMovesCommentsAndSeveralGames) {
    const std::string text =
        "[Event \"Cup \\\"A\\\"\"]\n[Site \"x\"]\n[Date \"2026.11.28\"]\n[Black \"Ann\"]\n"
        "[White \"Bo\"]\n[Result \"*\"]\n\n"
        "1. f5 d6 {book} 2. C3 d3 $1 3. c4! (3. e3 {a variation (nested)} f4) f4 ; to the end\n"
        "4. f6 -- 5. pass 38-26\n"
        "[Event \"second\"]\n[Black \"Cy\"]\n[Result \"1-0\"]\n1.e6 f4 *\n";
    const auto games = Entries(text);
    ASSERT_EQ(games.size(), 2u);
    const GameRecord& first = games[0].record;
    EXPECT_FALSE(games[0].error.has_value());
    EXPECT_EQ(first.event, "Cup \"A\"");
    EXPECT_EQ(first.date, "2026.11.28");
    EXPECT_EQ(first.black, "Ann");
    EXPECT_EQ(first.white, "Bo");
    // The tag and the end of the moves both carry a result, and the one that says something wins.
    // In the second game it is the other way round: the tag's "1-0" stays although the moves end
    // in "*".
    EXPECT_EQ(first.resultText, "38-26");  // "*" says nothing; the score does
    // Just the main line's brace comment is kept: the one inside the variation and the rest of the
    // line after ';' are dropped.
    EXPECT_EQ(first.comment, "book");
    // The variation's e3 and f4 are left out, so the f4 here is the one after its closing bracket.
    // The brackets in "{a variation (nested)}" are comment text and must not end the variation
    // early.
    EXPECT_EQ(Squares(first), "f5 d6 c3 d3 c4 f4 f6 pass pass");
    // Nine moves less the two passes, written "--" and "pass".
    EXPECT_EQ(games[0].squares, 7);
    EXPECT_EQ(games[1].record.black, "Cy");
    EXPECT_EQ(games[1].record.resultText, "1-0");
    EXPECT_EQ(Squares(games[1].record), "e6 f4");
    // A Site holding an X no longer makes it a position.
    EXPECT_EQ(Squares(Entries("[Site \"XO server\"]\n1. f5 d6\n")[0].record), "f5 d6");
}

TEST(PgnReading, RefusalsSayWhereTheGameBreaksAndTheNextStillReads) {
    const struct {
        std::string text;
        // Lines and columns count from 1. A tag cut short is reported just past the end: `[Black
        // "Ann` has 11 characters, hence column 12. An unclosed '{' or '(' is reported where it
        // opens, column 7 in "1. f5 {d6", because the end of the text wouldn't show which bracket
        // is at fault. The illegal f5 parses well, so its message gives the move number and no
        // position.
        std::string message;
    } cases[] = {
        {"[Black \"Ann\"\n1. f5", "Not a PGN game: unexpected '1' (line 2, column 1)"},
        {"[Black \"Ann", "Not a PGN game: it ends early (line 1, column 12)"},
        {"[Black ", "Not a PGN game: it ends early (line 1, column 8)"},
        {"[Event \"e\"]\n1. f5 {d6", "Not a PGN game: it ends early (line 2, column 7)"},
        {"[Event \"e\"]\n1. f5 d6 2. z9", "Not a PGN game: unexpected 'z' (line 2, column 13)"},
        {"[Event \"e\"]\n1. f5 d6x", "Not a PGN game: unexpected 'x' (line 2, column 9)"},
        {"[Event \"e\"]\n1. f5 (2. d6", "Not a PGN game: it ends early (line 2, column 7)"},
        {"[Event \"e\"]\n1. f5 f5", "Move 2 (f5) is not legal for White"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.text;
    // The unclosed brace in game a must not swallow the [Event] tag of game b: the damage stays in
    // the first entry, and the second reads as usual.
    const auto games = Entries("[Event \"a\"]\n1. f5 {d6\n[Event \"b\"]\n1. e6\n");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_TRUE(games[0].error.has_value());
    EXPECT_EQ(Squares(games[1].record), "e6");
}

TEST(TranscriptReading, BookLinesListsAndWrappedGames) {
    // Whether a new line starts a new game depends on its moves or its move number. In "f5d6c3d3 /
    // f5f6e6f4" the second f5 is already taken, so that line can't go on from the first. In
    // "f5d6c3d3 / c4f4f6f3" the second line can't stand alone: after c4 from the start, white's f4
    // turns no disc. Numbers tell the same: "1." begins again, "3." goes on after two full pairs.
    const struct {
        std::string text;
        size_t games;
        std::string moves;  // of the first game
        // Whatever follows the moves on their line, kept as written. A trailing "38-26" is a
        // comment here, while the PGN reader takes it as the result.
        std::string comment;
    } cases[] = {
        {"f5d6c3 Tiger", 1, "f5 d6 c3", "Tiger"},
        {"c4c3 -2", 1, "c4 c3", "-2"},
        {"1. f5 d6 2. c3 d3 38-26", 1, "f5 d6 c3 d3", "38-26"},
        {"C4c3D3c5B2 X-21", 1, "c4 c3 d3 c5 b2", "X-21"},
        // Two lines, each from the start: two games, as an XOT list holds.
        {"f5d6c3d3\nf5f6e6f4 Rose\n", 2, "f5 d6 c3 d3", ""},
        {"1. f5 d6\r\n1. e6 f4\r\n", 2, "f5 d6", ""},
        // Lines that go on from each other: one game.
        {"f5d6c3d3\nc4f4f6f3", 1, "f5 d6 c3 d3 c4 f4 f6 f3", ""},
        {"f5 d6\n3. c3 d3", 1, "f5 d6 c3 d3", ""},
    };
    for (const auto& c : cases) {
        const auto games = Entries(c.text);
        ASSERT_EQ(games.size(), c.games) << c.text;
        EXPECT_FALSE(games[0].error.has_value()) << c.text;
        EXPECT_EQ(Squares(games[0].record), c.moves) << c.text;
        EXPECT_EQ(games[0].record.comment, c.comment) << c.text;
    }
    EXPECT_EQ(Entries("f5d6c3d3\nf5f6e6f4 Rose\n")[1].record.comment, "Rose");
}

TEST(TranscriptReading, CaseMarksNoSide) {
    // Capitals for black, as book lines write them, or only the first one: the
    // same moves, each side in turn.
    for (const char* text : {"C4c3D3c5B2", "1. F5, d6c3d3"}) {
        // The checked game is needed because its turns carry the colour that the rules give each
        // move. If capitals meant black, "F5, d6c3d3" would be one black move followed by three
        // white ones.
        const auto game = ReadCheckedGame(text);
        ASSERT_TRUE(std::holds_alternative<CheckedGame>(game)) << text;
        const auto& turns = std::get<CheckedGame>(game).turns;
        for (size_t i = 0; i < turns.size(); ++i)
            EXPECT_EQ(turns[i].colour, i % 2 == 0 ? Colour::Black : Colour::White) << text;
    }
}

TEST(PositionReading, TheSideAsAWordAndAValueAfterIt) {
    const std::string board = "XXXXXXXXXXXXXO-OXXXOXOOOOXXOXO-OOXXOOO--O--OOOO------OO-------O-";
    // The side may be a word in any case or a sign, after a blank or a tab. Without one, black is
    // to move and the whole rest is the comment, as in "an endgame". A ';' ends the comment, so
    // "best g8; G8:+18" keeps "best g8".
    const struct {
        std::string text;
        Colour toMove;
        std::string comment;
    } cases[] = {
        {board + " Black", Colour::Black, ""},
        {board + " white", Colour::White, ""},
        {board + " WHITE +18", Colour::White, "+18"},
        {board + " O best g8; G8:+18", Colour::White, "best g8"},
        {board + "\t* -4", Colour::Black, "-4"},
        {board + " an endgame", Colour::Black, "an endgame"},
    };
    for (const auto& c : cases) {
        const auto games = Entries(c.text);
        ASSERT_EQ(games.size(), 1u) << c.text;
        // The message is streamed only when the assertion fails, which is just when `error` holds
        // a value, so the dereference is valid.
        ASSERT_FALSE(games[0].error.has_value()) << c.text << games[0].error->message;
        EXPECT_EQ(games[0].record.startBoard, board) << c.text;
        EXPECT_EQ(games[0].record.toMove, c.toMove) << c.text;
        EXPECT_EQ(games[0].record.comment, c.comment) << c.text;
    }
    // Squares may be split by blanks, so the X after the blank counts as a 65th square and not as
    // a side. The board fills columns 1 to 64 and the blank is 65, which puts the error at 66.
    EXPECT_EQ(Refusal(board + " XO Black"),
              "Not a position: the board must have 64 squares (line 1, column 66)");
}

// Three games of a small database: a finished one, one with a square that is
// none, one that is cut short.
struct SmallDatabase {
    std::vector<WthorGame> games;
    std::string bytes;
    SmallDatabase() {
        // f5 d6 c3 d3 c4 f4 f6 f3 e6 e7: after it, black has no move for a while.
        const std::vector<int32_t> opening = {CellOf(6, 5), CellOf(4, 6), CellOf(3, 3),
                                              CellOf(4, 3), CellOf(3, 4), CellOf(6, 4)};
        // The fields in order: tournament, black, white, black's discs, black's theoretical score,
        // moves. The first three are indexes into the name lists, counted from 0.
        games.push_back({4, 1, 2, 40, 36, opening});
        games.push_back({4, 2, 3, 10, 20, {CellOf(6, 5), CellOf(4, 6)}});
        // Player 9 lies beyond the four names the listing test supplies, and the game has no
        // moves: both must still list.
        games.push_back({5, 3, 9, 64, 64, {}});
        bytes = WriteWthor(games, 2025);
        // Offset 93: the 16-byte header, the 68-byte record of game 1, the 8 fixed bytes of game
        // 2, then its second move. Only `bytes` is spoilt; `games` keeps the legal move.
        bytes[16 + 68 + 8 + 1] = 99;  // game 2, move 2
    }
};

TEST(WthorReading, ListsTheFixedFieldsAndReadsOneGameInFull) {
    const SmallDatabase db;
    // Players come first, in 20-byte fields, then tournaments in 26-byte ones. A field keeps one
    // character fewer than its width, so the long tournament name is cut to 25.
    const WthorNames names =
        ReadWthorNames(WriteWthorNames({"", "Anne Pr\xE9vost", "Bo", "Cy"}, 20),
                       WriteWthorNames({"a", "b", "c", "d", "Open de Paris 2025 and more"}, 26));
    EXPECT_EQ(names.players[1], "Anne Pr\xC3\xA9vost");            // Latin-1 in, UTF-8 out
    EXPECT_EQ(names.tournaments[4], "Open de Paris 2025 and mo");  // cut to its field
    const auto games = Entries(db.bytes, names);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].record.black, "Anne Pr\xC3\xA9vost");
    EXPECT_EQ(games[0].record.white, "Bo");
    EXPECT_EQ(games[0].record.event, names.tournaments[4]);
    EXPECT_EQ(games[0].record.date, "2025");
    // The file stores black's discs alone; white's are the rest of 64, so 40 gives 40-24 and the
    // theoretical 36 gives 36-28.
    EXPECT_EQ(games[0].record.resultText, "40-24");
    EXPECT_EQ(games[0].record.comment, "theoretical score 36-28");
    // Counted from the record although the listing leaves `moves` empty; the moves themselves are
    // read when one game is asked for by number.
    EXPECT_EQ(games[0].squares, 6);
    EXPECT_TRUE(games[0].record.moves.empty());  // listed, not read
    EXPECT_EQ(games[2].record.white, "9");       // a number without a name
    EXPECT_EQ(games[2].squares, 0);

    const auto first = std::get<CheckedGame>(ReadCheckedGame(db.bytes, 1, names));
    EXPECT_EQ(first.games, 3);
    EXPECT_EQ(first.record.black, "Anne Pr\xC3\xA9vost");
    EXPECT_EQ(Squares(first.record), "f5 d6 c3 d3 c4 f4");
    // The spoilt byte surfaces when game 2 itself is read; its neighbours, games 1 and 3, read
    // normally.
    EXPECT_EQ(Refusal(db.bytes, 2), "Game 2: Move 2 is no square: 99");
    EXPECT_EQ(Squares(std::get<CheckedGame>(ReadCheckedGame(db.bytes, 3)).record), "");
    // Without its names, the numbers.
    EXPECT_EQ(std::get<CheckedGame>(ReadCheckedGame(db.bytes, 1)).record.black, "1");
}

TEST(WthorReading, ABadHeaderOrSizeIsRefusedWhole) {
    const SmallDatabase db;
    std::string tenByTen = db.bytes;
    // Byte 12 of the header is the board size.
    tenByTen[12] = 10;
    std::string hugeCount = db.bytes;
    // Bytes 4 to 7 are the number of games. All set, they must read as the unsigned 4294967295,
    // not as -1, and must not overflow the size check.
    for (int i = 4; i < 8; ++i) hugeCount[i] = '\xFF';
    // The games held are the whole 68-byte records after the 16-byte header: 219 bytes give 203 /
    // 68, so 2, and 288 give 272 / 68, so 4. The last case is long enough for a header and even
    // has 8 at byte 12, yet must be refused as some other binary file. Its length is passed
    // explicitly because the literal contains zero bytes, which would otherwise end it.
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {db.bytes.substr(0, db.bytes.size() - 1),
         "The WTHOR database is damaged: its header counts 3 games, but its 219 bytes hold 2"},
        {db.bytes + std::string(68, '\0'),
         "The WTHOR database is damaged: its header counts 3 games, but its 288 bytes hold 4"},
        {hugeCount,
         "The WTHOR database is damaged: its header counts 4294967295 games, but its 220 bytes "
         "hold 3"},
        {tenByTen, "Only 8 x 8 games can be read: the board is 10 x 10"},
        {WriteWthor({}, 2025), "The WTHOR database holds no games"},
        {WriteWthorNames({"Ann"}, 20),
         "Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)"},
        // Too short for a header: some binary file.
        {db.bytes.substr(0, 15),
         "Not a game record: a binary file that is no WTHOR database (line 1, column 1)"},
        {std::string("PK\x03\x04", 4) + "zip",
         "Not a game record: a binary file that is no WTHOR database (line 1, column 3)"},
        {std::string("PK\x03\x04\x14\0\0\0\x08\0\0\0\x08\0\0\0", 16) + "zip",
         "Not a game record: a binary file that is no WTHOR database (line 1, column 3)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.bytes), c.message);
    // Names files that lie about their count give the names they hold.
    std::string players = WriteWthorNames({"Ann", "Bo"}, 20);
    // Byte 8 is the low byte of the names count: the header now claims 50 names where the file has
    // room for 2.
    players[8] = 50;
    EXPECT_EQ(ReadWthorNames(players, "").players.size(), 2u);
    EXPECT_TRUE(ReadWthorNames("short", "").players.empty());
}

// Every legal game of the committed records written in each notation Orvan
// writes reads back to the same game: GGF always, the transcript and PGN from
// the standard start.
TEST(RecordWriting, EveryFormatReadsBackToTheSameGame) {
    int written = 0;
    for (const auto& [name, text] : SampleRecords(ORVAN_RECORDS_DIR)) {
        SCOPED_TRACE(name);
        const auto read = ReadRecords(text);
        if (!std::holds_alternative<std::vector<RecordEntry>>(read)) continue;
        const size_t count = std::get<std::vector<RecordEntry>>(read).size();
        for (size_t n = 1; n <= count; ++n) {
            auto game = ReadCheckedGame(text, static_cast<int32_t>(n));
            // Games that are illegal or not 8 x 8 have nothing to write back and are passed over,
            // as are whole texts refused above.
            if (!std::holds_alternative<CheckedGame>(game)) continue;
            const CheckedGame& original = std::get<CheckedGame>(game);
            // Implied passes are written out as moves here, so the turns read back can be compared
            // one by one with the original's.
            const GameRecord record = WrittenRecord(original);
            for (const RecordFormat format :
                 {RecordFormat::Ggf, RecordFormat::Transcript, RecordFormat::Pgn}) {
                const std::string out = WriteRecord(record, format, {"2026.12.16_1", "B", "W"});
                const auto back = ReadCheckedGame(out);
                // A failed ASSERT leaves the whole test, so the remaining records go unchecked;
                // the trace above names the file it stopped in.
                ASSERT_TRUE(std::holds_alternative<CheckedGame>(back)) << out;
                const CheckedGame& reread = std::get<CheckedGame>(back);
                EXPECT_EQ(reread.record.startBoard, original.record.startBoard) << out;
                EXPECT_EQ(reread.record.toMove, original.record.toMove) << out;
                EXPECT_EQ(reread.result, original.result) << out;
                ASSERT_EQ(reread.turns.size(), original.turns.size()) << out;
                for (size_t k = 0; k < reread.turns.size(); ++k)
                    EXPECT_EQ(reread.turns[k].square, original.turns[k].square) << out;
                // A transcript holds moves alone, so there are no names to compare.
                if (format != RecordFormat::Transcript && !record.moves.empty()) {
                    EXPECT_EQ(reread.record.black, "B") << out;
                    EXPECT_EQ(reread.record.white, "W") << out;
                }
                ++written;
            }
        }
    }
    // Each legal game adds three, one for each format, so this asks for at least 20 games. Without
    // it the test would pass on an empty directory.
    EXPECT_GE(written, 60);
}

TEST(RecordWriting, PgnKeepsTheTagsTheResultAndTheComment) {
    GameRecord r = std::get<CheckedGame>(ReadCheckedGame("f5d6c3 Tiger")).record;
    r.event = "Club";
    r.resultText = "1-0";
    // The time after '_' is dropped from the Date tag and the quotes in the name are escaped. The
    // game is unfinished, so the moves end in "*" while the Result tag keeps "1-0"; the comment
    // moves in front of the first move.
    const std::string pgn = WritePgn(r, "2026.12.16_14:03:11.UTC", "Ann \"A\"", "Bo");
    EXPECT_EQ(
        pgn,
        "[Event \"Club\"]\n[Site \"Orvan\"]\n[Date \"2026.12.16\"]\n[Black \"Ann \\\"A\\\"\"]\n"
        "[White \"Bo\"]\n[Result \"1-0\"]\n\n{Tiger} 1. f5 d6 2. c3 *\n");
    const GameRecord back = Entries(pgn)[0].record;
    EXPECT_EQ(back.black, "Ann \"A\"");
    EXPECT_EQ(back.resultText, "1-0");
    EXPECT_EQ(back.comment, "Tiger");
    // An unfinished game's result stays in GGF too.
    EXPECT_NE(WriteGgf(r, {"d", "b", "w"}).find("RE[1-0]"), std::string::npos);
    // The result is black's lead with all 64 squares shared out: (64 - 52) / 2 = 6 for black
    // leaves 58 for white.
    EXPECT_EQ(ScoreText(-52), "6-58");
    EXPECT_EQ(ScoreText(0), "32-32");
    EXPECT_EQ(ScoreText(64), "64-0");
}

}  // namespace
}  // namespace orvan
