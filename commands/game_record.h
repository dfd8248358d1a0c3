// Game records in the notations Othello programs exchange:
//   - a transcript: the moves in coordinate notation, "f5d6c3d3c4";
//   - GGF: (;GM[Othello]...BO[8 <64 squares> <side>]B[F5]W[D6]...;)
//   - a position: the 64-square board text and optionally the side to move.
// Squares are named by column a..h (left to right) and row 1..8 (top to
// bottom), the board's own numbering: c4 is cell 34. Reading checks only the
// notation; CheckRecord then plays the moves on a scratch board.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvan {

enum class Colour : uint8_t { Black, White };
constexpr Colour Other(Colour c) { return c == Colour::Black ? Colour::White : Colour::Black; }
std::string_view ColourName(Colour c);  // "Black", "White"

inline constexpr int32_t kPass = 0;  // the square of a pass

struct RecordMove {
    int32_t square;                // cell index, or kPass
    std::optional<Colour> colour;  // GGF names the side; a transcript does not
};

struct GameRecord {
    std::string startBoard;  // the board text: 'X' black, 'O' white, '-' empty
    Colour toMove = Colour::Black;
    std::vector<RecordMove> moves;
    std::optional<int> result;  // black's discs minus white's, once the game is over
};

struct RecordError {
    std::string message;
};

// Longer texts are refused unread: no game record comes near it.
inline constexpr size_t kMaxRecordBytes = 1 << 20;

// Any of the three notations; GGF when the text starts with '(', a position when
// it holds an 'X' or 'O' (no transcript does), a transcript otherwise.
std::variant<GameRecord, RecordError> ReadRecord(std::string_view text);

// One turn of a legal record: the side and its square (kPass for a pass).
// Turns alternate, starting with the record's side to move; the passes a
// record leaves implied are written out.
struct Turn {
    Colour colour;
    int32_t square;
};
// The turns when every move is legal in its turn, else the first fault:
// "Move 23 (c7) is not legal for White".
std::variant<std::vector<Turn>, RecordError> CheckRecord(const GameRecord& record);

// The standard start: white on d4 and e5, black on d5 and e4, black to move.
std::string StandardStartBoard();
bool HasStandardStart(const GameRecord& record);
// The start of New game with "Invert discs" ticked: black on d4 and e5.
std::string InvertedStartBoard();

std::string SquareName(int32_t cell);  // "c4"

// Lower case, no separators, passes left out.
std::string WriteTranscript(const GameRecord& record);

struct GgfHeader {
    std::string date;
    std::string black;  // the players' names
    std::string white;
};
// Every move with its side, a PA for every pass, and the result when there is one.
std::string WriteGgf(const GameRecord& record, const GgfHeader& header);

}  // namespace orvan
