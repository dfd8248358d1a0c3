// A whole game played headless through the real commands: the player's moves
// are chosen at random (a seeded 64-bit LCG) among its legal squares, the
// computer answers as in the window. Used by `play`, `bench` and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvan {

struct PlayOptions {
    int32_t level = 4;
    uint64_t seed = 1;
    bool switchColors = false;
    bool referenceSearch = false;  // the straightforward search instead of the fast one
    // The level stored in the settings file, when `level` is then chosen from
    // the menu before the first move (Fun1 keeps the limits of the level before
    // it); 0: the game starts with `level` from the settings file.
    int32_t levelBefore = 0;
};

struct ComputerTurnRecord {
    int32_t moveNumber;  // at the start of the turn
    double milliseconds;
    int64_t probes;
    double cpuMilliseconds;  // processor time: steadier than the clock on a busy machine
};

struct PlayedGame {
    std::vector<std::string> lines;  // the `play` output, one event per line
    std::vector<ComputerTurnRecord> turns;
    int32_t computerDiscs = 0;
    int32_t playerDiscs = 0;
    int32_t discsOnBoard = 0;
    bool finished = false;
    std::string record;      // the game as GGF (dated "-": the tool's output stays repeatable)
    std::string transcript;  // and as a transcript, when it started from the standard position
};

PlayedGame PlayGame(const PlayOptions& options);

}  // namespace orvan
