/*
 * Shows a game's turns in a table and a graph while a worker thread reviews them. The constructor
 * fills the rows with what is known without a review, then starts the thread, which posts its
 * progress and its result back to the GUI thread as queued calls. When the result arrives the
 * thread is joined and the rows are built again with best moves and losses. A row's index, a
 * turn's index and a point's index in the graph are the same number, which is how table, graph and
 * callbacks refer to one turn. The stop flag is shared by both threads, and queued calls that
 * arrive after it is set are ignored.
 */
#include "ui/review_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/review_commands.h"
#include "ui/review_graph.h"
#include "ui/solver_thread.h"
#include "ui/translation.h"

namespace {

// The order must match the header labels set in the constructor; kColumns is the number of columns
// and has to stay last.
enum Column { kNumber, kSide, kPlayed, kBest, kLost, kKind, kColumns };

QString MoveText(int32_t cell) {
    return cell == orvan::kPass ? orvan::ui::GameText("pass")
                                : QString::fromStdString(orvan::SquareName(cell));
}

// One thread: a 60-move game reviews in about a second with it, and a
// second one gained nothing there.
constexpr orvan::solver::SolverConfig kReviewSolver{1, 64};

}  // namespace

ReviewDialog::ReviewDialog(std::optional<orvan::CheckedGame> line, orvan::Colour person,
                           QWidget* parent)
    : QDialog(parent),
      line_(std::move(line)),
      person_(person),
      graph_(new orvan::ui::ReviewGraph(this)),
      table_(new QTreeWidget(this)),
      status_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)),
      play_(new QPushButton(tr("Play from here"), this)) {
    setObjectName(QStringLiteral("ReviewDialog"));
    setWindowTitle(tr("Review game"));
    setWindowModality(Qt::WindowModal);
    // Closing, accepting or rejecting the dialog also deletes it, so it must be created with new,
    // and its owner must not keep a plain pointer past that point.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("Your result with best play before each move, in discs"), this);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    graph_->setAccessibleName(caption->text());
    layout->addWidget(graph_);
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setAlternatingRowColors(true);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setHeaderLabels(
        {tr("Move"), tr("Side"), tr("Played"), tr("Best"), tr("Discs lost"), tr("Kind")});
    table_->header()->setStretchLastSection(true);
    layout->addWidget(table_, 1);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(status_, 1);
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancel_);
    layout->addLayout(progressRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(play_, QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    play_->setEnabled(false);
    play_->setAutoDefault(false);
    cancel_->setAutoDefault(false);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cancel_, &QPushButton::clicked, this, &ReviewDialog::CancelReview);
    // The one place that reacts to a new selection, whether it came from the table or from a click
    // in the graph. With no current row the turn is -1, which disables the button and takes the
    // line out of the graph.
    connect(table_, &QTreeWidget::currentItemChanged, this, [this] {
        const int32_t turn = SelectedTurn();
        play_->setEnabled(turn >= 0);
        graph_->SetCurrent(turn);
        if (turn >= 0 && onShowTurn) onShowTurn(turn);
    });
    connect(play_, &QPushButton::clicked, this, [this] {
        const int32_t turn = SelectedTurn();
        if (turn < 0) return;
        // The review is ended before the callback runs, so the worker is not left computing while
        // the caller changes the game.
        CancelReview();
        if (onPlayFrom) onPlayFrom(turn);
        accept();
    });
    // Only moves the table's selection; the handler above then updates the button, the graph and
    // the board.
    graph_->onPick = [this](int32_t turn) {
        if (turn < table_->topLevelItemCount()) table_->setCurrentItem(table_->topLevelItem(turn));
    };

    FillRows();
    for (int column = 0; column < kColumns; ++column) table_->resizeColumnToContents(column);
    resize(std::max(sizeHint().width(), 520), 600);
    if (!line_) {
        status_->setText(tr("No move has been played yet."));
        progress_->hide();
        cancel_->hide();
        return;
    }
    StartReview();
}

// The worker uses this object, its stop flag and its solver, so it has to be over before they are
// destroyed. Destroying a std::thread that is still joinable would also end the program.
ReviewDialog::~ReviewDialog() { StopThread(); }

