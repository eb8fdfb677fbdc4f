#include "StampImageProvider.h"

#include "ScaledToRequest.h"
#include "StampPool.h"

QImage StampImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    std::shared_ptr<StampPool> pool;
    {
        const QMutexLocker locker(&m_lock);
        pool = m_pool;
    }
    QImage picture = pool ? pool->picture(id.toInt()) : QImage();
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    } else {
        picture = scaledToRequest(picture, requestedSize);
    }
    if (size)
        *size = picture.size();
    return picture;
}

void StampImageProvider::setPool(std::shared_ptr<StampPool> pool)
{
    const QMutexLocker locker(&m_lock);
    m_pool = std::move(pool);
}
