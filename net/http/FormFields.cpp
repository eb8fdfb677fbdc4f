/*
 * Joins the fields into a form body of name=value pairs; a space becomes %20, not "+".
 */
#include "net/http/FormFields.h"

#include <QUrl>

QByteArray FormFields::encoded() const
{
    QByteArray body;
    for (const auto &[name, value] : m_fields) {
        if (!body.isEmpty())
            body.append('&');
        body.append(QUrl::toPercentEncoding(name)).append('=').append(QUrl::toPercentEncoding(value));
    }
    return body;
}
