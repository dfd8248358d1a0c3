/*
 * Exposes a BoardCanvas to assistive technology as a table with 64 cell children. Qt calls the
 * installed factory for an object, which wraps a canvas in a board interface; that creates its
 * squares on demand. Squares hold no data of their own: they ask the board for its canvas and read
 * names, geometry and focus from there at each query. Indexes are zero-based, while columns and
 * rows start at 1.
 */
#include "ui/board_accessible.h"

#include <QAccessibleWidget>
#include <array>

#include "commands/board_geometry.h"
#include "ui/board_canvas.h"

namespace orvan::ui {

namespace {

class BoardInterface;

// One square; index = 8 * (row - 1) + column - 1, row 1 on top.
class SquareInterface final : public QAccessibleInterface {
public:
    SquareInterface(BoardInterface* board, int index) : board_(board), index_(index) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

private:
    int column() const { return index_ % 8 + 1; }
    int row() const { return index_ / 8 + 1; }
    // In unscaled layout units. state() compares this with the canvas's focus frame for equality,
    // so both must be built with the same origin and the same extra pixel.
    QRect layoutRect() const {
        return {SquareLeft(column()), SquareTop(row()), kSquarePixels + 1, kSquarePixels + 1};
    }
    BoardCanvas* canvas() const;

    BoardInterface* board_;
    int index_;
};

class BoardInterface final : public QAccessibleWidget {
public:
    explicit BoardInterface(BoardCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Table, QStringLiteral("Board")) {}
    // The squares point back to this board, so they are deleted with it. An id of 0 marks a square
    // that was never requested and has nothing to delete.
    ~BoardInterface() override {
        for (QAccessible::Id id : ids_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    BoardCanvas* canvas() const { return static_cast<BoardCanvas*>(widget()); }
    int childCount() const override { return 64; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= 64) return nullptr;
        // Registered once, so that each square keeps one identity.
        if (ids_[index] == 0) {
            // Registration hands the square to Qt's accessibility cache, which owns it from then
            // on; only the id is kept here. The const_cast is needed because this query is const
            // while the square stores a plain pointer.
            ids_[index] = QAccessible::registerAccessibleInterface(
                new SquareInterface(const_cast<BoardInterface*>(this), index));
        }
        return QAccessible::accessibleInterface(ids_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares only squares already registered, so a search creates none.
        for (int i = 0; i < 64; ++i)
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child) return i;
        return -1;
    }
    // Takes screen coordinates, maps them into the widget and divides by the scale to reach layout
    // units. Column 4, row 3 gives child 8 * 2 + 3 = 19; a point off the board gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = canvas()->mapFromGlobal(QPoint(x, y));
        const int column = ColumnAt(static_cast<int>(local.x() / canvas()->scale()));
        const int row = RowAt(static_cast<int>(local.y() / canvas()->scale()));
        return OnBoard(column, row) ? child(8 * (row - 1) + column - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QRect frame = canvas()->focusFrame();
        if (frame.isNull()) return nullptr;
        // The focus frame is already in layout units, so unlike childAt() this does not divide by
        // the scale.
        return child(8 * (RowAt(frame.top()) - 1) + ColumnAt(frame.left()) - 1);
    }

private:
    mutable std::array<QAccessible::Id, 64> ids_{};
};

bool SquareInterface::isValid() const { return board_->isValid(); }
QWindow* SquareInterface::window() const { return board_->window(); }
QAccessibleInterface* SquareInterface::parent() const { return board_; }
BoardCanvas* SquareInterface::canvas() const { return board_->canvas(); }

QString SquareInterface::text(QAccessible::Text t) const {
    // Other text kinds, and a canvas without a squareName callback, yield an empty string.
    if (t != QAccessible::Name || !canvas()->squareName) return {};
    return canvas()->squareName(column(), row());
}

QRect SquareInterface::rect() const {
    // Scaling comes before the mapping to the screen, since mapToGlobal expects widget
    // coordinates.
    const QRect local = canvas()->ScaledRect(layoutRect());
    return {canvas()->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State SquareInterface::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = canvas()->focusFrame() == layoutRect();
    return state;
}

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    // Null for other objects lets Qt go on to its other factories.
    if (auto* canvas = dynamic_cast<BoardCanvas*>(object)) return new BoardInterface(canvas);
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
    // The static's initializer runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace orvan::ui
