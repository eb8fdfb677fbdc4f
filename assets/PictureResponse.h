#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QRunnable>

#include <functional>

// A picture for QML made on the decoding threads, so that no decode runs on the main thread
// whether or not the Image loads asynchronously.
class PictureResponse final : public QQuickImageResponse, public QRunnable
{
public:
    // make runs on a decoding thread; a null picture gives a transparent pixel.
    static PictureResponse *start(std::function<QImage()> make);

    QQuickTextureFactory *textureFactory() const override;
    void run() override;

private:
    explicit PictureResponse(std::function<QImage()> make);

    std::function<QImage()> m_make;
    QImage m_picture;
};
