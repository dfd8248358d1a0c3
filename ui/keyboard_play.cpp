// Keyboard play and screen readers: the arrow keys, Enter and Space on the
// board, the controls' accessible names and the announcements of the result
// text and the PASS button.
#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "ui/board_accessible.h"
#include "ui/board_canvas.h"
#include "ui/orvan.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// `type` is a QAccessible::Event passed as an int. The onAnnounce hook runs first and even when no
// assistive technology is active; the event itself is built only when one is.
void TForm1::Announce(QObject* source, int type) {
    if (onAnnounce) onAnnounce(source, type);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(source, static_cast<QAccessible::Event>(type));
    QAccessible::updateAccessibility(&event);
}

void TForm1::SetUpKeyboardAndScreenReaders() {
    orvan::ui::InstallBoardAccessibility();
    // The name is asked of the game at each call rather than stored, so it follows the position on
    // the board.
    canvas_->squareName = [this](int column, int row) {
        return FromUtf8(game_.SquareName(column, row));
    };
    const std::pair<QWidget*, const char*> names[] = {
        {canvas_, "Board"},
        {Image1, "Picture"},
        {putwhite, "Put white discs"},
        {putblack, "Put black discs"},
        {putnothing, "Clear squares"},
        {white, "White's move"},
        {black, "Black's move"},
        {btnpass, "PASS"},
        {moveprogress, "Thinking"},
        {startposition, "Start position"},
        {Back, "Take back"},
        {mforw, "Forward"},
        {endposition, "End position"},
        {Hintb, "Hint"},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(QString::fromUtf8(name));
    NameLabelsForScreenReaders();
}

// These names are copies of the captions, so they go stale unless this runs again after each
// change of the three labels; AnnounceChange() does that.
void TForm1::NameLabelsForScreenReaders() {
    // A label's name is its caption; the counts and the result say what they are.
    lblhdisc->setAccessibleName(QStringLiteral("Orvan's discs: ") + lblhdisc->text());
    lblpdisc->setAccessibleName(QStringLiteral("Your discs: ") + lblpdisc->text());
    lblover->setAccessibleName(QStringLiteral("Result: ") + lblover->text().trimmed());
}

// Expects the control to hold its new state already. The names are refreshed before any event goes
// out, because a reader may fetch the name as soon as it is notified. Clearing the result text
// refreshes its name but announces nothing.
void TForm1::AnnounceChange(orvan::Control control) {
    if (control == orvan::Control::lblhdisc || control == orvan::Control::lblpdisc ||
        control == orvan::Control::lblover)
        NameLabelsForScreenReaders();
    if (control == orvan::Control::lblover && !lblover->text().trimmed().isEmpty()) {
        Announce(lblover, QAccessible::NameChanged);
        Announce(lblover, QAccessible::Alert);
    }
    // isHidden() is true only for a widget hidden itself, so a PASS button in a window not yet
    // shown still counts as offered.
    if (control == orvan::Control::btnpass && !btnpass->isHidden())
        Announce(btnpass, QAccessible::Alert);
}

// Returns true when the key was used for the board and false when the widget should handle it as
// usual. Keys for other windows, such as dialogs, and for the menu bar are left alone.
bool TForm1::HandleBoardKey(QObject* watched, QKeyEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this || qobject_cast<QMenuBar*>(widget) != nullptr)
        return false;
    // Shift and the keypad modifier are not in this mask, so the keypad's Enter and arrows work on
    // the board, while combinations such as Ctrl+C remain shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    orvan::BoardKey key;
    switch (event->key()) {
        case Qt::Key_Left: key = orvan::BoardKey::Left; break;
        case Qt::Key_Right: key = orvan::BoardKey::Right; break;
        case Qt::Key_Up: key = orvan::BoardKey::Up; break;
        case Qt::Key_Down: key = orvan::BoardKey::Down; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: key = orvan::BoardKey::Enter; break;
        case Qt::Key_Space:
            // Space stays with a focused button until the board is in use.
            if (!game_.focus().shown) return false;
            key = orvan::BoardKey::Enter;
            break;
        default: return false;
    }
    // Arrow keys take the same route as Enter, and the value KeyPress() returns goes to
    // PlayPersonsMove(). It does not affect the result here: a board key counts as used even if it
    // changed nothing.
    Run([this, key] { PlayPersonsMove([this, key] { return game_.KeyPress(key); }); });
    // Squares are not widgets, so Qt sends no focus event of its own when the frame moves between
    // them. This comes after Run() so that focusChild() is asked once the key has been handled; if
    // there is no such child, nothing is sent.
    if (QAccessible::isActive() && game_.focus().shown) {
        if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(canvas_)) {
            if (QAccessibleInterface* square = board->focusChild()) {
                QAccessibleEvent focus(square, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
    }
    return true;
}
