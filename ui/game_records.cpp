// The window's side of game records: the six Game menu items, the file
// dialogs, the clipboard, dropped files and the choice among several games.
// Reading, checking, writing and replaying a record are the game's business.
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <variant>

#include "commands/record_files.h"
#include "records/game_record.h"
#include "ui/game_picker.h"
#include "ui/orvan.h"
#include "ui/translation.h"

namespace {

// GGF, PGN, transcripts and positions, problem files, scripts, WTHOR databases.
bool IsRecordFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* known : {"ggf", "pgn", "txt", "obf", "src", "wtb"})
        if (suffix == QLatin1String(known)) return true;
    return false;
}

std::string Now() { return orvan::GgsDate(QDateTime::currentSecsSinceEpoch()); }

}  // namespace

void TForm1::CreateRecordMenu() {
    N3 = Game->addSeparator();
    OpenGame1 = Game->addAction(tr("Open game..."));
    OpenGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveGame1 = Game->addAction(tr("Save game..."));
    // Ctrl+S is Switch colors; saving takes the shifted key.
    SaveGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    CopyGame1 = Game->addAction(tr("Copy game"));
    CopyGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    CopyTranscript1 = Game->addAction(tr("Copy as transcript"));
    CopyPgn1 = Game->addAction(tr("Copy as PGN"));
    PasteGame1 = Game->addAction(tr("Paste game"));
    PasteGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    // Each first finishes a move being animated, and with it the computer's
    // answer: a record holds the game as it is, and a dialog does not leave an
    // animation running behind it. A running demo is only stopped.
    connect(OpenGame1, &QAction::triggered, this, [this] {
        if (StopDemoForInput()) return;
        FinishAnimation();
        const QString path = recordDialog_.Ask(this, false);
        if (!path.isEmpty()) OpenGameFile(path);
    });
    connect(SaveGame1, &QAction::triggered, this, [this] {
        if (StopDemoForInput()) return;
        FinishAnimation();
        const QString path = recordDialog_.Ask(this, true);
        if (!path.isEmpty()) SaveGameFile(path);
    });
    const std::pair<QAction*, orvan::RecordFormat> copies[] = {
        {CopyGame1, orvan::RecordFormat::Ggf},
        {CopyTranscript1, orvan::RecordFormat::Transcript},
        {CopyPgn1, orvan::RecordFormat::Pgn}};
    for (const auto& [item, format] : copies)
        connect(item, &QAction::triggered, this, [this, format = format] {
            if (StopDemoForInput()) return;
            FinishAnimation();
            const std::string text = game_.RecordText(format, Now());
            QApplication::clipboard()->setText(QString::fromStdString(text));
        });
    connect(PasteGame1, &QAction::triggered, this, [this] {
        if (StopDemoForInput()) return;
        FinishAnimation();
        OpenRecordText(QApplication::clipboard()->text().toStdString());
    });
    setAcceptDrops(true);
}

void TForm1::ShowRecordError(const QString& message) {
    QMessageBox::warning(this, QStringLiteral("Orvan"), message);
}

bool TForm1::OpenRecordText(std::string_view text, const orvan::WthorNames& names) {
    FinishAnimation();  // before the choice of a game, as for any command
    // Several games, some of them 8 x 8: the user picks one, or none.
    int32_t number = 0;
    auto read = orvan::ReadRecords(text, names);
    if (const auto* games = std::get_if<std::vector<orvan::RecordEntry>>(&read);
        games != nullptr && games->size() > 1 &&
        std::any_of(games->begin(), games->end(),
                    [](const orvan::RecordEntry& game) { return game.size == 8; })) {
        GamePicker picker(*games, this);
        if (picker.exec() != QDialog::Accepted) return false;
        number = picker.chosenGame();
    }
    std::optional<std::string> error;
    Run([&] { error = game_.OpenRecord(text, number, names); });
    if (error) {
        ShowRecordError(orvan::ui::GameText(*error));
        return false;
    }
    return true;
}

bool TForm1::OpenGameFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowRecordError(tr("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    // One byte over the limit is enough for the reader to refuse the file.
    const QByteArray bytes = file.read(static_cast<qint64>(orvan::kMaxDatabaseBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        ShowRecordError(tr("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!orvan::IsWthor(text)) return OpenRecordText(text);
    return OpenRecordText(text, orvan::CompanionNames(QFile::encodeName(path).toStdString()));
}

bool TForm1::SaveGameFile(const QString& path) {
    std::string text = game_.RecordText(orvan::ui::RecordFileDialog::FormatOf(path), Now());
    if (text.back() != '\n') text += '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.flush()) {
        ShowRecordError(tr("Unable to write to %1").arg(path));
        return false;
    }
    return true;
}

namespace {

// A drop is only ever taken as a copy: a source that honours a move would
// delete the dropped file.
bool AcceptAsCopy(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile() ||
        !IsRecordFile(urls.front().toLocalFile()) ||
        !event->possibleActions().testFlag(Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) { AcceptAsCopy(event); }

// Every answer during the drag says copy too: some sources act on the last one.
void TForm1::dragMoveEvent(QDragMoveEvent* event) { AcceptAsCopy(event); }

void TForm1::dropEvent(QDropEvent* event) {
    if (!AcceptAsCopy(event)) return;
    // Opened once the drop has ended: a message box or the choice of a game
    // must not keep the drag source waiting for its answer.
    const QString path = event->mimeData()->urls().front().toLocalFile();
    QTimer::singleShot(0, this, [this, path] { OpenGameFile(path); });
}
