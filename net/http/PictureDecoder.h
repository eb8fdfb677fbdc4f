#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QThreadPool;

// A downloaded picture: its file, kept to decode it again at another size, its own size, and
// the picture decoded from it.
struct DownloadedPicture
{
    QByteArray file;
    QSize fullSize;
    QImage image;
};

// Downloaded pictures are decoded from their file bytes at the size they are shown, never
// whole: the size comes from the file's header first, so a picture that is huge once decoded is
// scaled while it is read (or refused when even reading it would pass Qt's allocation limit).
// Everything here is safe to call from any thread.
namespace PictureDecoder {

// The biggest picture the app keeps of a download that no screen has asked a size for: about a
// phone screen.
inline constexpr QSize kScreenBox{2048, 2048};

// The picture's size as its header tells; an invalid size when the bytes are not a raster
// picture the app reads (PNG, JPEG, GIF, BMP, WebP) or when decoding it would pass the
// allocation limit.
QSize headerSize(const QByteArray &file);
// The size a picture of `full` size is decoded at when `requested` is asked (one side may be
// 0, nothing asked means its own size), fitted into box.
QSize decodedSize(const QSize &full, const QSize &requested, const QSize &box);
// The picture decoded at decodedSize; null when the bytes are not a picture the app reads.
QImage decode(const QByteArray &file, const QSize &requested, const QSize &box);
// The file and the picture decoded within box; a null image when it is no picture.
DownloadedPicture decodeDownload(QByteArray file, const QSize &box);

// The few threads pictures are decoded on, away from the main thread; few, so that the
// pictures decoded at one time stay few too.
QThreadPool &threads();

} // namespace PictureDecoder
