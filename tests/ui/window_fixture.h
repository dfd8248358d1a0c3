// What every window test starts from: a fresh configuration directory for
// each test, so no settings file is there unless the test writes one; the main
// window shown (and activated: shortcuts reach the active window only); the
// presses and reads of the board that the tests share; and a catcher of
// message boxes. A Qt Test class derives from QObject and from this, calling
// UseFreshConfiguration() in its init() and CloseWindow() in its cleanup().
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "commands/board_geometry.h"
#include "game/game_state.h"
#include "ui/board_canvas.h"
#include "ui/orvan.h"

// Accepts every message box that appears, keeping its text and icon.
class MessageBoxCatcher {
public:
    MessageBoxCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                icons_ << box->icon();
                texts_ << box->text();
                box->accept();
            }
        });
        timer_.start();
    }
    const QStringList& texts() const { return texts_; }
    bool allCritical() const {
        for (auto icon : icons_)
            if (icon != QMessageBox::Critical) return false;
        return true;
    }

private:
    QTimer timer_;
    QStringList texts_;
    QList<QMessageBox::Icon> icons_;
};

class WindowFixture {
protected:
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<TForm1> form_;

    void UseFreshConfiguration() {
        config_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid());
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    }
    // The window goes before its directory.
    void CloseWindow() {
        form_.reset();
        config_.reset();
    }

    QString settingsDir() const { return config_->path() + QStringLiteral("/orvan"); }
    QString settingsFile() const { return settingsDir() + QStringLiteral("/Dudude.ini"); }
    void WriteSettings(const QByteArray& text) {
        QDir().mkpath(settingsDir());
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ReadSettings() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A new window, shown and exposed; `prepare` runs on it before it shows.
    void Show(const std::function<void(TForm1&)>& prepare = {}) {
        form_ = std::make_unique<TForm1>();
        if (prepare) prepare(*form_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    // The same, then active.
    void Open(const std::function<void(TForm1&)>& prepare = {}) {
        Show(prepare);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    orvan::GameState& state() { return form_->game().state(); }
    orvan::ui::BoardCanvas* canvas() { return form_->canvas(); }

    // The middle of a square, in layout pixels.
    static QPoint Centre(int cell) {
        return {orvan::SquareLeft(cell / 10) + 24, orvan::SquareTop(cell % 10) + 24};
    }
    // A press as the platform delivers it, at the middle of a square at any zoom.
    void PressCell(int cell) {
        const QPointF scaled = QPointF(Centre(cell)) * canvas()->scale();
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          canvas()->mapTo(form_.get(), scaled.toPoint()));
    }
    // A press 20 pixels into a square at 100 %.
    void PressSquare(int cell) {
        const QPoint client(orvan::SquareLeft(cell / 10) + 20, orvan::SquareTop(cell % 10) + 20);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          canvas()->mapTo(form_.get(), client));
    }

    // The person's legal squares as the game marks them, in scan order.
    QList<int> LegalCells() {
        QList<int> cells;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                if (state().legalMap[c][r] == 1) cells << 10 * c + r;
        return cells;
    }
    int FirstLegal() {
        const QList<int> legal = LegalCells();
        return legal.isEmpty() ? 0 : legal.first();
    }
    // Plays the person's first legal move, which the computer answers.
    void PlayFirstLegalMove() {
        const QList<int> legal = LegalCells();
        QVERIFY(!legal.isEmpty());
        PressSquare(legal.first());
    }
};
