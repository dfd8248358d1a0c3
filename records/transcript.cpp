#include "records/transcript.h"

#include <cctype>

#include "records/record_text.h"

namespace orvan {

std::variant<GameRecord, RecordError> ReadTranscript(std::string_view text) {
    GameRecord record;
    record.startBoard = StandardStartBoard();
    size_t i = 0;
    auto unexpected = [&](size_t at) {
        return Error("Not a game record: unexpected " + Shown(text[at]) + " at character " +
                     std::to_string(at + 1));
    };
    while (i < text.size()) {
        const char c = text[i];
        if (IsBlank(c) || c == ',') {
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Move numbering: "12." or "12..."
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if (i == text.size() || text[i] != '.') return unexpected(i < text.size() ? i : i - 1);
            while (i < text.size() && text[i] == '.') ++i;
        } else if (i + 4 <= text.size() && IsPassWord(text.substr(i, 4))) {
            record.moves.push_back({kPass, std::nullopt});
            i += 4;
        } else if (i + 2 <= text.size() && IsPassWord(text.substr(i, 2))) {
            record.moves.push_back({kPass, std::nullopt});
            i += 2;
        } else if (const int32_t square =
                       i + 2 <= text.size() ? ParseSquare(text.substr(i, 2)) : 0) {
            record.moves.push_back({square, std::nullopt});
            i += 2;
        } else {
            return unexpected(i);
        }
    }
    if (record.moves.empty()) return Error("Not a game record: it holds no moves");
    return record;
}

std::string WriteTranscript(const GameRecord& record) {
    std::string text;
    for (const RecordMove& move : record.moves)
        if (move.square != kPass) text += SquareName(move.square);
    return text;
}

}  // namespace orvan
