#include "DirectFormPost.h"

#include "TlsTrust.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

DirectFormPost::DirectFormPost(QObject *parent) : QObject(parent)
{
}

void DirectFormPost::post(const QString &url, const FormFields &form, Done done)
{
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(TlsTrust::configuration());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = m_network.post(request, form.encoded());
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError;
        done(ok, ok ? QString() : reply->errorString(), QString::fromUtf8(reply->readAll()));
    });
}
