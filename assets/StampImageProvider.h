#pragma once

#include <QQuickImageProvider>

// Serves the pictures of the current talk scene's picture pool to QML as
// "image://stamps/<position>"; an empty position gives a transparent picture. The pool lives on
// the main thread, so Image items showing these pictures must not load asynchronously.
class StampImageProvider final : public QQuickImageProvider
{
public:
    static inline const QString NAME = QStringLiteral("stamps");

    StampImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
