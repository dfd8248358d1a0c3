// The program: the main window and the About box, then the event loop until
// the main window closes. Options: --help and --version (which need no
// display) and Qt's own; one argument names a game record, opened once the
// game has started as Open game opens it. After a game the exit code is always 0.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <iostream>

#include "ui/application_info.h"
#include "ui/command_line.h"
#include "ui/orvan.h"
#include "ui/translation.h"
#include "ui/unit1.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Returns the exit code for `command_line`, or -1 when the game is to start.
int Answer(const orvan::ui::CommandLine& command_line) {
    using orvan::ui::CommandLineAction;
    if (command_line.action == CommandLineAction::StartWindow) return -1;
    const bool ok = command_line.action == CommandLineAction::Exit;
    std::fputs(command_line.output.toLocal8Bit().constData(), ok ? stdout : stderr);
    return ok ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(orvan::ui::kApplicationId));
    if (const int code = Answer(orvan::ui::ParseCommandLine(ArgumentsOf(argc, argv), false));
        code >= 0)
        return code;
    QApplication application(argc, argv);
    const orvan::ui::CommandLine command_line =
        orvan::ui::ParseCommandLine(QApplication::arguments(), true);
    if (const int code = Answer(command_line); code >= 0) return code;
    orvan::ui::InstallTranslations();
    try {
        TForm1 Form1;
        TAboutBox AboutBox;
        Form1.SetAboutBox(&AboutBox);
        Form1.show();
        // Once the window is up, so that a message about a bad file has it behind.
        if (!command_line.recordFile.isEmpty())
            QTimer::singleShot(0, &Form1, [&Form1, &command_line] {
                Form1.OpenGameFile(command_line.recordFile);
            });
        QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Orvan"), QString::fromUtf8(error.what()));
    }
    return 0;
}
