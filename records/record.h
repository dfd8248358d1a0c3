// A game record as every notation reads into it and writes from it: the
// start board and side to move, the moves, the players and the result.
// Squares are named by column a..h (left to right) and row 1..8 (top to
// bottom), the board's own numbering: c4 is cell 34.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/colour.h"
#include "game/game_state.h"

namespace orvan {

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
    // As the record gives them (GGF PB, PW and RE, PGN tags, WTHOR's names
    // and score); empty when it does not.
    std::string black;
    std::string white;
    std::string resultText;
    std::string event;  // PGN Event, WTHOR's tournament
    std::string date;   // PGN Date, WTHOR's year
    // What a book line or a position line holds after its moves or side, a
    // PGN game's comments, WTHOR's theoretical score.
    std::string comment;
};

// The result of a finished game from the discs of each side: the empty
// squares go to the winner, as servers and game databases count them.
int FinalResult(int black, int white);

struct RecordError {
    std::string message;
};

class TextPlaces;  // record_text.h

// How a notation that may hold one game a line (a position, a transcript)
// reads a game: `text` is the whole text that `places` counts in, or one line
// of it, and a refusal gives the line and column there.
using LineGameReader = std::variant<GameRecord, RecordError>(std::string_view text,
                                                             TextPlaces& places);

// Longer texts are refused unread: no game record comes near it.
inline constexpr size_t kMaxRecordBytes = 1 << 20;
// A WTHOR database may be larger, up to about a million games; a file is read
// up to this size (and one byte more, to see that it is longer).
inline constexpr size_t kMaxDatabaseBytes = 64 << 20;

// One game of a text, as far as it could be read. A WTHOR database's games
// are listed from their fixed fields: the names, result, date and count of
// squares, the moves left unread until the game is chosen.
struct RecordEntry {
    GameRecord record;                 // the names and the result text even when refused
    int32_t size = 8;                  // the board's size
    int32_t squares = 0;               // the moves that are no passes
    std::optional<RecordError> error;  // why it cannot be opened
};

// One turn of a legal record: the side and its square (kPass for a pass).
// Turns alternate, starting with the record's side to move; the passes a
// record leaves implied are written out.
struct Turn {
    Colour colour;
    int32_t square;
};

// The standard start: white on d4 and e5, black on d5 and e4, black to move.
std::string StandardStartBoard();
bool HasStandardStart(const GameRecord& record);
// The start of New game with "Invert discs" ticked: black on d4 and e5.
std::string InvertedStartBoard();

std::string SquareName(int32_t cell);  // "c4"

}  // namespace orvan
