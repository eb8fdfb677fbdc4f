#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

// The weather screen's downloaded pictures (clothing and UV advice), already decoded to the
// size they are shown and drawn through "image://weatherpicture/<key>". One picture per block
// is kept: a newer one replaces it under a new key, so an Image never shows a stale one.
class WeatherPictures final : public QQuickImageProvider
{
public:
    static inline const QString kProviderName = QStringLiteral("weatherpicture");

    WeatherPictures();

    // Keeps the picture of the block ("clothes", "uv") and returns the address it is drawn by.
    QUrl put(const QString &block, const QImage &picture);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The provider of the QML engine, installed on first use.
    static WeatherPictures &of(QQmlEngine &engine);

private:
    QMutex m_lock;
    // Block -> its key and picture.
    QHash<QString, std::pair<QString, QImage>> m_kept;
    int m_next = 0;
};
