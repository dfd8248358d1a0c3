// The program's own options, --help and --version, and one optional argument:
// a game record to open once the game has started. They are read twice: before
// the window system is reached, so that both work without a display, and after
// QApplication has taken out Qt's own options, when anything left over is an
// error.
#pragma once

#include <QString>
#include <QStringList>

namespace orvan::ui {

enum class CommandLineAction {
    StartWindow,  // no option of ours: the game starts
    Exit,         // --help or --version: print `output` on stdout, exit 0
    BadUsage,     // an unknown option or a second argument: print `output` on stderr, exit 2
};

struct CommandLine {
    CommandLineAction action;
    QString output;
    QString recordFile = {};  // StartWindow: the record to open, empty for none
};

// `arguments` start with the program name. With `qtOptionsRemoved` false an
// unknown option may still be one of Qt's, so only --help and --version count.
CommandLine ParseCommandLine(const QStringList& arguments, bool qtOptionsRemoved);

}  // namespace orvan::ui
