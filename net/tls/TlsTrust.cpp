#include "TlsTrust.h"

#include "AppConfig.h"
#include "DebugLog.h"

#include <QSslCertificate>

namespace TlsTrust {

QSslConfiguration configuration()
{
    return configurationWith(AppConfig::servers().CA_FILE);
}

QSslConfiguration configurationWith(const QString &caFile)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (caFile.isEmpty())
        return config;
    // Read on every call: the file is small, and a CA made after start-up is picked up.
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (extra.isEmpty())
        qCWarning(lumoraLog, "tls: no CA certificate in %s; only the system's CAs are trusted", qPrintable(caFile));
    else
        config.addCaCertificates(extra);
    return config;
}

} // namespace TlsTrust
