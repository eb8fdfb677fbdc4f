/*
 * Builds a backup document from the database rows and the preferences, hands it to the drive, and
 * writes a document back into both. Backup runs through getBackupData, which yields a whole
 * document or nothing. Restore runs writeRows and the preference changes inside one database
 * transaction and puts the old preferences back if that fails. RestoredBirthday works apart from
 * the class: it finds when a birthday next falls due, stores that moment and schedules or cancels
 * the notification.
 */
#include "screens/backup/BackupDataManager.h"

#include "net/chat/SocketIOManager.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/devices/BackupDrive.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"

#include <QHash>

#include <algorithm>

// own is filled only when there is no chat store to use. It then owns what the returned reference
// points to, so the caller has to keep it as long as the reference is used.
DatabaseHelper &BackupDataManager::openStore(std::unique_ptr<DatabaseHelper> &own)
{
    if (SocketIOManager::HasInstance() && SocketIOManager::Instance()->DatabaseHelper)
        return *SocketIOManager::Instance()->DatabaseHelper;
    own = std::make_unique<DatabaseHelper>();
    return *own;
}

std::optional<BackupData> BackupDataManager::getBackupData()
{
    BackupData data;
    data.user_name = m_preferences.getString(PrefKeys::UserName, QStringLiteral(""));
    data.user_birthday = m_preferences.getString(PrefKeys::UserBirthday, QStringLiteral(""));
    // user_rests has seven slots, so PrefKeys::RestDays may name no more than seven keys.
    for (size_t day = 0; day < PrefKeys::RestDays.size(); ++day)
        data.user_rests[day] = m_preferences.getInt(PrefKeys::RestDays[day], 0);

    const ResultTable alarms = m_db.getAlarms();
    const ResultTable schedules = m_db.getAllSchedules();
    const ResultTable seals = m_db.getAllSeals();
    if (!alarms.ok() || !schedules.ok() || !seals.ok()) {
        qCWarning(lumoraLog, "backup: the stored rows could not be read");
        return std::nullopt;
    }
    if (alarms.isEmpty()) {
        // BackupDocument::read demands exactly four alarms, so an empty table goes out as four
        // default ones.
        for (int i = 0; i < 4; ++i) {
            TAlarm empty;
            empty.alarm_time = QStringLiteral("");
            data.alarms.append(empty);
        }
    } else if (alarms.size() < 4) {
        qCWarning(lumoraLog, "backup: %d alarm rows where there are four", int(alarms.size()));
        return std::nullopt;
    } else {
        DebugLog::Show(QStringLiteral("backup Alarm ") + QString::number(alarms.size()));
        // reversed() is relied on to put the lowest ids first. With ids 9, 4, 3, 2, 1 in the
        // result, alarms 1 to 4 go into the document and 9 is left out.
        const ResultTable ascending = alarms.reversed();
        for (int i = 0; i < 4; ++i)
            data.alarms.append(readAlarm(ascending.at(i)));
    }
    DebugLog::Show(QStringLiteral("backup schedule ") + QString::number(schedules.size()));
    for (const ResultRow &row : schedules.reversed())
        data.schedules.append(readSchedule(row));
    DebugLog::Show(QStringLiteral("backup seals ") + QString::number(seals.size()));
    for (const ResultRow &row : seals.reversed()) {
        TDateData seal;
        seal.date_string = row.text("date");
        seal.schedule_id = row.integer("schedule_id");
        data.seals.append(seal);
    }
    return data;
}

bool BackupDataManager::backup(BackupDrive &drive)
{
    const std::optional<BackupData> data = getBackupData();
    if (!data)
        return false;
    const QByteArray document = BackupDocument::write(*data);
    DebugLog::Show(QStringLiteral("*** ") + QString::fromUtf8(document));
    drive.backup(document);
    // True means the document was handed over, not that it was stored; the drive reports that
    // through its signals.
    return true;
}

bool BackupDataManager::writeRows(const BackupData &data)
{
    if (!m_db.CreateAlarmsTable() || !m_db.CreateSchedulesTable() || !m_db.CreateDateDataTable())
        return false;

    // The alarm screens read the four lowest ids: the document's alarms go there, in order.
    const ResultTable rows = m_db.getAlarms();
    if (!rows.ok())
        return false;
    const ResultTable ascending = rows.reversed();
    QList<TAlarm> alarms = data.alarms;
    // Equal ids keep the document's order. Document ids 5, 6, 7, 8 land on stored rows 1, 2, 3, 4;
    // with only two rows stored, the last two alarms are inserted instead.
    std::stable_sort(alarms.begin(), alarms.end(),
                     [](const TAlarm &a, const TAlarm &b) { return a.alarm_id < b.alarm_id; });
    for (qsizetype i = 0; i < alarms.size(); ++i) {
        TAlarm alarm = alarms.at(i);
        if (i < ascending.size()) {
            alarm.alarm_id = ascending.at(i).integer("alarm_id");
            if (!m_db.UpdateAlarm(alarm))
                return false;
        } else if (!m_db.InsertAlarm(alarm)) {
            return false;
        }
    }

    // A schedule gets a new id here; its seals follow it there.
    QHash<int, int> newIds;
    for (const TSchedule &schedule : data.schedules) {
        if (!m_db.InsertSchedule(schedule))
            return false;
        // Asked for straight after the insert, before the next schedule becomes the last one.
        const std::optional<int> id = m_db.getLastSchedule();
        if (!id)
            return false;
        newIds.insert(schedule.event_id, *id);
    }
    for (TDateData seal : data.seals) {
        // If schedule 12 was stored as 57, its seals go in with 57. A seal that matches no
        // schedule in the document keeps its number, and when two schedules share an id the later
        // one gets the seals.
        seal.schedule_id = newIds.value(seal.schedule_id, seal.schedule_id);
        if (!m_db.InsertDateData(seal))
            return false;
    }
    return true;
}

