/*
 * Converts a pixel rectangle to screen fractions and lays an item over the same fractions of its
 * parent.
 */
#include "ui/screen/ScreenAnchors.h"

#include <QQuickItem>

ScreenAnchors ScreenAnchors::of(const QRectF &area, const QSizeF &screen)
{
    if (screen.isEmpty())
        return {};
    const double w = screen.width();
    const double h = screen.height();
    // The y axis flips here: with a height of 2000, a bottom edge at 1900 gives min.y 0.05.
    return {QPointF(area.left() / w, (h - area.bottom()) / h),
            QPointF(area.right() / w, (h - area.top()) / h)};
}

void ScreenAnchors::applyTo(QQuickItem *item) const
{
    const QQuickItem *parent = item ? item->parentItem() : nullptr;
    if (!parent)
        return;
    const double w = parent->width();
    const double h = parent->height();
    item->setX(min.x() * w);
    // Item y runs downwards, so the top edge comes from max.
    item->setY((1 - max.y()) * h);
    item->setSize(QSizeF((max.x() - min.x()) * w, (max.y() - min.y()) * h));
}
