// The View menu: an item for each row of kViewOptions (a row of the Game menu
// goes in the Game menu), Zoom in, Zoom out and Actual size, and the window
// sized to the zoom. The game keeps and stores the options; the menu keeps
// them as the window shows them, and whether the zoom follows the window's
// size or was chosen in the menu.
#pragma once

#include <QKeySequence>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "commands/screen.h"
#include "commands/view_options.h"

class QAction;
class QMainWindow;
class QMenu;

namespace orvan {
class Game;
}

namespace orvan::ui {

class CanvasFrame;

class ViewMenu {
public:
    // What the menu asks of the main window.
    class Window {
    public:
        virtual ~Window() = default;
        // An item of `menu` whose command runs as a game handler, as every
        // item of the window's menus does.
        virtual QAction* AddCommand(QMenu* menu, const QString& caption,
                                    std::function<void()> command,
                                    const QKeySequence& shortcut) = 0;
        // The game shows, enables and ticks the item through its control.
        virtual QAction* Bind(Control control, QAction* action) = 0;
        // A game handler runs (Run), and runs a command as one.
        virtual bool HandlerRunning() const = 0;
        virtual void RunCommand(const std::function<void()>& command) = 0;
        // Every control of the client area at `scale`, from its place at 100 %.
        virtual void ScaleLayout(qreal scale) = 0;
        // Draws every square again as last drawn, so dots, marks and the hint stay.
        virtual void RedrawShownSquares() = 0;
        // Draws the keyboard's focus frame again, after a new scale.
        virtual void ShowFocusFrame() = 0;
        // The window's height beside the client area: the menu bar, the status bar.
        virtual int ChromeHeight() const = 0;
    };

    ViewMenu(Window& window, QMainWindow* mainWindow, Game& game)
        : window_(window), mainWindow_(mainWindow), game_(game) {}

    // Makes the View menu in the menu bar before `before`, and the Game menu's
    // options in `gameMenu` before `gameItem`; the zoom follows the size of
    // `frame`, the client area, from then on.
    void Create(QMenu* gameMenu, QAction* gameItem, QAction* before, CanvasFrame* frame);
    // A change of the options or the zoom, as the game made it.
    void Apply(const ViewOptions& view);
    // The largest zoom step at which the window fits the screen's free area,
    // or, maximized or full screen, its client area.
    int32_t LargestZoom() const;
    // Zoom in up to the largest step that fits, out and Actual size above 100 %.
    void EnableZoomItems();

    const ViewOptions& shown() const { return shown_; }
    QMenu* menu() const { return menu_; }
    QAction* item(ViewOption option) const { return items_[static_cast<size_t>(option)]; }
    QAction* zoomIn() const { return zoomIn_; }
    QAction* zoomOut() const { return zoomOut_; }
    QAction* actualSize() const { return actualSize_; }

private:
    void FitZoomToWindow();

    Window& window_;
    QMainWindow* mainWindow_;
    Game& game_;
    CanvasFrame* frame_ = nullptr;
    QMenu* menu_ = nullptr;
    std::array<QAction*, kViewOptionCount> items_{};
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    ViewOptions shown_;           // as the window applies it
    bool fittingWindow_ = false;  // the zoom follows a resize of the window
};

}  // namespace orvan::ui
