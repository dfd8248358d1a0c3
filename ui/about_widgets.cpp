/*
 * Turns left clicks on a label into a signal and paints a white panel with two nested one-pixel
 * bevels.
 */
#include "ui/about_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvan::ui {

// Accepting the press keeps it from passing to the parent, so the matching release comes here.
void ClickableLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The release must still be inside the label, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::white);
    const QColor shadow(128, 128, 128);
    const QColor highlight(255, 255, 255);
    const QColor darkShadow(64, 64, 64);
    // The bottom and right lines come second, so they own the shared top-right and bottom-left
    // corners.
    const auto bevel = [&](QRect box, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    bevel(r, shadow, highlight);                             // lowered outer bevel
    bevel(r.adjusted(1, 1, -1, -1), highlight, darkShadow);  // raised inner bevel
}

}  // namespace orvan::ui
