// The whole game without a window: commands read as text lines, each delivered
// to the handler the window would call, and the screen printed after each.
//
// A script line is one command: "click X Y", "paint", "activate", "newgame",
// "switch", "pass", "takeback", "forward", "start", "end", "showmoves",
// "invert", "hint", "level N", "setup", "putwhite", "putblack", "putnothing",
// "white", "black", "option WORD on|off" (WORD: a row's word in kViewOptions),
// "demo N", "zoom N" (a zoom step in percent), "undo", "key left|right|up|down|enter",
// "showturn N", "playfrom N". A command whose control is hidden or disabled
// does nothing, as in the window. The random command sequences may write
// "force CMD" to deliver it all the same; `orvan-engine script` refuses that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "commands/game.h"
#include "commands/recording_screen.h"
#include "commands/settings.h"

namespace orvan {

enum class ScriptOp {
    Click,
    Paint,
    Activate,
    NewGame,
    Switch,
    Pass,
    TakeBack,
    Forward,
    Start,
    End,
    ShowMoves,
    Invert,
    Hint,
    Level,
    Setup,
    PutWhite,
    PutBlack,
    PutNothing,
    White,
    Black,
    // The View menu and keyboard play; their lines add to the screen line only
    // once an option is on.
    Option,  // x: the ViewOption, y: 1 on, 0 off
    Zoom,    // x: the percent
    Undo,
    Key,  // x: the BoardKey
    // The review panel: a row chosen, "Play from here"; x: the move, from 1.
    ShowTurn,
    PlayFrom,
    // Game > Demo for x moves of the computer against itself, then stopped.
    Demo,
};

struct ScriptCommand {
    ScriptOp op;
    int x = 0;  // click: the client pixel; level: the level number; see ScriptOp
    int y = 0;
    bool forced = false;  // delivered even where the window would not
};

// One line read: a command, an error text, or neither (a skipped line).
struct ScriptLine {
    std::optional<ScriptCommand> command;
    std::string error;
};

// Whether a line may start with "force": only the random command sequences,
// which also call handlers the window would not, use it.
enum class ForcePrefix { Refused, Accepted };

// Empty lines and lines starting with '#' are skipped.
ScriptLine ParseScriptLine(std::string_view line, ForcePrefix force = ForcePrefix::Refused);

// The command as a line that parses back to it.
std::string ScriptText(const ScriptCommand& command);

// Whether the window would run the command's handler with the screen as shown.
bool WindowDelivers(const ScriptCommand& command, const RecordingScreen& shown);

// Runs the handler the window runs for the command, unless the window would not
// deliver it (and it is not forced), then, with Pass automatically on, every
// pass the window would make for the person once the position has shown.
// Returns whether the handler ran.
bool Deliver(Game& game, const RecordingScreen& shown, const ScriptCommand& command);

// The screen as one line after `label`: the 64 squares, the three captions and
// the state of the controls, the status bar's line when it shows (`status`),
// then every error shown since `errorsBefore` and the sounds played since
// `soundsBefore`.
std::string ScreenLine(std::string_view label, const RecordingScreen& shown, size_t errorsBefore,
                       std::string_view status = {}, size_t soundsBefore = SIZE_MAX);

// A game started as the window starts it, with the settings file in memory
// (`storedLevel`: the number the file holds; none: no file).
class ScriptRunner {
public:
    explicit ScriptRunner(std::optional<int32_t> storedLevel);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // The line for the start-up itself.
    const std::string& startupLine() const { return startupLine_; }
    // The output line for one input line; empty for a skipped line.
    std::string Run(std::string_view line);

private:
    RecordingScreen screen_;
    MemorySettings settings_;
    Game game_;
    std::string startupLine_;
};

// Prints the start-up line, then one line for every line of `in` that is not
// skipped, each as soon as its command has run.
void RunScript(std::optional<int32_t> storedLevel, std::istream& in, std::ostream& out);

}  // namespace orvan
