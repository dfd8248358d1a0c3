// Game > Review game...: opens the review panel over the line of play. A row
// shows its position through the game's navigation, "Play from here" starts
// play from it through the game's opening of a set-up position.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "commands/review_commands.h"
#include "ui/orvan.h"
#include "ui/review_dialog.h"

void TForm1::CreateReviewItem() {
    Review1 = new QAction(tr("Review game..."), this);
    Review1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Game->insertAction(N2, Review1);
    connect(Review1, &QAction::triggered, this, &TForm1::OpenReview);
}

ReviewDialog* TForm1::reviewDialog() const { return reviewDialog_.data(); }

void TForm1::OpenReview() {
    if (StopDemoForInput()) return;
    FinishAnimation();  // the line reviewed is the game as it is
    if (reviewDialog_ != nullptr) {
        reviewDialog_->raise();
        return;
    }
    std::optional<orvan::CheckedGame> line = orvan::LineOfPlay(game_);
    const std::vector<orvan::Turn> turns = line ? line->turns : std::vector<orvan::Turn>{};
    const orvan::GameRecord record = line ? line->record : orvan::GameRecord{};
    reviewDialog_ = new ReviewDialog(std::move(line), orvan::PersonColour(game_), this);
    reviewDialog_->onShowTurn = [this, turns](int32_t turn) {
        Run([this, &turns, turn] { game_.ShowTurnPosition(turns, turn); });
    };
    reviewDialog_->onPlayFrom = [this, record, turns](int32_t turn) {
        Run([this, &record, &turns, turn] { game_.PlayFromTurn(record, turns, turn); });
    };
    // Beside the window when the screen has room, so the board stays in view.
    const QRect free = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.right() + reviewDialog_->width() + 16 <= free.right())
        reviewDialog_->move(frame.right() + 8, frame.top());
    reviewDialog_->show();
}
