#include "ui/move_values_view.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "commands/board_geometry.h"
#include "ui/board_canvas.h"
#include "ui/fonts.h"
#include "ui/orvan.h"
#include "ui/solver_thread.h"

namespace orvan::ui {

namespace {

// The table stays small: a person's turn rarely leaves time to fill more.
constexpr size_t kTableMegabytes = 16;

QRect SquareArea(int32_t cell) {
    return {SquareLeft(cell / 10), SquareTop(cell % 10), kSquarePixels + 1, kSquarePixels + 1};
}

}  // namespace

MoveValuesView::MoveValuesView(TForm1& form) : form_(form) {
    BoardCanvas* canvas = form_.canvas();
    canvas->paintOverlay = [this](QPainter& painter) { Paint(painter); };
    // A screen reader hears the value after the square's name: "d3, empty, legal move, +4".
    squareName_ = canvas->squareName;
    canvas->squareName = [this](int column, int row) {
        QString text = squareName_ ? squareName_(column, row) : QString();
        if (shown_)
            for (const SquareValue& square : shown_->squares)
                if (square.cell == CellOf(column, row))
                    text += QStringLiteral(", ") +
                            QString::fromStdString(MoveValueText(square.value, shown_->exact));
        return text;
    };
}

MoveValuesView::~MoveValuesView() {
    Stop();
    form_.canvas()->paintOverlay = nullptr;
    form_.canvas()->squareName = squareName_;
}

void MoveValuesView::Pause() {
    // A paint is no command: it leaves the values as they are.
    if (form_.canvas()->painting()) return;
    Stop();
    if (!shown_) return;
    const MoveValues hidden = *shown_;
    shown_.reset();
    for (const SquareValue& square : hidden.squares)
        form_.canvas()->ShowAgain(SquareArea(square.cell));
}

void MoveValuesView::Resume() {
    if (form_.canvas()->painting()) return;
    const std::optional<solver::Position> p =
        form_.viewShown()[ViewOption::MoveValues] ? MoveValuesPosition(form_.game()) : std::nullopt;
    if (p != position_) {
        position_ = p;
        found_.reset();
        final_ = false;
    }
    if (!position_) return;
    if (found_) {
        shown_ = found_;
        ShowSquares();
    }
    if (!final_) Start();
}

void MoveValuesView::Start() {
    Stop();
    if (!solver_)
        solver_ = std::make_unique<solver::EndgameSolver>(solver::SolverConfig{1, kTableMegabytes});
    cancel_.store(false);
    finished_.store(false);
    const unsigned generation = ++generation_;
    const solver::Position p = *position_;
    // Stopped and started again in the same position, it goes on from the
    // last values found.
    thread_ = std::thread([this, generation, p, known = found_] {
        const auto publish = [this, generation](const MoveValues& values) {
            QMetaObject::invokeMethod(
                this, [this, generation, values] { Receive(generation, values); },
                Qt::QueuedConnection);
        };
        ComputeMoveValues(p, *solver_, cancel_, publish, known);
        if (!cancel_.load()) {
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    if (generation != generation_) return;
                    final_ = true;
                    if (thread_.joinable()) thread_.join();
                },
                Qt::QueuedConnection);
        }
        finished_.store(true, std::memory_order_release);
    });
}

void MoveValuesView::Stop() {
    if (!StopSolverThread(thread_, cancel_, solver_.get(), finished_)) return;
    ++generation_;  // what is still on its way belongs to the stopped thread
}

void MoveValuesView::Receive(unsigned generation, const MoveValues& values) {
    if (generation != generation_) return;
    found_ = values;
    shown_ = values;
    ShowSquares();
}

void MoveValuesView::ShowSquares() {
    if (!shown_) return;
    for (const SquareValue& square : shown_->squares)
        form_.canvas()->ShowAgain(SquareArea(square.cell));
}

// A plate under each number, so it reads on any square at any zoom; the best
// moves' plates are dark. In high contrast the desktop palette's text and
// base colours, framed.
void MoveValuesView::Paint(QPainter& painter) const {
    if (!shown_ || shown_->squares.empty()) return;
    const BoardCanvas* canvas = form_.canvas();
    const qreal scale = canvas->scale();
    const bool contrast = form_.viewShown()[ViewOption::HighContrast];
    const QPalette palette = QGuiApplication::palette();
    const QColor ink =
        contrast ? palette.color(QPalette::Active, QPalette::Text) : QColor(20, 20, 20);
    const QColor base =
        contrast ? palette.color(QPalette::Active, QPalette::Base) : QColor(250, 250, 250);
    const QColor bestPlate = contrast ? ink : QColor(0, 90, 40);
    const QColor bestText = contrast ? base : QColor(255, 255, 255);
    int32_t best = shown_->squares.front().value;
    for (const SquareValue& square : shown_->squares) best = std::max(best, square.value);

    QFont font = PixelFont(kArial, 1, true);
    font.setPixelSize(std::max(1, qRound((contrast ? 16 : 14) * scale)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const SquareValue& square : shown_->squares) {
        const QString text = QString::fromStdString(MoveValueText(square.value, shown_->exact));
        const QRectF area = canvas->ScaledRect(SquareArea(square.cell));
        const qreal width =
            std::min(area.width() - 4 * scale, metrics.horizontalAdvance(text) + 8 * scale);
        const qreal height = metrics.height() + 2 * scale;
        // Over the dot; on the hint marker's square below it, so the hint stays in view.
        const bool hint = form_.shownImage(square.cell) == kImageHint;
        const qreal top =
            hint ? area.bottom() - 3 * scale - height : area.center().y() - height / 2;
        const QRectF plate(area.center().x() - width / 2, top, width, height);
        const bool isBest = square.value == best;
        painter.setPen(contrast ? QPen(ink, 2 * scale) : QPen(QColor(90, 90, 90), 1 * scale));
        painter.setBrush(isBest ? bestPlate : base);
        painter.drawRoundedRect(plate, 3 * scale, 3 * scale);
        painter.setPen(isBest ? bestText : ink);
        painter.drawText(plate, Qt::AlignCenter, text);
    }
    painter.restore();
}

}  // namespace orvan::ui
