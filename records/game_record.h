// Game records in the notations Othello programs exchange, one file each:
// GGF (ggf.h), a transcript (transcript.h), a position (position.h). This
// reads a text in whichever it is, checks the moves on a scratch board and
// writes a game back. Reading checks only the notation; CheckRecord then plays
// the moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/ggf.h"
#include "records/record.h"
#include "records/transcript.h"

namespace orvan {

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

// A transcript when `preferTranscript` and the record has moves from the
// standard start (an empty one would read as no game), else GGF.
std::string WriteRecord(const GameRecord& record, bool preferTranscript, const GgfHeader& header);

}  // namespace orvan
