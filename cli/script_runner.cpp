/*
 * Turns lines of text into commands for a Game that draws on a RecordingScreen, and prints that
 * screen as one line after each command. ParseScriptLine looks the first word up in kOps, or hands
 * option and key to their own parsers, and yields a command or an error text. Deliver checks the
 * command's gate against the screen as it stands, runs the handler and then any automatic passes.
 * ScriptRunner counts the errors and sounds recorded before a command, so that ScreenLine can
 * print just the ones it added. Gates read what earlier commands left on the screen, so the order
 * of the lines matters.
 */
#include "cli/script_runner.h"

#include <algorithm>
#include <climits>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "cli/text.h"
#include "commands/levels.h"
#include "commands/review_commands.h"

namespace orvan {

namespace {

// When the window runs a command's handler: always, or only while its
// control is visible or enabled.
enum class Gate { Always, Visible, Enabled };

// A row without a handler needs a case in Deliver's switch, because its handler takes arguments or
// is looked up by number.
struct OpInfo {
    ScriptOp op;
    std::string_view word;
    int numbers;                        // how many integers follow the word
    void (Game::*handler)() = nullptr;  // the handler the window runs; none: see Deliver
    Gate gate = Gate::Always;
    Control control = Control::btnpass;  // the control the gate looks at, when there is one
};

// The parser, the printer and the gate check share this table, so a new command needs its row
// here. Option and Key have none, and FindOp returns null for them. The first row with a matching
// word wins, so words must stay unique.
constexpr OpInfo kOps[] = {
    {ScriptOp::Click, "click", 2},
    {ScriptOp::Paint, "paint", 0, &Game::Bupdate},
    {ScriptOp::Activate, "activate", 0, &Game::Activated},
    {ScriptOp::NewGame, "newgame", 0, &Game::newgame},
    {ScriptOp::Switch, "switch", 0, &Game::chmove, Gate::Enabled, Control::Change_side},
    {ScriptOp::Pass, "pass", 0, &Game::passmove, Gate::Visible, Control::btnpass},
    {ScriptOp::TakeBack, "takeback", 0, &Game::takeback},
    {ScriptOp::Forward, "forward", 0, &Game::forward},
    {ScriptOp::Start, "start", 0, &Game::startpositionClick},
    {ScriptOp::End, "end", 0, &Game::endpositionClick},
    {ScriptOp::ShowMoves, "showmoves", 0, &Game::showmoves},
    {ScriptOp::Invert, "invert", 0, &Game::invert, Gate::Enabled, Control::Invertdiscs1},
    {ScriptOp::Hint, "hint", 0, &Game::hinton, Gate::Enabled, Control::Hintb},
    {ScriptOp::Level, "level", 1},
    {ScriptOp::Setup, "setup", 0, &Game::SetupboardClick},
    {ScriptOp::PutWhite, "putwhite", 0, &Game::putwhiteClick, Gate::Visible, Control::putwhite},
    {ScriptOp::PutBlack, "putblack", 0, &Game::putblackClick, Gate::Visible, Control::putblack},
    {ScriptOp::PutNothing, "putnothing", 0, &Game::putnothingClick, Gate::Visible,
     Control::putnothing},
    {ScriptOp::White, "white", 0, &Game::whiteClick, Gate::Visible, Control::white},
    {ScriptOp::Black, "black", 0, &Game::blackClick, Gate::Visible, Control::black},
    {ScriptOp::Zoom, "zoom", 1},
    {ScriptOp::Undo, "undo", 0, &Game::undomove},
    {ScriptOp::ShowTurn, "showturn", 1},
    {ScriptOp::PlayFrom, "playfrom", 1},
    {ScriptOp::Demo, "demo", 1},
};

// Read in both directions: ParseKey goes from word to key, ScriptText from key to word.
constexpr std::pair<BoardKey, std::string_view> kKeyWords[] = {
    {BoardKey::Left, "left"}, {BoardKey::Right, "right"}, {BoardKey::Up, "up"},
    {BoardKey::Down, "down"}, {BoardKey::Enter, "enter"},
};

// `key NAME`, after its first word.
ScriptLine ParseKey(const std::vector<std::string>& words, bool forced) {
    // The count includes the word "key" itself. A missing, extra or unknown name falls through to
    // the one usage text below.
    if (words.size() == 2) {
        for (const auto& [key, word] : kKeyWords) {
            if (words[1] != word) continue;
            ScriptCommand command{ScriptOp::Key, static_cast<int>(key)};
            command.forced = forced;
            return {command, ""};
        }
    }
    return {std::nullopt, "key takes left, right, up, down or enter"};
}

// `option NAME on|off`, after its first word.
ScriptLine ParseOption(const std::vector<std::string>& words, bool forced) {
    // The usage text is built from kViewOptions, so a new row appears in it without a change here.
    std::string usage = "option takes ";
    for (size_t i = 0; i < std::size(kViewOptions); ++i) {
        // The last row is joined with " or ", those between with a comma: three rows a, b, c read
        // "a, b or c".
        if (i > 0) usage += i + 1 == std::size(kViewOptions) ? " or " : ", ";
        usage += kViewOptions[i].word;
    }
    usage += ", then on or off";
    if (words.size() != 3 || (words[2] != "on" && words[2] != "off")) return {std::nullopt, usage};
    for (const ViewOptionRow& row : kViewOptions) {
        if (words[1] != row.word) continue;
        ScriptCommand command{ScriptOp::Option, static_cast<int>(row.option), words[2] == "on"};
        command.forced = forced;
        return {command, ""};
    }
    return {std::nullopt, usage};
}

// The row of an op; none for option and key, which have their own words.
const OpInfo* FindOp(ScriptOp op) {
    // A caller must expect null for Option and Key.
    for (const OpInfo& info : kOps)
        if (info.op == op) return &info;
    return nullptr;
}

// Pixels beyond int are saturated: such a pixel lies far off the board either way.
bool ParseInteger(std::string_view text, int* value) {
    return ParseNumber(text, value, {.saturate = true});
}

// Splits at any run of white space, so "click  3   4" and "click 3 4" give the same three words,
// and a blank line gives none.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The order here is the order of the five digits printed after "setup=", so moving an entry
// changes the meaning of every printed line.
constexpr Control kSetupControls[] = {Control::putwhite, Control::putblack, Control::putnothing,
                                      Control::white, Control::black};

char Flag(bool on) { return on ? '1' : '0'; }

std::string ZoomStepList() {
    std::string list;
    for (const int32_t step : kZoomSteps) list += (list.empty() ? "" : ", ") + std::to_string(step);
    return list;
}

// The View menu's state: the "view" flags and the zoom once any of them differs
// from the start, then each option with a field of its own while it differs.
std::string ViewFields(const ViewOptions& view) {
    // A default-built ViewOptions stands for the start, so changing a default also changes which
    // fields get printed.
    const ViewOptions start;
    std::string flags;
    std::string own;
    bool changed = view.zoomPercent != start.zoomPercent;
    for (const ViewOptionRow& row : kViewOptions) {
        const bool on = view[row.option];
        if (row.field == kViewField) {
            // Each row of the shared field adds its digit whether it changed or not, so a digit's
            // place tells its row: with three such rows and just the second on, the flags read
            // 010.
            flags += Flag(on);
            changed = changed || on != start[row.option];
        } else if (on != start[row.option]) {
            own.append(" ").append(row.field).append("=").push_back(Flag(on));
        }
    }
    // An option with a field of its own is printed even while the shared flags and the zoom are as
    // at the start.
    if (!changed) return own;
    std::string text(" ");
    text.append(kViewField).append("=").append(flags).append(" zoom=");
    return text.append(std::to_string(view.zoomPercent)).append(own);
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view line, ForcePrefix force) {
    // std::getline leaves the carriage return of a CRLF line in place.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The '#' counts only as the very first character. After a leading space it is read as a
    // command word and reported as unknown.
    if (!line.empty() && line.front() == '#') return {};
    std::vector<std::string> words = Words(line);
    if (words.empty()) return {};
    bool forced = false;
    // Where the prefix is refused, "force" stays the first word and ends as an unknown command.
    if (force == ForcePrefix::Accepted && words.front() == "force") {
        forced = true;
        words.erase(words.begin());
        if (words.empty()) return {std::nullopt, "force needs a command"};
    }
    // This reference must be taken after the erase above, which shifts the words and would make an
    // earlier one stale.
    const std::string& word = words.front();
    if (word == "option") return ParseOption(words, forced);
    if (word == "key") return ParseKey(words, forced);
    for (const OpInfo& info : kOps) {
        if (word != info.word) continue;
        // Counted without the command word: "click 3 4" gives 2, and "click 3" is refused with
        // "click takes 2 integers".
        const int given = static_cast<int>(words.size()) - 1;
        if (given != info.numbers) {
            return {std::nullopt,
                    word + " takes " +
                        (info.numbers == 0 ? std::string("no arguments")
                                           : std::to_string(info.numbers) +
                                                 (info.numbers == 1 ? " integer" : " integers"))};
        }
        // x and y keep their default 0 for the numbers a command doesn't take.
        ScriptCommand command{info.op};
        command.forced = forced;
        if (info.numbers >= 1 && !ParseInteger(words[1], &command.x))
            return {std::nullopt, "not an integer: " + words[1]};
        if (info.numbers >= 2 && !ParseInteger(words[2], &command.y))
            return {std::nullopt, "not an integer: " + words[2]};
        // Level and zoom numbers are checked while parsing, so a wrong one is reported as an error
        // and never reaches Deliver from a script line.
        if (info.op == ScriptOp::Level && FindLevel(command.x) == nullptr)
            return {std::nullopt, "no level " + words[1] + " (levels are " + LevelRange() + ")"};
        if (info.op == ScriptOp::Zoom && !IsZoomStep(command.x))
            return {std::nullopt,
                    "no zoom " + words[1] + " (zoom steps are " + ZoomStepList() + ")"};
        return {command, ""};
    }
    return {std::nullopt, "unknown command: " + word};
}

// A forced command gets its "force " prefix back, so its text parses again only with
// ForcePrefix::Accepted.
std::string ScriptText(const ScriptCommand& command) {
    std::ostringstream text;
    if (command.forced) text << "force ";
    if (command.op == ScriptOp::Option) {
        for (const ViewOptionRow& row : kViewOptions)
            if (static_cast<int>(row.option) == command.x)
                text << "option " << row.word << (command.y != 0 ? " on" : " off");
        return text.str();
    }
    if (command.op == ScriptOp::Key) {
        for (const auto& [key, word] : kKeyWords)
            if (static_cast<int>(key) == command.x) text << "key " << word;
        return text.str();
    }
    // The dereference holds because Option and Key have returned above and every other op has a
    // row in kOps. An op added without a row would break it.
    const OpInfo& info = *FindOp(command.op);
    text << info.word;
    if (info.numbers >= 1) text << ' ' << command.x;
    if (info.numbers >= 2) text << ' ' << command.y;
    return text.str();
}

// Looks only at the screen and leaves the forced flag to Deliver. The answer holds just until the
// next handler changes a control.
bool WindowDelivers(const ScriptCommand& command, const RecordingScreen& shown) {
    const OpInfo* info = FindOp(command.op);
    if (info == nullptr) return true;  // option and key: the window always takes them
    switch (info->gate) {
        case Gate::Always: return true;
        case Gate::Visible: return shown.visible(info->control);
        case Gate::Enabled: return shown.enabled(info->control);
    }
    return true;
}

// `shown` must be the screen this game draws on: the gate is read from it before the handler runs,
// and the pass button is read again after each automatic pass.
bool Deliver(Game& game, const RecordingScreen& shown, const ScriptCommand& command) {
    if (!command.forced && !WindowDelivers(command, shown)) return false;
    // Handlers without arguments run here, and their ops then fall to the default case of the
    // switch.
    if (const OpInfo* info = FindOp(command.op); info != nullptr && info->handler != nullptr)
        (game.*info->handler)();
    // The commands that take numbers, and option and key.
    switch (command.op) {
        case ScriptOp::Click: game.mouseclick(command.x, command.y); break;
        case ScriptOp::Level:
            // A command built without the parser can hold a number that has no level; then nothing
            // is run.
            if (const Level* level = FindLevel(command.x)) (game.*level->handler)();
            break;
        case ScriptOp::Option: {
            // The range check comes before the cast, since x is used as an index into the view
            // options and need not come from the parser.
            if (command.x < 0 || command.x >= kViewOptionCount) break;
            const auto option = static_cast<ViewOption>(command.x);
            // The script names the wanted state while the handler is a click, so the click is made
            // only where the two differ. "option WORD on" for an option already on does nothing.
            if (game.view()[option] != (command.y != 0)) game.ViewOptionClick(option);
            break;
        }
        case ScriptOp::Zoom: game.SetZoom(command.x); break;
        case ScriptOp::Demo:
            // No pause between the moves; then stopped, as any input stops it.
            if (game.StartDemo()) {
                // The count is tested before DemoStep, so "demo 3" makes at most three steps, and
                // fewer if a step returns false. "demo 0" starts and stops the demo without a
                // step.
                int moves = 0;
                while (moves < command.x && game.DemoStep()) ++moves;
                game.StopDemo();
            }
            break;
        case ScriptOp::Key: game.keypress(static_cast<BoardKey>(command.x)); break;
        case ScriptOp::ShowTurn:
        case ScriptOp::PlayFrom:
            // The review panel lists the line as it was when it opened.
            if (const auto line = LineOfPlay(game)) {
                // Scripts count moves from 1 and the game from 0, so "showturn 3" passes 2.
                // Without a line of play neither handler is called.
                if (command.op == ScriptOp::ShowTurn)
                    game.ShowTurnPosition(line->turns, command.x - 1);
                else
                    game.PlayFromTurn(line->record, line->turns, command.x - 1);
            }
            break;
        default: break;  // its handler in the table ran
    }
    // Each pass lets the computer put down a disc, so this ends.
    while (game.PassAutomaticallyDue() && shown.visible(Control::btnpass)) game.passmove();
    // True also where a case above had nothing to do, such as an option already in the wanted
    // state. False means only that the gate held the command back.
    return true;
}

// errorsBefore and soundsBefore are list sizes taken before the command; entries from those
// indexes on are printed. The default for soundsBefore lies past any list, so no sounds are
// printed. Fields stand in a fixed order, and the optional ones are left out when they have
// nothing to show.
std::string ScreenLine(std::string_view label, const RecordingScreen& shown, size_t errorsBefore,
                       std::string_view status, size_t soundsBefore) {
    // The 64 characters run along row 1 first, then row 2, so column c of row r stands at index (r
    // - 1) * 8 + c - 1. Column 3 of row 2 is at index 10.
    std::string board;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const int image = shown.image(column, row);
            // One character per square keeps the board at 64: image 3 prints as 3, while 12 or a
            // negative number prints as '?'.
            board += image >= 0 && image <= 9 ? static_cast<char>('0' + image) : '?';
        }
    }
    // Were several items ticked, the last one in kLevels would be printed.
    std::string level = "-";  // no level item ticked
    for (const Level& row : kLevels)
        if (shown.checked(row.menuItem)) level = std::to_string(row.number);
    std::string setupVisible;
    for (const Control c : kSetupControls) setupVisible += Flag(shown.visible(c));

