#include "StampImageProvider.h"

#include "AssetsPool.h"
#include "StampPool.h"

QImage StampImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const int position = id.toInt();
    QImage picture;
    if (AssetsPool *pool = AssetsPool::instance(); pool && pool->Stamp)
        picture = pool->Stamp->picture(position);
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    } else if (requestedSize.isValid()) {
        picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (size)
        *size = picture.size();
    return picture;
}
