// `orvan-engine bench-solve`: the exact solver on the endgame test problems,
// with each problem's processor time, wall time and nodes for each thread
// count, checked against the problems' known values.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

namespace orvan {

struct SolveBenchOptions {
    std::vector<std::pair<int, int>> ranges = {{1, 19}, {40, 49}};  // problem numbers
    std::vector<int> threads = {1, 2};
    size_t tableMegabytes = 64;
    bool checkMoves = true;  // every listed move's value too (with the first thread count)
    // Self-play positions of 24 to 28 empty squares on which the estimate, at
    // `estimateSeconds` each, is compared with the exact value.
    int estimatePositions = 0;
    double estimateSeconds = 1.0;
    // With a count, only the exact values of that many of those positions, as
    // lines of tests/data/estimate-positions.txt, where the estimate's
    // measure finds them.
    int labelPositions = 0;
};

// 0 when every value is right, 1 when any is wrong, 2 when the problems cannot be read.
int RunSolveBench(const SolveBenchOptions& options, std::FILE* out);

}  // namespace orvan
