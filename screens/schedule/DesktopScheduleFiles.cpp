/*
 * Exchanges calendar files through two folders under the data folder: share writes into exports,
 * offered lists what lies in imports, and read loads one of those by name. Failures come back as
 * an empty path or a Read value, and both folders are created when first needed.
 */
#include "screens/schedule/DesktopScheduleFiles.h"

#include "platform/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

DesktopScheduleFiles::DesktopScheduleFiles(const QString &dataFolder)
    : m_exports(QDir(dataFolder).filePath(QStringLiteral("exports"))),
      m_imports(QDir(dataFolder).filePath(QStringLiteral("imports")))
{
}

QString DesktopScheduleFiles::share(const QString &fileName, const QByteArray &bytes)
{
    // The name is the app's own, but only its base name ever reaches the disk.
    const QString name = QFileInfo(fileName).fileName();
    // A name ending in a slash has no base name and is turned away here.
    if (name.isEmpty() || !QDir().mkpath(m_exports))
        return {};
    const QString path = QDir(m_exports).filePath(name);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier export of the same name whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lumoraLog, "calendar file not written: %s", qPrintable(file.errorString()));
        return {};
    }
    return QDir::toNativeSeparators(path);
}

QStringList DesktopScheduleFiles::offered() const
{
    QDir dir(m_imports);
    // Creates the folder on the first look, so there is a place to put files in.
    dir.mkpath(QStringLiteral("."));
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.ics"), QStringLiteral("*.ICS")},
                                                  QDir::Files | QDir::Readable, QDir::Time);
    QStringList names;
    for (const QFileInfo &file : files) {
        // The list is sorted newest first, so the cap drops the oldest files.
        if (names.size() >= kOffered)
            break;
        names.append(file.fileName());
    }
    return names;
}

ScheduleFiles::Read DesktopScheduleFiles::read(const QString &name, qint64 maxBytes, QByteArray &bytes) const
{
    // Only a file of the folder, by its bare name.
    if (name.isEmpty() || QFileInfo(name).fileName() != name || name == u".." || name == u".")
        return Read::Unreadable;
    QFile file(QDir(m_imports).filePath(name));
    const QFileInfo info(file);
    if (!info.isFile())
        return Read::Unreadable;
    if (info.size() > maxBytes)
        return Read::TooLarge;
    // A pipe or device would not end.
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return Read::Unreadable;
    // Asks for one byte over the limit because the file may have grown since its size was taken:
    // with a limit of 1000, getting 1001 bytes means too large.
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return Read::TooLarge;
    }
    // A read that broke off may leave part of the file in bytes; they count only with Done.
    return file.error() == QFileDevice::NoError ? Read::Done : Read::Unreadable;
}
