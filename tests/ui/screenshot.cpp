// Takes the picture of the window for the documentation: starts the window
// with settings in a temporary directory, plays a few moves by mouse, shows the
// hint and saves what the screen shows of the window to the file named on the
// command line. Further arguments are lines of the settings file's View
// section, e.g. Zoom=200 ShowLastMove=1 HighContrast=1. The window speaks
// the desktop's language (LANGUAGE=de ...); ORVAN_SCREENSHOT_MENU=Game (or
// another menu's position, 0 to 3) takes the picture with that menu open;
// ORVAN_SCREENSHOT_SETUP=1 shows board setup's controls and the PASS button
// too, so that a translation's every caption can be seen at once.
// ORVAN_SCREENSHOT_RECORD=FILE opens that game record first;
// ORVAN_SCREENSHOT_MOVES=N plays N moves instead of three; with MoveValues=1
// the picture waits for the values' last step. ORVAN_SCREENSHOT_REVIEW=1
// opens Game > Review game..., waits for the review, picks the person's
// costliest move and puts the panel beside the window in the picture.
// ORVAN_SCREENSHOT_END=1 plays the game on to its end (PASS where there is no
// move), e.g. with StatusBar=1 for the status bar's result.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

#include "commands/board_geometry.h"
#include "ui/board_canvas.h"
#include "ui/move_values_view.h"
#include "ui/orvan.h"
#include "ui/review_dialog.h"
#include "ui/review_graph.h"
#include "ui/translation.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvan-screenshot OUTPUT.png\n");
        return 2;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    if (argc > 2) {
        QDir().mkpath(config.path() + QStringLiteral("/orvan"));
        QFile file(config.path() + QStringLiteral("/orvan/Dudude.ini"));
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write("[View]\n");
        for (int i = 2; i < argc; ++i) file.write(QByteArray(argv[i]) + "\n");
    }
    QApplication application(argc, argv);
    orvan::ui::InstallTranslations();
    TForm1 form;
    TAboutBox about;
    form.SetAboutBox(&about);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    QTest::qWait(200);
    QWidget* board = form.canvas();
    if (const QString record = qEnvironmentVariable("ORVAN_SCREENSHOT_RECORD"); !record.isEmpty())
        if (!form.OpenGameFile(record)) return 1;
    // Moves of the player on its first dotted square, each answered by the
    // computer, or every move to the end.
    const bool toTheEnd = qEnvironmentVariableIntValue("ORVAN_SCREENSHOT_END") == 1;
    bool movesOk = false;
    int moves = qEnvironmentVariableIntValue("ORVAN_SCREENSHOT_MOVES", &movesOk);
    if (!movesOk) moves = 3;
    if (toTheEnd) moves = 64;
    for (int move = 0; move < moves; ++move) {
        if (toTheEnd && !form.btnpass->isHidden()) {
            form.btnpass->click();
            continue;
        }
        const orvan::GameState& g = form.game().state();
        QPoint square;
        for (int column = 8; column >= 1; --column)
            for (int row = 8; row >= 1; --row)
                if (g.legalMap[column][row] == 1) square = QPoint(column, row);
        if (square.isNull()) break;
        const qreal scale = form.canvas()->scale();
        QTest::mouseClick(
            board, Qt::LeftButton, {},
            QPointF((orvan::SquareLeft(square.x()) + orvan::kSquarePixels / 2) * scale,
                    (orvan::SquareTop(square.y()) + orvan::kSquarePixels / 2) * scale)
                .toPoint());
        QTest::qWait(100);
    }
    if (!toTheEnd) form.game().hinton();
    if (qEnvironmentVariableIntValue("ORVAN_SCREENSHOT_SETUP") == 1) {
        form.game().SetupboardClick();
        form.SetVisible(orvan::Control::btnpass, true);
    }
    QTest::qWait(200);
    for (int wait = 0; wait < 600 && form.moveValues()->working(); ++wait) QTest::qWait(100);
    if (qEnvironmentVariableIntValue("ORVAN_SCREENSHOT_REVIEW") == 1) {
        form.Review1->trigger();
        ReviewDialog* review = form.reviewDialog();
        if (review == nullptr) return 1;
        for (int wait = 0; wait < 600 && review->reviewing(); ++wait) QTest::qWait(100);
        const std::vector<int32_t>& marked = review->graph()->marked();
        if (!marked.empty())
            review->table()->setCurrentItem(review->table()->topLevelItem(marked.front()));
        review->resize(review->width(), form.height());
        QTest::qWait(100);
        review->table()->scrollToItem(review->table()->currentItem(),
                                      QAbstractItemView::PositionAtCenter);
        QTest::qWait(300);
        const QPixmap window = form.grab();
        const QPixmap panel = review->grab();
        const qreal dpr = window.devicePixelRatio();
        QPixmap both(QSize(window.width() + panel.width() + qRound(8 * dpr),
                           std::max(window.height(), panel.height())));
        both.setDevicePixelRatio(dpr);
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, window);
        painter.drawPixmap(QPointF(window.width() / dpr + 8, 0), panel);
        painter.end();
        return both.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    }
    QPixmap shot = form.screen()->grabWindow(form.winId());
    bool menuIndexOk = false;
    const int menuIndex = qEnvironmentVariableIntValue("ORVAN_SCREENSHOT_MENU", &menuIndexOk);
    if (menuIndexOk) {
        const QList<QAction*> menus = form.menuBar()->actions();
        if (menuIndex < 0 || menuIndex >= menus.size() || menus[menuIndex]->menu() == nullptr)
            return 2;
        QMenu* menu = menus[menuIndex]->menu();
        form.menuBar()->setActiveAction(menus[menuIndex]);
        QTest::qWait(300);
        // The window and the open menu, which is a window of its own.
        const QRect area = form.frameGeometry().united(menu->geometry());
        shot = form.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
    return 0;
}
