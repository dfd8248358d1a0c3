/*
 * Reads a game written as bare squares, run together or set apart, with optional move numbers, and
 * writes one as squares alone. Reading tries numbers, passes and squares in turn at each offset; a
 * word that can be none of them starts a comment reaching to the end of its line, and moves may go
 * on in the next.
 */
#include "records/transcript.h"

#include <cctype>

#include "records/record_text.h"

namespace orvan {

namespace {

constexpr std::string_view kFormat = "transcript";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A word meant as a move: a letter and a digit, such as "z9" or "a0".
bool LooksLikeSquare(std::string_view text, size_t at) {
    return at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) &&
           IsDigit(text[at + 1]);
}

}  // namespace

std::variant<GameRecord, RecordError> ReadTranscript(std::string_view text, TextPlaces& places) {
    // Refusals count in the whole text, of which this may be one line.
    const size_t base = places.OffsetOf(text);
    GameRecord record;
    record.startBoard = StandardStartBoard();
    size_t i = 0;
    auto unexpected = [&](size_t at) {
        return Refusal(kFormat, "unexpected " + Shown(text[at]), places, base + at);
    };
    // Tells a separate word, which may be a value or a remark, from a stray character within a run
    // of moves.
    auto wordStart = [&](size_t at) {
        return at == 0 || IsBlank(text[at - 1]) || text[at - 1] == ',';
    };
    // The rest of the line is the comment.
    auto comment = [&](size_t at) {
        size_t end = at;
        while (end < text.size() && text[end] != '\n') ++end;
        std::string_view rest = text.substr(at, end - at);
        while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
        if (!record.comment.empty()) record.comment += ' ';
        record.comment += rest;
        // The offset of the line break, or the text's end, is where reading goes on.
        return end;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (IsBlank(c) || c == ',') {
            ++i;
        } else if (IsDigit(c)) {
            // Move numbering: "12." or "12..."; a word such as "38-26" or "12" is a value.
            const size_t start = i;
            while (i < text.size() && IsDigit(text[i])) ++i;
            if (i < text.size() && text[i] == '.') {
                while (i < text.size() && text[i] == '.') ++i;
            } else if (wordStart(start)) {
                i = comment(start);
            } else {
                // Digits stuck to a move: "f538" is refused. When they end the text, the place
                // steps back to the last digit, so that there is a character to show.
                return unexpected(i < text.size() ? i : i - 1);
            }
        } else if (i + 4 <= text.size() && IsPassWord(text.substr(i, 4))) {
            // Four characters are tried before two, else "pass" would be taken as "pa" and refused
            // at the "ss".
            record.moves.push_back({kPass, std::nullopt});
            i += 4;
        } else if (i + 2 <= text.size() && IsPassWord(text.substr(i, 2))) {
            record.moves.push_back({kPass, std::nullopt});
            i += 2;
        } else if (const int32_t square =
                       i + 2 <= text.size() ? ParseSquare(text.substr(i, 2)) : 0) {
            // Two characters are taken at a time, so "f5d6c3" gives three moves without any
            // separator.
            record.moves.push_back({square, std::nullopt});
            i += 2;
        } else if (wordStart(i) && !LooksLikeSquare(text, i)) {
            // "f5d6 won" keeps "won" as the comment, while "f5d6 z9" is refused at the z as a
            // mistyped move.
            i = comment(i);
        } else {
            return unexpected(i);
        }
    }
    // A text of remarks alone ends up here, refused at its end.
    if (record.moves.empty())
        return Refusal(kFormat, "it holds no moves", places, base + text.size());
    return record;
}

// Gives the cell a line's moves open with, or 0 if it does not begin with a square; a pass gives 0
// too.
int32_t FirstSquare(std::string_view line) {
    size_t i = 0;
    for (;;) {
        while (i < line.size() && (IsBlank(line[i]) || line[i] == ',')) ++i;
        if (i < line.size() && IsDigit(line[i])) {
            const size_t start = i;
            while (i < line.size() && IsDigit(line[i])) ++i;
            // Only the number 1 may come first: "1. f5" gives f5, while "12. f5" and "38-26" give
            // 0.
            if (i == line.size() || line[i] != '.' || line.substr(start, i - start) != "1")
                return 0;
            while (i < line.size() && line[i] == '.') ++i;
            continue;
        }
        return i + 2 <= line.size() ? ParseSquare(line.substr(i, 2)) : 0;
    }
}

std::string WriteTranscript(const GameRecord& record) {
    std::string text;
    // Passes and the start board are left out: f5, a pass, then d6 becomes "f5d6", so a reader
    // must work out the pass from the position.
    for (const RecordMove& move : record.moves)
        if (move.square != kPass) text += SquareName(move.square);
    return text;
}

}  // namespace orvan
