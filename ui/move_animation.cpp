// Animate moves: the game state is final before anything moves; the window
// then draws the discs that turned over as turning, for about 250 ms, first
// for the person's move and then, once the computer has answered, for its
// move. Any input or command finishes the animation at once; a press, Enter
// or PASS does nothing more, since its person has not seen the position yet.
#include <QTimer>

#include "commands/board_geometry.h"
#include "ui/board_canvas.h"
#include "ui/board_images.h"
#include "ui/orvan.h"

namespace {
constexpr qint64 kFlipMilliseconds = 250;
constexpr int kFrameMilliseconds = 16;

bool IsDisc(int image) { return image == orvan::kImageWhite || image == orvan::kImageBlack; }
}  // namespace

void TForm1::PlayPersonsMove(const std::function<bool()>& press) {
    struct DrawingMove {
        bool& flag;
        explicit DrawingMove(bool& f) : flag(f) { flag = true; }
        ~DrawingMove() { flag = false; }
    } drawing(animateDraws_);
    if (!press()) return;
    // The computer thinks only after the person's move has been shown.
    if (!flips_.empty()) {
        replyPending_ = true;
        return;
    }
    game_.ComputerMove();
}

bool TForm1::NoteFlip(int column, int row, int image) {
    if (!orvan::OnBoard(column, row)) return false;
    const int cell = orvan::CellOf(column, row);
    for (auto flip = flips_.begin(); flip != flips_.end(); ++flip) {
        if (flip->column != column || flip->row != row) continue;
        if (image == flip->to) return true;  // drawn again as it will end
        flips_.erase(flip);                  // drawn as something else: no longer turning
        break;
    }
    if (!animateDraws_ || !view_[orvan::ViewOption::AnimateMoves] || game_.state().setupMode == 1)
        return false;
    const int shown = shownImage_[cell];
    if (!IsDisc(image) || !IsDisc(shown) || shown == image) return false;
    flips_.push_back({column, row, shown, image});
    shownImage_[cell] = image;
    return true;
}

void TForm1::StartAnimation() {
    if (animationTimer_ == nullptr) {
        animationTimer_ = new QTimer(this);
        animationTimer_->setInterval(kFrameMilliseconds);
        connect(animationTimer_, &QTimer::timeout, this, &TForm1::AnimationStep);
    }
    if (!animating() || animationTimer_->isActive()) return;
    animationClock_.start();
    animationTimer_->start();
    AnimationStep();
}

void TForm1::AnimationStep() {
    const double progress =
        static_cast<double>(animationClock_.elapsed()) / static_cast<double>(kFlipMilliseconds);
    if (progress < 1.0) {
        for (const Flip& flip : flips_)
            canvas_->DrawImage(orvan::SquareLeft(flip.column), orvan::SquareTop(flip.row),
                               FlipFrame(flip.from, flip.to, progress));
        return;
    }
    animationTimer_->stop();
    DrawFlipsFinished();
    if (!replyPending_) return;
    replyPending_ = false;
    Run([this] {
        animateDraws_ = true;
        game_.ComputerMove();
        animateDraws_ = false;
    });
}

void TForm1::FinishAnimation() {
    // A paint only shows the picture; it does not cut the animation short.
    // Within a handler the handler's own end starts and finishes what it shows.
    if (running_ > 0 || canvas_->painting() || !animating()) return;
    if (animationTimer_ != nullptr) animationTimer_->stop();
    DrawFlipsFinished();
    if (!replyPending_) return;
    replyPending_ = false;
    Run([this] { game_.ComputerMove(); });
}

bool TForm1::HoldCount(orvan::Control control, std::string_view caption) {
    if (control != orvan::Control::lblhdisc && control != orvan::Control::lblpdisc) return false;
    if (flips_.empty()) {
        // Nothing turns any more: what was held shows first, in its order.
        const auto held = std::move(heldCounts_);
        heldCounts_.clear();
        for (const auto& [count, text] : held) SetCaption(count, text);
        return false;
    }
    heldCounts_.emplace_back(control, std::string(caption));
    return true;
}

bool TForm1::InputSpentOnAnimation() {
    if (running_ > 0 || !animating()) return false;
    FinishAnimation();
    return true;
}

void TForm1::PassClicked() {
    if (StopDemoForInput() || InputSpentOnAnimation()) return;
    RunHandler(&orvan::Game::passmove);
}

void TForm1::DrawFlipsFinished() {
    const std::vector<Flip> flips = std::move(flips_);
    flips_.clear();
    // The counts change as the discs have turned.
    const auto counts = std::move(heldCounts_);
    heldCounts_.clear();
    for (const auto& [control, caption] : counts) SetCaption(control, caption);
    for (const Flip& flip : flips) {
        const int cell = orvan::CellOf(flip.column, flip.row);
        DrawSquare(flip.column, flip.row, shownImage_[cell]);
        if (shownMark_[cell]) DrawSquare(flip.column, flip.row, orvan::kImageLastMove);
    }
}

QImage TForm1::FlipFrame(int from, int to, double progress) {
    return orvan::ui::FlipFrame(PieceImage(orvan::kImageEmpty), PieceImage(from), PieceImage(to),
                                progress);
}
