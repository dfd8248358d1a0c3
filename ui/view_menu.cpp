// Undo move, and the View menu: Show last move, Animate moves, High contrast and the zoom.
// The game keeps and stores the options; the window only applies them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/orvan.h"

void TForm1::CreateViewMenu() {
    // Undo move belongs to the Game menu, after Take back.
    Undo1 = AddCommand(Game, QStringLiteral("Undo move"), &orvan::Game::undomove,
                       QKeySequence(Qt::CTRL | Qt::Key_Z));
    Game->removeAction(Undo1);
    Game->insertAction(forw, Undo1);

    View1 = new QMenu(QStringLiteral("View"), this);
    menuBar()->insertMenu(About1, View1);
    ShowLastMove1 =
        AddCommand(View1, QStringLiteral("Show last move"), &orvan::Game::ShowLastMove1Click);
    AnimateMoves1 =
        AddCommand(View1, QStringLiteral("Animate moves"), &orvan::Game::AnimateMoves1Click);
    HighContrast1 =
        AddCommand(View1, QStringLiteral("High contrast"), &orvan::Game::HighContrast1Click);
    View1->addSeparator();
    ZoomIn1 = AddCommand(View1, QStringLiteral("Zoom in"), &orvan::Game::ZoomIn1Click);
    ZoomIn1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut1 = AddCommand(View1, QStringLiteral("Zoom out"), &orvan::Game::ZoomOut1Click,
                          QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ActualSize1 = AddCommand(View1, QStringLiteral("Actual size"), &orvan::Game::ActualSize1Click,
                             QKeySequence(Qt::CTRL | Qt::Key_0));
    const std::pair<orvan::Control, QAction*> items[] = {
        {orvan::Control::ShowLastMove1, ShowLastMove1},
        {orvan::Control::AnimateMoves1, AnimateMoves1},
        {orvan::Control::HighContrast1, HighContrast1},
    };
    for (const auto& [id, action] : items) {
        action->setCheckable(true);
        actions_[static_cast<int>(id)] = action;
    }
}

void TForm1::ApplyView(const orvan::ViewOptions& view) { view_ = view; }
