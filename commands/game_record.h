// Game records in the notations Othello programs exchange:
//   - a transcript: the moves in coordinate notation, "f5d6c3d3c4";
//   - GGF: (;GM[Othello]...BO[8 <64 squares> <side>]B[F5]W[D6]...;), several
//     games in one text, each perhaps after a game count as servers write it;
//   - a position: the 64-square board text and optionally the side to move,
//     also as a problem line with its solutions after ';'.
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
    // Once the game is over: black's discs minus white's, the empty squares
    // counted for the winner (FinalResult).
    std::optional<int> result;
    // As the record gives them (GGF PB, PW and RE); empty when it does not.
    std::string black;
    std::string white;
    std::string resultText;
};

// The result of a finished game from the discs of each side: the empty
// squares go to the winner, as servers and game databases count them.
int FinalResult(int black, int white);

struct RecordError {
    std::string message;
};

// Longer texts are refused unread: no game record comes near it.
inline constexpr size_t kMaxRecordBytes = 1 << 20;

// One game of a text, as far as it could be read.
struct RecordEntry {
    GameRecord record;                 // the names and the result text even when refused
    int32_t size = 8;                  // the board's size
    int32_t squares = 0;               // the moves that are no passes
    std::optional<RecordError> error;  // why it cannot be opened
};

// Every game of a text, in any of the three notations. A byte-order mark and
// blanks are skipped first. GGF when the text starts with '(' or holds "(;": every
// game in it, a game count before a game skipped; else '%' comment lines are
// skipped, a label such as "Othello game:" too, and it is a position when it
// holds an 'X', 'O' or '*' (no transcript does), a transcript otherwise: one
// game, or one game a line when several lines hold a position each.
// A text no game can be found in is refused whole.
std::variant<std::vector<RecordEntry>, RecordError> ReadRecords(std::string_view text);

// The first 8 x 8 game of the text (the first game when there is none).
// When the text holds several games, a refusal starts "Game N: ".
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

// Game `number` of a text (from 1; 0 for its first 8 x 8 game), read and
// checked: what opening it needs. When the text holds several games, a refusal
// starts "Game N: ".
struct CheckedGame {
    int32_t number = 1;  // which game of the text
    int32_t games = 1;   // how many the text holds
    GameRecord record;
    std::vector<Turn> turns;
    std::optional<int> result;  // FinalResult when the game is over after the turns
};
std::variant<CheckedGame, RecordError> ReadCheckedGame(std::string_view text, int32_t number = 0);

// The game as Orvan writes it: every turn with its side, passes as PA, and the
// result once the game is over.
GameRecord WrittenRecord(const CheckedGame& game);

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
// Every move with its side, a PA for every pass, and the result: RE[?] until the
// game is over.
std::string WriteGgf(const GameRecord& record, const GgfHeader& header);
// A transcript when `preferTranscript` and the record has moves from the
// standard start (an empty one would read as no game), else GGF.
std::string WriteRecord(const GameRecord& record, bool preferTranscript, const GgfHeader& header);

// A date as GGS writes it, from seconds since 1970: "2026.12.16_14:03:11.UTC".
std::string GgsDate(int64_t secondsSinceEpoch);

}  // namespace orvan
