#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <functional>

// The versioned download cache of asset bundles, on disk in the data folder ("bundles/"): one
// file per address, named after the address and holding one version. A fetch downloads only
// when the address has no copy of that version; the new copy is written atomically and then
// replaces the older version. The cache lives across runs.
class BundleCache final : public QObject
{
    Q_OBJECT
public:
    // The file, or why there is none.
    using Fetched = std::function<void(bool ok, const QString &path, const QString &error)>;

    // folder: where the bundles are kept; made when missing.
    explicit BundleCache(QString folder, QObject *parent = nullptr);
    // "bundles" in the running app's data folder.
    static QString defaultFolder();

    // The name as letters, digits, "-", "_" and "." only, without leading dots, at most 64
    // characters: a plain file name and a plain path part of an address.
    static QString safeBaseName(const QString &name);

    // Where the copy of that version is (or would be) kept.
    QString pathFor(const QString &address, int version) const;
    bool has(const QString &address, int version) const;
    void fetch(const QString &address, int version, Fetched done);

    // Downloads started by this cache, for the person reading the log and for tests.
    int downloadsStarted() const { return m_downloads; }

private:
    QString prefixFor(const QString &address) const;
    bool keep(const QString &address, int version, const QByteArray &body, QString *error);

    QString m_folder;
    QNetworkAccessManager m_network;
    int m_downloads = 0;
};
