// What names this program to the desktop and to its user: the application id
// shared by the desktop entry, the icon and the metainfo, and the version, which
// comes from the build's project version.
#pragma once

#include <QString>

namespace orvan::ui {

inline constexpr char kApplicationId[] = "io.github.orvan.Orvan";

// The full version, "5.2.1".
QString VersionText();

// The caption of the main window and the About box: "Orvan 5.2".
QString WindowCaption();

// The version as the About box shows it, with the original release month.
QString AboutVersionText();

}  // namespace orvan::ui
