#pragma once

#include "net/http/FormFields.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <functional>

// Posts a form straight to an API address, without the request layer's headers and answer
// check: the services that use it read their answers themselves.
class DirectFormPost final : public QObject
{
    Q_OBJECT
public:
    // ok: the transfer finished without a network error or an HTTP error status. error: what
    // went wrong otherwise. body: the answer text.
    using Done = std::function<void(bool ok, const QString &error, const QString &body)>;

    explicit DirectFormPost(QObject *parent = nullptr);

    void post(const QString &url, const FormFields &form, Done done);

private:
    QNetworkAccessManager m_network;
};
