#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

// Downloaded pictures already decoded to the size they are shown (a banner's, a weather block's),
// drawn through "image://<name>/<key>/<n>". One picture per key is kept: a newer one replaces it
// under a new address, so an Image never shows a stale one.
class KeptPictures final : public QQuickImageProvider
{
public:
    explicit KeptPictures(QString name);

    // Keeps the key's picture and returns the address it is drawn by.
    QUrl put(const QString &key, const QImage &picture);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The engine's provider of that name, installed on first use.
    static KeptPictures &of(QQmlEngine &engine, const QString &name);

private:
    const QString m_name;
    QMutex m_lock;
    // Key -> its address and picture.
    QHash<QString, std::pair<QString, QImage>> m_kept;
    int m_next = 0;
};
