#pragma once

#include "platform/ManualClock.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/sqlite/SqliteDatabase.h"
#include "store/sqlite/SqliteStatement.h"

#include <memory>
#include <QDir>
#include <QTemporaryDir>

// A store on a fresh file in its own folder, with a clock the test moves and its own
// preferences. The planner tables are made as the chat session makes them at start.
struct StoreFixture
{
    explicit StoreFixture(const QDateTime &now = QDateTime(QDate(2024, 6, 1), QTime(12, 0)))
        : clock(now), preferences(dir.filePath(QStringLiteral("prefs.json")))
    {
        reopen();
        db->CreateSchedulesTable();
        db->CreateDateDataTable();
        db->CreateAlarmsTable();
        db->CreateMemoTable();
    }

    // Closes the file and opens it again, as a new start of the app does.
    void reopen()
    {
        db.reset();
        db = std::make_unique<DatabaseHelper>(path(), clock, preferences);
    }

    // Rows in a table, counted on a connection of its own.
    int count(const char *table) const
    {
        SqliteDatabase raw;
        if (!raw.open(path()))
            return -1;
        SqliteStatement statement(raw.handle(), QByteArray("select count(*) from ") + table);
        return statement.step() == SqliteStatement::Step::Row ? std::get<int>(statement.value(0)) : -1;
    }

    QString path() const { return dir.filePath(DatabaseHelper::kFileName); }

    QTemporaryDir dir;
    ManualClock clock;
    Preferences preferences;
    std::unique_ptr<DatabaseHelper> db;
};
