// The Go Text Protocol, version 2, in its Othello dialect: game front ends and
// referees drive Orvan's computer with it. One session is one Game, played
// through the window's own commands; the session adds only what the protocol
// knows and the window does not: whose turn it is and the undo steps.
//
// Sides: the computer holds one colour and the player the other, as in the
// window (the computer starts with white). `genmove` for the colour the
// computer does not hold, and `play` for the colour it does hold, first switch
// sides, so the computer always plays the colour it was last asked to move.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/state_snapshots.h"
#include "commands/game.h"
#include "commands/levels.h"
#include "commands/settings.h"
#include "game/colour.h"

namespace orvan {

// A level by number (a row of kLevels) or by its menu name, case and blanks ignored
// ("grandmaster", "Grand Master"); nullptr when it names no level.
const Level* ParseGtpLevel(std::string_view text);

class GtpSession {
public:
    explicit GtpSession(int32_t level = kDefaultLevel);
    GtpSession(const GtpSession&) = delete;
    GtpSession& operator=(const GtpSession&) = delete;

    // The whole answer to one input line, blank line included, or "" for a
    // line the protocol ignores (empty, or only a comment).
    std::string Execute(std::string_view line);
    bool quitRequested() const { return quit_; }

    const GameState& state() const { return game_->state(); }

    // Each command with its one-line help, for `orvan-engine help gtp`.
    static std::string CommandList();

private:
    struct Reply {
        bool ok;
        std::string text;
    };
    using Args = std::vector<std::string_view>;
    // One row per command: list_commands, known_command and the dispatch all
    // read this one table.
    struct Command {
        std::string_view name;
        Reply (*handler)(GtpSession& session, const Args& args);
        std::string_view help;
    };
    static const Command kCommands[];
    static const Command* Find(std::string_view name);
    static std::string CommandNames();
    // Everything undo needs to go back one move or pass exactly: the side to
    // move and the game as it was, a snapshot that steps changing nothing of
    // the game (a pass out of turn, a genmove after the end) share.
    struct UndoStep {
        size_t snapshot;  // its number in snapshots_
        Colour toMove;
    };

    Reply Dispatch(std::string_view name, const Args& args);
    Reply Play(const std::vector<std::string_view>& args);
    Reply GenMove(const std::vector<std::string_view>& args);
    Reply Undo();
    Reply LevelCommand(const std::vector<std::string_view>& args);
    Reply ShowBoard();
    Reply FinalScore();
    void ClearBoard();

    Colour ComputerColour() const;
    int32_t SideOf(Colour colour) const;
    bool HasLegalMove(Colour colour);
    bool IsLegal(Colour colour, int square);
    bool GameOver();
    void Pass(Colour colour);
    void SwitchSides();
    void RunComputerTurn();
    void SaveUndoStep();
    // Before every call that may change the game: the next step needs a
    // snapshot of its own.
    void Changing() { changedSinceSnapshot_ = true; }

    NullScreen screen_;
    MemorySettings settings_;
    std::unique_ptr<Game> game_;
    Colour toMove_ = Colour::Black;
    std::vector<UndoStep> undo_;
    StateSnapshots snapshots_;
    bool changedSinceSnapshot_ = true;
    bool quit_ = false;
};

}  // namespace orvan
