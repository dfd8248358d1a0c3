// Keyboard play and screen readers: the board's keys (ui/board_keys.h), the
// controls' accessible names and the announcements of the result text and the
// PASS button.
#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "ui/board_accessible.h"
#include "ui/board_canvas.h"
#include "ui/orvan.h"
#include "ui/translation.h"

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
    // While two people play, or the demo runs, each count is named by the
    // colour its caption shows.
    if (game_.TwoPlayers()) {
        lblhdisc->setAccessibleName(Label2->text() + QLatin1Char(' ') + lblhdisc->text());
        lblpdisc->setAccessibleName(Label3->text() + QLatin1Char(' ') + lblpdisc->text());
    } else {
        lblhdisc->setAccessibleName(tr("Orvan's discs: ") + lblhdisc->text());
        lblpdisc->setAccessibleName(tr("Your discs: ") + lblpdisc->text());
    }
    lblover->setAccessibleName(tr("Result: ") + lblover->text().trimmed());
}

void TForm1::AnnounceChange(orvan::Control control) {
    if (control == orvan::Control::lblhdisc || control == orvan::Control::lblpdisc ||
        control == orvan::Control::Label2 || control == orvan::Control::Label3 ||
        control == orvan::Control::lblover)
        NameLabelsForScreenReaders();
    if (control == orvan::Control::lblover && !lblover->text().trimmed().isEmpty()) {
        Announce(lblover, QAccessible::NameChanged);
        Announce(lblover, QAccessible::Alert);
    }
    if (control == orvan::Control::btnpass && !btnpass->isHidden())
        Announce(btnpass, QAccessible::Alert);
}
