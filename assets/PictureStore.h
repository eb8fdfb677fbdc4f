#pragma once

#include "net/http/PictureDecoder.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>

// What a store of pictures may hold.
struct PictureBudget
{
    // The decoded pictures held at one time.
    qint64 decodedBytes = 32 * 1024 * 1024;
    // The files kept.
    qint64 fileBytes = 32 * 1024 * 1024;
};

// Downloaded pictures kept as their files, with the pictures decoded from them in a cache of
// bounded bytes: one pushed out of the cache is decoded again from its file when asked. Each is
// decoded at the size asked, within a box, never whole. Qt's image loading asks from its own
// threads, so every member takes the store's lock.
class PictureStore
{
public:
    // About a phone screen: no picture of the talk is shown larger.
    static constexpr QSize kBox{1024, 1024};

    explicit PictureStore(PictureBudget budget = {}, QSize box = kBox);

    // Keeps the picture (its decoded image goes into the cache); false, and nothing kept, when
    // its file would take the files past their budget.
    bool keep(int key, const DownloadedPicture &picture);
    void forget(int key);
    bool has(int key) const;
    // The picture decoded for the size asked (one side may be 0; nothing asked: its own size),
    // within the box; a null picture when none is kept under the key. May decode, so it is
    // asked off the main thread.
    QImage picture(int key, const QSize &requested = {}) const;

    QSize box() const { return m_box; }
    qint64 fileBudget() const { return m_fileBudget; }
    qint64 decodedBytes() const;
    qint64 fileBytes() const;

private:
    struct File
    {
        QByteArray bytes;
        QSize size;
    };
    static QString cacheKey(int key, const QSize &size);
    QSize planned(const QSize &full, const QSize &requested) const;
    void cache(int key, const QSize &planned, const QImage &picture) const;

    mutable QMutex m_lock;
    const QSize m_box;
    const qint64 m_fileBudget;
    QHash<int, File> m_files;
    qint64 m_fileBytes = 0;
    mutable QCache<QString, QImage> m_decoded;
};
