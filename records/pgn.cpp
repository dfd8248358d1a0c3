/*
 * Turns a text of PGN games into record entries and writes one record back as PGN. The reader
 * moves one offset through the text: each game's tags are read first, then its moves, and a
 * refusal is kept in that game's entry while reading resumes at a later line that starts with '['.
 * Moves are only listed, not checked against the rules of the game. The writer builds the tags and
 * the move text separately, then breaks the move text into lines.
 */
#include "records/pgn.h"

#include <cctype>
#include <optional>

#include "records/record_text.h"

namespace orvan {

namespace {

constexpr std::string_view kFormat = "PGN game";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Reads a text once, from front to back. The reading methods share at_ and leave it just past what
// they took; after a refusal it decides where the search for the next game starts. The text is
// held as a view, so it must outlive the reader.
class PgnReader {
public:
    explicit PgnReader(std::string_view text) : text_(text) {}

    std::vector<RecordEntry> ReadAll() {
        std::vector<RecordEntry> games;
        for (SkipBlanks(); !AtEnd(); SkipBlanks()) {
            // The entry is filled in place, so a game that breaks off keeps the tags and moves
            // read before the error.
            RecordEntry& entry = games.emplace_back();
            entry.record.startBoard = StandardStartBoard();
            if (auto error = ReadGame(entry)) {
                entry.error = std::move(error);
                // ReadGame can refuse without having moved at all; this skip goes past at least
                // the current line, so the loop always advances.
                SkipToNextGame();
            }
            for (const RecordMove& move : entry.record.moves) entry.squares += move.square != kPass;
        }
        return games;
    }

private:
    // The tags, then the moves up to the result or the next game's tags.
    std::optional<RecordError> ReadGame(RecordEntry& entry) {
        GameRecord& record = entry.record;
        std::string result;  // the Result tag
        // The blanks are skipped before each look, and Peek gives '\0' at the end, which ends the
        // loop.
        while (SkipBlanks(), Peek() == '[') {
            ++at_;
            std::string name;
            while (!AtEnd() && (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '_'))
                name += text_[at_++];
            SkipBlanks();
            if (name.empty() || Peek() != '"') return Unexpected();
            ++at_;
            std::string value;
            for (;;) {
                if (AtEnd()) return EndsEarly();
                char c = text_[at_++];
                if (c == '"') break;
                // A backslash makes the next character part of the value, so \" does not close it.
                // Quoted writes the same escapes.
                if (c == '\\' && !AtEnd()) c = text_[at_++];
                value += c;
            }
            SkipBlanks();
            if (Peek() != ']') return AtEnd() ? EndsEarly() : Unexpected();
            ++at_;
            // Tags of other names are read and dropped; when a name comes twice, the later value
            // stays.
            if (name == "Event") record.event = value;
            if (name == "Date") record.date = value;
            if (name == "Black") record.black = value;
            if (name == "White") record.white = value;
            if (name == "Result") result = value;
        }
        // "*" and "?" say that no result is known. The text is then left empty so that a score
        // after the moves can fill it.
        const bool knownResult = !result.empty() && result != "*" && result != "?";
        record.resultText = knownResult ? result : "";
        for (;;) {
            SkipBlanks();
            // The '[' is not consumed: it belongs to the next game, which ReadAll starts there.
            if (AtEnd() || Peek() == '[') return std::nullopt;
            const char c = Peek();
            if (c == '{') {
                const size_t end = NextBrace(at_);
                if (end == std::string_view::npos) return EndsEarly();
                std::string_view comment = text_.substr(at_ + 1, end - at_ - 1);
                while (!comment.empty() && IsBlank(comment.front())) comment.remove_prefix(1);
                while (!comment.empty() && IsBlank(comment.back())) comment.remove_suffix(1);
                if (!comment.empty()) {
                    // Several comments of one game are joined by a space into the record's single
                    // comment.
                    if (!record.comment.empty()) record.comment += ' ';
                    record.comment += comment;
                }
                at_ = end + 1;
            } else if (c == ';') {
                while (!AtEnd() && Peek() != '\n') ++at_;
            } else if (c == '(') {
                if (auto error = SkipVariation()) return error;
            } else if (c == '$') {
                ++at_;
                while (!AtEnd() && IsDigit(Peek())) ++at_;
            } else if (c == '*') {
                ++at_;
                return std::nullopt;
            } else if (IsDigit(c)) {
                // A move number, or the end: a score "38-26" or "1-0", "1/2-1/2".
                const size_t start = at_;
                while (!AtEnd() && IsDigit(Peek())) ++at_;
                // Dots after the digits make it a move number, "12." or "12...", which is skipped
                // without checking that the numbers run in order.
                if (!AtEnd() && Peek() == '.') {
                    while (!AtEnd() && Peek() == '.') ++at_;
                    continue;
                }
                while (!AtEnd() && (IsDigit(Peek()) || Peek() == '-' || Peek() == '/')) ++at_;
                const std::string_view score = text_.substr(start, at_ - start);
                // Without a hyphen the digits are neither number nor score: "12 f5" is refused at
                // the 1, not after it.
                if (score.find('-') == std::string_view::npos) return Unexpected(start);
                // A result from the tags takes precedence over the score in the move text.
                if (record.resultText.empty()) record.resultText = score;
                return std::nullopt;
            } else if (Word() == "--" || IsPassWord(Word())) {
                record.moves.push_back({kPass, std::nullopt});
                at_ += Word().size();
            } else if (const int32_t square = ParseSquare(text_.substr(at_, 2))) {
                record.moves.push_back({square, std::nullopt});
                at_ += 2;
                // Annotations such as "!" or "?!" after a move.
                while (!AtEnd() &&
                       (Peek() == '!' || Peek() == '?' || Peek() == '+' || Peek() == '#'))
                    ++at_;
                // Moves must be set apart: "f5d6" is refused at the d, while "f5!{good}" passes.
                if (!AtEnd() && !IsBlank(Peek()) && Peek() != '{' && Peek() != ';' &&
                    Peek() != '(' && Peek() != ')' && Peek() != '$')
                    return Unexpected();
            } else {
                return Unexpected();
            }
        }
    }

