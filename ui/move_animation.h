// Animate moves: the game state is final before anything moves; the window
// then draws the discs that turned over as turning, for about 250 ms, first
// for the person's move and then, once the computer has answered, for its
// move. Any input or command finishes the animation at once; a press, Enter
// or PASS does nothing more, since its person has not seen the position yet.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/screen.h"

namespace orvan::ui {

class MoveAnimation {
public:
    // What the animation asks of the main window.
    class Window {
    public:
        virtual ~Window() = default;
        // Animate moves is on and the board is not being set up.
        virtual bool AnimatesMoves() const = 0;
        // A game handler runs (Run), or the canvas paints.
        virtual bool HandlerRunning() const = 0;
        virtual bool Painting() const = 0;
        // The board image last drawn on a cell, and noting a new one.
        virtual int ShownImage(int cell) const = 0;
        virtual void SetShownImage(int cell, int image) = 0;
        virtual void DrawTurning(int column, int row, int from, int to, double progress) = 0;
        // Draws the square as last drawn, the last-move mark included.
        virtual void RedrawSquare(int column, int row) = 0;
        virtual void ShowCaption(Control control, std::string_view caption) = 0;
        // Runs a command as a handler (Run), and the computer's turn inside one.
        virtual void RunCommand(const std::function<void()>& command) = 0;
        virtual void ComputerMove() = 0;
    };

    explicit MoveAnimation(Window& window);

    // A move is being animated, or the computer waits for it to end.
    bool animating() const { return !flips_.empty() || replyPending_; }
    // `press` is the person's press or key; the computer answers once the
    // person's move has been shown.
    void PlayPersonsMove(const std::function<bool()>& press);
    // `move` plays a move of either side that is drawn turning, as the demo's.
    void DrawMove(const std::function<void()>& move);
    // While a move is drawn: a disc turning over is noted, not drawn (true).
    bool NoteFlip(int column, int row, int image);
    void Start();
    // Draws every turning disc as it ends and lets the computer answer at once.
    void Finish();
    // A press, a key or PASS that comes while a move is animated, or while the
    // computer's answer is still to come, only finishes the animation (true).
    bool InputSpent();
    // While discs turn, a count's new caption waits for their end (true).
    bool HoldCount(Control control, std::string_view caption);

private:
    struct Flip {
        int column;
        int row;
        int from;  // the board image before the move
        int to;
    };
    void Step();
    void DrawFlipsFinished();

    Window& window_;
    std::vector<Flip> flips_;
    bool drawingMove_ = false;   // a move of either side is being drawn
    bool replyPending_ = false;  // the computer answers once the flips are shown
    std::vector<std::pair<Control, std::string>> heldCounts_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace orvan::ui
