/*
 * Turns an event into one compact JSON line and appends it to the current log, opening the file
 * anew for each event. logEvent() makes the folder, then rotates if the line would not fit, then
 * writes, so a line is not split across two logs. Failures end in a warning and are not reported
 * to the caller.
 */
#include "platform/devices/DesktopAnalytics.h"

#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

DesktopAnalytics::DesktopAnalytics(QString folder) : m_folder(std::move(folder)) {}

QString DesktopAnalytics::logPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("events.jsonl"));
}

QString DesktopAnalytics::rotatedPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("events.1.jsonl"));
}

QByteArray DesktopAnalytics::line(const QString &utcTime, const QString &name, const QVariantMap &parameters)
{
    QJsonObject values;
    int count = 0;
    // The map is walked in key order, so past 25 parameters the last keys in that order are
    // dropped. Keys that agree in their first 40 characters share one entry, and the later value
    // wins.
    for (auto it = parameters.cbegin(); it != parameters.cend() && count < kMaxParameters; ++it, ++count)
        values.insert(it.key().left(kMaxNameLength), it.value().toString().left(kMaxValueLength));
    const QJsonObject event{
        {QStringLiteral("time"), utcTime},
        {QStringLiteral("name"), name.left(kMaxNameLength)},
        {QStringLiteral("parameters"), values},
    };
    return QJsonDocument(event).toJson(QJsonDocument::Compact);
}

bool DesktopAnalytics::rotate()
{
    // rename() replaces the older log in one step, so no moment holds neither.
    const QByteArray from = QFile::encodeName(logPath());
    const QByteArray to = QFile::encodeName(rotatedPath());
    return std::rename(from.constData(), to.constData()) == 0;
}

void DesktopAnalytics::logEvent(const QString &name, const QVariantMap &parameters)
{
    if (!m_enabled)
        return;
    const Engine *engine = Engine::instance();
    // Without an engine the event is still logged, with an empty time.
    const QString time = engine ? engine->clock().utcNow().toString(Qt::ISODateWithMs) : QString();
    const QByteArray text = line(time, name, parameters) + '\n';
    if (!QDir().mkpath(m_folder)) {
        qCWarning(lumoraLog, "analytics: cannot make the folder %s", qPrintable(m_folder));
        return;
    }
    const QFileInfo current(logPath());
    // At 1048500 bytes a 100-byte line would make 1048600, over the limit of 1048576, so the log
    // is moved first. If the move fails, the line still goes to the old log.
    if (current.exists() && current.size() + text.size() > kRotateBytes && !rotate())
        qCWarning(lumoraLog, "analytics: cannot rotate the event log %s", qPrintable(logPath()));
    QFile file(logPath());
    // One write of the whole line on a file opened for appending: a reader sees whole lines, and
    // a line cut short by a crash is the last one only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size() ||
        !file.flush())
        qCWarning(lumoraLog, "analytics: cannot write the event log %s: %s", qPrintable(logPath()),
                  qPrintable(file.errorString()));
}
