#include "RemotePictures.h"

#include "ScaledToRequest.h"

#include <QQmlEngine>

QUrl RemotePictures::add(const QImage &picture)
{
    QMutexLocker lock(&m_lock);
    const QString key = QString::number(++m_next);
    m_pictures.insert(key, picture);
    return QUrl(QStringLiteral("image://%1/%2").arg(kProviderName, key));
}

QImage RemotePictures::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage picture;
    {
        QMutexLocker lock(&m_lock);
        picture = m_pictures.value(id);
    }
    if (size)
        *size = picture.size();
    return scaledToRequest(picture, requestedSize);
}

RemotePictures &RemotePictures::of(QQmlEngine &engine)
{
    if (auto *known = dynamic_cast<RemotePictures *>(engine.imageProvider(kProviderName)))
        return *known;
    auto *provider = new RemotePictures;
    engine.addImageProvider(kProviderName, provider);
    return *provider;
}
