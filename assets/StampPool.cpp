/*
 * Puts a fixed range of positions in front of a PictureStore, with the position as the store's
 * key. The size never changes and the store locks itself, so reads need no lock here.
 */
#include "assets/StampPool.h"

#include "platform/DebugLog.h"

StampPool::StampPool(qsizetype size, PictureBudget budget, QObject *parent)
    : QObject(parent), m_size(qMax<qsizetype>(0, size)), m_store(budget)
{
}

bool StampPool::hasPicture(qsizetype position) const
{
    return position >= 0 && position < m_size && m_store.has(int(position));
}

QImage StampPool::picture(qsizetype position, const QSize &requested) const
{
    if (position < 0 || position >= m_size)
        return {};
    return m_store.picture(int(position), requested);
}

void StampPool::setPicture(qsizetype position, const DownloadedPicture &picture)
{
    if (position < 0 || position >= m_size)
        return;
    if (!m_store.keep(int(position), picture)) {
        qCWarning(lumoraLog, "assets: picture %d is not kept: the pool's files are at their budget",
                  int(position));
        return;
    }
    // Emitted only after the store has the picture, so a listener can ask for it at once.
    emit pictureArrived(int(position));
}
