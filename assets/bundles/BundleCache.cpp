/*
 * Maps an address and version to one file name, and downloads the body only when that file is
 * missing. fetch() checks the version, then the disk, then the address, and only then starts a
 * request; a finished reply goes through keep(), which writes the new file before it removes the
 * address's other versions. The result reaches the caller through done, which runs before fetch()
 * returns unless a download was started.
 */
#include "assets/bundles/BundleCache.h"

#include "net/http/BoundedTransfer.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace {
constexpr int kMaxBaseName = 64;
}

BundleCache::BundleCache(QString folder, QObject *parent) : QObject(parent), m_folder(std::move(folder)) {}

QString BundleCache::defaultFolder()
{
    return QDir(Engine::instance()->dataFolder()).filePath(QStringLiteral("bundles"));
}

QString BundleCache::safeBaseName(const QString &name)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString base = QString(name).remove(unsafe);
    // Dots are stripped after the other characters, since removing those can bring dots to the
    // front: "/../a b.png" becomes "..ab.png", then "ab.png". The result can be empty.
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    return base.left(kMaxBaseName);
}

QString BundleCache::prefixFor(const QString &address) const
{
    // The address's hash keeps two addresses that end alike apart; the readable tail is for people.
    const QByteArray hash =
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // An address that ends in a slash has no file name and gets "bundle". The cleaned tail also
    // keeps wildcards out of the pattern that keep() builds from this prefix.
    const QString tail = safeBaseName(QUrl(address).fileName());
    return QString::fromLatin1(hash) + u'-' + (tail.isEmpty() ? QStringLiteral("bundle") : tail) + u'.';
}

QString BundleCache::pathFor(const QString &address, int version) const
{
    return QDir(m_folder).filePath(prefixFor(address) + QString::number(version));
}

bool BundleCache::has(const QString &address, int version) const
{
    return QFile::exists(pathFor(address, version));
}

bool BundleCache::keep(const QString &address, int version, const QByteArray &body, QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot make ") + m_folder;
        return false;
    }
    const QString path = pathFor(address, version);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
    // earlier copy as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    // Only once the new version is whole does the older one go.
    const QString prefix = prefixFor(address);
    QDir folder(m_folder);
    // The version is the last part of the name, so the pattern finds every version of this
    // address, newer ones too. The path just written is passed over.
    for (const QString &name : folder.entryList({prefix + u'*'}, QDir::Files)) {
        if (folder.filePath(name) != path)
            folder.remove(name);
    }
    return true;
}

void BundleCache::fetch(const QString &address, int version, Fetched done)
{
    if (version < 0) {
        done(false, {}, QStringLiteral("no version"));
        return;
    }
    // A copy on disk is handed out before the address is looked at, so it needs no network.
    if (has(address, version)) {
        done(true, pathFor(address, version), {});
        return;
    }
    const QUrl url(address);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        done(false, {}, QStringLiteral("not an https address"));
        return;
    }
    ++m_downloads;
    QNetworkReply *reply = m_network.get(BoundedTransfer::request(url));
    BoundedTransfer::watch(reply, BoundedTransfer::limits().bundle);
    // With this as the context, the handler does not run once the cache is destroyed.
    connect(reply, &QNetworkReply::finished, this, [this, reply, address, version, done = std::move(done)] {
        reply->deleteLater();
        if (!BoundedTransfer::succeeded(reply)) {
            // A transfer cut by its own bounds has a reason of its own; an empty one means the
            // network's error tells more.
            const QString reason = BoundedTransfer::cutReason(reply);
            done(false, {}, reason.isEmpty() ? reply->errorString() : reason);
            return;
        }
        QString error;
        if (!keep(address, version, reply->readAll(), &error)) {
            done(false, {}, error);
            return;
        }
        done(true, pathFor(address, version), {});
    });
}
