/*
 * Stores decoded pictures by key and serves them to QML by address. The mutex guards the store
 * because Qt may request images from another thread than the one calling put.
 */
#include "ui/KeptPictures.h"

#include <QMutexLocker>
#include <QQmlEngine>

KeptPictures::KeptPictures(QString name)
    : QQuickImageProvider(QQuickImageProvider::Image), m_name(std::move(name))
{
}

QUrl KeptPictures::put(const QString &key, const QImage &picture)
{
    QMutexLocker lock(&m_lock);
    // The counter is shared by all keys: first "a" gives "a/1", then "b" gives "b/2". A key must
    // hold no slash, since requestImage takes the part before the first one as the key.
    const QString address = key + QLatin1Char('/') + QString::number(++m_next);
    m_kept.insert(key, {address, picture});
    return QUrl(QStringLiteral("image://") + m_name + QLatin1Char('/') + address);
}

QImage KeptPictures::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage picture;
    {
        QMutexLocker lock(&m_lock);
        const auto kept = m_kept.constFind(id.section(QLatin1Char('/'), 0, 0));
        // A replaced picture's old address no longer matches and yields a null image.
        if (kept != m_kept.constEnd() && kept->first == id)
            picture = kept->second;
    }
    if (size)
        *size = picture.size();
    // Decoded near the size shown already; only a smaller box asked is scaled to.
    if (!picture.isNull() && requestedSize.isValid() && !requestedSize.isEmpty() &&
        (picture.width() > requestedSize.width() || picture.height() > requestedSize.height()))
        picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

KeptPictures &KeptPictures::of(QQmlEngine &engine, const QString &name)
{
    // The engine owns an added provider, so the reference lasts only as long as the engine keeps
    // it.
    if (auto *known = dynamic_cast<KeptPictures *>(engine.imageProvider(name)))
        return *known;
    auto *provider = new KeptPictures(name);
    engine.addImageProvider(name, provider);
    return *provider;
}
