#include "ui/fonts.h"

#include <QStringList>

namespace orvan::ui {

void InstallFontSubstitutes() {
    static const bool installed = [] {
        // Liberation Sans has Arial's metrics; the narrow sans faces keep the
        // captions inside their fixed-size buttons.
        QFont::insertSubstitutions(
            kMsSansSerif, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(
            kArial, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(
            kSystem, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    (void)installed;
}

QFont PixelFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace orvan::ui
