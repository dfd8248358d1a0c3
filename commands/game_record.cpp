#include "commands/game_record.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>

#include "game/board_text.h"
#include "game/game_state.h"
#include "game/rules.h"

namespace orvan {

namespace {

// The scratch boards below give black the player's code; the codes mean
// nothing more here.
constexpr BoardColours kRecordColours = kPlayerBlack;
constexpr int32_t CodeOf(Colour c) { return c == Colour::Black ? kPlayer : kComputer; }

RecordError Error(std::string message) { return RecordError{std::move(message)}; }

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A character as a message can show it.
std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

// "c4" or "C4" to a cell; 0 when it is no square.
int32_t ParseSquare(std::string_view name) {
    if (name.size() != 2) return 0;
    const char column = Lower(name[0]);
    const char row = name[1];
    if (column < 'a' || column > 'h' || row < '1' || row > '8') return 0;
    return CellOf(column - 'a' + 1, row - '0');
}

bool IsPassWord(std::string_view word) {
    std::string lower;
    for (char c : word) lower += Lower(c);
    return lower == "pa" || lower == "pass" || lower == "--";
}

std::variant<GameRecord, RecordError> ReadTranscript(std::string_view text) {
    GameRecord record;
    record.startBoard = StandardStartBoard();
    size_t i = 0;
    auto unexpected = [&](size_t at) {
        return Error("Not a game record: unexpected " + Shown(text[at]) + " at character " +
                     std::to_string(at + 1));
    };
    while (i < text.size()) {
        const char c = text[i];
        if (IsBlank(c) || c == ',') {
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Move numbering: "12." or "12..."
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if (i == text.size() || text[i] != '.') return unexpected(i < text.size() ? i : i - 1);
            while (i < text.size() && text[i] == '.') ++i;
        } else if (i + 4 <= text.size() && IsPassWord(text.substr(i, 4))) {
            record.moves.push_back({kPass, std::nullopt});
            i += 4;
        } else if (i + 2 <= text.size() && IsPassWord(text.substr(i, 2))) {
            record.moves.push_back({kPass, std::nullopt});
            i += 2;
        } else if (const int32_t square =
                       i + 2 <= text.size() ? ParseSquare(text.substr(i, 2)) : 0) {
            record.moves.push_back({square, std::nullopt});
            i += 2;
        } else {
            return unexpected(i);
        }
    }
    if (record.moves.empty()) return Error("Not a game record: it holds no moves");
    return record;
}

// The board text's parser reads the squares; this adds the side to move, '*'
// for black, a size before the squares ("8 ") and, on a problem line, the
// solutions after ';', which are skipped.
std::variant<GameRecord, RecordError> ReadPosition(std::string_view text) {
    text = text.substr(0, text.find(';'));
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first + 1 < text.size() && text[first] == '8' && IsBlank(text[first + 1]))
        text.remove_prefix(first + 1);
    std::string squares;
    for (char c : text)
        if (!IsBlank(c)) squares += c == '*' ? 'X' : c;
    GameRecord record;
    if (squares.size() == 65 && (squares.back() == 'X' || squares.back() == 'O')) {
        record.toMove = squares.back() == 'X' ? Colour::Black : Colour::White;
        squares.pop_back();
    }
    int32_t board[kCellCount];
    if (const char* reason = ReadBoardText(squares, kRecordColours, board))
        return Error(std::string("Not a position: the ") + reason);
    record.startBoard = BoardText(board, kRecordColours);
    return record;
}

// Reads a board size: the digits at `at`, blanks before them skipped. -1 when
// there are none, a number past any board's when there are many.
int32_t LeadingNumber(std::string_view text, size_t at = 0) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    int32_t number = -1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        number = std::min(std::max(number, 0) * 10 + (text[at] - '0'), 1000);
    return number;
}

// GGF: games "(;" properties NAME[value] ";)", one after another, each perhaps
// after a game count. PB, PW and RE are kept; GM, TY, BO, B and W are read;
// names are matched without regard to case.
class GgfReader {
public:
    explicit GgfReader(std::string_view text) : text_(text) {}

    // Every game; a game whose text is broken keeps its error, and reading goes
    // on at the next "(;". The refusal of the whole text when not even the
    // first game starts.
    std::variant<std::vector<RecordEntry>, RecordError> ReadAll() {
        std::vector<RecordEntry> games;
        SkipBlanks();
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
        SkipBlanks();
        if (!Take('(')) return Error("Not a GGF game: it must start with \"(;\"");
        SkipBlanks();
        if (!Take(';')) return Error("Not a GGF game: it must start with \"(;\"");
        for (;;) {
            RecordEntry& entry = games.emplace_back();
            entry.record.startBoard = StandardStartBoard();
            ReadGame(entry);
            // The next game, after whatever lies between: a count, a line break,
            // the rest of a broken game.
            const size_t next = text_.find("(;", at_);
            if (next == std::string_view::npos) break;
            at_ = next + 2;
        }
        return games;
    }

private:
    // The game's properties after its "(;", to its ";)" or to where its text
    // breaks off or goes wrong.
    void ReadGame(RecordEntry& entry) {
        auto broken = [&](RecordError error) {
            if (!entry.error) entry.error = std::move(error);
        };
        for (;;) {
            SkipBlanks();
            if (AtEnd()) return broken(Incomplete());
            if (Take(';')) {
                SkipBlanks();
                if (AtEnd()) return broken(Incomplete());
                if (Take(')')) return;
                return broken(Unexpected());
            }
            if (Take(')')) return;
            std::string name;
            while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek())))
                name += static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++])));
            if (name.empty()) return broken(Unexpected());
            SkipBlanks();
            if (AtEnd()) return broken(Incomplete());
            if (!Take('[')) return broken(Unexpected());
            std::string value;
            for (;;) {
                if (AtEnd()) return broken(Incomplete());
                char c = text_[at_++];
                if (c == ']') break;
                if (c == '\\') {
                    if (AtEnd()) return broken(Incomplete());
                    c = text_[at_++];
                }
                value += c;
            }
            if (auto error = Property(name, value, entry); error && !entry.error)
                entry.error = std::move(error);
        }
    }

    // Once a game is refused, its later properties give only the names, the
    // result, the size and the count of moves.
    static std::optional<RecordError> Property(const std::string& name, const std::string& value,
                                               RecordEntry& entry) {
        GameRecord& record = entry.record;
        const bool refused = entry.error.has_value();
        if (name == "PB") {
            record.black = value;
        } else if (name == "PW") {
            record.white = value;
        } else if (name == "RE") {
            record.resultText = value;
        } else if (name == "GM") {
            std::string game;
            for (char c : value)
                if (!IsBlank(c)) game += Lower(c);
            if (game != "othello") return Error("Not an Othello game: GM[" + value + "]");
        } else if (name == "TY") {
            return Type(value, entry);
        } else if (name == "BO") {
            const int32_t size = LeadingNumber(value);
            if (size >= 0 && size != 8) {
                if (entry.size == 8) entry.size = size;
                return Error("Only 8 x 8 games can be read: the board is " + std::to_string(size) +
                             " x " + std::to_string(size));
            }
            if (!refused) return Board(value, record);
        } else if (name == "B" || name == "W") {
            const Colour colour = name == "B" ? Colour::Black : Colour::White;
            std::string move;
            for (char c : value.substr(0, value.find('/')))
                if (!IsBlank(c)) move += c;
            const size_t number = record.moves.size() + 1;
            if (IsPassWord(move)) {
                if (!refused) record.moves.push_back({kPass, colour});
                return std::nullopt;
            }
            ++entry.squares;
            if (refused) return std::nullopt;
            if (const int32_t square = ParseSquare(move)) {
                record.moves.push_back({square, colour});
            } else {
                return Error("Move " + std::to_string(number) + " is no square: " + name + "[" +
                             value + "]");
            }
        }
        return std::nullopt;
    }

    // GGS types: [s]<size>[k][r<n>][a][b|w]...: synchro pairs, komi, random
    // starts, anti games and so on, all played on the board BO gives with
    // ordinary moves. Only the size matters here; 0, or no number at all,
    // leaves it to BO. A size other than 8, once given, stays.
    static std::optional<RecordError> Type(const std::string& value, RecordEntry& entry) {
        std::string type;
        for (char c : value)
            if (!IsBlank(c)) type += c;
        const size_t digits = !type.empty() && Lower(type.front()) == 's' ? 1 : 0;
        const int32_t size = LeadingNumber(type, digits);
        if (size <= 0) return std::nullopt;
        if (entry.size == 8) entry.size = size;
        if (size != 8) return Error("Only 8 x 8 games can be read: TY[" + value + "]");
        return std::nullopt;
    }

    // "8 <64 squares, blanks allowed> <side>", '*' black, 'O' white, '-' empty.
    static std::optional<RecordError> Board(const std::string& value, GameRecord& record) {
        std::string squares;
        for (char c : value) {
            if (IsBlank(c)) continue;
            if (c != '*' && c != 'O' && c != '-' && c != '8')
                return Error("The GGF board holds a wrong character: " + Shown(c));
            squares += c == '*' ? 'X' : c;
        }
        if (squares.empty() || squares.front() != '8')
            return Error("The GGF board must start with its size 8");
        squares.erase(0, 1);
        if (squares.size() != 65 || (squares.back() != 'X' && squares.back() != 'O'))
            return Error("The GGF board must have 64 squares and the side to move");
        record.toMove = squares.back() == 'X' ? Colour::Black : Colour::White;
        squares.pop_back();
        int32_t board[kCellCount];
        if (const char* reason = ReadBoardText(squares, kRecordColours, board))
            return Error(std::string("The GGF board is wrong: ") + reason);
        record.startBoard = BoardText(board, kRecordColours);
        return std::nullopt;
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return text_[at_]; }
    bool Take(char c) {
        if (AtEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[at_])) ++at_;
    }
    static RecordError Incomplete() { return Error("The GGF game is incomplete: it ends early"); }
    RecordError Unexpected() const {
        return Error("Not a GGF game: unexpected " + Shown(text_[at_]) + " at character " +
                     std::to_string(at_ + 1));
    }

    std::string_view text_;
    size_t at_ = 0;
};

// The end of a label such as "Othello game:" at `first`: a few words of
// letters and the ':' after them; `first` when there is none.
size_t LabelEnd(std::string_view text, size_t first) {
    constexpr int kMostWords = 4;
    constexpr size_t kLongest = 40;
    int words = 0;
    size_t end = first;
    while (end < text.size() && end - first < kLongest) {
        const auto c = static_cast<unsigned char>(text[end]);
        if (std::isalpha(c)) {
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
    const size_t end = LabelEnd(kept, first);
    kept.replace(first, end - first, end - first, ' ');
    return kept;
}

// The lines of a text that holds several positions, one a line, as a problem
// file does: every line that is not blank. None when the text holds at most
// one such line, perhaps a position spread over several lines.
std::vector<std::string_view> PositionLines(std::string_view text) {
    constexpr size_t kSquares = 64;
    std::vector<std::string_view> lines;
    int32_t positions = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (std::all_of(line.begin(), line.end(), IsBlank)) continue;
        lines.push_back(line);
        const std::string_view squares = line.substr(0, line.find(';'));
        positions += static_cast<size_t>(std::count_if(squares.begin(), squares.end(), [](char c) {
                         return !IsBlank(c);
                     })) >= kSquares;
    }
    if (positions < 2) lines.clear();
    return lines;
}

RecordEntry EntryOf(std::variant<GameRecord, RecordError> read) {
    RecordEntry entry;
    if (auto* error = std::get_if<RecordError>(&read)) {
        entry.error = std::move(*error);
        return entry;
    }
    entry.record = std::move(std::get<GameRecord>(read));
    for (const RecordMove& move : entry.record.moves) entry.squares += move.square != kPass;
    return entry;
}

}  // namespace

std::string_view ColourName(Colour c) { return c == Colour::Black ? "Black" : "White"; }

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
    static const std::string board = NewGameBoard(false);
    return board;
}

std::string InvertedStartBoard() {
    static const std::string board = NewGameBoard(true);
    return board;
}

bool HasStandardStart(const GameRecord& record) {
    return record.toMove == Colour::Black && record.startBoard == StandardStartBoard();
}

int FinalResult(int black, int white) {
    const int empty = 64 - black - white;
    if (black > white) return black - white + empty;
    if (black < white) return black - white - empty;
    return 0;
}

std::variant<std::vector<RecordEntry>, RecordError> ReadRecords(std::string_view text) {
    if (text.size() > kMaxRecordBytes) return Error("The text is too long for a game record");
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first == text.size()) return Error("The game record is empty");
    if (text[first] == '(' || text.find("(;") != std::string_view::npos)
        return GgfReader(text).ReadAll();
    const std::string kept = WithoutComments(text);
    if (kept.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
        return Error("The game record is empty");
    std::vector<RecordEntry> games;
    if (kept.find_first_of("XO*") == std::string::npos) {
        games.push_back(EntryOf(ReadTranscript(kept)));
        return games;
    }
    for (std::string_view line : PositionLines(kept)) games.push_back(EntryOf(ReadPosition(line)));
    if (games.empty()) games.push_back(EntryOf(ReadPosition(kept)));
    return games;
}

namespace {

RecordError InGame(const std::vector<RecordEntry>& games, int32_t number, RecordError error) {
    if (games.size() > 1) error.message = "Game " + std::to_string(number) + ": " + error.message;
    return error;
}

// Game `number` (0: the first 8 x 8 one, else the first of all) and its number.
std::variant<int32_t, RecordError> Choose(const std::vector<RecordEntry>& games, int32_t number) {
    if (number == 0) {
        for (size_t i = 0; i < games.size(); ++i)
            if (games[i].size == 8) return static_cast<int32_t>(i + 1);
        return 1;
    }
    if (number < 0 || static_cast<size_t>(number) > games.size())
        return Error("There is no game " + std::to_string(number) + ": the text holds " +
                     std::to_string(games.size()) + (games.size() == 1 ? " game" : " games"));
    return number;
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
        auto illegal = [&](Colour mover) {
            const std::string square = move.square == kPass ? "pass" : SquareName(move.square);
            return Error("Move " + std::to_string(i + 1) + " (" + square + ") is not legal for " +
                         std::string(ColourName(mover)));
        };
        // A side without a move passes without saying so.
        const Colour mover = move.colour.value_or(side);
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
        g->probeSquare = move.square;
        if (g->board[move.square] != kEmpty) return illegal(side);
        ProbeMove(*g, CodeOf(side));
        if (g->flipCount == 1) return illegal(side);
        PlayProbedMove(*g, CodeOf(side));
        turns.push_back({side, move.square});
        side = Other(side);
    }
    if (result != nullptr && !HasLegalMove(*g, CodeOf(Colour::Black)) &&
        !HasLegalMove(*g, CodeOf(Colour::White)))
        *result = FinalResult(CountDiscs(g->board, CodeOf(Colour::Black)),
                              CountDiscs(g->board, CodeOf(Colour::White)));
    return turns;
}

}  // namespace

std::variant<GameRecord, RecordError> ReadRecord(std::string_view text) {
    auto read = ReadRecords(text);
    if (auto* error = std::get_if<RecordError>(&read)) return std::move(*error);
    const auto& games = std::get<std::vector<RecordEntry>>(read);
    const int32_t number = std::get<int32_t>(Choose(games, 0));
    const RecordEntry& entry = games[static_cast<size_t>(number - 1)];
    if (entry.error) return InGame(games, number, *entry.error);
    return entry.record;
}

std::variant<CheckedGame, RecordError> ReadCheckedGame(std::string_view text, int32_t number) {
    auto read = ReadRecords(text);
    if (auto* error = std::get_if<RecordError>(&read)) return std::move(*error);
    const auto& games = std::get<std::vector<RecordEntry>>(read);
    auto chosen = Choose(games, number);
    if (auto* error = std::get_if<RecordError>(&chosen)) return std::move(*error);
    CheckedGame game;
    game.number = std::get<int32_t>(chosen);
    game.games = static_cast<int32_t>(games.size());
    const RecordEntry& entry = games[static_cast<size_t>(game.number - 1)];
    if (entry.error) return InGame(games, game.number, *entry.error);
    game.record = entry.record;
    auto turns = Replay(game.record, &game.result);
    if (auto* error = std::get_if<RecordError>(&turns))
        return InGame(games, game.number, std::move(*error));
    game.turns = std::move(std::get<std::vector<Turn>>(turns));
    return game;
}

std::variant<std::vector<Turn>, RecordError> CheckRecord(const GameRecord& record) {
    return Replay(record, nullptr);
}

GameRecord WrittenRecord(const CheckedGame& game) {
    GameRecord record = game.record;
    record.moves.clear();
    for (const Turn& turn : game.turns) record.moves.push_back({turn.square, turn.colour});
    record.result = game.result;
    return record;
}

std::string WriteTranscript(const GameRecord& record) {
    std::string text;
    for (const RecordMove& move : record.moves)
        if (move.square != kPass) text += SquareName(move.square);
    return text;
}

namespace {
// A property value as GGF holds it: '\\' and ']' escaped with a backslash.
std::string Escaped(std::string_view value) {
    std::string text;
    for (char c : value) {
        if (c == '\\' || c == ']') text += '\\';
        text += c;
    }
    return text;
}
}  // namespace

std::string WriteGgf(const GameRecord& record, const GgfHeader& header) {
    std::string text = "(;GM[Othello]PC[Orvan]DT[" + Escaped(header.date) + "]PB[" +
                       Escaped(header.black) + "]PW[" + Escaped(header.white) + "]RE[";
    if (record.result) {
        const int difference = *record.result;
        text += std::string(difference >= 0 ? "+" : "-") +
                std::to_string(difference >= 0 ? difference : -difference) + ".000]";
    } else {
        text += "?]";
    }
    text += "TY[8]BO[8 ";
    for (char c : record.startBoard) text += c == 'X' ? '*' : c;
    text += record.toMove == Colour::Black ? " *]" : " O]";
    Colour side = record.toMove;
    for (const RecordMove& move : record.moves) {
        const Colour mover = move.colour.value_or(side);
        std::string square = move.square == kPass ? "PA" : SquareName(move.square);
        square[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(square[0])));
        text += (mover == Colour::Black ? "B[" : "W[") + square + "]";
        side = Other(mover);
    }
    return text + ";)";
}

std::string WriteRecord(const GameRecord& record, bool preferTranscript, const GgfHeader& header) {
    if (preferTranscript && HasStandardStart(record) && !record.moves.empty())
        return WriteTranscript(record);
    return WriteGgf(record, header);
}

std::string GgsDate(int64_t secondsSinceEpoch) {
    using namespace std::chrono;
    const sys_seconds time{seconds{secondsSinceEpoch}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d.%02u.%02u_%02d:%02d:%02d.UTC",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace orvan
