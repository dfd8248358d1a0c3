// The client area of the main window, drawn in layout pixels (the fixed
// 629 x 409 design) that the View menu's zoom scales as a whole. Drawing on it is immediate: an
// image drawn from any handler goes into the client-area picture and is put on the screen before
// the call returns. A paint the window receives for any other reason (first exposure aside) runs
// the window's paint handler for the area being painted, which redraws the squares there and so
// removes overlays such as the legal-move dots; paints caused by the canvas's own size or scale
// only show the picture.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <functional>

class QTimer;

namespace orvan::ui {

class BoardCanvas final : public QWidget {
public:
    // The fixed layout's extent in client pixels.
    static constexpr int kWidth = 629;
    static constexpr int kHeight = 409;

    explicit BoardCanvas(QWidget* parent = nullptr);

    // The window's paint handler; its drawing is clipped to the painted area.
    std::function<void()> onPaint;
    // False while a game handler runs: a paint then only shows the picture
    // and the handler runs for that area once the game handler has returned.
    std::function<bool()> mayRunPaintHandler;
    // A mouse press, any button, at layout pixel (x, y): the client pixel
    // divided by the scale, so that every rule speaking of pixels holds.
    std::function<void(int x, int y)> onPress;
    // A square's name for screen readers.
    std::function<QString(int column, int row)> squareName;
    // The canvas changed size (the window was resized).
    std::function<void()> onResize;
    // Draws over the picture and the focus frame, in client pixels: marks
    // that no paint of the board removes (the move values).
    std::function<void(QPainter& painter)> paintOverlay;

    // Draws `image` at layout pixel (x, y) and shows it at once. Its logical
    // size is in layout pixels; make it at devicePixelRatioF() * scale() to
    // have it copied pixel for pixel.
    void DrawImage(int x, int y, const QImage& image);
    // Client pixels per layout pixel (the View menu's zoom). A new scale
    // starts a blank picture, which the caller draws again; the paint this
    // causes does not run the paint handler.
    qreal scale() const { return scale_; }
    void SetScale(qreal scale);
    // The keyboard's focus frame around a layout rectangle (empty: none). It
    // is drawn over the picture, never into it.
    void SetFocusFrame(const QRect& layoutArea);
    // Shows the picture and the overlay again over a layout area, without
    // running the paint handler: after a change of the overlay.
    void ShowAgain(const QRect& layoutArea);
    const QRect& focusFrame() const { return focusFrame_; }
    // `layoutArea` in client pixels.
    QRect ScaledRect(const QRect& layoutArea) const;
    // True while the paint handler runs.
    bool painting() const { return painting_; }
    // Whether a drawing of `layoutArea` now reaches the picture: the paint
    // handler's drawing is clipped to the area being painted.
    bool Reaches(const QRect& layoutArea) const {
        return !painting_ || paintClip_.intersects(ScaledRect(layoutArea));
    }
    // What the client area shows, at device resolution.
    QImage Picture() const { return picture_.toImage(); }
    // Runs the paint handler for paints that came while a game handler ran.
    void RunDeferredPaint();

    // The canvas changes or changed size or scale a moment ago: the paints
    // that follow, the window manager's among them, show the picture without
    // running the paint handler, so the window's own size never removes an
    // overlay. The window calls it too when it changes its own size.
    void NoteSizeChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Makes the picture match the screen's density; true when it was (re)made.
    bool EnsurePicture();

    QPixmap picture_;
    QRegion showing_;    // the area an immediate draw is putting on the screen
    QRegion paintClip_;  // the area the paint handler may draw on
    QRegion deferred_;   // paints whose handler has yet to run
    bool painting_ = false;
    bool firstShowing_ = false;
    qreal scale_ = 1.0;
    bool redrawnByCaller_ = false;  // the picture was remade for a new scale
    bool sizeSettling_ = false;
    QTimer* sizeSettled_ = nullptr;
    QRect focusFrame_;  // layout pixels
};

}  // namespace orvan::ui
