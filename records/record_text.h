// The small readers every notation shares: blanks, letters, squares, pass
// words, numbers, and a character as a message shows it. Internal to records/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Where reading stopped in one text, as a refusal ends: " (line 2, column
// 14)"; columns count characters, not the bytes of UTF-8. Each answer walks
// from the offset asked for last, so that the many refusals of a long text
// (one a broken game or line) take time in proportion to the text, not to its
// square.
class TextPlaces {
public:
    explicit TextPlaces(std::string_view text) : text_(text) {}
    std::string Where(size_t at);
    std::string_view text() const { return text_; }
    // Where a part of the text, such as one of its lines, starts in it.
    size_t OffsetOf(std::string_view part) const {
        return static_cast<size_t>(part.data() - text_.data());
    }

private:
    std::string_view text_;
    size_t at_ = 0;      // the offset asked for last
    size_t line_ = 1;    // its line
    size_t column_ = 1;  // and column
};

// A place asked for once.
inline std::string Where(std::string_view text, size_t at) { return TextPlaces(text).Where(at); }

// "Not a <format>: <what> (line L, column C)".
RecordError Refusal(std::string_view format, std::string_view what, TextPlaces& places, size_t at);

// The lines of a text that hold more than blanks, without their line breaks.
std::vector<std::string_view> NonBlankLines(std::string_view text);

// "c4" or "C4" to a cell; 0 when it is no square.
int32_t ParseSquare(std::string_view name);

bool IsPassWord(std::string_view word);

// Reads a board size: the digits at `at`, blanks before them skipped. -1 when
// there are none, a number past any board's when there are many.
int32_t LeadingNumber(std::string_view text, size_t at = 0);

}  // namespace orvan
