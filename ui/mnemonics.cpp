#include "ui/mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace orvan::ui {

namespace {

// The first letter of a word that is still free, else any free letter.
void Mark(QAction* action, QSet<QChar>& taken) {
    const QString text = action->text();
    if (text.isEmpty() || text.contains(QLatin1Char('&'))) return;
    qsizetype chosen = -1;
    for (const bool wordStart : {true, false}) {
        for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
            const QChar c = text.at(i);
            if (!c.isLetterOrNumber() || taken.contains(c.toLower())) continue;
            if (wordStart && i > 0 && !text.at(i - 1).isSpace()) continue;
            chosen = i;
        }
    }
    if (chosen < 0) return;
    taken.insert(text.at(chosen).toLower());
    action->setText(QString(text).insert(chosen, QLatin1Char('&')));
}

void MarkAll(const QList<QAction*>& actions) {
    QSet<QChar> taken;
    for (QAction* action : actions)
        if (!action->isSeparator()) Mark(action, taken);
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
