#include "ui/mnemonics.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace orvan::ui {

namespace {

// The places in `text` that may carry its underline, best first: the first
// letters of its words, then every other letter or digit.
QList<qsizetype> Candidates(const QString& text) {
    QList<qsizetype> places;
    for (const bool wordStart : {true, false})
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!text.at(i).isLetterOrNumber()) continue;
            if ((i == 0 || text.at(i - 1).isSpace()) == wordStart) places << i;
        }
    return places;
}

// Gives item `item` a letter, moving the letters of earlier items to others
// of theirs where that frees one (an augmenting path); false when none can.
// `tried` holds the letters already being moved along the path.
bool Assign(int item, const QList<QList<qsizetype>>& places, const QList<QString>& texts,
            QList<qsizetype>& chosen, QHash<QChar, int>& owner, QSet<QChar>& tried) {
    for (const qsizetype at : places[item]) {
        const QChar letter = texts[item].at(at).toLower();
        if (owner.contains(letter)) continue;
        owner.insert(letter, item);
        chosen[item] = at;
        return true;
    }
    for (const qsizetype at : places[item]) {
        const QChar letter = texts[item].at(at).toLower();
        if (tried.contains(letter)) continue;
        tried.insert(letter);
        const int other = owner.value(letter);
        if (Assign(other, places, texts, chosen, owner, tried)) {
            owner.insert(letter, item);
            chosen[item] = at;
            return true;
        }
    }
    return false;
}

// Each item its own underlined letter: the first letter of a word that is
// still free, else any free letter, else one freed by moving earlier items'.
void MarkAll(const QList<QAction*>& actions) {
    QList<QAction*> items;
    for (QAction* action : actions)
        if (!action->isSeparator() && !action->text().isEmpty() &&
            !action->text().contains(QLatin1Char('&')))
            items << action;
    QList<QString> texts;
    QList<QList<qsizetype>> places;
    for (const QAction* action : items) {
        texts << action->text();
        places << Candidates(action->text());
    }
    QList<qsizetype> chosen(items.size(), -1);
    QHash<QChar, int> owner;
    for (int i = 0; i < items.size(); ++i) {
        QSet<QChar> tried;
        Assign(i, places, texts, chosen, owner, tried);
    }
    for (int i = 0; i < items.size(); ++i)
        if (chosen[i] >= 0)
            items[i]->setText(QString(texts[i]).insert(chosen[i], QLatin1Char('&')));
}

}  // namespace

void GiveMnemonics(QMenuBar* bar) {
    MarkAll(bar->actions());
    for (QAction* entry : bar->actions())
        if (entry->menu() != nullptr) MarkAll(entry->menu()->actions());
}

QString ShownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption.at(i);
    }
    return shown;
}

}  // namespace orvan::ui
