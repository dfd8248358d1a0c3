/*
 * Decodes and encodes WTHOR databases held in memory, using byte offsets and little-endian reads
 * that do no bounds checks of their own. IsWthor must accept the bytes before CountWthor or
 * ListWthor sees them, since both read header fields straight away; CountWthor's size check then
 * makes each game index below its count readable. Listing and full reading share one decoder for
 * the fixed fields, and full reading adds the start board and the moves. Names come from the
 * companion files and fall back to the bare number. The writers at the end produce the same
 * layout.
 */
#include "records/wthor.h"

#include <algorithm>
#include <cstring>

#include "game/game_state.h"
#include "records/record_text.h"

namespace orvan {

namespace {

// The header's fields, by offset.
constexpr size_t kGameCount = 4;   // 4 bytes: the games of a .wtb
constexpr size_t kNameCount = 8;   // 2 bytes: the names of a .JOU or .TRN
constexpr size_t kGamesYear = 10;  // 2 bytes
constexpr size_t kBoardSize = 12;  // 0 or 8 for 8 x 8, 10 for 10 x 10
// With the 8 bytes of fixed fields before them, these make up the 68 bytes of a game.
constexpr size_t kMoves = 60;

// The cast keeps bytes from 0x80 up positive where char is signed; the caller must keep the offset
// inside the bytes.
uint32_t Byte(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }
uint32_t Word(std::string_view bytes, size_t at) {
    // The low byte comes first: E9 07 gives 0x07E9, 2025.
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}
uint32_t Long(std::string_view bytes, size_t at) {
    return Word(bytes, at) | Word(bytes, at + 2) << 16;
}

// A name field: Latin-1 up to its first zero byte, in UTF-8.
std::string NameText(std::string_view field) {
    // Without a zero byte find returns npos, and the minimum then keeps the whole field.
    field = field.substr(0, std::min(field.find('\0'), field.size()));
    std::string text;
    for (char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // A Latin-1 byte from 0x80 up is its own code point and takes two UTF-8 bytes: 0xE9
            // becomes C3 A9.
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A number past the list and a blank name are treated alike: both show the number.
std::string NameOf(const std::vector<std::string>& names, uint32_t number) {
    if (number < names.size() && !names[number].empty()) return names[number];
    return std::to_string(number);
}

std::string Score(uint32_t black) {
    // White gets the rest of the 64 squares, so 40 gives "40-24". The cap keeps the unsigned
    // subtraction from wrapping when the byte is above 64.
    return std::to_string(black) + "-" + std::to_string(64 - std::min<uint32_t>(black, 64));
}

// The fixed fields of game `index`; the moves only counted.
RecordEntry Listed(std::string_view bytes, size_t index, const WthorNames& names) {
    // Game 2 starts at 16 + 2 * 68 = 152.
    const size_t at = kWthorHeaderBytes + index * kWthorGameBytes;
    RecordEntry entry;
    GameRecord& record = entry.record;
    record.event = NameOf(names.tournaments, Word(bytes, at));
    record.black = NameOf(names.players, Word(bytes, at + 2));
    record.white = NameOf(names.players, Word(bytes, at + 4));
    record.resultText = Score(Byte(bytes, at + 6));
    record.comment = "theoretical score " + Score(Byte(bytes, at + 7));
    // The year stands in the header only, so the whole database shares it.
    record.date = std::to_string(Word(bytes, kGamesYear));
    const std::string_view moves = bytes.substr(at + 8, kMoves);
    // A zero byte ends the moves; a game that fills all 60 has none, and the minimum turns npos
    // into 60. The bytes are not checked as squares here, so this count can exceed the moves
    // ReadWthorGame accepts.
    entry.squares = static_cast<int32_t>(std::min(moves.find('\0'), moves.size()));
    return entry;
}

}  // namespace

bool IsWthor(std::string_view bytes) {
    if (bytes.size() < kWthorHeaderBytes) return false;
    const std::string_view header = bytes.substr(0, kWthorHeaderBytes);
    // The date it was made (century, year, month, day), or none at all.
    const bool dated = Byte(bytes, 0) >= 19 && Byte(bytes, 0) <= 21 && Byte(bytes, 1) <= 99 &&
                       Byte(bytes, 2) >= 1 && Byte(bytes, 2) <= 12 && Byte(bytes, 3) >= 1 &&
                       Byte(bytes, 3) <= 31;
    const bool undated = Long(bytes, 0) == 0;
    // Size 10 passes here so that CountWthor can refuse such a file with its own message.
    const uint32_t size = Byte(bytes, kBoardSize);
    return header.find('\0') != std::string_view::npos && (dated || undated) &&
           (size == 0 || size == 8 || size == 10) && Byte(bytes, 13) <= 1 && Byte(bytes, 14) <= 60;
}

std::variant<size_t, RecordError> CountWthor(std::string_view bytes) {
    const uint64_t games = Long(bytes, kGameCount);
    // Tested before the size, because a names file has entries of another length and would
    // otherwise be reported as damaged.
    if (games == 0 && Word(bytes, kNameCount) != 0)
        return Error(
            "Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)");
    if (Byte(bytes, kBoardSize) == 10)
        return Error("Only 8 x 8 games can be read: the board is 10 x 10");
    // IsWthor saw the whole header.
    const uint64_t held = (bytes.size() - kWthorHeaderBytes) / kWthorGameBytes;
    // The remainder test catches a partial last game, which the division alone would round away.
    if (games != held || (bytes.size() - kWthorHeaderBytes) % kWthorGameBytes != 0)
        return Error("The WTHOR database is damaged: its header counts " + std::to_string(games) +
                     " games, but its " + std::to_string(bytes.size()) + " bytes hold " +
                     std::to_string(held));
    // Reached only by a bare header that counts neither games nor names.
    if (games == 0) return Error("The WTHOR database holds no games");
    return static_cast<size_t>(games);
}

std::variant<std::vector<RecordEntry>, RecordError> ListWthor(std::string_view bytes,
                                                              const WthorNames& names) {
    const auto count = CountWthor(bytes);
    if (const auto* error = std::get_if<RecordError>(&count)) return *error;
    const size_t games = std::get<size_t>(count);
    std::vector<RecordEntry> entries;
    entries.reserve(games);
    for (size_t i = 0; i < games; ++i) entries.push_back(Listed(bytes, i, names));
    return entries;
}

// The index must be below the count from CountWthor, as nothing here checks it.
RecordEntry ReadWthorGame(std::string_view bytes, size_t index, const WthorNames& names) {
    RecordEntry entry = Listed(bytes, index, names);
    GameRecord& record = entry.record;
    record.startBoard = StandardStartBoard();
    const size_t at = kWthorHeaderBytes + index * kWthorGameBytes + 8;
    for (size_t i = 0; i < kMoves; ++i) {
        const uint32_t move = Byte(bytes, at + i);
        if (move == 0) break;
        const uint32_t column = move % 10;
        const uint32_t row = move / 10;
        // The tens digit is the row and the units digit the column: 65 is column 5, row 6. A byte
        // such as 70 or 19 names no square; the moves before it stay in the record beside the
        // error.
        if (column < 1 || column > 8 || row < 1 || row > 8) {
            entry.error =
                Error("Move " + std::to_string(i + 1) + " is no square: " + std::to_string(move));
            break;
        }
        record.moves.push_back(
            {CellOf(static_cast<int>(column), static_cast<int>(row)), std::nullopt});
    }
    return entry;
}

WthorNames ReadWthorNames(std::string_view players, std::string_view tournaments) {
    auto read = [](std::string_view bytes, size_t field) {
        std::vector<std::string> names;
        // Also keeps the subtraction below from wrapping; an empty file gives an empty list, and
        // so numbers in place of names.
        if (bytes.size() < kWthorHeaderBytes) return names;
        const size_t count =
            std::min<size_t>(Word(bytes, kNameCount), (bytes.size() - kWthorHeaderBytes) / field);
        names.reserve(count);
        // Blank names are kept, since a name's position in the list is the number the games refer
        // to.
        for (size_t i = 0; i < count; ++i)
            names.push_back(NameText(bytes.substr(kWthorHeaderBytes + i * field, field)));
        return names;
    };
    return {read(players, kWthorPlayerBytes), read(tournaments, kWthorTournamentBytes)};
}

namespace {
// A header of that count of games or names, made on 1 January 2025.
std::string Header(uint32_t games, uint16_t names, uint16_t year) {
    // Bytes not set below stay zero, which IsWthor needs for its zero byte and for bytes 13 and
    // 14.
    std::string header(kWthorHeaderBytes, '\0');
    header[0] = 20;
    header[1] = 25;
    header[2] = 1;
    header[3] = 1;
    // Low byte first, matching Long: 300 is written 2C 01 00 00.
    for (int i = 0; i < 4; ++i) header[kGameCount + i] = static_cast<char>(games >> 8 * i);
    header[kNameCount] = static_cast<char>(names);
    header[kNameCount + 1] = static_cast<char>(names >> 8);
    header[kGamesYear] = static_cast<char>(year);
    header[kGamesYear + 1] = static_cast<char>(year >> 8);
    header[kBoardSize] = 8;
    return header;
}
}  // namespace

std::string WriteWthor(const std::vector<WthorGame>& games, uint16_t year) {
    std::string bytes = Header(static_cast<uint32_t>(games.size()), 0, year);
    bytes.reserve(kWthorHeaderBytes + games.size() * kWthorGameBytes);
    for (const WthorGame& game : games) {
        // This order must match the offsets 0, 2 and 4 that Listed reads.
        for (uint16_t word : {game.tournament, game.black, game.white}) {
            bytes += static_cast<char>(word);
            bytes += static_cast<char>(word >> 8);
        }
        bytes += static_cast<char>(game.score);
        bytes += static_cast<char>(game.theoretical);
        // Always 60 bytes, so each game keeps its 68; the unused zeros mark the end of a shorter
        // game.
        std::string moves(kMoves, '\0');
        // Swaps the digits, as a cell has its column in the tens and the file its row: cell 56 is
        // written as 65. Squares past the sixtieth are dropped.
        for (size_t i = 0; i < game.squares.size() && i < kMoves; ++i)
            moves[i] = static_cast<char>(game.squares[i] % 10 * 10 + game.squares[i] / 10);
        bytes += moves;
    }
    return bytes;
}

std::string WriteWthorNames(const std::vector<std::string>& names, size_t field) {
    // No games but a count of names is how CountWthor tells such a file from a database.
    std::string bytes = Header(0, static_cast<uint16_t>(names.size()), 0);
    for (const std::string& name : names) {
        // Cutting one byte short of the field leaves room for a closing zero.
        std::string padded = name.substr(0, field - 1);
        padded.resize(field, '\0');
        bytes += padded;
    }
    return bytes;
}

}  // namespace orvan
