/*
 * Turns the game's line of play into a checked list of turns, picks a side's costliest moves from
 * the reviewed lines, and moves the game to a chosen turn. A turn index counts passes, while the
 * game's history has slots for disc moves only, so showing a turn converts between the two.
 * Playing on from a turn instead replays the record from its start board and opens a new record
 * there.
 */
#include "commands/review_commands.h"

#include <algorithm>
#include <variant>

#include "commands/disc_colours.h"
#include "commands/game.h"
#include "game/history.h"
#include "solver/position.h"

namespace orvan {

std::optional<CheckedGame> LineOfPlay(const Game& game) {
    CheckedGame line;
    line.record = game.CurrentRecord();
    auto turns = CheckRecord(line.record);
    // The line is the game's own, so its moves are legal; a line without
    // turns has nothing to review.
    if (!std::holds_alternative<std::vector<Turn>>(turns)) return std::nullopt;
    line.turns = std::move(std::get<std::vector<Turn>>(turns));
    if (line.turns.empty()) return std::nullopt;
    return line;
}

Colour PersonColour(const Game& game) { return PlayerColour(game.state()); }

std::vector<int32_t> WorstTurns(const std::vector<ReviewLine>& lines, Colour side, int32_t count) {
    std::vector<int32_t> turns;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].side == side && lines[i].loss > 0) turns.push_back(static_cast<int32_t>(i));
    // Indexes go in by rising turn, so the stable sort keeps the earlier of equal losses first:
    // losses 4, 0, 6, 4 give 0, 2, 3, then 2, 0, 3.
    std::stable_sort(turns.begin(), turns.end(),
                     [&lines](int32_t a, int32_t b) { return lines[a].loss > lines[b].loss; });
    if (turns.size() > static_cast<size_t>(count)) turns.resize(static_cast<size_t>(count));
    return turns;
}

// A value belongs to the side to move in its line, so 6 on White's turn reads -6 for Black.
int32_t ValueFor(const ReviewLine& line, Colour side) {
    return line.side == side ? line.value : -line.value;
}

void Game::ShowTurnPosition(const std::vector<Turn>& turns, int32_t turn) {
    const auto moves = [&turns](size_t end) {
        return static_cast<int32_t>(std::count_if(turns.begin(), turns.begin() + end,
                                                  [](const Turn& t) { return t.square != kPass; }));
    };
    const size_t before =
        std::clamp<size_t>(static_cast<size_t>(std::max(turn, 0)), 0, turns.size());
    // With 12 slots and 11 disc moves the start is slot 1; with 12 moves it is 0, which the next
    // line raises to 1.
    const int32_t start = g_.historyLength - moves(turns.size());
    const int32_t slot = std::max(1, start + moves(before));
    // The slot can exceed the length only when the history is empty.
    if (slot > g_.historyLength || g_.setupMode == 1) return;
    // Back as Take back goes, forward as Forward does.
    if (slot < g_.moveNumber) {
        ClearResultText();
        SetHintAvailable(false);
    }
    g_.moveNumber = slot;
    RestorePosition();
}

void Game::PlayFromTurn(const GameRecord& line, const std::vector<Turn>& turns, int32_t turn) {
    // An index equal to the size is refused too, since the turn's colour is read below.
    if (turn < 0 || static_cast<size_t>(turn) >= turns.size()) return;
    const auto start = solver::PositionOfText(line.startBoard, line.toMove == Colour::Black);
    if (!std::holds_alternative<solver::Position>(start)) return;
    solver::Position p = std::get<solver::Position>(start);
    for (int32_t i = 0; i < turn; ++i)
        p = turns[i].square == kPass ? p.Pass() : p.Play(CellToSquare(turns[i].square));
    GameRecord from;
    from.toMove = turns[turn].colour;
    from.startBoard = solver::TextOfPosition(p, from.toMove == Colour::Black);
    // The game's own opening of a record, without turns: the set-up board
    // confirmed with the person to move.
    PlayRecord(from, {}, from.toMove);
}

}  // namespace orvan
