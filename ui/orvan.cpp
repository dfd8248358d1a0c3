#include "ui/orvan.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <exception>

#include "commands/board_geometry.h"
#include "commands/levels.h"
#include "ui/application_info.h"
#include "ui/board_canvas.h"
#include "ui/board_images.h"
#include "ui/canvas_frame.h"
#include "ui/fonts.h"
#include "ui/menu_style.h"
#include "ui/mnemonics.h"
#include "ui/move_values_view.h"
#include "ui/sound_player.h"
#include "ui/translation.h"
#include "ui/unit1.h"

using orvan::Control;
using orvan::ui::PixelFont;
namespace fonts = orvan::ui;

namespace {

// The array position for a control. The marker Control{-1} must be filtered out first, since -1
// would address memory before the array.
constexpr int Index(Control c) { return static_cast<int>(c); }

// Sets fixed colours on one widget, so that its text stays black whatever the desktop's palette
// is.
void PaintBlackOnWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

// A caption longer than its button, as in some languages, widens the button
// about its centre, so that no text is cut.
void WidenToText(QPushButton* button) {
    const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + margin;
    if (needed <= button->width()) return;
    QRect g = button->geometry();
    g.moveLeft(g.left() - (needed - g.width()) / 2);
    g.setWidth(needed);
    button->setGeometry(g);
}

// Renders the glyph at single and double density, so that QIcon has a suitable pixmap for either
// kind of screen.
QIcon GlyphIcon(int kind) {
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(orvan::ui::SetupGlyph(kind, dpr)));
    return icon;
}

}  // namespace

