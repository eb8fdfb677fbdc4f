#include "platform/json/JsonFile.h"

#include <QFile>

JsonFile JsonFile::read(const QString &path, qint64 maxBytes)
{
    JsonFile read;
    QFile file(path);
    if (!file.exists())
        return read;
    read.exists = true;
    if (file.size() > maxBytes) {
        read.problem = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    } else if (!file.open(QIODevice::ReadOnly)) {
        read.problem = file.errorString();
    } else {
        QJsonParseError error{};
        read.document = QJsonDocument::fromJson(file.read(maxBytes), &error);
        if (error.error != QJsonParseError::NoError)
            read.problem = error.errorString();
    }
    return read;
}

QJsonArray JsonFile::list(qsizetype maxItems, const QString &items, QString &why) const
{
    why = problem;
    if (why.isEmpty() && !document.isArray())
        why = QStringLiteral("not a list");
    if (why.isEmpty() && document.array().size() > maxItems)
        why = QStringLiteral("more than %1 %2").arg(maxItems).arg(items);
    return why.isEmpty() ? document.array() : QJsonArray();
}
