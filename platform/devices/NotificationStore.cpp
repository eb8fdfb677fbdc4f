/*
 * Keeps the pending notifications as a JSON array in one file. save() turns each entry into an
 * object with toJson() and replaces the file; load() checks each one with fromJson() and returns
 * the list. Both apply the same limits on entries and bytes, so that a list that was saved is not
 * refused for its size later. A file with one malformed entry is set aside as a whole, while
 * well-formed entries that repeat too often are left out one by one.
 */
#include "platform/devices/NotificationStore.h"

#include "platform/json/JsonFile.h"
#include "platform/SetAside.h"

#include <climits>
#include <cmath>
#include <optional>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// JSON numbers are doubles: whole numbers are exact up to 2^53, far past any moment we keep.
constexpr double kMaxExactInteger = 9007199254740992.0;

std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    // A missing key is not a number either, so this also refuses absent fields.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 1.5 and 9007199254740994 (2^53 + 2) are refused, and 1000.0 is taken as 1000. The range test
    // also keeps the cast below within qint64.
    if (number != std::floor(number) || std::abs(number) > kMaxExactInteger)
        return std::nullopt;
    return qint64(number);
}

// Writes every key that fromJson() requires, with the same types. A field added to one has to be
// added to the other, or what was saved is malformed on the next load.
QJsonObject toJson(const PendingNotification &entry)
{
    const NotificationContent &c = entry.content;
    return {
        {QStringLiteral("id"), entry.id},
        {QStringLiteral("due"), double(entry.dueUtcMs)},
        {QStringLiteral("interval"), double(entry.intervalMs)},
        {QStringLiteral("title"), c.title},
        {QStringLiteral("text"), c.text},
        {QStringLiteral("accent"), c.accent.isValid() ? c.accent.name(QColor::HexArgb) : QString()},
        {QStringLiteral("sound"), c.sound},
        {QStringLiteral("vibration"), c.vibration},
        {QStringLiteral("lights"), c.lights},
        {QStringLiteral("largeIcon"), c.largeIcon},
        {QStringLiteral("soundName"), c.soundName},
        {QStringLiteral("channel"), c.channel},
        {QStringLiteral("actions"), QJsonArray::fromStringList(c.actions)},
    };
}

std::optional<PendingNotification> fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto id = wholeNumber(o.value(QStringLiteral("id")));
    const auto due = wholeNumber(o.value(QStringLiteral("due")));
    const auto interval = wholeNumber(o.value(QStringLiteral("interval")));
    // The id is checked against the range of int before it is narrowed, as a wrapped id could name
    // another notification. An interval of 0 stands for a single showing; a negative one is
    // refused.
    if (!id || *id < INT_MIN || *id > INT_MAX || !due || !interval || *interval < 0)
        return std::nullopt;
    // The types are checked up front because toString() and toBool() turn a wrong or missing value
    // into a default without a word.
    for (const char *key : {"title", "text", "accent", "largeIcon", "soundName", "channel"}) {
        if (!o.value(QLatin1String(key)).isString())
            return std::nullopt;
    }
    for (const char *key : {"sound", "vibration", "lights"}) {
        if (!o.value(QLatin1String(key)).isBool())
            return std::nullopt;
    }
    const QJsonValue actions = o.value(QStringLiteral("actions"));
    if (!actions.isArray())
        return std::nullopt;
    PendingNotification entry;
    entry.id = int(*id);
    entry.dueUtcMs = *due;
    entry.intervalMs = *interval;
    NotificationContent &c = entry.content;
    c.title = o.value(QStringLiteral("title")).toString();
    c.text = o.value(QStringLiteral("text")).toString();
    // Held as 8 bits a channel, as it is written: a finer colour text would not read back the same.
    const QColor accent = QColor::fromString(o.value(QStringLiteral("accent")).toString());
    // An accent text that is no colour gives an entry without accent; it does not make the entry
    // malformed.
    c.accent = accent.isValid() ? QColor::fromRgba(accent.rgba()) : QColor();
    c.sound = o.value(QStringLiteral("sound")).toBool();
    c.vibration = o.value(QStringLiteral("vibration")).toBool();
    c.lights = o.value(QStringLiteral("lights")).toBool();
    c.largeIcon = o.value(QStringLiteral("largeIcon")).toString();
    c.soundName = o.value(QStringLiteral("soundName")).toString();
    c.channel = o.value(QStringLiteral("channel")).toString();
    for (const QJsonValue &action : actions.toArray()) {
        if (!action.isString())
            return std::nullopt;
        c.actions.append(action.toString());
    }
    return entry;
}

} // namespace

