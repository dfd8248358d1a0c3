// The choice of one game when a record holds several: a list with each
// game's number, players, result, number of moves, date and event (a WTHOR
// database's year and tournament, its players' numbers or names). Only 8 x 8
// games can be chosen; the first of them is selected to begin with. The list
// of a 100,000-game database is made from its fixed fields alone.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "records/game_record.h"

class QDialogButtonBox;
class QTreeWidget;

class GamePicker final : public QDialog {
    Q_OBJECT
public:
    GamePicker(const std::vector<orvan::RecordEntry>& games, QWidget* parent = nullptr);

    // The chosen game's number, from 1; 0 when none is selected.
    int32_t chosenGame() const;
    QTreeWidget* list() const { return list_; }

private:
    QTreeWidget* list_;
    QDialogButtonBox* buttons_;
};
