// The game record reader on any bytes. Every game of a text that is legal,
// written as Orvan writes it with its own names, reads back to the same turns
// and names, and as PGN to as many turns, as a transcript to as many but the
// passes after the last move. The text's first 8 x 8 game, when legal,
// is opened in a game; the game's own record of it must then read back and be legal, and every
// position of the line must hold consistent counts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/game.h"
#include "commands/levels.h"
#include "game/board_text.h"
#include "records/game_record.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto all = orvan::ReadRecords(text);
    if (const auto* games = std::get_if<std::vector<orvan::RecordEntry>>(&all)) {
        CHECK(!games->empty());
        for (size_t n = 1; n <= games->size(); ++n) {
            const auto game = orvan::ReadCheckedGame(text, static_cast<int32_t>(n));
            const auto* checked = std::get_if<orvan::CheckedGame>(&game);
            if (checked == nullptr) continue;
            // The record's own names, whatever characters they hold.
            const orvan::GameRecord& record = checked->record;
            const std::string written =
                orvan::WriteGgf(orvan::WrittenRecord(*checked), {"d", record.black, record.white});
            const auto reread = orvan::ReadCheckedGame(written);
            CHECK(std::holds_alternative<orvan::CheckedGame>(reread));
            CHECK(std::get<orvan::CheckedGame>(reread).record.black == record.black &&
                  std::get<orvan::CheckedGame>(reread).record.white == record.white);
            const auto& turns = std::get<orvan::CheckedGame>(reread).turns;
            CHECK(turns.size() == checked->turns.size());
            for (size_t i = 0; i < turns.size(); ++i)
                CHECK(turns[i].square == checked->turns[i].square &&
                      turns[i].colour == checked->turns[i].colour);
            // PGN and the transcript, from the standard start, read back too. A
            // transcript leaves passes out, for the next move to imply: passes
            // after the last move are not in it.
            size_t moved = checked->turns.size();
            while (moved > 0 && checked->turns[moved - 1].square == orvan::kPass) --moved;
            for (const auto format : {orvan::RecordFormat::Pgn, orvan::RecordFormat::Transcript}) {
                const std::string other =
                    orvan::WriteRecord(orvan::WrittenRecord(*checked), format, {"d", "b", "w"});
                const auto back = orvan::ReadCheckedGame(other);
                CHECK(std::holds_alternative<orvan::CheckedGame>(back));
                const size_t count = std::get<orvan::CheckedGame>(back).turns.size();
                CHECK(format == orvan::RecordFormat::Transcript ? count == moved
                                                                : count == checked->turns.size());
            }
        }
    }
    // The same bytes as a database's names files: every name within its field.
    const orvan::WthorNames names = orvan::ReadWthorNames(text, text);
    if (orvan::IsWthor(text)) {
        const auto named = orvan::ReadRecords(text, names);
        CHECK(named.index() == all.index());
    }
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
