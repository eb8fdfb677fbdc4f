#pragma once

#include <QMutex>
#include <QQuickImageProvider>

#include <memory>

class StampPool;

// Serves the pictures of the open talk scene's picture pool to QML as
// "image://stamps/<position>"; an empty position gives a transparent picture. Qt's image loader
// may ask from its own thread, so the pool it reads is handed over under a lock.
class StampImageProvider final : public QQuickImageProvider
{
public:
    static inline const QString NAME = QStringLiteral("stamps");

    StampImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    void setPool(std::shared_ptr<StampPool> pool);

private:
    QMutex m_lock;
    std::shared_ptr<StampPool> m_pool;
};
