#pragma once

// The local server's catalogue and pictures for talk scenes made without the network: the first
// eight stamps and the first few pictures, titles included, served from the source tree.
#include "assets/catalogue/TDataClass.h"
#include "talk/TalkPictures.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

// A picture of the local content; a sunny window where the content has none (a weather icon
// the server does not ship).
inline QUrl contentPicture(const QString &folder, const QString &file)
{
    const QString path = qEnvironmentVariable("LUMORA_SOURCE_DIR") + QStringLiteral("/server/content/") +
                         folder + QLatin1Char('/') + file;
    if (QFile::exists(path))
        return QUrl::fromLocalFile(path);
    return QUrl::fromLocalFile(qEnvironmentVariable("LUMORA_SOURCE_DIR") +
                               QStringLiteral("/assets/media/pictures/window_sunny.png"));
}

inline TDataClass localCatalogue(int pictures)
{
    QFile file(qEnvironmentVariable("LUMORA_SOURCE_DIR") + QStringLiteral("/server/data/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the local catalogue is missing");
    TDataClass items = TDataClass::fromJson(QJsonDocument::fromJson(file.readAll()).object());
    items.stamp = items.stamp.mid(0, 8);
    items.image = items.image.mid(0, pictures);
    return items;
}

// The pool of localCatalogue(pictures): stamps first, then the pictures.
class LocalPictures final : public TalkPictures
{
public:
    explicit LocalPictures(int pictures) : m_pictures(pictures) {}
    QUrl stampSource(int position) const override
    {
        if (position < 8)
            return contentPicture(QStringLiteral("stamps"),
                                  QStringLiteral("stamp_%1.png").arg(position + 1, 2, 10, QLatin1Char('0')));
        return contentPicture(QStringLiteral("pictures"),
                              QStringLiteral("picture_%1.png").arg(position - 7, 2, 10, QLatin1Char('0')));
    }
    int poolSize() const override { return 8 + m_pictures; }
    QUrl weatherSprite(const QString &code) const override
    {
        return contentPicture(QStringLiteral("weather"), code + QStringLiteral(".png"));
    }
    bool weatherIconsReady() const override { return true; }

private:
    const int m_pictures;
};
