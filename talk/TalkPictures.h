#pragma once

#include <QUrl>

// Where the talk's pictures come from: the picture pool of stamps and images, and the weather
// icons. An empty address means the picture has not arrived.
class TalkPictures
{
public:
    virtual ~TalkPictures() = default;
    virtual QUrl stampSource(int position) const = 0;
    virtual int poolSize() const = 0;
    virtual QUrl weatherSprite(const QString &code) const = 0;
    // Every weather icon of the catalogue has its picture.
    virtual bool weatherIconsReady() const = 0;
};
