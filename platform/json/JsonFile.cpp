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
