// The small readers every notation shares: blanks, letters, squares, pass
// words, numbers, and a character as a message shows it. Internal to records/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/board_text.h"
#include "records/record.h"

namespace orvan {

// The scratch boards of the records give black the player's code; the codes
// mean nothing more here.
inline constexpr BoardColours kRecordColours = kPlayerBlack;

inline RecordError Error(std::string message) { return RecordError{std::move(message)}; }

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
char Lower(char c);

// A character as a message can show it: 'x', a line break or a tab by name,
// any other byte by its number.
std::string Shown(char c);

// Where reading stopped, as a refusal ends: " (line 2, column 14)". `at` is an
// offset into `text`; columns count characters, not the bytes of UTF-8.
std::string Where(std::string_view text, size_t at);

// "Not a <format>: <what> (line L, column C)".
RecordError Refusal(std::string_view format, std::string_view what, std::string_view text,
                    size_t at);

// "c4" or "C4" to a cell; 0 when it is no square.
int32_t ParseSquare(std::string_view name);

bool IsPassWord(std::string_view word);

// Reads a board size: the digits at `at`, blanks before them skipped. -1 when
// there are none, a number past any board's when there are many.
int32_t LeadingNumber(std::string_view text, size_t at = 0);

}  // namespace orvan
