/*
 * Sizes the canvas from its scale and centres it, when it is first held, on each resize and
 * whenever PlaceCanvas is called.
 */
#include "ui/canvas_frame.h"

#include <QResizeEvent>
#include <QtMath>

#include "ui/board_canvas.h"

namespace orvan::ui {

CanvasFrame::CanvasFrame(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void CanvasFrame::Hold(BoardCanvas* canvas) {
    canvas_ = canvas;
    canvas_->setParent(this);
    PlaceCanvas();
}

void CanvasFrame::PlaceCanvas() {
    if (canvas_ == nullptr) return;
    const QSize layout(qCeil(BoardCanvas::kWidth * canvas_->scale()),
                       qCeil(BoardCanvas::kHeight * canvas_->scale()));
    // A frame 500 wide with a layout of 401 puts the left edge at 49. A smaller frame gives 0, so
    // the top left corner stays in view.
    const QPoint corner(qMax(0, (width() - layout.width()) / 2),
                        qMax(0, (height() - layout.height()) / 2));
    canvas_->setGeometry(QRect(corner, layout));
}

void CanvasFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceCanvas();
    if (onResize) onResize();
}

}  // namespace orvan::ui