QList<PendingNotification> NotificationStore::load(qint64 nowUtcMs, int *dropped) const
{
    // Set first, so the early returns for a missing or unreadable file also leave a defined count.
    if (dropped)
        *dropped = 0;
    const JsonFile file = JsonFile::read(m_path, kMaxFileBytes);
    if (!file.exists)
        return {};
    QString problem;
    const QJsonArray array = file.list(kMaxEntries, QStringLiteral("entries"), problem);
    QList<PendingNotification> entries;
    for (const QJsonValue &value : array) {
        // Stops at a problem found by list() before the loop, or by the entry just read.
        if (!problem.isEmpty())
            break;
        if (const auto entry = fromJson(value))
            entries.append(*entry);
        else
            problem = QStringLiteral("entry %1 is malformed").arg(entries.size());
    }
    if (problem.isEmpty()) {
        const qsizetype before = entries.size();
        // Runs only on a file that is sound as a whole. Single showings have interval 0 and stay;
        // an interval from 1 to kMinRepeatMs - 1 is taken out and counted.
        entries.removeIf(
            [](const PendingNotification &e) { return e.intervalMs > 0 && e.intervalMs < kMinRepeatMs; });
        const int refused = int(before - entries.size());
        if (refused > 0)
            qWarning("notifications: %d entries of %s repeat more often than every %lld ms; left out",
                     refused, qPrintable(m_path), kMinRepeatMs);
        if (dropped)
            *dropped = refused;
        return entries;
    }
    // Keep the unreadable file for inspection; the app goes on with nothing pending.
    const QString aside = setAsideBroken(m_path, QDateTime::fromMSecsSinceEpoch(nowUtcMs, Qt::UTC));
    qWarning("notifications: %s could not be read (%s); kept as %s, starting empty", qPrintable(m_path),
             qPrintable(problem), qPrintable(aside));
    return {};
}

bool NotificationStore::save(const QList<PendingNotification> &pending) const
{
    // What load would set aside is not written: the file on disk stays the one it takes.
    if (pending.size() > kMaxEntries) {
        qWarning("notifications: %lld pending, more than %d; %s not written", qint64(pending.size()),
                 kMaxEntries, qPrintable(m_path));
        return false;
    }
    QJsonArray list;
    for (const PendingNotification &entry : pending)
        list.append(toJson(entry));
    const QByteArray bytes = QJsonDocument(list).toJson();
    // The size is known only after the text is made, so this limit is tested apart from the number
    // of entries.
    if (bytes.size() > kMaxFileBytes) {
        qWarning("notifications: %lld bytes, more than %lld; %s not written", qint64(bytes.size()),
                 kMaxFileBytes, qPrintable(m_path));
        return false;
    }
    // The save file does not create folders, so on a first run the path has to be made before it
    // opens.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The text goes to a temporary file that takes the place of the old one on commit. A failure
    // at any of the three steps leaves the previous list on disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        qCritical("notifications: could not write %s: %s", qPrintable(m_path),
                  qPrintable(file.errorString()));
        return false;
    }
    // Counts only writes that reached the disk file; refused and failed ones have returned by now.
    ++m_writes;
    return true;
}
