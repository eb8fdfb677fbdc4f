/*
 * Keeps a list of unsent lines in memory and mirrors it in a JSON file. The constructor fills the
 * list through read(), and add() and removeFirst() each rewrite the whole file through written()
 * and write(). The two differ in order: add() commits the file before memory, removeFirst()
 * changes memory before the file.
 */
#include "net/chat/ChatOutbox.h"

#include "platform/json/JsonFile.h"
#include "platform/json/JsonMapper.h"
#include "platform/SetAside.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

ChatOutbox::ChatOutbox(QString filePath, const QDateTime &now) : m_path(std::move(filePath))
{
    m_lines = read(now);
}

QList<TalkingData> ChatOutbox::read(const QDateTime &now) const
{
    const JsonFile file = JsonFile::read(m_path, kMaxFileBytes);
    if (!file.exists)
        return {};
    QString problem;
    const QJsonArray array = file.list(kMaxLines, QStringLiteral("lines"), problem);
    QList<TalkingData> lines;
    for (const QJsonValue &value : array) {
        if (!problem.isEmpty())
            break;
        TalkingData line;
        // A line without its text is not one the user typed.
        if (value.isObject() && value.toObject().value(QStringLiteral("value")).isString() &&
            JsonMapper::fromJson(value.toObject(), line))
            lines.append(line);
        else
            problem = QStringLiteral("line %1 is malformed").arg(lines.size());
    }
    if (problem.isEmpty())
        return lines;
    const QString aside = setAsideBroken(m_path, now);
    qWarning("outbox: %s could not be read (%s); kept as %s, nothing waits", qPrintable(m_path),
             qPrintable(problem), qPrintable(aside));
    return {};
}

bool ChatOutbox::add(const TalkingData &line)
{
    QList<TalkingData> next = m_lines;
    next.append(line);
    const QByteArray bytes = written(next);
    // Both bounds are inclusive, so the 64th line passes and the 65th is refused. The byte bound
    // is the one read() loads with.
    if (next.size() > kMaxLines || bytes.size() > kMaxFileBytes) {
        qWarning("outbox: a line of %lld characters refused: %lld lines already wait",
                 qlonglong(line.value.size()), qlonglong(m_lines.size()));
        return false;
    }
    if (!write(bytes))
        return false;
    m_lines = std::move(next);
    return true;
}

bool ChatOutbox::removeFirst()
{
    if (m_lines.isEmpty())
        return false;
    m_lines.removeFirst();
    return write(written(m_lines));
}

QByteArray ChatOutbox::written(const QList<TalkingData> &lines)
{
    // The mapper keeps the record's field order; QJsonDocument would sort them.
    QByteArrayList records;
    for (const TalkingData &line : lines)
        records.append(JsonMapper::toJson(line));
    // One record per line; an empty list gives brackets around a blank line, still a valid JSON
    // array.
    return "[\n" + records.join(",\n") + "\n]\n";
}

bool ChatOutbox::write(const QByteArray &bytes) const
{
    // QSaveFile does not create missing folders. Until commit() succeeds, the previous file stays
    // in place.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        qCritical("outbox: could not write %s: %s", qPrintable(m_path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}
