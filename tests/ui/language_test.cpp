// The window in other languages: the desktop's language chosen at start
// (this test runs once with LANGUAGE=de and once in the C locale), every text
// the window shows marked for translation, and each language's texts fitting
// the fixed layout at 100 %.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "commands/board_geometry.h"
#include "commands/ini_file.h"
#include "commands/levels.h"
#include "commands/result_texts.h"
#include "commands/view_options.h"
#include "records/game_record.h"
#include "tests/ui/window_fixture.h"
#include "ui/board_canvas.h"
#include "ui/game_picker.h"
#include "ui/mnemonics.h"
#include "ui/orvan.h"
#include "ui/review_dialog.h"
#include "ui/translation.h"
#include "ui/unit1.h"

using orvan::Control;

namespace {

// One entry of a gettext catalogue as lupdate writes it: the context is
// msgctxt up to its '|', which parts it from a disambiguation.
struct CatalogueEntry {
    // While reading, this holds the whole msgctxt; the part from the '|' on is cut off only once
    // all entries are in.
    QString context;
    QString source;
    QString translation;
};

QString Unquote(const QByteArray& line) {
    const QByteArray quoted = line.mid(line.indexOf('"') + 1).chopped(1);
    QByteArray text;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        // A backslash that is the very last byte has nothing to escape and is kept as it is.
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            text += quoted[i];
            continue;
        }
        const char c = quoted[++i];
        text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    // Decoded only when all bytes are together, so a character of several bytes is never split.
    return QString::fromUtf8(text);
}

// Reads line by line, with "field" pointing at the text that continuation lines belong to. A file
// that cannot be opened gives an empty list, which the callers have to check, as their loops would
// otherwise pass without testing anything.
QList<CatalogueEntry> ReadCatalogue(const QString& poFile) {
    QList<CatalogueEntry> entries;
    QFile file(poFile);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    CatalogueEntry entry;
    QString* field = nullptr;
    // Closes the entry in hand and starts a blank one. An entry without a source text, such as the
    // catalogue's header, is dropped.
    const auto finish = [&] {
        if (!entry.source.isEmpty()) entries << entry;
        entry = {};
    };
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        if (line.startsWith("msgctxt ")) {
            finish();
            field = &entry.context;
        } else if (line.startsWith("msgid ")) {
            // After a msgctxt line the source is still empty and the context just read must be
            // kept. Only an entry without a context starts here, and then the one before it has to
            // be stored first.
            if (!entry.source.isEmpty()) finish();
            field = &entry.source;
        } else if (line.startsWith("msgstr ")) {
            field = &entry.translation;
        } else if (!line.startsWith('"')) {
            // Comments, blank lines and obsolete entries marked with "#~" end the current text.
            // Plural forms do too, as neither msgid_plural nor msgstr[0] matches the keywords
            // above.
            field = nullptr;
            continue;
        }
        // Long texts are written as an empty string followed by quoted lines, so each piece is
        // appended and none replaces the last.
        if (field != nullptr) *field += Unquote(line);
    }
    // The last entry has no following keyword to close it.
    finish();
    for (CatalogueEntry& e : entries) e.context = e.context.section(QLatin1Char('|'), 0, 0);
    return entries;
}

// Answers every text of Orvan's catalogue with the text in « », and nothing
// else: a text the window shows without them was never marked.
class MarkingTranslator final : public QTranslator {
public:
    // Only context and source are used, not the translations. The separator between them keeps a
    // context "ab" with source "c" apart from "a" with "bc".
    explicit MarkingTranslator(const QString& poFile) {
        for (const CatalogueEntry& entry : ReadCatalogue(poFile))
            sources_.insert(entry.context + QLatin1Char('\x1f') + entry.source);
    }
    // QTranslator's own answer goes by a loaded catalogue file, and here there is none. The test
    // also asks this to notice a .po file that could not be read.
    bool isEmpty() const override { return sources_.isEmpty(); }
    // A null string means "not mine": Qt then asks the next translator and in the end shows the
    // source text, here without the marks. The same text under another context counts as unknown.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (!sources_.contains(QString::fromUtf8(context) + QLatin1Char('\x1f') + text)) return {};
        return QStringLiteral("«") + text + QStringLiteral("»");
    }

