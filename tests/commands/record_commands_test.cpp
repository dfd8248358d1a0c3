// Opening game records into a game and writing the line of play.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commands/levels.h"
#include "commands/record_files.h"
#include "game/history.h"
#include "game/rules.h"
#include "records/game_record.h"
#include "tests/game_fixture.h"
#include "tests/record_support.h"

namespace orvan {
namespace {

using orvan::RecordingScreen;
using testing::GameFixture;

using testing::Read;

// A game played by clicks: the person takes their first legal square.
class PlayedGame : public GameFixture {
protected:
    void Play(int personMoves) { PlayFirstLegalSquares(personMoves); }
};

// Everything play leaves in the record and on the screen, for the line's slots.
void ExpectSameGame(const GameState& a, const RecordingScreen& sa, const GameState& b,
                    const RecordingScreen& sb) {
    ASSERT_EQ(a.historyLength, b.historyLength);
    EXPECT_EQ(a.moveNumber, b.moveNumber);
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
    EXPECT_EQ(sa.caption(Control::lblover).find_first_not_of(' '),
              sb.caption(Control::lblover).find_first_not_of(' '));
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
        if (c.invert) game->invert();
        if (c.switchColours) game->chmove();
        Play(c.moves);
        const std::string transcript = game->RecordText(true, "d");
        const std::string ggf = game->RecordText(false, "d");
        EXPECT_EQ(transcript.front() == '(', c.invert);

        for (const std::string& text : {transcript, ggf}) {
            RecordingScreen screenB;
            MemorySettings settingsB;
            Game b(screenB, settingsB);
            b.StartUp();
            b.Fun11Click();
            if (c.switchColours) b.chmove();  // the person keeps their colour
            ASSERT_EQ(b.OpenRecord(text), std::nullopt) << text;
            ExpectSameGame(g(), screen, b.state(), screenB);
            EXPECT_EQ(b.RecordText(false, "d"), ggf);
        }
    }
}

// Whatever the start of the record, the board shows exactly the dots of the
// position opened: the person's legal squares where the person is to move,
// none where the computer is or the game is over.
TEST_F(PlayedGame, AnOpenedRecordShowsExactlyTheDotsOfItsPosition) {
    const char* records[] = {
        // Black to move, the person: the computer passes first.
        "-----------X--------XX---X----X-X--X-XX-----OX-------OX---X----- X",
        "d3c5",  // the person to move
        "XXXXXXXX"
        "XXXXXXXX"
        "XXXXXXXX"
        "XXXXXXXX"
        "XXXXXXXO"
        "--------"
        "--------"
        "-------- X",
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOO-OOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOOO"
        "OOOOOOO- X",
    };
    for (const char* record : records) {
        Start();
        ASSERT_EQ(game->OpenRecord(record), std::nullopt) << record;
        GameState& s = g();
        std::vector<int> legal;
        const bool personMoves = game->PersonToMove() && s.playerMustPass == 0;
        for (int column = 1; column <= 8; ++column)
            for (int row = 1; row <= 8; ++row)
                if (personMoves && s.legalMap[column][row] == 1) legal.push_back(10 * column + row);
        EXPECT_EQ(screen.CellsShowing(kImageDot), legal) << record;
    }
}

TEST_F(PlayedGame, SavingWritesTheWholeLineWhileAnEarlierPositionShows) {
    Start();
    game->Fun11Click();
    Play(8);
    const std::string whole = game->RecordText(true, "d");
    EXPECT_EQ(whole.size(), 2u * g().historyLength);
    game->takeback();
    game->takeback();
    game->startpositionClick();
    EXPECT_EQ(game->RecordText(true, "d"), whole);
    // A move from there starts a shorter line.
    game->forward();
    int32_t squares[64];
    const int legal = CollectLegalSquares(g(), kPlayer, squares);
    ASSERT_GT(legal, 1);
    ClickCell(squares[legal - 1]);
    const std::string shorter = game->RecordText(true, "d");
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
    EXPECT_EQ(g().historyLength, before + 2);
    EXPECT_NE(game->RecordText(false, "d")
                  .find("BO[8 " + std::string(16, '-') + "--*O----" + "--O*----" +
                        std::string(32, '-') + " *]"),
              std::string::npos);

    // White (the computer) to move: it moves at once.
    ASSERT_EQ(game->OpenRecord(board + "O"), std::nullopt);
    EXPECT_EQ(CountDiscs(g().board, kComputer) + CountDiscs(g().board, kPlayer), 5);
    EXPECT_EQ(PlayerToMoveFlag(g(), g().moveNumber), 1);
}

TEST_F(PlayedGame, PassesGoThroughThePassPaths) {
    Start();
    game->Fun11Click();
    // White has no move; black takes c1 and the game is over.
    const std::string board = "*O" + std::string(54, '-') + "**------";
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]BO[8 " + board + " O]W[PA]B[C1];)"), std::nullopt);
    EXPECT_EQ(screen.caption(Control::lblover), "you win    ");
    EXPECT_EQ(g().playerDiscs, 5);
    const std::string saved = game->RecordText(false, "d");
    // Five discs to none: the 59 empty squares count for black.
    EXPECT_EQ(saved.substr(saved.find("RE[")), "RE[+64.000]TY[8]BO[8 " + board + " *]B[C1];)");

    // After the computer's a1 the person has no move: PASS shows, as in play,
    // and pressing it lets the computer take h8.
    std::string columnH = "-*O----O";
    for (int row = 2; row <= 6; ++row) columnH += "-------O";
    columnH += "-------*--------";
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]BO[8 " + columnH + " O]W[A1];)"), std::nullopt);
    EXPECT_TRUE(screen.visible(Control::btnpass));
    EXPECT_EQ(g().playerMustPass, 1);
    EXPECT_EQ(PlayerToMoveFlag(g(), g().moveNumber), 0);
    game->passmove();
    EXPECT_EQ(g().board[88], kComputer);
}

