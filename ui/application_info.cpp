/*
 * Builds the version texts from macros that must expand to string literals.
 */
#include "ui/application_info.h"

#include <QCoreApplication>

#include "ui/build_settings.h"

namespace orvan::ui {

QString VersionText() { return QStringLiteral(ORVAN_VERSION_TEXT); }

QString WindowCaption() { return QStringLiteral("Orvan " ORVAN_SHORT_VERSION_TEXT); }

QString AboutVersionText() {
    // Only the word is translated; the number and spacing stay fixed.
    return QCoreApplication::translate("TAboutBox", "version") +
           QStringLiteral(" " ORVAN_SHORT_VERSION_TEXT "         01.2002");
}

}  // namespace orvan::ui