private:
    QSet<QString> sources_;
};

// Counts, blanks and punctuation read the same in each language, so only texts with a letter need
// a translation.
bool HasLetter(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter()) return true;
    return false;
}

// Every text a person reads in `root` and its children, with where it is.
QList<QPair<QString, QString>> ShownTexts(QWidget* root) {
    QList<QPair<QString, QString>> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() goes down through all levels but leaves out the root, whose own tooltip and
    // name count as well.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // Qt's own buttons come with Qt's own translations.
        if (qobject_cast<QDialogButtonBox*>(w->parentWidget()) != nullptr) continue;
        // A widget without a name is reported by its class, so a failure still says where to look.
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        // Empty texts are gathered too; the caller's test for a letter drops them.
        texts << qMakePair(name + QStringLiteral(" tooltip"), w->toolTip())
              << qMakePair(name + QStringLiteral(" accessible name"), w->accessibleName());
        if (const auto* label = qobject_cast<QLabel*>(w)) texts << qMakePair(name, label->text());
        if (const auto* button = qobject_cast<QAbstractButton*>(w))
            texts << qMakePair(name, button->text());
        // These tests do not exclude each other, and submenus need no recursion because they are
        // widgets in the list themselves.
        if (const auto* menu = qobject_cast<QMenu*>(w)) {
            texts << qMakePair(name, menu->title());
            for (const QAction* action : menu->actions()) texts << qMakePair(name, action->text());
        }
        if (const auto* status = qobject_cast<QStatusBar*>(w))
            texts << qMakePair(name, status->currentMessage());
        if (const auto* bar = qobject_cast<QMenuBar*>(w))
            for (const QAction* action : bar->actions()) texts << qMakePair(name, action->text());
    }
    return texts;
}

// The letters after '&' in the items of a menu or the menu bar.
QString Mnemonics(const QList<QAction*>& actions) {
    QString letters;
    for (const QAction* action : actions) {
        const QString text = action->text();
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        // Only the first marked letter of an item counts, in lower case because shortcuts ignore
        // case: "&Game" adds g. An item without one adds nothing.
        if (at >= 0) letters += text.at(at + 1).toLower();
    }
    return letters;
}

}  // namespace

// Installed translators belong to the whole process and outlive a window. Each test therefore sets
// the language it needs before it opens the window, and those that change it go back to the C
// locale at their end.
class LanguageTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // Shown, not activated.
    void Open() { Show(); }
    // Looked up by position, so the checks on the titles also fix the order of the menus.
    QString MenuTitle(int index) const {
        return orvan::ui::ShownCaption(form_->menuBar()->actions().at(index)->text());
    }

