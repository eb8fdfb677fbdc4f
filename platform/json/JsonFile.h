#pragma once

#include <QJsonDocument>
#include <QString>

// A small JSON file of the data folder, read whole and bounded in size: its document, or why it
// cannot be used. A file that is not there has neither.
struct JsonFile
{
    bool exists = false;
    QJsonDocument document;
    QString problem;

    static JsonFile read(const QString &path, qint64 maxBytes);
};
