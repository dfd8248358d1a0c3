/*
 * Fills a list with one row per game and lets the dialog be accepted only with a playable game
 * selected. Each row carries its game's number, which chosenGame reads back from the selection;
 * the Ok button and row activation both depend on that result, where 0 means no choice.
 */
#include "ui/game_picker.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& text, const char* absent) {
    return text.empty() ? QString::fromLatin1(absent) : QString::fromStdString(text);
}

}  // namespace

GamePicker::GamePicker(const std::vector<orvan::RecordEntry>& games, QWidget* parent)
    : QDialog(parent),
      list_(new QTreeWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(tr("Open game"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("The record holds %1 games. Which one?").arg(games.size()), this);
    layout->addWidget(caption);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels(
        {tr("Game"), tr("Black"), tr("White"), tr("Result"), tr("Moves"), tr("Date"), tr("Event")});
    QTreeWidgetItem* first = nullptr;
    for (size_t i = 0; i < games.size(); ++i) {
        const orvan::RecordEntry& game = games[i];
        const orvan::GameRecord& record = game.record;
        auto* item = new QTreeWidgetItem(
            list_, {QString::number(i + 1), Text(record.black, "-"), Text(record.white, "-"),
                    Text(record.resultText, "-"), QString::number(game.squares),
                    Text(record.date, "-"), Text(record.event, "-")});
        // Counted from 1 to keep 0 free for no choice: the game at index 2 stores 3.
        item->setData(0, Qt::UserRole, static_cast<int>(i + 1));
        // Other sizes stay listed but disabled, so the numbering still matches the record. The
        // tooltip's one argument fills both places: size 10 reads "10 x 10".
        if (game.size != 8) {
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(0, QStringLiteral("%1 x %1").arg(game.size));
        } else if (first == nullptr) {
            first = item;
        }
    }
    // The list is as wide as its columns, so that none is cut off: the last,
    // Moves, included, beside a scroll bar a long record needs.
    int width = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < list_->columnCount(); ++column) {
        list_->resizeColumnToContents(column);
        width += list_->columnWidth(column);
    }
    list_->setMinimumWidth(width);
    // With no 8 x 8 game nothing is selected here, and Ok stays disabled.
    if (first != nullptr) list_->setCurrentItem(first);
    layout->addWidget(list_);
    layout->addWidget(buttons_);

    auto updateOk = [this] {
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosenGame() > 0);
    };
    // Called once by hand, because the first selection was made before the signal was connected.
    updateOk();
    connect(list_, &QTreeWidget::itemSelectionChanged, this, updateOk);
    // Activating a row, as by a double click, does not go through the Ok button, so the choice is
    // tested again.
    connect(list_, &QTreeWidget::itemActivated, this, [this] {
        if (chosenGame() > 0) accept();
    });
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The number comes from the row's stored data, not its position or text. An empty selection or a
// disabled row gives 0.
int32_t GamePicker::chosenGame() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.size() != 1 || !(selected.front()->flags() & Qt::ItemIsEnabled)) return 0;
    return selected.front()->data(0, Qt::UserRole).toInt();
}
