/*
 * Turns one text line into a computer search and its answer. ParseAnalyzeLine yields a request, an
 * error or a skip; SetUpAnalysis writes a request over a whole GameState; Analyze then searches
 * that state, and AnalyzeLineOutput joins these steps and formats the result. The caller owns the
 * GameState, and nothing carries over from one line to the next, because the state is reset before
 * each search.
 */
#include "cli/analyze_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

#include "cli/text.h"
#include "commands/levels.h"
#include "engine/computer_turn.h"
#include "engine/evaluation.h"
#include "game/board_text.h"
#include "game/rules.h"

namespace orvan {

namespace {

// The tokens are views into the line, so its text must outlive them. Runs of blanks count as one
// separator.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Trailing blanks leave i equal to start at the end of the line, and no empty token may
        // come of that.
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

bool ParseInt(std::string_view text, int32_t* value) {
    return ParseNumber(text, value, {.plusSign = true});
}

}  // namespace

AnalyzeParse ParseAnalyzeLine(std::string_view line) {
    const std::vector<std::string_view> tokens = Tokens(line);
    // The empty test has to come first, since front() needs at least one character. A '#' marks a
    // comment only in the very first column; after a blank it is read as the board.
    if (tokens.empty() || line.front() == '#') return std::monostate{};
    if (tokens.front().size() != 64) return AnalyzeError{"board must have 64 squares"};
    if (tokens.size() < 2) return AnalyzeError{"missing side to move"};
    const std::string_view side = tokens[1];
    if (side != "X" && side != "O") return AnalyzeError{"side must be X or O"};
    AnalyzeRequest request{};
    // The side to move is the computer's.
    const BoardColours colours{side == "X" ? kComputer : kPlayer};
    if (const char* reason = ReadBoardText(tokens[0], colours, request.board))
        return AnalyzeError{reason};
    request.computerDiscs = CountDiscs(request.board, kComputer);
    request.playerDiscs = CountDiscs(request.board, kPlayer);
    const int discs = request.computerDiscs + request.playerDiscs;
    // Play starts with four discs and each move adds one, so a board of 10 discs gets move number
    // 6 unless move= replaces it below.
    request.moveNumber = discs - 4;

    bool limitsGiven = false;
    int32_t level = kDefaultLevel;
    // The options may come in any order, and a repeated key overwrites what the earlier one set.
    for (size_t t = 2; t < tokens.size(); ++t) {
        const std::string_view token = tokens[t];
        const size_t eq = token.find('=');
        if (eq == std::string_view::npos) return AnalyzeError{"expected key=value"};
        const std::string_view key = token.substr(0, eq);
        const std::string_view value = token.substr(eq + 1);
        if (key == "move") {
            if (!ParseInt(value, &request.moveNumber))
                return AnalyzeError{"move is not an integer"};
        } else if (key == "level") {
            if (!ParseInt(value, &level)) return AnalyzeError{"level is not an integer"};
            // The level is checked even when limits= makes it irrelevant.
            if (FindLevel(level) == nullptr) return AnalyzeError{"level must be " + LevelRange()};
        } else if (key == "limits") {
            int count = 0;
            size_t pos = 0;
            for (;;) {
                const size_t comma = value.find(',', pos);
                const std::string_view part = value.substr(
                    pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
                // The count is tested before the write: the array has kLevelLimitCount + 1 slots,
                // filled from index 1, so one item too many would land past its end.
                if (count == kLevelLimitCount || !ParseInt(part, &request.levelLimits[count + 1]))
                    return AnalyzeError{"limits must be eleven integers"};
                ++count;
                if (comma == std::string_view::npos) break;
                pos = comma + 1;
            }
            // Too many items were refused inside the loop; this catches too few.
            if (count != kLevelLimitCount) return AnalyzeError{"limits must be eleven integers"};
            limitsGiven = true;
        } else if (key == "weights") {
            if (value == "init")
                request.zeroWeights = false;
            else if (value == "zero")
                request.zeroWeights = true;
            else
                return AnalyzeError{"weights must be init or zero"};
        } else {
            return AnalyzeError{"unknown key " + std::string(key)};
        }
    }
    // Explicit limits win over a level wherever the two stand in the line.
    if (!limitsGiven) {
        // A level applied to limits that start at zero, as in a fresh run.
        GameState scratch{};
        // The dereference needs a known level: level= was checked when read, and kDefaultLevel
        // must be in the table as well.
        SetLevelLimits(scratch, *FindLevel(level));
        for (int i = 1; i <= kLevelLimitCount; ++i) request.levelLimits[i] = scratch.levelLimits[i];
    }
    return request;
}

void SetUpAnalysis(GameState& g, const AnalyzeRequest& request) {
    // This also resets searchKind, so a caller that wants the other search must set it after this
    // call.
    g = GameState{};
    std::copy(std::begin(request.board), std::end(request.board), g.board);
    g.computerDiscs = request.computerDiscs;
    g.playerDiscs = request.playerDiscs;
    g.moveNumber = request.moveNumber;
    std::copy(std::begin(request.levelLimits), std::end(request.levelLimits), g.levelLimits);
    // For weights=zero the weights simply stay as the fresh state has them.
    if (!request.zeroWeights) SetInitialWeights(g);
    SetEvalMode(g);
}

SearchResult Analyze(GameState& g, const AnalyzeRequest& request) {
    SetUpAnalysis(g, request);
    NullScreen screen;
    return ThinkComputerMove(g, screen);
}

std::string AnalyzeLineOutput(GameState& g, std::string_view line) {
    const AnalyzeParse parsed = ParseAnalyzeLine(line);
    if (const auto* error = std::get_if<AnalyzeError>(&parsed)) return "error " + error->reason;
    // Both pointers look into parsed, which has to stay alive until the search is done.
    const auto* request = std::get_if<AnalyzeRequest>(&parsed);
    if (request == nullptr) return {};
    const SearchResult r = Analyze(g, *request);
    return std::to_string(r.bestSquare) + " " + std::to_string(r.value) + " " +
           std::to_string(r.hintColumn) + " " + std::to_string(r.hintRow) + " " +
           std::to_string(r.nodes);
}

}  // namespace orvan
