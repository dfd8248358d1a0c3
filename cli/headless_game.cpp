/*
 * Drives one Game through alternating player and computer turns and gathers what happened into a
 * PlayedGame. PlayGame prepares the level and the search, then loops; each computer turn goes
 * through TimedTurn, which measures it, adds its line and returns the outcome that IsOver tests to
 * end the loop. Everything works on the GameState inside the Game: a move goes in through the
 * click fields before PlayerMove, and the results are read back from the same object.
 */
#include "cli/headless_game.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>

#include "cli/lcg.h"
#include "commands/game.h"
#include "game/rules.h"

namespace orvan {

namespace {

// An empty optional equals neither value, so a game without a computer turn yet is not over.
bool IsOver(std::optional<TurnOutcome> outcome) {
    return outcome == TurnOutcome::GameOver || outcome == TurnOutcome::GameOverAtStart;
}

// Runs one computer entry point and records the line and the time it took.
template <typename Command>
std::optional<TurnOutcome> TimedTurn(Game& game, PlayedGame& out, Command command) {
    // A reference, so it shows the new state after command(); the move number and probe count must
    // be copied before.
    const GameState& g = game.state();
    const int32_t moveNumber = g.moveNumber;
    const int64_t probesBefore = g.probeCount;
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    command();
    const auto stop = std::chrono::steady_clock::now();
    const std::clock_t cpuStop = std::clock();
    const std::optional<TurnOutcome> outcome = game.lastTurnOutcome();
    // The game had ended before this turn, so it gets neither a record nor a line.
    if (outcome == TurnOutcome::GameOverAtStart) return outcome;
    out.turns.push_back({moveNumber,
                         std::chrono::duration<double, std::milli>(stop - start).count(),
                         g.probeCount - probesBefore,
                         1000.0 * static_cast<double>(cpuStop - cpuStart) / CLOCKS_PER_SEC});
    out.lines.push_back("computer " + std::to_string(moveNumber) + " " +
                        std::to_string(g.bestSquare) + " " + std::to_string(g.rootBest) + " " +
                        std::to_string(g.hintColumn) + " " + std::to_string(g.hintRow));
    return outcome;
}

}  // namespace

PlayedGame PlayGame(const PlayOptions& options) {
    NullScreen screen;
    MemorySettings settings(options.levelBefore != 0 ? options.levelBefore : options.level);
    auto game = std::make_unique<Game>(screen, settings);
    GameState& g = game->state();
    game->StartUp();
    if (options.levelBefore != 0) game->ChooseLevel(options.level);
    g.searchKind = options.referenceSearch ? SearchKind::Reference : SearchKind::Fast;
    Lcg random(options.seed);
    PlayedGame out;

    std::optional<TurnOutcome> outcome;  // none until the computer's first turn
    if (options.switchColors) outcome = TimedTurn(*game, out, [&] { game->chmove(); });

    // Every round fills a square or ends the game; the bound is a safety net.
    for (int round = 0; round < 200 && !IsOver(outcome); ++round) {
        // passmove runs the computer's turn, so this round has no player move.
        if (g.playerMustPass == 1) {
            out.lines.push_back("player pass");
            outcome = TimedTurn(*game, out, [&] { game->passmove(); });
            continue;
        }
        int32_t legal[64];
        const int count = CollectLegalSquares(g, kPlayer, legal);
        if (count == 0) break;
        const int square = legal[random.Pick(static_cast<uint64_t>(count))];
        // A cell is ten times its column plus its row: 56 is column 5, row 6.
        g.clickColumn = square / 10;
        g.clickRow = square % 10;
        game->PlayerMove();
        if (g.playerMoved != 1) break;
        out.lines.push_back("player " + std::to_string(square));
        outcome = TimedTurn(*game, out, [&] { game->ComputerMove(); });
    }

    // Leaving the loop by a break or at the bound gives false and no result line.
    out.finished = IsOver(outcome);
    if (out.finished)
        out.lines.push_back("result " + std::to_string(g.computerDiscs) + " " +
                            std::to_string(g.playerDiscs));
    out.record = game->RecordText(false, "-");
    out.transcript = game->RecordText(true, "-");
    out.computerDiscs = g.computerDiscs;
    out.playerDiscs = g.playerDiscs;
    for (int cell = 0; cell < kCellCount; ++cell)
        out.discsOnBoard += g.board[cell] == kComputer || g.board[cell] == kPlayer;
    return out;
}

}  // namespace orvan