// Only builds the path and creates nothing. It is static and uses no member, so the constructor
// can call it while its members are still being initialised.
QString TForm1::SettingsFilePath() {
    const QString directory =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/orvan");
    return directory + QStringLiteral("/Dudude.ini");
}

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      settings_(std::filesystem::path(SettingsFilePath().toStdString())),
      game_(*this, settings_) {
    shownImage_.fill(-1);
    fonts::InstallFontSubstitutes();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(orvan::ui::WindowCaption());
    // The installed icon theme's sizes when there are, the built-in 32 x 32 otherwise.
    setWindowIcon(QIcon::fromTheme(QString::fromLatin1(orvan::ui::kApplicationId),
                                   QIcon(QStringLiteral(":/images/orvan_icon.png"))));

    canvas_ = new orvan::ui::BoardCanvas(this);
    canvas_->setFont(PixelFont(fonts::kMsSansSerif, 13, true));
    frame_ = new orvan::ui::CanvasFrame(this);
    frame_->Hold(canvas_);
    setCentralWidget(frame_);
    CreateControls();
    CreateMenu();
    CreateRecordMenu();
    CreateQuitItem();
    viewMenu_.Create(Game, Demo1, About1, frame_);
    View1 = viewMenu_.menu();
    ZoomIn1 = viewMenu_.zoomIn();
    ZoomOut1 = viewMenu_.zoomOut();
    ActualSize1 = viewMenu_.actualSize();
    SetUpKeyboardAndScreenReaders();
    CreateReviewItem();
    CreateStatusLine();
    orvan::ui::GiveMnemonics(menuBar());
    SetToolTips();
    ApplyStartStates();

    canvas_->onPaint = [this] { RunHandler(&orvan::Game::Bupdate); };
    canvas_->mayRunPaintHandler = [this] { return running_ == 0; };
    canvas_->onPress = [this](int x, int y) {
        if (InputSpentOnAnimation()) return;
        Run([this, x, y] { PlayPersonsMove([this, x, y] { return game_.PressBoard(x, y); }); });
    };

    // The client area below the menu bar holds the fixed 629 x 409 pixel layout
    // of the controls and the board; the frame stays resizable but never cuts
    // the layout off.
    frame_->setMinimumSize(orvan::ui::BoardCanvas::kWidth, orvan::ui::BoardCanvas::kHeight);
    resize(orvan::ui::BoardCanvas::kWidth,
           orvan::ui::BoardCanvas::kHeight + menuBar()->sizeHint().height());
    move(1, 0);

    moveValues_ = std::make_unique<orvan::ui::MoveValuesView>(*this);
    // The settings file's directory may not exist yet; a failure here shows up
    // as a failed write of the file.
    QDir().mkpath(QFileInfo(SettingsFilePath()).absolutePath());
    RunHandler(&orvan::Game::StartUp);
    qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;  // the move values' thread stops first

void TForm1::CreateControls() {
    using orvan::ui::BoardCanvas;
    const auto place = [this](QWidget* w, Control id, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        // Presses on a control stay with it and never reach the board.
        w->setAttribute(Qt::WA_NoMousePropagation);
        if (id != Control{-1}) widgets_[Index(id)] = w;
    };
    const auto label = [&](const QString& text, Control id, int x, int y, const QFont& font) {
        auto* l = new QLabel(text, canvas_);
        l->setTextFormat(Qt::PlainText);
        l->setFont(font);
        PaintBlackOnWhite(l);
        l->move(x, y);
        l->adjustSize();
        l->setAttribute(Qt::WA_NoMousePropagation);
        if (id != Control{-1}) widgets_[Index(id)] = l;
        return l;
    };
    const auto button = [&](const QString& text, Control id, int x, int y, int w, int h,
                            const QFont& font, Handler handler) {
        auto* b = new QPushButton(text, canvas_);
        b->setFont(font);
        b->setAutoDefault(false);
        place(b, id, x, y, w, h);
        WidenToText(b);
        connect(b, &QPushButton::clicked, this, [this, handler] { RunHandler(handler); });
        return b;
    };
    // The brush buttons form one exclusive group, so the pressed one shows
    // the brush in hand; the empty brush is the game's first.
    auto* brushes = new QButtonGroup(this);
    const auto speedButton = [&](int kind, Control id, int y, Handler handler) {
        auto* b = new QToolButton(canvas_);
        b->setIcon(GlyphIcon(kind));
        b->setIconSize(QSize(orvan::ui::kGlyphSize, orvan::ui::kGlyphSize));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCheckable(true);
        brushes->addButton(b);
        place(b, id, 32, y, 49, 49);
        connect(b, &QToolButton::clicked, this, [this, handler] { RunHandler(handler); });
        return b;
    };
    const Control none{-1};

    // The picture is 233 x 410; the control's 409 rows cut off its bottom row.
    Image1 = new QLabel(canvas_);
    Image1->setPixmap(QIcon(QStringLiteral(":/images/decor.png")).pixmap(QSize(233, 410)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Image1, none, 0, 0, 233, 409);

    const QFont smallItalic = PixelFont(fonts::kMsSansSerif, 11, false, true);
    const QFont countFont = PixelFont(fonts::kArial, 11, false, true);
    Label2 =
        label(orvan::ui::GameText(orvan::kComputerLabel), Control::Label2, 256, 0, smallItalic);
    lblhdisc = label(QString(), Control::lblhdisc, 296, 0, countFont);
    Label3 = label(orvan::ui::GameText(orvan::kPersonLabel), Control::Label3, 336, 0, smallItalic);
    lblpdisc = label(QString(), Control::lblpdisc, 368, 0, countFont);
    lblover = label(QString(), Control::lblover, 464, 0, PixelFont(fonts::kMsSansSerif, 11, true));
    // A caption wider than its place, as in some languages, moves its count along.
    for (const auto& [caption, count] : {std::pair{Label2, lblhdisc}, std::pair{Label3, lblpdisc}})
        count->move(std::max(count->x(), caption->x() + caption->width() + 4), count->y());

    putwhite = speedButton(1, Control::putwhite, 16, &orvan::Game::putwhiteClick);
    putblack = speedButton(2, Control::putblack, 72, &orvan::Game::putblackClick);
    putnothing = speedButton(0, Control::putnothing, 128, &orvan::Game::putnothingClick);
    putnothing->setChecked(true);

    const QFont setupFont = PixelFont(fonts::kMsSansSerif, 13, false, true);
    white = button(tr("White's move"), Control::white, 112, 48, 97, 41, setupFont,
                   &orvan::Game::whiteClick);
    black = button(tr("Black's move"), Control::black, 112, 112, 97, 41, setupFont,
                   &orvan::Game::blackClick);
    btnpass = button(tr("PASS"), Control::btnpass, 128, 184, 57, 33,
                     PixelFont(fonts::kSystem, 13, true, true), &orvan::Game::passmove);
    disconnect(btnpass, &QPushButton::clicked, this, nullptr);
    connect(btnpass, &QPushButton::clicked, this, &TForm1::PassClicked);

    moveprogress = new QProgressBar(canvas_);
    moveprogress->setRange(0, 100);
    moveprogress->setValue(0);
    moveprogress->setTextVisible(false);
    place(moveprogress, none, 232, 401, 65, 8);

    const QFont arial = PixelFont(fonts::kArial, 13);
    const QFont plain = PixelFont(fonts::kMsSansSerif, 13);
    startposition = button(QStringLiteral("|<"), none, -8, 392, 57, 17, arial,
                           &orvan::Game::startpositionClick);
    Back = button(QStringLiteral("<"), none, 48, 392, 49, 17, plain, &orvan::Game::takeback);
    mforw = button(QStringLiteral(">"), none, 96, 392, 49, 17, plain, &orvan::Game::forward);
    endposition =
        button(QStringLiteral(">|"), none, 144, 392, 49, 17, arial, &orvan::Game::endpositionClick);
    Hintb =
        button(QStringLiteral("?"), Control::Hintb, 192, 392, 41, 17, plain, &orvan::Game::hinton);
}

void TForm1::ScaleLayout(qreal scale) {
    layout_.NoteFirstLayout(canvas_);
    canvas_->SetScale(scale);
    frame_->PlaceCanvas();
    layout_.Scale(scale, Image1);
    const auto scaled = [scale](int v) { return qRound(v * scale); };
    // The picture from its larger drawing, at the screen's density.
    const qreal dpr = devicePixelRatioF();
    QPixmap decor = QPixmap(QStringLiteral(":/images/decor@2x.png"))
                        .scaled(QSize(scaled(233), scaled(410)) * dpr, Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    decor.setDevicePixelRatio(dpr);
    Image1->setPixmap(
        scale == 1.0 ? QIcon(QStringLiteral(":/images/decor.png")).pixmap(QSize(233, 410)) : decor);
    for (QToolButton* b : {putwhite, putblack, putnothing})
        b->setIconSize(QSize(scaled(orvan::ui::kGlyphSize), scaled(orvan::ui::kGlyphSize)));
}

QAction* TForm1::AddCommand(QMenu* menu, const QString& caption, Handler handler,
                            const QKeySequence& shortcut) {
    return AddCommand(
        menu, caption, [this, handler] { (game_.*handler)(); }, shortcut);
}

QAction* TForm1::AddCommand(QMenu* menu, const QString& caption, std::function<void()> command,
                            const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        // A ticked item changes its tick only through the game: undo the
        // toggle the menu made on its own.
        for (int i = 0; i < orvan::kControlCount; ++i)
            if (actions_[i] != nullptr && actions_[i]->isCheckable() &&
                actions_[i]->isChecked() != ticks_[i])
                actions_[i]->setChecked(ticks_[i]);
        if (StopDemoForInput()) return;
        Run(command);
    });
    return action;
}

void TForm1::CreateMenu() {
    Game = menuBar()->addMenu(tr("Game"));
    New_game =
        AddCommand(Game, tr("New game"), &orvan::Game::newgame, QKeySequence(Qt::CTRL | Qt::Key_N));
    Change_side =
        Bind(Control::Change_side, AddCommand(Game, tr("Switch colors"), &orvan::Game::chmove,
                                              QKeySequence(Qt::CTRL | Qt::Key_S)));
    N1 = Game->addSeparator();
    tback = AddCommand(Game, tr("Take back"), &orvan::Game::takeback, QKeySequence(Qt::Key_Delete));
    Undo1 = AddCommand(Game, tr("Undo move"), &orvan::Game::undomove,
                       QKeySequence(Qt::CTRL | Qt::Key_Z));
    forw = AddCommand(Game, tr("Forward"), &orvan::Game::forward, QKeySequence(Qt::Key_Insert));
    Showmoves1 =
        Bind(Control::Showmoves1, AddCommand(Game, tr("Show moves"), &orvan::Game::showmoves,
                                             QKeySequence(Qt::CTRL | Qt::Key_M)));
    Invertdiscs1 =
        Bind(Control::Invertdiscs1, AddCommand(Game, tr("Invert discs"), &orvan::Game::invert,
                                               QKeySequence(Qt::CTRL | Qt::Key_D)));
    Hint1 = Bind(Control::Hint1, AddCommand(Game, tr("Hint"), &orvan::Game::hinton,
                                            QKeySequence(Qt::CTRL | Qt::Key_H)));
    Pass1 = Game->addAction(tr("Pass"));
    Pass1->setShortcut(QKeySequence(Qt::Key_P));
    Pass1->setEnabled(false);
    connect(Pass1, &QAction::triggered, this, &TForm1::PassClicked);
    // The View menu puts the Game menu's options before Demo.
    Demo1 = AddCommand(Game, tr("Demo"), [this] { StartDemo(); });
    N2 = Game->addSeparator();
    Setupboard = Bind(Control::Setupboard,
                      AddCommand(Game, tr("Setup Board"), &orvan::Game::SetupboardClick));

    Level1 = menuBar()->addMenu(tr("Level"));
    levelGroup = new QActionGroup(this);
    levelGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // One item per row of the level table, its caption blanks included; the
    // game ticks it through its row's control, and the named members below
    // are only for tests that name an item.
    for (const orvan::Level& row : orvan::kLevels) {
        const QKeySequence key =
            row.functionKey != 0 ? QKeySequence(Qt::Key_F1 + row.functionKey - 1) : QKeySequence();
        QAction* action = AddCommand(Level1, orvan::ui::GameText(row.caption), row.handler, key);
        action->setCheckable(true);
        levelGroup->addAction(action);
        Bind(row.menuItem, action);
    }
    Fun11 = actions_[Index(Control::Fun11)];
    Fun21 = actions_[Index(Control::Fun21)];
    Candidatemaster1 = actions_[Index(Control::Candidatemaster1)];
    Master1 = actions_[Index(Control::Master1)];
    Gmaster1 = actions_[Index(Control::Gmaster1)];
    Orvan1 = actions_[Index(Control::Orvan1)];

    About1 = menuBar()->addAction(tr("About"));
    connect(About1, &QAction::triggered, this, &TForm1::about);

    for (QAction* tickable : {Showmoves1, Invertdiscs1, Setupboard}) tickable->setCheckable(true);
    auto* menuStyle = new orvan::ui::TickOnlyMenuStyle();
    menuStyle->setParent(this);
    Game->setStyle(menuStyle);
}

QAction* TForm1::Bind(Control control, QAction* action) {
    actions_[Index(control)] = action;
    return action;
}

void TForm1::CreateQuitItem() {
    N4 = Game->addSeparator();
    Quit1 = Game->addAction(tr("Quit"));
    Quit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Quit1, &QAction::triggered, this, &QWidget::close);
}