    // A variation in parentheses, perhaps holding others, is left out.
    std::optional<RecordError> SkipVariation() {
        // On entry at_ stands on the opening parenthesis, so the first turn raises the depth to 1.
        // "(a (b) c)" goes 1, 2, 1, 0 and ends at the last character.
        const size_t start = at_;
        int depth = 0;
        while (!AtEnd()) {
            const char c = text_[at_++];
            if (c == '{') {
                // Parentheses inside a comment do not count towards the depth, so the comment is
                // jumped over whole.
                const size_t end = NextBrace(at_);
                if (end == std::string_view::npos) break;
                at_ = end + 1;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                return std::nullopt;
            }
        }
        // Back to the opening parenthesis: the refusal then points at it, and SkipToNextGame
        // searches from there. Left at the end of the text, the reader would lose every game that
        // follows.
        at_ = start;
        return EndsEarly();
    }

    // After a broken game: the next line that starts a tag pair.
    void SkipToNextGame() {
        for (;;) {
            const size_t line = text_.find('\n', at_);
            if (line == std::string_view::npos) {
                at_ = text_.size();
                return;
            }
            at_ = line + 1;
            // Blanks include line breaks, so this also passes over empty lines before the tag.
            size_t first = at_;
            while (first < text_.size() && IsBlank(text_[first])) ++first;
            if (first < text_.size() && text_[first] == '[') {
                at_ = first;
                return;
            }
        }
    }

    // The first '}' from `at`. A search that found none answers for every
    // later offset too, so that a text of many games, each with a comment
    // left open, is read in time in proportion to its length.
    size_t NextBrace(size_t at) {
        // The last answer holds from the offset searched up to the brace found. After a search
        // from 10 found 50, asking at 30 gives 50 at once, while 60 searches anew; an offset
        // before 10 does too, since a nearer brace may lie there.
        if (!braceFrom_ || at < *braceFrom_ || (brace_ != std::string_view::npos && brace_ < at)) {
            braceFrom_ = at;
            brace_ = text_.find('}', at);
        }
        return brace_;
    }

