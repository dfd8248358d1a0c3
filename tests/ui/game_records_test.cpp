// The window's game record commands on the offscreen platform: the menu items,
// Copy game and Paste game through the real clipboard, Open and Save through
// files, dropped files, and the message box for a bad record.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <cstring>
#include <memory>

#include "commands/board_geometry.h"
#include "game/game_state.h"
#include "records/game_record.h"
#include "tests/ui/window_fixture.h"
#include "ui/board_canvas.h"
#include "ui/game_picker.h"
#include "ui/mnemonics.h"
#include "ui/orvan.h"

namespace {

// An archive line with a game of 4 x 4, then two games of 8 x 8.
constexpr const char* kSeveralGames =
    "2 (;GM[Othello]PB[a]PW[b]RE[+6.000]TY[4]BO[4 -----O*--*O----- *]B[B1];)"
    "(;GM[Othello]PB[Ann]PW[Bo]TY[s8]B[F5]W[D6];)\n"
    "1 (;GM[Othello]RE[+2.000]TY[8]B[F5]W[F6]B[E6]W[F4];)\n";

// An unreadable file gives the same empty result as an empty one. The callers compare the content
// or its start, so a missing file still fails their check.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper, so a failed open marks the test as failed but the caller
// carries on. The file closes when the helper returns, which puts the bytes on disk before the
// window reads them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Each private slot is one test, and Qt Test runs init() before and cleanup() after every one,
// also after a failure. The tests drive the window through form_ and read the game through
// state(); the files they need are written below the fixture's own configuration directory.
class GameRecordsWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // The keys go to the native window, so Qt's shortcut handling sees them as it would a real key
    // press. The window must have been opened first, since a widget has no window handle before
    // that.
    void Key(QKeySequence sequence) { QTest::keySequence(form_->windowHandle(), sequence); }
    QString Path(const QString& name) const { return config_->path() + QLatin1Char('/') + name; }

private slots:
    void init() { UseFreshConfiguration(); }
    void cleanup() { CloseWindow(); }

