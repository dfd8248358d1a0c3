/*
 * Derives every zoom from the noted 100 % geometry and font, not from the current ones, so
 * rounding does not add up over repeated zooms.
 */
#include "ui/layout_at_zoom.h"

#include <QLabel>
#include <QWidget>

namespace orvan::ui {

void LayoutAtZoom::NoteFirstLayout(QWidget* parent) {
    // A later call could note places that are already scaled.
    if (!at100_.empty()) return;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        at100_.push_back({w, w->geometry(), w->font()});
}

void LayoutAtZoom::Scale(qreal scale, const QWidget* picture) {
    const auto scaled = [scale](int v) { return qRound(v * scale); };
    for (const Place& place : at100_) {
        QFont font = place.font;
        // A font set in points has pixelSize() -1 and keeps its size.
        if (font.pixelSize() > 0) font.setPixelSize(scaled(font.pixelSize()));
        // Comes before adjustSize(), which measures the text in this font.
        place.widget->setFont(font);
        const QRect& g = place.geometry;
        if (auto* label = qobject_cast<QLabel*>(place.widget);
            label != nullptr && label != picture) {
            label->move(scaled(g.x()), scaled(g.y()));
            label->adjustSize();  // labels size themselves to their text
            continue;
        }
        place.widget->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()),
                                  scaled(g.height()));
    }
}

void LayoutAtZoom::MoveLeft(const QWidget* widget, int left) {
    // Only the note changes, width kept; the widget itself moves at the next Scale.
    for (Place& place : at100_)
        if (place.widget == widget) place.geometry.moveLeft(left);
}

}  // namespace orvan::ui
