// View > Move values and Game > Review game... in the window, on the offscreen
// platform: the values drawn over the legal squares at every zoom and in
// high contrast, stopped by any input and leaving the computer's play as it
// is; the review panel's rows, graph, progress and cancel, the position a row
// shows and play from it.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "commands/board_geometry.h"
#include "commands/review_commands.h"
#include "game/board_text.h"
#include "tests/ui/window_fixture.h"
#include "ui/board_canvas.h"
#include "ui/move_values_view.h"
#include "ui/orvan.h"
#include "ui/review_dialog.h"
#include "ui/review_graph.h"

namespace {

// Endgame problem 1: 14 empty squares, black to move, every move's exact value.
constexpr char kProblem1[] = "--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO-- X";
// The values of its moves, in the order of the board's cells (a2 is cell 12).
constexpr char kProblem1Values[] = "a2:+6 a3:+4 a4:-22 b1:-4 g2:-24 g8:+18 h1:+12 h7:+6";

}  // namespace

class ReviewWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // Shown, not activated.
    void Open() { Show(); }
    orvan::ui::MoveValuesView* values() { return form_->moveValues(); }
    // The person plays their first legal square `moves` times.
    void Play(int moves) {
        for (int i = 0; i < moves; ++i) {
            const int cell = FirstLegal();
            QVERIFY(cell != 0);
            PressCell(cell);
        }
    }
    QList<int> ValueCells() {
        QList<int> cells;
        if (values()->shown())
            for (const orvan::SquareValue& s : values()->shown()->squares) cells << s.cell;
        return cells;
    }
    QString ValueTexts() {
        QStringList texts;
        for (const orvan::SquareValue& s : values()->shown()->squares)
            texts << QString::fromStdString(orvan::SquareName(s.cell) + ":" +
                                            orvan::MoveValueText(s.value, true));
        return texts.join(QLatin1Char(' '));
    }
    void OpenPosition(const char* line) {
        QFile file(config_->path() + QStringLiteral("/position.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(line);
        file.close();
        QVERIFY(form_->OpenGameFile(file.fileName()));
    }
    // Where the screen shows the values over a square: what differs from the
    // square without them, its extent in layout pixels and the spread of
    // lightness in it (dark digits on a light plate, or light on dark).
    struct Overlay {
        QSizeF size;
        int lightnessSpread;
        qreal top;  // layout pixels below the square's top
    };
    Overlay OverlayOn(int cell, const QImage& with, const QImage& without) {
        const QRect area = canvas()->ScaledRect(
            QRect(orvan::SquareLeft(cell / 10), orvan::SquareTop(cell % 10), 49, 49));
        const qreal dpr = with.devicePixelRatio();
        QRect changed;
        int darkest = 255;
        int lightest = 0;
        for (int y = qRound(area.top() * dpr); y < qRound((area.bottom() + 1) * dpr); ++y)
            for (int x = qRound(area.left() * dpr); x < qRound((area.right() + 1) * dpr); ++x) {
                const QColor c = with.pixelColor(x, y);
                if (c == without.pixelColor(x, y)) continue;
                changed |= QRect(x, y, 1, 1);
                darkest = std::min(darkest, c.lightness());
                lightest = std::max(lightest, c.lightness());
            }
        const qreal toLayout = dpr * canvas()->scale();
        return {QSizeF(changed.width() / toLayout, changed.height() / toLayout),
                changed.isEmpty() ? 0 : lightest - darkest,
                changed.top() / toLayout - orvan::SquareTop(cell % 10)};
    }
    ReviewDialog* OpenReview() {
        form_->Review1->trigger();
        return form_->reviewDialog();
    }

private slots:
    void init() { UseFreshConfiguration(); }
    void cleanup() { CloseWindow(); }

    void moveValuesAreOffUntilChosenThenShowOnEveryLegalSquare() {
        Open();
        QVERIFY(!form_->viewItem(orvan::ViewOption::MoveValues)->isChecked());
        Play(1);
        QTest::qWait(50);
        QVERIFY(!values()->working());
        QVERIFY(!values()->shown());
        form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
        QVERIFY(form_->viewItem(orvan::ViewOption::MoveValues)->isChecked());
        QVERIFY(ReadSettings().contains("MoveValues=1\n"));
        QTRY_VERIFY(values()->shown().has_value());
        QCOMPARE(ValueCells(), LegalCells());
        // A screen reader hears each value after its square's name.
        const orvan::SquareValue first = values()->shown()->squares.front();
        QCOMPARE(canvas()->squareName(first.cell / 10, first.cell % 10),
                 QString::fromStdString(
                     form_->game().SquareName(first.cell / 10, first.cell % 10) + ", " +
                     orvan::MoveValueText(first.value, values()->shown()->exact)));
        // Drawn over the board, not into its picture: a paint keeps them.
        const QImage picture = canvas()->Picture();
        QTRY_VERIFY(!values()->working());
        QVERIFY(values()->shown()->depth > 1);
        form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
        QVERIFY(!values()->shown());
        QVERIFY(!values()->working());
        QCOMPARE(canvas()->Picture(), picture);
        QVERIFY(ReadSettings().contains("MoveValues=0\n"));
    }

    void anEndgameShowsEveryMovesExactValue() {
        Open();
        form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
        OpenPosition(kProblem1);
        QTRY_VERIFY(values()->shown() && values()->shown()->exact);
        QCOMPARE(ValueTexts(), QString::fromLatin1(kProblem1Values));
        QVERIFY(!values()->working());
    }

    // Every press stops the thread before the game's handler: the values of
    // the position before it are gone, the new position's come afterwards,
    // and the computer answers as it does with the option off.
    void anyInputStopsTheValuesAndTheComputerPlaysAsWithout() {
        std::vector<std::string> boards[2];
        for (const bool on : {false, true}) {
            init();
            Open();
            if (on) form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
            for (int move = 0; move < 6; ++move) {
                if (on) QTRY_VERIFY(values()->working() || values()->shown());
                const int cell = FirstLegal();
                QVERIFY(cell != 0);
                PressCell(cell);
                if (on) QVERIFY(!ValueCells().contains(cell));
                boards[on].push_back(orvan::BoardText(state().board, orvan::kPlayerBlack));
            }
            if (on) {
                QTRY_VERIFY(values()->shown().has_value());
                QCOMPARE(ValueCells(), LegalCells());
                // An arrow key, a command: each stops the thread while it runs.
                QTest::keyClick(form_->windowHandle(), Qt::Key_Down);
                QTRY_VERIFY(values()->shown().has_value());
                form_->tback->trigger();
                QVERIFY(!values()->working() || orvan::MoveValuesPosition(form_->game()));
            }
            cleanup();
        }
        QCOMPARE(boards[1], boards[0]);
    }

    void valuesReadAtEveryZoomStepAndInHighContrast() {
        Open();
        form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
        OpenPosition(kProblem1);
        QTRY_VERIFY(values()->shown() && values()->shown()->exact);
        const int cell = 12;  // a2: +6, not the best move, on a light plate
        for (const bool contrast : {false, true}) {
            if (contrast) form_->viewItem(orvan::ViewOption::HighContrast)->trigger();
            for (const int zoom : orvan::kZoomSteps) {
                form_->game().SetZoom(zoom);
                QTRY_VERIFY(values()->shown().has_value());
                const QImage with = canvas()->grab().toImage();
                form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
                const QImage without = canvas()->grab().toImage();
                form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
                QTRY_VERIFY(values()->shown() && values()->shown()->exact);
                // The same size on the board at every zoom, inside its square,
                // and dark against light.
                const Overlay seen = OverlayOn(cell, with, without);
                const QString where = QStringLiteral("zoom %1, contrast %2: %3 x %4, spread %5")
                                          .arg(zoom)
                                          .arg(contrast)
                                          .arg(seen.size.width())
                                          .arg(seen.size.height())
                                          .arg(seen.lightnessSpread);
                QVERIFY2(seen.size.width() >= 18 && seen.size.width() <= 46, qPrintable(where));
                QVERIFY2(seen.size.height() >= 14 && seen.size.height() <= 30, qPrintable(where));
                QVERIFY2(seen.lightnessSpread >= 180, qPrintable(where));
            }
        }
    }

    // The hint marker's square has its value below the marker; others over the dot.
    void theHintStaysInViewAboveItsValue() {
        Open();
        form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
        Play(2);
        form_->Hint1->trigger();
        QTRY_VERIFY(values()->shown().has_value());
        QTRY_VERIFY(!values()->working());
        const int hint = orvan::CellOf(state().hintColumn, state().hintRow);
        QCOMPARE(form_->shownImage(hint), static_cast<int>(orvan::kImageHint));
        // The overlay alone, as the canvas paints it over its picture (a grab
        // would run the paint handler, which takes the marker off).
        QImage overlay(canvas()->size(), QImage::Format_ARGB32_Premultiplied);
        overlay.fill(Qt::transparent);
        {
            QPainter painter(&overlay);
            canvas()->paintOverlay(painter);
        }
        const auto topOfPlate = [&](int cell) {
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x)
                    if (qAlpha(overlay.pixel(orvan::SquareLeft(cell / 10) + x,
                                             orvan::SquareTop(cell % 10) + y)) != 0)
                        return y;
            return -1;
        };
        QVERIFY(topOfPlate(hint) > 24);
        for (const int cell : LegalCells())
            if (cell != hint) QVERIFY(topOfPlate(cell) >= 10 && topOfPlate(cell) < 20);
    }

    void theWindowClosesWhileTheValuesAreWorkedOut() {
        Open();
        form_->viewItem(orvan::ViewOption::MoveValues)->trigger();
        QVERIFY(values()->working());
        form_.reset();  // joins the thread; a sanitizer run sees nothing left
    }

    void theReviewListsEveryTurnWithItsGraph() {
        Open();
        Play(8);
        const auto line = orvan::LineOfPlay(form_->game());
        QVERIFY(line);
        ReviewDialog* review = OpenReview();
        QVERIFY(review != nullptr);
        QCOMPARE(review->windowModality(), Qt::WindowModal);
        QTRY_VERIFY(!review->reviewing());
        QVERIFY(review->progress()->isHidden());
        QCOMPARE(review->table()->topLevelItemCount(), static_cast<int>(line->turns.size()));
        QCOMPARE(review->lines().size(), line->turns.size());
        for (int i = 0; i < review->table()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = review->table()->topLevelItem(i);
            const orvan::ReviewLine& reviewed = review->lines()[i];
            QCOMPARE(row->text(0), QString::number(i + 1));
            QCOMPARE(row->text(1).endsWith(QStringLiteral("(you)")), i % 2 == 0);
            QCOMPARE(row->text(2),
                     QString::fromStdString(orvan::SquareName(line->turns[i].square)));
            QCOMPARE(row->text(3), QString::fromStdString(orvan::SquareName(reviewed.best)));
            QCOMPARE(row->text(4), QString::number(reviewed.loss));
            QCOMPARE(row->text(5),
                     reviewed.exact ? QStringLiteral("exact") : QStringLiteral("estimate"));
        }
        // The graph rings the person's costliest moves, never the computer's.
        const std::vector<int32_t> marked = review->graph()->marked();
        QCOMPARE(marked, orvan::WorstTurns(review->lines(), orvan::Colour::Black));
        QVERIFY(marked.size() <= 3);
        for (const int32_t turn : marked)
            QVERIFY(review->lines()[turn].side == orvan::Colour::Black);
        review->close();
        QTRY_VERIFY(form_->reviewDialog() == nullptr);
    }

    void aRowShowsItsPositionAndPlayFromHereStartsThere() {
        Open();
        Play(8);
        const auto line = orvan::LineOfPlay(form_->game());
        QVERIFY(line);
        QPointer<ReviewDialog> review = OpenReview();
        QVERIFY(!review->playButton()->isEnabled());
        // A row of the computer's: the position before its move.
        review->table()->setCurrentItem(review->table()->topLevelItem(5));
        QCOMPARE(state().moveNumber, 5);
        QCOMPARE(review->graph()->current(), 5);
        // A click on the graph picks a row too.
        const QPointF at = review->graph()->PointOf(3);
        QTest::mouseClick(review->graph(), Qt::LeftButton, {}, at.toPoint());
        QCOMPARE(review->table()->currentItem(), review->table()->topLevelItem(3));
        QCOMPARE(state().moveNumber, 3);
        const std::string before = orvan::BoardText(state().board, orvan::kPlayerBlack);
        review->table()->setCurrentItem(review->table()->topLevelItem(5));
        QTest::mouseClick(review->playButton(), Qt::LeftButton);
        QTRY_VERIFY(review.isNull());
        // The person took white, the side to move before the computer's move.
        QCOMPARE(orvan::PersonColour(form_->game()), orvan::Colour::White);
        QVERIFY(form_->game().PersonToMove());
        QVERIFY(FirstLegal() != 0);
        QVERIFY(orvan::BoardText(state().board, orvan::kPlayerBlack) != before);
        Play(1);
        const auto after = orvan::LineOfPlay(form_->game());
        QVERIFY(after);
        QCOMPARE(after->turns.front().colour, orvan::Colour::White);
    }

    void theReviewCanBeCancelledAndClosedWhileItRuns() {
        Open();
        Play(14);
        QPointer<ReviewDialog> review = OpenReview();
        QVERIFY(review->reviewing());
        QVERIFY(review->progress()->isVisible());
        QTest::mouseClick(review->cancelButton(), Qt::LeftButton);
        QVERIFY(!review->reviewing());
        QCOMPARE(review->status()->text(), QStringLiteral("Review cancelled."));
        QVERIFY(review->lines().empty());
        QTest::qWait(50);  // a result on its way is dropped
        QVERIFY(review->lines().empty());
        QVERIFY(review->table()->topLevelItem(0)->text(3).isEmpty());
        review->close();
        QTRY_VERIFY(review.isNull());
        // Closed while it runs: the thread stops with the panel.
        review = OpenReview();
        QVERIFY(review->reviewing());
        review->close();
        QTRY_VERIFY(review.isNull());
        QVERIFY(form_->reviewDialog() == nullptr);
        // And with the window, which the panel belongs to.
        review = OpenReview();
        QVERIFY(review->reviewing());
        form_.reset();
        QVERIFY(review.isNull());
    }

    void aGameWithoutMovesHasNothingToReview() {
        Open();
        QPointer<ReviewDialog> review = OpenReview();
        QVERIFY(!review->reviewing());
        QCOMPARE(review->table()->topLevelItemCount(), 0);
        QCOMPARE(review->status()->text(), QStringLiteral("No move has been played yet."));
        review->close();
        QTRY_VERIFY(review.isNull());
    }
};

QTEST_MAIN(ReviewWindowTest)
#include "review_window_test.moc"
