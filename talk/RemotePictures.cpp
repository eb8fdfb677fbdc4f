/*
 * Keeps downloaded pictures under numeric keys and serves them to QML by those keys. Adding a
 * picture drops the oldest ones until it fits; a later image request goes straight to the shared
 * store. The lock guards the address table, the age order and the key counter.
 */
#include "talk/RemotePictures.h"

#include "assets/PictureResponse.h"

#include <QQmlEngine>

RemotePictures::RemotePictures(PictureBudget budget) : m_store(std::make_shared<PictureStore>(budget)) {}

QUrl RemotePictures::add(const QUrl &address, const DownloadedPicture &picture)
{
    // Checked before the loop below, which would otherwise drop every kept picture for one that
    // can never fit.
    if (picture.file.size() > m_store->fileBudget())
        return {};
    const QMutexLocker lock(&m_lock);
    // A repeated address keeps its key, so image URLs already handed out stay the same.
    const int key = m_keys.contains(address) ? m_keys.value(address) : ++m_next;
    // Taken out of the age order first, so that making room cannot drop the address being added;
    // it returns as the newest.
    m_kept.removeOne(address);
    while (!m_store->keep(key, picture)) {
        if (m_kept.isEmpty()) {
            m_keys.remove(address);
            return {};
        }
        m_store->forget(m_keys.take(m_kept.takeFirst()));
    }
    m_keys.insert(address, key);
    m_kept.append(address);
    return drawnBy(key);
}

QUrl RemotePictures::sourceOf(const QUrl &address)
{
    const QMutexLocker lock(&m_lock);
    const auto known = m_keys.constFind(address);
    return known == m_keys.cend() ? QUrl() : drawnBy(*known);
}

QUrl RemotePictures::drawnBy(int key)
{
    return QUrl(QStringLiteral("image://%1/%2").arg(kProviderName).arg(key));
}

QQuickImageResponse *RemotePictures::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // Keys start at 1, so a non-numeric id, read as 0, matches no picture.
    const int key = id.toInt();
    return PictureResponse::start(
        [store = m_store, key, requestedSize] { return store->picture(key, requestedSize); });
}

RemotePictures &RemotePictures::of(QQmlEngine &engine)
{
    if (auto *known = dynamic_cast<RemotePictures *>(engine.imageProvider(kProviderName)))
        return *known;
    auto *provider = new RemotePictures;
    // The engine takes ownership of the provider.
    engine.addImageProvider(kProviderName, provider);
    return *provider;
}
