/*
 * Turns an image request from QML into a decoding job on the current pool; the lock covers only
 * the handover of the pool pointer.
 */
#include "assets/StampImageProvider.h"

#include "assets/PictureResponse.h"
#include "assets/StampPool.h"

QQuickImageResponse *StampImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    std::shared_ptr<StampPool> pool;
    {
        const QMutexLocker locker(&m_lock);
        pool = m_pool;
    }
    const int position = id.toInt();
    // The job holds its own reference, so a pool replaced by setPool() lives until the job is done
    // with it.
    return PictureResponse::start(
        [pool, position, requestedSize] { return pool ? pool->picture(position, requestedSize) : QImage(); });
}

void StampImageProvider::setPool(std::shared_ptr<StampPool> pool)
{
    const QMutexLocker locker(&m_lock);
    m_pool = std::move(pool);
}
