#include "ui/move_animation.h"

#include "commands/board_geometry.h"
#include "game/game_state.h"

namespace orvan::ui {

namespace {
constexpr qint64 kFlipMilliseconds = 250;
constexpr int kFrameMilliseconds = 16;

bool IsDisc(int image) { return image == kImageWhite || image == kImageBlack; }
}  // namespace

MoveAnimation::MoveAnimation(Window& window) : window_(window) {
    timer_.setInterval(kFrameMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
}

namespace {
struct DrawingMove {
    bool& flag;
    explicit DrawingMove(bool& f) : flag(f) { flag = true; }
    ~DrawingMove() { flag = false; }
};
}  // namespace

void MoveAnimation::PlayPersonsMove(const std::function<bool()>& press) {
    const DrawingMove drawing(drawingMove_);
    if (!press()) return;
    // The computer thinks only after the person's move has been shown.
    if (!flips_.empty()) {
        replyPending_ = true;
        return;
    }
    window_.ComputerMove();
}

void MoveAnimation::DrawMove(const std::function<void()>& move) {
    const DrawingMove drawing(drawingMove_);
    move();
}

bool MoveAnimation::NoteFlip(int column, int row, int image) {
    if (!OnBoard(column, row)) return false;
    const int cell = CellOf(column, row);
    for (auto flip = flips_.begin(); flip != flips_.end(); ++flip) {
        if (flip->column != column || flip->row != row) continue;
        if (image == flip->to) return true;  // drawn again as it will end
        flips_.erase(flip);                  // drawn as something else: no longer turning
        break;
    }
    if (!drawingMove_ || !window_.AnimatesMoves()) return false;
    const int shown = window_.ShownImage(cell);
    if (!IsDisc(image) || !IsDisc(shown) || shown == image) return false;
    flips_.push_back({column, row, shown, image});
    window_.SetShownImage(cell, image);
    return true;
}

void MoveAnimation::Start() {
    if (!animating() || timer_.isActive()) return;
    clock_.start();
    timer_.start();
    Step();
}

void MoveAnimation::Step() {
    const double progress =
        static_cast<double>(clock_.elapsed()) / static_cast<double>(kFlipMilliseconds);
    if (progress < 1.0) {
        for (const Flip& flip : flips_)
            window_.DrawTurning(flip.column, flip.row, flip.from, flip.to, progress);
        return;
    }
    timer_.stop();
    DrawFlipsFinished();
    if (!replyPending_) return;
    replyPending_ = false;
    window_.RunCommand([this] {
        drawingMove_ = true;
        window_.ComputerMove();
        drawingMove_ = false;
    });
}

void MoveAnimation::Finish() {
    // A paint only shows the picture; it does not cut the animation short.
    // Within a handler the handler's own end starts and finishes what it shows.
    if (window_.HandlerRunning() || window_.Painting() || !animating()) return;
    timer_.stop();
    DrawFlipsFinished();
    if (!replyPending_) return;
    replyPending_ = false;
    window_.RunCommand([this] { window_.ComputerMove(); });
}

bool MoveAnimation::HoldCount(Control control, std::string_view caption) {
    if (control != Control::lblhdisc && control != Control::lblpdisc) return false;
    if (flips_.empty()) {
        // Nothing turns any more: what was held shows first, in its order.
        const auto held = std::move(heldCounts_);
        heldCounts_.clear();
        for (const auto& [count, text] : held) window_.ShowCaption(count, text);
        return false;
    }
    heldCounts_.emplace_back(control, std::string(caption));
    return true;
}

bool MoveAnimation::InputSpent() {
    if (window_.HandlerRunning() || !animating()) return false;
    Finish();
    return true;
}

void MoveAnimation::DrawFlipsFinished() {
    const std::vector<Flip> flips = std::move(flips_);
    flips_.clear();
    // The counts change as the discs have turned.
    const auto counts = std::move(heldCounts_);
    heldCounts_.clear();
    for (const auto& [control, caption] : counts) window_.ShowCaption(control, caption);
    for (const Flip& flip : flips) window_.RedrawSquare(flip.column, flip.row);
}

}  // namespace orvan::ui
