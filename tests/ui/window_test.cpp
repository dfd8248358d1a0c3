// The window on the offscreen platform: layout, menu, events routed to the
// game, immediate drawing and paints, board setup, the About box and the
// settings file. Every test starts a fresh window with its settings in a
// temporary configuration directory.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "commands/board_geometry.h"
#include "game/game_state.h"
#include "tests/ui/window_fixture.h"
#include "ui/about_widgets.h"
#include "ui/board_canvas.h"
#include "ui/board_images.h"
#include "ui/menu_style.h"
#include "ui/mnemonics.h"
#include "ui/orvan.h"
#include "ui/unit1.h"

namespace {

// Client-area corner of a board square.
QPoint SquareCorner(int cell) {
    // A cell is written as 10 * column + row, so 34 is column 3, row 4: the division gives the 3,
    // the remainder the 4. The corner is in layout pixels and matches the canvas only at scale 1.
    return {orvan::SquareLeft(cell / 10), orvan::SquareTop(cell % 10)};
}

// Stands in for the mail program, so that pressing the link in the About box leaves a list to
// check instead of starting something on the desktop. It must be a QObject, because
// QDesktopServices delivers the link by calling a slot.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot through the string "open" passed to setUrlHandler().
    // Renaming it here alone would still compile, but no link would arrive.
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

// Qt Test runs the private slots below one after another, each between init() and cleanup().
// Helpers therefore stay in the plain private section, where they are not taken for tests. QObject
// has to remain the first base, as moc requires.
class WindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // Owned here; the window is handed the bare pointer. The box has to exist as long as the About
    // item can be triggered, which is why cleanup() and Open() are the places that replace or drop
    // it.
    std::unique_ptr<TAboutBox> about_;

    // The window with its About box.
    void Open() {
        // The base name is spelled out because this Open() hides the fixture's. The lambda runs
        // after the window is built and before it is shown, so the box is in place before the
        // first activation or menu choice.
        WindowFixture::Open([this](TForm1& form) {
            about_ = std::make_unique<TAboutBox>();
            form.SetAboutBox(about_.get());
        });
    }

    // A press as the platform delivers it: to the window, at a client point.
    void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
        // The press goes to the native window and Qt then picks the widget under the point, so a
        // control lying over the canvas receives it. Sending it to the canvas directly would skip
        // that choice, which pressesMapToSquaresAndOnlyFromTheUncoveredArea depends on. The
        // mapping adds the canvas's offset in the window.
        const QPoint inWindow = canvas()->mapTo(form_.get(), client);
        QTest::mouseClick(form_->windowHandle(), button, {}, inWindow);
    }

    // What the screen shows at a client pixel. (At other densities than 1 the
    // offscreen screen grabs the wrong area: read the client-area picture.)
    QColor Shown(QPoint client) {
        const qreal dpr = canvas()->devicePixelRatioF();
        if (dpr != 1.0) {
            // The half pixel aims at the middle of the block that a client pixel covers. At
            // density 2, client x 10 covers device columns 20 and 21, and 10.5 * 2 gives 21,
            // inside the block.
            const QPoint device((client.x() + 0.5) * dpr, (client.y() + 0.5) * dpr);
            return canvas()->Picture().pixelColor(device);
        }
        const QPoint at = canvas()->mapTo(form_.get(), client);
        // One pixel is grabbed from the screen and not from a fresh rendering of the widget.
        // Rendering would start a paint, and a paint removes the dots, so the reading would change
        // what it reads.
        const QImage shot =
            form_->screen()->grabWindow(form_->winId(), at.x(), at.y(), 1, 1).toImage();
        return shot.pixelColor(0, 0);
    }
    // Reads the middle pixel alone. The plus sign of the hint marker is black there as well, so a
    // square showing the hint also counts as dotted; ask this of empty squares without a marker.
    bool DotShown(int cell) { return Shown(SquareCorner(cell) + QPoint(24, 24)) == Qt::black; }

