// The status bar (View › Status bar): one line under the window that says
// whose turn it is, that the computer thinks or passed, that the person must
// pass, the result, or what the brush does in setup mode, read out to screen
// readers as it changes. And Pass automatically: the pass the person must make
// is made for them once the position has shown for a second.
#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "ui/board_canvas.h"
#include "ui/orvan.h"
#include "ui/translation.h"

namespace {
constexpr int kAutomaticPassMilliseconds = 1000;
}

void TForm1::CreateStatusLine() {
    lblstatus = new QLabel(this);
    lblstatus->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(lblstatus, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->hide();
    automaticPass_ = new QTimer(this);
    automaticPass_->setSingleShot(true);
    automaticPass_->setInterval(kAutomaticPassMilliseconds);
    connect(automaticPass_, &QTimer::timeout, this, [this] {
        // A handler or an animation still running: the position is not shown yet.
        if (running_ > 0 || animating()) {
            automaticPass_->start();
            return;
        }
        if (game_.PassAutomaticallyDue() && !btnpass->isHidden())
            RunHandler(&orvan::Game::passmove);
    });
}

int TForm1::ChromeHeight() const {
    return menuBar()->sizeHint().height() +
           (statusBar()->isHidden() ? 0 : statusBar()->sizeHint().height());
}

void TForm1::ApplyStatusBar() {
    const bool on = viewShown()[orvan::ViewOption::StatusBar];
    if (statusBar()->isHidden() != on) return;
    // The window grows by the line, and gives it back: a change of the
    // window's own size, which keeps the dots and the hint marker.
    canvas_->NoteSizeChange();
    const int client = height() - ChromeHeight();
    statusBar()->setVisible(on);
    layout()->activate();  // the smallest size follows the line at once
    if (!isMaximized() && !isFullScreen()) resize(width(), client + ChromeHeight());
    ShowStatusLine(orvan::ui::GameText(game_.StatusText()));
}

void TForm1::ShowStatusLine(const QString& text) {
    if (!viewShown()[orvan::ViewOption::StatusBar] || lblstatus->text() == text) return;
    lblstatus->setText(text);
    lblstatus->setAccessibleName(text);
    Announce(lblstatus, QAccessible::NameChanged);
    Announce(lblstatus, QAccessible::Alert);
}

void TForm1::AfterHandler() {
    ShowStatusLine(orvan::ui::GameText(game_.StatusText()));
    // The computer taking a side again is told to screen readers with the
    // status bar hidden too, once.
    if (game_.HandedOverTo().has_value() != handOverTold_) {
        handOverTold_ = !handOverTold_;
        if (handOverTold_ && !viewShown()[orvan::ViewOption::StatusBar]) {
            lblstatus->setAccessibleName(orvan::ui::GameText(game_.StatusText()));
            Announce(lblstatus, QAccessible::Alert);
        }
    }
    if (!game_.PassAutomaticallyDue() || btnpass->isHidden())
        automaticPass_->stop();
    else if (!automaticPass_->isActive())
        automaticPass_->start();
}

void TForm1::ShowThinking() {
    if (!viewShown()[orvan::ViewOption::StatusBar] || running_ == 0) return;
    ShowStatusLine(tr("Thinking…"));
    // The computer thinks on this thread: show the line now.
    if (lblstatus->isVisible()) lblstatus->repaint();
}
