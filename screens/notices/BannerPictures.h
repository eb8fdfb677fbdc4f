#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

// The banner pictures, decoded at the size they are shown and drawn through
// "image://bannerpicture/<slot>/<n>". One picture per slot is kept; a newer one (the next start
// of the talk) replaces it under a new address, so no Image shows a stale one.
class BannerPictures final : public QQuickImageProvider
{
public:
    static inline const QString kProviderName = QStringLiteral("bannerpicture");

    BannerPictures();

    // Keeps the slot's picture and returns the address it is drawn by.
    QUrl put(const QString &slot, const QImage &picture);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The provider of the QML engine, installed on first use.
    static BannerPictures &of(QQmlEngine &engine);

private:
    QMutex m_lock;
    // Slot -> its address key and picture.
    QHash<QString, std::pair<QString, QImage>> m_kept;
    int m_next = 0;
};
