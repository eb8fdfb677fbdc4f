/*
 * Makes a picture on a decoder thread for Qt Quick, which takes it through textureFactory once
 * finished is sent.
 */
#include "assets/PictureResponse.h"

#include "net/http/PictureDecoder.h"

#include <QThreadPool>

PictureResponse::PictureResponse(std::function<QImage()> make) : m_make(std::move(make))
{
    // The engine deletes the response once it has taken the picture.
    setAutoDelete(false);
}

PictureResponse *PictureResponse::start(std::function<QImage()> make)
{
    auto *response = new PictureResponse(std::move(make));
    PictureDecoder::threads().start(response);
    return response;
}

QQuickTextureFactory *PictureResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(m_picture);
}

void PictureResponse::run()
{
    m_picture = m_make();
    // A failed picture becomes one transparent pixel, so the engine still gets a valid image. This
    // is settled before finished is sent.
    if (m_picture.isNull()) {
        m_picture = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
    }
    emit finished();
}
