// The window's View menu, Undo move, keyboard play and accessibility on the
// offscreen platform. Every test starts a fresh window with its settings in a
// temporary configuration directory.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "commands/board_geometry.h"
#include "tests/ui/window_fixture.h"
#include "ui/board_canvas.h"
#include "ui/board_images.h"
#include "ui/mnemonics.h"
#include "ui/orvan.h"
#include "ui/sound_player.h"
#include "ui/unit1.h"

class ViewWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // What the client area shows at a layout pixel (any zoom).
    QColor Shown(QPoint layout) {
        const qreal scale = canvas()->devicePixelRatioF() * canvas()->scale();
        const QPoint device((layout.x() + 0.5) * scale, (layout.y() + 0.5) * scale);
        return canvas()->Picture().pixelColor(device);
    }
    // A press as the platform delivers it, at a layout pixel.
    void Press(QPoint layout) {
        const QPointF scaled = QPointF(layout) * canvas()->scale();
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          canvas()->mapTo(form_.get(), scaled.toPoint()));
    }
    // Moves the focus frame to the cell with arrow keys, then presses Enter.
    void KeyToCell(int cell, bool enter = true) {
        const auto key = [this](Qt::Key k) { QTest::keyClick(form_->windowHandle(), k); };
        if (!form_->game().focus().shown) key(Qt::Key_Down);  // shows the frame
        while (form_->game().focus().column < cell / 10) key(Qt::Key_Right);
        while (form_->game().focus().column > cell / 10) key(Qt::Key_Left);
        while (form_->game().focus().row < cell % 10) key(Qt::Key_Down);
        while (form_->game().focus().row > cell % 10) key(Qt::Key_Up);
        if (enter) key(Qt::Key_Return);
    }

