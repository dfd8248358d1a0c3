#include "cli/gtp.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "cli/text.h"
#include "commands/disc_colours.h"
#include "game/board_text.h"
#include "game/history.h"
#include "game/rules.h"

#ifndef ORVAN_VERSION
#define ORVAN_VERSION "unknown"
#endif

namespace orvan {

namespace {

// A finite decimal number, whatever the locale: "inf", "nan" and numbers too
// large for a double are not.
bool IsFiniteNumber(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

// Decimal digits only: a count of seconds or stones, however large.
bool IsNonNegativeInteger(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool ParseColour(std::string_view text, Colour* colour) {
    const std::string word = LowerCase(text);
    if (word == "b" || word == "black")
        *colour = Colour::Black;
    else if (word == "w" || word == "white")
        *colour = Colour::White;
    else
        return false;
    return true;
}

// Column letter first, row 1 on top: "d4" is column 4, row 4, cell 44.
int ParseVertex(std::string_view text) {
    if (text.size() != 2) return 0;
    const int column = LowerCase(text[0]) - 'a' + 1;
    const int row = text[1] - '0';
    if (column < 1 || column > 8 || row < 1 || row > 8) return 0;
    return CellOf(column, row);
}

std::string VertexText(int square) {
    return {static_cast<char>('A' + square / 10 - 1), static_cast<char>('0' + square % 10)};
}

// Blanks, case and underscores do not matter in a level's name.
std::string LevelKey(std::string_view text) {
    std::string key;
    for (char c : LowerCase(text))
        if (c != ' ' && c != '_' && c != '\t') key += c;
    return key;
}

}  // namespace

const Level* ParseGtpLevel(std::string_view text) {
    const std::string key = LevelKey(text);
    int32_t number = 0;
    if (ParseNumber(std::string_view(key), &number)) return FindLevel(number);
    for (const Level& level : kLevels)
        if (!key.empty() && LevelKey(level.caption) == key) return &level;
    return nullptr;
}

GtpSession::GtpSession(int32_t level)
    : settings_(level), game_(std::make_unique<Game>(screen_, settings_)) {
    game_->StartUp();
}

std::string GtpSession::Execute(std::string_view line) {
    // Control characters go, tabs become blanks, a '#' starts a comment.
    std::string clean;
    for (char c : line) {
        if (c == '#') break;
        if (c == '\t') c = ' ';
        if (static_cast<unsigned char>(c) < 32 || c == 127) continue;
        clean += c;
    }
    std::vector<std::string_view> words;
    const std::string_view text = clean;
    for (size_t i = 0; i < text.size();) {
        const size_t start = text.find_first_not_of(' ', i);
        if (start == std::string_view::npos) break;
        const size_t stop = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, stop - start));
        i = stop;
    }
    if (words.empty()) return "";

