// A started game on a recording screen with settings kept in memory, plus
// helpers to write positions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/board_geometry.h"
#include "commands/disc_colours.h"
#include "commands/game.h"
#include "commands/recording_screen.h"
#include "game/board_text.h"
#include "game/rules.h"

namespace orvan::testing {

// A settings store whose writes fail: the error is shown and play goes on.
class FailingSettings final : public SettingsStore {
public:
    int32_t ReadInteger(std::string_view, std::string_view, int32_t fallback) override {
        return fallback;
    }
    std::optional<std::string> WriteInteger(std::string_view, std::string_view, int32_t) override {
        return "Unable to write to /nowhere/Dudude.ini";
    }
};

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(std::optional<int32_t> storedLevel = std::nullopt)
        : settings(storedLevel), game(std::make_unique<Game>(screen, settings)) {}

    void Start() { game->StartUp(); }
    GameState& g() { return game->state(); }

    // Presses the square's top-left pixel.
    void Click(int column, int row) { game->mouseclick(SquareLeft(column), SquareTop(row)); }
    void ClickCell(int cell) { Click(cell / 10, cell % 10); }
    // The person plays their first legal square, or passes, `moves` times;
    // stops early where the person has neither.
    void PlayFirstLegalSquares(int moves) {
        for (int i = 0; i < moves; ++i) {
            if (screen.visible(Control::btnpass)) {
                game->passmove();
                continue;
            }
            int32_t squares[64];
            if (CollectLegalSquares(g(), kPlayer, squares) == 0) return;
            ClickCell(squares[0]);
        }
    }

    // Puts a position on the board, written in the board text form ('X' black,
    // 'O' white, '-' empty, row 1 first) in the colours the game shows now.
    // Counts follow the board.
    void SetBoard(std::string_view rows) {
        GameState& s = g();
        const BoardColours colours = BoardColoursOf(s);
        const char* error = ReadBoardText(rows, colours, s.board);
        ASSERT_EQ(error, nullptr) << error;
        s.computerDiscs = CountDiscs(s.board, kComputer);
        s.playerDiscs = CountDiscs(s.board, kPlayer);
    }

    RecordingScreen screen;
    MemorySettings settings;
    std::unique_ptr<Game> game;
};

}  // namespace orvan::testing