private slots:
    void init() { UseFreshConfiguration(); }
    void cleanup() { CloseWindow(); }

    void viewMenuHoldsTheOptionsAndTheZoomAndRemembersThem() {
        Open();
        // One ticked item per option of the table, then the zoom.
        QList<QPair<QString, QKeySequence>> items;
        QList<orvan::ViewOption> viewRows;  // the options this menu holds, in its order
        for (const orvan::ViewOptionRow& row : orvan::kViewOptions) {
            if (row.menu != orvan::OptionMenu::View) continue;
            viewRows.append(row.option);
            items.append({QString::fromUtf8(row.caption.data(), row.caption.size()), {}});
            QAction* item = form_->viewItem(row.option);
            QVERIFY(item->isCheckable());
            QCOMPARE(item->isChecked(), row.on);
        }
        items += {
            {"", QKeySequence()},
            {"Zoom in", QKeySequence("Ctrl++")},
            {"Zoom out", QKeySequence("Ctrl+-")},
            {"Actual size", QKeySequence("Ctrl+0")},
        };
        const QList<QAction*> actions = form_->View1->actions();
        QCOMPARE(actions.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(orvan::ui::ShownCaption(actions[i]->text()), items[i].first);
            QCOMPARE(actions[i]->shortcut(), items[i].second);
            if (i < viewRows.size()) QCOMPARE(actions[i], form_->viewItem(viewRows[i]));
        }
        form_->viewItem(orvan::ViewOption::ShowLastMove)->trigger();
        QVERIFY(form_->viewItem(orvan::ViewOption::ShowLastMove)->isChecked());
        QVERIFY(ReadSettings().contains("[View]\nShowLastMove=1\n"));
        form_->viewItem(orvan::ViewOption::ShowLastMove)->trigger();
        QVERIFY(!form_->viewItem(orvan::ViewOption::ShowLastMove)->isChecked());
        QVERIFY(ReadSettings().contains("ShowLastMove=0\n"));
    }

    void twoPlayersAndDemoPlayAtTheWindowUntilAnyInput() {
        Open();
        QAction* twoPlayers = form_->viewItem(orvan::ViewOption::TwoPlayers);
        QVERIFY(twoPlayers->isCheckable());
        twoPlayers->trigger();
        QVERIFY(twoPlayers->isChecked());
        QVERIFY(ReadSettings().contains("TwoPlayers=1\n"));
        QCOMPARE(form_->Label2->text(), QStringLiteral("white:"));
        QCOMPARE(form_->Label3->text(), QStringLiteral("black:"));
        // Black's move, and white is to move: no answer of the computer's.
        PressCell(FirstLegal());
        QCOMPARE(state().moveNumber, 1);
        QTest::qWait(100);
        QCOMPARE(state().moveNumber, 1);
        QVERIFY(form_->lblhdisc->x() >= form_->Label2->x() + form_->Label2->width());

        // Demo: a move about every second, until a press, which only stops it.
        form_->Demo1->trigger();
        QVERIFY(form_->demoRunning());
        QTRY_VERIFY_WITH_TIMEOUT(state().moveNumber >= 3, 5000);
        PressCell(FirstLegal());
        QVERIFY(!form_->demoRunning());
        const int32_t stopped = state().moveNumber;
        QTest::qWait(1500);
        QCOMPARE(state().moveNumber, stopped);
        // A key stops it too, and so does a menu command, which does nothing more.
        form_->Demo1->trigger();
        QVERIFY(form_->demoRunning());
        QTest::keyClick(form_->windowHandle(), Qt::Key_Left);
        QVERIFY(!form_->demoRunning());
        form_->Demo1->trigger();
        twoPlayers->trigger();
        QVERIFY(!form_->demoRunning());
        QVERIFY(twoPlayers->isChecked());
        for (QAction* item : {form_->About1, form_->Review1, form_->CopyGame1, form_->Demo1}) {
            form_->Demo1->trigger();
            QVERIFY(form_->demoRunning());
            item->trigger();
            QVERIFY2(!form_->demoRunning(), qPrintable(item->text()));
            QVERIFY(form_->reviewDialog() == nullptr);
        }
        // Off: the computer takes the side not to move, and says so.
        twoPlayers->trigger();
        QVERIFY(!twoPlayers->isChecked());
        QCOMPARE(form_->Label2->text(), QStringLiteral("orvan:"));
        QVERIFY(form_->game().HandedOverTo().has_value());
        QVERIFY(form_->game().PersonToMove());
    }

    void soundIsSilentWithoutAnAudioOutput() {
        if (!QMediaDevices::defaultAudioOutput().isNull())
            QSKIP("this machine has an audio output");
        WriteSettings("[View]\nSound=1\n");
        Open();
        QVERIFY(form_->viewItem(orvan::ViewOption::Sound)->isChecked());
        PressCell(FirstLegal());
        QCOMPARE(state().moveNumber, 2);
        // The sounds were asked for, and nothing was made to play them or shown.
        QVERIFY(form_->soundPlayer() != nullptr);
        QCOMPARE(form_->soundPlayer()->effectCount(), 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        form_->viewItem(orvan::ViewOption::Sound)->trigger();
        QVERIFY(ReadSettings().contains("Sound=0\n"));
    }

    void optionsStartAsTheSettingsFileSays() {
        WriteSettings("[Level]\nNumber=5\n[View]\nHighContrast=1\nAnimateMoves=1\n");
        Open();
        QVERIFY(form_->viewItem(orvan::ViewOption::HighContrast)->isChecked());
        QVERIFY(form_->viewItem(orvan::ViewOption::AnimateMoves)->isChecked());
        QVERIFY(!form_->viewItem(orvan::ViewOption::ShowLastMove)->isChecked());
        QVERIFY(form_->Master1->isChecked());
    }

    void lastMoveMarkFollowsTheComputersMoveAndTakeBack() {
        Open();
        const QColor red(210, 0, 0);
        form_->viewItem(orvan::ViewOption::ShowLastMove)->trigger();
        PressCell(43);
        const int reply = state().slotMove[2];
        QCOMPARE(Shown(Centre(reply)), red);
        QVERIFY(Shown(Centre(43)) != red);
        const int second = FirstLegal();
        PressCell(second);
        QCOMPARE(state().moveNumber, 4);
        form_->Back->click();
        QCOMPARE(Shown(Centre(second)), red);
        QVERIFY(Shown(Centre(state().slotMove[4])) != red);
        form_->viewItem(orvan::ViewOption::ShowLastMove)->trigger();
        QVERIFY(Shown(Centre(second)) != red);
    }

    void zoomScalesTheClientAreaAndMapsPressesBackToLayoutPixels() {
        Open();
        form_->ZoomIn1->trigger();
        form_->ZoomIn1->trigger();
        // Each step adds 25 percent here: two steps lead from 100 to 150, and two more to 200 in
        // the second round of the loop.
        QCOMPARE(form_->game().view().zoomPercent, 150);
        QVERIFY(ReadSettings().contains("Zoom=150"));
        for (const int percent : {150, 200}) {
            if (percent == 200) {
                form_->ZoomIn1->trigger();
                form_->ZoomIn1->trigger();
            }
            const qreal scale = percent / 100.0;
            QCOMPARE(canvas()->scale(), scale);
            QVERIFY(canvas()->width() >= qRound(629 * scale));
            // Every edge is scaled and rounded separately. At 150 percent the 57 by 33 button
            // becomes 86 by 50, from 85.5 and 49.5, and the 11 pixel font becomes 17, from 16.5.
            QCOMPARE(form_->btnpass->geometry(), QRect(qRound(128 * scale), qRound(184 * scale),
                                                       qRound(57 * scale), qRound(33 * scale)));
            QCOMPARE(form_->lblover->font().pixelSize(), qRound(11 * scale));
            // The first and last layout pixel of squares across the board.
            for (const int cell : {11, 18, 45, 81, 88}) {
                const QPoint corner(orvan::SquareLeft(cell / 10), orvan::SquareTop(cell % 10));
                // The two extreme pixels of a square, 0 and 47, are where a rounding error in the
                // mapping would land on a neighbour.
                for (const QPoint layout : {corner, corner + QPoint(47, 47)}) {
                    Press(layout);
                    // The pressed square is recorded even when it is no legal move. None of the
                    // five cells is legal at the start, so the position stays as it was for the
                    // disc checks below and for the next zoom.
                    QCOMPARE(10 * state().clickColumn + state().clickRow, cell);
                }
            }
            // The discs are where they are drawn: the start position's centre.
            QVERIFY(Shown(Centre(44)).lightness() > 180);
            QVERIFY(Shown(Centre(45)).lightness() < 80);
        }
        form_->ActualSize1->trigger();
        QCOMPARE(canvas()->scale(), 1.0);
        // The canvas has exactly the layout size again, so the window has shrunk along with the
        // zoom.
        QCOMPARE(canvas()->size(), QSize(629, 409));
        QCOMPARE(form_->btnpass->geometry(), QRect(128, 184, 57, 33));
    }

    void zoomIsRememberedAndTheLegalMoveDotsSurviveIt() {
        WriteSettings("[View]\nZoom=200\n");
        Open();
        QCOMPARE(canvas()->scale(), 2.0);
        QCOMPARE(canvas()->size(), QSize(1258, 818));
        QCOMPARE(Shown(Centre(43)), QColor(Qt::black));  // the dot of d3
        form_->ZoomOut1->trigger();
        QCOMPARE(canvas()->scale(), 1.75);
        QCOMPARE(Shown(Centre(43)), QColor(Qt::black));
        // The zoom follows the window: the largest step that fits.
        form_->resize(900, 700);
        // 900 pixels are 1.43 times the layout width of 629, and a zoom of 150 would need 944, so
        // 125 is the largest step that fits. The wait is for the resize to arrive.
        QTRY_COMPARE(canvas()->scale(), 1.25);
        QCOMPARE(form_->game().view().zoomPercent, 125);
        form_->resize(1300, 900);
        QTRY_COMPARE(canvas()->scale(), 2.0);
    }

    void theWindowsOwnSizeAndZoomKeepTheDotsAndTheHint() {
        Open();
        PressCell(43);
        form_->Hint1->trigger();
        const int hint = orvan::CellOf(state().hintColumn, state().hintRow);
        const int dot = FirstLegal() == hint ? 0 : FirstLegal();
        QVERIFY(dot != 0);
        const auto overlaysShown = [&] {
            // What a window manager sends after a change of size has come.
            QTest::qWait(300);
            return Shown(Centre(dot)) == QColor(Qt::black) &&
                   Shown(Centre(hint) + QPoint(0, 1)) == QColor(Qt::black);
        };
        QVERIFY(overlaysShown());
        form_->resize(700, 500);  // still 100 %
        QTRY_COMPARE(form_->centralWidget()->size(), QSize(700, 500 - form_->menuBar()->height()));
        // The layout stands in the middle, on the window's background colour.
        QCOMPARE(canvas()->size(), QSize(629, 409));
        QCOMPARE(canvas()->geometry().center(), form_->centralWidget()->rect().center());
        QCOMPARE(form_->centralWidget()->grab().toImage().pixelColor(2, 2),
                 form_->palette().color(QPalette::Window));
        QVERIFY(overlaysShown());
        form_->ZoomIn1->trigger();
        QCOMPARE(canvas()->scale(), 1.25);
        QVERIFY(overlaysShown());
        form_->showMaximized();
        QTRY_VERIFY(form_->isMaximized());
        QVERIFY(overlaysShown());
        form_->showNormal();
        QTRY_VERIFY(!form_->isMaximized());
        QVERIFY(overlaysShown());
        // The status bar's line grows the window and gives the height back,
        // long after the last change of size.
        for (int i = 0; i < 2; ++i) {
            QTest::qWait(600);
            form_->viewItem(orvan::ViewOption::StatusBar)->trigger();
            QVERIFY(overlaysShown());
        }
        // Any other repaint of the board removes them, as it always has.
        QTest::qWait(600);
        canvas()->repaint();
        QVERIFY(Shown(Centre(dot)) != QColor(Qt::black));
    }

    void zoomStopsWhereTheWindowFillsTheScreen() {
        // Beyond the screen: the window would open off its edges.
        WriteSettings("[View]\nZoom=400\n");
        Open();
        const QRect free = form_->screen()->availableGeometry();
        const auto fits = [&] {
            return free.contains(QRect(free.topLeft(), form_->frameGeometry().size()));
        };
        QVERIFY(form_->game().view().zoomPercent < 400);
        QVERIFY(fits());
        form_->ActualSize1->trigger();
        QCOMPARE(form_->game().view().zoomPercent, 100);
        QVERIFY(!form_->ZoomOut1->isEnabled());
        QVERIFY(!form_->ActualSize1->isEnabled());
        for (int i = 0; i < 8 && form_->ZoomIn1->isEnabled(); ++i) {
            form_->ZoomIn1->trigger();
            QVERIFY(fits());
            QVERIFY(form_->ZoomOut1->isEnabled() && form_->ActualSize1->isEnabled());
        }
        const int largest = form_->game().view().zoomPercent;
        QVERIFY(largest > 100);
        QVERIFY(!form_->ZoomIn1->isEnabled());
        // Its key does nothing more either, and the stored zoom is one that fits.
        QTest::keyClick(form_->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form_->game().view().zoomPercent, largest);
        QVERIFY(ReadSettings().contains("Zoom=" + QByteArray::number(largest)));
    }

    void aMenuZoomInAMaximizedWindowStaysWithinIt() {
        Open();
        form_->showMaximized();
        QTRY_VERIFY(form_->isMaximized());
        const int fit =
            orvan::ZoomToFit(form_->centralWidget()->width(), form_->centralWidget()->height(),
                             orvan::ui::BoardCanvas::kWidth, orvan::ui::BoardCanvas::kHeight);
        QTRY_COMPARE(form_->game().view().zoomPercent, fit);
        form_->ZoomIn1->trigger();  // the window is not resized to it: no step above
        QCOMPARE(form_->game().view().zoomPercent, fit);
        form_->ZoomOut1->trigger();
        if (fit > 100) QCOMPARE(form_->game().view().zoomPercent, orvan::ZoomStepBelow(fit));
    }

    void highContrastDrawsStrongFramesAndLargerDotsAndKeepsTheOverlays() {
        Open();
        const QPoint corner(orvan::SquareLeft(4), orvan::SquareTop(3));  // d3, a dot
        QCOMPARE(Shown(corner + QPoint(1, 1)), QColor(224, 224, 224));
        QCOMPARE(Shown(corner + QPoint(29, 24)), QColor(224, 224, 224));
        form_->viewItem(orvan::ViewOption::HighContrast)->trigger();
        QVERIFY(ReadSettings().contains("HighContrast=1"));
        QCOMPARE(Shown(corner + QPoint(1, 1)), QColor(Qt::black));
        QCOMPARE(Shown(corner + QPoint(29, 24)), QColor(Qt::black));  // the larger dot
        QCOMPARE(Shown(corner + QPoint(10, 10)), QColor(Qt::white));
        form_->viewItem(orvan::ViewOption::HighContrast)
            ->trigger();  // off: the dot is the small one again
        QCOMPARE(Shown(corner + QPoint(24, 24)), QColor(Qt::black));
        QCOMPARE(Shown(corner + QPoint(29, 24)), QColor(224, 224, 224));
        form_->viewItem(orvan::ViewOption::HighContrast)->trigger();
        // A desktop palette of light text on a dark base is followed.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Base, Qt::black);
        QApplication::setPalette(dark);
        QTRY_COMPARE(Shown(corner + QPoint(1, 1)), QColor(Qt::white));
        QCOMPARE(Shown(corner + QPoint(10, 10)), QColor(Qt::black));
        QApplication::setPalette(before);
        QTRY_COMPARE(Shown(corner + QPoint(1, 1)), QColor(Qt::black));
        form_->viewItem(orvan::ViewOption::HighContrast)->trigger();
        QCOMPARE(Shown(corner + QPoint(1, 1)), QColor(224, 224, 224));
    }

    void anAnimationEndsInTheSamePixelsAsNoAnimation() {
        Open();
        form_->viewItem(orvan::ViewOption::AnimateMoves)->trigger();
        PressCell(43);
        // The person's move is final and shown turning; the computer waits.
        QCOMPARE(state().moveNumber, 1);
        QVERIFY(form_->animating());
        QCOMPARE(state().board[44], orvan::kPlayer);   // d4 is black already ...
        QVERIFY(Shown(Centre(44)).lightness() > 150);  // ... but still drawn white
        // The counts change as the discs have turned.
        QCOMPARE(form_->lblpdisc->text(), QStringLiteral("2"));
        QCOMPARE(form_->lblhdisc->text(), QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(!form_->animating(), 5000);
        QCOMPARE(state().moveNumber, 2);
        QCOMPARE(form_->lblpdisc->text(), QString::number(state().playerDiscs));
        QCOMPARE(form_->lblhdisc->text(), QString::number(state().computerDiscs));
        const QImage animated = canvas()->Picture();
        form_.reset();

        Open();
        form_->viewItem(orvan::ViewOption::AnimateMoves)->trigger();  // off again
        PressCell(43);
        QCOMPARE(state().moveNumber, 2);
        QCOMPARE(canvas()->Picture(), animated);
    }

    void aTurningDiscIsDrawnWithoutItsSquaresFrame() {
        // Above the disc, between the square's own frame lines, a turning
        // square shows only its grey fill.
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage empty = orvan::ui::BoardImage(orvan::kImageEmpty, dpr);
            const QImage white = orvan::ui::BoardImage(orvan::kImageWhite, dpr);
            const QImage black = orvan::ui::BoardImage(orvan::kImageBlack, dpr);
            for (const double progress : {0.1, 0.3, 0.45, 0.6, 0.9}) {
                const QImage frame = orvan::ui::FlipFrame(empty, white, black, progress);
                for (int x = qRound(2 * dpr); x < qRound(47 * dpr); ++x)
                    QVERIFY2(frame.pixelColor(x, qRound(3 * dpr)) == QColor(224, 224, 224),
                             qPrintable(QStringLiteral("dpr %1, progress %2, x %3")
                                            .arg(dpr)
                                            .arg(progress)
                                            .arg(x)));
            }
        }
    }

    void inputDuringAnAnimationFinishesItAndIsHandled() {
        WriteSettings("[View]\nAnimateMoves=1\n");
        Open();
        PressCell(43);
        QVERIFY(form_->animating());
        QTest::keyClick(form_->windowHandle(), Qt::Key_Left);  // shows the focus frame
        QVERIFY(!form_->animating() || state().moveNumber == 2);
        QCOMPARE(state().moveNumber, 2);  // the computer answered first
        QVERIFY(form_->game().focus().shown);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->animating(), 5000);
        // Take back while the computer's move turns over: finished, then taken back.
        const int second = FirstLegal();
        PressCell(second);
        QVERIFY(form_->animating());
        form_->Back->click();
        QVERIFY(!form_->animating() || state().moveNumber == 3);
        QCOMPARE(state().moveNumber, 3);
        // Copy game while the person's move turns over: the record holds the
        // computer's answer too.
        form_->New_game->trigger();
        PressCell(43);
        QVERIFY(form_->animating());
        form_->CopyTranscript1->trigger();
        QCOMPARE(state().moveNumber, 2);
        QCOMPARE(QApplication::clipboard()->text().size(), 4);  // "d3" and the answer
    }

    void aPressOrEnterDuringAnAnimationOnlyFinishesIt() {
        Open();
        form_->viewItem(orvan::ViewOption::AnimateMoves)->trigger();
        form_->New_game->trigger();
        // d3, then e6 80 ms later, while d3's discs still turn: e6 only
        // finishes the animation, and the computer's c5 is shown.
        PressCell(43);
        QVERIFY(form_->animating());
        QTest::qWait(80);
        if (!form_->animating()) QSKIP("the machine took longer than the animation");
        PressCell(56);
        QVERIFY(!form_->animating());
        QCOMPARE(state().moveNumber, 2);
        QCOMPARE(state().slotMove[2], 35);
        QCOMPARE(state().board[56], orvan::kEmpty);
        QVERIFY(Shown(Centre(35)).lightness() > 150);  // c5 drawn white
        QVERIFY(Shown(Centre(43)).lightness() < 80);
        // Now e6 is a move the person has seen the position for.
        PressCell(56);
        QCOMPARE(state().board[56], orvan::kPlayer);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->animating(), 5000);
        QCOMPARE(state().moveNumber, 4);
        // Enter while a move turns over: the frame stands on a legal square,
        // but Enter only finishes the animation.
        std::vector<int> legal;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                if (state().legalMap[c][r] == 1) legal.push_back(10 * c + r);
        QVERIFY(legal.size() >= 2);
        KeyToCell(legal[0], false);
        PressCell(legal[1]);
        QVERIFY(form_->animating());
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        QVERIFY(!form_->animating());
        QCOMPARE(state().moveNumber, 6);
        QCOMPARE(state().slotMove[5], legal[1]);
    }

    void passFromTheKeyboardTheMenuAndTheButton() {
        // Every line to a black disc ends at the edge: black can never move;
        // white can flank d5 or g8, and then neither side can move.
        const QString position =
            QStringLiteral("XOOOOOOOO-------O-------O-------OOOX----O-------O-------OOOOOOX- O");
        const auto paste = [&] {
            QApplication::clipboard()->setText(position);
            form_->PasteGame1->trigger();
            QVERIFY(form_->btnpass->isVisible());
            QVERIFY(form_->Pass1->isEnabled());
        };
        const auto passed = [&] {
            QVERIFY(!form_->btnpass->isVisible());
            QVERIFY(!form_->Pass1->isEnabled());
            QVERIFY(!form_->lblover->text().trimmed().isEmpty());
        };
        const auto tabToPass = [&] {
            for (int i = 0; i < 20 && QApplication::focusWidget() != form_->btnpass; ++i)
                QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form_->btnpass);
        };
        Open();
        QVERIFY(!form_->Pass1->isEnabled());
        paste();
        // Enter on the board does what a press there does: nothing.
        QTest::keyClick(form_->windowHandle(), Qt::Key_Down);
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        QVERIFY(form_->btnpass->isVisible());
        // Tab to PASS, then Space: it passes, though the board's frame shows.
        QVERIFY(form_->game().focus().shown);
        tabToPass();
        QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
        passed();
        paste();
        tabToPass();
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        passed();
        // An arrow takes the keys back to the board.
        paste();
        tabToPass();
        QTest::keyClick(form_->windowHandle(), Qt::Key_Left);
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        QVERIFY(form_->btnpass->isVisible());
        // The Game menu's Pass, by its key P.
        QTest::keyClick(form_->windowHandle(), Qt::Key_P);
        passed();
    }

    void theStatusBarSaysWhatHappensAndPassAutomaticallyPasses() {
        Open();
        QStringList lines;
        form_->onAnnounce = [&](QObject* source, int type) {
            if (source == form_->lblstatus && type == QAccessible::Alert)
                lines << form_->lblstatus->text();
        };
        QVERIFY(form_->statusBar()->isHidden());
        const int height = form_->height();
        form_->viewItem(orvan::ViewOption::StatusBar)->trigger();
        QVERIFY(ReadSettings().contains("StatusBar=1"));
        QVERIFY(!form_->statusBar()->isHidden());
        // The window grows by the line; the board keeps its size.
        QTRY_COMPARE(form_->height(), height + form_->statusBar()->sizeHint().height());
        QCOMPARE(canvas()->size(), QSize(629, 409));
        QCOMPARE(form_->lblstatus->text(), QStringLiteral("Your move (black)"));
        PressCell(43);
        QCOMPARE(lines, (QStringList{"Your move (black)", "Thinking…", "Your move (black)"}));
        form_->viewItem(orvan::ViewOption::StatusBar)->trigger();
        QTRY_COMPARE(form_->height(), height);
        form_->viewItem(orvan::ViewOption::StatusBar)->trigger();

        // Pass automatically, in the Game menu after Pass.
        QAction* automatic = form_->viewItem(orvan::ViewOption::PassAutomatically);
        const QList<QAction*> game = form_->Game->actions();
        QCOMPARE(game.indexOf(automatic), game.indexOf(form_->Pass1) + 1);
        automatic->trigger();
        QVERIFY(ReadSettings().contains("PassAutomatically=1"));
        QApplication::clipboard()->setText(
            QStringLiteral("XOOOOOOOO-------O-------O-------OOOX----O-------O-------OOOOOOX- O"));
        QElapsedTimer shown;
        form_->PasteGame1->trigger();
        shown.start();
        QVERIFY(form_->btnpass->isVisible());
        QCOMPARE(form_->lblstatus->text(), QStringLiteral("No move for you: press PASS"));
        // The pass is made once the position has shown for about a second.
        QTRY_VERIFY_WITH_TIMEOUT(!form_->btnpass->isVisible(), 5000);
        QVERIFY(shown.elapsed() >= 900);
        QCOMPARE(form_->lblover->text(), QStringLiteral("orvan wins "));
        QCOMPARE(form_->lblstatus->text(), QStringLiteral("Orvan wins 25–1"));
    }

    void aWholeGameCanBePlayedFromTheKeyboard() {
        WriteSettings("[Level]\nNumber=9\n");  // Fun2 answers quickly
        Open();
        QList<QPair<QObject*, int>> announced;
        // Installed after Open, so the list holds what is announced during play.
        form_->onAnnounce = [&](QObject* source, int type) {
            announced << qMakePair(source, type);
        };
        QVERIFY(canvas()->focusFrame().isNull());
        QTest::keyClick(form_->windowHandle(), Qt::Key_Left);  // shows the frame on d3
        // The first arrow key leaves the frame on d3, where it appears, instead of moving it one
        // square to the left.
        QCOMPARE(canvas()->focusFrame().topLeft(),
                 QPoint(orvan::SquareLeft(4), orvan::SquareTop(3)));
        int moves = 0;
        // A game has at most 60 moves from the start position, so the limit of 64 merely keeps a
        // stuck game from looping for ever.
        while (form_->lblover->text().trimmed().isEmpty() && moves < 64) {
            // With no legal move the person has to pass. Going back to the loop's condition
            // matters, as the game may be over after the computer's turn.
            if (form_->btnpass->isVisible()) {
                form_->btnpass->click();
                continue;
            }
            const int cell = FirstLegal();
            QVERIFY(cell != 0);
            const int before = state().moveNumber;
            KeyToCell(cell);
            // Not compared with before + 2, because the computer may have to pass or the game may
            // end with the person's move.
            QVERIFY(state().moveNumber > before);
            ++moves;
        }
        QVERIFY(!form_->lblover->text().trimmed().isEmpty());
        // The result must also reach screen readers, as an alert from the label that shows it.
        QVERIFY(announced.contains(qMakePair<QObject*, int>(form_->lblover, QAccessible::Alert)));
        // A mouse press hides the frame.
        Press(QPoint(0, 0) + QPoint(300, 300));
        QVERIFY(canvas()->focusFrame().isNull());
    }

    void controlsAndSquaresHaveAccessibleNames() {
        Open();
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(canvas());
        QVERIFY(board != nullptr);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QCOMPARE(board->childCount(), 64);
        const auto square = [board](int column, int row) {
            // The children run row by row from 0, unlike the cells, which put the column first: d3
            // is 8 * 2 + 4 - 1 = 19, the child looked up again below.
            return board->child(8 * (row - 1) + column - 1)->text(QAccessible::Name);
        };
        QCOMPARE(square(4, 3), QStringLiteral("d3, empty, legal move"));
        QCOMPARE(square(4, 4), QStringLiteral("d4, white"));
        QCOMPARE(square(5, 4), QStringLiteral("e4, black"));
        QCOMPARE(square(8, 8), QStringLiteral("h8, empty"));
        QCOMPARE(board->indexOfChild(board->child(19)), 19);
        // Walks the canvas's own child widgets, so a control added there later without a name
        // fails the test, with its class name as the message.
        for (QWidget* w : canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(w->metaObject()->className()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->Back)->text(QAccessible::Name),
                 QStringLiteral("Take back"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->lblhdisc)->text(QAccessible::Name),
                 QStringLiteral("Orvan's discs: 2"));
        for (QMenu* menu : {form_->Game, form_->Level1, form_->View1})
            for (QAction* item : menu->actions())
                QVERIFY(item->isSeparator() || !item->text().trimmed().isEmpty());
    }
};

QTEST_MAIN(ViewWindowTest)
#include "view_window_test.moc"
