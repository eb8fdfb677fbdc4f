#include "account/DirectFormPost.h"

#include "net/http/BoundedTransfer.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

DirectFormPost::DirectFormPost(QObject *parent) : QObject(parent) {}

void DirectFormPost::post(const QString &url, const FormFields &form, Done done)
{
    QNetworkRequest request = BoundedTransfer::request(QUrl(url));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = m_network.post(request, form.encoded());
    BoundedTransfer::watch(reply, BoundedTransfer::limits().api);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const bool ok = BoundedTransfer::succeeded(reply);
        const QString cut = BoundedTransfer::cutReason(reply);
        done(ok,
             ok              ? QString()
             : cut.isEmpty() ? reply->errorString()
                             : cut,
             QString::fromUtf8(reply->readAll()));
    });
}
