// The client area's controls at a zoom: each scaled from its place and font
// at 100 %, which are noted at the first change of scale; a label sizes itself
// to its text at its scaled place.
#pragma once

#include <QFont>
#include <QRect>
#include <vector>

class QWidget;

namespace orvan::ui {

class LayoutAtZoom {
public:
    // Notes the places at 100 % of `parent`'s direct children, once.
    void NoteFirstLayout(QWidget* parent);
    // Every noted control at `scale`; `picture`, a label, takes its whole
    // scaled place instead of sizing itself to its text.
    void Scale(qreal scale, const QWidget* picture);
    // `widget`'s place at 100 % now starts at `left`, if it is noted yet.
    void MoveLeft(const QWidget* widget, int left);

private:
    struct Place {
        QWidget* widget;
        QRect geometry;
        QFont font;
    };
    std::vector<Place> at100_;
};

}  // namespace orvan::ui
