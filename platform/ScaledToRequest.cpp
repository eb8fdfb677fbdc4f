/*
 * Fits a picture into a requested size, treating a side of zero or less as not given.
 */
#include "platform/ScaledToRequest.h"

QSize sizeToRequest(const QSize &picture, const QSize &requested)
{
    if (picture.isEmpty())
        return picture;
    const bool width = requested.width() > 0;
    const bool height = requested.height() > 0;
    if (width && height)
        // A thin picture keeps at least a pixel across.
        return picture.scaled(requested, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // A 400x300 picture asked for 200x0 becomes 200x150; the empty check above rules out dividing
    // by zero.
    if (width)
        return QSize(requested.width(),
                     qMax(1, qRound(double(picture.height()) * requested.width() / picture.width())));
    if (height)
        return QSize(qMax(1, qRound(double(picture.width()) * requested.height() / picture.height())),
                     requested.height());
    return picture;
}