private slots:
    void init() { UseFreshConfiguration(); }
    void cleanup() { CloseWindow(); }

    // German with LANGUAGE=de, Qt's own texts included; English byte for byte
    // in the C locale, blanks and all.
    void followsTheDesktopsLanguage() {
        // Any value other than exactly "de" is taken as the English run.
        const bool german = qEnvironmentVariable("LANGUAGE") == QLatin1String("de");
        // The result is the name of the catalogue in use, empty when the texts stay English.
        // Installed before Open(), so the window is built with the translations in place.
        QCOMPARE(orvan::ui::InstallTranslations(), german ? QStringLiteral("orvan_de") : QString());
        Open();
        // The result label gets a caption so that both its translated text and the accessible name
        // made from it can be checked.
        form_->SetCaption(Control::lblover, orvan::kPlayerWins);
        // The button's text comes from Qt's own catalogue and not from Orvan's, so it shows
        // whether that one was loaded too.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
        // This message has a path in its middle. It can only be translated through a pattern, and
        // the path has to come out unchanged.
        const QString failure =
            orvan::ui::GameText("Unable to write to /home/a/.config/orvan/Dudude.ini");
        if (german) {
            const QStringList menus{MenuTitle(0), MenuTitle(1), MenuTitle(2), MenuTitle(3)};
            QCOMPARE(menus, QStringList({"Partie", "Stufe", "Ansicht", "Über"}));
            QCOMPARE(orvan::ui::ShownCaption(form_->New_game->text()),
                     QStringLiteral("Neue Partie"));
            QCOMPARE(orvan::ui::ShownCaption(form_->Fun11->text()), QStringLiteral("Spaß 1"));
            QCOMPARE(orvan::ui::ShownCaption(form_->Orvan1->text()), QStringLiteral("Großmeister"));
            QCOMPARE(form_->Label3->text(), QStringLiteral("Sie:"));
            QCOMPARE(form_->white->text(), QStringLiteral("Weiß am Zug"));
            QCOMPARE(form_->btnpass->text(), QStringLiteral("PASSEN"));
            QCOMPARE(form_->lblover->text(), QStringLiteral("Sie gewinnen"));
            QCOMPARE(form_->Back->toolTip(), QStringLiteral("Einen Zug zurücknehmen (Entf)"));
            QCOMPARE(form_->lblover->accessibleName(), QStringLiteral("Ergebnis: Sie gewinnen"));
            QCOMPARE(failure, QStringLiteral("/home/a/.config/orvan/Dudude.ini kann nicht "
                                             "geschrieben werden"));
            QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        } else {
            const QStringList menus{MenuTitle(0), MenuTitle(1), MenuTitle(2), MenuTitle(3)};
            QCOMPARE(menus, QStringList({"Game", "Level", "View", "About"}));
            QCOMPARE(orvan::ui::ShownCaption(form_->New_game->text()), QStringLiteral("New game"));
            // The trailing blanks belong to the English captions and must survive.
            QCOMPARE(orvan::ui::ShownCaption(form_->Fun11->text()), QStringLiteral("Fun1 "));
            QCOMPARE(orvan::ui::ShownCaption(form_->Orvan1->text()),
                     QStringLiteral("Grand Master   "));
            QCOMPARE(form_->Label3->text(), QStringLiteral("you:"));
            QCOMPARE(form_->white->text(), QStringLiteral("White's move"));
            QCOMPARE(form_->btnpass->text(), QStringLiteral("PASS"));
            QCOMPARE(form_->lblover->text(), QStringLiteral("you win    "));
            QCOMPARE(form_->Back->toolTip(), QStringLiteral("Take back one move (Del)"));
            // The caption ends in blanks but the spoken name does not: "you win    " becomes
            // "Result: you win".
            QCOMPARE(form_->lblover->accessibleName(), QStringLiteral("Result: you win"));
            QCOMPARE(failure,
                     QStringLiteral("Unable to write to /home/a/.config/orvan/Dudude.ini"));
            QCOMPARE(cancel, QStringLiteral("Cancel"));
        }
    }

    // The first of the desktop's languages that is English or has a catalogue;
    // a region falls back to its language, but not to another region's script.
    void choosesTheCatalogueOfTheFirstLanguage() {
        // An empty name stands for both English and a language without a catalogue. de_AT finds
        // the general German one, whereas pt_PT and zh_TW must not be given the catalogue of
        // Brazil or mainland China.
        const std::pair<QLocale, const char*> cases[] = {
            {QLocale::c(), ""},
            {QLocale(QStringLiteral("en_GB")), ""},
            {QLocale(QStringLiteral("de_AT")), "orvan_de"},
            {QLocale(QStringLiteral("ja_JP")), "orvan_ja"},
            {QLocale(QStringLiteral("pt_BR")), "orvan_pt_BR"},
            {QLocale(QStringLiteral("pt_PT")), ""},
            {QLocale(QStringLiteral("zh_CN")), "orvan_zh_CN"},
            {QLocale(QStringLiteral("zh_TW")), ""},
            {QLocale(QStringLiteral("sv_SE")), ""},
        };
        for (const auto& [locale, catalogue] : cases)
            QCOMPARE(orvan::ui::InstallTranslations(locale), QString::fromLatin1(catalogue));
        orvan::ui::InstallTranslations(QLocale::c());
        // After all those installs, an untranslated text shows that none of the earlier catalogues
        // is still answering.
        QCOMPARE(QCoreApplication::translate("TForm1", "New game"), QStringLiteral("New game"));
    }

    // Under a catalogue that marks each of its texts, every text with a letter
    // in it that the window, the About box or the choice of a game shows
    // carries the mark. The game's logic hands its texts over in English: each
    // of them is in the window's list of them, messages through their patterns.
    void everyShownTextIsMarkedForTranslation() {
        // Removes any real translation first, so that the marks can only come from the translator
        // below.
        orvan::ui::InstallTranslations(QLocale::c());
        MarkingTranslator marking(QStringLiteral(ORVAN_SOURCE_DIR "/translations/orvan_de.po"));
        QVERIFY(!marking.isEmpty());
        // Has to be in place before the window and the dialogs are created, as they take their
        // texts while they are built.
        QCoreApplication::installTranslator(&marking);
        Open();
        form_->SetCaption(Control::lblover, orvan::kComputerWins);
        TAboutBox about;
        std::vector<orvan::RecordEntry> games(2);
        GamePicker picker(games, nullptr);
        // The review panel running, cancelled, done, and without a move.
        const auto line = std::get<orvan::CheckedGame>(orvan::ReadCheckedGame("f5 d6 c3"));
        ReviewDialog reviewing(line, orvan::Colour::Black);
        ReviewDialog cancelled(line, orvan::Colour::Black);
        // Called at once, so the panel is seen in its cancelled state and not with a finished
        // review.
        cancelled.CancelReview();
        ReviewDialog reviewed(line, orvan::Colour::Black);
        // The review runs alongside the event loop, so the test waits until this panel reports its
        // end.
        QTRY_VERIFY(!reviewed.reviewing());
        ReviewDialog empty(std::nullopt, orvan::Colour::Black);
        // Names, numbers and the build's own lines are no translations.
        const QSet<QString> untranslated{form_->windowTitle(), TAboutBox::CreditLine(),
                                         TAboutBox::ContactAddress() + QStringLiteral("      ")};
        for (QWidget* root : {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(&about),
                              static_cast<QWidget*>(&picker), static_cast<QWidget*>(&reviewing),
                              static_cast<QWidget*>(&cancelled), static_cast<QWidget*>(&reviewed),
                              static_cast<QWidget*>(&empty)})
            for (const auto& [where, text] : ShownTexts(root))
                if (HasLetter(text) && !untranslated.contains(text))
                    QVERIFY2(text.contains(QStringLiteral("«")), qPrintable(where + ": " + text));
        // From here on the game's messages are compared in plain English.
        QCoreApplication::removeTranslator(&marking);

        for (const orvan::Level& level : orvan::kLevels)
            QVERIFY(orvan::ui::IsGameText(level.caption));
        for (const orvan::ViewOptionRow& row : orvan::kViewOptions)
            QVERIFY(orvan::ui::IsGameText(row.caption));
        for (const auto result : {orvan::kComputerWins, orvan::kPlayerWins, orvan::kDraw,
                                  orvan::kBlackWins, orvan::kWhiteWins, orvan::kComputerLabel,
                                  orvan::kPersonLabel, orvan::kWhiteLabel, orvan::kBlackLabel})
            QVERIFY(orvan::ui::IsGameText(result));
        // Each state of a square: empty and legal, a disc, the last move.
        orvan::Game& game = form_->game();
        // Switched on so that the name of a square can also mention the last move; without it that
        // text would never be seen below.
        game.ViewOptionClick(orvan::ViewOption::ShowLastMove);
        const orvan::GameState& g = game.state();
        // Takes the first legal square, column by column. Squares count from 1, so the default
        // point (0, 0) can stand for "none", which isNull() detects.
        const auto legal = [&g] {
            for (int c = 1; c <= 8; ++c)
                for (int r = 1; r <= 8; ++r)
                    if (g.legalMap[c][r] == 1) return QPoint(c, r);
            return QPoint();
        }();
        QVERIFY(!legal.isNull());
        // Pressed 20 pixels in from the square's top left corner, to land inside it and not on its
        // border.
        form_->canvas()->onPress(orvan::SquareLeft(legal.x()) + 20,
                                 orvan::SquareTop(legal.y()) + 20);
        // A square's name is a list parted by commas: the first part is the square itself and is
        // skipped, the others are its states.
        QSet<QString> states;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                for (const QString& part : QString::fromStdString(game.SquareName(c, r))
                                               .split(QStringLiteral(", "))
                                               .mid(1))
                    states.insert(part);
        // Guards the loop below: with fewer states the board would not have shown every kind, and
        // one of the texts would go unchecked.
        QCOMPARE(states.size(), 5);
        for (const QString& state : states)
            QVERIFY2(orvan::ui::IsGameText(state.toStdString()), qPrintable(state));
        // The settings file's failure, and one record of each kind of refusal.
        orvan::IniFile unwritable(std::filesystem::path(config_->path().toStdString()) / "no" /
                                  "a.ini");
        // The folder "no" is never created, so the file cannot be written and the call has to hand
        // back its message.
        const auto failure = unwritable.WriteInteger("Level", "Number", 4);
        QVERIFY(failure && orvan::ui::IsGameText(*failure));
        // Each row is a text and the number of the game asked for, with 0 where none is picked.
        // Number 3 asks for more than the single game there; number 2 picks a second game whose
        // only move is illegal.
        const std::pair<const char*, int> refused[] = {
            {"", 0},
            {"f5 z9", 0},  // a word after the moves that is no square is a comment
            {"Tiger", 0},
            {"f5d612\n", 0},
            {"f5d612\t", 0},
            {"[Event \"e\"]\n1. f5 {", 0},
            {"[Event \"e\"]\n1. z9", 0},
            {"(;GM[Othello]TY[8r12]B[f5];)", 0},
            {"(;GM[Othello]BO[8 ---------------------------O*------*O--------------------------- "
             "*]W[f4];)",
             0},
            {"f5 a1", 0},
            {"\x01", 0},
            {"GM[Othello]", 0},
            {"(;GM[Othello]", 0},
            {"(;GM[Chess]B[f5];)", 0},
            {"(;GM[Othello]BO[10 ----------];)", 0},
            {"(;GM[Othello]TY[10];)", 0},
            {"(;GM[Othello]B[z9];)", 0},
            {"(;GM[Othello]B[a1];)", 0},
            {"(;GM[Othello]BO[8 ?];)", 0},
            {"(;GM[Othello]BO[7];)", 0},
            {"(;GM[Othello]BO[8 ---];)", 0},
            {"(;GM[Othello]B[f5];)", 3},
            {"(;GM[Othello]B[f5];)(;GM[Othello]B[f5];)", 5},
            {"(;GM[Othello]B[f5];)(;GM[Othello]B[a1];)", 2},
            {"(;GM[Othello]BO[-];)", 0},
            {"---------------------------XO------OX---------------------------- X", 0},
        };
        QSet<QString> messages;
        for (const auto& [text, number] : refused) {
            const auto error = game.OpenRecord(text, number);
            QVERIFY2(error, text);
            QVERIFY2(orvan::ui::IsGameText(*error), error->c_str());
            messages.insert(QString::fromStdString(*error));
        }
        // As many different messages as rows: every record must be refused for a reason of its
        // own. A new row that repeats another row's message fails here.
        QCOMPARE(messages.size(), static_cast<qsizetype>(std::size(refused)));
        // A WTHOR database cut short, a list of its players, one without games.
        const std::string database = orvan::WriteWthor({{}, {}}, 2025);
        // One byte short, the wrong kind of file, and a well-formed file with nothing in it: three
        // ways for a database to hold no game that could be opened.
        for (const std::string& bytes :
             {database.substr(0, database.size() - 1), orvan::WriteWthorNames({"Ann"}, 20),
              orvan::WriteWthor({}, 2025)}) {
            const auto error = game.OpenRecord(bytes);
            QVERIFY(error);
            QVERIFY2(orvan::ui::IsGameText(*error), error->c_str());
        }
    }

    // Each translation keeps its text's values (%1, %2, ...), its line break
    // and the blank that an accessible name's prefix ends in; none is empty.
    void translationsKeepTheirTextsValues() {
        const QStringList files = QDir(QStringLiteral(ORVAN_SOURCE_DIR "/translations"))
                                      .entryList({QStringLiteral("orvan_*.po")});
        // With no files found, the loop below would check nothing and still pass.
        QVERIFY(!files.isEmpty());
        static const QRegularExpression value(QStringLiteral("%[1-9]"));
        // Sorted, because a translation may put its values in another order: "%2 of %1" has the
        // same values as "%1 of %2". Repeats are kept, so a value used twice must appear twice.
        const auto values = [](const QString& text) {
            QStringList found;
            for (auto match = value.globalMatch(text); match.hasNext();)
                found << match.next().captured();
            found.sort();
            return found;
        };
        // Problems are collected and reported together, so one run shows the faults of all
        // languages.
        QStringList faults;
        for (const QString& name : files) {
            int count = 0;
            for (const auto& [context, source, translation] :
                 ReadCatalogue(QStringLiteral(ORVAN_SOURCE_DIR "/translations/") + name)) {
                ++count;
                // The last condition finds a prefix such as "Result: " whose translation ends in a
                // bare colon; the name joined to it would then follow without a gap.
                if (translation.trimmed().isEmpty() || values(translation) != values(source) ||
                    source.endsWith(QLatin1Char('\n')) != translation.endsWith(QLatin1Char('\n')) ||
                    (source.endsWith(QStringLiteral(": ")) &&
                     translation.endsWith(QLatin1Char(':'))))
                    faults << name + QStringLiteral(": ") + source + QStringLiteral(" -> ") +
                                  translation;
            }
            // A catalogue that could not be read has no entries and must not count as faultless.
            QVERIFY(count > 0);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // In each language at 100 %: every label ends before the next control on
    // its line, every button's text fits it, the menu bar shows every menu,
    // the About box holds its lines, and no menu repeats a mnemonic.
    void textsFitTheLayoutInEveryLanguage() {
        QStringList languages{QStringLiteral("en")};
        // English has no catalogue, so it is put in by hand. The other names lose "orvan_" (6
        // characters) and ".qm" (3): "orvan_pt_BR.qm" has 14, and the 5 from position 6 are
        // "pt_BR".
        for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"orvan_*.qm"}))
            languages << file.mid(6, file.size() - 9);
        // English and one compiled catalogue for each source in translations/.
        QCOMPARE(languages.size() - 1, QDir(QStringLiteral(ORVAN_SOURCE_DIR "/translations"))
                                           .entryList({QStringLiteral("orvan_*.po")})
                                           .size());
        QStringList faults;
        const auto check = [&faults](bool fits, const QString& language, const QString& text) {
            if (!fits) faults << language + QStringLiteral(": ") + text;
        };
        for (const QString& language : languages) {
            // The language is set before the window opens, so each round measures a layout built
            // for its own texts.
            orvan::ui::InstallTranslations(QLocale(language));
            Open();
            TForm1& f = *form_;
            // The first pixel past the widget, which is why a neighbour may begin exactly there
            // and the checks use <=.
            const auto right = [](const QWidget* w) { return w->x() + w->width(); };
            // The counts' captions against the computer and while two people play.
            const std::pair<std::string_view, std::string_view> captions[] = {
                {orvan::kComputerLabel, orvan::kPersonLabel},
                {orvan::kWhiteLabel, orvan::kBlackLabel},
                {orvan::kBlackLabel, orvan::kWhiteLabel}};
            // Five results with three pairs of captions make 15 arrangements for each language,
            // since each label's width limits the space of the next.
            for (const auto result : {orvan::kComputerWins, orvan::kPlayerWins, orvan::kDraw,
                                      orvan::kBlackWins, orvan::kWhiteWins})
                for (const auto& [computerSide, personSide] : captions) {
                    f.SetCaption(Control::Label2, computerSide);
                    f.SetCaption(Control::Label3, personSide);
                    // 64 is the highest count the board allows, so both numbers take two digits.
                    f.SetCaption(Control::lblhdisc, "64");
                    f.SetCaption(Control::lblpdisc, "64");
                    f.SetCaption(Control::lblover, result);
                    // The five labels are followed from left to right, each ending before the next
                    // begins, and the result ends before the edge of the board's canvas.
                    check(right(f.Label2) <= f.lblhdisc->x(), language, f.Label2->text());
                    check(right(f.lblhdisc) <= f.Label3->x(), language, f.lblhdisc->text());
                    check(right(f.Label3) <= f.lblpdisc->x(), language, f.Label3->text());
                    check(right(f.lblpdisc) <= f.lblover->x(), language, f.lblpdisc->text());
                    check(right(f.lblover) <= f.canvas()->width(), language, f.lblover->text());
                }
            for (QPushButton* button : f.canvas()->findChildren<QPushButton*>()) {
                // The style's margin is needed on both sides of the text.
                const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
                const int needed =
                    QFontMetrics(button->font()).horizontalAdvance(button->text()) + margin;
                check(needed <= button->width(), language, button->text());
            }
            // A button widened for its text stays beside the picture's brushes.
            for (const QPushButton* button : {f.white, f.black, f.btnpass}) {
                check(right(button) <= f.Image1->width(), language, button->text());
                for (const QToolButton* brush : {f.putwhite, f.putblack, f.putnothing})
                    check(!button->geometry().intersects(brush->geometry()), language,
                          button->text());
            }
            QMenuBar* bar = f.menuBar();
            for (QAction* menu : bar->actions()) {
                // right() of a rectangle is its last pixel, not the one after it, so here the
                // comparison has to be strict. For a bar 300 wide, the last pixel allowed is 299.
                check(bar->actionGeometry(menu).right() < bar->width(), language, menu->text());
                // An entry of the bar that opens no menu has no items to compare.
                if (menu->menu() != nullptr) {
                    const QString letters = Mnemonics(menu->menu()->actions());
                    // A set keeps one of each letter, so a repeat makes it smaller than the
                    // string: "nsn" has three letters but only two different ones.
                    check(QSet<QChar>(letters.begin(), letters.end()).size() == letters.size(),
                          language, QStringLiteral("mnemonics ") + letters);
                }
            }
            // The titles on the bar compete only with each other, so their letters are checked
            // apart from those inside the menus.
            const QString letters = Mnemonics(bar->actions());
            check(QSet<QChar>(letters.begin(), letters.end()).size() == letters.size(), language,
                  QStringLiteral("mnemonics ") + letters);
            // Built anew in each round, so its labels take the language now installed.
            TAboutBox about;
            for (const QLabel* label : about.findChildren<QLabel*>())
                check(right(label) <= label->parentWidget()->width(), language, label->text());
            // Destroys the window before the next language is installed; f and the button pointers
            // refer to it and end with this round.
            form_.reset();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        // Leaves the process in English for whatever runs after this test.
        orvan::ui::InstallTranslations(QLocale::c());
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
