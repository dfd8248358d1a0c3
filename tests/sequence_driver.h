// A seeded random driver over every handler of the game: presses anywhere in
// and around the client area, every menu command and button in any order and
// state, board setup edits and confirms. Each command is a plain value that
// prints as one short word (or "press X Y"), so a failing run can be replayed,
// shrunk to its shortest form and pasted into a regression test.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/lcg.h"
#include "cli/script_runner.h"
#include "commands/board_geometry.h"
#include "commands/game.h"
#include "commands/levels.h"
#include "commands/recording_screen.h"

namespace orvan::testing {

// A command is a script line of the runner, so that a list printed here can be
// fed to `orvan-engine script` and a script pasted here. Handlers the window
// would not call (a hidden button, a disabled item) are forced.
using Command = ScriptCommand;
using Op = ScriptOp;

inline Command LevelItem(int32_t levelNumber) { return {Op::Level, levelNumber}; }
inline Command Forced(Op op) { return {op, 0, 0, true}; }

inline std::string Describe(const Command& c) { return ScriptText(c); }

inline std::string Describe(const std::vector<Command>& commands) {
    std::string text;
    for (const Command& c : commands) text += (text.empty() ? "" : "; ") + Describe(c);
    return text;
}

// The inverse of Describe: "click 240 16; switch; ...", or a script with one
// command a line. Lines the runner rejects are skipped, so a typo shows up as a
// sequence that no longer fails.
inline std::vector<Command> ParseCommands(std::string_view text) {
    std::vector<Command> commands;
    std::string normalised(text);
    std::replace(normalised.begin(), normalised.end(), ';', '\n');
    std::istringstream lines(normalised);
    for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find_first_not_of(' ');
        const ScriptLine parsed = ParseScriptLine(
            first == std::string::npos ? "" : line.substr(first), ForcePrefix::Accepted);
        if (parsed.command) commands.push_back(*parsed.command);
    }
    return commands;
}

// A side's legal squares, found independently of the library.
inline std::vector<int> LegalSquaresOf(const GameState& g, int32_t mover) {
    std::vector<int> squares;
    const int32_t other = mover == kPlayer ? kComputer : kPlayer;
    static constexpr int kDirections[] = {-11, -10, -9, -1, 1, 9, 10, 11};
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            const int s = CellOf(c, r);
            if (g.board[s] != kEmpty) continue;
            for (const int d : kDirections) {
                int t = s + d;
                int run = 0;
                while (IsPlayingCell(t) && g.board[t] == other) t += d, ++run;
                if (run > 0 && IsPlayingCell(t) && g.board[t] == mover) {
                    squares.push_back(s);
                    break;
                }
            }
        }
    }
    return squares;
}

// Forwards to a RecordingScreen and notes every call the window could not
// carry out: a square outside the board, an image that does not exist, a
// negative progress position.
class CheckingScreen final : public Screen {
public:
    void DrawSquare(int column, int row, int image) override {
        if (column < 1 || column > 8 || row < 1 || row > 8 || image < 0 || image > kImageLastMove) {
            Note("DrawSquare(" + std::to_string(column) + ", " + std::to_string(row) + ", " +
                 std::to_string(image) + ")");
            return;
        }
        view.DrawSquare(column, row, image);
    }
    void SetCaption(Control c, std::string_view caption) override { view.SetCaption(c, caption); }
    void SetVisible(Control c, bool visible) override { view.SetVisible(c, visible); }
    void SetEnabled(Control c, bool enabled) override { view.SetEnabled(c, enabled); }
    void SetChecked(Control c, bool checked) override { view.SetChecked(c, checked); }
    void SetProgress(int position) override {
        if (position < 0) Note("SetProgress(" + std::to_string(position) + ")");
        if (position == 0 && progress != 0) ++searches;
        progress = position;
    }
    void ShowError(std::string_view message) override { view.ShowError(message); }
    void ApplyView(const ViewOptions& options) override { view.ApplyView(options); }
    void ShowFocus(int column, int row, bool shown) override { view.ShowFocus(column, row, shown); }

    RecordingScreen view;
    int progress = 0;
    long searches = 0;      // computer turns that ran the search
    std::string violation;  // the first bad call, empty while there is none

private:
    void Note(std::string what) {
        if (violation.empty()) violation = std::move(what);
    }
};

struct Failure {
    size_t index;       // of the command after which the check failed
    std::string check;  // the broken invariant's name
    std::string detail;
};

// One game on a checking screen, driven one command at a time.
class Session {
public:
    Session() : game_(std::make_unique<Game>(screen_, settings_)) { game_->StartUp(); }

