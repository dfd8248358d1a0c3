/*
 * Times two reads of a WTHOR database made in memory from random play. Each game is played out on
 * one game state, whose probe square and flip count carry a probed move from one rules call to the
 * next. The finished games are written to bytes once and both timed reads work on those bytes, so
 * neither time includes making or writing them.
 */
#include "cli/record_bench.h"

#include <chrono>
#include <memory>
#include <variant>
#include <vector>

#include "cli/lcg.h"
#include "game/board_text.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "records/game_record.h"

namespace orvan {

namespace {

// A random legal game from the start, its passes left out as WTHOR does.
WthorGame RandomGame(Lcg& random) {
    auto g = std::make_unique<GameState>();
    ResetBoard(*g, false);
    WthorGame game;
    int32_t side = kPlayer;  // black, as the records' boards have it
    // Two passes in a row end the game; a full board ends it the same way, since neither side then
    // has a move.
    for (int passes = 0; passes < 2;) {
        std::vector<int32_t> legal;
        for (int column = 1; column <= 8; ++column)
            for (int row = 1; row <= 8; ++row) {
                g->probeSquare = CellOf(column, row);
                if (g->board[g->probeSquare] != kEmpty) continue;
                ProbeMove(*g, side);
                if (g->flipCount > 1) legal.push_back(g->probeSquare);
            }
        if (legal.empty()) {
            ++passes;
        } else {
            passes = 0;
            g->probeSquare =
                legal[static_cast<size_t>(random.Below(static_cast<int>(legal.size())))];
            // The scan left the state on the last empty square it tried, so the chosen square is
            // probed again before it is played.
            ProbeMove(*g, side);
            PlayProbedMove(*g, side);
            game.squares.push_back(g->probeSquare);
        }
        side = Opponent(side);
    }
    const int black = CountDiscs(g->board, kPlayer);
    const int result = FinalResult(black, CountDiscs(g->board, kComputer));
    // Maps a result of -64..64 to 0..64: +10 gives 37, a draw 32.
    game.score = static_cast<uint8_t>(32 + result / 2);
    game.theoretical = game.score;
    return game;
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

}  // namespace

void RunRecordBench(int32_t games, std::FILE* out) {
    constexpr int32_t kDistinct = 1000;
    // The fixed seed gives the same games on every run, so times can be compared.
    Lcg random(29);
    std::vector<WthorGame> made;
    made.reserve(static_cast<size_t>(games));
    for (int32_t i = 0; i < games; ++i) {
        if (i < kDistinct) {
            made.push_back(RandomGame(random));
            made.back().tournament = static_cast<uint16_t>(i % 50);
            made.back().black = static_cast<uint16_t>(i % 700);
            // Never equal to black: i and 7i + 1 differ in parity, and the remainder by 700 keeps
            // it.
            made.back().white = static_cast<uint16_t>((i * 7 + 1) % 700);
        } else {
            // Game 2345 copies game 345, labels included; the index is below 1000, so that game
            // already exists.
            made.push_back(made[static_cast<size_t>(i % kDistinct)]);
        }
    }
    const std::string bytes = WriteWthor(made, 2026);
    std::fprintf(out, "database %d games %zu bytes\n", games, bytes.size());

    auto start = std::chrono::steady_clock::now();
    const auto listed = ReadRecords(bytes);
    const double list = Milliseconds(start);
    const auto* entries = std::get_if<std::vector<RecordEntry>>(&listed);
    std::fprintf(out, "list %.1f ms (%zu games)\n", list, entries ? entries->size() : size_t{0});

    start = std::chrono::steady_clock::now();
    // Game numbers count from 1, so the total names the last game.
    const auto last = ReadCheckedGame(bytes, games);
    const double open = Milliseconds(start);
    const auto* game = std::get_if<CheckedGame>(&last);
    std::fprintf(out, "open last game %.1f ms (%zu turns, %s)\n", open,
                 game ? game->turns.size() : size_t{0}, game ? "legal" : "refused");
}

}  // namespace orvan
