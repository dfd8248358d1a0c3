// The WTHOR database of the French Othello federation: a binary file (.wtb)
// of a 16-byte header and 68 bytes a game, its tournaments and players given
// by number, their names in two companion files (.TRN and .JOU) of the same
// header and fixed-size names. Every number is little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/record.h"

namespace orvan {

// The names a database's numbers stand for, from its companion files; a
// number without a name is shown as the number.
struct WthorNames {
    std::vector<std::string> players;      // .JOU, in UTF-8
    std::vector<std::string> tournaments;  // .TRN
};

inline constexpr size_t kWthorHeaderBytes = 16;
inline constexpr size_t kWthorGameBytes = 68;
inline constexpr size_t kWthorPlayerBytes = 20;
inline constexpr size_t kWthorTournamentBytes = 26;

// Whether the bytes start with a WTHOR header: a date of 1900 to 2199 or
// none, the board size, game type and depth in range, and a zero byte among
// them, which no text has. A text is never taken for one, nor a file that
// starts with a signature of letters (PDF, ZIP, PNG, ELF).
bool IsWthor(std::string_view bytes);

// How many games a database holds, once its header agrees with its size; the
// refusal of the whole database otherwise.
std::variant<size_t, RecordError> CountWthor(std::string_view bytes);

// Every game of a database from its fixed fields (year, tournament, players,
// score), its moves counted but not read, so that a list of 100,000 games is
// quick. A header whose count disagrees with the size is refused whole.
std::variant<std::vector<RecordEntry>, RecordError> ListWthor(std::string_view bytes,
                                                              const WthorNames& names);

// Game `index` (from 0) of a database that ListWthor accepted, its moves read
// too; the moves name no side, as WTHOR leaves the passes out.
RecordEntry ReadWthorGame(std::string_view bytes, size_t index, const WthorNames& names);

// The names of a .JOU and a .TRN file (either may be empty); names past a
// file's end or its count are left out, never read.
WthorNames ReadWthorNames(std::string_view players, std::string_view tournaments);

// The database of `games` as WTHOR writes it, for tests and the bench: each
// game's tournament, black and white numbers, black's discs, the theoretical
// score and up to 60 squares (cells, no passes).
struct WthorGame {
    uint16_t tournament = 0;
    uint16_t black = 0;
    uint16_t white = 0;
    uint8_t score = 0;
    uint8_t theoretical = 0;
    std::vector<int32_t> squares;
};
std::string WriteWthor(const std::vector<WthorGame>& games, uint16_t year);
// A .JOU or .TRN file of these names, each cut to its field.
std::string WriteWthorNames(const std::vector<std::string>& names, size_t field);

}  // namespace orvan