    std::string text(label);
    text += " | " + board + " | " + shown.caption(Control::lblhdisc) + "|" +
            shown.caption(Control::lblpdisc) + "|\"" + shown.caption(Control::lblover) + "\"";
    // The std::string is needed: adding the char from Flag to a plain literal would move a pointer
    // instead of joining text.
    text += std::string(" | pass=") + Flag(shown.visible(Control::btnpass)) +
            " hint=" + Flag(shown.enabled(Control::Hint1)) + Flag(shown.enabled(Control::Hintb)) +
            " invert=" + Flag(shown.enabled(Control::Invertdiscs1)) +
            Flag(shown.checked(Control::Invertdiscs1)) +
            " switch=" + Flag(shown.enabled(Control::Change_side)) +
            " moves=" + Flag(shown.checked(Control::Showmoves1)) +
            " setup=" + Flag(shown.checked(Control::Setupboard)) + " " + setupVisible +
            " level=" + level + " progress=" + std::to_string(shown.lastProgress());
    text += ViewFields(shown.view());
    if (!shown.focus().empty()) text += " focus=" + shown.focus();
    if (!status.empty()) text.append(" | status \"").append(status).append("\"");
    for (size_t i = errorsBefore; i < shown.errors().size(); ++i)
        text += " | error \"" + shown.errors()[i] + "\"";
    // The sounds the command would play, while View > Sound is on.
    if (soundsBefore < shown.sounds().size()) {
        text += " | sound";
        for (size_t i = soundsBefore; i < shown.sounds().size(); ++i)
            text.append(" ").append(SoundName(shown.sounds()[i]));
    }
    return text;
}

