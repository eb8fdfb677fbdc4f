#pragma once

#include <QImage>
#include <QSize>

// Scales a picture to what an image provider was asked for. QML asks with one side only (the
// other 0) when an Image sets just one side of its sourceSize; the aspect ratio then decides the
// other side. Nothing given: the picture as it is.
QImage scaledToRequest(const QImage &picture, const QSize &requested);
