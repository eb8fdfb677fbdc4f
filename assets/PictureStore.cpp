/*
 * Keeps downloaded files in a hash and the pictures decoded from them in a cache bounded by bytes,
 * both under one mutex. keep() replaces the file of a key and offers its image to the cache;
 * picture() answers from the cache, or decodes the file with the lock released and offers the
 * result back. forget() drops a file together with its decoded sizes.
 */
#include "assets/PictureStore.h"

PictureStore::PictureStore(PictureBudget budget, QSize box)
    : m_box(box), m_fileBudget(budget.fileBytes), m_decoded(budget.decodedBytes)
{
}

bool PictureStore::keep(int key, const DownloadedPicture &picture)
{
    if (!picture.fullSize.isValid())
        return false;
    // forget() takes the same non-recursive lock, so it must run before the locker below. The old
    // file's bytes are thus off the total before the budget is checked.
    forget(key);
    const QMutexLocker locker(&m_lock);
    if (m_fileBytes + picture.file.size() > m_fileBudget)
        return false;
    m_files.insert(key, {picture.file, picture.fullSize});
    m_fileBytes += picture.file.size();
    cache(key, PictureDecoder::decodedSize(picture.fullSize, {}, m_box), picture.image);
    return true;
}

void PictureStore::forget(int key)
{
    const QMutexLocker locker(&m_lock);
    const auto known = m_files.constFind(key);
    if (known == m_files.cend())
        return;
    m_fileBytes -= known->bytes.size();
    // The slash keeps keys apart: "1/" matches "1/640x480" but not "12/640x480".
    const QString prefix = QString::number(key) + QLatin1Char('/');
    for (const QString &cached : m_decoded.keys()) {
        if (cached.startsWith(prefix))
            m_decoded.remove(cached);
    }
    m_files.erase(known);
}

bool PictureStore::has(int key) const
{
    const QMutexLocker locker(&m_lock);
    return m_files.contains(key);
}

QImage PictureStore::picture(int key, const QSize &requested) const
{
    File file;
    {
        const QMutexLocker locker(&m_lock);
        const auto known = m_files.constFind(key);
        if (known == m_files.cend())
            return {};
        // The copy shares the file's buffer and keeps it alive, so decoding can go on unlocked
        // even if the key is forgotten meanwhile.
        file = *known;
        if (const QImage *cached = m_decoded.object(cacheKey(key, planned(file.size, requested))))
            return *cached;
    }
    const QImage decoded = PictureDecoder::decode(file.bytes, requested, m_box);
    const QMutexLocker locker(&m_lock);
    // Kept only while the file is: it may have been replaced while this decoded.
    if (m_files.value(key).bytes.constData() == file.bytes.constData())
        cache(key, planned(file.size, requested), decoded);
    return decoded;
}

qint64 PictureStore::decodedBytes() const
{
    const QMutexLocker locker(&m_lock);
    return m_decoded.totalCost();
}

qint64 PictureStore::fileBytes() const
{
    const QMutexLocker locker(&m_lock);
    return m_fileBytes;
}

QString PictureStore::cacheKey(int key, const QSize &size)
{
    return QStringLiteral("%1/%2x%3").arg(key).arg(size.width()).arg(size.height());
}

QSize PictureStore::planned(const QSize &full, const QSize &requested) const
{
    return PictureDecoder::decodedSize(full, requested, m_box);
}

// Called with the lock held. The cache owns the new QImage and deletes it at once if it alone
// costs more than the whole budget.
void PictureStore::cache(int key, const QSize &planned, const QImage &picture) const
{
    // Kept under the size it is looked up by; one decoded in another box is not that picture.
    if (!picture.isNull() && picture.size() == planned)
        m_decoded.insert(cacheKey(key, planned), new QImage(picture), picture.sizeInBytes());
}
