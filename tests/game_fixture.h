// A started game on a recording screen with settings kept in memory, plus
// helpers to write positions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "commands/game.h"
#include "commands/recording_screen.h"

namespace orvan::testing {

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(std::optional<int32_t> storedLevel = std::nullopt)
        : settings(storedLevel), game(std::make_unique<Game>(screen, settings)) {}

    void Start() { game->StartUp(); }
    GameState& g() { return game->state(); }

    // Presses the square's top-left pixel.
    void Click(int column, int row) { game->mouseclick(48 * column + 192, 48 * row - 32); }
    void ClickCell(int cell) { Click(cell / 10, cell % 10); }

    // Puts a position on the board from eight rows of eight characters, top row
    // first: 'C' the computer, 'P' the player, '.' empty. Counts follow the board.
    void SetBoard(std::string_view rows) {
        GameState& s = g();
        s.computerDiscs = s.playerDiscs = 0;
        int i = 0;
        for (const char c : rows) {
            if (c != 'C' && c != 'P' && c != '.') continue;
            const int cell = 10 * (i % 8 + 1) + (i / 8 + 1);
            s.board[cell] = c == 'C' ? kComputer : c == 'P' ? kPlayer : kEmpty;
            s.computerDiscs += c == 'C';
            s.playerDiscs += c == 'P';
            ++i;
        }
        ASSERT_EQ(i, 64);
    }

    RecordingScreen screen;
    MemorySettings settings;
    std::unique_ptr<Game> game;
};

}  // namespace orvan::testing
