/*
 * Sorts the application's key events between the board and a focused push button, and keeps the
 * frame over the focused square. NoteFocusChange remembers the button that Tab or Shift+Tab
 * reached, and HandleKey consults it before passing a key to the window's PlayKey, so focus events
 * must arrive before the keys that follow them. ShowFocus stores the square's rectangle, which
 * ShowFocusFrame can hand to the canvas again.
 */
#include "ui/board_keys.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "commands/board_geometry.h"
#include "ui/board_canvas.h"

namespace orvan::ui {

void BoardKeys::NoteFocusChange(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return;
    auto* button = qobject_cast<QPushButton*>(watched);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Only the remembered button's own loss of focus clears it. A button focused by a mouse click
    // is not recorded, so Enter there goes to the board.
    if (event->type() == QEvent::FocusOut && watched == tabbedButton_) tabbedButton_ = nullptr;
    if (event->type() == QEvent::FocusIn && button != nullptr && button->window() == mainWindow_ &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        tabbedButton_ = button;
}

bool BoardKeys::HandleKey(QObject* watched, QKeyEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != mainWindow_ ||
        qobject_cast<QMenuBar*>(widget) != nullptr)
        return false;
    // Shift is not in this mask, so Shift with an arrow still plays, while Ctrl, Alt and Meta
    // combinations are left for shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool confirms = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          event->key() == Qt::Key_Space;
    if (confirms && widget == tabbedButton_) {
        // A button reached with Tab takes its own keys; Enter presses it too.
        if (event->key() == Qt::Key_Space) return false;
        static_cast<QPushButton*>(tabbedButton_)->click();
        return true;
    }
    // Comes after the button's test, so that a tabbed button's Enter is not spent on the
    // animation. Space counts only while the frame shows, as in the switch below.
    if (confirms && (event->key() != Qt::Key_Space || window_.FocusShown()) &&
        window_.InputSpentOnAnimation())
        return true;
    BoardKey key;
    switch (event->key()) {
        case Qt::Key_Left: key = BoardKey::Left; break;
        case Qt::Key_Right: key = BoardKey::Right; break;
        case Qt::Key_Up: key = BoardKey::Up; break;
        case Qt::Key_Down: key = BoardKey::Down; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: key = BoardKey::Enter; break;
        case Qt::Key_Space:
            // Space stays with a focused button until the board is in use.
            if (!window_.FocusShown()) return false;
            key = BoardKey::Enter;
            break;
        default: return false;
    }
    // The arrows bring the keys back to the board from a button.
    if (key != BoardKey::Enter && tabbedButton_ != nullptr) window_.canvas()->setFocus();
    window_.PlayKey(key);
    // Runs after PlayKey, so that assistive tools are told of the square focused once the key has
    // acted.
    if (QAccessible::isActive() && window_.FocusShown()) {
        if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window_.canvas())) {
            if (QAccessibleInterface* square = board->focusChild()) {
                QAccessibleEvent focus(square, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
    }
    return true;
}

void BoardKeys::ShowFocus(int column, int row, bool shown) {
    focusSquare_ =
        shown ? QRect(SquareLeft(column), SquareTop(row), kSquarePixels + 1, kSquarePixels + 1)
              : QRect();
    ShowFocusFrame();
}

void BoardKeys::ShowFocusFrame() { window_.canvas()->SetFocusFrame(focusSquare_); }

}  // namespace orvan::ui
