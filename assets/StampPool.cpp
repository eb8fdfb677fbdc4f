#include "StampPool.h"

StampPool::StampPool(qsizetype size, QObject *parent) : QObject(parent), m_pictures(size)
{
}

void StampPool::setPicture(qsizetype position, const QImage &picture)
{
    if (position < 0 || position >= m_pictures.size())
        return;
    m_pictures[position] = picture;
    emit pictureArrived(int(position));
}
