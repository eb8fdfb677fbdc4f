#pragma once

#include "assets/PictureStore.h"

#include <QObject>

// The picture pool of the talk: one picture per stamp record, then one per image record, in
// catalogue order. A position stays empty until its download has finished. One pool serves every
// talk scene of a run. Pictures are kept within a byte budget and decoded at the size asked, so
// a catalogue of big pictures costs what the talk shows, not what the files hold.
class StampPool final : public QObject
{
    Q_OBJECT
public:
    explicit StampPool(qsizetype size, PictureBudget budget = {}, QObject *parent = nullptr);

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool hasPicture(qsizetype position) const;
    // Decoded for the size asked (see PictureStore::picture); a null picture when the position
    // is empty or outside the pool. Safe from Qt's image loading threads.
    QImage picture(qsizetype position, const QSize &requested = {}) const;
    // Keeps an arrived picture; one past the pool's budget is refused with a log line.
    void setPicture(qsizetype position, const DownloadedPicture &picture);

    const PictureStore &store() const { return m_store; }

signals:
    void pictureArrived(int position);

private:
    const qsizetype m_size;
    PictureStore m_store;
};
