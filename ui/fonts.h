// The window's fonts: the families "MS Sans Serif", "Arial" and "System" the
// captions were sized for; where they are missing, similar faces stand in.
#pragma once

#include <QFont>
#include <QString>

namespace orvan::ui {

// Registers the stand-in faces once per process.
void InstallFontSubstitutes();

// A font of `family` whose characters are `pixelHeight` pixels high.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);

inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kArial = QStringLiteral("Arial");
inline const QString kSystem = QStringLiteral("System");

}  // namespace orvan::ui
