/*
 * Keeps typed entries in memory and mirrors them to a JSON file. The constructor loads the file;
 * the setters meet in set(), which stores the entry, queues a save and emits changed(). Several
 * changes in a row share one write, and the destructor writes what is still pending. m_entries and
 * m_order must hold the same keys, because save() writes the keys listed in m_order.
 */
#include "platform/Preferences.h"

#include "platform/json/JsonFile.h"
#include "platform/SetAside.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// These names go into the file and load() compares against the same words, so both must change
// together, and files already written would lose their entries.
QString typeName(Preferences::Type type)
{
    switch (type) {
    case Preferences::Type::Int:
        return QStringLiteral("int");
    case Preferences::Type::Float:
        return QStringLiteral("float");
    case Preferences::Type::String:
        break;
    }
    return QStringLiteral("string");
}

// A float that stays finite; past the float range it would turn into infinity.
bool fitsFloat(const QJsonValue &value)
{
    // 3e38 passes, while 1e39 fails and load() skips that entry.
    return value.isDouble() && std::abs(value.toDouble()) <= std::numeric_limits<float>::max();
}

} // namespace

Preferences::Preferences(const QString &filePath, QObject *parent) : QObject(parent), m_path(filePath)
{
    load();
}

Preferences::~Preferences()
{
    // A queued flush cannot run once this object is gone, so pending changes are written here.
    if (m_dirty)
        save();
}

bool Preferences::hasKey(const QString &key) const
{
    return m_entries.contains(key);
}

int Preferences::getInt(const QString &key, int fallback) const
{
    const auto it = m_entries.constFind(key);
    // The stored type must match exactly; nothing is converted. A key set with setFloat() gives
    // the fallback here, even if it holds 2.0.
    return it != m_entries.constEnd() && it->type == Type::Int ? it->value.toInt() : fallback;
}

float Preferences::getFloat(const QString &key, float fallback) const
{
    const auto it = m_entries.constFind(key);
    return it != m_entries.constEnd() && it->type == Type::Float ? it->value.toFloat() : fallback;
}

QString Preferences::getString(const QString &key, const QString &fallback) const
{
    const auto it = m_entries.constFind(key);
    return it != m_entries.constEnd() && it->type == Type::String ? it->value.toString() : fallback;
}

void Preferences::setInt(const QString &key, int value)
{
    set(key, Type::Int, value);
}

void Preferences::setFloat(const QString &key, float value)
{
    // JSON has no infinity or NaN: the file would hold null and lose the key.
    if (!std::isfinite(value)) {
        qWarning("preferences: %s not changed: %f is not a finite number", qPrintable(key), double(value));
        return;
    }
    set(key, Type::Float, value);
}

void Preferences::setString(const QString &key, const QString &value)
{
    set(key, Type::String, value);
}

void Preferences::remove(const QString &key)
{
    // Removing an unknown key schedules no write and emits nothing.
    if (m_entries.remove(key)) {
        m_order.removeOne(key);
        scheduleFlush();
        emit changed(key);
    }
}

bool Preferences::save()
{
    QJsonObject root;
    for (const QString &key : std::as_const(m_order)) {
        const Entry &entry = m_entries[key];
        QJsonObject member{{QStringLiteral("type"), typeName(entry.type)}};
        member.insert(QStringLiteral("value"), QJsonValue::fromVariant(entry.value));
        root.insert(key, member);
    }
    const QByteArray text = QJsonDocument(root).toJson();
    // A file past the cap would be set aside at the next start, the identity with it: the last
    // file that fits is kept instead.
    if (text.size() > kMaxFileBytes) {
        qCritical("preferences: not written: %lld bytes is past the cap of %lld", qlonglong(text.size()),
                  qlonglong(kMaxFileBytes));
        // m_dirty stays set on both failure paths, so the next change or the destructor tries
        // again.
        return false;
    }
    // QSaveFile does not create missing folders, which matters on a first run.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The text goes to a temporary file, and only commit() puts it in place of the old one; a
    // failure before that leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        qCritical("preferences: could not write %s: %s", qPrintable(m_path), qPrintable(file.errorString()));
        return false;
    }
    m_dirty = false;
    return true;
}

void Preferences::load()
{
    const JsonFile file = JsonFile::read(m_path, kMaxFileBytes);
    // A missing file is the normal first start: the store stays empty without a warning.
    if (!file.exists)
        return;
    QString problem = file.problem;
    // Valid JSON with another root, such as an array, is treated like an unreadable file.
    if (problem.isEmpty() && !file.document.isObject())
        problem = QStringLiteral("not an object");
    if (!problem.isEmpty()) {
        // Keep the unreadable file for inspection and start empty.
        const QString aside = setAsideBroken(m_path, QDateTime::currentDateTimeUtc());
        qWarning("preferences: %s could not be read (%s); kept as %s, starting empty", qPrintable(m_path),
                 qPrintable(problem), qPrintable(aside));
        return;
    }
    const QJsonObject root = file.document.object();
    // Entries are judged one by one, so a malformed one does not cost the others. The skipped
    // entry is absent from memory and therefore disappears from the file at the next save.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QJsonObject member = it.value().toObject();
        const QString type = member.value(QStringLiteral("type")).toString();
        const QJsonValue value = member.value(QStringLiteral("value"));
        if (type == QLatin1String("int") && value.isDouble())
            m_entries.insert(it.key(), {Type::Int, value.toInt()});
        else if (type == QLatin1String("float") && fitsFloat(value))
            m_entries.insert(it.key(), {Type::Float, float(value.toDouble())});
        else if (type == QLatin1String("string") && value.isString())
            m_entries.insert(it.key(), {Type::String, value.toString()});
        else {
            qWarning("preferences: ignoring malformed entry %s", qPrintable(it.key()));
            continue;
        }
        m_order.append(it.key());
    }
}

void Preferences::set(const QString &key, Type type, const QVariant &value)
{
    // Only a new key is appended; listing a key twice would leave a stale copy behind after
    // remove(), which takes out one.
    if (!m_entries.contains(key))
        m_order.append(key);
    // Replaces the type along with the value, so setInt() on a string key turns it into an int.
    m_entries.insert(key, {type, value});
    scheduleFlush();
    // Emitted even when the value is the same as before, and before the change reaches the disk.
    emit changed(key);
}

void Preferences::scheduleFlush()
{
    // Set ahead of the early return, so a change made while a flush is queued is still marked as
    // unsaved.
    m_dirty = true;
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // The zero timer fires when control returns to the event loop: three setInt() calls in one
    // function lead to one write. If save() has succeeded in the meantime, m_dirty is false and
    // the callback writes nothing.
    QTimer::singleShot(0, this, [this] {
        m_flushScheduled = false;
        if (m_dirty)
            save();
    });
}
