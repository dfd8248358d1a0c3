#include "records/ggf.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>

#include "game/board_text.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "records/record_text.h"

namespace orvan {

namespace {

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
        game_ = GameFacts{};
        ReadProperties(entry);
        if (!entry.error) entry.error = Replayable(entry.record);
    }

    void ReadProperties(RecordEntry& entry) {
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
            propertyAt_ = at_;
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

    // What the game's text says that its moves must agree with: a random start
    // needs its board, and the board's side to move must be the first mover
    // unless that side has no move.
    std::optional<RecordError> Replayable(const GameRecord& record) const {
        if (!game_.randomType.empty() && !game_.board)
            return Error("A random start (TY[" + game_.randomType +
                         "]) cannot be replayed without its board BO" +
                         places_.Where(game_.randomAt));
        if (!game_.board || record.moves.empty() || !record.moves.front().colour ||
            *record.moves.front().colour == record.toMove)
            return std::nullopt;
        auto g = std::make_unique<GameState>();
        ReadBoardText(record.startBoard, kRecordColours, g->board);
        const int32_t code = kRecordColours.OwnerOf(record.toMove);
        if (!HasLegalMove(*g, code)) return std::nullopt;
        return Error("The GGF board has " + std::string(ColourName(record.toMove)) +
                     " to move, but the first move is by " +
                     std::string(ColourName(Other(record.toMove))) +
                     places_.Where(game_.firstMoveAt));
    }

    // Once a game is refused, its later properties give only the names, the
    // result, the size and the count of moves.
    std::optional<RecordError> Property(const std::string& name, const std::string& value,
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
            game_.board = true;
            if (!refused) return Board(value, record);
        } else if (name == "B" || name == "W") {
            const Colour colour = name == "B" ? Colour::Black : Colour::White;
            std::string move;
            for (char c : value.substr(0, value.find('/')))
                if (!IsBlank(c)) move += c;
            const size_t number = record.moves.size() + 1;
            if (number == 1) game_.firstMoveAt = propertyAt_;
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
                             value + "]" + places_.Where(propertyAt_));
            }
        }
        return std::nullopt;
    }

    // GGS types: [s]<size>[k][r<n>][a][b|w]...: synchro pairs, komi, random
    // starts, anti games and so on, all played on the board BO gives with
    // ordinary moves. Only the size matters here; 0, or no number at all,
    // leaves it to BO. A size other than 8, once given, stays.
    std::optional<RecordError> Type(const std::string& value, RecordEntry& entry) {
        std::string type;
        for (char c : value)
            if (!IsBlank(c)) type += c;
        const size_t digits = !type.empty() && Lower(type.front()) == 's' ? 1 : 0;
        // r<n>: a start of n random discs or moves, which only BO can give.
        for (size_t r = type.find_first_of("rR", digits); r != std::string::npos;
             r = type.find_first_of("rR", r + 1)) {
            if (r + 1 < type.size() && std::isdigit(static_cast<unsigned char>(type[r + 1]))) {
                game_.randomType = value;
                game_.randomAt = propertyAt_;
            }
        }
        const int32_t size = LeadingNumber(type, digits);
        if (size <= 0) return std::nullopt;
        if (entry.size == 8) entry.size = size;
        if (size != 8) return Error("Only 8 x 8 games can be read: TY[" + value + "]");
        return std::nullopt;
    }

    // "8 <64 squares, blanks allowed> <side>", '*' black, 'O' white, '-' empty.
    std::optional<RecordError> Board(const std::string& value, GameRecord& record) const {
        const std::string where = places_.Where(propertyAt_);
        std::string squares;
        for (char c : value) {
            if (IsBlank(c)) continue;
            if (c != '*' && c != 'O' && c != '-' && c != '8')
                return Error("The GGF board holds a wrong character: " + Shown(c) + where);
            squares += c == '*' ? 'X' : c;
        }
        if (squares.empty() || squares.front() != '8')
            return Error("The GGF board must start with its size 8" + where);
        squares.erase(0, 1);
        if (squares.size() != 65 || (squares.back() != 'X' && squares.back() != 'O'))
            return Error("The GGF board must have 64 squares and the side to move" + where);
        record.toMove = squares.back() == 'X' ? Colour::Black : Colour::White;
        squares.pop_back();
        int32_t board[kCellCount];
        if (const char* reason = ReadBoardText(squares, kRecordColours, board))
            return Error(std::string("The GGF board is wrong: ") + reason + where);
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
    RecordError Incomplete() const {
        return Error("The GGF game is incomplete: it ends early" + places_.Where(at_));
    }
    RecordError Unexpected() const {
        if (AtEnd()) return Incomplete();
        return Refusal("GGF game", "unexpected " + Shown(text_[at_]), places_, at_);
    }

    // What one game's properties said so far.
    struct GameFacts {
        bool board = false;      // BO was given
        std::string randomType;  // a TY of a random start
        size_t randomAt = 0;
        size_t firstMoveAt = 0;
    };

    std::string_view text_;
    mutable TextPlaces places_{text_};
    size_t at_ = 0;
    size_t propertyAt_ = 0;  // where the property being read starts
    GameFacts game_;
};

}  // namespace

std::variant<std::vector<RecordEntry>, RecordError> ReadGgf(std::string_view text) {
    return GgfReader(text).ReadAll();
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
    // An unfinished game keeps the result its record gave: a resignation or time.
    if (!record.result && !record.resultText.empty()) {
        text += Escaped(record.resultText) + "]";
    } else if (record.result) {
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
