// Keyboard play in the window: the arrow keys, Enter and Space on the board,
// the focus frame the game shows, and the push button that Tab gave the
// focus to, which keeps Enter and Space until the focus leaves it or an arrow
// key goes back to the board.
#pragma once

#include <QRect>

#include "commands/board_focus.h"

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace orvan::ui {

class BoardCanvas;

class BoardKeys {
public:
    // What the keys ask of the main window.
    class Window {
    public:
        virtual ~Window() = default;
        // Finishes a move being animated; true when the key is spent on it.
        virtual bool InputSpentOnAnimation() = 0;
        // The key pressed on the board, as one handler.
        virtual void PlayKey(BoardKey key) = 0;
        // The game shows its focus frame.
        virtual bool FocusShown() const = 0;
        virtual BoardCanvas* canvas() const = 0;
    };

    BoardKeys(Window& window, QWidget* mainWindow) : window_(window), mainWindow_(mainWindow) {}

    // Every focus change of the application, to know the button Tab reached.
    void NoteFocusChange(QObject* watched, QEvent* event);
    // A key of the application: true when the board took it.
    bool HandleKey(QObject* watched, QKeyEvent* event);
    // The focus frame over a square, in layout pixels, or none.
    void ShowFocus(int column, int row, bool shown);
    // Draws the frame again, after a new scale.
    void ShowFocusFrame();

private:
    Window& window_;
    QWidget* mainWindow_;
    QRect focusSquare_;  // layout pixels; empty while the frame is hidden
    QWidget* tabbedButton_ = nullptr;
};

}  // namespace orvan::ui
