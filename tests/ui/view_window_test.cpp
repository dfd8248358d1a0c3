// The window's View menu, Undo move, keyboard play and accessibility on the
// offscreen platform. Every test starts a fresh window with its settings in a
// temporary configuration directory.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "commands/board_geometry.h"
#include "ui/board_canvas.h"
#include "ui/orvan.h"
#include "ui/unit1.h"

class ViewWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<TForm1> form_;

    QString settingsFile() const { return config_->path() + QStringLiteral("/orvan/Dudude.ini"); }
    void WriteSettings(const QByteArray& text) {
        QDir().mkpath(config_->path() + QStringLiteral("/orvan"));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ReadSettings() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Open() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    orvan::GameState& state() { return form_->game().state(); }
    orvan::ui::BoardCanvas* canvas() { return form_->canvas(); }

    // What the client area shows at a layout pixel (any zoom).
    QColor Shown(QPoint layout) {
        const qreal scale = canvas()->devicePixelRatioF() * canvas()->scale();
        const QPoint device((layout.x() + 0.5) * scale, (layout.y() + 0.5) * scale);
        return canvas()->Picture().pixelColor(device);
    }
    QPoint Centre(int cell) {
        return {orvan::SquareLeft(cell / 10) + 24, orvan::SquareTop(cell % 10) + 24};
    }
    // A press as the platform delivers it, at a layout pixel.
    void Press(QPoint layout) {
        const QPointF scaled = QPointF(layout) * canvas()->scale();
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          canvas()->mapTo(form_.get(), scaled.toPoint()));
    }
    void PressCell(int cell) { Press(Centre(cell)); }
    // Moves the focus frame to the cell with arrow keys, then presses Enter.
    void KeyToCell(int cell) {
        const auto key = [this](Qt::Key k) { QTest::keyClick(form_->windowHandle(), k); };
        if (!form_->game().focus().shown) key(Qt::Key_Down);  // shows the frame
        while (form_->game().focus().column < cell / 10) key(Qt::Key_Right);
        while (form_->game().focus().column > cell / 10) key(Qt::Key_Left);
        while (form_->game().focus().row < cell % 10) key(Qt::Key_Down);
        while (form_->game().focus().row > cell % 10) key(Qt::Key_Up);
        key(Qt::Key_Return);
    }
    int FirstLegal() {
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                if (state().legalMap[c][r] == 1) return 10 * c + r;
        return 0;
    }

private slots:
    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid());
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    }
    void cleanup() {
        form_.reset();
        config_.reset();
    }

    void viewMenuHoldsTheOptionsAndTheZoomAndRemembersThem() {
        Open();
        // One ticked item per option of the table, then the zoom.
        QList<QPair<QString, QKeySequence>> items;
        for (const orvan::ViewOptionRow& row : orvan::kViewOptions) {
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
            QCOMPARE(actions[i]->text(), items[i].first);
            QCOMPARE(actions[i]->shortcut(), items[i].second);
            if (i < orvan::kViewOptionCount)
                QCOMPARE(actions[i], form_->viewItem(orvan::kViewOptions[i].option));
        }
        form_->viewItem(orvan::ViewOption::ShowLastMove)->trigger();
        QVERIFY(form_->viewItem(orvan::ViewOption::ShowLastMove)->isChecked());
        QVERIFY(ReadSettings().contains("[View]\nShowLastMove=1\n"));
        form_->viewItem(orvan::ViewOption::ShowLastMove)->trigger();
        QVERIFY(!form_->viewItem(orvan::ViewOption::ShowLastMove)->isChecked());
        QVERIFY(ReadSettings().contains("ShowLastMove=0\n"));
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
            QCOMPARE(form_->btnpass->geometry(), QRect(qRound(128 * scale), qRound(184 * scale),
                                                       qRound(57 * scale), qRound(33 * scale)));
            QCOMPARE(form_->lblover->font().pixelSize(), qRound(11 * scale));
            // The first and last layout pixel of squares across the board.
            for (const int cell : {11, 18, 45, 81, 88}) {
                const QPoint corner(orvan::SquareLeft(cell / 10), orvan::SquareTop(cell % 10));
                for (const QPoint layout : {corner, corner + QPoint(47, 47)}) {
                    Press(layout);
                    QCOMPARE(10 * state().clickColumn + state().clickRow, cell);
                }
            }
            // The discs are where they are drawn: the start position's centre.
            QVERIFY(Shown(Centre(44)).lightness() > 180);
            QVERIFY(Shown(Centre(45)).lightness() < 80);
        }
        form_->ActualSize1->trigger();
        QCOMPARE(canvas()->scale(), 1.0);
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
        QTRY_COMPARE(canvas()->scale(), 1.25);
        QCOMPARE(form_->game().view().zoomPercent, 125);
        form_->resize(1300, 900);
        QTRY_COMPARE(canvas()->scale(), 2.0);
    }

    void aMenuZoomInAMaximizedWindowStaysWithinIt() {
        Open();
        form_->showMaximized();
        QTRY_VERIFY(form_->isMaximized());
        const int fit =
            orvan::ZoomToFit(canvas()->width(), canvas()->height(), orvan::ui::BoardCanvas::kWidth,
                             orvan::ui::BoardCanvas::kHeight);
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
        QTRY_VERIFY_WITH_TIMEOUT(!form_->animating(), 5000);
        QCOMPARE(state().moveNumber, 2);
        const QImage animated = canvas()->Picture();
        form_.reset();

        Open();
        form_->viewItem(orvan::ViewOption::AnimateMoves)->trigger();  // off again
        PressCell(43);
        QCOMPARE(state().moveNumber, 2);
        QCOMPARE(canvas()->Picture(), animated);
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

    void aWholeGameCanBePlayedFromTheKeyboard() {
        WriteSettings("[Level]\nNumber=9\n");  // Fun2 answers quickly
        Open();
        QList<QPair<QObject*, int>> announced;
        form_->onAnnounce = [&](QObject* source, int type) {
            announced << qMakePair(source, type);
        };
        QVERIFY(canvas()->focusFrame().isNull());
        QTest::keyClick(form_->windowHandle(), Qt::Key_Left);  // shows the frame on d3
        QCOMPARE(canvas()->focusFrame().topLeft(),
                 QPoint(orvan::SquareLeft(4), orvan::SquareTop(3)));
        int moves = 0;
        while (form_->lblover->text().trimmed().isEmpty() && moves < 64) {
            if (form_->btnpass->isVisible()) {
                form_->btnpass->click();
                continue;
            }
            const int cell = FirstLegal();
            QVERIFY(cell != 0);
            const int before = state().moveNumber;
            KeyToCell(cell);
            QVERIFY(state().moveNumber > before);
            ++moves;
        }
        QVERIFY(!form_->lblover->text().trimmed().isEmpty());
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
            return board->child(8 * (row - 1) + column - 1)->text(QAccessible::Name);
        };
        QCOMPARE(square(4, 3), QStringLiteral("d3, empty, legal move"));
        QCOMPARE(square(4, 4), QStringLiteral("d4, white"));
        QCOMPARE(square(5, 4), QStringLiteral("e4, black"));
        QCOMPARE(square(8, 8), QStringLiteral("h8, empty"));
        QCOMPARE(board->indexOfChild(board->child(19)), 19);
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