void TForm1::SetToolTips() {
    const auto withKey = [](const char* phrase, const QAction* item) {
        return QStringLiteral("%1 (%2)").arg(tr(phrase),
                                             item->shortcut().toString(QKeySequence::NativeText));
    };
    startposition->setToolTip(tr("Back to the first move"));
    Back->setToolTip(withKey(QT_TR_NOOP("Take back one move"), tback));
    mforw->setToolTip(withKey(QT_TR_NOOP("Forward one move"), forw));
    endposition->setToolTip(tr("Forward to the last move"));
    Hintb->setToolTip(withKey(QT_TR_NOOP("Show a hint"), Hint1));
    btnpass->setToolTip(tr("Pass: you have no move"));
    putwhite->setToolTip(tr("Put white discs"));
    putblack->setToolTip(tr("Put black discs"));
    putnothing->setToolTip(tr("Clear squares"));
}

// Visits each number from 0 to kControlCount - 1, so the Control values that name real controls
// must lie in that range without gaps.
void TForm1::ApplyStartStates() {
    for (int i = 0; i < orvan::kControlCount; ++i) {
        const auto id = static_cast<Control>(i);
        const orvan::ControlStart start = orvan::InitialControlState(id);
        // Only labels take a caption; a button keeps the text it got in CreateControls. An empty
        // caption is still applied where a widget exists.
        if (!start.caption.empty() || widgets_[i] != nullptr) SetCaption(id, start.caption);
        SetVisible(id, start.visible);
        SetEnabled(id, start.enabled);
        SetChecked(id, start.checked);
    }
}

