#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>

// The picture pool of the talk: one picture per stamp record, then one per image record, in
// catalogue order. A position stays empty until its download has finished. One pool serves every
// talk scene of a run. Qt's image loader may read pictures from its own thread, so reads and
// writes of a position take the pool's lock.
class StampPool final : public QObject
{
    Q_OBJECT
public:
    explicit StampPool(qsizetype size, QObject *parent = nullptr);

    qsizetype size() const { return m_pictures.size(); }
    bool isEmpty() const { return m_pictures.isEmpty(); }
    // A null picture when the position is empty or outside the pool.
    QImage picture(qsizetype position) const;
    void setPicture(qsizetype position, const QImage &picture);

signals:
    void pictureArrived(int position);

private:
    mutable QMutex m_lock;
    QList<QImage> m_pictures;
};
