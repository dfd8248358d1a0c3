/*
 * Runs the system's file dialog for opening or saving a game record and works out the record
 * format from a file name. One table of filter text, suffix and format drives the save filters,
 * the suffix added to bare names and the later lookup by name, so the three agree. Between calls
 * only the folder is kept, and it moves on only when a file was chosen.
 */
#include "ui/record_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <iterator>

namespace orvan::ui {

namespace {

// The texts belong to the main window's catalogue.
QString Tr(const char* text) { return QCoreApplication::translate("TForm1", text); }

constexpr auto kOpenFilter =
    QT_TRANSLATE_NOOP("TForm1", "Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)");
// The notations Save game writes, each with the suffix a name without one gets.
struct SaveFilter {
    const char* filter;
    const char* suffix;
    RecordFormat format;
};
constexpr SaveFilter kSaveFilters[] = {
    {QT_TRANSLATE_NOOP("TForm1", "GGF games (*.ggf)"), "ggf", RecordFormat::Ggf},
    {QT_TRANSLATE_NOOP("TForm1", "PGN games (*.pgn)"), "pgn", RecordFormat::Pgn},
    {QT_TRANSLATE_NOOP("TForm1", "Transcripts (*.txt)"), "txt", RecordFormat::Transcript},
};

}  // namespace

QString RecordFileDialog::Ask(QWidget* parent, bool save) {
    if (folder_.isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder_ = QDir(documents).exists() ? documents : QDir::homePath();
    }
    // The table's filters go in first and in table order, so a position in this list is also an
    // index into the table. The entry for all files has to stay last.
    QStringList saveFilters;
    for (const SaveFilter& filter : kSaveFilters) saveFilters << Tr(filter.filter);
    saveFilters << QCoreApplication::translate("TForm1", "All files (*)");
    QFileDialog dialog(parent,
                       save ? QCoreApplication::translate("TForm1", "Save game")
                            : QCoreApplication::translate("TForm1", "Open game"),
                       folder_, save ? QString() : Tr(kOpenFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        dialog.setNameFilters(saveFilters);
        // The dialog adds it before it asks whether to replace a file, so the
        // question is about the file that is written; it follows the filter.
        dialog.setDefaultSuffix(QStringLiteral("ggf"));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, saveFilters](const QString& chosen) {
                // Choosing the PGN entry gives 1 and the suffix "pgn". Choosing all files gives 3,
                // past the end of the table, so the suffix set before stays.
                const qsizetype index = saveFilters.indexOf(chosen);
                if (index >= 0 && index < static_cast<qsizetype>(std::size(kSaveFilters)))
                    dialog.setDefaultSuffix(QLatin1String(kSaveFilters[index].suffix));
            });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

// Compares only what follows the last dot, in lower case, so "final.old.PGN" counts as PGN. A name
// without a suffix matches no entry and keeps the GGF set at the start.
RecordFormat RecordFileDialog::FormatOf(const QString& path) {
    RecordFormat format = RecordFormat::Ggf;
    for (const SaveFilter& filter : kSaveFilters)
        if (QFileInfo(path).suffix().toLower() == QLatin1String(filter.suffix))
            format = filter.format;
    return format;
}

}  // namespace orvan::ui
