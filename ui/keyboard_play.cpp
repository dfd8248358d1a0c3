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
#include "ui/translation.h"

void TForm1::Announce(QObject* source, int type) {
    if (onAnnounce) onAnnounce(source, type);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(source, static_cast<QAccessible::Event>(type));
    QAccessible::updateAccessibility(&event);
}

void TForm1::SetUpKeyboardAndScreenReaders() {
    orvan::ui::InstallBoardAccessibility();
    canvas_->squareName = [this](int column, int row) {
        return orvan::ui::SquareNameText(game_.SquareName(column, row));
    };
    const std::pair<QWidget*, const char*> names[] = {
        {canvas_, QT_TR_NOOP("Board")},
        {Image1, QT_TR_NOOP("Picture")},
        {putwhite, QT_TR_NOOP("Put white discs")},
        {putblack, QT_TR_NOOP("Put black discs")},
        {putnothing, QT_TR_NOOP("Clear squares")},
        {white, QT_TR_NOOP("White's move")},
        {black, QT_TR_NOOP("Black's move")},
        {btnpass, QT_TR_NOOP("PASS")},
        {moveprogress, QT_TR_NOOP("Thinking")},
        {startposition, QT_TR_NOOP("Start position")},
        {Back, QT_TR_NOOP("Take back")},
        {mforw, QT_TR_NOOP("Forward")},
        {endposition, QT_TR_NOOP("End position")},
        {Hintb, QT_TR_NOOP("Hint")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(tr(name));
    NameLabelsForScreenReaders();
}

void TForm1::NameLabelsForScreenReaders() {
    // A label's name is its caption; the counts and the result say what they are.
    lblhdisc->setAccessibleName(tr("Orvan's discs: ") + lblhdisc->text());
    lblpdisc->setAccessibleName(tr("Your discs: ") + lblpdisc->text());
    lblover->setAccessibleName(tr("Result: ") + lblover->text().trimmed());
}

void TForm1::AnnounceChange(orvan::Control control) {
    if (control == orvan::Control::lblhdisc || control == orvan::Control::lblpdisc ||
        control == orvan::Control::lblover)
        NameLabelsForScreenReaders();
    if (control == orvan::Control::lblover && !lblover->text().trimmed().isEmpty()) {
        Announce(lblover, QAccessible::NameChanged);
        Announce(lblover, QAccessible::Alert);
    }
    if (control == orvan::Control::btnpass && !btnpass->isHidden())
        Announce(btnpass, QAccessible::Alert);
}

bool TForm1::HandleBoardKey(QObject* watched, QKeyEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this || qobject_cast<QMenuBar*>(widget) != nullptr)
        return false;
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
    if (confirms && (event->key() != Qt::Key_Space || game_.focus().shown) &&
        InputSpentOnAnimation())
        return true;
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
    // The arrows bring the keys back to the board from a button.
    if (key != orvan::BoardKey::Enter && tabbedButton_ != nullptr) canvas_->setFocus();
    Run([this, key] { PlayPersonsMove([this, key] { return game_.KeyPress(key); }); });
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
