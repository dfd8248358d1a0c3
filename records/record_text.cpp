#include "records/record_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "game/game_state.h"

namespace orvan {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string Shown(char c) {
    if (c == '\n' || c == '\r') return "line break";
    if (c == '\t') return "tab";
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

std::string Where(std::string_view text, size_t at) {
    at = std::min(at, text.size());
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
}

RecordError Refusal(std::string_view format, std::string_view what, std::string_view text,
                    size_t at) {
    return Error("Not a " + std::string(format) + ": " + std::string(what) + Where(text, at));
}

int32_t ParseSquare(std::string_view name) {
    if (name.size() != 2) return 0;
    const char column = Lower(name[0]);
    const char row = name[1];
    if (column < 'a' || column > 'h' || row < '1' || row > '8') return 0;
    return CellOf(column - 'a' + 1, row - '0');
}

bool IsPassWord(std::string_view word) {
    std::string lower;
    for (char c : word) lower += Lower(c);
    return lower == "pa" || lower == "pass" || lower == "--";
}

int32_t LeadingNumber(std::string_view text, size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    int32_t number = -1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        number = std::min(std::max(number, 0) * 10 + (text[at] - '0'), 1000);
    return number;
}

}  // namespace orvan