void TForm1::Run(const std::function<void()>& handler) {
    // Any input or command first finishes a move being animated, and stops
    // the move values' thread.
    if (running_ == 0) {
        FinishAnimation();
        if (moveValues_) moveValues_->Pause();
    }
    ++running_;
    try {
        handler();
    } catch (const std::exception& error) {
        pendingErrors_.emplace_back(error.what());
    } catch (...) {
        pendingErrors_.emplace_back("Unknown error");
    }
    --running_;
    if (running_ > 0) return;
    ShowPendingErrors();
    viewMenu_.EnableZoomItems();
    // Undo move is enabled exactly where it would show another position.
    if (Undo1 != nullptr) Undo1->setEnabled(game_.CanUndoMove());
    if (lblstatus != nullptr) AfterHandler();
    canvas_->RunDeferredPaint();
    StartAnimation();
    if (moveValues_) moveValues_->Resume();
}

void TForm1::ShowPendingErrors() {
    // Shown after the handler, so that no other event runs inside a handler.
    while (!pendingErrors_.empty()) {
        const std::string message = pendingErrors_.front();
        pendingErrors_.erase(pendingErrors_.begin());
        QMessageBox::critical(this, QStringLiteral("Orvan"), orvan::ui::GameText(message));
    }
}

void TForm1::about() {
    if (StopDemoForInput()) return;
    FinishAnimation();
    if (aboutBox_ == nullptr) return;
    deactivated_ = false;
    aboutBox_->ShowModal(this);
    // The box hands the focus back to the main window, which is activated
    // again. A window manager may have left the main window active all along,
    // or leave the focus with no window once the box is gone.
    if (deactivated_)
        activateWindow();
    else if (isActiveWindow())
        Activated();
}

