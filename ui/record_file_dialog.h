// The file dialog of Open game and Save game, which starts in the folder the
// last such dialog of this run ended in (the documents folder at first), and
// the notation a saved file's name asks for.
#pragma once

#include <QString>

#include "records/game_record.h"

class QWidget;

namespace orvan::ui {

class RecordFileDialog {
public:
    // A record file to open or to save, or empty when the dialog was
    // cancelled. A name saved without an extension gets the chosen file
    // type's, ".ggf" at first.
    QString Ask(QWidget* parent, bool save);
    // PGN for ".pgn", a transcript for ".txt", GGF for any other name.
    static RecordFormat FormatOf(const QString& path);

private:
    QString folder_;
};

}  // namespace orvan::ui
