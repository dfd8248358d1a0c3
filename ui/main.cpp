// The program: the main window and the About box, then the event loop until
// the main window closes. No options of its own; the exit code is always 0.
#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <iostream>

#include "ui/orvan.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    try {
        TForm1 Form1;
        TAboutBox AboutBox;
        Form1.SetAboutBox(&AboutBox);
        Form1.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Orvan"), QString::fromUtf8(error.what()));
    }
    return 0;
}