void TForm1::Activated() { RunHandler(&orvan::Game::Activated); }

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && viewShown()[orvan::ViewOption::HighContrast]) {
        imagesDpr_ = 0;  // the high-contrast board follows the desktop's palette
        RedrawShownSquares();
    }
    if (event->type() == QEvent::WindowStateChange) viewMenu_.EnableZoomItems();
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        deactivated_ = true;
        activationHandled_ = false;
        return;
    }
    if (activationHandled_) {
        activationHandled_ = false;
        return;
    }
    Activated();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    keys_.NoteFocusChange(watched, event);
    // Any press or key in the window stops the demo, and only stops it; a
    // menu's items stop it when chosen.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this && StopDemoForInput()) return true;
    }
    if (event->type() == QEvent::KeyPress &&
        keys_.HandleKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    // The window manager activates a window only after the press that brought
    // it forward has been delivered. The game expects the activation first:
    // otherwise the hint of the computer's reply to that press would appear
    // unasked.
    if (event->type() == QEvent::MouseButtonPress && !isActiveWindow() && !activationHandled_) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) {
            activationHandled_ = true;
            Activated();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

const QImage& TForm1::PieceImage(int index) {
    // Made at the density of the zoomed picture, so they are copied pixel for pixel.
    const qreal dpr = canvas_->devicePixelRatioF() * canvas_->scale();
    const bool contrast = viewShown()[orvan::ViewOption::HighContrast];
    if (!qFuzzyCompare(imagesDpr_, dpr) || imagesContrast_ != contrast) {
        for (int i = 0; i < static_cast<int>(pieces_.size()); ++i)
            pieces_[i] = orvan::ui::BoardImage(i, dpr, contrast);
        imagesDpr_ = dpr;
        imagesContrast_ = contrast;
    }
    return pieces_[index];
}

void TForm1::DrawSquare(int column, int row, int image) {
    if (image < 0 || image >= static_cast<int>(pieces_.size())) return;
    if (animation_.NoteFlip(column, row, image)) return;
    // A paint's drawing outside its area changes nothing shown. The middle of
    // a square is where the dot and the hint marker are.
    const QRect middle(orvan::SquareLeft(column) + 17, orvan::SquareTop(row) + 17, 16, 16);
    if (orvan::OnBoard(column, row) && canvas_->Reaches(middle)) {
        const int cell = orvan::CellOf(column, row);
        if (image == orvan::kImageLastMove) {
            shownMark_[cell] = true;
        } else {
            shownImage_[cell] = image;
            shownMark_[cell] = false;
        }
    }
    canvas_->DrawImage(orvan::SquareLeft(column), orvan::SquareTop(row), PieceImage(image));
}

void TForm1::PassClicked() {
    if (StopDemoForInput() || InputSpentOnAnimation()) return;
    RunHandler(&orvan::Game::passmove);
}

bool TForm1::AnimatesMoves() const {
    return viewShown()[orvan::ViewOption::AnimateMoves] && game_.state().setupMode != 1;
}

bool TForm1::Painting() const { return canvas_->painting(); }

void TForm1::DrawTurning(int column, int row, int from, int to, double progress) {
    canvas_->DrawImage(orvan::SquareLeft(column), orvan::SquareTop(row),
                       orvan::ui::FlipFrame(PieceImage(orvan::kImageEmpty), PieceImage(from),
                                            PieceImage(to), progress));
}

void TForm1::RedrawSquare(int column, int row) {
    const int cell = orvan::CellOf(column, row);
    DrawSquare(column, row, shownImage_[cell]);
    if (shownMark_[cell]) DrawSquare(column, row, orvan::kImageLastMove);
}

void TForm1::RedrawShownSquares() {
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int cell = orvan::CellOf(column, row);
            const bool mark = shownMark_[cell];
            if (shownImage_[cell] >= 0) DrawSquare(column, row, shownImage_[cell]);
            if (mark) DrawSquare(column, row, orvan::kImageLastMove);
        }
    }
}

