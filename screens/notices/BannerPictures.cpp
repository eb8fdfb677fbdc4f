/*
 * Serves the newest picture of each slot to QML: put stores it under a fresh key, and requestImage
 * finds it again when an Image loads the returned address. Both hold m_lock around the shared
 * table, because Qt Quick may ask for pictures from a thread other than the one that stores them.
 */
#include "screens/notices/BannerPictures.h"

#include <QMutexLocker>
#include <QQmlEngine>

BannerPictures::BannerPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

QUrl BannerPictures::put(const QString &slot, const QImage &picture)
{
    QMutexLocker lock(&m_lock);
    const QString key = slot + QLatin1Char('/') + QString::number(++m_next);
    m_kept.insert(slot, {key, picture});
    return QUrl(QStringLiteral("image://") + kProviderName + QLatin1Char('/') + key);
}

QImage BannerPictures::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage picture;
    {
        QMutexLocker lock(&m_lock);
        const auto kept = m_kept.constFind(id.section(QLatin1Char('/'), 0, 0));
        // If a slot was given a/1 and then a/2, a request for a/1 finds the slot but not its key,
        // and gets a null image.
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

BannerPictures &BannerPictures::of(QQmlEngine &engine)
{
    if (auto *known = dynamic_cast<BannerPictures *>(engine.imageProvider(kProviderName)))
        return *known;
    // The engine owns the provider once it is added, so nothing here deletes it.
    auto *provider = new BannerPictures;
    engine.addImageProvider(kProviderName, provider);
    return *provider;
}
