/*
 * Builds the About box at fixed pixel positions and runs it as a modal dialog. ShowModal places
 * the box and then blocks in exec() until it is closed. A click on either link label goes to
 * homepage, which passes a mailto link to the replaceable openLink function and falls back to a
 * message with a copy button when that returns false. The address is read from ContactAddress()
 * each time, not from the label that shows it.
 */
#include "ui/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/about_widgets.h"
#include "ui/application_info.h"
#include "ui/board_images.h"
#include "ui/build_settings.h"
#include "ui/fonts.h"

using orvan::ui::PixelFont;

namespace {
constexpr QColor kTeal(0, 128, 128);
constexpr QColor kLinkBlue(0, 0, 255);

// Styles, places and sizes the label, then returns the same pointer so that creation can be
// chained. It returns a plain QLabel, so the clickable labels are stored first and passed in
// afterwards. Their fixed size must be set after this call, since adjustSize() fits the label to
// its text.
QLabel* MakeLabel(QLabel* label, int x, int y, const QColor& colour) {
    label->setTextFormat(Qt::PlainText);  // the build's texts are shown as they are
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(x, y);
    label->adjustSize();
    return label;
}
}  // namespace

QString TAboutBox::ContactAddress() { return QString::fromUtf8(ORVAN_CONTACT_ADDRESS_TEXT); }
QString TAboutBox::CreditLine() { return QString::fromUtf8(ORVAN_CREDIT_LINE_TEXT); }

// Everything but unreserved characters and "@" is encoded, so a "?" in the address becomes "%3F"
// and cannot begin the link's query part. The result is already encoded, which is why it is parsed
// with fromEncoded.
QUrl TAboutBox::MailtoUrl(const QString& address) {
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@"), QUrl::StrictMode);
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    orvan::ui::InstallFontSubstitutes();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(orvan::ui::WindowCaption());
    setFixedSize(264, 207);
    setFont(PixelFont(orvan::ui::kMsSansSerif, 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTeal);
    setPalette(palette);
    setAutoFillBackground(true);

    Panel1 = new orvan::ui::BevelPanel(this);
    Panel1->setGeometry(8, 8, 249, 137);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(16, 40, 49, 49);
    QPixmap disc = QPixmap::fromImage(orvan::ui::BoardImage(1, devicePixelRatioF()));
    Image1->setPixmap(disc);

    Version = MakeLabel(new QLabel(orvan::ui::AboutVersionText(), Panel1), 88, 40, Qt::black);
    Credit = MakeLabel(new QLabel(CreditLine(), Panel1), 88, 64, Qt::black);

    // The trailing spaces belong to the label's text alone; the link and the clipboard get the
    // address without them.
    Comments = new orvan::ui::ClickableLabel(ContactAddress() + QStringLiteral("      "), Panel1);
    MakeLabel(Comments, 88, 88, kLinkBlue);
    Comments->setWordWrap(true);
    Comments->setFixedSize(145, 13);
    Comments->setCursor(Qt::PointingHandCursor);

    // A strip three pixels wide, given no text here, whose click does the same as one on Comments.
    Label3 = new orvan::ui::ClickableLabel(Panel1);
    MakeLabel(Label3, 96, 112, kLinkBlue);
    Label3->setFixedSize(3, 13);
    Label3->setCursor(Qt::PointingHandCursor);

    connect(Comments, &orvan::ui::ClickableLabel::clicked, this, &TAboutBox::homepage);
    connect(Label3, &orvan::ui::ClickableLabel::clicked, this, &TAboutBox::homepage);

    OKButton = new QPushButton(tr("OK"), this);
    // Centred in the box: 88 pixels on the left, 89 for the button and 87 on the right make 264.
    OKButton->setGeometry(88, 160, 89, 33);
    OKButton->setFont(PixelFont(orvan::ui::kMsSansSerif, 11, true));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// A missing or hidden owner centres the box on its own screen instead. With no screen at all the
// placing is skipped and the box still opens.
void TAboutBox::ShowModal(const QWidget* owner) {
    const bool overOwner = owner != nullptr && owner->isVisible();
    if (const QScreen* screen = overOwner ? owner->screen() : this->screen()) {
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(overOwner ? owner->frameGeometry().center() : available.center());
        // A window partly off the screen must not take the box with it.
        frame.moveLeft(
            std::clamp(frame.left(), available.left(),
                       std::max(available.left(), available.right() - frame.width() + 1)));
        // bottom() is top + height - 1, hence the + 1: with rows 0 to 1079 free, a frame 207 high
        // starts at 873 at the lowest and ends on row 1079. The max() keeps the upper bound from
        // falling below the lower one, which std::clamp does not allow; a box too tall for the
        // area is set at its top.
        frame.moveTop(
            std::clamp(frame.top(), available.top(),
                       std::max(available.top(), available.bottom() - frame.height() + 1)));
        // For a window, move() places the outer frame, so the frame's corner is the right point to
        // pass.
        move(frame.topLeft());
    }
    // Taken before exec(), while the box is not yet the active window.
    QWidget* previous = QApplication::activeWindow();
    exec();
    // The window the box came from becomes active again, also where no window
    // manager hands the focus back.
    if (previous != nullptr && previous->isVisible()) previous->activateWindow();
}

void TAboutBox::homepage() {
    if (openLink(MailtoUrl(ContactAddress()))) return;
    // No mail program took the link: give the address in a form the user can use.
    QMessageBox message(QMessageBox::Information, windowTitle(),
                        tr("No mail program could be started. Write to:\n") + ContactAddress(),
                        QMessageBox::Ok, this);
    // The message owns this button, so the pointer is good for the comparison after exec(). OK
    // stays the default, so Enter closes the message without touching the clipboard.
    QPushButton* copy = message.addButton(tr("Copy address"), QMessageBox::ActionRole);
    message.setDefaultButton(QMessageBox::Ok);
    message.setTextInteractionFlags(Qt::TextSelectableByMouse);
    message.exec();
    if (message.clickedButton() == copy) QGuiApplication::clipboard()->setText(ContactAddress());
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the box: only OK, Enter and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // QDialog lets Enter press the default button, OK. It would also close the box on Escape, so
    // that key must not get here.
    QDialog::keyPressEvent(event);
}
