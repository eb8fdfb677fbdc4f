#include "sound/SoundClip.h"

#include "platform/DebugLog.h"

#include <QFile>
#include <QtEndian>

namespace {

// Length of the sound data in seconds, or a negative value when the file is not a PCM WAV.
double wavLength(QFile &file)
{
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            // Only the first 16 bytes are read: the size is the file's word, and it may name
            // gigabytes in a file of a few bytes.
            constexpr quint32 kNeeded = 16;
            const QByteArray format = size >= kNeeded ? file.read(kNeeded) : QByteArray();
            if (format.size() < qsizetype(kNeeded))
                return -1;
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
            if (!file.seek(file.pos() + (size - kNeeded) + (size & 1)))
                break;
        } else if (id == "data") {
            return byteRate > 0 ? double(size) / byteRate : -1;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            break;
        }
    }
    return -1;
}

} // namespace

SoundClip SoundClip::fromWavFile(const QString &name, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lumoraLog, "media: cannot read %s", qPrintable(path));
        return {};
    }
    const double length = wavLength(file);
    if (length < 0) {
        qCWarning(lumoraLog, "media: %s is not a PCM WAV file", qPrintable(path));
        return {};
    }
    return SoundClip{name, QUrl::fromLocalFile(path), length};
}
