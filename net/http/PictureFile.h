#pragma once

#include <QString>

struct DownloadedPicture;

// A downloaded picture kept in the data folder as a PNG.
namespace PictureFile {

// The picture's PNG, written whole or not at all; false with the reason in error.
bool writePng(const QString &path, const DownloadedPicture &picture, QString *error);

// A kept file that is a picture within the size a download may have.
bool isCachedPicture(const QString &path);

} // namespace PictureFile
