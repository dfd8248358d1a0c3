// Keyboard mnemonics for the menus: each menu of the menu bar, and each item
// of a menu, gets an underlined letter of its own caption (Alt+letter), the
// caption's visible text unchanged. The letters are chosen from the captions
// as translated, so every language has them, distinct within each menu.
#pragma once

#include <QString>

class QMenuBar;

namespace orvan::ui {

// Gives every menu and item of `bar` a mnemonic; call once all items exist.
void GiveMnemonics(QMenuBar* bar);

// A caption as shown: without its mnemonic mark ("&New game" -> "New game").
QString ShownCaption(const QString& caption);

}  // namespace orvan::ui
