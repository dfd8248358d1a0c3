// `orvan-engine bench`: the computer's play timed, and its signature.
#pragma once

#include <cstdint>

namespace orvan {

// The node count of one fixed set of searches: one whole game at every level
// (seed 1, the person's moves at random), with the fast search. It changes
// exactly when the work of a search changes, never with the machine; bench
// prints it first, and the tests pin it, so that a change of the search's
// work shows in the commit that makes it.
int64_t BenchSignature();

// Whole games at every level with timings, and Fun1's slowest turn after each
// way of starting it; with `compare`, the same games with the straightforward
// search beside them; then the turns of real play in the positions file. Exit
// status 1 when the two searches disagree anywhere.
int RunBench(bool compare);

// `bench positions [fast]`: the positions file alone, as RunBench ends.
int RunBenchPositions(bool compare);

// `bench time`: every position line read from standard input, searched with
// the fast search as the computer's turn and printed after its processor time
// in milliseconds (the least of a few runs). Lines that are not positions are
// left out.
int RunBenchTimes();

// `bench gtp`: the GTP engine's memory for a long session of steps that
// change nothing of the game (genmove out of turn), each of which undo can
// take back.
int RunBenchGtp();

}  // namespace orvan
