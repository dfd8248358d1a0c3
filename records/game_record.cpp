/*
 * Sorts a text into one of several Othello notations, plays a chosen game on a scratch board and
 * writes games back out. ReadRecords tries the notations in a fixed order and returns a list whose
 * entries hold either a record or that game's own error. ReadChosen narrows this to one game;
 * ReadRecord hands it over as read, while ReadCheckedGame sends it through Replay to get the turns
 * and the result. WrittenRecord then builds a record from those turns for WriteRecord. Apart from
 * the two cached start boards, no state is kept between calls.
 */
#include "records/game_record.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "game/board_text.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "records/pgn.h"
#include "records/position.h"
#include "records/record_text.h"
#include "records/wthor.h"

namespace orvan {

namespace {

constexpr int32_t CodeOf(Colour c) { return kRecordColours.OwnerOf(c); }

// The end of a label such as "Othello game:" at `first`: a few words of
// letters and the ':' after them; `first` when there is none.
size_t LabelEnd(std::string_view text, size_t first) {
    // These limits keep ordinary text from being taken for a label. For "Othello game: f5" the
    // scan counts two words, stops at the ':' at offset 12 and returns 13; for "f5d6" it stops at
    // the '5', which is no ':', and returns `first`.
    constexpr int kMostWords = 4;
    constexpr size_t kLongest = 40;
    int words = 0;
    size_t end = first;
    while (end < text.size() && end - first < kLongest) {
        const auto c = static_cast<unsigned char>(text[end]);
        if (std::isalpha(c)) {
            // A word is counted at its first letter only, that is at the start of the scan or
            // after a character that is no letter.
            if (end == first || !std::isalpha(static_cast<unsigned char>(text[end - 1]))) ++words;
        } else if (c != ' ' && c != '\t') {
            break;
        }
        ++end;
    }
    if (words == 0 || words > kMostWords || end == text.size() || text[end] != ':') return first;
    return end + 1;
}

// The text a position or transcript is read from: '%' comment lines and a
// leading label such as "Othello game:" become blanks, so that characters keep
// their numbers.
std::string WithoutComments(std::string_view text) {
    std::string kept(text);
    // Stays true through leading blanks, so an indented '%' still opens a comment, while a '%'
    // after other characters does not.
    bool lineStart = true;
    bool comment = false;
    for (char& c : kept) {
        if (c == '\n') {
            lineStart = true;
            comment = false;
            continue;
        }
        if (lineStart && c == '%') comment = true;
        if (!IsBlank(c)) lineStart = false;
        if (comment) c = ' ';
    }
    size_t first = 0;
    while (first < kept.size() && IsBlank(kept[first])) ++first;
    // The label is looked for only after the comments are blanked, so one that follows comment
    // lines is found too. Without a label `end` equals `first` and the replacement below changes
    // nothing.
    const size_t end = LabelEnd(kept, first);
    kept.replace(first, end - first, end - first, ' ');
    return kept;
}

// Where a byte that no text holds first appears (a control character other
// than the blanks); npos when there is none.
size_t BinaryAt(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast makes bytes from 0x80 up compare as large values, so UTF-8 letters in names
        // pass; as a signed char they would fall below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && !IsBlank(text[i])) || byte == 0x7F) return i;
    }
    return std::string_view::npos;
}

RecordEntry EntryOf(std::variant<GameRecord, RecordError> read) {
    RecordEntry entry;
    if (auto* error = std::get_if<RecordError>(&read)) {
        entry.error = std::move(*error);
        return entry;
    }
    entry.record = std::move(std::get<GameRecord>(read));
    // Passes place no disc, so only the other moves count towards `squares`. A refused game
    // returns above and keeps the entry's default record.
    for (const RecordMove& move : entry.record.moves) entry.squares += move.square != kPass;
    return entry;
}

// One game a line, each refused with its line and column in the whole text.
std::vector<RecordEntry> GamesByLine(const std::vector<std::string_view>& lines, TextPlaces& places,
                                     LineGameReader* read) {
    std::vector<RecordEntry> games;
    for (const std::string_view line : lines) games.push_back(EntryOf(read(line, places)));
    return games;
}

}  // namespace

// Tens are the column and units the row, so cell 34 becomes "c4". The cell must be a board square;
// callers handle kPass themselves.
std::string SquareName(int32_t cell) {
    return {static_cast<char>('a' + cell / 10 - 1), static_cast<char>('0' + cell % 10)};
}

