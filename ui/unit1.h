// The About box: name, version, credit line and the contact address, whose
// click opens the desktop's mail program.
#pragma once

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace orvan::ui {
class ClickableLabel;
class BevelPanel;
}  // namespace orvan::ui

class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the box modally, centred over `owner` (on the screen when there is
    // none) and kept within the screen; the result is of no interest.
    void ShowModal(const QWidget* owner = nullptr);
    // Opens a new mail to the contact address. When no mail program takes the
    // link, a small message gives the address and offers to copy it.
    void homepage();

    // The "mailto:" link of an address, the address percent-encoded.
    static QUrl MailtoUrl(const QString& address);
    static QString ContactAddress();
    static QString CreditLine();

    // Hands a link to the desktop; false when no program took it.
    std::function<bool(const QUrl&)> openLink = &QDesktopServices::openUrl;

    orvan::ui::BevelPanel* Panel1;
    QLabel* Image1;
    QLabel* Version;
    QLabel* Credit;
    orvan::ui::ClickableLabel* Comments;
    orvan::ui::ClickableLabel* Label3;
    QPushButton* OKButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