    Game& game() { return *game_; }
    const GameState& state() const { return game_->state(); }
    const RecordingScreen& view() const { return screen_.view; }
    long searches() const { return screen_.searches; }
    // Whether the position on the board has been edited by hand since the
    // last New game (board setup edits and confirms; Switch colors then acts on
    // whatever stands on the centre squares).
    bool edited() const { return edited_; }

    // Runs the command as the script runner does: not at all where the window
    // would not deliver it, unless it is forced.
    void Apply(const Command& c) {
        if (!c.forced && !WindowDelivers(c, screen_.view)) return;
        const GameState& g = game_->state();
        const bool press =
            c.op == Op::Click || (c.op == Op::Key && c.x == static_cast<int>(BoardKey::Enter));
        if ((press && g.setupMode == 1) || c.op == Op::White || c.op == Op::Black) edited_ = true;
        Deliver(*game_, screen_.view, c);
        if (c.op == Op::NewGame) edited_ = false;
    }

    // Whether a computer turn started now might run for hours. The search looks
    // ahead as far as the move number says, and every confirmed set-up puts the
    // move number one further ahead of the discs on the board; after a few of
    // them a board with many empty squares gets the 16-ply search meant for the
    // last moves of a game. Ordinary play never comes here (at most 16 empty
    // squares when the search first reaches 12 plies).
    bool MaySearchForHours() const {
        const GameState& g = state();
        int empties = 0;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r) empties += g.board[CellOf(c, r)] == kEmpty;
        if (empties <= 16) return false;
        const int32_t next = g.moveNumber + 1;  // after the player's move or a confirm
        int plies = 16;
        for (int ply = 5; ply <= 15; ++ply) {
            if (next <= g.levelLimits[ply - 4]) {
                plies = ply;
                break;
            }
        }
        return plies >= 12;
    }

    // The first broken invariant, as "name" and a detail; nullopt when all hold.
    std::optional<std::pair<std::string, std::string>> Check() const {
        const GameState& g = state();
        const RecordingScreen& v = view();
        auto broken = [](std::string name, std::string detail) {
            return std::make_optional(std::make_pair(std::move(name), std::move(detail)));
        };
        if (!screen_.violation.empty()) return broken("screen-call", screen_.violation);

        // The frame the probes stop on: every border cell holds 5. History
        // slots never recorded hold zeros, and restoring one puts the frame back.
        int discs[3] = {0, 0, 0};
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int32_t code = g.board[cell];
            if (!IsPlayingCell(cell)) {
                if (code != kBorder)
                    return broken("border", "cell " + std::to_string(cell) + " holds " +
                                                std::to_string(code));
            } else if (code < kEmpty || code > kPlayer) {
                return broken("cell-code",
                              "cell " + std::to_string(cell) + " holds " + std::to_string(code));
            } else {
                ++discs[code];
            }
        }

        const std::string& over = v.caption(Control::lblover);
        if (over != "" && over != "orvan wins " && over != "you win    " && over != "it's a draw" &&
            over != "black wins " && over != "white wins " && over != std::string(11, ' ') &&
            over != std::string(12, ' '))
            return broken("result-text", "\"" + over + "\"");

        if (screen_.progress != 0)
            return broken("progress", "thinking bar left at " + std::to_string(screen_.progress));
        if (v.caption(Control::lblhdisc) != std::to_string(g.computerDiscs) ||
            v.caption(Control::lblpdisc) != std::to_string(g.playerDiscs))
            return broken("count-captions", v.caption(Control::lblhdisc) + "/" +
                                                v.caption(Control::lblpdisc) + " shown for " +
                                                std::to_string(g.computerDiscs) + "/" +
                                                std::to_string(g.playerDiscs));

        const bool setup = g.setupMode == 1;
        if (g.setupMode > 1 || v.checked(Control::Setupboard) != setup)
            return broken("setup-controls",
                          "setupMode " + std::to_string(g.setupMode) + " vs tick");
        for (Control c : {Control::putwhite, Control::putblack, Control::putnothing, Control::white,
                          Control::black})
            if (v.visible(c) != setup)
                return broken("setup-controls",
                              "a setup control's visibility differs from the mode");
        if ((g.showMoves == 1) != v.checked(Control::Showmoves1) || g.showMoves > 1)
            return broken("show-moves", "showMoves " + std::to_string(g.showMoves) + " vs tick");
        if (v.enabled(Control::Hint1) != (g.noHint == 0) ||
            v.enabled(Control::Hintb) != (g.noHint == 0))
            return broken("hint-controls",
                          "noHint " + std::to_string(g.noHint) + " vs Hint1/Hintb");
        int ticked = 0;
        for (const Level& level : kLevels) {
            if (!v.checked(level.menuItem)) continue;
            ++ticked;
            if (level.number != g.levelNumber)
                return broken("level-tick", "a level other than levelNumber is ticked");
        }
        if (ticked != 1)
            return broken("level-tick", std::to_string(ticked) + " level items ticked");
        if (!v.errors().empty()) return broken("error-shown", v.errors().front());

        // Without hand edits the position is one of ordinary play.
        if (!edited_) {
            if (g.computerDiscs != discs[kComputer] || g.playerDiscs != discs[kPlayer])
                return broken("counts", "counts " + std::to_string(g.computerDiscs) + "/" +
                                            std::to_string(g.playerDiscs) + ", board " +
                                            std::to_string(discs[kComputer]) + "/" +
                                            std::to_string(discs[kPlayer]));
            if (g.moveNumber != discs[kComputer] + discs[kPlayer] - 4)
                return broken("move-number",
                              "moveNumber " + std::to_string(g.moveNumber) + " with " +
                                  std::to_string(discs[kComputer] + discs[kPlayer]) + " discs");
            if (g.moveNumber < 0 || g.moveNumber > g.historyLength || g.historyLength > 60)
                return broken("history-length", "moveNumber " + std::to_string(g.moveNumber) +
                                                    ", historyLength " +
                                                    std::to_string(g.historyLength));
            // Dots only on the person's legal squares; PASS exactly where the
            // person has no move and the computer has one. While two people
            // play, the side to move takes the person's place.
            const int32_t side = game_->TwoPlayers() ? game_->SideToMove() : kPlayer;
            const std::vector<int> legal = LegalSquaresOf(g, side);
            for (const int cell : v.CellsShowing(kImageDot))
                if (std::find(legal.begin(), legal.end(), cell) == legal.end())
                    return broken("dots", "a dot on " + std::to_string(cell) + ", not legal");
            const bool passDue =
                legal.empty() && !LegalSquaresOf(g, kComputer + kPlayer - side).empty();
            if (g.setupMode == 0 && v.visible(Control::btnpass) != passDue)
                return broken("pass-button", std::string("PASS ") + (passDue ? "hidden" : "shown") +
                                                 (legal.empty() ? ", no move" : ", a move") +
                                                 " for the person");
        }
        return std::nullopt;
    }

