/*
 * Holds the character, square and number readers that the notations share, and builds their
 * refusals. Refusal puts the message together and has TextPlaces add the line and column, which it
 * works out by moving on from the previous place, forwards or backwards.
 */
#include "records/record_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "game/game_state.h"

namespace orvan {

// std::tolower is undefined for negative values other than EOF, which a plain char above 0x7F may
// have, hence the cast.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string Shown(char c) {
    if (c == '\n' || c == '\r') return "line break";
    if (c == '\t') return "tab";
    const auto byte = static_cast<unsigned char>(c);
    // Visible ASCII only: a space comes out as "byte 0x20", and a byte of a longer UTF-8 character
    // by its number, as it cannot stand alone.
    if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

namespace {
// A byte that starts a character: not one of UTF-8's continuation bytes.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

std::string TextPlaces::Where(size_t at) {
    at = std::min(at, text_.size());
    for (; at_ < at; ++at_) {
        if (text_[at_] == '\n') {
            ++line_;
            column_ = 1;
        } else if (StartsCharacter(text_[at_])) {
            ++column_;
        }
    }
    while (at_ > at) {
        --at_;
        if (text_[at_] == '\n') {
            // Back on the line before: its column counted from its start.
            --line_;
            // On the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the
            // text. At offset 0, at_ - 1 would wrap instead, hence the test.
            const size_t start = at_ == 0 ? 0 : text_.rfind('\n', at_ - 1) + 1;
            column_ = 1 + static_cast<size_t>(std::count_if(
                              text_.begin() + static_cast<std::ptrdiff_t>(start),
                              text_.begin() + static_cast<std::ptrdiff_t>(at_), StartsCharacter));
        } else if (StartsCharacter(text_[at_])) {
            --column_;
        }
    }
    return " (line " + std::to_string(line_) + ", column " + std::to_string(column_) + ")";
}

RecordError Refusal(std::string_view format, std::string_view what, TextPlaces& places, size_t at) {
    return Error("Not a " + std::string(format) + ": " + std::string(what) + places.Where(at));
}

std::vector<std::string_view> NonBlankLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        // A last line without a break ends at the text's end. A '\r' before the break stays in the
        // line.
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!std::all_of(line.begin(), line.end(), IsBlank)) lines.push_back(line);
    }
    return lines;
}

int32_t ParseSquare(std::string_view name) {
    if (name.size() != 2) return 0;
    const char column = Lower(name[0]);
    const char row = name[1];
    if (column < 'a' || column > 'h' || row < '1' || row > '8') return 0;
    // CellOf is given column and row counted from 1: "c4" becomes 3 and 4.
    return CellOf(column - 'a' + 1, row - '0');
}

bool IsPassWord(std::string_view word) {
    std::string lower;
    for (char c : word) lower += Lower(c);
    return lower == "pa" || lower == "pass" || lower == "--";
}

int32_t LeadingNumber(std::string_view text, size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    // Stays -1 until a digit comes. The cap at 1000 in each step keeps long numbers from
    // overflowing: "99999" goes 9, 99, 999, 1000, 1000.
    int32_t number = -1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        number = std::min(std::max(number, 0) * 10 + (text[at] - '0'), 1000);
    return number;
}

}  // namespace orvan
