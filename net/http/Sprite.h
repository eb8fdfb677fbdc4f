#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

// A picture ready to draw: the decoded image (its texture), the part of it to show and the point
// it is placed by.
struct Sprite
{
    QImage image;
    QRectF rect;
    // In image pixels from the bottom-left corner.
    QPointF pivot;

    // Covers the whole image, placed by its bottom-left corner.
    static Sprite wholeImage(QImage image)
    {
        const QRectF rect(QPointF(0, 0), QSizeF(image.size()));
        return Sprite{std::move(image), rect, QPointF(0, 0)};
    }
};