    void gameMenuEndsWithTheRecordItems() {
        Open();
        const QList<QAction*> items = form_->Game->actions();
        const int setup = static_cast<int>(items.indexOf(form_->Setupboard));
        // Counted from Setupboard: a separator at +1, the six record items at +2 to +7, the
        // divider at +8 and Quit at +9. The last index is setup + 9, hence a size of setup + 10. A
        // new item in this stretch shifts every index below.
        QCOMPARE(items.size(), setup + 10);  // then a divider and Quit
        QVERIFY(items[setup + 1]->isSeparator());
        QCOMPARE(orvan::ui::ShownCaption(items[setup + 2]->text()), QStringLiteral("Open game..."));
        QCOMPARE(orvan::ui::ShownCaption(items[setup + 3]->text()), QStringLiteral("Save game..."));
        QCOMPARE(orvan::ui::ShownCaption(items[setup + 4]->text()), QStringLiteral("Copy game"));
        QCOMPARE(orvan::ui::ShownCaption(items[setup + 5]->text()),
                 QStringLiteral("Copy as transcript"));
        QCOMPARE(orvan::ui::ShownCaption(items[setup + 6]->text()), QStringLiteral("Copy as PGN"));
        QCOMPARE(orvan::ui::ShownCaption(items[setup + 7]->text()), QStringLiteral("Paste game"));
        QCOMPARE(form_->OpenGame1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(form_->CopyGame1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(form_->PasteGame1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(form_->SaveGame1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        // No key does two things.
        QSet<QString> keys;
        // Only the actions directly in these three menus are looked at. An action with a shortcut
        // that stood in two of them would be reported as well.
        for (QMenu* menu : {form_->Game, form_->Level1, form_->View1})
            for (QAction* action : menu->actions())
                if (!action->shortcut().isEmpty()) {
                    const QString key = action->shortcut().toString();
                    QVERIFY2(!keys.contains(key), qPrintable(key));
                    keys << key;
                }
    }

    void copyGameThenPasteGameThroughTheClipboard() {
        Open();
        PlayFirstLegalMove();
        PlayFirstLegalMove();
        // The history counts the moves of both sides, so two moves by the person with their
        // replies make four.
        QCOMPARE(state().historyLength, 4);
        // A copy, not a reference: New game and the paste below change the live state, and this is
        // what the result is measured against.
        const orvan::GameState before = state();
        // Copy game writes GGF, with the players; the other two the moves alone.
        Key(QKeySequence(Qt::CTRL | Qt::Key_C));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("(;GM[Othello]")));
        form_->CopyPgn1->trigger();
        // PGN parts its header from its moves by an empty line, so this finds the first move
        // number right after the header.
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\n\n1. ")));
        form_->CopyTranscript1->trigger();
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied.size(), 8);  // four moves, lower case, no separators
        QCOMPARE(copied, copied.toLower());

        form_->New_game->trigger();
        // The board has to be empty of moves here, or the paste below could pass without having
        // done anything.
        QCOMPARE(state().historyLength, 0);
        // Turns a copy such as f5d6c3d3 into "1. F5, d6c3d3". One paste thus covers a move number,
        // upper case, a comma and moves run together.
        QApplication::clipboard()->setText(QStringLiteral("1. ") + copied.left(2).toUpper() + ", " +
                                           copied.mid(2));
        Key(QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(state().historyLength, 4);
        // The arrays are compared byte by byte, so every cell has to match and not just the number
        // of discs.
        QCOMPARE(std::memcmp(state().board, before.board, sizeof before.board), 0);
        QCOMPARE(std::memcmp(state().savedBoard, before.savedBoard, sizeof before.savedBoard), 0);
        QCOMPARE(form_->lblpdisc->text(), QString::number(before.playerDiscs));
        QVERIFY(form_->Hint1->isEnabled());

        // A bad record in the clipboard: a message box, and nothing changes.
        MessageBoxCatcher boxes;
        QApplication::clipboard()->setText(QStringLiteral("f5 f5"));
        form_->PasteGame1->trigger();
        // The first f5 is a legal opening move; the second names a square that is now taken, so
        // the refusal counts it as move 2 and blames White. QTRY_COMPARE keeps the event loop
        // running until the box has been caught.
        QTRY_COMPARE(boxes.texts(),
                     QStringList{QStringLiteral("Move 2 (f5) is not legal for White")});
        QCOMPARE(std::memcmp(state().savedBoard, before.savedBoard, sizeof before.savedBoard), 0);
        QCOMPARE(state().historyLength, 4);
    }

    void openAndSaveGameThroughFiles() {
        Open();
        // A game from the inverted start, as GGF.
        const QByteArray ggf =
            "(;GM[Othello]PB[a]PW[b]TY[8]BO[8 ---------------------------*O------O*------------"
            "--------------- *]B[C5]W[C6];)\n";
        WriteFile(Path(QStringLiteral("game.ggf")), ggf);
        QVERIFY(form_->OpenGameFile(Path(QStringLiteral("game.ggf"))));
        // The record's board has Black on d4 and e5, the reverse of the usual start. Opening it
        // must tick the menu item too, so that menu and board agree.
        QVERIFY(form_->Invertdiscs1->isChecked());
        QCOMPARE(state().historyLength, 2);

        QVERIFY(form_->SaveGameFile(Path(QStringLiteral("saved.txt"))));
        const QByteArray saved = ReadFile(Path(QStringLiteral("saved.txt")));
        // Not the standard start: GGF, even for a .txt name.
        QVERIFY(saved.startsWith("(;GM[Othello]PC[Orvan]DT["));
        // Dated as servers date games; the record's players keep their names.
        QVERIFY(
            QRegularExpression(
                QStringLiteral(
                    R"(DT\[\d{4}\.\d\d\.\d\d_\d\d:\d\d:\d\d\.UTC\]PB\[a\]PW\[b\]RE\[\?\]TY\[8\]BO\[8 )"))
                .match(QString::fromLatin1(saved))
                .hasMatch());
        // The side to move and both moves come back as they were read, upper case included.
        QVERIFY(saved.endsWith("*]B[C5]W[C6];)\n"));

        // A transcript file dropped on the window.
        form_->New_game->trigger();
        // The opened record left the item ticked and New_game does not clear it, so triggering it
        // once switches it off. The window then has the standard start again before the transcript
        // is dropped.
        form_->Invertdiscs1->trigger();  // untick
        QVERIFY(!form_->Invertdiscs1->isChecked());
        WriteFile(Path(QStringLiteral("game.txt")), "f5d6\n");
        // The source would rather move it: the window takes a copy all the same.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Path(QStringLiteral("game.txt")))});
        const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
        // This source offers a move and nothing else. With no copy to agree on, the window has to
        // refuse the drag.
        QDragEnterEvent moveOnly(QPoint(300, 100), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &moveOnly);
        QVERIFY(!moveOnly.isAccepted());
        QDragEnterEvent enter(QPoint(300, 100), copyOrMove, &mime, Qt::LeftButton, {});
        // Proposes the move before the window sees the event. If the action is a copy afterwards,
        // the window itself must have changed it; the drag move and the drop below are set up the
        // same way.
        enter.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(form_.get(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent over(QPoint(310, 110), copyOrMove, &mime, Qt::LeftButton, {});
        over.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(form_.get(), &over);
        QVERIFY(over.isAccepted());
        QCOMPARE(over.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(300, 100), copyOrMove, &mime, Qt::LeftButton, {});
        drop.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(form_.get(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(state().historyLength, 0);  // opened once the drop has ended
        // The drop only schedules the opening, so the event loop has to run before the two moves
        // appear.
        QTRY_COMPARE(state().historyLength, 2);
        // After an agreed move the source may delete its file, which is why the window insists on
        // a copy.
        QVERIFY(QFile::exists(Path(QStringLiteral("game.txt"))));
        QVERIFY(form_->SaveGameFile(Path(QStringLiteral("again.txt"))));
        // From the standard start a .txt name gives a plain transcript. The bytes match the
        // dropped file, so reading and writing are each other's inverse here.
        QCOMPARE(ReadFile(Path(QStringLiteral("again.txt"))), QByteArray("f5d6\n"));
        // Problem files and scripts are taken too; other files are not.
        for (const QString& name : {QStringLiteral("problems.obf"), QStringLiteral("study.SRC"),
                                    QStringLiteral("notes.pdf")}) {
            // None of these three files is ever written, so the window can only be going by the
            // name. The upper-case .SRC shows that the case of the extension does not matter.
            QMimeData other;
            other.setUrls({QUrl::fromLocalFile(Path(name))});
            QDragEnterEvent enterOther(QPoint(300, 100), copyOrMove, &other, Qt::LeftButton, {});
            QApplication::sendEvent(form_.get(), &enterOther);
            QCOMPARE(enterOther.isAccepted(), !name.endsWith(QStringLiteral(".pdf")));
        }

        // A binary file and a missing one: a message box each, the game stays.
        const orvan::GameState before = state();
        MessageBoxCatcher boxes;
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        WriteFile(Path(QStringLiteral("binary.ggf")), QByteArray("\x00\x01\x02", 3));
        QVERIFY(!form_->OpenGameFile(Path(QStringLiteral("binary.ggf"))));
        QVERIFY(!form_->OpenGameFile(Path(QStringLiteral("missing.ggf"))));
        // Both failures must have reported before the texts are read by index; they are expected
        // in the order of the two calls.
        QTRY_COMPARE(boxes.texts().size(), 2);
        QCOMPARE(boxes.texts()[0],
                 QStringLiteral("Not a game record: a binary file that is no WTHOR database "
                                "(line 1, column 1)"));
        QVERIFY(boxes.texts()[1].startsWith(QStringLiteral("Cannot read ")));
        QCOMPARE(std::memcmp(&state(), &before, sizeof before), 0);
    }

    void pickerListsTheGamesAndOffersOnly8x8Ones() {
        // std::get throws if the text was refused, so a parsing error ends the test here and not
        // in an odd-looking list.
        const auto games =
            std::get<std::vector<orvan::RecordEntry>>(orvan::ReadRecords(kSeveralGames));
        GamePicker picker(games);
        QTreeWidget* list = picker.list();
        QCOMPARE(list->topLevelItemCount(), 3);
        // The columns are the game's number, Black, White, the result and the count of moves, with
        // "-" where the record names none. Numbering runs on across the lines of the archive, so
        // the only game on the second line is number 3.
        const QStringList rows[] = {{"1", "a", "b", "+6.000", "1"},
                                    {"2", "Ann", "Bo", "-", "2"},
                                    {"3", "-", "-", "+2.000", "4"}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 5; ++column)
                QCOMPARE(list->topLevelItem(row)->text(column), rows[row][column]);
        // The 4 x 4 game stays in the list so that the numbers still match the archive, but its
        // row cannot be picked.
        QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
        QVERIFY(list->topLevelItem(1)->flags() & Qt::ItemIsSelectable);
        // chosenGame() counts from 1 while the rows count from 0: row 1 is game 2, and row 2 below
        // is game 3.
        QCOMPARE(picker.chosenGame(), 2);  // the first 8 x 8 game
        list->setCurrentItem(list->topLevelItem(2));
        QCOMPARE(picker.chosenGame(), 3);
    }

    void pickerShowsEveryColumnWhole() {
        auto games = std::get<std::vector<orvan::RecordEntry>>(orvan::ReadRecords(kSeveralGames));
        // The long names go into the row that is measured below. The short ones from the archive
        // would fit almost any column width.
        games[1].record.black = "Konstantina Papadimitriou-Lindqvist";
        games[1].record.white = "Maximilian Oberhauser-Weißenbach";
        GamePicker picker(games);
        picker.show();
        // The sizes of the header and the viewport are settled only once the dialog has been laid
        // out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QTreeWidget* list = picker.list();
        const QHeaderView* header = list->header();
        for (int column = 0; column < list->columnCount(); ++column) {
            // The right edge of each column has to lie within the visible part, so nobody needs to
            // scroll sideways.
            QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                    list->viewport()->width());
            const QString text = list->topLevelItem(1)->text(column);
            // Strictly wider than the bare text, because a cell also has margins; a column of
            // exactly the text's width would cut it short with an ellipsis.
            QVERIFY(header->sectionSize(column) > list->fontMetrics().horizontalAdvance(text));
        }
    }

    void pastingSeveralGamesAsksWhichOne() {
        Open();
        QApplication::clipboard()->setText(QString::fromLatin1(kSeveralGames));
        // The third game: four moves. Then again, cancelled: nothing changes.
        for (const bool choose : {true, false}) {
            bool asked = false;
            // The paste opens a modal dialog and does not return until it is closed, so the answer
            // has to be queued beforehand. The timer fires inside the dialog's own event loop.
            QTimer::singleShot(0, [&] {
                auto* picker = qobject_cast<GamePicker*>(QApplication::activeModalWidget());
                // Without a picker nothing is answered and "asked" stays false, which the check
                // after the paste reports.
                if (picker == nullptr) return;
                asked = true;
                if (!choose) return picker->reject();
                picker->list()->setCurrentItem(picker->list()->topLevelItem(2));
                picker->accept();
            });
            form_->PasteGame1->trigger();
            QVERIFY(asked);
            // Four in both rounds, for different reasons: first the chosen game has four moves,
            // then the rejected dialog leaves that game where it was.
            QCOMPARE(state().historyLength, 4);
        }
    }

    // A WTHOR database opened from its file: the list names the players from
    // the .JOU file beside it, with the year and the score.
    void openingADatabaseNamesItsPlayers() {
        Open();
        // f5 d6: the person, black, is to move at its end.
        const std::vector<int32_t> opening = {orvan::CellOf(6, 5), orvan::CellOf(4, 6)};
        // The second and third numbers of a game index the list of names below: 1 and 2 are Ann
        // and Bo, and the second game swaps them. A score of 40 is shown as 40-24, the rest of the
        // 64 squares going to White.
        const std::string database =
            orvan::WriteWthor({{0, 1, 2, 40, 40, opening}, {0, 2, 1, 30, 32, {opening[0]}}}, 2025);
        const std::string players = orvan::WriteWthorNames({"", "Ann", "Bo"}, 20);
        WriteFile(Path(QStringLiteral("WTH_2025.wtb")), QByteArray::fromStdString(database));
        WriteFile(Path(QStringLiteral("WTHOR.JOU")), QByteArray::fromStdString(players));
        QStringList row;
        // Queued before the file is opened, since OpenGameFile() waits for the picker. The row is
        // copied before accept(), while the list still exists.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<GamePicker*>(QApplication::activeModalWidget());
            if (picker == nullptr) return;
            QTreeWidgetItem* first = picker->list()->topLevelItem(0);
            for (int column = 0; column < picker->list()->columnCount(); ++column)
                row << first->text(column);
            picker->accept();
        });
        QVERIFY(form_->OpenGameFile(Path(QStringLiteral("WTH_2025.wtb"))));
        QCOMPARE(row, (QStringList{"1", "Ann", "Bo", "40-24", "2", "2025", "0"}));
        QCOMPARE(state().historyLength, 2);
        form_->CopyGame1->trigger();
        // The names stand in the .JOU file and not in the database, so finding them in the copied
        // GGF shows that they became part of the opened game.
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("PB[Ann]PW[Bo]")));
    }

    // Both dialogs offer the record files and all files, start in the
    // documents folder and then in the folder used last; a name saved without
    // an extension becomes a .ggf file, or a .pgn one when that filter is chosen.
    void fileDialogsRememberTheirFolderAndSaveGgf() {
        const QString documents = Path(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        // On Linux, Qt looks up the documents folder in this file of the configuration directory.
        // It has to be there before the first dialog asks for its folder.
        WriteFile(Path(QStringLiteral("user-dirs.dirs")),
                  "XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        const QString games = Path(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        Open();
        PlayFirstLegalMove();
        const orvan::GameState played = state();

        struct Seen {
            bool shown = false;
            QStringList filters;
            QString folder;
            QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        };
        // Answers the next file dialog with `file`, noting what it showed; the
        // filter `filter` chosen first when there is one.
        const auto answer = [](Seen* seen, const QString& file, const QString& filter = {}) {
            // A repeating timer, because it is not known when the dialog will be up. It lives on
            // the heap, and the callback holds its values by copy, since this function returns
            // long before the first tick.
            auto* timer = new QTimer;
            timer->setInterval(5);
            QObject::connect(timer, &QTimer::timeout, [=] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                // Stopped before the dialog is answered, so that no further tick can answer it
                // again while accept() is at work.
                timer->stop();
                timer->deleteLater();
                seen->shown = true;
                seen->filters = dialog->nameFilters();
                seen->folder = dialog->directory().absolutePath();
                seen->mode = dialog->acceptMode();
                if (!filter.isEmpty()) {
                    // As the user picks it from the list of file types.
                    dialog->selectNameFilter(filter);
                    // These object names belong to the dialog that Qt draws itself; a dialog of
                    // the desktop would have no such children.
                    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    QVERIFY(types != nullptr);
                    // Selecting a filter from code does not send the signal that a person's choice
                    // sends, so it is sent by hand for whatever listens to it.
                    emit types->textActivated(filter);
                }
                // selectFile() leaves the name alone while the name field has the
                // focus, which it may or may not have got yet: type it instead.
                dialog->setDirectory(QFileInfo(file).absolutePath());
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name != nullptr);
                // Only the bare name is typed; the folder set above completes it.
                name->setText(QFileInfo(file).fileName());
                // QFileDialog keeps its accept() protected while QDialog's is public. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
            });
            timer->start();
        };
        const QStringList filters = {QStringLiteral("Game records (*.ggf *.pgn *.txt *.wtb)"),
                                     QStringLiteral("All files (*)")};
        const QStringList saveFilters = {
            QStringLiteral("GGF games (*.ggf)"), QStringLiteral("PGN games (*.pgn)"),
            QStringLiteral("Transcripts (*.txt)"), QStringLiteral("All files (*)")};

        Seen save;
        answer(&save, games + QStringLiteral("/mine"));
        form_->SaveGame1->trigger();
        QVERIFY(save.shown);
        QCOMPARE(save.mode, QFileDialog::AcceptSave);
        QCOMPARE(save.filters, saveFilters);
        // The dialog started in the documents folder although the answer then goes to another one,
        // so the folder seen here is the default.
        QCOMPARE(save.folder, documents);
        // The extension is added to the name before anything is written, so no file without one is
        // left behind.
        QVERIFY(!QFile::exists(games + QStringLiteral("/mine")));
        QVERIFY(ReadFile(games + QStringLiteral("/mine.ggf")).startsWith("(;GM[Othello]"));

        form_->New_game->trigger();
        Seen open;
        answer(&open, games + QStringLiteral("/mine.ggf"));
        form_->OpenGame1->trigger();
        QVERIFY(open.shown);
        QCOMPARE(open.mode, QFileDialog::AcceptOpen);
        QCOMPARE(open.filters, filters);
        // Open starts where Save ended: the two dialogs share one remembered folder.
        QCOMPARE(open.folder, games);
        QCOMPARE(std::memcmp(state().savedBoard, played.savedBoard, sizeof played.savedBoard), 0);
        QCOMPARE(state().historyLength, played.historyLength);

        // A name with an extension keeps it.
        Seen again;
        answer(&again, games + QStringLiteral("/mine.txt"));
        form_->SaveGame1->trigger();
        QCOMPARE(again.folder, games);
        QVERIFY(QFile::exists(games + QStringLiteral("/mine.txt")));
        QVERIFY(!QFile::exists(games + QStringLiteral("/mine.txt.ggf")));

        Seen pgn;
        // The same bare name as the first save; only the chosen filter differs, and with it the
        // extension and the format.
        answer(&pgn, games + QStringLiteral("/mine"), saveFilters[1]);
        form_->SaveGame1->trigger();
        QVERIFY(pgn.shown);
        QVERIFY(ReadFile(games + QStringLiteral("/mine.pgn")).startsWith("[Event \"?\"]\n"));
    }
};

// The class is declared in a .cpp file, so the output of moc has to be included below it, or its
// Q_OBJECT members would have no definitions.
QTEST_MAIN(GameRecordsWindowTest)
#include "game_records_test.moc"
