/*
 * Turns a BackupData into JSON text and back, and handles two small texts that go with it, a
 * birthday and a byte count. Writing walks the structure through one JsonWriter, with a helper
 * adding each alarm, schedule or seal to the open array. Reading is strict and all or nothing:
 * Members fetches a named member, checks its type and bounds and notes the first failure, and read
 * gives up with nullopt at the next check of ok(). Members it does not ask for are ignored.
 */
#include "screens/backup/BackupData.h"

#include "platform/json/JsonWriter.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <tuple>

namespace BackupDocument {

namespace {

// read demands each of these keys with the JSON type written here, so a renamed key or a changed
// type has to be changed there as well.
void writeAlarm(JsonWriter &w, const TAlarm &a)
{
    w.beginObject();
    w.identifierKey("alarm_id");
    w.integer(a.alarm_id);
    w.identifierKey("alarm_time");
    w.string(a.alarm_time);
    w.identifierKey("is_enable");
    w.boolean(a.is_enable);
    w.identifierKey("repeat");
    w.string(a.repeat);
    w.identifierKey("voice");
    w.integer(a.voice);
    w.identifierKey("is_sneeze");
    w.boolean(a.is_sneeze);
    w.endObject();
}

void writeSchedule(JsonWriter &w, const TSchedule &s)
{
    w.beginObject();
    w.identifierKey("event_id");
    w.integer(s.event_id);
    w.identifierKey("event_name");
    w.string(s.event_name);
    w.identifierKey("memo");
    w.string(s.memo);
    w.identifierKey("start_time");
    w.string(s.start_time);
    w.identifierKey("end_time");
    w.string(s.end_time);
    w.identifierKey("isAllDay");
    w.boolean(s.isAllDay);
    w.identifierKey("isRemind");
    w.boolean(s.isRemind);
    w.identifierKey("isHeader");
    w.boolean(s.isHeader);
    w.identifierKey("remind_Time");
    w.string(s.remind_Time);
    w.identifierKey("event_seal");
    w.string(s.event_seal);
    w.endObject();
}

void writeSeal(JsonWriter &w, const TDateData &d)
{
    w.beginObject();
    // events goes out as an empty list and seal as an empty text whatever d holds, and read looks
    // at neither.
    w.identifierKey("events");
    w.beginArray();
    w.endArray();
    w.identifierKey("seal");
    w.string(QString());
    w.identifierKey("schedule_id");
    w.integer(d.schedule_id);
    w.identifierKey("date_string");
    w.string(d.date_string);
    w.endObject();
}

// Reads the members of one object, remembering the first one that is missing or wrong.
class Members
{
public:
    // The object is kept by reference, so it has to outlive this reader. why may be null, and then
    // only ok() tells of a failure.
    Members(const QJsonObject &object, QString where, QString *why)
        : m_o(object), m_where(std::move(where)), m_why(why)
    {
    }
    bool ok() const { return m_ok; }