// Runs once before the review, when lines_ is empty, and again when it has finished. The first run
// fills number, side and played move, and gives the graph move numbers without points, so it
// already knows how many turns to spread over its width.
void ReviewDialog::FillRows() {
    table_->clear();
    if (!line_) return;
    const std::vector<int32_t> worst = orvan::WorstTurns(lines_, person_);
    std::vector<orvan::ui::ReviewGraph::Point> points;
    std::vector<int32_t> numbers;
    for (size_t i = 0; i < line_->turns.size(); ++i) {
        const orvan::Turn& turn = line_->turns[i];
        const QString side = orvan::ui::GameText(orvan::ColourName(turn.colour));
        auto* item =
            new QTreeWidgetItem(table_, {QString::number(i + 1),
                                         turn.colour == person_ ? tr("%1 (you)").arg(side) : side,
                                         MoveText(turn.square)});
        for (int column : {kNumber, kLost}) item->setTextAlignment(column, Qt::AlignRight);
        numbers.push_back(static_cast<int32_t>(i + 1));
        // Turns without a review line keep their last three cells empty and add no point. As this
        // can only happen from some turn on, the points still line up with the turns.
        if (i >= lines_.size()) continue;
        const orvan::ReviewLine& line = lines_[i];
        item->setText(kBest, MoveText(line.best));
        item->setText(kLost, QString::number(line.loss));
        item->setText(kKind, line.exact ? tr("exact") : tr("estimate"));
        if (std::find(worst.begin(), worst.end(), static_cast<int32_t>(i)) != worst.end()) {
            QFont bold = item->font(kLost);
            bold.setBold(true);
            for (int column = 0; column < kColumns; ++column) item->setFont(column, bold);
            item->setForeground(kLost, QColor(200, 0, 0));
        }
        points.push_back({orvan::ValueFor(line, person_), line.exact});
    }
    graph_->SetValues(std::move(points), std::move(numbers), worst);
}

// The row's index from 0, or -1 without a current row. It equals the turn because rows are added
// in turn order and the table is not sorted. The cast is there because the Qt call takes a
// non-const pointer, though it changes nothing.
int32_t ReviewDialog::SelectedTurn() const {
    const QTreeWidgetItem* item = table_->currentItem();
    return item == nullptr ? -1 : table_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
}

void ReviewDialog::StartReview() {
    solver_ = std::make_unique<orvan::solver::EndgameSolver>(kReviewSolver);
    status_->setText(tr("Reviewing the game..."));
    // A provisional range, 0 to 61 for 60 turns, until the first progress call brings the review's
    // own total. The added 1 keeps the maximum above 0; Qt shows a range of 0 to 0 as a busy bar.
    progress_->setRange(0, static_cast<int>(line_->turns.size()) + 1);
    progress_->setValue(0);
    // The thread gets its own copy of the game, but reaches the solver and the stop flag through
    // this object, so the solver is created first.
    thread_ = std::thread([this, game = *line_] {
        orvan::ReviewControl control;
        control.cancel = &stop_;
        control.progress = [this](int done, int total) {
            // Called on the worker, while widgets may only be touched on the GUI thread, hence the
            // queued call.
            QMetaObject::invokeMethod(
                this, [this, done, total] { Progress(done, total); }, Qt::QueuedConnection);
        };
        auto review = orvan::ReviewGame(game, orvan::ReviewOptions{}, *solver_, control);
        if (!stop_.load())
            QMetaObject::invokeMethod(
                this, [this, review = std::move(review)] { Finished(review); },
                Qt::QueuedConnection);
        // The worker's last access to this object, made after the result has been posted.
        finished_.store(true, std::memory_order_release);
    });
}

void ReviewDialog::StopThread() {
    orvan::ui::StopSolverThread(thread_, stop_, solver_.get(), finished_);
}

// Without a joinable thread there is nothing to cancel, so "Play from here" after a completed
// review leaves the status text as it was.
void ReviewDialog::CancelReview() {
    if (!thread_.joinable()) return;
    StopThread();
    status_->setText(tr("Review cancelled."));
    progress_->hide();
    cancel_->setEnabled(false);
}

void ReviewDialog::Progress(int done, int total) {
    if (stop_.load()) return;
    progress_->setRange(0, total);
    progress_->setValue(done);
}

void ReviewDialog::Finished(
    const std::variant<std::vector<orvan::ReviewLine>, orvan::RecordError>& review) {
    if (stop_.load()) return;  // cancelled after the thread had ended
    // The result is posted just before the thread's last step, so this join waits briefly at most.
    // Afterwards reviewing() returns false.
    if (thread_.joinable()) thread_.join();
    progress_->hide();
    cancel_->hide();
    if (const auto* error = std::get_if<orvan::RecordError>(&review)) {
        status_->setText(orvan::ui::GameText(error->message));
        return;
    }
    lines_ = std::get<std::vector<orvan::ReviewLine>>(review);
    const int32_t current = SelectedTurn();
    {
        const QSignalBlocker quiet(table_);  // refilling the rows shows no position
        FillRows();
        if (current >= 0) table_->setCurrentItem(table_->topLevelItem(current));
    }
    graph_->SetCurrent(current);
    for (int column = 0; column < kColumns; ++column) table_->resizeColumnToContents(column);
    // The default options given to ReviewGame supply this number too; if the review is ever
    // started with other options, the text must take it from those.
    status_->setText(tr("Exact from %1 empty squares on, estimated before.")
                         .arg(orvan::ReviewOptions{}.exactEmpties));
}
