#pragma once

#include <QJsonArray>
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
    // The document's list when it is one of at most `maxItems`; else empty, and `why` says why.
    QJsonArray list(qsizetype maxItems, const QString &items, QString &why) const;
};
