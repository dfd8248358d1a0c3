#include "ui/board_canvas.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QtMath>

namespace orvan::ui {

namespace {
// How long after a change of size the paints are taken as caused by it: long
// enough for a window manager's exposures, short beside a person's next act.
constexpr int kSizeSettleMilliseconds = 500;
}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    // Everything is drawn from the top left: growing the window exposes only new area.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    sizeSettled_ = new QTimer(this);
    sizeSettled_->setSingleShot(true);
    sizeSettled_->setInterval(kSizeSettleMilliseconds);
    connect(sizeSettled_, &QTimer::timeout, this, [this] { sizeSettling_ = false; });
}

void BoardCanvas::NoteSizeChange() {
    sizeSettling_ = true;
    sizeSettled_->start();
}

// Returns true when the pixmap was made anew and is blank, so the caller must have everything
// redrawn. At scale 1.5 and density 2, one layout unit takes 3 device pixels.
bool BoardCanvas::EnsurePicture() {
    const qreal dpr = devicePixelRatioF();
    if (!picture_.isNull() && qFuzzyCompare(picture_.devicePixelRatio(), dpr)) return false;
    picture_ = QPixmap(QSize(qCeil(kWidth * scale_ * dpr), qCeil(kHeight * scale_ * dpr)));
    picture_.setDevicePixelRatio(dpr);
    picture_.fill(Qt::white);
    return true;
}

void BoardCanvas::DrawImage(int x, int y, const QImage& image) {
    if (EnsurePicture()) update();  // the density changed: everything is painted again
    const QRect area(x, y,
                     image.width() == 0 ? 0 : qRound(image.width() / image.devicePixelRatio()),
                     image.height() == 0 ? 0 : qRound(image.height() / image.devicePixelRatio()));
    {
        QPainter painter(&picture_);
        if (painting_) painter.setClipRegion(paintClip_);
        painter.scale(scale_, scale_);
        painter.drawImage(QRectF(area), image);
    }
    // During onPaint the running paint event copies the pixmap afterwards; a repaint here would
    // recurse.
    if (painting_ || !isVisible()) return;
    // repaint() runs paintEvent() before returning, and showing_ tells it that this area is
    // already drawn.
    showing_ = ScaledRect(area);
    repaint(showing_);
    showing_ = QRegion();
}

// Rounds outward so no partly covered pixel is missed: x 3 and width 5 at scale 1.5 span 4.5 to
// 12, giving 4 to 12.
QRect BoardCanvas::ScaledRect(const QRect& layoutArea) const {
    return QRectF(layoutArea.x() * scale_, layoutArea.y() * scale_, layoutArea.width() * scale_,
                  layoutArea.height() * scale_)
        .toAlignedRect();
}

void BoardCanvas::SetScale(qreal scale) {
    if (qFuzzyCompare(scale, scale_)) return;
    scale_ = scale;
    picture_ = QPixmap();
    EnsurePicture();
    redrawnByCaller_ = true;
    NoteSizeChange();
    update();
}

void BoardCanvas::SetFocusFrame(const QRect& layoutArea) {
    if (layoutArea == focusFrame_) return;
    const QRect old = focusFrame_;
    focusFrame_ = layoutArea;
    // Only the picture is shown again there: the paint handler does not run.
    for (const QRect& area : {old, layoutArea}) {
        if (area.isNull() || !isVisible()) continue;
        showing_ = ScaledRect(area);
        repaint(showing_);
        showing_ = QRegion();
    }
}

void BoardCanvas::ShowAgain(const QRect& layoutArea) {
    if (layoutArea.isNull() || !isVisible()) return;
    showing_ = ScaledRect(layoutArea);
    repaint(showing_);
    showing_ = QRegion();
}

void BoardCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first sizing, as the window is shown, is no change.
    if (event->oldSize().isValid() && isVisible()) NoteSizeChange();
}

void BoardCanvas::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Centred in a larger window, the canvas moves as the window is resized.
    if (isVisible()) NoteSizeChange();
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
    QRegion handlerArea = event->region() - showing_;
    if (firstShowing_) {
        // The first exposure shows what the window drew while it was hidden.
        firstShowing_ = false;
        handlerArea = QRegion();
    }
    if (redrawnByCaller_) {
        redrawnByCaller_ = false;
        handlerArea = QRegion();
    }
    if (sizeSettling_) handlerArea = QRegion();
    if (EnsurePicture()) handlerArea = rect();  // nothing drawn survives a change of density
    if (!handlerArea.isEmpty() && onPaint) {
        if (mayRunPaintHandler && !mayRunPaintHandler()) {
            deferred_ += handlerArea;
        } else {
            painting_ = true;
            paintClip_ = handlerArea;
            onPaint();
            painting_ = false;
            paintClip_ = QRegion();
        }
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawPixmap(0, 0, picture_);
    if (!focusFrame_.isNull()) {
        // Two rings, dark inside light, visible on any square.
        const QRectF frame = QRectF(ScaledRect(focusFrame_)).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(QColor(255, 200, 0), 4 * scale_));
        painter.drawRect(frame);
        painter.setPen(QPen(QColor(0, 60, 200), 2 * scale_));
        painter.drawRect(frame);
    }
    if (paintOverlay) paintOverlay(painter);
}

void BoardCanvas::RunDeferredPaint() {
    if (deferred_.isEmpty()) return;
    // Only schedules a paint event, which asks mayRunPaintHandler again and defers the area anew
    // if refused.
    update(deferred_);
    deferred_ = QRegion();
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (onPress)
        onPress(qFloor(event->position().x() / scale_), qFloor(event->position().y() / scale_));
}

void BoardCanvas::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimized window,
    // and do not count as a first showing.
    if (!event->spontaneous()) firstShowing_ = true;
    QWidget::showEvent(event);
}

}  // namespace orvan::ui
