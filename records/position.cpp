/*
 * Reads a single position into a record without moves, and splits a text of many positions into
 * lines. The 64 squares are first gathered without their blanks, then the side and the comment are
 * taken from what follows, and last the board text's own parser checks the squares. The result is
 * written anew from the parsed cells, whatever spelling the text used.
 */
#include "records/position.h"

#include <algorithm>

#include "game/board_text.h"
#include "game/game_state.h"
#include "records/record_text.h"

namespace orvan {

namespace {

constexpr std::string_view kFormat = "position";
constexpr size_t kSquares = 64;

bool IsSquareChar(char c) { return c == 'X' || c == 'O' || c == '*' || c == '-' || c == '.'; }

std::string LowerWord(std::string_view word) {
    std::string lower;
    for (char c : word) lower += Lower(c);
    return lower;
}

}  // namespace

// The board text's parser reads the squares; this adds a size before them
// ("8 "), the side to move after them, '*' for black, and on a problem line the
// solutions after ';', which are skipped. Whatever else follows is the comment.
std::variant<GameRecord, RecordError> ReadPosition(std::string_view text, TextPlaces& places) {
    // The text must be a view into the one `places` holds; base turns offsets in this line into
    // offsets there. Cutting the end off below leaves it valid.
    const size_t base = places.OffsetOf(text);
    text = text.substr(0, text.find(';'));
    auto refused = [&](std::string_view what, size_t at) {
        return Refusal(kFormat, "the " + std::string(what), places, base + at);
    };
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Only an '8' followed by a blank is a size; any other would be refused below, as it is no
    // square.
    if (i + 1 < text.size() && text[i] == '8' && IsBlank(text[i + 1])) ++i;
    std::string squares;
    // Stops right after the 64th square, so a side written directly against the board is still
    // found.
    for (; i < text.size() && squares.size() < kSquares; ++i) {
        const char c = text[i];
        if (IsBlank(c)) continue;
        if (!IsSquareChar(c)) return refused("board must hold only X, O, - or .", i);
        squares += c == '*' ? 'X' : c;
    }
    if (squares.size() < kSquares) return refused("board must have 64 squares", text.size());
    GameRecord record;
    // The side to move, then the comment.
    while (i < text.size() && IsBlank(text[i])) ++i;
    // The word after the board decides. If it names no side, i stays before it, the word becomes
    // part of the comment and black is to move.
    size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view word = text.substr(i, end - i);
    const std::string lower = LowerWord(word);
    if (word == "X" || word == "*" || lower == "black") {
        i = end;
    } else if (word == "O" || lower == "white") {
        record.toMove = Colour::White;
        // A word made only of square characters means a board that is too long. A value such as
        // "-12" has digits and passes on to the comment.
        i = end;
    } else if (!word.empty() && std::all_of(word.begin(), word.end(), IsSquareChar)) {
        return refused("board must have 64 squares", i);
    }
    std::string_view rest = text.substr(i);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    record.comment = rest;
    int32_t board[kCellCount];
    // A null reason means the squares were accepted.
    if (const char* reason = ReadBoardText(squares, kRecordColours, board))
        return refused(reason, i);
    record.startBoard = BoardText(board, kRecordColours);
    return record;
}

bool StartsAsPosition(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first == text.size()) return false;
    return IsSquareChar(text[first]) ||
           (text[first] == '8' && first + 1 < text.size() && IsBlank(text[first + 1]));
}

std::vector<std::string_view> PositionLines(std::string_view text) {
    std::vector<std::string_view> lines = NonBlankLines(text);
    int32_t positions = 0;
    for (const std::string_view line : lines) {
        const std::string_view squares = line.substr(0, line.find(';'));
        // A line counts as a position with at least 64 characters that are not blank before its
        // ';'.
        positions += static_cast<size_t>(std::count_if(squares.begin(), squares.end(), [](char c) {
                         return !IsBlank(c);
                     })) >= kSquares;
    }
    // With two or more positions the shorter lines are returned as well, so a broken one is not
    // silently lost.
    if (positions < 2) lines.clear();
    return lines;
}

}  // namespace orvan