// screen_ and settings_ are declared before game_, so both are built when game_ receives them;
// keep that order. The start-up line is made once StartUp is done, with every error recorded
// during it.
ScriptRunner::ScriptRunner(std::optional<int32_t> storedLevel)
    : settings_(storedLevel), game_(screen_, settings_) {
    game_.StartUp();
    startupLine_ = ScreenLine("startup", screen_, 0);
}

// Returns the screen line, an "error ..." line, or an empty string for a skipped line. A line that
// doesn't parse leaves the game untouched.
std::string ScriptRunner::Run(std::string_view line) {
    // Stripped here as well as in the parser, because the line itself becomes the label of the
    // output.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const ScriptLine parsed = ParseScriptLine(line);
    if (!parsed.error.empty()) return "error " + parsed.error;
    if (!parsed.command) return "";
    // Both sizes must be read before Deliver, or the errors and sounds of this command would count
    // as old.
    const size_t errorsBefore = screen_.errors().size();
    const size_t soundsBefore = screen_.sounds().size();
    // The result is dropped on purpose of the output: a command the window would not deliver still
    // prints the unchanged screen.
    Deliver(game_, screen_, *parsed.command);
    const std::string status =
        game_.view()[ViewOption::StatusBar] ? game_.StatusText() : std::string();
    return ScreenLine(line, screen_, errorsBefore, status, soundsBefore);
}

// Each line is flushed at once, so a program on the other end of a pipe can wait for the answer
// before it sends more. Skipped lines print nothing, so such a program must not wait after them.
void RunScript(std::optional<int32_t> storedLevel, std::istream& in, std::ostream& out) {
    ScriptRunner runner(storedLevel);
    out << runner.startupLine() << '\n' << std::flush;
    for (std::string line; std::getline(in, line);) {
        const std::string printed = runner.Run(line);
        if (!printed.empty()) out << printed << '\n' << std::flush;
    }
}

}  // namespace orvan
