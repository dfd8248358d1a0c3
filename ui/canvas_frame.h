// The main window's central widget: it holds the board canvas at the size of
// the zoomed layout, centred, and shows the window's background colour around
// it when the window is larger than the layout.
#pragma once

#include <QWidget>
#include <functional>

namespace orvan::ui {

class BoardCanvas;

class CanvasFrame final : public QWidget {
public:
    explicit CanvasFrame(QWidget* parent = nullptr);

    // Makes the canvas a child of the frame, centred in it.
    void Hold(BoardCanvas* canvas);
    // Centres the canvas again at the size of its zoomed layout.
    void PlaceCanvas();
    // The frame changed size (the window was resized).
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BoardCanvas* canvas_ = nullptr;
};

}  // namespace orvan::ui
