/*
 * Keeps the item's height at 2 physical pixels, refitting on completion and when its scene or
 * pixel ratio changes.
 */
#include "ui/LineHeightController.h"

#include <QQuickWindow>

LineHeightController::LineHeightController(QQuickItem *parent) : QQuickItem(parent) {}

void LineHeightController::componentComplete()
{
    QQuickItem::componentComplete();
    fit();
}

void LineHeightController::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        fit();
}

void LineHeightController::fit()
{
    // Item units are device-independent; a physical pixel is 1 / ratio of one.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // At a ratio of 2.5 this gives 0.8 units; without a window it gives 2.
    setHeight(2.0 / ratio);
}
