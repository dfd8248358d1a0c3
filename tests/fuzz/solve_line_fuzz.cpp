// The `solve` line on any bytes: an error with a reason, or a solved
// position whose principal variation starts with its best move. Positions
// with more than twelve empty squares are refused unsolved, so that no input
// takes seconds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/solve_line.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static orvan::solver::EndgameSolver solver({1, 1});
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string out = orvan::SolveLineOutput(solver, line, size % 2 == 0, 12);
    if (out.empty()) return 0;
    if (out.rfind("error ", 0) == 0) {
        CHECK(out.size() > 6);
        return 0;
    }
    CHECK(out.rfind("value ", 0) == 0);
    const size_t best = out.find(" best ");
    const size_t pv = out.find(" pv");
    CHECK(best != std::string::npos && pv != std::string::npos);
    const std::string move = out.substr(best + 6, pv - best - 6);
    CHECK(move == "--" || out.compare(pv + 4, move.size(), move) == 0);
    return 0;
}
