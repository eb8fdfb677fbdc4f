#pragma once

#include <QSize>

// The size a picture of the given size takes for what an image provider was asked for. QML asks
// with one side only (the other 0) when an Image sets just one side of its sourceSize; the aspect
// ratio then decides the other side. Nothing given: the picture's own size.
QSize sizeToRequest(const QSize &picture, const QSize &requested);
