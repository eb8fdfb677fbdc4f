/*
 * Hands out TLS settings by CA file, building them on the first request for a path and copying the
 * stored ones afterwards. configuration() only supplies the path from the app's server settings.
 */
#include "net/tls/TlsTrust.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"

#include <QHash>
#include <QMutex>
#include <QSslCertificate>

namespace TlsTrust {

namespace {

QSslConfiguration build(const QString &caFile)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (caFile.isEmpty())
        return config;
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (extra.isEmpty())
        qCWarning(lumoraLog, "tls: no CA certificate in %s; only the system's CAs are trusted",
                  qPrintable(caFile));
    else
        config.addCaCertificates(extra);
    return config;
}

} // namespace

QSslConfiguration configuration()
{
    return configurationWith(AppConfig::servers().CA_FILE);
}

QSslConfiguration configurationWith(const QString &caFile)
{
    static QMutex lock;
    static QHash<QString, QSslConfiguration> built;
    // Held through the build and the copy of the result, so threads asking for the same file at
    // once parse it one time. A failed read is stored as well and not tried again.
    const QMutexLocker locker(&lock);
    auto known = built.constFind(caFile);
    if (known == built.cend())
        known = built.insert(caFile, build(caFile));
    return *known;
}

} // namespace TlsTrust
