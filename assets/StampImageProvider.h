#pragma once

#include <QMutex>
#include <QQuickAsyncImageProvider>

#include <memory>

class StampPool;

// Serves the pictures of the open talk scene's picture pool to QML as
// "image://stamps/<position>", decoded at the size the Image asks, off the main thread; an empty
// position gives a transparent picture. The pool it reads is handed over under a lock, since
// requests come from Qt's image loading thread.
class StampImageProvider final : public QQuickAsyncImageProvider
{
public:
    static inline const QString NAME = QStringLiteral("stamps");

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    void setPool(std::shared_ptr<StampPool> pool);

private:
    QMutex m_lock;
    std::shared_ptr<StampPool> m_pool;
};
