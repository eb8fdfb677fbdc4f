#include "net/http/PictureDecoder.h"

#include "platform/DebugLog.h"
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

// The logical screen of a GIF, bytes 6 to 9 after its signature, little-endian.
QSize gifScreen(const QByteArray &file)
{
    if (file.size() < 10)
        return {};
    const auto side = [&file](int at) { return int(quint8(file[at])) | int(quint8(file[at + 1])) << 8; };
    return QSize(side(6), side(8));
}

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
    QSize size = header.reader.size();
    if (!header.reader.canRead() || !raster.contains(header.reader.format()) || size.isEmpty())
        return {};
    if (header.reader.format() == "gif") {
        // Qt tells the first frame, but decodes the whole logical screen, and never scaled while
        // read: the screen is what is allocated, so it is what must fit.
        const QSize screen = gifScreen(file);
        if (!screen.isEmpty())
            size = screen;
        if (qint64(size.width()) * size.height() > qint64(kScreenBox.width()) * kScreenBox.height())
            return {};
    }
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
    QImage image = picture.reader.read();
    // Whatever the reader made of the file, only the size planned (and so budgeted) is kept.
    if (!image.isNull() && image.size() != size) {
        qCWarning(lumoraLog, "picture: decoded at %dx%d where %dx%d was planned; not shown", image.width(),
                  image.height(), size.width(), size.height());
        return {};
    }
    return image;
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
