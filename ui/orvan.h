// The main window: the board, the counts, the result text, the thinking bar,
// the navigation buttons, the decorative picture and the main menu. It owns the
// game, routes every event and command to the game's handlers and shows what
// the game draws; it holds no game rule of its own.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/game.h"
#include "commands/ini_file.h"
#include "commands/screen.h"
#include "ui/board_keys.h"
#include "ui/layout_at_zoom.h"
#include "ui/move_animation.h"
#include "ui/record_file_dialog.h"
#include "ui/view_menu.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class ReviewDialog;
class TAboutBox;

namespace orvan::ui {
class BoardCanvas;
class SoundPlayer;
class MoveValuesView;
class CanvasFrame;
}  // namespace orvan::ui

class TForm1 final : public QMainWindow,
                     public orvan::Screen,
                     private orvan::ui::MoveAnimation::Window,
                     private orvan::ui::BoardKeys::Window,
                     private orvan::ui::ViewMenu::Window {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About box shown by the "About" menu item.
    void SetAboutBox(TAboutBox* aboutBox) { aboutBox_ = aboutBox; }
    // Where the settings file lives: "Dudude.ini" in the user's configuration directory.
    static QString SettingsFilePath();

    orvan::Game& game() { return game_; }
    orvan::ui::BoardCanvas* canvas() const override { return canvas_; }

    // Screen.
    void DrawSquare(int column, int row, int image) override;
    void SetCaption(orvan::Control control, std::string_view caption) override;
    void SetVisible(orvan::Control control, bool visible) override;
    void SetEnabled(orvan::Control control, bool enabled) override;
    void SetChecked(orvan::Control control, bool checked) override;
    void SetProgress(int position) override;
    void ShowError(std::string_view message) override;
    void ApplyView(const orvan::ViewOptions& view) override;
    int32_t LargestZoom() const override { return viewMenu_.LargestZoom(); }
    void ShowFocus(int column, int row, bool shown) override {
        keys_.ShowFocus(column, row, shown);
    }
    void PlaySound(orvan::Sound sound) override;

    // Components, named as in the window's design.
    QLabel* Image1;
    QLabel* Label2;
    QLabel* lblhdisc;
    QLabel* Label3;
    QLabel* lblpdisc;
    QLabel* lblover;
    QToolButton* putwhite;
    QToolButton* putblack;
    QToolButton* putnothing;
    QPushButton* white;
    QPushButton* black;
    QPushButton* btnpass;
    QProgressBar* moveprogress;
    QPushButton* startposition;
    QPushButton* Back;
    QPushButton* mforw;
    QPushButton* endposition;
    QPushButton* Hintb;

    QMenu* Game;
    QAction* New_game;
    QAction* Change_side;
    QAction* N1;
    QAction* tback;
    QAction* forw;
    QAction* Showmoves1;
    QAction* Invertdiscs1;
    QAction* Hint1;
    // PASS from the menu or the keyboard: enabled exactly while PASS shows.
    QAction* Pass1;
    QAction* N2;
    QAction* Setupboard;
    QMenu* Level1;
    QActionGroup* levelGroup;
    QAction* Fun11;
    QAction* Fun21;
    QAction* Candidatemaster1;
    QAction* Master1;
    QAction* Gmaster1;
    QAction* Orvan1;
    QAction* About1;

    // Undo move, in the Game menu after Take back.
    QAction* Undo1 = nullptr;
    // Game > Demo (demo.cpp), after the Game menu's View options: the computer
    // plays itself, a move a second, until any press, key or menu command.
    QAction* Demo1 = nullptr;
    bool demoRunning() const;
    // View > Sound's player (sound_player.h).
    orvan::ui::SoundPlayer* soundPlayer() const { return soundPlayer_; }
    // The View menu (view_menu.h), between Level and About, and its zoom items,
    // named as in the window's design.
    QMenu* View1 = nullptr;
    QAction* ZoomIn1 = nullptr;
    QAction* ZoomOut1 = nullptr;
    QAction* ActualSize1 = nullptr;
    // An option's item: one per row of kViewOptions, in its order.
    QAction* viewItem(orvan::ViewOption option) const { return viewMenu_.item(option); }
    // The options and the zoom as the window shows them.
    const orvan::ViewOptions& viewShown() const { return viewMenu_.shown(); }
    // A move is being animated, or the computer waits for it to end.
    bool animating() const { return animation_.animating(); }
    // Sees every announcement made to screen readers (a QAccessible::Event
    // on `source`), whether or not one is listening.
    std::function<void(QObject* source, int type)> onAnnounce;

    // The status bar's line (status_line.cpp), under the window while View ›
    // Status bar is on.
    QLabel* lblstatus = nullptr;

    // Game records (game_records.cpp): the six items after the third divider.
    QAction* N3;
    QAction* OpenGame1;
    QAction* SaveGame1;
    QAction* CopyGame1;  // GGF
    QAction* CopyTranscript1;
    QAction* CopyPgn1;
    QAction* PasteGame1;
    // The Game menu's last item, after a divider of its own: closes the window.
    QAction* N4;
    QAction* Quit1;
    // Opens a record file (GGF, PGN, a transcript, a position, a WTHOR
    // database with the names files beside it), or writes the game to one (a
    // transcript when the name ends in .txt, PGN when in .pgn, and the game
    // started from the standard position; else GGF); a failure is shown in a
    // message box and returns false.
    bool OpenGameFile(const QString& path);
    bool SaveGameFile(const QString& path);

    // Game > Review game... (review_menu.cpp), after Hint, and the review
    // panel while it is open; View > Move values (move_values_view.h).
    QAction* Review1;
    ReviewDialog* reviewDialog() const;
    orvan::ui::MoveValuesView* moveValues() const { return moveValues_.get(); }
    // The board image last drawn on a cell (-1: none).
    int shownImage(int cell) const { return shownImage_[static_cast<size_t>(cell)]; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Handler = void (orvan::Game::*)();

    void CreateControls();
    void CreateMenu();
    void SetToolTips();
    void ApplyStartStates();
    // Runs a game handler: errors it raises are shown once it has returned.
    void Run(const std::function<void()>& handler);
    void RunHandler(Handler handler) {
        Run([this, handler] { (game_.*handler)(); });
    }
    QAction* AddCommand(QMenu* menu, const QString& caption, Handler handler,
                        const QKeySequence& shortcut = {});
    QAction* AddCommand(QMenu* menu, const QString& caption, std::function<void()> command,
                        const QKeySequence& shortcut = {}) override;
    // The game shows, enables and ticks the item through its control.
    QAction* Bind(orvan::Control control, QAction* action) override;
    void ShowPendingErrors();
    void CreateRecordMenu();
    void CreateQuitItem();
    // What the View menu asks of the window besides the items, the handler
    // and the chrome's height. The zoom: every control of the client area
    // scaled from its place and font at 100 %, the picture drawn from its
    // larger drawing.
    void ScaleLayout(qreal scale) override;
    // Draws every square again as last drawn: after a new scale or style,
    // without running a game handler, so dots, marks and the hint stay.
    void RedrawShownSquares() override;
    void ShowFocusFrame() override { keys_.ShowFocusFrame(); }
    // Keyboard play and screen readers (keyboard_play.cpp).
    void SetUpKeyboardAndScreenReaders();
    void NameLabelsForScreenReaders();
    void AnnounceChange(orvan::Control control);
    void Announce(QObject* source, int type);
    // Animate moves (ui/move_animation.h). `press` is the person's press or
    // key; the computer answers once the person's move has been shown.
    void PlayPersonsMove(const std::function<bool()>& press) { animation_.PlayPersonsMove(press); }
    void StartAnimation() { animation_.Start(); }
    // A press, a key or PASS that comes while a move is animated, or while the
    // computer's answer is still to come, only finishes the animation: the
    // person sees the final position before anything else is played (true).
    bool InputSpentOnAnimation() override { return animation_.InputSpent(); }
    void FinishAnimation() { animation_.Finish(); }
    void PassClicked();
    // What the animation asks of the window (and the View menu: whether a
    // handler runs, and running a command as one).
    bool AnimatesMoves() const override;
    bool HandlerRunning() const override { return running_ > 0; }
    bool Painting() const override;
    int ShownImage(int cell) const override { return shownImage_[static_cast<size_t>(cell)]; }
    void SetShownImage(int cell, int image) override {
        shownImage_[static_cast<size_t>(cell)] = image;
    }
    void DrawTurning(int column, int row, int from, int to, double progress) override;
    void RedrawSquare(int column, int row) override;
    void ShowCaption(orvan::Control control, std::string_view caption) override {
        SetCaption(control, caption);
    }
    void RunCommand(const std::function<void()>& command) override { Run(command); }
    void ComputerMove() override { game_.ComputerMove(); }
    // What the board's keys ask of the window.
    void PlayKey(orvan::BoardKey key) override {
        Run([this, key] { PlayPersonsMove([this, key] { return game_.KeyPress(key); }); });
    }
    bool FocusShown() const override { return game_.focus().shown; }
    // The status bar and Pass automatically (status_line.cpp).
    void CreateStatusLine();
    void ApplyStatusBar();
    void ShowStatusLine(const QString& text);
    void ShowThinking();
    // After every handler: the status line and the automatic pass's timer.
    void AfterHandler();
    // The window's height beside the client area: the menu bar, the status bar.
    int ChromeHeight() const override;
    // Opens a record's text, asking which game when it holds several; a
    // WTHOR database's numbers are named from `names`.
    bool OpenRecordText(std::string_view text, const orvan::WthorNames& names = {});
    void ShowRecordError(const QString& message);
    void about();
    // Demo (demo.cpp).
    void StartDemo();
    void DemoTick();
    // Input that comes while the demo runs stops it and does nothing more (true).
    bool StopDemoForInput();
    // A caption before a count changed: the count moves along when it must.
    void PlaceCountAfter(QLabel* caption, QLabel* count, int countLeft);
    // The window's activation handler; runs once per activation.
    void Activated();
    const QImage& PieceImage(int index);

    orvan::IniFile settings_;
    orvan::Game game_;
    TAboutBox* aboutBox_ = nullptr;
    orvan::ui::BoardCanvas* canvas_ = nullptr;
    orvan::ui::CanvasFrame* frame_ = nullptr;  // the canvas, centred in the client area
    std::array<QWidget*, orvan::kControlCount> widgets_{};
    std::array<QAction*, orvan::kControlCount> actions_{};
    std::array<bool, orvan::kControlCount> ticks_{};
    std::vector<std::string> pendingErrors_;
    orvan::ui::RecordFileDialog recordDialog_;  // Open game's and Save game's
    int running_ = 0;                           // game handlers in progress
    // A press into the inactive window ran the activation handler ahead of the
    // activation itself, which is then not handled again.
    bool activationHandled_ = false;
    bool deactivated_ = false;  // the window was deactivated while the About box showed
    qreal imagesDpr_ = 0;
    std::array<QImage, 6> pieces_;
    bool imagesContrast_ = false;
    orvan::ui::ViewMenu viewMenu_{*this, this, game_};  // the options as shown, and the zoom
    orvan::ui::LayoutAtZoom layout_;  // the controls' places at 100 %, for the zoom
    // The board image last drawn on each cell (-1: none), and the last-move mark.
    std::array<int, 100> shownImage_{};
    std::array<bool, 100> shownMark_{};
    orvan::ui::BoardKeys keys_{*this, this};  // keyboard play and the focus frame
    orvan::ui::MoveAnimation animation_{*this};
    QTimer* automaticPass_ = nullptr;  // Pass automatically's second
    QTimer* demoTimer_ = nullptr;      // the demo's second between moves
    bool handOverTold_ = false;        // the computer's new side was announced
    orvan::ui::SoundPlayer* soundPlayer_ = nullptr;
    void CreateReviewItem();
    void OpenReview();
    QPointer<ReviewDialog> reviewDialog_;
    // Last, so that its thread stops before anything it reads goes.
    std::unique_ptr<orvan::ui::MoveValuesView> moveValues_;
};
