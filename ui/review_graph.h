// The review's graph: the value of the position before each turn for the
// person, in discs, from the first turn to the last; the part the solver
// found exactly on a shaded ground, the person's costliest moves ringed with
// their numbers, the selected turn as an upright line. A click picks a turn.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvan::ui {

class ReviewGraph final : public QWidget {
public:
    explicit ReviewGraph(QWidget* parent = nullptr);

    struct Point {
        int32_t value = 0;  // for the person
        bool exact = false;
    };
    // `numbers`: each turn's move number, shown at the marks.
    void SetValues(std::vector<Point> points, std::vector<int32_t> numbers,
                   std::vector<int32_t> marked);
    void SetCurrent(int32_t turn);
    const std::vector<int32_t>& marked() const { return marked_; }
    int32_t current() const { return current_; }
    // The point of a turn, in the widget's pixels; for tests.
    QPointF PointOf(int32_t turn) const;

    std::function<void(int32_t turn)> onPick;

    QSize sizeHint() const override { return {480, 170}; }
    QSize minimumSizeHint() const override { return {240, 110}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF Plot() const;
    int32_t Range() const;

    std::vector<Point> points_;
    std::vector<int32_t> numbers_;
    std::vector<int32_t> marked_;
    int32_t current_ = -1;
    int32_t turns_ = 0;
};

}  // namespace orvan::ui
