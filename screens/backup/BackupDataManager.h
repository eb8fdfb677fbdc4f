#pragma once

#include "screens/backup/BackupData.h"

#include <QDateTime>

#include <memory>
#include <optional>

class BackupDrive;
class DatabaseHelper;
class LocalNotifications;
class Preferences;

// The backup document made from the stored rows and preferences, and written back into them.
class BackupDataManager
{
public:
    BackupDataManager(DatabaseHelper &db, Preferences &preferences) : m_db(db), m_preferences(preferences) {}

    // The document of what is stored; nullopt when the rows cannot be read or the alarm table
    // holds one to three rows (the four alarms or none are the only sound states).
    std::optional<BackupData> getBackupData();

    // Hands the document of what is stored to the drive; false, with nothing handed, when the
    // store cannot make a whole one.
    bool backup(BackupDrive &drive);

    // The chat link's store when it runs; otherwise one opened into own on the same file (the
    // title comes before the chat link).
    static DatabaseHelper &openStore(std::unique_ptr<DatabaseHelper> &own);

    // Writes the document over the store as one change: the four alarms take the document's
    // values, the schedules and seals are added (each seal follows its schedule to the id it
    // gets here), and the profile and rest days are set. False, with nothing changed, when any
    // part of it fails.
    bool restore(const BackupData &data);

    DatabaseHelper &database() const { return m_db; }

private:
    bool writeRows(const BackupData &data);

    DatabaseHelper &m_db;
    Preferences &m_preferences;
};

// The birthday notification a restore plans (id 8).
namespace RestoredBirthday {

inline constexpr int kNotificationId = 8;

// When the notification falls for a birthday "M月D日" seen at now: that day this year at 00:00
// (2月29日 in the first leap year from now on); now + 30 minutes on the day itself; a day that
// has passed moves on a year (to the next leap year for 2月29日). Invalid for a text that is
// not a birthday.
QDateTime dueTime(const QString &birthday, const QDateTime &now);

// Stores the moment under "BIR_TODAY" and schedules the notification, or cancels it while the
// notifications are switched off.
void plan(const QString &birthday, const QDateTime &now, Preferences &preferences,
          LocalNotifications &notifications);

} // namespace RestoredBirthday
