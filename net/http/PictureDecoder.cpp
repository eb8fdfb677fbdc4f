#include "net/http/PictureDecoder.h"

#include "platform/ScaledToRequest.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

namespace PictureDecoder {

namespace {

// Reads the header of the bytes; the reader keeps the buffer, so both live together.
struct Reader
{
    explicit Reader(const QByteArray &file)
    {
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    }
    QBuffer buffer;
    QImageReader reader;
};

struct DecodeThreads final : QThreadPool
{
    DecodeThreads() { setMaxThreadCount(2); }
};

} // namespace

QSize headerSize(const QByteArray &file)
{
    // Pictures of the servers are raster files; a drawing format would run a parser of its own
    // (and draw at any size) on what a server sends.
    static const QList<QByteArray> raster = {"png", "jpeg", "gif", "bmp", "webp"};
    Reader header(file);
    const QSize size = header.reader.size();
    if (!header.reader.canRead() || !raster.contains(header.reader.format()) || size.isEmpty())
        return {};
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    return size;
}

QSize decodedSize(const QSize &full, const QSize &requested, const QSize &box)
{
    const QSize asked = sizeToRequest(full, requested);
    if (asked.width() <= box.width() && asked.height() <= box.height())
        return asked;
    return asked.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage decode(const QByteArray &file, const QSize &requested, const QSize &box)
{
    const QSize full = headerSize(file);
    if (!full.isValid())
        return {};
    Reader picture(file);
    const QSize size = decodedSize(full, requested, box);
    if (size != full)
        picture.reader.setScaledSize(size);
    return picture.reader.read();
}

DownloadedPicture decodeDownload(QByteArray file, const QSize &box)
{
    DownloadedPicture picture;
    picture.fullSize = headerSize(file);
    if (picture.fullSize.isValid())
        picture.image = decode(file, {}, box);
    picture.file = std::move(file);
    return picture;
}

QThreadPool &threads()
{
    static DecodeThreads pool;
    return pool;
}

} // namespace PictureDecoder