namespace {
// New game's start, with the computer (white) on d4 and e5 or, swapped, on d5 and e4.
std::string NewGameBoard(bool swapped) {
    auto g = std::make_unique<GameState>();
    ResetBoard(*g, swapped);
    return BoardText(g->board, kRecordColours);
}
}  // namespace

std::string StandardStartBoard() {
    // Built on the first call and then reused; each caller gets its own copy.
    static const std::string board = NewGameBoard(false);
    return board;
}

std::string InvertedStartBoard() {
    static const std::string board = NewGameBoard(true);
    return board;
}

bool HasStandardStart(const GameRecord& record) {
    // Compares text, so `startBoard` must be in the form BoardText gives. The standard discs with
    // White to move do not count.
    return record.toMove == Colour::Black && record.startBoard == StandardStartBoard();
}

int FinalResult(int black, int white) {
    // The winner also gets the empty squares, and the sign is Black's view: 40 to 20 leaves 4
    // empty and gives 24, 20 to 40 gives -24. A draw is 0 whatever is left empty.
    const int empty = 64 - black - white;
    if (black > white) return black - white + empty;
    if (black < white) return black - white - empty;
    return 0;
}

namespace {

// Declared ahead of its definition because TranscriptGames needs it to tell one wrapped game from
// a list.
std::variant<std::vector<Turn>, RecordError> Replay(const GameRecord& record,
                                                    std::optional<int>* result);

// c4, d3, e6 and f5: Black's four legal first moves from the standard start.
bool IsOpeningSquare(int32_t square) {
    return square == CellOf(3, 4) || square == CellOf(4, 3) || square == CellOf(5, 6) ||
           square == CellOf(6, 5);
}

// One game a line when every line starts from the start, as in an opening or
// XOT list, and the lines do not make one legal game together; else one game,
// perhaps wrapped over several lines.
std::vector<RecordEntry> TranscriptGames(std::string_view text) {
    const std::vector<std::string_view> lines = NonBlankLines(text);
    TextPlaces places(text);
    auto whole = ReadTranscript(text, places);
    const bool eachFromStart =
        lines.size() > 1 && std::all_of(lines.begin(), lines.end(), [](std::string_view line) {
            return IsOpeningSquare(FirstSquare(line));
        });
    std::vector<RecordEntry> games;
    // A wrapped game can also have lines that begin with opening squares, so the whole text is
    // played before it is split. With lines "f5d6c3" and "f5f6e6", move 4 would land on the
    // occupied f5, so they are read as two games.
    if (eachFromStart) {
        const auto* record = std::get_if<GameRecord>(&whole);
        if (record == nullptr || std::holds_alternative<RecordError>(Replay(*record, nullptr)))
            return GamesByLine(lines, places, ReadTranscript);
    }
    games.push_back(EntryOf(std::move(whole)));
    return games;
}

}  // namespace

std::variant<std::vector<RecordEntry>, RecordError> ReadRecords(std::string_view text,
                                                                const WthorNames& names) {
    if (text.size() > kMaxDatabaseBytes) return Error("The text is too long for a game record");
    // Must come before the binary check below, as a WTHOR database is itself binary. Texts in the
    // other notations have to meet kMaxRecordBytes as well.
    if (IsWthor(text)) return ListWthor(text, names);
    if (text.size() > kMaxRecordBytes) return Error("The text is too long for a game record");
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first == text.size()) return Error("The game record is empty");
    if (const size_t at = BinaryAt(text); at != std::string_view::npos)
        return Error("Not a game record: a binary file that is no WTHOR database" +
                     Where(text, at));
    if (IsPgn(text)) return ReadPgn(text);
    // The search for "(;" lets a game count stand in front. A text that starts with '(' but lacks
    // the ';' also goes to ReadGgf, whose refusal then names what is missing.
    if (text[first] == '(' || text.find("(;") != std::string_view::npos) return ReadGgf(text);
    // Done only once PGN and GGF are ruled out, so those readers see their text unaltered, '%'
    // included.
    const std::string kept = WithoutComments(text);
    if (kept.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
        return Error("The game record is empty");
    if (!StartsAsPosition(kept)) return TranscriptGames(kept);
    TextPlaces places(kept);
    std::vector<RecordEntry> games = GamesByLine(PositionLines(kept), places, ReadPosition);
    // When PositionLines finds no separate positions, the whole text is read as a single one,
    // which may spread over several lines.
    if (games.empty()) games.push_back(EntryOf(ReadPosition(kept, places)));
    return games;
}

