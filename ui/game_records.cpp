// The window's side of game records: the four Game menu items, the file
// dialogs, the clipboard, dropped files and the choice among several games.
// Reading, checking, writing and replaying a record are the game's business.
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <variant>

#include "records/game_record.h"
#include "ui/game_picker.h"
#include "ui/orvan.h"
#include "ui/translation.h"

namespace {

constexpr auto kFileFilter =
    QT_TRANSLATE_NOOP("TForm1", "Game records (*.ggf *.txt);;All files (*)");

// GGF, transcripts and positions, problem files and scripts.
bool IsRecordFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("ggf") || suffix == QStringLiteral("txt") ||
           suffix == QStringLiteral("obf") || suffix == QStringLiteral("src");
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
    PasteGame1 = Game->addAction(tr("Paste game"));
    PasteGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    // Each first finishes a move being animated, and with it the computer's
    // answer: a record holds the game as it is, and a dialog does not leave an
    // animation running behind it.
    connect(OpenGame1, &QAction::triggered, this, [this] {
        FinishAnimation();
        const QString path = AskRecordPath(false);
        if (!path.isEmpty()) OpenGameFile(path);
    });
    connect(SaveGame1, &QAction::triggered, this, [this] {
        FinishAnimation();
        const QString path = AskRecordPath(true);
        if (!path.isEmpty()) SaveGameFile(path);
    });
    connect(CopyGame1, &QAction::triggered, this, [this] {
        FinishAnimation();
        const std::string text = game_.RecordText(true, Now());
        QApplication::clipboard()->setText(QString::fromStdString(text));
    });
    connect(PasteGame1, &QAction::triggered, this, [this] {
        FinishAnimation();
        OpenRecordText(QApplication::clipboard()->text().toStdString());
    });
    setAcceptDrops(true);
}

QString TForm1::AskRecordPath(bool save) {
    if (recordFolder_.isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        recordFolder_ = QDir(documents).exists() ? documents : QDir::homePath();
    }
    QFileDialog dialog(this, save ? tr("Save game") : tr("Open game"), recordFolder_,
                       tr(kFileFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog adds it before it asks whether to replace a file, so the
    // question is about the file that is written.
    if (save) dialog.setDefaultSuffix(QStringLiteral("ggf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    recordFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void TForm1::ShowRecordError(const QString& message) {
    QMessageBox::warning(this, QStringLiteral("Orvan"), message);
}

bool TForm1::OpenRecordText(std::string_view text) {
    FinishAnimation();  // before the choice of a game, as for any command
    // Several games, some of them 8 x 8: the user picks one, or none.
    int32_t number = 0;
    auto read = orvan::ReadRecords(text);
    if (const auto* games = std::get_if<std::vector<orvan::RecordEntry>>(&read);
        games != nullptr && games->size() > 1 &&
        std::any_of(games->begin(), games->end(),
                    [](const orvan::RecordEntry& game) { return game.size == 8; })) {
        GamePicker picker(*games, this);
        if (picker.exec() != QDialog::Accepted) return false;
        number = picker.chosenGame();
    }
    std::optional<std::string> error;
    Run([&] { error = game_.OpenRecord(text, number); });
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
    const QByteArray bytes = file.read(static_cast<qint64>(orvan::kMaxRecordBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        ShowRecordError(tr("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    return OpenRecordText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool TForm1::SaveGameFile(const QString& path) {
    const bool transcript = QFileInfo(path).suffix().toLower() == QStringLiteral("txt");
    const std::string text = game_.RecordText(transcript, Now()) + "\n";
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
