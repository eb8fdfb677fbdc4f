#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

// Pictures the talk downloaded itself, drawn through "image://talkpicture/<key>".
class RemotePictures final : public QQuickImageProvider
{
public:
    static inline const QString kProviderName = QStringLiteral("talkpicture");

    RemotePictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // Keeps the picture and returns the address it is drawn by.
    QUrl add(const QImage &picture);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The provider of the QML engine, installed on first use.
    static RemotePictures &of(QQmlEngine &engine);

private:
    QMutex m_lock;
    QHash<QString, QImage> m_pictures;
    int m_next = 0;
};
