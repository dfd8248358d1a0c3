// The View menu's options: read from and written to the settings file's
// "View" section, the zoom steps, and what each option does to the game's
// drawing and commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/script_runner.h"
#include "commands/ini_file.h"
#include "commands/view_options.h"
#include "game/history.h"
#include "tests/game_fixture.h"

namespace orvan {
namespace {

// The options named on, every other one at its default, at `zoom`.
ViewOptions On(std::initializer_list<ViewOption> on, int32_t zoom = 100) {
    ViewOptions view;
    for (const ViewOption option : on) view[option] = true;
    view.zoomPercent = zoom;
    return view;
}

TEST(ViewSettings, ReadFromTheViewSectionWithDefaultsForWhatIsMissingOrUnusable) {
    const struct {
        const char* text;
        ViewOptions view;
    } cases[] = {
        {"", {}},
        {"[Level]\nNumber=5\n", {}},
        {"[View]\nShowLastMove=1\nZoom=200\n", On({ViewOption::ShowLastMove}, 200)},
        {"[view]\nanimatemoves = 3\nHighContrast=1\n",
         On({ViewOption::AnimateMoves, ViewOption::HighContrast})},
        {"[View]\nZoom=130\nShowLastMove=0\n", {}},
        {"[View]\nZoom=-100\n", {}},
    };
    for (const auto& c : cases) {
        const auto path = std::filesystem::temp_directory_path() / "orvan_view_read.ini";
        std::ofstream(path, std::ios::binary) << c.text;
        IniFile file(path);
        EXPECT_EQ(ReadViewOptions(file), c.view) << c.text;
        std::filesystem::remove(path);
    }
}

TEST(ViewSettings, WritingAnOptionKeepsEveryOtherByteOfTheFile) {
    const auto path = std::filesystem::temp_directory_path() / "orvan_view_write.ini";
    const std::string before = "; kept\r\n[Level]\r\nNumber = 7\r\n[Other]\r\nX=1\r\n";
    std::ofstream(path, std::ios::binary) << before;
    IniFile file(path);
    RecordingScreen screen;
    Game game(screen, file);
    game.StartUp();
    game.ViewOptionClick(ViewOption::ShowLastMove);
    game.ZoomIn1Click();
    std::ifstream in(path, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, before + "[View]\r\nZoom=125\r\nShowLastMove=1\r\n");
    game.ViewOptionClick(ViewOption::ShowLastMove);
    game.ActualSize1Click();
    const ViewOptions stored = ReadViewOptions(file);
    EXPECT_EQ(stored, ViewOptions{});
    EXPECT_TRUE(screen.errors().empty());
    std::filesystem::remove(path);
}

TEST(ViewSettings, AZoomFollowingTheWindowReportsNoFailedWrite) {
    testing::FailingSettings settings;
    RecordingScreen screen;
    Game game(screen, settings);
    game.StartUp();
    const size_t atStart = screen.errors().size();
    for (const int32_t percent : {125, 150, 175, 150}) game.FollowWindowZoom(percent);
    EXPECT_EQ(game.view().zoomPercent, 150);
    EXPECT_EQ(screen.errors().size(), atStart);
    game.ZoomIn1Click();  // chosen in the menu: reported as ever
    EXPECT_EQ(game.view().zoomPercent, 175);
    EXPECT_EQ(screen.errors().size(), atStart + 1);
}

TEST(ZoomSteps, StepsUpDownAndToFit) {
    EXPECT_EQ(ZoomStepAbove(100), 125);
    EXPECT_EQ(ZoomStepAbove(400), 400);
    EXPECT_EQ(ZoomStepBelow(150), 125);
    EXPECT_EQ(ZoomStepBelow(100), 100);
    EXPECT_EQ(ZoomToFit(629, 409, 629, 409), 100);
    EXPECT_EQ(ZoomToFit(600, 900, 629, 409), 100);  // too small: the minimum
    EXPECT_EQ(ZoomToFit(1200, 860, 629, 409), 175);
    EXPECT_EQ(ZoomToFit(1258, 818, 629, 409), 200);
    EXPECT_EQ(ZoomToFit(1257, 818, 629, 409), 175);
}

class ViewCommands : public testing::GameFixture {};

// Every row of the table, old or new: its item toggles it, the settings file
// and the next start keep it under its key, and the script runner names it
// with its word. The other options stay at their defaults throughout.
TEST_F(ViewCommands, EveryOptionOfTheTableIsToggledStoredReadAndScripted) {
    Start();
    for (const ViewOptionRow& row : kViewOptions) {
        SCOPED_TRACE(row.key);
        ViewOptions expected;
        expected[row.option] = !row.on;
        game->ViewOptionClick(row.option);
        EXPECT_EQ(screen.view(), expected);
        EXPECT_EQ(screen.checked(ViewItem(row.option)), !row.on);
        EXPECT_EQ(settings.entry(kViewSection, row.key), row.on ? 0 : 1);
        EXPECT_EQ(ReadViewOptions(settings), expected);
        game->ViewOptionClick(row.option);
        EXPECT_EQ(ReadViewOptions(settings), ViewOptions{});

        const std::string line = "option " + std::string(row.word) + " on";
        const ScriptLine parsed = ParseScriptLine(line);
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(parsed.command->x, static_cast<int>(row.option));
        EXPECT_EQ(ScriptText(*parsed.command), line);
        EXPECT_NE(ParseScriptLine("option " + std::string(row.key) + " on").error, "");
    }
}

// orvan-engine(6) is configured with what CMakeLists.txt sets: every row's
// script word and caption in the table's order, and a flag of view= with its
// caption for every row printed there, in the order the script output prints them.
TEST(ViewOptionTable, ManualPageGivesEveryOption) {
    const auto append = [](std::string& list, std::string_view separator, std::string_view item) {
        if (!list.empty()) list += separator;
        list += item;
    };
    std::string words;
    std::string captions;
    std::string flagCaptions;
    size_t flags = 0;
    for (const ViewOptionRow& row : kViewOptions) {
        append(words, " ", row.word);
        append(captions, ", ", row.caption);
        if (row.field != kViewField) continue;
        append(flagCaptions, ", ", row.caption);
        ++flags;
    }
    EXPECT_EQ(words, ORVAN_VIEW_OPTION_WORDS);
    EXPECT_EQ(captions, ORVAN_VIEW_OPTION_CAPTIONS);
    EXPECT_EQ(std::string_view(ORVAN_VIEW_FLAGS).size(), flags) << ORVAN_VIEW_FLAGS;
    EXPECT_EQ(flagCaptions, ORVAN_VIEW_FLAG_CAPTIONS);
}

TEST_F(ViewCommands, OptionsStartFromTheSettingsTickTheirItemsAndAreStoredWhenChanged) {
    settings.WriteInteger(kViewSection, "HighContrast", 1);
    settings.WriteInteger(kViewSection, kZoomKey, 150);
    Start();
    EXPECT_EQ(screen.view(), On({ViewOption::HighContrast}, 150));
    EXPECT_TRUE(screen.checked(ViewItem(ViewOption::HighContrast)));
    EXPECT_FALSE(screen.checked(ViewItem(ViewOption::ShowLastMove)));
    game->ViewOptionClick(ViewOption::AnimateMoves);
    EXPECT_TRUE(screen.checked(ViewItem(ViewOption::AnimateMoves)));
    EXPECT_EQ(settings.entry(kViewSection, "AnimateMoves"), 1);
    game->ZoomIn1Click();
    game->ZoomIn1Click();
    EXPECT_EQ(screen.view().zoomPercent, 200);
    EXPECT_EQ(settings.entry(kViewSection, kZoomKey), 200);
    game->SetZoom(130);  // no step: ignored
    EXPECT_EQ(game->view().zoomPercent, 200);
}

TEST_F(ViewCommands, LastMoveMarkFollowsMovesAndNavigationWithoutTouchingTheOverlays) {
    Start();
    game->ViewOptionClick(ViewOption::ShowLastMove);
    EXPECT_TRUE(screen.CellsShowing(kImageLastMove).empty());  // the start has no mark
    ClickCell(34);
    const int computerReply = g().slotMove[2];
    EXPECT_EQ(screen.CellsShowing(kImageLastMove), std::vector<int>{computerReply});
    EXPECT_EQ(game->LastMoveCell(), computerReply);
    const std::vector<int> dots = screen.CellsShowing(kImageDot);
    ASSERT_FALSE(dots.empty());
    ClickCell(dots.front());
    game->takeback();
    EXPECT_EQ(screen.CellsShowing(kImageLastMove), std::vector<int>{dots.front()});
    game->hinton();  // no hint after Take back; forward shows the reply's mark
    game->forward();
    EXPECT_EQ(screen.CellsShowing(kImageLastMove), std::vector<int>{g().slotMove[4]});
    // Switching the option off and on redraws the one square only.
    const std::vector<int> dotsNow = screen.CellsShowing(kImageDot);
    game->ViewOptionClick(ViewOption::ShowLastMove);
    EXPECT_TRUE(screen.CellsShowing(kImageLastMove).empty());
    const int cell = g().slotMove[4];
    EXPECT_NE(screen.image(cell), kImageEmpty);
    game->ViewOptionClick(ViewOption::ShowLastMove);
    EXPECT_EQ(screen.CellsShowing(kImageLastMove), std::vector<int>{cell});
    EXPECT_EQ(screen.CellsShowing(kImageDot), dotsNow);
    // A paint keeps the mark: it belongs to the position, not to the overlays.
    game->Bupdate();
    EXPECT_EQ(screen.CellsShowing(kImageLastMove), std::vector<int>{cell});
    // Setup mode has no mark, nor has a new game.
    game->SetupboardClick();
    game->Bupdate();
    EXPECT_TRUE(screen.CellsShowing(kImageLastMove).empty());
    game->newgame();
    EXPECT_TRUE(screen.CellsShowing(kImageLastMove).empty());
}

TEST_F(ViewCommands, KeyboardMovesTheFocusFramePressesSquaresAndNamesThem) {
    Start();
    EXPECT_EQ(screen.focus(), "");
    game->keypress(BoardKey::Down);  // the first key only shows the frame, on d3
    EXPECT_EQ(screen.focus(), "d3");
    EXPECT_EQ(game->SquareName(4, 3), "d3, empty, legal move");
    EXPECT_EQ(game->SquareName(4, 4), "d4, white");
    EXPECT_EQ(game->SquareName(5, 4), "e4, black");
    EXPECT_EQ(game->SquareName(1, 1), "a1, empty");
    for (const BoardKey key : {BoardKey::Left, BoardKey::Left, BoardKey::Left, BoardKey::Left,
                               BoardKey::Up, BoardKey::Up, BoardKey::Up})
        game->keypress(key);
    EXPECT_EQ(screen.focus(), "a1");  // stops at the edge
    for (const BoardKey key : {BoardKey::Right, BoardKey::Right, BoardKey::Right, BoardKey::Down,
                               BoardKey::Down, BoardKey::Enter})
        game->keypress(key);
    EXPECT_EQ(g().moveNumber, 2);  // d3 played, the computer answered
    EXPECT_EQ(g().board[43], kPlayer);
    EXPECT_EQ(screen.focus(), "d3");
    game->ViewOptionClick(ViewOption::ShowLastMove);
    EXPECT_EQ(game->SquareName(g().slotMove[2] / 10, g().slotMove[2] % 10).substr(2),
              ", white, last move");
    game->mouseclick(0, 0);  // a mouse press hides the frame
    EXPECT_EQ(screen.focus(), "");
}

// The squares whose names say "legal move", as "d3 c4 ".
std::string LegalMoveNames(const Game& game) {
    std::string names;
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            const std::string name = game.SquareName(column, row);
            if (name.ends_with(", legal move")) names += name.substr(0, 3);
        }
    return names;
}

TEST_F(ViewCommands, SquareNamesSayLegalMoveOnlyOnThePersonsTurnInTheShownPosition) {
    Start();
    Click(4, 3);  // d3, the computer answers: position 2
    const std::string atTwo = LegalMoveNames(*game);
    ASSERT_FALSE(atTwo.empty());
    Click(atTwo[0] - 'a' + 1, atTwo[1] - '0');
    ASSERT_EQ(g().moveNumber, 4);
    game->showmoves();  // off: navigation then leaves the legal-move map as it was
    game->takeback();   // position 3, the computer to move
    EXPECT_EQ(LegalMoveNames(*game), "");
    game->takeback();  // position 2, the person to move again
    EXPECT_EQ(LegalMoveNames(*game), atTwo);
    game->SetupboardClick();
    EXPECT_EQ(LegalMoveNames(*game), "");

    // Between the person's move and the computer's answer, over a slot an
    // earlier game left with the person to move.
    game->newgame();
    game->chmove();
    ASSERT_EQ(PlayerToMoveFlag(g(), 1), 1);
    game->newgame();
    ASSERT_TRUE(game->PressBoard(SquareLeft(4), SquareTop(3)));
    EXPECT_EQ(g().moveNumber, 1);
    EXPECT_EQ(LegalMoveNames(*game), "");
}

}  // namespace
}  // namespace orvan
