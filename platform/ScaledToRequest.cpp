#include "ScaledToRequest.h"

QImage scaledToRequest(const QImage &picture, const QSize &requested)
{
    if (picture.isNull())
        return picture;
    const bool width = requested.width() > 0;
    const bool height = requested.height() > 0;
    if (width && height)
        return picture.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (width)
        return picture.scaledToWidth(requested.width(), Qt::SmoothTransformation);
    if (height)
        return picture.scaledToHeight(requested.height(), Qt::SmoothTransformation);
    return picture;
}
