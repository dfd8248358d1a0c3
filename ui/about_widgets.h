// Small widgets of the About box: a label that reports clicks and a panel
// with a lowered outer and a raised inner bevel.
#pragma once

#include <QLabel>
#include <QWidget>

namespace orvan::ui {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class BevelPanel final : public QWidget {
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvan::ui