void TForm1::SetCaption(Control control, std::string_view caption) {
    auto* label = qobject_cast<QLabel*>(widgets_[Index(control)]);
    if (label == nullptr || animation_.HoldCount(control, caption)) return;
    const QString text = orvan::ui::GameText(caption);
    if (label->text() == text) return;
    label->setText(text);
    label->adjustSize();  // labels size themselves to their text
    if (control == Control::Label2) PlaceCountAfter(Label2, lblhdisc, 296);
    if (control == Control::Label3) PlaceCountAfter(Label3, lblpdisc, 368);
    AnnounceChange(control);
    // Counts and results show at once, like the board, unless the window is painting.
    if (!canvas_->painting() && label->isVisible()) label->repaint();
}

void TForm1::SetVisible(Control control, bool visible) {
    if (QWidget* w = widgets_[Index(control)]) w->setVisible(visible);
    if (control == Control::btnpass) Pass1->setEnabled(visible);
    if (QAction* a = actions_[Index(control)]) a->setVisible(visible);
    if (visible) AnnounceChange(control);
}

void TForm1::SetEnabled(Control control, bool enabled) {
    if (QWidget* w = widgets_[Index(control)]) w->setEnabled(enabled);
    if (QAction* a = actions_[Index(control)]) a->setEnabled(enabled);
}

void TForm1::SetChecked(Control control, bool checked) {
    // Recorded even when there is no checkable action, because AddCommand takes this array as the
    // true state when it undoes Qt's own toggling.
    ticks_[Index(control)] = checked;
    if (QAction* a = actions_[Index(control)]; a != nullptr && a->isCheckable())
        a->setChecked(checked);
}

void TForm1::SetProgress(int position) {
    moveprogress->setValue(std::clamp(position, 0, 100));
    if (position > 0) ShowThinking();
    // The computer thinks on this thread: show the bar's progress now.
    if (moveprogress->isVisible()) moveprogress->repaint();
}

// Copies the text into the queue, so the caller's buffer need not outlive the call. The box
// appears when the outermost Run ends.
void TForm1::ShowError(std::string_view message) { pendingErrors_.emplace_back(message); }

void TForm1::ApplyView(const orvan::ViewOptions& view) {
    viewMenu_.Apply(view);
    if (lblstatus != nullptr) ApplyStatusBar();
}

void TForm1::PlaceCountAfter(QLabel* caption, QLabel* count, int countLeft) {
    // In layout pixels, as the zoom keeps its places.
    const qreal scale = canvas_->scale();
    const int right = qRound((caption->x() + caption->width()) / scale) + 4;
    const int left = std::max(countLeft, right);
    count->move(qRound(left * scale), count->y());
    layout_.MoveLeft(count, left);
}

void TForm1::PlaySound(orvan::Sound sound) {
    if (soundPlayer_ == nullptr) soundPlayer_ = new orvan::ui::SoundPlayer(this);
    soundPlayer_->Play(sound);
}