private slots:
    // Sets up the directory but opens no window, so a test can still write a settings file or
    // block its directory before calling Open(). For a test with data rows this runs again before
    // each row.
    void init() { UseFreshConfiguration(); }
    // Qt Test calls this after a failed test too, so tests may leave the window and the box as
    // they are. The box goes first, then the window, then the directory.
    void cleanup() {
        about_.reset();
        CloseWindow();
    }

    void startsWithTheStartPositionAndItsControls() {
        Open();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Orvan 5.2"));
        // Without an installed icon theme the built-in icon stands in.
        QVERIFY(!form_->windowIcon().pixmap(32, 32).isNull());
        // This is the layout's size at scale 1. The pixel positions in the other tests rest on it,
        // so a window that opened zoomed would fail here first.
        QCOMPARE(canvas()->size(), QSize(629, 409));
        QCOMPARE(form_->Label2->text(), QStringLiteral("orvan:"));
        QCOMPARE(form_->Label3->text(), QStringLiteral("you:"));
        QCOMPARE(form_->lblhdisc->text(), QStringLiteral("2"));
        QCOMPARE(form_->lblpdisc->text(), QStringLiteral("2"));
        QCOMPARE(form_->lblover->text(), QString());
        // The casts give the braced list one element type; the controls are of different classes,
        // and the type could not be deduced from them.
        for (QWidget* hidden :
             {static_cast<QWidget*>(form_->putwhite), static_cast<QWidget*>(form_->putblack),
              static_cast<QWidget*>(form_->putnothing), static_cast<QWidget*>(form_->white),
              static_cast<QWidget*>(form_->black), static_cast<QWidget*>(form_->btnpass)})
            QVERIFY(!hidden->isVisible());
        for (QWidget* shown :
             {static_cast<QWidget*>(form_->Image1), static_cast<QWidget*>(form_->startposition),
              static_cast<QWidget*>(form_->Back), static_cast<QWidget*>(form_->mforw),
              static_cast<QWidget*>(form_->endposition), static_cast<QWidget*>(form_->Hintb),
              static_cast<QWidget*>(form_->moveprogress)})
            QVERIFY(shown->isVisible());
        // There is no prediction to show before the computer has replied once; shortGameByClicks
        // checks that both hint controls are enabled after the first exchange.
        QVERIFY(!form_->Hintb->isEnabled());
        QVERIFY(!form_->Hint1->isEnabled());
        QVERIFY(form_->Showmoves1->isChecked());
        QVERIFY(!form_->Invertdiscs1->isChecked());
        QVERIFY(!form_->Setupboard->isChecked());
        // Level 4 is the default when no settings file exists, and this is its item; the "missing"
        // row of settingsFileIsReadAndWrittenBack checks the number.
        QVERIFY(form_->Candidatemaster1->isChecked());
        QCOMPARE(form_->moveprogress->value(), 0);
        // The player's four legal squares carry dots, the others none.
        for (int cell : {34, 43, 56, 65})
            QVERIFY2(DotShown(cell), qPrintable(QString::number(cell)));
        QVERIFY(!DotShown(35));
        // Discs: white (the computer) on 44 and 55, black on 45 and 54.
        QVERIFY(Shown(SquareCorner(44) + QPoint(24, 24)).lightness() > 180);
        // Lightness runs from 0 to 255. Limits of 80 and 180 tell the two colours apart without
        // fixing the exact shade of the disc picture.
        QVERIFY(Shown(SquareCorner(45) + QPoint(24, 24)).lightness() < 80);
    }

    void drawsTheBoardWithinItsCorners() {
        Open();
        // Eight squares at a pitch of 48 pixels lead from the first line to the last: 240 + 8 * 48
        // = 624 across and 16 + 8 * 48 = 400 down. Both end pixels are black and their outer
        // neighbours white, so a board shifted by one pixel fails.
        QCOMPARE(Shown({240, 16}), QColor(Qt::black));
        QCOMPARE(Shown({624, 400}), QColor(Qt::black));
        QCOMPARE(Shown({239, 16}), QColor(Qt::white));
        QCOMPARE(Shown({625, 400}), QColor(Qt::white));
        QCOMPARE(Shown({624, 401}), QColor(Qt::white));
        QCOMPARE(Shown({241, 17}), QColor(224, 224, 224));
        // The dot is exactly the 3 x 3 pixels 23..25 of its square.
        const QPoint corner = SquareCorner(34);
        // The range goes one pixel past the dot on both sides, so a dot that is too large fails as
        // surely as one that is too small. The two checks follow the row and the column through
        // the middle.
        for (int d = 22; d <= 26; ++d) {
            const bool inDot = d >= 23 && d <= 25;
            QCOMPARE(Shown(corner + QPoint(d, 24)) == Qt::black, inDot);
            QCOMPARE(Shown(corner + QPoint(24, d)) == Qt::black, inDot);
        }
    }

    void menuHasItsCaptionsAndShortcuts() {
        Open();
        QStringList bar;
        // ShownCaption() gives the caption without its mnemonic mark, so these expectations hold
        // whichever letter is underlined. The marks themselves are checked in
        // everyMenuAndItemHasAMnemonic.
        for (QAction* a : form_->menuBar()->actions()) bar << orvan::ui::ShownCaption(a->text());
        QCOMPARE(bar, (QStringList{"Game", "Level", "View", "About"}));
        // About is an action placed directly in the bar, and choosing it opens the box without a
        // menu in between.
        QVERIFY(form_->About1->menu() == nullptr);

        const QString divider;  // a separator line, no item
        const QList<QPair<QString, QKeySequence>> game = {
            {"New game", QKeySequence("Ctrl+N")},
            {"Switch colors", QKeySequence("Ctrl+S")},
            {divider, QKeySequence()},
            {"Take back", QKeySequence(Qt::Key_Delete)},
            {"Undo move", QKeySequence("Ctrl+Z")},
            {"Forward", QKeySequence(Qt::Key_Insert)},
            {"Show moves", QKeySequence("Ctrl+M")},
            {"Invert discs", QKeySequence("Ctrl+D")},
            {"Hint", QKeySequence("Ctrl+H")},
            {"Pass", QKeySequence(Qt::Key_P)},
            {"Pass automatically", QKeySequence()},
            {"Two players", QKeySequence()},
            {"Demo", QKeySequence()},
            {"Review game...", QKeySequence("Ctrl+R")},
            {divider, QKeySequence()},
            {"Setup Board", QKeySequence()},
            {divider, QKeySequence()},
            {"Open game...", QKeySequence("Ctrl+O")},
            {"Save game...", QKeySequence("Ctrl+Shift+S")},
            {"Copy game", QKeySequence("Ctrl+C")},
            {"Copy as transcript", QKeySequence()},
            {"Copy as PGN", QKeySequence()},
            {"Paste game", QKeySequence("Ctrl+V")},
            {divider, QKeySequence()},
            {"Quit", QKeySequence("Ctrl+Q")},
        };
        const QList<QAction*> gameItems = form_->Game->actions();
        // The sizes are compared before the loop because it indexes both lists with one counter. A
        // failed QCOMPARE leaves the function, so lists of unequal length are never indexed.
        QCOMPARE(gameItems.size(), game.size());
        for (int i = 0; i < game.size(); ++i) {
            QCOMPARE(orvan::ui::ShownCaption(gameItems[i]->text()), game[i].first);
            QCOMPARE(gameItems[i]->shortcut(), game[i].second);
            QCOMPARE(gameItems[i]->isSeparator(), game[i].first.isEmpty());
        }
        // The dividers are the desktop's separator lines, which a menu never
        // highlights or triggers.
        for (QAction* divider : {form_->N1, form_->N2, form_->N3, form_->N4})
            QVERIFY(divider->isSeparator());
        // Trailing blanks belong to the captions and are compared too, as in "Fun1 ". The order is
        // the order of the items in the menu, which is not the order of the level numbers.
        const QList<QPair<QString, QKeySequence>> levels = {
            {"Fun1 ", QKeySequence()},
            {"Fun2", QKeySequence()},
            {"Amateur", QKeySequence(Qt::Key_F1)},
            {"Expert", QKeySequence(Qt::Key_F2)},
            {"Master", QKeySequence(Qt::Key_F3)},
            {"Grand Master   ", QKeySequence(Qt::Key_F4)},
        };
        const QList<QAction*> levelItems = form_->Level1->actions();
        QCOMPARE(levelItems.size(), levels.size());
        for (int i = 0; i < levels.size(); ++i) {
            QCOMPARE(orvan::ui::ShownCaption(levelItems[i]->text()), levels[i].first);
            QCOMPARE(levelItems[i]->shortcut(), levels[i].second);
            // Membership of one group is what makes the items exclude one another; a level added
            // without it could be ticked beside another.
            QCOMPARE(levelItems[i]->actionGroup(), form_->levelGroup);
        }
    }

    // Every menu and item has an underlined letter of its own caption,
    // distinct within its menu; the caption shows as it always did.
    void everyMenuAndItemHasAMnemonic() {
        Open();
        // The set of letters is new in each call, so a letter may serve in two menus but not twice
        // in one. A failing check leaves this lambda and not the test: the failure is recorded and
        // the next menu is still examined.
        const auto check = [](const QList<QAction*>& actions) {
            QSet<QChar> letters;
            for (const QAction* action : actions) {
                if (action->isSeparator()) continue;
                const QString text = action->text();
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
                // Letters are compared in lower case because a mnemonic key ignores case; "&New"
                // and "&next" in one menu would clash.
                QVERIFY2(!letters.contains(text.at(at + 1).toLower()), qPrintable(text));
                letters.insert(text.at(at + 1).toLower());
                // Taking out the one mark must give the shown caption: "&New game" has it at 0 and
                // leaves "New game". A second mark in the text would remain and fail the
                // comparison.
                QCOMPARE(QString(text).remove(at, 1), orvan::ui::ShownCaption(text));
            }
        };
        check(form_->menuBar()->actions());
        for (QMenu* menu : {form_->Game, form_->Level1, form_->View1}) check(menu->actions());
        QCOMPARE(form_->Fun11->text(), QStringLiteral("&Fun1 "));
        QCOMPARE(form_->New_game->text(), QStringLiteral("&New game"));
    }

    void levelItemsFormOneRadioGroup() {
        Open();
        // Collects all ticked items, so comparing with a list of one proves both that the expected
        // item is ticked and that no other is.
        const auto ticked = [this] {
            QList<QAction*> on;
            for (QAction* a : form_->Level1->actions())
                if (a->isChecked()) on << a;
            return on;
        };
        form_->Master1->trigger();
        QCOMPARE(ticked(), QList<QAction*>{form_->Master1});
        // The number belongs to the item, not to its place in the menu: Master1 sets 5, Orvan1
        // sets 7 and Fun11, the first item, sets 8. The stored file holds this number.
        QCOMPARE(state().levelNumber, 5);
        QTest::keyClick(form_.get(), Qt::Key_F4);
        QCOMPARE(ticked(), QList<QAction*>{form_->Orvan1});
        QCOMPARE(state().levelNumber, 7);
        form_->Orvan1->trigger();  // choosing the ticked level again keeps it ticked
        QCOMPARE(ticked(), QList<QAction*>{form_->Orvan1});
        form_->Fun11->trigger();
        QCOMPARE(ticked(), QList<QAction*>{form_->Fun11});
        QCOMPARE(state().levelNumber, 8);
        // A level is stored as soon as it is chosen: the next window starts with it.
        QCOMPARE(ReadSettings(), QByteArray("[Level]\nNumber=8\n"));
        // The old window is destroyed first because Show() builds the new one before the
        // assignment would release the old. The configuration directory stays, since init() does
        // not run in the middle of a test, and so the stored 8 is found again.
        form_.reset();
        Open();
        QCOMPARE(state().levelNumber, 8);
        QCOMPARE(ticked(), QList<QAction*>{form_->Fun11});
    }

    void aLevelThatCannotBeStoredShowsTheErrorAndPlays() {
        // Opening must come before the file is blocked: it writes the default level 4, which is
        // what the file still holds at the end.
        Open();
        // From now on the file cannot be replaced: a directory takes the temporary's name.
        QVERIFY(QDir().mkpath(settingsFile() + QStringLiteral(".tmp")));
        // Has to exist before the first failing write. A message box that runs its own event loop
        // waits for an answer, and the catcher's timer is what gives it one.
        MessageBoxCatcher boxes;
        form_->Candidatemaster1->trigger();  // the stored level: nothing to write
        QVERIFY(boxes.texts().isEmpty());
        // F2 belongs to the item captioned "Expert", whose member is Master1 and whose level is 5;
        // caption and member name differ here.
        QTest::keyClick(form_.get(), Qt::Key_F2);
        QTRY_COMPARE(boxes.texts(),
                     QStringList{QStringLiteral("Unable to write to ") + settingsFile()});
        QVERIFY(boxes.allCritical());
        // The choice takes effect in the running game although it could not be stored: the state
        // has 5 while the file keeps 4.
        QCOMPARE(state().levelNumber, 5);
        QVERIFY(form_->Master1->isChecked());
        QCOMPARE(ReadSettings(), QByteArray("[Level]\nNumber=4\n"));
        // A press still plays after the error: the person's move and the computer's reply bring
        // the count to 2.
        PressSquare(34);
        QCOMPARE(state().moveNumber, 2);
    }

    void controlsHaveTheirPlacesAndFonts() {
        Open();
        struct Place {
            QWidget* widget;
            QRect geometry;
        };
        // A const reference keeps the table short; the members are pointers, so the widgets behind
        // them are reached as usual.
        const TForm1& f = *form_;
        for (const Place& p :
             {Place{f.Image1, {0, 0, 233, 409}}, Place{f.putwhite, {32, 16, 49, 49}},
              Place{f.putblack, {32, 72, 49, 49}}, Place{f.putnothing, {32, 128, 49, 49}},
              Place{f.white, {112, 48, 97, 41}}, Place{f.black, {112, 112, 97, 41}},
              Place{f.btnpass, {128, 184, 57, 33}}, Place{f.moveprogress, {232, 401, 65, 8}},
              Place{f.startposition, {-8, 392, 57, 17}}, Place{f.Back, {48, 392, 49, 17}},
              Place{f.mforw, {96, 392, 49, 17}}, Place{f.endposition, {144, 392, 49, 17}},
              Place{f.Hintb, {192, 392, 41, 17}}})
            QCOMPARE(p.widget->geometry(), p.geometry);
        // Only the right 49 pixels of the first button lie in the client area.
        QCOMPARE(f.startposition->visibleRegion().boundingRect(), QRect(8, 0, 49, 17));
        // The picture is one row higher than its label of 409, so its last row is not shown. The
        // size is taken in device-independent pixels to hold at other densities as well.
        QCOMPARE(f.Image1->pixmap().deviceIndependentSize().toSize(), QSize(233, 410));

        struct Text {
            QWidget* widget;
            QPoint at;
            QString caption;
            int pixels;
            bool bold, italic;
        };
        for (const Text& t : {Text{f.Label2, {256, 0}, "orvan:", 11, false, true},
                              Text{f.lblhdisc, {296, 0}, "2", 11, false, true},
                              Text{f.Label3, {336, 0}, "you:", 11, false, true},
                              Text{f.lblpdisc, {368, 0}, "2", 11, false, true},
                              Text{f.lblover, {464, 0}, "", 11, true, false},
                              Text{f.white, {112, 48}, "White's move", 13, false, true},
                              Text{f.black, {112, 112}, "Black's move", 13, false, true},
                              Text{f.btnpass, {128, 184}, "PASS", 13, true, true},
                              Text{f.startposition, {-8, 392}, "|<", 13, false, false},
                              Text{f.Back, {48, 392}, "<", 13, false, false},
                              Text{f.mforw, {96, 392}, ">", 13, false, false},
                              Text{f.endposition, {144, 392}, ">|", 13, false, false},
                              Text{f.Hintb, {192, 392}, "?", 13, false, false}}) {
            QCOMPARE(t.widget->pos(), t.at);
            // QLabel and QPushButton share no base with a text(), so the cast to QLabel decides
            // which one is asked. The table may hold just these two kinds; for another, the second
            // cast would give a null pointer.
            const QString caption = qobject_cast<QLabel*>(t.widget)
                                        ? qobject_cast<QLabel*>(t.widget)->text()
                                        : qobject_cast<QPushButton*>(t.widget)->text();
            QCOMPARE(caption, t.caption);
            // Fonts are compared in pixels, not points, so the result does not depend on the
            // screen's resolution.
            QCOMPARE(t.widget->font().pixelSize(), t.pixels);
            QCOMPARE(t.widget->font().bold(), t.bold);
            QCOMPARE(t.widget->font().italic(), t.italic);
        }
        // The labels size themselves to their text.
        QCOMPARE(f.Label2->size(), f.Label2->sizeHint());
    }

    void pressesMapToSquaresAndOnlyFromTheUncoveredArea() {
        Open();
        struct Case {
            QPoint at;
            int column, row;
        };
        for (const Case& c :
             {Case{{240, 16}, 1, 1}, Case{{287, 63}, 1, 1}, Case{{288, 64}, 2, 2},
              Case{{239, 100}, 0, 2}, Case{{624, 200}, 9, 4}, Case{{400, 400}, 4, 9}}) {
            // The cases sit on the edges of the 48-pixel steps that start at 240 and 16: x 287 is
            // still column 1 and 288 is column 2. Outside the board a press is still reported, as
            // 0 before the first line and 9 from the last: x 624 gives 9, y 400 gives row 9.
            Press(c.at);
            QCOMPARE(state().clickColumn, c.column);
            QCOMPARE(state().clickRow, c.row);
        }
        QCOMPARE(state().moveNumber, 0);

        // The picture, the labels and (in setup mode) a speed button keep their presses.
        form_->Setupboard->trigger();
        for (QPoint covered : {QPoint(100, 100), QPoint(258, 4), QPoint(298, 4), QPoint(40, 30)}) {
            // No press can produce -77, so finding it unchanged shows that the canvas did not get
            // the press. Comparing with the previous column would miss a press that happened to
            // land in the same one.
            state().clickColumn = -77;
            Press(covered);
            QCOMPARE(state().clickColumn, -77);
        }
        // Triggering the item again leaves setup mode. The covered presses reached no square, so
        // the board is still the start position and 34 is still legal.
        form_->Setupboard->trigger();

        // Any button plays: the right button on cell 34.
        Press(SquareCorner(34) + QPoint(10, 10), Qt::RightButton);
        // 2 stands for a black disc in the board, 1 for a white one and 0 for an empty square, the
        // same numbers as the setup brushes.
        QCOMPARE(state().board[34], 2);
        QCOMPARE(state().moveNumber, 2);
    }

    void shortGameByClicks() {
        Open();
        int barPaints = 0;
        // An event filter needs no signals or slots, so this local class does without Q_OBJECT,
        // which a local class could not have. Returning false lets the paint go on to the bar; the
        // filter counts and does not intervene.
        struct Counter : QObject {
            int* paints;
            explicit Counter(int* p) : paints(p) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++*paints;
                return false;
            }
        } counter(&barPaints);
        form_->moveprogress->installEventFilter(&counter);

        PressSquare(34);
        // The filter comes off right after the press, so the count covers the move and the
        // computer's thinking. The press returns once the reply has been played, which is why the
        // checks below need no waiting.
        form_->moveprogress->removeEventFilter(&counter);
        QCOMPARE(state().moveNumber, 2);
        QVERIFY2(barPaints > 2, "the bar is painted while the computer thinks");
        QCOMPARE(form_->moveprogress->value(), 0);
        QCOMPARE(form_->lblhdisc->text(), QString::number(state().computerDiscs));
        QCOMPARE(form_->lblpdisc->text(), QString::number(state().playerDiscs));
        // The four starting discs and one for each of the two moves make 6. Turning a disc over
        // changes its owner, not the sum, so this holds whatever the computer replies.
        QCOMPARE(state().computerDiscs + state().playerDiscs, 6);
        QVERIFY(form_->Hintb->isEnabled());
        QVERIFY(form_->Hint1->isEnabled());
        QVERIFY(!form_->Change_side->isEnabled());
        QVERIFY(!form_->Invertdiscs1->isEnabled());
        for (int cell : LegalCells()) QVERIFY(DotShown(cell));

        // The hint marker: grey frame, plus sign.
        form_->Hintb->click();
        // The square is read from the state because it depends on the computer's reply and cannot
        // be written down in advance.
        const QPoint corner = SquareCorner(10 * state().hintColumn + state().hintRow);
        QCOMPARE(Shown(corner), QColor(120, 120, 120));
        // The horizontal arm of the plus starts at x 17 in row 25, and the vertical one runs
        // through x 24. Pixel (23, 24) lies in the angle between them and keeps the grey ground,
        // which tells the plus from the dot, black at that pixel.
        QCOMPARE(Shown(corner + QPoint(17, 25)), QColor(Qt::black));
        QCOMPARE(Shown(corner + QPoint(24, 32)), QColor(Qt::black));
        QCOMPARE(Shown(corner + QPoint(24, 24)), QColor(Qt::black));
        QCOMPARE(Shown(corner + QPoint(23, 24)), QColor(224, 224, 224));

        // A press on an occupied square changes nothing.
        PressSquare(44);
        QCOMPARE(state().moveNumber, 2);
        PlayFirstLegalMove();
        QCOMPARE(state().moveNumber, 4);
    }

    void aWholeGameByMouseEndsWithItsResult() {
        Open();
        // The limit keeps a stuck game from looping forever. There are 60 empty squares at the
        // start and a turn normally fills at least one, so 70 turns are enough. If a legal move is
        // missing, the check in PlayFirstLegalMove() leaves that helper alone and the loop goes on
        // to its limit.
        for (int turn = 0; turn < 70 && form_->lblover->text().trimmed().isEmpty(); ++turn) {
            if (form_->btnpass->isVisible())
                QTest::mouseClick(form_->btnpass, Qt::LeftButton);
            else
                PlayFirstLegalMove();
        }
        QVERIFY(!form_->lblover->text().trimmed().isEmpty());
        QCOMPARE(form_->lblhdisc->text(), QString::number(state().computerDiscs));
        QCOMPARE(form_->lblpdisc->text(), QString::number(state().playerDiscs));
        // Once the result is out there is nothing to hint at or to pass on.
        QVERIFY(!form_->Hintb->isEnabled());
        QVERIFY(!form_->Hint1->isEnabled());
        QVERIFY(!form_->btnpass->isVisible());
    }

    void aHintNeverCoversADisc() {
        Open();
        PlayFirstLegalMove();
        // A stale prediction naming a square taken since (as after a computer pass).
        QVERIFY(state().board[44] != 0);
        // The colour is read before the hint is asked for, because the first exchange may have
        // turned this disc over and its owner is not known here.
        const QColor disc = Shown(SquareCorner(44) + QPoint(24, 24));
        // Written straight into the state, since ordinary play gives no fixed way to reach a
        // prediction that names an occupied square.
        state().hintColumn = 4;
        state().hintRow = 4;
        form_->Hintb->click();
        QCOMPARE(Shown(SquareCorner(44) + QPoint(24, 24)), disc);
        QVERIFY(Shown(SquareCorner(44)) != QColor(120, 120, 120));
    }

    void takeBackAndForwardThroughTheWindow() {
        Open();
        PlayFirstLegalMove();
        PlayFirstLegalMove();
        QCOMPARE(state().moveNumber, 4);
        // Remembered for the check after the way back and forth: the number depends on the
        // computer's replies.
        const int discsAt4 = state().playerDiscs;
        QTest::keyClick(form_.get(), Qt::Key_Delete);
        // One step is one position, not a pair of moves, so going back from 4 gives 3, where it is
        // not the same side's turn as before.
        QCOMPARE(state().moveNumber, 3);
        QVERIFY(!form_->Hintb->isEnabled());
        form_->Back->click();
        QCOMPARE(state().moveNumber, 2);
        form_->Back->click();  // stops at the second position
        QCOMPARE(state().moveNumber, 2);
        QTest::keyClick(form_.get(), Qt::Key_Insert);
        QCOMPARE(state().moveNumber, 3);
        form_->startposition->click();
        // The start button goes one position further back than the step button, which stops at 2.
        QCOMPARE(state().moveNumber, 1);
        form_->mforw->click();
        QCOMPARE(state().moveNumber, 2);
        form_->endposition->click();
        // Going back has not dropped the later positions: the end is still position 4, with the
        // disc count it had.
        QCOMPARE(state().moveNumber, 4);
        QCOMPARE(form_->lblpdisc->text(), QString::number(discsAt4));
        for (int cell : LegalCells()) QVERIFY(DotShown(cell));
    }

    void showMovesAndInvertDiscs() {
        Open();
        // Sent as a key sequence to the window, so the item's shortcut is exercised together with
        // its action. Shortcuts need the window active, which Open() has waited for.
        QTest::keySequence(form_.get(), QKeySequence("Ctrl+M"));
        QVERIFY(!form_->Showmoves1->isChecked());
        QVERIFY(!DotShown(34));
        QTest::keySequence(form_.get(), QKeySequence("Ctrl+M"));
        QVERIFY(form_->Showmoves1->isChecked());
        QVERIFY(DotShown(34));

        const auto light = [this](int cell) {
            return Shown(SquareCorner(cell) + QPoint(24, 24)).lightness();
        };
        QTest::keySequence(form_.get(), QKeySequence("Ctrl+D"));
        QVERIFY(form_->Invertdiscs1->isChecked());
        // Inverting swaps the drawn colours and not the owners: 44 still belongs to the computer
        // but is now dark, and 45 light.
        QVERIFY(light(44) < 80);
        QVERIFY(light(45) > 180);
        QCOMPARE(form_->lblhdisc->text(), QStringLiteral("2"));
        QTest::keySequence(form_.get(), QKeySequence("Ctrl+D"));
        QVERIFY(!form_->Invertdiscs1->isChecked());
        QVERIFY(light(44) > 180);

        // After the first move the item does nothing, its tick included.
        PlayFirstLegalMove();
        // After the first move the item is disabled and a trigger would be ignored, so it is
        // enabled by hand to reach its handler. A checkable action flips its tick before the
        // handler runs, so an unticked item at the end means the tick was put back.
        form_->Invertdiscs1->setEnabled(true);
        form_->Invertdiscs1->trigger();
        QVERIFY(!form_->Invertdiscs1->isChecked());
    }

    void aWholePaintRemovesTheDotsAndAPartialOneKeepsThem() {
        Open();
        // Dots are drawn straight onto the shown board and are not part of what a paint restores.
        // The steps below use repaint(), which paints before it returns; update() would leave the
        // moment to the event loop.
        QVERIFY(DotShown(34) && DotShown(65));
        // Painting only the counts' area leaves the board alone.
        canvas()->repaint(form_->lblhdisc->geometry());
        QVERIFY(DotShown(34) && DotShown(65));
        // Painting one square removes the dot there only.
        canvas()->repaint(QRect(SquareCorner(34), QSize(49, 49)));
        QVERIFY(!DotShown(34));
        QVERIFY(DotShown(65));
        // A drawing call shows at once, with no event handled in between.
        form_->DrawSquare(3, 4, orvan::kImageDot);
        QVERIFY(DotShown(34));
        canvas()->repaint();
        QVERIFY(!DotShown(65));
        QVERIFY(!DotShown(34));
        QVERIFY(Shown(SquareCorner(44) + QPoint(24, 24)).lightness() > 180);
        QCOMPARE(Shown({240, 16}), QColor(Qt::black));
        QCOMPARE(form_->lblpdisc->text(), QStringLiteral("2"));
    }

    void setupThroughItsButtons() {
        Open();
        form_->Setupboard->trigger();
        QVERIFY(form_->Setupboard->isChecked());
        for (QWidget* w :
             {static_cast<QWidget*>(form_->putwhite), static_cast<QWidget*>(form_->putblack),
              static_cast<QWidget*>(form_->putnothing), static_cast<QWidget*>(form_->white),
              static_cast<QWidget*>(form_->black)})
            QVERIFY(w->isVisible());
        // The three brush buttons are one exclusive group: the pressed one is
        // the brush in hand, index 0 empty, 1 white, 2 black.
        const QList<QToolButton*> brushes = {form_->putnothing, form_->putwhite, form_->putblack};
        // Returns the indexes of all checked buttons, so comparing with a list of one also shows
        // that the others are up. The index is the brush number, which holds only while the list
        // above keeps its order.
        const auto pressedBrush = [&] {
            QList<int> pressed;
            for (int i = 0; i < brushes.size(); ++i)
                if (brushes[i]->isChecked()) pressed << i;
            return pressed;
        };
        for (QToolButton* b : brushes) {
            QVERIFY(b->isCheckable());
            // Null is ruled out first: buttons without a group would otherwise compare equal to
            // one another.
            QVERIFY(b->group() != nullptr && b->group() == form_->putwhite->group());
        }
        QVERIFY(form_->putwhite->group()->exclusive());
        // The brush starts as the empty square: a press removes the disc.
        QCOMPARE(pressedBrush(), QList<int>{0});
        PressSquare(44);
        // The square held a white disc, so emptying it takes the computer's count from 2 to 1.
        // Filling it with black below takes the person's from 2 to 3.
        QCOMPARE(state().board[44], 0);
        QCOMPARE(form_->lblhdisc->text(), QStringLiteral("1"));
        QTest::mouseClick(form_->putblack, Qt::LeftButton);
        QCOMPARE(pressedBrush(), QList<int>{2});
        QCOMPARE(state().setupBrush, 2);
        PressSquare(44);
        QCOMPARE(form_->lblpdisc->text(), QStringLiteral("3"));
        QVERIFY(Shown(SquareCorner(44) + QPoint(24, 24)).lightness() < 80);
        QTest::mouseClick(form_->putwhite, Qt::LeftButton);
        QTest::mouseClick(form_->putwhite, Qt::LeftButton);  // pressing it again keeps it
        QCOMPARE(pressedBrush(), QList<int>{1});
        QCOMPARE(state().setupBrush, 1);
        PressSquare(11);
        QVERIFY(Shown(SquareCorner(11) + QPoint(24, 24)).lightness() > 180);
        // The number follows the discs on the board beyond the first four: 4 - 1 + 1 + 1 = 5 discs
        // give 1.
        QCOMPARE(state().moveNumber, 1);  // one disc removed, two put down

        // Choosing the side to move is also what ends setup. White is the computer's colour here,
        // so the computer plays at once.
        form_->white->click();
        QVERIFY(!form_->Setupboard->isChecked());
        QVERIFY(!form_->white->isVisible());
        QVERIFY(!form_->putblack->isVisible());
        QCOMPARE(state().setupMode, 0);
        QVERIFY(state().moveNumber >= 2);  // recorded, and the computer moved
        // The brush stays from one setup to the next, and so does its button.
        form_->Setupboard->trigger();
        QCOMPARE(pressedBrush(), QList<int>{1});
        QCOMPARE(state().setupBrush, 1);
    }

    void aboutBoxIsModalAndOpensTheMailLink() {
        Open();
        PlayFirstLegalMove();  // a hint is now available but not shown
        const QPoint hintCorner = SquareCorner(10 * state().hintColumn + state().hintRow);
        QVERIFY(Shown(hintCorner) != QColor(120, 120, 120));
        MailCatcher mail;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
        // Set at the very end of the lambda below. A failed check there leaves the lambda early,
        // and the test after it would otherwise not notice.
        bool checked = false;
        // trigger() does not return while the modal box is open, so the checks are queued
        // beforehand and run inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            TAboutBox* box = about_.get();
            QCOMPARE(QApplication::activeModalWidget(), box);
            QVERIFY(box->isModal());
            QCOMPARE(box->windowTitle(), QStringLiteral("Orvan 5.2"));
            QCOMPARE(box->size(), QSize(264, 207));
            // Centred over the main window, which is not centred on the screen.
            const QPoint formCentre = form_->frameGeometry().center();
            // Makes the next check meaningful: were the window in the middle of the screen, a box
            // centred on the screen would pass as well.
            QVERIFY((formCentre - form_->screen()->availableGeometry().center()).manhattanLength() >
                    50);
            // (Within the few pixels of a frame that is known only once shown.)
            QVERIFY((box->frameGeometry().center() - formCentre).manhattanLength() <= 8);
            QCOMPARE(box->Version->text(), QStringLiteral("version 5.2         01.2002"));
            QCOMPARE(box->Comments->text(), TAboutBox::ContactAddress() + "      ");
            QCOMPARE(box->palette().color(QPalette::Window), QColor(0, 128, 128));
            QVERIFY(box->OKButton->isDefault());
            // Escape leaves the box open, unlike in an ordinary dialog; Return closes it further
            // down through the default button.
            QTest::keyClick(box, Qt::Key_Escape);
            QVERIFY(box->isVisible());
            // The version line is no link, so the list must still be empty. The next two presses,
            // on Comments and on Label3, each add one entry.
            QTest::mouseClick(box->Version, Qt::LeftButton);
            QCOMPARE(mail.urls.size(), 0);
            QTest::mouseClick(box->Comments, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(box->Label3, Qt::LeftButton, {}, QPoint(1, 5));
            QVERIFY(box->isVisible());
            QTest::keyClick(box, Qt::Key_Return);
            checked = true;
        });
        form_->About1->trigger();
        // The handler is registered for the whole application, so it is taken off before the
        // catcher goes out of scope and before another test runs.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QVERIFY(checked);
        QVERIFY(!about_->isVisible());
        QCOMPARE(about_->result(), int(QDialog::Accepted));
        QCOMPARE(mail.urls.size(), 2);
        QCOMPARE(mail.urls[0], QUrl(QStringLiteral("mailto:") + TAboutBox::ContactAddress()));
        // Back in the main window, its activation shows the hint marker.
        QTRY_COMPARE(Shown(hintCorner), QColor(120, 120, 120));
    }

    void quitIsTheLastGameItemAndClosesTheWindow() {
        Open();
        QCOMPARE(form_->Game->actions().constLast(), form_->Quit1);
        QVERIFY(form_->isVisible());
        // Closing hides the window but does not delete it; form_ still owns it, so it can be asked
        // afterwards.
        QTest::keySequence(form_.get(), QKeySequence("Ctrl+Q"));
        QVERIFY(!form_->isVisible());
    }

    void aPressIntoTheInactiveWindowFollowsItsActivation() {
        Open();
        PlayFirstLegalMove();  // a hint is available, not shown
        // A second window of the same application takes the activation away; the form stays shown
        // and can still receive a press.
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!form_->isActiveWindow());

        // The press that brings the window forward plays a move; the window
        // manager activates the window only afterwards.
        PlayFirstLegalMove();
        QCOMPARE(state().moveNumber, 4);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // A marker that must not appear cannot be waited for. The pending events, the activation
        // among them, are handled first, so that a late drawing would be seen by the check.
        QCoreApplication::processEvents();
        // The activation was handled before the press, so the hint of the
        // computer's new reply stays hidden until asked for.
        const QPoint hint = SquareCorner(10 * state().hintColumn + state().hintRow);
        // The hint square is read after the move because the new reply has replaced the earlier
        // prediction.
        QVERIFY(Shown(hint) != QColor(120, 120, 120));

        // An activation without a press shows it as before.
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form_->activateWindow();
        QTRY_COMPARE(Shown(hint), QColor(120, 120, 120));
    }

    // The frame never cuts the layout off, and the layout grows with it in
    // the zoom's steps; at the smallest size it is exactly the layout's own.
    void theFrameResizesAndTheLayoutGrowsWithIt() {
        Open();
        // Smaller than the layout on purpose: the frame must stop at the size that holds 629 x 409
        // and the menu bar.
        form_->resize(300, 200);
        QTRY_COMPARE(canvas()->size(), QSize(629, 409));
        QCOMPARE(form_->height(), 409 + form_->menuBar()->height());
        form_->resize(900, 700);
        QTRY_COMPARE(form_->size(), QSize(900, 700));
        // The width is the tighter limit: 900 / 629 is about 1.43, while the height would allow
        // more. The zoom takes the step 1.25 below it instead of the exact ratio.
        QTRY_COMPARE(canvas()->scale(), 1.25);
        // The place at 100 % times 1.25: 192 becomes 240, 392 becomes 490, and 41 x 17 becomes
        // 51.25 x 21.25, shown as 51 x 21.
        QCOMPARE(form_->Hintb->geometry(), QRect(240, 490, 51, 21));
        form_->resize(629, 409 + form_->menuBar()->height());
        QTRY_COMPARE(canvas()->scale(), 1.0);
        QCOMPARE(form_->Hintb->geometry(), QRect(192, 392, 41, 17));
        QCOMPARE(Shown({240, 16}), QColor(Qt::black));
    }

    void aMailLinkNoProgramTakesGivesTheAddressToCopy() {
        Open();
        int opened = 0;
        // Replaces the opening of the link; returning false reports that no program took it. The
        // counter shows that one attempt was made.
        about_->openLink = [&](const QUrl&) {
            ++opened;
            return false;
        };
        // Emptied first, so that an address left by an earlier copy cannot satisfy the last check.
        QApplication::clipboard()->clear();
        QString shown;
        bool checked = false;
        QTimer::singleShot(0, [&] {
            TAboutBox* box = about_.get();
            // Two modal loops are nested here. The press on the link does not return until its
            // message is answered, so the answer has to be queued before the press; it then runs
            // inside the message's loop, where the message is the active modal widget.
            QTimer::singleShot(0, [&] {
                auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(message != nullptr);
                shown = message->text();
                QPushButton* copy = nullptr;
                // The button is looked up by its caption, because it is not one of the standard
                // buttons that a message box can be asked for directly.
                for (QAbstractButton* b : message->buttons())
                    if (b->text() == QStringLiteral("Copy address"))
                        copy = qobject_cast<QPushButton*>(b);
                QVERIFY(copy != nullptr);
                copy->click();
                checked = true;
            });
            QTest::mouseClick(box->Comments, Qt::LeftButton, {}, QPoint(5, 5));
            // The box stays open after the message.
            QVERIFY(box->isVisible());
            // Ends the outer box; without it trigger() below would not return.
            box->accept();
        });
        form_->About1->trigger();
        QVERIFY(checked);
        QCOMPARE(opened, 1);
        QVERIFY(shown.contains(TAboutBox::ContactAddress()));
        QCOMPARE(QApplication::clipboard()->text(), TAboutBox::ContactAddress());
    }

    void buttonsExplainThemselves() {
        Open();
        const TForm1& f = *form_;
        // Naming the element type lets the different pointer types convert, with the same effect
        // as the casts used elsewhere.
        for (QWidget* w : std::initializer_list<QWidget*>{f.startposition, f.Back, f.mforw,
                                                          f.endposition, f.Hintb, f.btnpass,
                                                          f.putwhite, f.putblack, f.putnothing})
            QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
        // Where a menu item has a key, the tip names it.
        QVERIFY(f.Back->toolTip().endsWith(QStringLiteral("(Del)")));
        QVERIFY(f.mforw->toolTip().endsWith(QStringLiteral("(Ins)")));
        QVERIFY(f.Hintb->toolTip().endsWith(QStringLiteral("(Ctrl+H)")));
        QCOMPARE(f.Back->text(), QStringLiteral("<"));
    }

    void menusShowATickOnlyOnTickedItems() {
        Open();
        // The Game and View menus tick their items alike.
        for (QMenu* menu : {form_->Game, form_->View1})
            QVERIFY(dynamic_cast<orvan::ui::TickOnlyMenuStyle*>(menu->style()) != nullptr);
        // Renders one menu item with a style.
        const auto render = [](QStyle* style, QStyleOptionMenuItem::CheckType type, bool checked) {
            QStyleOptionMenuItem item;
            item.rect = QRect(0, 0, 160, 24);
            item.state = QStyle::State_Enabled;
            item.palette = QApplication::palette();
            item.menuItemType = QStyleOptionMenuItem::Normal;
            item.text = QStringLiteral("Show moves");
            // True even when the item drawn is not checkable: the style then keeps the column for
            // the marks, and the text starts at the same place in all pictures.
            item.menuHasCheckableItems = true;
            item.checkType = type;
            item.checked = checked;
            item.maxIconWidth = 0;
            item.fontMetrics = QFontMetrics(QApplication::font());
            QImage image(160, 24, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            style->drawControl(QStyle::CE_MenuItem, &item, &painter);
            return image;
        };
        using Item = QStyleOptionMenuItem;
        // A named style makes the pictures independent of the desktop's own.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion != nullptr);
        // The plain style shows an empty box on an unticked item...
        QVERIFY(render(fusion.get(), Item::NonExclusive, false) !=
                render(fusion.get(), Item::NotCheckable, false));
        // Gets a style object of its own, since the one above stays with its unique_ptr and serves
        // for comparison.
        orvan::ui::TickOnlyMenuStyle ticks(QStyleFactory::create(QStringLiteral("Fusion")));
        // ...this one draws it as a plain item, text in the same place.
        QCOMPARE(render(&ticks, Item::NonExclusive, false),
                 render(fusion.get(), Item::NotCheckable, false));
        QVERIFY(render(&ticks, Item::NonExclusive, true) !=
                render(&ticks, Item::NotCheckable, false));
        // Radio items keep their marks, ticked or not.
        QCOMPARE(render(&ticks, Item::Exclusive, false),
                 render(fusion.get(), Item::Exclusive, false));
        QCOMPARE(render(&ticks, Item::Exclusive, true),
                 render(fusion.get(), Item::Exclusive, true));
    }

    void boardImagesStaySharpAtDoubleDensity() {
        // Every logical pixel of the 49 x 49 picture becomes a 2 x 2 block.
        const QImage dot = orvan::ui::BoardImage(3, 2.0);
        QCOMPARE(dot.size(), QSize(98, 98));
        QCOMPARE(dot.deviceIndependentSize().toSize(), QSize(49, 49));
        // Pixel n of the picture covers 2n and 2n + 1. The frame is therefore at 0 and 1, the
        // dot's 23 to 25 at 46 to 51, and the far frame, pixel 48, at 96 and 97. Row 48 belongs to
        // pixel row 24, the middle.
        for (int d : {0, 1, 46, 51, 96, 97}) QCOMPARE(dot.pixelColor(d, 48), QColor(Qt::black));
        // These are the nearest neighbours of the black blocks: 2 and 45 inside the left gap, 52
        // and 95 inside the right. A smoothed enlargement would show mixed colours here.
        for (int d : {2, 45, 52, 95}) QCOMPARE(dot.pixelColor(d, 48), QColor(224, 224, 224));
        const QImage hint = orvan::ui::BoardImage(4, 2.0);
        QCOMPARE(hint.pixelColor(34, 50), QColor(Qt::black));  // plus sign from x 17, row 25
        QCOMPARE(hint.pixelColor(33, 50), QColor(224, 224, 224));
        QCOMPARE(hint.pixelColor(1, 1), QColor(120, 120, 120));
    }

    void mailLinkIsPercentEncoded() {
        const QUrl url = TAboutBox::MailtoUrl(QStringLiteral("a b&c?d@host.org"));
        // The blank, the & and the ? are encoded, as %20, %26 and %3F; a bare ? would begin the
        // query and cut the address short. The @ remains as it is.
        QCOMPARE(url.toEncoded(), QByteArray("mailto:a%20b%26c%3Fd@host.org"));
    }

    // Qt Test pairs this with the test of the same name without "_data" and runs that once for
    // each row. The values must follow the order and types of the columns.
    void settingsFileIsReadAndWrittenBack_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("missing") << QByteArray() << 4 << QByteArray("Number=4");
        QTest::newRow("grand master")
            << QByteArray("[Level]\nNumber=7\n") << 7 << QByteArray("Number=7");
        QTest::newRow("garbage") << QByteArray("[Level]\nNumber=seven\n") << 4
                                 << QByteArray("Number=4");
        // The length is given because the third byte is zero, where a plain C string would end;
        // all 5 bytes reach the file.
        QTest::newRow("binary") << QByteArray("\x01\xff\x00zz", 5) << 4 << QByteArray("Number=4");
    }
    void settingsFileIsReadAndWrittenBack() {
        QFETCH(QByteArray, stored);
        QFETCH(int, level);
        QFETCH(QByteArray, written);
        // Comes before Open(), since the window takes its level from the file as it opens. The row
        // without stored bytes leaves the file absent.
        if (!stored.isEmpty()) WriteSettings(stored);
        Open();
        QCOMPARE(state().levelNumber, level);
        QCOMPARE(form_->Orvan1->isChecked(), level == 7);
        QCOMPARE(form_->Candidatemaster1->isChecked(), level == 4);
        // After opening, the file names the level in use even where it was missing or unreadable
        // before; the checks look for the parts and not for the exact text.
        QVERIFY(ReadSettings().contains("[Level]"));
        QVERIFY(ReadSettings().contains(written));
    }

    void unwritableSettingsShowTheErrorBoxAndPlayGoesOn() {
        // The directory cannot be made: a file stands where it belongs.
        QFile blocker(settingsDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Created before the window, because the failing write happens while it opens.
        MessageBoxCatcher boxes;
        Open();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("Unable to write to ") + settingsFile()});
        QVERIFY(boxes.allCritical());
        QCOMPARE(state().levelNumber, 4);
        QVERIFY(DotShown(34));
        QTest::keySequence(form_.get(), QKeySequence("Ctrl+N"));
        // Starting a new game stores the settings again, so the error comes a second time. It has
        // been answered by the time the key press returns, and play goes on below.
        QCOMPARE(boxes.texts().size(), 2);
        PressSquare(34);
        QCOMPARE(state().moveNumber, 2);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