// A position with the person to move hands them the move without any pass of
// the computer's; a person who cannot move there passes at once, as a record's
// implied pass does, and the computer plays.
TEST_F(PlayedGame, APositionOnThePersonsMoveStartsWithoutAComputerPass) {
    Start();
    game->Fun11Click();
    const std::string board = std::string(16, '-') + "--XO----" + "--OX----" + std::string(32, '-');
    ASSERT_EQ(game->OpenRecord(board + "X"), std::nullopt);
    EXPECT_EQ(g().computerPassed, 0);
    EXPECT_EQ(game->StatusText(), "Your move (black)");

    // White a1, black b1, black to move: black has no move, white takes c1.
    ASSERT_EQ(game->OpenRecord("OX" + std::string(62, '-') + " X"), std::nullopt);
    EXPECT_EQ(g().board[31], kComputer);  // c1
    EXPECT_EQ(screen.caption(Control::lblover), "orvan wins ");
    EXPECT_EQ(g().computerDiscs, 3);
}

// Every refused record leaves the game exactly as it was.
TEST_F(PlayedGame, RefusedRecordsChangeNothing) {
    Start();
    game->Fun11Click();
    Play(6);
    game->takeback();

    // A full game of 60 moves, then one more.
    std::string full;
    {
        auto s = std::make_unique<GameState>();
        ResetBoard(*s, false);
        int32_t side = kPlayer;  // black
        for (int moves = 0; moves < 60;) {
            int32_t squares[64];
            if (CollectLegalSquares(*s, side, squares) == 0) {
                ASSERT_GT(CollectLegalSquares(*s, Opponent(side), squares), 0) << "ended early";
                side = Opponent(side);
                continue;
            }
            s->probeSquare = squares[0];
            ProbeMove(*s, side);
            PlayProbedMove(*s, side);
            full += SquareName(squares[0]);
            ++moves;
            side = Opponent(side);
        }
    }
    ASSERT_TRUE(std::holds_alternative<std::vector<Turn>>(CheckRecord(Read(full))));

    const std::string binary(
        "\x00\x01\xff\x7f"
        "ELF",
        7);
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"(;GM[Othello]PB[me]BO[8 ---",
         "The GGF game is incomplete: it ends early (line 1, column 28)"},
        {"(;GM[Othello]B[f5]W[d6]",
         "The GGF game is incomplete: it ends early (line 1, column 24)"},
        {"(;GM[Chess]B[f5];)", "Not an Othello game: GM[Chess]"},
        {"f5d6c3d3c4f4f6f3e6e7 a1", "Move 11 (a1) is not legal for Black"},
        {"(;GM[Othello]B[F5]B[D6];)", "Move 2 (d6) is not legal for Black"},
        {"f5 pass d6", "Move 2 (pass) is not legal for White"},
        {full + "a1",
         "Move 61 (a1) is not legal for " +
             std::string(ColourName(
                 Other(std::get<std::vector<Turn>>(CheckRecord(Read(full))).back().colour)))},
        {std::string(62, '-') + "X",
         "Not a position: the board must have 64 squares (line 1, column 64)"},
        {std::string(66, 'X'),
         "Not a position: the board must have 64 squares (line 1, column 65)"},
        {std::string(63, '-') + "Z" + "X",
         "Not a position: the board must hold only X, O, - or . (line 1, column 64)"},
        {"(;GM[Othello]BO[8 " + std::string(63, '-') + "x O];)",
         "The GGF board holds a wrong character: 'x' (line 1, column 14)"},
        {"(;GM[Othello]BO[8 " + std::string(60, '-') + " O];)",
         "The GGF board must have 64 squares and the side to move (line 1, column 14)"},
        {"f5 z9", "Not a transcript: unexpected 'z' (line 1, column 4)"},
        {"f5\nd6 c3 d3\n  e3x", "Not a transcript: unexpected 'x' (line 3, column 5)"},
        {"f5d612\n", "Not a transcript: unexpected line break (line 1, column 7)"},
        {"Tiger", "Not a transcript: it holds no moves (line 1, column 6)"},
        {"", "The game record is empty"},
        {" \n\t", "The game record is empty"},
        {binary, "Not a game record: a binary file that is no WTHOR database (line 1, column 1)"},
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
         "Not a position: the board must have 64 squares (line 1, column 67)"},
        {"% nothing but comments\n%\n", "The game record is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        std::vector<unsigned char> before(sizeof(GameState));
        std::memcpy(before.data(), &g(), sizeof(GameState));
        const RecordingScreen screenBefore = screen;
        const auto levelBefore = settings.level();
        const std::optional<std::string> error = game->OpenRecord(c.text);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, c.message);
        EXPECT_EQ(0, std::memcmp(before.data(), &g(), sizeof(GameState)));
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
    EXPECT_EQ(game->OpenRecord("f5d6", 2), "There is no game 2: the text holds 1 game");
}