private:
    CheckingScreen screen_;
    MemorySettings settings_;
    std::unique_ptr<Game> game_;
    bool edited_ = false;
};

// Replays a fixed list from a fresh start; the first failure, if any.
// `onCommand` sees each command just before it runs.
template <typename OnCommand>
std::optional<Failure> Replay(const std::vector<Command>& commands, OnCommand onCommand) {
    Session session;
    if (auto broken = session.Check())
        return Failure{0, broken->first, "at start-up: " + broken->second};
    for (size_t i = 0; i < commands.size(); ++i) {
        // Shrinking can cut a list into one that searches for hours.
        if (session.MaySearchForHours()) return Failure{i, "search-for-hours", "not run"};
        onCommand(commands[i]);
        session.Apply(commands[i]);
        if (auto broken = session.Check()) return Failure{i, broken->first, broken->second};
    }
    return std::nullopt;
}
inline std::optional<Failure> Replay(const std::vector<Command>& commands) {
    return Replay(commands, [](const Command&) {});
}

// The shortest list found that still breaks the same invariant: cut after the
// failing command, then drop ever smaller runs of commands while it still fails.
inline std::vector<Command> Shrink(std::vector<Command> commands, const Failure& failure) {
    commands.resize(std::min(commands.size(), failure.index + 1));
    auto stillFails = [&](const std::vector<Command>& candidate) {
        const std::optional<Failure> f = Replay(candidate);
        return f && f->check == failure.check;
    };
    for (size_t chunk = std::max<size_t>(commands.size() / 2, 1); chunk >= 1; chunk /= 2) {
        bool removedAny = true;
        while (removedAny) {
            removedAny = false;
            for (size_t start = 0; start < commands.size();) {
                std::vector<Command> candidate = commands;
                candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                                candidate.begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(start + chunk, candidate.size())));
                if (stillFails(candidate)) {
                    commands = std::move(candidate);
                    removedAny = true;
                } else {
                    start += chunk;
                }
            }
        }
        if (chunk == 1) break;
    }
    return commands;
}

// Which levels play. Fun1 and Fun2 search shallowly from the opening on; the
// four others search deeply in the middle game.
enum class Profile {
    Light,    // Fun1 or Fun2 in force before every command (the others are chosen, then Fun1 keeps
              // their L2..L11)
    Endgame,  // a board filled by hand first, then anything at any level
    Full,     // anything at any level
};

