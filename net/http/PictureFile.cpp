/*
 * Writes downloaded pictures to disk as PNG and tells whether a file there has a readable picture
 * header.
 */
#include "net/http/PictureFile.h"

#include "net/http/BoundedTransfer.h"
#include "net/http/PictureDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace PictureFile {

namespace {

bool isPng(const QByteArray &file)
{
    return file.startsWith("\x89PNG\r\n\x1a\n");
}

} // namespace

bool writePng(const QString &path, const DownloadedPicture &picture, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A PNG kept at its own size is its own encoding; anything else is encoded again.
    const bool asIs = isPng(picture.file) && picture.image.size() == picture.fullSize;
    // A 4000x3000 PNG held at 2048x1536 fails the size test, so the smaller picture is encoded.
    const bool written =
        asIs ? file.write(picture.file) == picture.file.size() : picture.image.save(&file, "PNG");
    // Without commit() the new data is dropped and an older file at path stays.
    if (!written || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool isCachedPicture(const QString &path)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is not loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > BoundedTransfer::limits().picture.maxBytes)
        return false;
    return PictureDecoder::headerSize(file.readAll()).isValid();
}

} // namespace PictureFile
