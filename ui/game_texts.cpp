// Every English text that the game's logic below the window hands to it for a
// person to read, marked for lupdate: the level captions, the result texts,
// the squares' states for screen readers and the messages, with %1, %2, ...
// where a message holds a value. The window tests check that each text the
// logic produces is one of these, so the list cannot fall behind.
#include <QtGlobal>

#include "ui/game_texts.h"

namespace orvan::ui {

const char* const kGameTexts[] = {
    // The Level menu, blanks included (commands/levels.h).
    QT_TRANSLATE_NOOP("GameText", "Fun1 "),
    QT_TRANSLATE_NOOP("GameText", "Fun2"),
    QT_TRANSLATE_NOOP("GameText", "Amateur"),
    QT_TRANSLATE_NOOP("GameText", "Expert"),
    QT_TRANSLATE_NOOP("GameText", "Master"),
    QT_TRANSLATE_NOOP("GameText", "Grand Master   "),
    // The View menu's options (commands/view_options.h).
    QT_TRANSLATE_NOOP("GameText", "Show last move"),
    QT_TRANSLATE_NOOP("GameText", "Animate moves"),
    QT_TRANSLATE_NOOP("GameText", "High contrast"),
    QT_TRANSLATE_NOOP("GameText", "Move values"),
    QT_TRANSLATE_NOOP("GameText", "Status bar"),
    QT_TRANSLATE_NOOP("GameText", "Pass automatically"),
    QT_TRANSLATE_NOOP("GameText", "Two players"),
    QT_TRANSLATE_NOOP("GameText", "Sound"),
    // The captions before the counts (commands/screen.h).
    QT_TRANSLATE_NOOP("GameText", "orvan:"),
    QT_TRANSLATE_NOOP("GameText", "you:"),
    QT_TRANSLATE_NOOP("GameText", "white:"),
    QT_TRANSLATE_NOOP("GameText", "black:"),
    // The status bar's lines (commands/status_texts.h).
    QT_TRANSLATE_NOOP("GameText", "Your move (%1)"),
    QT_TRANSLATE_NOOP("GameText", "Orvan's move"),
    QT_TRANSLATE_NOOP("GameText", "Orvan passed: your move again"),
    QT_TRANSLATE_NOOP("GameText", "No move for you: press PASS"),
    QT_TRANSLATE_NOOP("GameText", "Orvan wins %1–%2"),
    QT_TRANSLATE_NOOP("GameText", "You win %1–%2"),
    QT_TRANSLATE_NOOP("GameText", "Draw %1–%2"),
    QT_TRANSLATE_NOOP("GameText", "Black wins %1–%2"),
    QT_TRANSLATE_NOOP("GameText", "White wins %1–%2"),
    QT_TRANSLATE_NOOP("GameText", "Orvan plays %1 now"),
    QT_TRANSLATE_NOOP("GameText", "No move (%1): press PASS"),
    QT_TRANSLATE_NOOP("GameText", "Setup: a click puts a white disc"),
    QT_TRANSLATE_NOOP("GameText", "Setup: a click puts a black disc"),
    QT_TRANSLATE_NOOP("GameText", "Setup: a click empties the square"),
    // The result text (commands/result_texts.h).
    QT_TRANSLATE_NOOP("GameText", "orvan wins "),
    QT_TRANSLATE_NOOP("GameText", "you win    "),
    QT_TRANSLATE_NOOP("GameText", "it's a draw"),
    QT_TRANSLATE_NOOP("GameText", "black wins "),
    QT_TRANSLATE_NOOP("GameText", "white wins "),
    // A square's states after its name (Game::SquareName).
    QT_TRANSLATE_NOOP("GameText", "empty"),
    QT_TRANSLATE_NOOP("GameText", "legal move"),
    QT_TRANSLATE_NOOP("GameText", "white"),
    QT_TRANSLATE_NOOP("GameText", "black"),
    QT_TRANSLATE_NOOP("GameText", "last move"),
    // The settings file, and a failure the window catches.
    QT_TRANSLATE_NOOP("GameText", "Unable to write to %1"),
    QT_TRANSLATE_NOOP("GameText", "Unknown error"),
    // Game records (records/, game/board_text.cpp); a refusal of the text ends
    // in where reading stopped.
    QT_TRANSLATE_NOOP("GameText", "%1 (line %2, column %3)"),
    QT_TRANSLATE_NOOP("GameText", "Not a transcript: unexpected %1"),
    QT_TRANSLATE_NOOP("GameText", "Not a transcript: it holds no moves"),
    QT_TRANSLATE_NOOP("GameText", "Not a position: the %1"),
    QT_TRANSLATE_NOOP("GameText", "Not a GGF game: it must start with \"(;\""),
    QT_TRANSLATE_NOOP("GameText", "Not a GGF game: unexpected %1"),
    QT_TRANSLATE_NOOP("GameText", "The GGF board has %1 to move, but the first move is by %2"),
    QT_TRANSLATE_NOOP("GameText",
                      "A random start (TY[%1]) cannot be replayed without its board BO"),
    QT_TRANSLATE_NOOP("GameText", "Not a PGN game: unexpected %1"),
    QT_TRANSLATE_NOOP("GameText", "Not a PGN game: it ends early"),
    QT_TRANSLATE_NOOP("GameText", "Not a game record: a binary file that is no WTHOR database"),
    QT_TRANSLATE_NOOP("GameText",
                      "The WTHOR database is damaged: its header counts %1 games, but its %2 "
                      "bytes hold %3"),
    QT_TRANSLATE_NOOP("GameText",
                      "Not a WTHOR database: this is its list of players or tournaments (.JOU "
                      "or .TRN)"),
    QT_TRANSLATE_NOOP("GameText", "The WTHOR database holds no games"),
    QT_TRANSLATE_NOOP("GameText", "line break"),
    QT_TRANSLATE_NOOP("GameText", "tab"),
    QT_TRANSLATE_NOOP("GameText", "Not an Othello game: GM[%1]"),
    QT_TRANSLATE_NOOP("GameText", "Only 8 x 8 games can be read: the board is %1 x %2"),
    QT_TRANSLATE_NOOP("GameText", "Only 8 x 8 games can be read: TY[%1]"),
    QT_TRANSLATE_NOOP("GameText", "Move %1 is no square: %2"),
    QT_TRANSLATE_NOOP("GameText", "The GGF board holds a wrong character: %1"),
    QT_TRANSLATE_NOOP("GameText", "The GGF board must start with its size 8"),
    QT_TRANSLATE_NOOP("GameText", "The GGF board must have 64 squares and the side to move"),
    QT_TRANSLATE_NOOP("GameText", "The GGF board is wrong: %1"),
    QT_TRANSLATE_NOOP("GameText", "The GGF game is incomplete: it ends early"),
    QT_TRANSLATE_NOOP("GameText", "The text is too long for a game record"),
    QT_TRANSLATE_NOOP("GameText", "The game record is empty"),
    QT_TRANSLATE_NOOP("GameText", "Game %1: %2"),
    QT_TRANSLATE_NOOP("GameText", "There is no game %1: the text holds %2 game"),
    QT_TRANSLATE_NOOP("GameText", "There is no game %1: the text holds %2 games"),
    QT_TRANSLATE_NOOP("GameText", "The start board is wrong: %1"),
    QT_TRANSLATE_NOOP("GameText", "Move %1 (%2) is not legal for %3"),
    QT_TRANSLATE_NOOP("GameText", "board must hold only X, O, - or ."),
    QT_TRANSLATE_NOOP("GameText", "board must have 64 squares"),
    QT_TRANSLATE_NOOP("GameText", "byte %1"),
    QT_TRANSLATE_NOOP("GameText", "pass"),
    QT_TRANSLATE_NOOP("GameText", "Black"),
    QT_TRANSLATE_NOOP("GameText", "White"),
};
const size_t kGameTextCount = std::size(kGameTexts);

}  // namespace orvan::ui