inline std::string_view ProfileName(Profile p) {
    switch (p) {
        case Profile::Light: return "light";
        case Profile::Endgame: return "endgame";
        case Profile::Full: return "full";
    }
    return "?";
}

// Chooses the next command from the state of the session. Everything random
// comes from the seed; a seed always gives the same sequence.
class Generator {
public:
    Generator(uint64_t seed, Profile profile) : random_(seed), profile_(profile) {
        // Per sequence: how the user behaves.
        neverSetsUp_ = profile != Profile::Endgame && Chance(0.4);
        playWeight_ =
            Chance(0.5) ? 70 : 25;  // a player who mostly plays, or one who mostly fiddles
        confirmStorm_ = Chance(0.15);
        length_ = Uniform(1, profile == Profile::Endgame ? 140 : 110);
        if (profile == Profile::Endgame) setupTarget_ = Uniform(50, 64);
    }

    size_t length() const { return static_cast<size_t>(length_); }

    Command Next(const Session& session) {
        const GameState& g = session.state();
        const RecordingScreen& v = session.view();
        if (session.MaySearchForHours()) {
            // Fun1 searches five plies up to move 70; beyond it only New game helps.
            return g.levelNumber != kFun1 && g.moveNumber < 70 ? LevelItem(kFun1)
                                                               : Command{Op::NewGame};
        }
        if (!pending_.empty()) {
            const Command c = pending_.back();
            pending_.pop_back();
            return c;
        }
        if (profile_ == Profile::Light && g.levelNumber != kFun1 && g.levelNumber != kFun2)
            return LevelItem(Chance(0.7) ? kFun1 : kFun2);
        if (profile_ == Profile::Endgame && !filled_) {
            if (g.setupMode == 0) return {Op::Setup};
            if (Discs(g) == setupTarget_) filled_ = true;
        }
        if (g.setupMode == 1 && !Chance(0.08)) return SetupCommand(g);
        return PlayCommand(g, v);
    }

private:
    bool Chance(double p) { return random_.Fraction() < p; }
    int Uniform(int lo, int hi) { return lo + random_.Below(hi - lo + 1); }
    template <typename T, size_t N>
    T Pick(const T (&items)[N]) {
        return items[Uniform(0, N - 1)];
    }

