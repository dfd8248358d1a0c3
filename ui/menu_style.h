// The look of the menus: an on/off item shows its tick only while ticked and
// no empty box otherwise. Radio items (the levels) keep their one-of-many mark.
#pragma once

#include <QProxyStyle>

namespace orvan::ui {

class TickOnlyMenuStyle final : public QProxyStyle {
public:
    // Draws like `base` (the application's style when null) apart from the ticks.
    explicit TickOnlyMenuStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace orvan::ui
