#include "ui/view_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtMath>

#include "commands/game.h"
#include "ui/board_canvas.h"
#include "ui/canvas_frame.h"
#include "ui/translation.h"

namespace orvan::ui {

void ViewMenu::Create(QMenu* gameMenu, QAction* gameItem, QAction* before, CanvasFrame* frame) {
    frame_ = frame;
    // The texts belong to the main window's catalogue.
    menu_ = new QMenu(QCoreApplication::translate("TForm1", "View"), mainWindow_);
    // Ticks as in the Game menu.
    menu_->setStyle(gameMenu->style());
    mainWindow_->menuBar()->insertMenu(before, menu_);
    // One ticked item per row of the options' table; the Game menu's follow Pass.
    for (const ViewOptionRow& row : kViewOptions) {
        const ViewOption option = row.option;
        const bool inGame = row.menu == OptionMenu::Game;
        QAction* action = window_.AddCommand(inGame ? gameMenu : menu_, GameText(row.caption),
                                             [this, option] { game_.ViewOptionClick(option); }, {});
        action->setCheckable(true);
        window_.Bind(ViewItem(option), action);
        if (inGame) {
            gameMenu->removeAction(action);
            gameMenu->insertAction(gameItem, action);
        }
        items_[static_cast<size_t>(option)] = action;
    }
    menu_->addSeparator();
    const auto zoomItem = [this](const char* caption, void (Game::*handler)(),
                                 const QKeySequence& shortcut) {
        return window_.AddCommand(
            menu_, QCoreApplication::translate("TForm1", caption),
            [this, handler] { (game_.*handler)(); }, shortcut);
    };
    zoomIn_ = zoomItem(QT_TRANSLATE_NOOP("TForm1", "Zoom in"), &Game::ZoomIn1Click, {});
    zoomIn_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = zoomItem(QT_TRANSLATE_NOOP("TForm1", "Zoom out"), &Game::ZoomOut1Click,
                        QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actualSize_ = zoomItem(QT_TRANSLATE_NOOP("TForm1", "Actual size"), &Game::ActualSize1Click,
                           QKeySequence(Qt::CTRL | Qt::Key_0));
    frame_->onResize = [this] { FitZoomToWindow(); };
    EnableZoomItems();
}

void ViewMenu::Apply(const ViewOptions& view) {
    const ViewOptions before = shown_;
    shown_ = view;
    if (view.zoomPercent != before.zoomPercent) {
        const qreal scale = view.zoomPercent / 100.0;
        window_.ScaleLayout(scale);
        // A zoom chosen in the menu sizes the window to fit it; a zoom that
        // follows the window's size leaves the window as the user made it.
        if (!fittingWindow_ && !mainWindow_->isMaximized() && !mainWindow_->isFullScreen()) {
            mainWindow_->resize(qCeil(BoardCanvas::kWidth * scale),
                                qCeil(BoardCanvas::kHeight * scale) + window_.ChromeHeight());
        }
        window_.RedrawShownSquares();
        window_.ShowFocusFrame();
        EnableZoomItems();
    } else if (view[ViewOption::HighContrast] != before[ViewOption::HighContrast]) {
        window_.RedrawShownSquares();
    }
}

int32_t ViewMenu::LargestZoom() const {
    if (mainWindow_->isMaximized() || mainWindow_->isFullScreen())
        return ZoomToFit(frame_->width(), frame_->height(), BoardCanvas::kWidth,
                         BoardCanvas::kHeight);
    // A window resized to the zoom must fit the screen's free area with its
    // frame, its menu bar and what lies under the board. Before the window
    // is first shown its frame is not known: a usual one is assumed.
    QSize frame = mainWindow_->frameGeometry().size() - mainWindow_->geometry().size();
    if (frame.isEmpty()) frame = QSize(8, 32);
    const QRect free = mainWindow_->screen()->availableGeometry();
    return ZoomToFit(free.width() - frame.width(),
                     free.height() - frame.height() - window_.ChromeHeight(), BoardCanvas::kWidth,
                     BoardCanvas::kHeight);
}

void ViewMenu::EnableZoomItems() {
    if (zoomIn_ == nullptr) return;  // not made yet
    const int32_t zoom = shown_.zoomPercent;
    const int32_t above = ZoomStepAbove(zoom);
    zoomIn_->setEnabled(above > zoom && above <= LargestZoom());
    zoomOut_->setEnabled(zoom > kZoomSteps[0]);
    actualSize_->setEnabled(zoom > kZoomSteps[0]);
}

void ViewMenu::FitZoomToWindow() {
    // The board grows with the window: the largest step that fits it. At the
    // window's smallest size that is 100 %, the layout's own pixels.
    if (window_.HandlerRunning()) return;
    const int fit =
        ZoomToFit(frame_->width(), frame_->height(), BoardCanvas::kWidth, BoardCanvas::kHeight);
    if (fit == shown_.zoomPercent) return;
    fittingWindow_ = true;
    window_.RunCommand([this, fit] { game_.FollowWindowZoom(fit); });
    fittingWindow_ = false;
}

}  // namespace orvan::ui