    static int Discs(const GameState& g) {
        int n = 0;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r) n += g.board[CellOf(c, r)] != kEmpty;
        return n;
    }

    // A pixel inside the square, anywhere in its 48 x 48 area.
    Command PressOn(int column, int row) {
        return {Op::Click, SquareLeft(column) + Uniform(0, kSquarePixels - 1),
                SquareTop(row) + Uniform(0, kSquarePixels - 1)};
    }

    Command PressAround() {
        static constexpr int kSpecial[] = {INT_MIN, -100001, -100000, -1000,  -49,    -48, -33, -32,
                                           -1,      0,       1,       15,     16,     191, 192, 239,
                                           240,     400,     408,     409,    623,    624, 625, 636,
                                           637,     5000,    100000,  100001, INT_MAX};
        if (Chance(0.3)) return {Op::Click, Pick(kSpecial), Pick(kSpecial)};
        return {Op::Click, Uniform(-200, 1100), Uniform(-200, 700)};
    }

    static std::vector<int> LegalSquares(const GameState& g) { return LegalSquaresOf(g, kPlayer); }

    Command SetupCommand(const GameState& g) {
        const int discs = Discs(g);
        if (setupTarget_ < 0) {
            // What this visit to setup mode aims at: almost no discs, an
            // almost full board, or anything between.
            const int kind = Uniform(0, 9);
            setupTarget_ = kind < 3 ? Uniform(0, 4) : kind < 6 ? Uniform(56, 64) : Uniform(0, 64);
        }
        if (Chance(0.05)) {
            // A press on the frame or beside the board, which edits nothing.
            return Chance(0.5) ? PressOn(Pick({0, 9}), Uniform(0, 9)) : PressAround();
        }
        if (discs > setupTarget_) {
            if (g.setupBrush != 0) return {Op::PutNothing};
            return PressOnCode(g, true);
        }
        if (discs < setupTarget_) {
            if (g.setupBrush == 0 || Chance(0.15))
                return {Chance(0.5) ? Op::PutWhite : Op::PutBlack};
            return PressOnCode(g, false);
        }
        // At the target: recolour a few, then confirm or leave.
        const int choice = Uniform(0, 19);
        if (choice < 3 && discs > 0) {
            pending_.push_back(PressOnCode(g, true));
            return {Chance(0.5) ? Op::PutWhite : Op::PutBlack};
        }
        setupTarget_ = profile_ == Profile::Endgame && !filled_ ? setupTarget_ : -1;
        if (choice < 17) {
            if (confirmStorm_ && Chance(0.7)) pending_.push_back({Op::Setup});
            return {Chance(0.5) ? Op::White : Op::Black};
        }
        return {Op::Setup};
    }

    // A press on a random occupied (or empty) playing square.
    Command PressOnCode(const GameState& g, bool occupied) {
        std::vector<int> cells;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                if ((g.board[CellOf(c, r)] != kEmpty) == occupied) cells.push_back(CellOf(c, r));
        if (cells.empty()) return PressOn(Uniform(1, 8), Uniform(1, 8));
        const int s = cells[static_cast<size_t>(Uniform(0, static_cast<int>(cells.size()) - 1))];
        return PressOn(s / 10, s % 10);
    }

    Command PlayCommand(const GameState& g, const RecordingScreen& v) {
        struct Weighted {
            double weight;
            int kind;
        };
        const bool passShown = v.visible(Control::btnpass);
        const bool setupShown = v.visible(Control::white);
        const std::vector<int> legal = g.setupMode == 0 ? LegalSquares(g) : std::vector<int>{};
        // Kinds: 0 legal press, 1 any square, 2 around the board, 3 a menu
        // command or visible button, 4 a hidden or disabled one forced anyway.
        const Weighted table[] = {
            {legal.empty() ? 0.0 : playWeight_, 0}, {8, 1},   {6, 2},
            {passShown ? 40.0 : 30.0, 3},           {0.6, 4},
        };
        double total = 0;
        for (const Weighted& w : table) total += w.weight;
        double roll = random_.Fraction() * total;
        int kind = 3;
        for (const Weighted& w : table) {
            if (roll < w.weight) {
                kind = w.kind;
                break;
            }
            roll -= w.weight;
        }
        switch (kind) {
            case 0: {
                const int s =
                    legal[static_cast<size_t>(Uniform(0, static_cast<int>(legal.size()) - 1))];
                return PressOn(s / 10, s % 10);
            }
            case 1: return PressOn(Uniform(1, 8), Uniform(1, 8));
            case 2: return PressAround();
            case 4:
                return Forced(Pick({Op::Pass, Op::Switch, Op::Invert, Op::Hint, Op::PutWhite,
                                    Op::PutBlack, Op::PutNothing, Op::White, Op::Black}));
            default: break;
        }
        // What a user can reach: the menu items that are enabled and the
        // buttons that are shown.
        std::vector<Command> reachable = {
            {Op::NewGame},
            {Op::TakeBack},
            {Op::TakeBack},
            {Op::Forward},
            {Op::Forward},
            {Op::Start},
            {Op::End},
            {Op::ShowMoves},
            {Op::Paint},
            {Op::Hint},
            {Op::Activate},
            {Op::Undo},
            {Op::Key, static_cast<int>(Pick({BoardKey::Left, BoardKey::Right, BoardKey::Up,
                                             BoardKey::Down, BoardKey::Enter}))},
            {Op::Zoom, Pick(kZoomSteps)}};
        // Every level of the table, and every option of the table, on or off.
        for (const Level& level : kLevels) reachable.push_back(LevelItem(level.number));
        const int option = Uniform(0, kViewOptionCount - 1);
        reachable.push_back({Op::Option, option, Chance(0.5) ? 1 : 0});
        if (!neverSetsUp_) reachable.insert(reachable.end(), 2, {Op::Setup});
        if (v.enabled(Control::Change_side)) reachable.insert(reachable.end(), 2, {Op::Switch});
        if (v.enabled(Control::Invertdiscs1)) reachable.push_back({Op::Invert});
        if (passShown) reachable.insert(reachable.end(), 8, {Op::Pass});
        if (setupShown)
            reachable.insert(
                reachable.end(),
                {{Op::PutWhite}, {Op::PutBlack}, {Op::PutNothing}, {Op::White}, {Op::Black}});
        return reachable[static_cast<size_t>(Uniform(0, static_cast<int>(reachable.size()) - 1))];
    }

    Lcg random_;
    Profile profile_;
    bool neverSetsUp_ = false;
    double playWeight_ = 40;
    bool confirmStorm_ = false;
    int length_ = 0;
    int setupTarget_ = -1;
    bool filled_ = false;
    std::vector<Command> pending_;  // taken from the back
};

}  // namespace orvan::testing