    // The characters from here to the next blank.
    std::string_view Word() const {
        // A comment written directly against the word ends it as well, so "--{forced}" still reads
        // as a pass.
        size_t end = at_;
        while (end < text_.size() && !IsBlank(text_[end]) && text_[end] != '{' && text_[end] != ';')
            ++end;
        return text_.substr(at_, end - at_);
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[at_])) ++at_;
    }
    RecordError Unexpected() const { return Unexpected(at_); }
    RecordError Unexpected(size_t at) const {
        // There is no character to show at the end of the text.
        if (at >= text_.size()) return EndsEarly();
        return Refusal(kFormat, "unexpected " + Shown(text_[at]), places_, at);
    }
    RecordError EndsEarly() const { return Refusal(kFormat, "it ends early", places_, at_); }

    std::string_view text_;
    // Mutable because asking for a place moves the remembered offset, while the refusals are
    // const. It is built from text_ and so must stay declared after it.
    mutable TextPlaces places_{text_};
    size_t at_ = 0;
    std::optional<size_t> braceFrom_;  // where NextBrace searched last
    size_t brace_ = 0;                 // and what it found
};

// A tag's value between quotes, '"' and '\' escaped.
std::string Quoted(std::string_view value) {
    std::string text = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') text += '\\';
        // Line breaks are dropped to keep the tag pair on one line.
        if (c != '\n' && c != '\r') text += c;
    }
    return text + "\"";
}

}  // namespace

bool IsPgn(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size() || text[at] != '[') return false;
    ++at;
    const size_t name = at;
    while (at < text.size() && IsLetter(text[at])) ++at;
    return at > name && at < text.size() && IsBlank(text[at]);
}

std::vector<RecordEntry> ReadPgn(std::string_view text) { return PgnReader(text).ReadAll(); }

std::string ScoreText(int result) {
    // The two counts add up to 64 and differ by the result, so black has 32 plus half of it: 12
    // gives "38-26".
    const int black = 32 + result / 2;
    return std::to_string(black) + "-" + std::to_string(64 - black);
}

std::string WritePgn(const GameRecord& record, std::string_view date, std::string_view black,
                     std::string_view white) {
    // The move text ends in the score once the game is over, else in "*"; the
    // tag keeps whatever result the record gave, such as a resignation.
    const std::string ending = record.result ? ScoreText(*record.result) : "*";
    // An unfinished record with the result "1-0" gets that in its tag, while its moves still end
    // in "*".
    const std::string result =
        record.result || record.resultText.empty() || record.resultText == "?" ? ending
                                                                               : record.resultText;
    std::string text = "[Event " + Quoted(record.event.empty() ? "?" : record.event) + "]\n";
    text += "[Site \"Orvan\"]\n";
    // GGS's date "2026.12.16_14:03:11.UTC" begins with PGN's "2026.12.16".
    text += "[Date " + Quoted(date.substr(0, date.find('_'))) + "]\n";
    text += "[Black " + Quoted(black) + "]\n";
    text += "[White " + Quoted(white) + "]\n";
    text += "[Result " + Quoted(result) + "]\n\n";
    std::string moves;
    if (!record.comment.empty()) {
        std::string comment;
        // A '}' inside the comment would close it early and leave the rest to be read as moves.
        for (char c : record.comment) comment += c == '}' ? ')' : c;
        moves += "{" + comment + "} ";
    }
    for (size_t i = 0; i < record.moves.size(); ++i) {
        // Passes take an index like other moves, so each number covers two turns.
        if (i % 2 == 0) moves += std::to_string(i / 2 + 1) + ". ";
        const RecordMove& move = record.moves[i];
        moves += move.square == kPass ? std::string("--") : SquareName(move.square);
        moves += ' ';
    }
    moves += ending;
    // Lines of at most 80 characters, as PGN asks.
    size_t lineStart = 0;
    size_t lastBlank = std::string::npos;
    for (size_t i = 0; i < moves.size(); ++i) {
        if (moves[i] == ' ') lastBlank = i;
        // The break goes to the last blank once an 81st character is reached. Swapping one
        // character for another keeps the offsets valid. A blank before lineStart was already
        // used, so a word longer than a line stays whole until the next blank.
        if (i - lineStart >= 80 && lastBlank != std::string::npos && lastBlank > lineStart) {
            moves[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        }
    }
    return text + moves + "\n";
}

}  // namespace orvan
