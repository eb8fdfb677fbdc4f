#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QQuickItem;

// A rectangle as fractions of the screen, origin at the lower left (min = lower-left corner,
// max = upper-right corner), as the fitting rules of the safe area are stated.
struct ScreenAnchors
{
    QPointF min{0, 0};
    QPointF max{1, 1};

    // area is in screen pixels with the origin at the top left, as ScreenMetrics gives it.
    static ScreenAnchors of(const QRectF &area, const QSizeF &screen);

    // Stretches the item over this part of its parent item.
    void applyTo(QQuickItem *item) const;

    friend bool operator==(const ScreenAnchors &, const ScreenAnchors &) = default;
};
