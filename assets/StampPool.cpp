#include "StampPool.h"

StampPool::StampPool(qsizetype size, QObject *parent) : QObject(parent), m_pictures(size)
{
}

QImage StampPool::picture(qsizetype position) const
{
    const QMutexLocker locker(&m_lock);
    return m_pictures.value(position);
}

void StampPool::setPicture(qsizetype position, const QImage &picture)
{
    if (position < 0 || position >= m_pictures.size())
        return;
    {
        const QMutexLocker locker(&m_lock);
        m_pictures[position] = picture;
    }
    emit pictureArrived(int(position));
}
