// The `analyze` line parser on any bytes, and the computer's search on what it
// accepts. A parsed request must describe a board the search can work on: the
// frame intact, playing squares 0, 1 or 2, counts equal to the discs. Requests
// whose search stops at the fifth ply (move number not above L1) on a board
// with at most ten empty squares are searched too, both ways, and the two
// searches must agree; bigger searches would make an input take seconds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "cli/analyze_line.h"
#include "commands/screen.h"
#include "engine/computer_turn.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// What Analyze does, with the choice of search made by the caller.
orvan::SearchResult Search(const orvan::AnalyzeRequest& request, bool reference) {
    static orvan::GameState g;
    orvan::SetUpAnalysis(g, request);
    g.searchKind = reference ? orvan::SearchKind::Reference : orvan::SearchKind::Fast;
    orvan::NullScreen screen;
    const orvan::SearchResult found = orvan::ThinkComputerMove(g, screen);
    for (int cell = 0; cell < orvan::kCellCount; ++cell)
        CHECK(g.board[cell] == request.board[cell]);
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const orvan::AnalyzeParse parsed = orvan::ParseAnalyzeLine(line);
    if (const auto* error = std::get_if<orvan::AnalyzeError>(&parsed)) {
        CHECK(!error->reason.empty());
        return 0;
    }
    const auto* request = std::get_if<orvan::AnalyzeRequest>(&parsed);
    if (request == nullptr) return 0;

    int discs[3] = {0, 0, 0};
    for (int cell = 0; cell < orvan::kCellCount; ++cell) {
        const int32_t code = request->board[cell];
        if (!orvan::IsPlayingCell(cell)) {
            CHECK(code == orvan::kBorder);
            continue;
        }
        CHECK(code >= orvan::kEmpty && code <= orvan::kPlayer);
        ++discs[code];
    }
    CHECK(request->computerDiscs == discs[orvan::kComputer]);
    CHECK(request->playerDiscs == discs[orvan::kPlayer]);

    if (request->moveNumber > request->levelLimits[1] || discs[orvan::kEmpty] > 10) return 0;
    const orvan::SearchResult fast = Search(*request, false);
    const orvan::SearchResult reference = Search(*request, true);
    CHECK(fast.bestSquare == reference.bestSquare);
    CHECK(fast.value == reference.value);
    CHECK(fast.hintColumn == reference.hintColumn && fast.hintRow == reference.hintRow);
    CHECK(fast.bestSquare == 0 || request->board[fast.bestSquare] == orvan::kEmpty);
    return 0;
}
