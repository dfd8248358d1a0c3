/*
 * Reads the endgame problems line by line into records. ReadEndgameProblems skips comments and
 * hands each other line to ReadProblem, which uses Field for the key=value words; a single
 * malformed line makes the whole text fail.
 */
#include "cli/endgame_problems.h"

#include <sstream>

#include "cli/text.h"

namespace orvan {

namespace {

// The key includes its '=', so "empties=14" with key "empties=" gives 14.
std::optional<int> Field(const std::string& word, std::string_view key) {
    if (word.compare(0, key.size(), key) != 0) return std::nullopt;
    int value = 0;
    if (!ParseNumber(std::string_view(word).substr(key.size()), &value, {.plusSign = true}))
        return std::nullopt;
    return value;
}

std::optional<EndgameProblem> ReadProblem(const std::string& line) {
    std::istringstream in(line);
    std::string number, board, side, empties, best, moves;
    // Anything after the sixth word is ignored.
    if (!(in >> number >> board >> side >> empties >> best >> moves)) return std::nullopt;
    EndgameProblem problem;
    const auto e = Field(empties, "empties=");
    const auto b = Field(best, "best=");
    // Only the board's length is checked here, not its characters.
    if (!ParseNumber(std::string_view(number), &problem.number) || board.size() != 64 ||
        (side != "X" && side != "O") || !e || !b || moves.compare(0, 6, "moves=") != 0)
        return std::nullopt;
    problem.board = board;
    problem.blackToMove = side == "X";
    problem.empties = *e;
    problem.best = *b;
    std::istringstream list(moves.substr(6));
    std::string item;
    // "g1:+4,h2:-2" gives two pairs; an empty list after "moves=" is accepted and gives none.
    while (std::getline(list, item, ',')) {
        const size_t colon = item.find(':');
        int value = 0;
        if (colon == std::string::npos ||
            !ParseNumber(std::string_view(item).substr(colon + 1), &value, {.plusSign = true}))
            return std::nullopt;
        problem.moves.emplace_back(item.substr(0, colon), value);
    }
    return problem;
}

}  // namespace

std::optional<std::vector<EndgameProblem>> ReadEndgameProblems(std::string_view text) {
    std::vector<EndgameProblem> problems;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        // A line holding only blanks is not skipped and fails as a problem.
        if (line.empty() || line[0] == '#') continue;
        auto problem = ReadProblem(line);
        if (!problem) return std::nullopt;
        problems.push_back(std::move(*problem));
    }
    return problems;
}

}  // namespace orvan
