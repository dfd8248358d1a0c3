// Game records in the notations Othello programs exchange, one file each:
// GGF (ggf.h), PGN (pgn.h), a transcript (transcript.h), a position
// (position.h), the WTHOR database (wthor.h). This reads a text in whichever it
// is, checks the moves on a scratch board and writes a game back. Reading
// checks only the notation; CheckRecord then plays the moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/ggf.h"
#include "records/pgn.h"
#include "records/record.h"
#include "records/transcript.h"
#include "records/wthor.h"

namespace orvan {

// Every game of a text, in any of the notations. A WTHOR database when the
// bytes start with its header: its games listed from their fixed fields, their
// moves left unread (ReadCheckedGame reads one), the names from `names`.
// Otherwise a byte-order mark and blanks are skipped first, and a text with a
// byte no text holds is refused. PGN when it starts with a tag pair; GGF when it
// starts with '(' or holds "(;": every game in it, a game count before a game
// skipped; else '%' comment lines are skipped, a label such as "Othello game:"
// too, and it is a position when it starts with a square of the board text
// (one game, or one game a line when several lines hold a position each), a
// transcript otherwise (one game, or one game a line when every line starts
// from the start and together they are no game). A text no game can be found
// in is refused whole.
std::variant<std::vector<RecordEntry>, RecordError> ReadRecords(std::string_view text,
                                                                const WthorNames& names = {});

// The first 8 x 8 game of the text (the first game when there is none).
// When the text holds several games, a refusal starts "Game N: ".
std::variant<GameRecord, RecordError> ReadRecord(std::string_view text,
                                                 const WthorNames& names = {});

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
std::variant<CheckedGame, RecordError> ReadCheckedGame(std::string_view text, int32_t number = 0,
                                                       const WthorNames& names = {});

// The game as Orvan writes it: every turn with its side, passes as PA, and the
// result once the game is over.
GameRecord WrittenRecord(const CheckedGame& game);

enum class RecordFormat { Ggf, Transcript, Pgn };

// A transcript or PGN when asked for and the record has moves from the
// standard start (an empty one would read as no game, and neither has a start
// board), else GGF. PGN keeps the game's own date when it has one.
std::string WriteRecord(const GameRecord& record, RecordFormat format, const GgfHeader& header);

}  // namespace orvan