    std::string id;
    if (std::all_of(words[0].begin(), words[0].end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        id = words[0];
        words.erase(words.begin());
    }
    Reply reply{false, "missing command"};
    if (!words.empty()) {
        const std::string_view command = words[0];
        words.erase(words.begin());
        reply = Dispatch(command, words);
    }
    // The blank after the status and id stays even when the answer is empty.
    return (reply.ok ? "=" : "?") + id + " " + reply.text + "\n\n";
}

// Every command the session knows, in the order list_commands gives them.
// The lambdas stand in the class's scope and may use its private members.
const GtpSession::Command GtpSession::kCommands[] = {
    {"protocol_version",
     [](GtpSession&, const Args&) {
         return Reply{true, "2"};
     },
     "the protocol's version, 2"},
    {"name",
     [](GtpSession&, const Args&) {
         return Reply{true, "Orvan"};
     },
     "the engine's name"},
    {"version",
     [](GtpSession&, const Args&) {
         return Reply{true, ORVAN_VERSION};
     },
     "the engine's version"},
    {"known_command",
     [](GtpSession&, const Args& args) {
         if (args.size() != 1) return Reply{false, "syntax error"};
         return Reply{true, Find(args[0]) != nullptr ? "true" : "false"};
     },
     "NAME: whether the command is known"},
    {"list_commands",
     [](GtpSession&, const Args&) {
         return Reply{true, CommandNames()};
     },
     "the known commands, one per line"},
    {"quit",
     [](GtpSession& session, const Args&) {
         session.quit_ = true;
         return Reply{true, ""};
     },
     "ends the session"},
    {"boardsize",
     [](GtpSession& session, const Args& args) {
         int size = 0;
         if (args.size() != 1 || !ParseNumber(args[0], &size)) return Reply{false, "syntax error"};
         if (size != 8) return Reply{false, "unacceptable size"};
         // Controllers start a game with boardsize alone, as with clear_board.
         session.ClearBoard();
         return Reply{true, ""};
     },
     "8: a new game; any other size is refused"},
    {"clear_board",
     [](GtpSession& session, const Args&) {
         session.ClearBoard();
         return Reply{true, ""};
     },
     "a new game from the start position, black to move"},
    {"komi",
     [](GtpSession&, const Args& args) {
         return args.size() == 1 && IsFiniteNumber(args[0]) ? Reply{true, ""}
                                                            : Reply{false, "syntax error"};
     },
     "NUMBER: accepted and ignored"},
    {"set_game",
     [](GtpSession&, const Args& args) {
         if (args.size() != 1) return Reply{false, "syntax error"};
         return LowerCase(args[0]) == "othello" ? Reply{true, ""}
                                                : Reply{false, "unsupported game"};
     },
     "Othello"},
    {"list_games",
     [](GtpSession&, const Args&) {
         return Reply{true, "Othello"};
     },
     "the one game, Othello"},
    {"play", [](GtpSession& session, const Args& args) { return session.Play(args); },
     "COLOUR VERTEX|pass: a move of the other side"},
    {"genmove", [](GtpSession& session, const Args& args) { return session.GenMove(args); },
     "COLOUR: the computer moves for COLOUR"},
    {"undo", [](GtpSession& session, const Args&) { return session.Undo(); },
     "takes back the last move or pass"},
    {"showboard", [](GtpSession& session, const Args&) { return session.ShowBoard(); },
     "the board, the counts and whose turn it is"},
    {"final_score", [](GtpSession& session, const Args&) { return session.FinalScore(); },
     "the score as B+N, W+N or 0"},
    {"time_settings",
     [](GtpSession&, const Args& args) {
         const bool ok =
             args.size() == 3 && std::all_of(args.begin(), args.end(), IsNonNegativeInteger);
         return ok ? Reply{true, ""} : Reply{false, "syntax error"};
     },
     "MAIN BYO STONES: accepted and ignored"},
    {"time_left",
     [](GtpSession&, const Args& args) {
         Colour colour;
         const bool ok = args.size() == 3 && ParseColour(args[0], &colour) &&
                         IsNonNegativeInteger(args[1]) && IsNonNegativeInteger(args[2]);
         return ok ? Reply{true, ""} : Reply{false, "syntax error"};
     },
     "COLOUR SECONDS STONES: accepted and ignored"},
    {"orvan-level",
     [](GtpSession& session, const Args& args) { return session.LevelCommand(args); },
     "[LEVEL]: the level, or sets it by its number or name"},
};

// Command names are case-sensitive, as the protocol has them.
const GtpSession::Command* GtpSession::Find(std::string_view name) {
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string GtpSession::CommandNames() {
    std::string list;
    for (const Command& command : kCommands) {
        if (!list.empty()) list += '\n';
        list += command.name;
    }
    return list;
}

std::string GtpSession::CommandList() {
    std::string text;
    for (const Command& command : kCommands)
        text += "      " + std::string(command.name) +
                std::string(18 - std::min<size_t>(command.name.size(), 17), ' ') +
                std::string(command.help) + "\n";
    return text;
}

GtpSession::Reply GtpSession::Dispatch(std::string_view name, const Args& args) {
    const Command* command = Find(name);
    if (command == nullptr) return {false, "unknown command"};
    return command->handler(*this, args);
}

// ---- Sides and turns --------------------------------------------------------

Colour GtpSession::ComputerColour() const { return orvan::ComputerColour(game_->state()); }

int32_t GtpSession::SideOf(Colour colour) const {
    return colour == ComputerColour() ? kComputer : kPlayer;
}

bool GtpSession::HasLegalMove(Colour colour) {
    return orvan::HasLegalMove(game_->state(), SideOf(colour));
}

bool GtpSession::IsLegal(Colour colour, int square) {
    int32_t squares[64];
    const int count = CollectLegalSquares(game_->state(), SideOf(colour), squares);
    return std::find(squares, squares + count, square) != squares + count;
}

bool GtpSession::GameOver() { return !HasLegalMove(Colour::Black) && !HasLegalMove(Colour::White); }

// A pass of the player's colour changes nothing until the computer's turn,
// which the PASS button starts. The computer's own pass is its turn finding
// no move, so that turn runs: it leaves the pass flags as the window has them.
void GtpSession::Pass(Colour colour) {
    if (colour == ComputerColour() && !GameOver()) {
        Changing();
        game_->ComputerMove();
    }
    toMove_ = Other(colour);
}

// The recorded positions keep their owners; the protocol's undo goes back
// through saved states of the whole game, never through them.
void GtpSession::SwitchSides() {
    Changing();
    game_->SwapSidesMidGame();
}

void GtpSession::RunComputerTurn() {
    Changing();
    if (game_->state().playerMustPass == 1)
        game_->passmove();
    else
        game_->ComputerMove();
}

void GtpSession::SaveUndoStep() {
    if (changedSinceSnapshot_ || snapshots_.empty()) {
        snapshots_.Push(game_->state());
        changedSinceSnapshot_ = false;
    }
    undo_.push_back({snapshots_.size() - 1, toMove_});
}

void GtpSession::ClearBoard() {
    Changing();
    game_->newgame();
    toMove_ = Colour::Black;
    undo_.clear();
    snapshots_.Clear();
}

// ---- Moves ------------------------------------------------------------------

GtpSession::Reply GtpSession::Play(const std::vector<std::string_view>& args) {
    Colour colour;
    if (args.size() != 2 || !ParseColour(args[0], &colour)) return {false, "syntax error"};
    const bool pass = LowerCase(args[1]) == "pass";
    const int square = pass ? 0 : ParseVertex(args[1]);
    if (!pass && square == 0) return {false, "invalid vertex"};

    // A side that cannot move passes without being told, so the other may move
    // twice; out of turn otherwise, and a pass with a move at hand, is illegal.
    const bool implicitPass = colour != toMove_;
    if (implicitPass && HasLegalMove(toMove_)) return {false, "illegal move"};
    if (pass ? HasLegalMove(colour) : !IsLegal(colour, square)) return {false, "illegal move"};

    SaveUndoStep();
    if (implicitPass) Pass(toMove_);
    if (pass) {
        Pass(colour);
        return {true, ""};
    }
    if (colour == ComputerColour()) SwitchSides();
    GameState& g = game_->state();
    Changing();
    g.clickColumn = square / 10;
    g.clickRow = square % 10;
    game_->PlayerMove();
    toMove_ = Other(colour);
    return {true, ""};
}

GtpSession::Reply GtpSession::GenMove(const std::vector<std::string_view>& args) {
    Colour colour;
    if (args.size() != 1 || !ParseColour(args[0], &colour)) return {false, "syntax error"};
    const bool implicitPass = colour != toMove_;
    // Out of turn while the side to move has a move: nothing to play for this
    // colour now, so it passes and nothing changes (gtp-rhino answers so too).
    // The pass is still a step of the game: `undo` takes it back, and no more.
    SaveUndoStep();
    if (implicitPass && HasLegalMove(toMove_)) return {true, "pass"};

    if (implicitPass) Pass(toMove_);
    toMove_ = Other(colour);
    if (GameOver()) return {true, "pass"};

    GameState& g = game_->state();
    const int32_t before = g.moveNumber;
    if (colour == ComputerColour()) {
        RunComputerTurn();
    } else if (g.moveNumber == 0) {
        Changing();
        game_->chmove();
    } else {
        SwitchSides();
        RunComputerTurn();
    }
    return {true, g.moveNumber != before ? VertexText(g.bestSquare) : "pass"};
}

GtpSession::Reply GtpSession::Undo() {
    if (undo_.empty()) return {false, "cannot undo"};
    // The level in force stays: undo takes back moves, not settings.
    GameState& g = game_->state();
    const int32_t levelNumber = g.levelNumber;
    int32_t limits[kLevelLimitCount + 1];
    std::copy(std::begin(g.levelLimits), std::end(g.levelLimits), limits);
    const UndoStep step = undo_.back();
    undo_.pop_back();
    g = snapshots_.Newest();  // the step's snapshot: later ones went with their steps
    toMove_ = step.toMove;
    // The game is that snapshot again: the step before shares it, or it goes.
    const bool shared = !undo_.empty() && undo_.back().snapshot == step.snapshot;
    if (!shared) snapshots_.Pop();
    changedSinceSnapshot_ = !shared;
    g.levelNumber = levelNumber;
    std::copy(std::begin(limits), std::end(limits), g.levelLimits);
    game_->DrawBoard();
    return {true, ""};
}

// ---- Board, score, level ----------------------------------------------------

GtpSession::Reply GtpSession::ShowBoard() {
    const GameState& g = game_->state();
    const BoardColours colours = BoardColoursOf(g);
    const std::string squares = BoardText(g.board, colours);
    std::string text = GameOver()              ? std::string("game over")
                       : HasLegalMove(toMove_) ? std::string(ColourWord(toMove_)) + " to move"
                                               : std::string(ColourWord(toMove_)) + " must pass";
    text += "\n   A B C D E F G H";
    for (int row = 0; row < 8; ++row) {
        text += "\n " + std::to_string(row + 1);
        for (int column = 0; column < 8; ++column) {
            const char square = squares[static_cast<size_t>(8 * row + column)];
            text += ' ';
            text += square == '-' ? '.' : square;
        }
    }
    return {true, text};
}

// At the end the empty squares count for the winner, as in tournament
// scoring; before it the answer is the disc difference on the board.
GtpSession::Reply GtpSession::FinalScore() {
    const GameState& g = game_->state();
    const bool computerBlack = ComputerColour() == Colour::Black;
    const int black = computerBlack ? g.computerDiscs : g.playerDiscs;
    const int white = computerBlack ? g.playerDiscs : g.computerDiscs;
    const int empty = GameOver() ? 64 - black - white : 0;
    if (black == white) return {true, "0"};
    const int margin = std::abs(black - white) + empty;
    return {true, (black > white ? "B+" : "W+") + std::to_string(margin)};
}

GtpSession::Reply GtpSession::LevelCommand(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        const Level* level = FindLevel(game_->state().levelNumber);
        return {true, level != nullptr ? std::to_string(level->number) + " " +
                                             std::string(LevelName(level->number))
                                       : std::to_string(game_->state().levelNumber)};
    }
    std::string name;
    for (std::string_view word : args) name += std::string(word) + " ";
    const Level* level = ParseGtpLevel(name);
    if (level == nullptr) return {false, "unknown level"};
    game_->ChooseLevel(level->number);
    return {true, ""};
}

}  // namespace orvan
