#include "assets/PictureStore.h"

PictureStore::PictureStore(PictureBudget budget, QSize box)
    : m_box(box), m_fileBudget(budget.fileBytes), m_decoded(budget.decodedBytes)
{
}

bool PictureStore::keep(int key, const DownloadedPicture &picture)
{
    if (!picture.fullSize.isValid())
        return false;
    forget(key);
    const QMutexLocker locker(&m_lock);
    if (m_fileBytes + picture.file.size() > m_fileBudget)
        return false;
    m_files.insert(key, {picture.file, picture.fullSize});
    m_fileBytes += picture.file.size();
    cache(key, picture.image);
    return true;
}

void PictureStore::forget(int key)
{
    const QMutexLocker locker(&m_lock);
    const auto known = m_files.constFind(key);
    if (known == m_files.cend())
        return;
    m_fileBytes -= known->bytes.size();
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
        file = *known;
        if (const QImage *cached =
                m_decoded.object(cacheKey(key, PictureDecoder::decodedSize(file.size, requested, m_box))))
            return *cached;
    }
    const QImage decoded = PictureDecoder::decode(file.bytes, requested, m_box);
    const QMutexLocker locker(&m_lock);
    // Kept only while the file is: it may have been replaced while this decoded.
    if (m_files.value(key).bytes.constData() == file.bytes.constData())
        cache(key, decoded);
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

void PictureStore::cache(int key, const QImage &picture) const
{
    if (!picture.isNull())
        m_decoded.insert(cacheKey(key, picture.size()), new QImage(picture), picture.sizeInBytes());
}
