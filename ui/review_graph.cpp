/*
 * Draws a value per turn as a curve and turns mouse clicks back into turns. The setters store data
 * and ask for a repaint; no pixel positions are kept, since the plot area, the scale and each
 * point are worked out afresh from the widget's size and the values. Painting and clicking use the
 * same even spacing of turns, so a click lands on the turn drawn nearest to it. The number of
 * turns can exceed the number of points, which lets a turn be selected before any values exist.
 */
#include "ui/review_graph.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvan::ui {

namespace {
// The same red as the lost discs of these turns in the review dialog's table.
constexpr QColor kMarkColour(200, 0, 0);
}

ReviewGraph::ReviewGraph(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A click here does not take the keyboard focus away from the table.
    setFocusPolicy(Qt::NoFocus);
}

void ReviewGraph::SetValues(std::vector<Point> points, std::vector<int32_t> numbers,
                            std::vector<int32_t> marked) {
    points_ = std::move(points);
    numbers_ = std::move(numbers);
    marked_ = std::move(marked);
    // Before the review there are, say, 60 numbers and no points; the larger count gives the axis
    // its full length from the start.
    turns_ = static_cast<int32_t>(std::max(points_.size(), numbers_.size()));
    update();
}

void ReviewGraph::SetCurrent(int32_t turn) {
    if (turn == current_) return;
    current_ = turn;
    update();
}

// Leaves room on the left for the widest scale label and a line of text above and below. Width and
// height are at least 1, so a tiny widget still gives a usable rectangle.
QRectF ReviewGraph::Plot() const {
    const qreal left = fontMetrics().horizontalAdvance(QStringLiteral("+64")) + 8;
    const qreal margin = fontMetrics().height() + 4;
    return QRectF(left, margin, std::max(1.0, width() - left - 10.0),
                  std::max(1.0, height() - 2 * margin));
}

// The smallest multiple of 8 discs that holds every value, so small leads
// are not flattened against the axis.
int32_t ReviewGraph::Range() const {
    int32_t most = 8;
    for (const Point& p : points_) most = std::max(most, std::abs(p.value));
    // A largest value of 13 gives 20 / 8 * 8 = 16 in whole numbers, while 8 stays 8. The start
    // value of 8 means the result is never 0, so PointOf can divide by it.
    return std::min(64, (most + 7) / 8 * 8);
}

// Spreads the turns evenly from the left edge to the right one; a single turn sits at the left. A
// turn without a point lies on the zero line. With a range of 16 and a plot 160 high, a value of 8
// is 80 * 8 / 16 = 40 pixels above the middle.
QPointF ReviewGraph::PointOf(int32_t turn) const {
    const QRectF plot = Plot();
    const qreal step = turns_ > 1 ? plot.width() / (turns_ - 1) : 0;
    const qreal x = plot.left() + step * turn;
    const int32_t value = turn >= 0 && turn < static_cast<int32_t>(points_.size())
                              ? std::clamp(points_[turn].value, -Range(), Range())
                              : 0;
    return {x, plot.center().y() - plot.height() / 2 * value / Range()};
}

// Later steps paint over earlier ones: background, exact band, frame and axis, selected turn,
// curve, then the marks on top.
void ReviewGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QColor ink = pal.color(QPalette::Text);
    painter.fillRect(rect(), pal.color(QPalette::Base));
    const QRectF plot = Plot();
    if (turns_ == 0) return;

    // The exact part: from the first exact turn to the end.
    const auto firstExact =
        std::find_if(points_.begin(), points_.end(), [](const Point& p) { return p.exact; });
    if (firstExact != points_.end()) {
        const qreal x = PointOf(static_cast<int32_t>(firstExact - points_.begin())).x();
        QColor band = pal.color(QPalette::Highlight);
        band.setAlpha(40);
        const QRectF exact(x, plot.top(), plot.right() - x, plot.height());
        painter.fillRect(exact, band);
        painter.setPen(pal.color(QPalette::Text));
        // The dialog's word for it, from the same catalogue entry.
        painter.drawText(exact.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QCoreApplication::translate("ReviewDialog", "exact"));
    }
    // The axis at 0 and the range above and below it.
    const int32_t range = Range();
    painter.setPen(QPen(pal.color(QPalette::Mid), 1));
    painter.drawRect(plot);
    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(plot.left(), plot.center().y()),
                     QPointF(plot.right(), plot.center().y()));
    const auto label = [&](int32_t value, qreal y) {
        const QString text = value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
        painter.drawText(QRectF(0, y - 10, plot.left() - 4, 20), Qt::AlignRight | Qt::AlignVCenter,
                         text);
    };
    label(range, plot.top());
    label(0, plot.center().y());
    label(-range, plot.bottom());

    // Checked against the number of turns, not of points, so the selection shows while the review
    // is still running.
    if (current_ >= 0 && current_ < turns_) {
        const qreal x = PointOf(current_).x();
        painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    if (!points_.empty()) {
        QPainterPath line(PointOf(0));
        for (int32_t i = 1; i < static_cast<int32_t>(points_.size()); ++i) line.lineTo(PointOf(i));
        painter.setPen(QPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }
    // The marks, with their move numbers above (a loss below 0) or below.
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    std::vector<QRectF> placed;
    for (const int32_t turn : marked_) {
        if (turn < 0 || turn >= static_cast<int32_t>(points_.size())) continue;
        const QPointF at = PointOf(turn);
        painter.setPen(QPen(kMarkColour, 2.5));
        // Filling the ring with the background colour hides the curve inside it.
        painter.setBrush(pal.color(QPalette::Base));
        painter.drawEllipse(at, 5.5, 5.5);
        const QString number = turn < static_cast<int32_t>(numbers_.size())
                                   ? QString::number(numbers_[turn])
                                   : QString();
        const qreal height = fontMetrics().height();
        const qreal width = fontMetrics().horizontalAdvance(number) + 4;
        const QRectF over(at.x() - width / 2, at.y() - height - 6, width, height);
        const QRectF under(at.x() - width / 2, at.y() + 6, width, height);
        // Above unless the top or a number already there is in the way.
        const auto clear = [&placed, &plot](const QRectF& box) {
            if (box.top() < plot.top() - 2 || box.bottom() > plot.bottom() + 2) return false;
            return std::none_of(placed.begin(), placed.end(),
                                [&box](const QRectF& other) { return other.intersects(box); });
        };
        // The number goes below only if the place above is blocked and the one below is free; with
        // both blocked it stays above. For a plot top of 19, a point at 25 and a text height of
        // 15, the upper box would start at 4, so the number moves down.
        const QRectF box = clear(over) || !clear(under) ? over : under;
        placed.push_back(box);
        painter.drawText(box, Qt::AlignCenter, number);
    }
}

// The reverse of the horizontal part of PointOf. With the left edge at 30 and a step of 10, a
// click at 76 gives 4.6 and picks turn 5. For a single turn the step is 1 instead of 0, which
// avoids a division by zero.
void ReviewGraph::mousePressEvent(QMouseEvent* event) {
    if (turns_ == 0 || !onPick) return;
    const QRectF plot = Plot();
    const qreal step = turns_ > 1 ? plot.width() / (turns_ - 1) : 1;
    const int32_t turn =
        static_cast<int32_t>(std::lround((event->position().x() - plot.left()) / step));
    // Clicks beside the plot pick the first or last turn, so the callback gets a valid index from
    // 0.
    onPick(std::clamp(turn, 0, turns_ - 1));
}

}  // namespace orvan::ui
