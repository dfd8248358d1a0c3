// Game > Demo: the computer plays both sides at the current level, a move
// about every second, each move animated while Animate moves is on. Any press,
// key or menu command stops it and does nothing more; the position stays to
// play on from.
#include <QAction>
#include <QMenu>
#include <QTimer>

#include "ui/orvan.h"

namespace {
constexpr int kDemoMilliseconds = 1000;
}

bool TForm1::demoRunning() const { return demoTimer_ != nullptr && demoTimer_->isActive(); }

void TForm1::StartDemo() {
    if (demoTimer_ == nullptr) {
        demoTimer_ = new QTimer(this);
        demoTimer_->setInterval(kDemoMilliseconds);
        connect(demoTimer_, &QTimer::timeout, this, &TForm1::DemoTick);
    }
    bool started = false;
    Run([this, &started] { started = game_.StartDemo(); });
    if (started) demoTimer_->start();
}

void TForm1::DemoTick() {
    // A move still turning, or a handler still running: the next second.
    if (running_ > 0 || animating()) return;
    bool goesOn = true;
    Run([this, &goesOn] { animation_.DrawMove([this, &goesOn] { goesOn = game_.DemoStep(); }); });
    if (goesOn) return;
    demoTimer_->stop();
    Run([this] { game_.StopDemo(); });
}

bool TForm1::StopDemoForInput() {
    if (!demoRunning()) return false;
    demoTimer_->stop();
    Run([this] { game_.StopDemo(); });
    return true;
}