namespace {

RecordError InGame(size_t games, int32_t number, RecordError error) {
    if (games > 1) error.message = "Game " + std::to_string(number) + ": " + error.message;
    return error;
}

RecordError NoSuchGame(int32_t number, size_t games) {
    return Error("There is no game " + std::to_string(number) + ": the text holds " +
                 std::to_string(games) + (games == 1 ? " game" : " games"));
}

// Game `number` (0: the first 8 x 8 one, else the first of all) and its number.
std::variant<int32_t, RecordError> Choose(const std::vector<RecordEntry>& games, int32_t number) {
    // The number returned counts from 1, and ReadChosen subtracts 1 to index the list. `games`
    // must not be empty, since 0 falls back to game 1.
    if (number == 0) {
        for (size_t i = 0; i < games.size(); ++i)
            if (games[i].size == 8) return static_cast<int32_t>(i + 1);
        return 1;
    }
    if (number < 0 || static_cast<size_t>(number) > games.size())
        return NoSuchGame(number, games.size());
    return number;
}

// One game of a text read in full, and how many the text holds. Of a WTHOR
// database only the header and the chosen game are read.
struct ChosenEntry {
    int32_t number;
    size_t games;
    RecordEntry entry;
};
std::variant<ChosenEntry, RecordError> ReadChosen(std::string_view text, int32_t number,
                                                  const WthorNames& names) {
    // A database over the limit skips this branch and is refused by ReadRecords below. Here 0
    // simply means game 1, and an empty database is refused with "There is no game 1: the text
    // holds 0 games".
    if (IsWthor(text) && text.size() <= kMaxDatabaseBytes) {
        const auto count = CountWthor(text);
        if (const auto* error = std::get_if<RecordError>(&count)) return *error;
        const size_t games = std::get<size_t>(count);
        const int32_t n = number == 0 ? 1 : number;
        if (n < 0 || static_cast<size_t>(n) > games) return NoSuchGame(n, games);
        return ChosenEntry{n, games, ReadWthorGame(text, static_cast<size_t>(n - 1), names)};
    }
    auto read = ReadRecords(text, names);
    if (auto* error = std::get_if<RecordError>(&read)) return std::move(*error);
    auto& games = std::get<std::vector<RecordEntry>>(read);
    auto chosen = Choose(games, number);
    if (auto* error = std::get_if<RecordError>(&chosen)) return std::move(*error);
    const int32_t n = std::get<int32_t>(chosen);
    const size_t index = static_cast<size_t>(n - 1);
    return ChosenEntry{n, games.size(), std::move(games[index])};
}

// The turns of a legal record, as CheckRecord; `result` gets the result when
// the game is over after them.
std::variant<std::vector<Turn>, RecordError> Replay(const GameRecord& record,
                                                    std::optional<int>* result) {
    // The history makes GameState large: keep it off the stack.
    auto g = std::make_unique<GameState>();
    if (const char* reason = ReadBoardText(record.startBoard, kRecordColours, g->board))
        return Error(std::string("The start board is wrong: ") + reason);
    std::vector<Turn> turns;
    Colour side = record.toMove;
    for (size_t i = 0; i < record.moves.size(); ++i) {
        const RecordMove& move = record.moves[i];
        const bool sideCanMove = HasLegalMove(*g, CodeOf(side));
        const bool otherCanMove = HasLegalMove(*g, CodeOf(Other(side)));
        // The number counts the record's own moves from 1, including written passes but not those
        // Replay adds, so it can be lower than the position in `turns`.
        auto illegal = [&](Colour mover) {
            const std::string square = move.square == kPass ? "pass" : SquareName(move.square);
            return Error("Move " + std::to_string(i + 1) + " (" + square + ") is not legal for " +
                         std::string(ColourName(mover)));
        };
        // A side without a move passes without saying so.
        const Colour mover = move.colour.value_or(side);
        // Two cases imply an unwritten pass: the record names the other colour, or an uncoloured
        // disc move comes when `side` has none. If Black is stuck and the next move is White's c7,
        // Black's pass is added first and c7 is then played as White's. The pass is refused when
        // `side` could move, or when neither side can because the game is over. An uncoloured pass
        // does not enter here, so it is not added twice.
        if (mover != side || (move.square != kPass && !move.colour && !sideCanMove)) {
            if (sideCanMove || !otherCanMove) return illegal(mover);
            turns.push_back({side, kPass});
            side = Other(side);
        }
        if (move.square == kPass) {
            if (sideCanMove || !otherCanMove) return illegal(side);
            turns.push_back({side, kPass});
            side = Other(side);
            continue;
        }
        // ProbeMove takes its square from the state, and PlayProbedMove reuses that square with
        // the flips just found, so nothing may probe between them.
        g->probeSquare = move.square;
        if (g->board[move.square] != kEmpty) return illegal(side);
        ProbeMove(*g, CodeOf(side));
        // flipCount is one more than the number of discs turned: 1 means the move turns nothing, 4
        // means it turns three.
        if (g->flipCount == 1) return illegal(side);
        PlayProbedMove(*g, CodeOf(side));
        turns.push_back({side, move.square});
        side = Other(side);
    }
    // The result comes from the discs on the board, not from what the record claims. While either
    // side can still move, `*result` is left as it was.
    if (result != nullptr && !HasLegalMove(*g, CodeOf(Colour::Black)) &&
        !HasLegalMove(*g, CodeOf(Colour::White)))
        *result = FinalResult(CountDiscs(g->board, CodeOf(Colour::Black)),
                              CountDiscs(g->board, CodeOf(Colour::White)));
    return turns;
}

}  // namespace

