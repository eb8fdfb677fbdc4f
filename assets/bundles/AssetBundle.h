#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;

// One loaded asset bundle: an uncompressed tar archive in the download cache, read as far as its
// index (the name, place and size of each file in it). Nothing of it is unpacked to the disk.
class AssetBundle
{
public:
    struct Entry
    {
        QString name;
        qint64 offset = 0;
        qint64 size = 0;
    };
    static constexpr int kMaxEntries = 1024;

    // The bundle in the file; null when the file is no archive of regular files.
    static std::shared_ptr<AssetBundle> open(const QString &path, const QString &address, int version);
    // The index of the archive on device; none when it is broken, lies past its end or has more
    // than kMaxEntries files.
    static std::optional<QList<Entry>> readIndex(QIODevice &device);

    QString address() const { return m_address; }
    int version() const { return m_version; }
    QString path() const { return m_path; }
    const QList<Entry> &entries() const { return m_entries; }
    QStringList names() const;

private:
    QString m_address;
    int m_version = 0;
    QString m_path;
    QList<Entry> m_entries;
};
