#include "ui/menu_style.h"

#include <QStyleOptionMenuItem>

namespace orvan::ui {

void TickOnlyMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item != nullptr &&
        item->checkType == QStyleOptionMenuItem::NonExclusive && !item->checked) {
        // Drawn as a plain item; the text keeps its place, since that follows
        // whether the menu has tickable items at all.
        QStyleOptionMenuItem plain(*item);
        plain.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace orvan::ui
