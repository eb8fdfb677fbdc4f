#include "net/http/BoundedTransfer.h"

#include "net/tls/TlsTrust.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"

#include <QNetworkReply>
#include <QPointer>

namespace BoundedTransfer {

namespace {

const char *const kWatchName = "boundedTransferWatch";

// Lives on the reply; remembers why it was cut.
class Watch final : public QObject
{
public:
    Watch(QNetworkReply *reply, qint64 maxBytes) : QObject(reply), m_reply(reply), m_maxBytes(maxBytes)
    {
        setObjectName(QLatin1String(kWatchName));
    }

    void checkSize(qint64 bytes)
    {
        if (bytes > m_maxBytes)
            cut(QStringLiteral("more than %1 bytes").arg(m_maxBytes));
    }
    // The last bytes may come with the reply already finished: the reason still makes it fail.
    void cut(const QString &why)
    {
        if (!reason.isEmpty())
            return;
        reason = why;
        qCWarning(lumoraLog, "http: %s cut: %s", qPrintable(m_reply->url().toDisplayString()),
                  qPrintable(why));
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    QString reason;

private:
    QNetworkReply *m_reply;
    qint64 m_maxBytes;
};

// Where an address is served from: scheme, host and port.
QString origin(const QUrl &url)
{
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') +
           QString::number(url.port(url.scheme() == QLatin1String("http") ? 80 : 443));
}

// A redirect may stay where the request went or go to one of the configured servers; anywhere
// else its answer would be taken as the operator's.
bool redirectAllowed(const QUrl &requested, const QUrl &to)
{
    if (!to.isValid() || !to.userInfo().isEmpty())
        return false;
    const QString target = origin(to);
    if (target == origin(requested))
        return true;
    const ServerConfig &servers = AppConfig::servers();
    for (const QString &configured : {servers.SV_URL, servers.SV_WEB, servers.API_URL}) {
        if (!configured.isEmpty() && target == origin(QUrl(configured)))
            return true;
    }
    return false;
}

Routine cutAt(QPointer<Watch> watch, double seconds)
{
    // The reply, and the Watch with it, may be gone after the wait; the QPointer is null then.
    co_await wait(seconds);
    if (watch)
        watch->cut(QStringLiteral("no answer within %1 s").arg(seconds));
}

} // namespace

const TransferLimits &limits()
{
    return AppConfig::servers().TRANSFER_LIMITS;
}

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(TlsTrust::configuration());
    request.setTransferTimeout(int(limits().stallSeconds * 1000));
    // watch() decides on each redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

void watch(QNetworkReply *reply, const TransferLimit &limit)
{
    auto *watch = new Watch(reply, limit.maxBytes);
    QObject::connect(reply, &QNetworkReply::redirected, watch,
                     [reply, watch, requested = reply->request().url()](const QUrl &to) {
                         if (redirectAllowed(requested, to))
                             emit reply->redirectAllowed();
                         else
                             watch->cut(
                                 QStringLiteral("redirect to %1 refused: not the app's servers over https")
                                     .arg(to.adjusted(QUrl::RemovePath | QUrl::RemoveQuery |
                                                      QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                                              .toDisplayString()));
                     });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, watch, [reply, watch] {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known)
            watch->checkSize(announced);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, watch,
                     [watch](qint64 received, qint64 total) { watch->checkSize(qMax(received, total)); });
    if (Engine *engine = Engine::instance())
        engine->frames().start(cutAt(watch, limit.deadlineSeconds), watch);
}

QString cutReason(const QNetworkReply *reply)
{
    const auto *watch = static_cast<const Watch *>(
        reply->findChild<QObject *>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly));
    return watch ? watch->reason : QString();
}

bool succeeded(const QNetworkReply *reply)
{
    return reply->error() == QNetworkReply::NoError && cutReason(reply).isEmpty();
}

bool answered(const QNetworkReply *reply)
{
    if (!cutReason(reply).isEmpty() || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    // The content and server errors stand for HTTP statuses; the rest are a broken transfer (a
    // stall timeout or a dropped connection after the status line, say).
    const QNetworkReply::NetworkError error = reply->error();
    const bool httpStatus =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    return error == QNetworkReply::NoError || httpStatus;
}

} // namespace BoundedTransfer
