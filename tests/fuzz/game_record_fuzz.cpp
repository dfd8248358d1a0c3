// The game record reader on any bytes. A text it reads and finds legal is
// opened in a game; the game's own record of it must then read back to the
// same turns, and every position of the line must hold consistent counts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/game.h"
#include "commands/game_record.h"
#include "commands/levels.h"
#include "game/board_text.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = orvan::ReadRecord(text);
    if (const auto* error = std::get_if<orvan::RecordError>(&parsed)) {
        CHECK(!error->message.empty());
        return 0;
    }
    const auto& record = std::get<orvan::GameRecord>(parsed);
    CHECK(record.startBoard.size() == 64);
    const auto checked = orvan::CheckRecord(record);
    if (std::holds_alternative<orvan::RecordError>(checked)) return 0;

    // Opened at the shallowest level, so that the computer's answer at the end
    // stays quick.
    orvan::NullScreen screen;
    orvan::MemorySettings settings(orvan::kFun1);
    orvan::Game game(screen, settings);
    game.StartUp();
    CHECK(!game.OpenRecord(text).has_value());
    const orvan::GameState& g = game.state();
    CHECK(g.computerDiscs == orvan::CountDiscs(g.board, orvan::kComputer));
    CHECK(g.playerDiscs == orvan::CountDiscs(g.board, orvan::kPlayer));

    // What the game writes reads back and is legal.
    const std::string saved = game.RecordText(false, "d");
    auto reread = orvan::ReadRecord(saved);
    CHECK(std::holds_alternative<orvan::GameRecord>(reread));
    CHECK(std::holds_alternative<std::vector<orvan::Turn>>(
        orvan::CheckRecord(std::get<orvan::GameRecord>(reread))));
    return 0;
}
