#include "ui/command_line.h"

#include <QCommandLineParser>

#include "ui/application_info.h"

namespace orvan::ui {

CommandLine ParseCommandLine(const QStringList& arguments, bool qtOptionsRemoved) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Play Othello (Reversi) against the computer."));
    // Our own -h/--help: Qt's adds --help-all, whose Qt options only a built
    // QApplication could list.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A game record (.ggf or .txt) to open."),
                                 QStringLiteral("[file]"));

    // Options found before an unknown one still count, so --help works beside Qt's options.
    const bool parsed = parser.parse(arguments);
    // Before the application object exists the parser cannot name the program.
    QString helpText = parser.helpText();
    helpText.replace(QStringLiteral("<executable_name>"),
                     arguments.value(0, QStringLiteral("orvan")));
    if (parser.isSet(help)) return {CommandLineAction::Exit, helpText};
    if (parser.isSet(version))
        return {CommandLineAction::Exit, QStringLiteral("orvan %1\n").arg(VersionText())};
    if (!qtOptionsRemoved) return {CommandLineAction::StartWindow, {}};
    if (!parsed)
        return {CommandLineAction::BadUsage, parser.errorText() + QLatin1Char('\n') + helpText};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {CommandLineAction::BadUsage,
                QStringLiteral("Unexpected argument '%1'.\n").arg(files[1]) + helpText};
    return {CommandLineAction::StartWindow, {}, files.value(0)};
}

}  // namespace orvan::ui