TEST_F(PlayedGame, PlayersKeepTheirNamesWhileTheGameFollowsTheRecord) {
    Start();
    game->Fun11Click();
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]PB[Ann]PW[Bo]B[F5]W[D6]B[C3]W[D3];)"), std::nullopt);
    EXPECT_NE(game->RecordText(false, "d").find("PB[Ann]PW[Bo]RE[?]"), std::string::npos);
    // Played on past the record's end: still its game.
    int32_t squares[64];
    ASSERT_GT(CollectLegalSquares(g(), kPlayer, squares), 0);
    ClickCell(squares[0]);
    EXPECT_NE(game->RecordText(false, "d").find("PB[Ann]PW[Bo]"), std::string::npos);
    // Another move than the record's third: our own game.
    while (g().moveNumber > 2) game->takeback();  // back to the record's d6
    const int legal = CollectLegalSquares(g(), kPlayer, squares);
    const int32_t other = squares[0] == CellOf(3, 3) ? squares[legal - 1] : squares[0];
    ClickCell(other);
    EXPECT_NE(game->RecordText(false, "d").find("PB[Player]PW[Orvan Fun1]"), std::string::npos);
    // New game forgets the record, whatever is played then.
    ASSERT_EQ(game->OpenRecord("(;GM[Othello]PB[Ann]PW[Bo]B[F5]W[D6];)"), std::nullopt);
    game->newgame();
    EXPECT_NE(game->RecordText(false, "d").find("PB[Player]"), std::string::npos);
}

}  // namespace
}  // namespace orvan

namespace orvan {
namespace {

// The names beside a database: WTHOR.JOU and WTHOR.TRN in any case, else the
// only file of each kind; none when there are several others.
TEST(RecordFiles, CompanionNamesBesideADatabase) {
    const auto folder = std::filesystem::temp_directory_path() / "orvan-companion-names";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    const std::string database = (folder / "WTH_2025.wtb").string();
    write("WTH_2025.wtb", WriteWthor({{0, 1, 2, 40, 40, {CellOf(6, 5)}}}, 2025));
    write("wthor.jou", WriteWthorNames({"x", "Ann", "Bo"}, kWthorPlayerBytes));
    write("other.JOU", WriteWthorNames({"x", "Cy", "Di"}, kWthorPlayerBytes));
    write("club.TRN", WriteWthorNames({"Club cup"}, kWthorTournamentBytes));
    const WthorNames names = CompanionNames(database);
    ASSERT_EQ(names.players.size(), 3u);
    EXPECT_EQ(names.players[1], "Ann");
    ASSERT_EQ(names.tournaments.size(), 1u);
    std::ifstream in(database, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto game = std::get<CheckedGame>(ReadCheckedGame(bytes, 1, names));
    EXPECT_EQ(game.record.black, "Ann");
    EXPECT_EQ(game.record.event, "Club cup");
    // Two player files, neither named WTHOR: no names rather than a guess.
    std::filesystem::remove(folder / "wthor.jou");
    write("more.jou", WriteWthorNames({"x", "Ed"}, kWthorPlayerBytes));
    EXPECT_TRUE(CompanionNames(database).players.empty());
    EXPECT_TRUE(CompanionNames((folder / "missing" / "a.wtb").string()).players.empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvan
