#include "commands/game_record.h"

#include <cctype>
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
    GameRecord record{StandardStartBoard(), Colour::Black, {}, std::nullopt};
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

// The board text's parser reads the squares; this adds the side to move.
std::variant<GameRecord, RecordError> ReadPosition(std::string_view text) {
    std::string squares;
    for (char c : text)
        if (!IsBlank(c)) squares += c;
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

// GGF: properties NAME[value] between "(;" and ";)". Only GM, TY, BO, B and W
// are read; names are matched without regard to case.
class GgfReader {
public:
    explicit GgfReader(std::string_view text) : text_(text) {}

    std::variant<GameRecord, RecordError> Read() {
        GameRecord record{StandardStartBoard(), Colour::Black, {}, std::nullopt};
        SkipBlanks();
        if (!Take('(')) return Error("Not a GGF game: it must start with \"(;\"");
        SkipBlanks();
        if (!Take(';')) return Error("Not a GGF game: it must start with \"(;\"");
        for (;;) {
            SkipBlanks();
            if (AtEnd()) return Incomplete();
            if (Take(';')) {
                SkipBlanks();
                if (AtEnd()) return Incomplete();
                if (Take(')')) return record;
                return Unexpected();
            }
            if (Take(')')) return record;
            std::string name;
            while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek())))
                name += static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++])));
            if (name.empty()) return Unexpected();
            SkipBlanks();
            if (AtEnd()) return Incomplete();
            if (!Take('[')) return Unexpected();
            std::string value;
            for (;;) {
                if (AtEnd()) return Incomplete();
                char c = text_[at_++];
                if (c == ']') break;
                if (c == '\\') {
                    if (AtEnd()) return Incomplete();
                    c = text_[at_++];
                }
                value += c;
            }
            if (auto error = Property(name, value, record)) return *error;
        }
    }

private:
    std::optional<RecordError> Property(const std::string& name, const std::string& value,
                                        GameRecord& record) {
        if (name == "GM") {
            std::string game;
            for (char c : value)
                if (!IsBlank(c)) game += Lower(c);
            if (game != "othello") return Error("Not an Othello game: GM[" + value + "]");
        } else if (name == "TY") {
            std::string type;
            for (char c : value)
                if (!IsBlank(c)) type += c;
            if (type != "8") return Error("Only 8 x 8 games can be read: TY[" + value + "]");
        } else if (name == "BO") {
            return Board(value, record);
        } else if (name == "B" || name == "W") {
            const Colour colour = name == "B" ? Colour::Black : Colour::White;
            std::string move;
            for (char c : value.substr(0, value.find('/')))
                if (!IsBlank(c)) move += c;
            const size_t number = record.moves.size() + 1;
            if (IsPassWord(move)) {
                record.moves.push_back({kPass, colour});
            } else if (const int32_t square = ParseSquare(move)) {
                record.moves.push_back({square, colour});
            } else {
                return Error("Move " + std::to_string(number) + " is no square: " + name + "[" +
                             value + "]");
            }
        }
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

std::variant<GameRecord, RecordError> ReadRecord(std::string_view text) {
    if (text.size() > kMaxRecordBytes) return Error("The text is too long for a game record");
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first == text.size()) return Error("The game record is empty");
    if (text[first] == '(') return GgfReader(text).Read();
    if (text.find_first_of("XO") != std::string_view::npos) return ReadPosition(text);
    return ReadTranscript(text);
}

std::variant<std::vector<Turn>, RecordError> CheckRecord(const GameRecord& record) {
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
    return turns;
}

std::string WriteTranscript(const GameRecord& record) {
    std::string text;
    for (const RecordMove& move : record.moves)
        if (move.square != kPass) text += SquareName(move.square);
    return text;
}

std::string WriteGgf(const GameRecord& record, const GgfHeader& header) {
    std::string text = "(;GM[Othello]PC[Orvan]DT[" + header.date + "]PB[" + header.black + "]PW[" +
                       header.white + "]";
    if (record.result) {
        const int difference = *record.result;
        text += "RE[" + std::string(difference >= 0 ? "+" : "-") +
                std::to_string(difference >= 0 ? difference : -difference) + ".000]";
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

}  // namespace orvan
