// The View menu: the options of kViewOptions and the zoom.
// The game keeps and stores the options; the window only applies them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtMath>

#include "ui/board_canvas.h"
#include "ui/canvas_frame.h"
#include "ui/orvan.h"
#include "ui/translation.h"

void TForm1::CreateViewMenu() {
    View1 = new QMenu(tr("View"), this);
    // Ticks as in the Game menu.
    View1->setStyle(Game->style());
    menuBar()->insertMenu(About1, View1);
    // One ticked item per row of the options' table; the Game menu's follow Pass.
    for (const orvan::ViewOptionRow& row : orvan::kViewOptions) {
        const orvan::ViewOption option = row.option;
        const bool inGame = row.menu == orvan::OptionMenu::Game;
        QAction* action = AddCommand(inGame ? Game : View1, orvan::ui::GameText(row.caption),
                                     [this, option] { game_.ViewOptionClick(option); });
        action->setCheckable(true);
        Bind(orvan::ViewItem(option), action);
        if (inGame) {
            Game->removeAction(action);
            Game->insertAction(Demo1, action);
        }
    }
    View1->addSeparator();
    ZoomIn1 = AddCommand(View1, tr("Zoom in"), &orvan::Game::ZoomIn1Click);
    ZoomIn1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut1 = AddCommand(View1, tr("Zoom out"), &orvan::Game::ZoomOut1Click,
                          QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ActualSize1 = AddCommand(View1, tr("Actual size"), &orvan::Game::ActualSize1Click,
                             QKeySequence(Qt::CTRL | Qt::Key_0));
    frame_->onResize = [this] { FitZoomToWindow(); };
    EnableZoomItems();
}

void TForm1::ApplyView(const orvan::ViewOptions& view) {
    const orvan::ViewOptions before = view_;
    view_ = view;
    if (view.zoomPercent != before.zoomPercent) {
        const qreal scale = view.zoomPercent / 100.0;
        ScaleLayout(scale);
        // A zoom chosen in the menu sizes the window to fit it; a zoom that
        // follows the window's size leaves the window as the user made it.
        if (!fittingWindow_ && !isMaximized() && !isFullScreen()) {
            resize(qCeil(orvan::ui::BoardCanvas::kWidth * scale),
                   qCeil(orvan::ui::BoardCanvas::kHeight * scale) + ChromeHeight());
        }
        RedrawShownSquares();
        keys_.ShowFocusFrame();
        EnableZoomItems();
    } else if (view[orvan::ViewOption::HighContrast] != before[orvan::ViewOption::HighContrast]) {
        RedrawShownSquares();
    }
    if (lblstatus != nullptr) ApplyStatusBar();
}

int32_t TForm1::LargestZoom() const {
    if (isMaximized() || isFullScreen())
        return orvan::ZoomToFit(frame_->width(), frame_->height(), orvan::ui::BoardCanvas::kWidth,
                                orvan::ui::BoardCanvas::kHeight);
    // A window resized to the zoom must fit the screen's free area with its
    // frame, its menu bar and what lies under the board. Before the window
    // is first shown its frame is not known: a usual one is assumed.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty()) frame = QSize(8, 32);
    const QRect free = screen()->availableGeometry();
    return orvan::ZoomToFit(free.width() - frame.width(),
                            free.height() - frame.height() - ChromeHeight(),
                            orvan::ui::BoardCanvas::kWidth, orvan::ui::BoardCanvas::kHeight);
}

void TForm1::EnableZoomItems() {
    const int32_t zoom = view_.zoomPercent;
    const int32_t above = orvan::ZoomStepAbove(zoom);
    ZoomIn1->setEnabled(above > zoom && above <= LargestZoom());
    ZoomOut1->setEnabled(zoom > orvan::kZoomSteps[0]);
    ActualSize1->setEnabled(zoom > orvan::kZoomSteps[0]);
}

void TForm1::FitZoomToWindow() {
    // The board grows with the window: the largest step that fits it. At the
    // window's smallest size that is 100 %, the layout's own pixels.
    if (running_ > 0) return;
    const int fit =
        orvan::ZoomToFit(frame_->width(), frame_->height(), orvan::ui::BoardCanvas::kWidth,
                         orvan::ui::BoardCanvas::kHeight);
    if (fit == view_.zoomPercent) return;
    fittingWindow_ = true;
    Run([this, fit] { game_.FollowWindowZoom(fit); });
    fittingWindow_ = false;
}