std::variant<GameRecord, RecordError> ReadRecord(std::string_view text, const WthorNames& names) {
    auto read = ReadChosen(text, 0, names);
    if (auto* error = std::get_if<RecordError>(&read)) return std::move(*error);
    ChosenEntry& chosen = std::get<ChosenEntry>(read);
    // An error from ReadChosen concerns the whole text and is returned as it is; only a fault in
    // the chosen game gets the "Game N: " prefix.
    if (chosen.entry.error) return InGame(chosen.games, chosen.number, *chosen.entry.error);
    return std::move(chosen.entry.record);
}

std::variant<CheckedGame, RecordError> ReadCheckedGame(std::string_view text, int32_t number,
                                                       const WthorNames& names) {
    auto read = ReadChosen(text, number, names);
    if (auto* error = std::get_if<RecordError>(&read)) return std::move(*error);
    ChosenEntry& chosen = std::get<ChosenEntry>(read);
    CheckedGame game;
    game.number = chosen.number;
    game.games = static_cast<int32_t>(chosen.games);
    if (chosen.entry.error) return InGame(chosen.games, game.number, *chosen.entry.error);
    game.record = std::move(chosen.entry.record);
    // Replay fills `game.result` directly and returns the turns; if a move is illegal, the partly
    // filled `game` is dropped and only the error is returned.
    auto turns = Replay(game.record, &game.result);
    if (auto* error = std::get_if<RecordError>(&turns))
        return InGame(chosen.games, game.number, std::move(*error));
    game.turns = std::move(std::get<std::vector<Turn>>(turns));
    return game;
}

std::variant<std::vector<Turn>, RecordError> CheckRecord(const GameRecord& record) {
    return Replay(record, nullptr);
}

GameRecord WrittenRecord(const CheckedGame& game) {
    GameRecord record = game.record;
    // Rebuilding the moves from the turns makes implied passes explicit and gives every move its
    // colour. Names, date and start board stay as read.
    record.moves.clear();
    for (const Turn& turn : game.turns) record.moves.push_back({turn.square, turn.colour});
    record.result = game.result;
    return record;
}
std::string WriteRecord(const GameRecord& record, RecordFormat format, const GgfHeader& header) {
    // A record that fails these tests is written as GGF even if another format was asked for,
    // because GGF carries the start board and the side to move. The record's own date is preferred
    // only for PGN; WriteGgf takes the header's.
    if (format != RecordFormat::Ggf && HasStandardStart(record) && !record.moves.empty())
        return format == RecordFormat::Transcript
                   ? WriteTranscript(record)
                   : WritePgn(record, record.date.empty() ? header.date : record.date, header.black,
                              header.white);
    return WriteGgf(record, header);
}

}  // namespace orvan
