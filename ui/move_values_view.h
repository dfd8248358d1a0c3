// View > Move values in the window: a thread of its own works out the values
// of the person's moves (commands/move_values.h) and hands each deeper set
// back to the window's thread, which draws them over the legal squares. Any
// command, press or key stops the thread before the game's handler runs, so
// the values never hold up the game or the computer's turn; once the handler
// has returned the values of the new position are worked out afresh.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "commands/move_values.h"

class QPainter;
class TForm1;

namespace orvan::ui {

class MoveValuesView final : public QObject {
    Q_OBJECT
public:
    explicit MoveValuesView(TForm1& form);
    ~MoveValuesView() override;

    // Before any game handler: stops the thread and takes the values off the board.
    void Pause();
    // After it: the values of the position shown, kept when the position has
    // not changed, worked out (further) while they are not final.
    void Resume();

    // The values drawn now (none while hidden), and whether a thread works.
    const std::optional<MoveValues>& shown() const { return shown_; }
    bool working() const { return thread_.joinable(); }

private:
    void Start();
    void Stop();
    void Receive(unsigned generation, const MoveValues& values);
    void Paint(QPainter& painter) const;
    void ShowSquares();

    TForm1& form_;
    std::function<QString(int column, int row)> squareName_;  // the board's own
    std::unique_ptr<solver::EndgameSolver> solver_;           // made when first needed
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    unsigned generation_ = 0;  // results of an earlier start are dropped
    // The position the values are of, the last values found, and whether
    // they are the last its plan gives.
    std::optional<solver::Position> position_;
    std::optional<MoveValues> found_;
    bool final_ = false;
    std::optional<MoveValues> shown_;
};

}  // namespace orvan::ui