    // Null, a number or a missing member fails here, while an empty text passes. After a failure
    // the caller gets an empty text and can read on, so it must check ok() before using the
    // values.
    QString text(const char *name)
    {
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (!v.isString())
            return fail(name, "is not text"), QString();
        QString value = v.toString();
        if (value.size() > kMaxTextLength)
            return fail(name, "is too long"), QString();
        return value;
    }
    bool flag(const char *name)
    {
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (!v.isBool())
            return fail(name, "is not true or false"), false;
        return v.toBool();
    }
    // A missing member gives an undefined value, which isDouble() refuses. 3.0 is taken as 3, 3.5
    // fails against its floor, and 2147483648 fails against the default high. The range is checked
    // before the cast because converting a double outside the range of int is undefined behaviour.
    int integer(const char *name, int low = std::numeric_limits<int>::min(),
                int high = std::numeric_limits<int>::max())
    {
        const QJsonValue v = m_o.value(QLatin1String(name));
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < low || d > high)
            return fail(name, "is not a whole number in range"), 0;
        return int(d);
    }
    QJsonArray array(const char *name, qsizetype max)
    {
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (!v.isArray())
            return fail(name, "is not a list"), QJsonArray();
        QJsonArray list = v.toArray();
        if (list.size() > max)
            return fail(name, "has too many entries"), QJsonArray();
        return list;
    }
    // Only the first failure writes its reason, so later ones met while reading on cannot cover
    // it. A bad voice in the third alarm reads "alarms[2].voice is not a whole number in range".
    void fail(const char *name, const char *what)
    {
        if (m_ok && m_why)
            *m_why =
                m_where + QLatin1Char('.') + QLatin1String(name) + QLatin1Char(' ') + QLatin1String(what);
        m_ok = false;
    }

private:
    const QJsonObject &m_o;
    QString m_where;
    QString *m_why;
    bool m_ok = true;
};

// The result goes unused in read, where the comma operator lets one return statement store the
// reason and yield nullopt.
bool setWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

// The order of these calls is the order of the members in the text, so moving a block changes the
// document.
QByteArray write(const BackupData &data)
{
    JsonWriter w;
    w.beginObject();
    w.identifierKey("user_name");
    w.string(data.user_name);
    w.identifierKey("user_birthday");
    w.string(data.user_birthday);
    w.identifierKey("user_rests");
    w.beginArray();
    for (int rest : data.user_rests)
        w.integer(rest);
    w.endArray();
    w.identifierKey("alarms");
    w.beginArray();
    for (const TAlarm &alarm : data.alarms)
        writeAlarm(w, alarm);
    w.endArray();
    w.identifierKey("schedules");
    w.beginArray();
    for (const TSchedule &schedule : data.schedules)
        writeSchedule(w, schedule);
    w.endArray();
    w.identifierKey("seals");
    w.beginArray();
    for (const TDateData &seal : data.seals)
        writeSeal(w, seal);
    w.endArray();
    w.endObject();
    return w.data();
}

std::optional<QString> sizeText(const QString &bytes)
{
    bool ok = false;
    const qlonglong size = bytes.toLongLong(&ok);
    // Eighteen characters at most keep the value below 10^18, so adding 50 further down cannot
    // overflow. An empty or a negative text ends here too.
    if (!ok || size < 0 || bytes.size() > 18)
        return std::nullopt;
    // Tenths of a kilobyte, halves up.
    const qlonglong tenths = (size + 50) / 100;
    // A kilobyte is 1000 bytes here. 1250 gives (1250 + 50) / 100 = 13 tenths, shown as 1.3; 1960
    // gives 20 tenths, shown as 2 without a decimal.
    const QString number = tenths % 10 == 0 ? QString::number(tenths / 10)
                                            : QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    return QStringLiteral("容量計算：") + number + QStringLiteral("KB");
}

std::optional<std::pair<int, int>> birthday(const QString &text)
{
    // Compiled once, on the first call. Each number may have one or two digits, so 04月01日 passes
    // as well as 4月1日.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})月(\\d{1,2})日$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int month = m.captured(1).toInt();
    const int day = m.captured(2).toInt();
    // 2月29日 is a date of a leap year.
    if (!QDate(2024, month, day).isValid())
        return std::nullopt;
    return std::pair{month, day};
}

std::optional<BackupData> read(const QByteArray &json, QString *why)
{
    if (json.size() > kMaxBytes)
        return setWhy(why, QStringLiteral("the document is too large")), std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject())
        return setWhy(why, QStringLiteral("not a JSON object: ") + error.errorString()), std::nullopt;
    const QJsonObject root = doc.object();
    Members top(root, QStringLiteral("backup"), why);
    BackupData data;
    data.user_name = top.text("user_name");
    data.user_birthday = top.text("user_birthday");
    // An empty birthday is allowed, and nothing is judged here once an earlier member has failed.
    if (top.ok() && !data.user_birthday.isEmpty() && !birthday(data.user_birthday))
        top.fail("user_birthday", "is not a day of the year");
    const QJsonArray rests = top.array("user_rests", 7);
    const QJsonArray alarms = top.array("alarms", 4);
    const QJsonArray schedules = top.array("schedules", kMaxSchedules);
    const QJsonArray seals = top.array("seals", kMaxSeals);
    if (!top.ok())
        return std::nullopt;
    // Eight entries have already failed as too many; this catches a shorter list, which the upper
    // bound lets through.
    if (rests.size() != 7)
        return setWhy(why, QStringLiteral("backup.user_rests must hold 7 days")), std::nullopt;
    for (qsizetype i = 0; i < 7; ++i) {
        const QJsonValue v = rests.at(i);
        // Compared as a double because toInt() gives 0 for 0.5 and would let it through.
        if (!v.isDouble() || (v.toDouble() != 0 && v.toDouble() != 1))
            return setWhy(why, QStringLiteral("backup.user_rests holds a value other than 0 or 1")),
                   std::nullopt;
        data.user_rests[size_t(i)] = v.toInt();
    }
    if (alarms.size() != 4)
        return setWhy(why, QStringLiteral("backup.alarms must hold the four alarms")), std::nullopt;
    // The index goes into the reason, so a bad third schedule is reported as "backup.schedules[2]
    // is not an object".
    const auto objectAt = [why](const QJsonArray &list, qsizetype i,
                                const char *what) -> std::optional<QJsonObject> {
        if (!list.at(i).isObject()) {
            setWhy(why, QStringLiteral("backup.%1[%2] is not an object").arg(QLatin1String(what)).arg(i));
            return std::nullopt;
        }
        return list.at(i).toObject();
    };
    for (qsizetype i = 0; i < alarms.size(); ++i) {
        const std::optional<QJsonObject> o = objectAt(alarms, i, "alarms");
        if (!o)
            return std::nullopt;
        Members m(*o, QStringLiteral("alarms[%1]").arg(i), why);
        TAlarm a;
        a.alarm_id = m.integer("alarm_id", 0);
        a.alarm_time = m.text("alarm_time");
        a.is_enable = m.flag("is_enable");
        a.repeat = m.text("repeat");
        // The highest voice allowed is the last index of TAlarm::voiceNames, so the bound moves
        // with the size of that array.
        a.voice = m.integer("voice", 0, int(std::tuple_size_v<decltype(TAlarm::voiceNames)>) - 1);
        a.is_sneeze = m.flag("is_sneeze");
        if (!m.ok())
            return std::nullopt;
        data.alarms.append(a);
    }
    for (qsizetype i = 0; i < schedules.size(); ++i) {
        const std::optional<QJsonObject> o = objectAt(schedules, i, "schedules");
        if (!o)
            return std::nullopt;
        Members m(*o, QStringLiteral("schedules[%1]").arg(i), why);
        TSchedule s;
        s.event_id = m.integer("event_id");
        s.event_name = m.text("event_name");
        s.memo = m.text("memo");
        s.start_time = m.text("start_time");
        s.end_time = m.text("end_time");
        s.isAllDay = m.flag("isAllDay");
        s.isRemind = m.flag("isRemind");
        s.isHeader = m.flag("isHeader");
        s.remind_Time = m.text("remind_Time");
        s.event_seal = m.text("event_seal");
        if (!m.ok())
            return std::nullopt;
        data.schedules.append(s);
    }
    for (qsizetype i = 0; i < seals.size(); ++i) {
        const std::optional<QJsonObject> o = objectAt(seals, i, "seals");
        if (!o)
            return std::nullopt;
        Members m(*o, QStringLiteral("seals[%1]").arg(i), why);
        TDateData d;
        // Not compared with the schedules read above, so a seal may carry an id that none of them
        // has.
        d.schedule_id = m.integer("schedule_id");
        d.date_string = m.text("date_string");
        if (!m.ok())
            return std::nullopt;
        data.seals.append(d);
    }
    return data;
}

} // namespace BackupDocument
