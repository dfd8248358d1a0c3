// Game > Review game...: the panel that lists every turn of the line of play
// with the move played, the best move, the discs lost against it and whether
// that is exact or estimated, above it the graph of the value. The review
// (commands/game_review.h) runs on a thread of its own with a progress bar
// and can be cancelled; closing the panel cancels it too. A row shows its
// position on the board, "Play from here" starts play there. The panel is
// modal to the main window, so the line it lists stays the game's.
#pragma once

#include <QDialog>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "commands/game_review.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace orvan::ui {
class ReviewGraph;
}

class ReviewDialog final : public QDialog {
    Q_OBJECT
public:
    // `line`: nothing when no move has been played.
    ReviewDialog(std::optional<orvan::CheckedGame> line, orvan::Colour person,
                 QWidget* parent = nullptr);
    ~ReviewDialog() override;

    // A row was chosen (the turn, from 0); "Play from here" was pressed.
    std::function<void(int32_t turn)> onShowTurn;
    std::function<void(int32_t turn)> onPlayFrom;

    // Stops the review; the rows keep what it had found: nothing.
    void CancelReview();
    bool reviewing() const { return thread_.joinable(); }
    const std::vector<orvan::ReviewLine>& lines() const { return lines_; }

    QTreeWidget* table() const { return table_; }
    orvan::ui::ReviewGraph* graph() const { return graph_; }
    QProgressBar* progress() const { return progress_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* playButton() const { return play_; }
    QLabel* status() const { return status_; }

private:
    void StartReview();
    void StopThread();
    void Progress(int done, int total);
    void Finished(const std::variant<std::vector<orvan::ReviewLine>, orvan::RecordError>& review);
    void FillRows();
    int32_t SelectedTurn() const;

    std::optional<orvan::CheckedGame> line_;
    orvan::Colour person_;
    std::vector<orvan::ReviewLine> lines_;
    orvan::ui::ReviewGraph* graph_;
    QTreeWidget* table_;
    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QPushButton* play_;
    std::unique_ptr<orvan::solver::EndgameSolver> solver_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
};
