// The window's language: the desktop's (QLocale::system(), so LANGUAGE,
// LC_MESSAGES and LANG), with Qt's own catalogue for its dialogs and Orvan's
// for the window. Without a catalogue for that language, or in the C locale,
// every text stays the English one, byte for byte.
#pragma once

#include <QLocale>
#include <QString>
#include <string_view>

namespace orvan::ui {

// Loads and installs both catalogues for `locale` (the application owns
// them); returns the name of Orvan's catalogue loaded, empty for none.
QString InstallTranslations(const QLocale& locale = QLocale::system());

// A text of the game's logic, as the window shows it: the English text the
// commands hand over (a caption, a level, a message), translated through the
// "GameText" context of the catalogue. A message with values in it is
// translated through its pattern ("Unable to write to %1"), its values kept
// or translated in turn; a text the catalogue lacks is returned unchanged.
QString GameText(std::string_view english);

// The patterns and fixed texts of the game's logic marked for translation
// (game_texts.cpp), for the tests.
bool IsGameText(std::string_view english);

// A square's name for screen readers, "c4, empty, legal move": the square
// stays, each state after it is translated.
QString SquareNameText(std::string_view english);

}  // namespace orvan::ui
