#include "records/position.h"

#include <algorithm>

#include "game/board_text.h"
#include "game/game_state.h"
#include "records/record_text.h"

namespace orvan {

// The board text's parser reads the squares; this adds the side to move, '*'
// for black, a size before the squares ("8 ") and, on a problem line, the
// solutions after ';', which are skipped.
std::variant<GameRecord, RecordError> ReadPosition(std::string_view text) {
    text = text.substr(0, text.find(';'));
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first + 1 < text.size() && text[first] == '8' && IsBlank(text[first + 1]))
        text.remove_prefix(first + 1);
    std::string squares;
    for (char c : text)
        if (!IsBlank(c)) squares += c == '*' ? 'X' : c;
    GameRecord record;
    if (squares.size() == 65 && (squares.back() == 'X' || squares.back() == 'O')) {
        record.toMove = squares.back() == 'X' ? Colour::Black : Colour::White;
        squares.pop_back();
    }
    int32_t board[kCellCount];
    if (const char* reason = ReadBoardText(squares, kRecordColours, board))
        return Error(std::string("Not a position: the ") + reason);
    record.startBoard = BoardText(board, kRecordColours);
    return record;
}

std::vector<std::string_view> PositionLines(std::string_view text) {
    constexpr size_t kSquares = 64;
    std::vector<std::string_view> lines;
    int32_t positions = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (std::all_of(line.begin(), line.end(), IsBlank)) continue;
        lines.push_back(line);
        const std::string_view squares = line.substr(0, line.find(';'));
        positions += static_cast<size_t>(std::count_if(squares.begin(), squares.end(), [](char c) {
                         return !IsBlank(c);
                     })) >= kSquares;
    }
    if (positions < 2) lines.clear();
    return lines;
}

}  // namespace orvan
