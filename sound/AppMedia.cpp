/*
 * Turns a folder's media.json into lists of sound clips and picture URLs, and keeps the last
 * result for later callers. load() answers from that kept copy while the folder path and the
 * manifest's time and size still match. Otherwise read() parses the manifest and passes each group
 * to clipsOf or picturesOf, which both take their names from namesOf. The two searches then walk
 * the loaded lists in manifest order.
 */
#include "sound/AppMedia.h"

#include "platform/DebugLog.h"
#include "platform/InstallLayout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace {

// A group that is absent or not an array gives an empty list, and entries without a name are
// skipped.
QStringList namesOf(const QJsonObject &manifest, const char *group)
{
    QStringList names;
    for (const QJsonValue &entry : manifest.value(QLatin1String(group)).toArray()) {
        const QString name = entry.toObject().value(QLatin1String("name")).toString();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// A clip that fromWavFile cannot read comes back null and is dropped, so list positions count
// loaded clips, not manifest entries: if the second of three fails, the third becomes entry 1.
QList<SoundClip> clipsOf(const QJsonObject &manifest, const char *group, const QDir &folder)
{
    QList<SoundClip> clips;
    for (const QString &name : namesOf(manifest, group)) {
        const SoundClip clip =
            SoundClip::fromWavFile(name, folder.filePath(QStringLiteral("clips/%1.wav").arg(name)));
        if (!clip.isNull())
            clips.append(clip);
    }
    return clips;
}

// Only the file's existence is checked here; the picture is not decoded.
QList<QUrl> picturesOf(const QJsonObject &manifest, const char *group, const QDir &folder)
{
    QList<QUrl> pictures;
    for (const QString &name : namesOf(manifest, group)) {
        const QString path = folder.filePath(QStringLiteral("pictures/%1.png").arg(name));
        if (QFile::exists(path))
            pictures.append(QUrl::fromLocalFile(path));
        else
            qCWarning(lumoraLog, "media: missing picture %s", qPrintable(path));
    }
    return pictures;
}

} // namespace

std::optional<SoundClip> AppMedia::VoiceSearch(const QString &name) const
{
    for (const SoundClip &clip : VoiceClip) {
        if (clip.name == name)
            return clip;
    }
    return std::nullopt;
}

// Manifest order decides when several names fit. namesOf drops empty names, which matters here
// because an empty name would match every text.
std::optional<SoundClip> AppMedia::CallSearch(const QString &text) const
{
    for (const SoundClip &clip : CallClip) {
        if (text.contains(clip.name))
            return clip;
    }
    return std::nullopt;
}

namespace {

AppMedia read(const QDir &folder, QFile &file)
{
    // Text that is not valid JSON yields an empty object, so every list comes out empty instead of
    // the load failing.
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    AppMedia media;
    media.CallClip = clipsOf(manifest, "CallClip", folder);
    media.EventsCallClip = clipsOf(manifest, "EventsCallClip", folder);
    media.VoiceClip = clipsOf(manifest, "VoiceClip", folder);
    media.TalkLumoVoice = clipsOf(manifest, "TalkLumoVoice", folder);
    media.AlarmClip = clipsOf(manifest, "AlarmClip", folder);
    media.WindowSprite = picturesOf(manifest, "WindowSprite", folder);
    media.BackgroundSprite = picturesOf(manifest, "BackgroundSprite", folder);
    return media;
}

// The last folder read, as its media.json was then: every talk scene and player asks again, and
// reading the clips' headers again costs some forty files each time.
struct Kept
{
    QString folder;
    QDateTime modified;
    // No real file has this size, so the first load never matches the empty record.
    qint64 size = -1;
    AppMedia media;
};

} // namespace

AppMedia AppMedia::load(const QString &folderPath)
{
    const QDir folder(folderPath);
    QFile file(folder.filePath(QStringLiteral("media.json")));
    const QFileInfo manifest(file);
    static QMutex guard;
    static Kept kept;
    // Held through the read as well, so a second caller waits and is then served from the kept
    // copy.
    const QMutexLocker lock(&guard);
    if (kept.folder == folderPath && manifest.exists() && kept.modified == manifest.lastModified() &&
        kept.size == manifest.size())
        return kept.media;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lumoraLog, "media: no media.json in %s; run scripts/make-app-media",
                  qPrintable(folderPath));
        // The kept copy is left alone, so the next call tries the file again.
        return {};
    }
    // The braces are evaluated left to right, so time and size are taken before the contents. If
    // the file changes during the read, the next call sees a mismatch and reads again.
    kept = {folderPath, manifest.lastModified(), manifest.size(), read(folder, file)};
    return kept.media;
}

QString AppMedia::defaultFolder()
{
    return InstallLayout::find(QStringLiteral("media"));
}
