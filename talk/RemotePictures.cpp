#include "RemotePictures.h"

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
    if (requestedSize.isValid() && !picture.isNull())
        return picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

RemotePictures &RemotePictures::of(QQmlEngine &engine)
{
    if (auto *known = dynamic_cast<RemotePictures *>(engine.imageProvider(kProviderName)))
        return *known;
    auto *provider = new RemotePictures;
    engine.addImageProvider(kProviderName, provider);
    return *provider;
}