bool BackupDataManager::restore(const BackupData &data)
{
    // The preferences as they were, to be put back when the rows cannot be written.
    struct Kept
    {
        QString key;
        // Tells an absent key from one holding "" or 0, so that putBack removes it instead of
        // leaving a value behind.
        bool present;
        QVariant value;
    };
    QList<Kept> kept;
    const auto keep = [&](const QString &key, bool isInt) {
        kept.append({key, m_preferences.hasKey(key),
                     isInt ? QVariant(m_preferences.getInt(key)) : QVariant(m_preferences.getString(key))});
    };
    keep(PrefKeys::UserName, false);
    keep(PrefKeys::UserBirthday, false);
    for (const QString &key : PrefKeys::RestDays)
        keep(key, true);

    const auto putBack = [&] {
        for (const Kept &k : kept) {
            if (!k.present)
                m_preferences.remove(k.key);
            else if (k.value.typeId() == QMetaType::Int)
                m_preferences.setInt(k.key, k.value.toInt());
            else
                m_preferences.setString(k.key, k.value.toString());
        }
        m_preferences.save();
    };

    // The rows commit only once the preferences are on the disk, so either both change or neither.
    const bool ok = m_db.Transaction([&] {
        if (!writeRows(data))
            return false;
        m_preferences.setString(PrefKeys::UserName, data.user_name);
        m_preferences.setString(PrefKeys::UserBirthday, data.user_birthday);
        for (size_t day = 0; day < PrefKeys::RestDays.size(); ++day)
            m_preferences.setInt(PrefKeys::RestDays[day], data.user_rests[day]);
        return m_preferences.save();
    });
    if (!ok) {
        qCWarning(lumoraLog, "restore: the backup could not be written; the store is as it was");
        // The preferences may already be changed in memory when the transaction fails, so they are
        // put back even when save() is the step that failed.
        putBack();
    }
    return ok;
}

namespace RestoredBirthday {

namespace {

bool isLeap(int year)
{
    return year % 4 == 0;
}

int leapFrom(int year)
{
    while (!isLeap(year))
        ++year;
    return year;
}

} // namespace

QDateTime dueTime(const QString &birthday, const QDateTime &now)
{
    const std::optional<std::pair<int, int>> day = BackupDocument::birthday(birthday);
    if (!day)
        return {};
    const auto [month, dayOfMonth] = *day;
    const bool leapDay = month == 2 && dayOfMonth == 29;
    // 29 February cannot be built as a QDate in a common year, so its year is moved first, for
    // example from 2025 to 2028.
    const int year = leapDay ? leapFrom(now.date().year()) : now.date().year();
    const QDate date(year, month, dayOfMonth);
    if (date == now.date())
        return now.addSecs(30 * 60);
    // The leap day needs year + 1: seen in March 2028, leapFrom(2028) would return 2028 again,
    // while leapFrom(2029) gives 2032.
    if (date < now.date())
        return QDateTime(leapDay ? QDate(leapFrom(year + 1), 2, 29) : date.addYears(1), QTime(0, 0));
    return QDateTime(date, QTime(0, 0));
}

void plan(const QString &birthday, const QDateTime &now, Preferences &preferences,
          LocalNotifications &notifications)
{
    // Cleared first, so a text that is not a birthday leaves no moment from an earlier plan
    // behind.
    preferences.setString(PrefKeys::BirToday, QStringLiteral(""));
    const QDateTime due = dueTime(birthday, now);
    if (!due.isValid())
        return;
    const QString moment = DateText::format(due, DateText::kMoment);
    preferences.setString(PrefKeys::BirToday, moment);
    DebugLog::Show(QStringLiteral("SendNotification birthday ") + moment);
    // Absent means on, as everywhere else the switch is read.
    if (preferences.getInt(PrefKeys::NotifSetting, 1) != 1) {
        notifications.cancel(kNotificationId);
        return;
    }
    NotificationContent content;
    content.title = QStringLiteral("ピルナからメッセ―ジがきてるよ♪");
    content.text = QStringLiteral("");
    content.accent = QColor(255, 68, 68, 255);
    content.sound = true;
    content.vibration = true;
    content.lights = true;
    content.channel = QStringLiteral("default");
    // The delay is in milliseconds: the 30 minutes on the day itself make 1800 * 1000 = 1800000.
    // secsTo() returns 64 bits, which a wait of months or years needs.
    notifications.scheduleOnce(kNotificationId, now.secsTo(due) * 1000, content);
}

} // namespace RestoredBirthday
