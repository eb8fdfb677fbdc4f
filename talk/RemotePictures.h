#pragma once

#include "assets/PictureStore.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QUrl>

#include <memory>

// Pictures the talk downloaded itself, drawn through "image://talkpicture/<key>" at the size the
// Image asks, decoded off the main thread. They are kept within a byte budget: one address keeps
// one picture however often its line is replayed, and the files kept longest make room for new
// ones.
class RemotePictures final : public QQuickAsyncImageProvider
{
public:
    static inline const QString kProviderName = QStringLiteral("talkpicture");

    explicit RemotePictures(PictureBudget budget = {16 * 1024 * 1024, 16 * 1024 * 1024});

    // Keeps the picture downloaded from address and returns the address it is drawn by; empty
    // when the picture alone is past the budget.
    QUrl add(const QUrl &address, const DownloadedPicture &picture);
    // The address a picture downloaded from address is drawn by while it is kept; empty when not.
    QUrl sourceOf(const QUrl &address);
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    const PictureStore &store() const { return *m_store; }

    // The provider of the QML engine, installed on first use.
    static RemotePictures &of(QQmlEngine &engine);

private:
    static QUrl drawnBy(int key);

    // Shared with the decodes in flight, which may outlive the engine that owns the provider.
    std::shared_ptr<PictureStore> m_store;
    QMutex m_lock;
    QHash<QUrl, int> m_keys;
    // Oldest first.
    QList<QUrl> m_kept;
    int m_next = 0;
};
