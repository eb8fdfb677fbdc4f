// The backup document as other installations read it, what a restore refuses, the sizes and the
// birthday moment the screens show and plan, the desktop drive's folder, and a backup made in
// one data folder restored into a fresh one.
#include "platform/devices/DesktopBackupDrive.h"
#include "platform/Preferences.h"
#include "screens/backup/BackupData.h"
#include "screens/backup/BackupDataManager.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "tests/support/TestEngine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

namespace {

// Fields not passed here keep TAlarm's defaults. The same builder makes entries for a document and
// rows for UpdateAlarm, where the id has to be that of a row already in the table. The two flags
// may be given as expressions: i % 2 turns into true for 1 and 3.
TAlarm alarm(int id, const QString &time, bool on, const QString &repeat, int voice, bool snooze)
{
    TAlarm a;
    a.alarm_id = id;
    a.alarm_time = time;
    a.is_enable = on;
    a.repeat = repeat;
    a.voice = voice;
    a.is_sneeze = snooze;
    return a;
}

// The event_id is left at its default: sample() sets one by hand, while rows given to
// InsertSchedule are later addressed as 1, 2, 3 in the order of insertion.
TSchedule schedule(const QString &name, const QString &start, const QString &seal)
{
    TSchedule s;
    s.event_name = name;
    // Both kinds of quote are here on purpose of the checks: a double quote has to be escaped in
    // JSON and a single quote would end an SQL literal. The round trip into a fresh store compares
    // this text at its end.
    s.memo = QStringLiteral("持ち物 \"傘\" と 'お弁当'");
    s.start_time = start;
    s.end_time = QStringLiteral("");
    s.isRemind = true;
    s.remind_Time = QStringLiteral("10分前");
    s.event_seal = seal;
    return s;
}

// The refusal rows below edit the written form of these values by text: the name, the birthday,
// the seven rest days, voice 1, alarm ids 1 and 4. After a change here those search texts must
// follow, since a replacement that finds nothing leaves a good document and its row then fails.
BackupData sample()
{
    BackupData d;
    d.user_name = QStringLiteral("はな");
    d.user_birthday = QStringLiteral("4月1日");
    d.user_rests = {1, 0, 0, 0, 0, 0, 1};
    // The four alarms differ so that swapped entries show up: alarms 1 and 3 are on, alarm 2 alone
    // snoozes, and the voice equals the id. The times run from 2026-04-01 7:30 to 2026-04-04 7:30,
    // with a one-digit hour.
    for (int i = 1; i <= 4; ++i)
        d.alarms.append(
            alarm(i, QStringLiteral("2026-04-0%1 7:30").arg(i), i % 2, QStringLiteral("月 火 "), i, i == 2));
    TSchedule s =
        schedule(QStringLiteral("歯医者"), QStringLiteral("2026-04-03 10:00"), QStringLiteral("hospital"));
    // The seal added below points to its schedule by this number, so both have to change together.
    s.event_id = 7;
    d.schedules.append(s);
    TDateData seal;
    seal.schedule_id = 7;
    seal.date_string = QStringLiteral("2026-04-03");
    d.seals.append(seal);
    return d;
}

// Scans the bytes once, tracking nesting depth and whether the position is inside a string, and
// gives the keys of the outermost object alone: {"a":{"b":1},"c":2} yields a and c. It expects
// compact text, where the colon directly follows the key's closing quote.
QStringList keysInOrder(const QByteArray &object)
{
    // QJsonObject sorts its keys: read them off the text instead.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    // First byte after the opening quote. In {"ab":1} it becomes 2 and the closing quote is at 4,
    // so the key is the 4 - 2 = 2 bytes from there.
    qsizetype start = 0;
    for (qsizetype i = 0; i < object.size(); ++i) {
        const char c = object.at(i);
        if (inString) {
            // Steps over the escaped character as well. Without this the \" inside a schedule's
            // memo would end the string early, and the braces and quotes after it would be
            // misread.
            if (c == '\\')
                ++i;
            else if (c == '"') {
                inString = false;
                // A string value is followed by a comma or a closing bracket, so the colon is what
                // tells a key from a value. The size test keeps at() inside the text when a quote
                // is its last byte.
                if (depth == 1 && i + 1 < object.size() && object.at(i + 1) == ':')
                    keys.append(QString::fromUtf8(object.mid(start, i - start)));
            }
        } else if (c == '"') {
            inString = true;
            start = i + 1;
        } else if (c == '{' || c == '[') {
            // Arrays count as a level too, so an object inside a top-level list sits at depth 3
            // and its keys are left out.
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return keys;
}

// A data folder's store: its database and preferences, on the engine's clock.
struct Store
{
    // Opens both files of one folder and creates the three tables, so that a test can use the rows
    // straight away. The alarm table starts without rows until insertFirstAlarms is called; some
    // tests depend on that empty or partly filled state.
    Store(const QString &folder, const Clock &clock)
        : prefs(QDir(folder).filePath(QStringLiteral("prefs.json"))),
          db(QDir(folder).filePath(DatabaseHelper::kFileName), clock, prefs)
    {
        db.CreateSchedulesTable();
        db.CreateDateDataTable();
        db.CreateAlarmsTable();
    }
    // What the first start inserts before any screen opens.
    void insertFirstAlarms()
    {
        for (int i = 0; i < 4; ++i)
            db.InsertAlarm(TAlarm{});
    }
    QList<TAlarm> alarms()
    {
        // Takes the last four rows getAlarms gives, the last one first: of rows r1 to r8 the list
        // is r8, r7, r6, r5. With fewer than four rows mid() returns what there is.
        QList<TAlarm> list;
        for (const ResultRow &row : db.getAlarms().reversed())
            list.append(readAlarm(row));
        return list.mid(0, 4);
    }
    // Must stay declared before db: members are built in declaration order, and the database
    // helper is handed this object in its constructor.
    Preferences prefs;
    DatabaseHelper db;
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table whose rows the
// slot of the same name then runs through, one at a time. Tests that need a store or a drive build
// their own folder and engine, so none relies on an earlier one.
class BackupDataTest : public QObject
{
    Q_OBJECT

private slots:
    void documentReadsBackWithMembersInOrder()
    {
        const BackupData data = sample();
        const QByteArray json = BackupDocument::write(data);
        QCOMPARE(BackupDocument::read(json), data);

        QCOMPARE(keysInOrder(json),
                 (QStringList{"user_name", "user_birthday", "user_rests", "alarms", "schedules", "seals"}));
        const QJsonObject doc = QJsonDocument::fromJson(json).object();
        // Serialising through QJsonDocument sorts the keys, so a comparison of this text checks
        // the members and values but not the written order.
        const auto objectText = [](const QJsonValue &v) {
            return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
        };
        // The writer's own order, not the sorted one: read it from the written text.
        const qsizetype alarmAt = json.indexOf("\"alarm_id\"");
        // Cuts the first alarm object out of the text. alarm_id is its first member, so the brace
        // stands one byte before alarmAt. For {"alarm_id":1} alarmAt is 1 and the closing brace is
        // at 13, giving 13 - 1 + 2 = 14 bytes, both braces included.
        QCOMPARE(keysInOrder(json.mid(alarmAt - 1, json.indexOf('}', alarmAt) - alarmAt + 2)),
                 (QStringList{"alarm_id", "alarm_time", "is_enable", "repeat", "voice", "is_sneeze"}));
        const qsizetype scheduleAt = json.indexOf("\"event_id\"");
        // The same cut works here because the sample schedule has no nested object and no closing
        // brace in its texts; a brace in the memo would end the slice too soon.
        QCOMPARE(keysInOrder(json.mid(scheduleAt - 1, json.indexOf('}', scheduleAt) - scheduleAt + 2)),
                 (QStringList{"event_id", "event_name", "memo", "start_time", "end_time", "isAllDay",
                              "isRemind", "isHeader", "remind_Time", "event_seal"}));
        // The sample sets neither events nor seal, yet both are written, as an empty list and an
        // empty text.
        QCOMPARE(objectText(doc.value("seals").toArray().first()),
                 QByteArray(R"({"date_string":"2026-04-03","events":[],"schedule_id":7,"seal":""})"));
        // Alphabetical order would put date_string first, so this shows that the seal's members
        // are written in an order of their own.
        QVERIFY(json.indexOf("\"events\"") < json.indexOf("\"date_string\""));
    }

    void brokenDocumentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        const QByteArray good = BackupDocument::write(sample());
        // Changes every occurrence in a copy of the good document. The search for voice 1 hits one
        // alarm, as the voices are 1 to 4, while the one for is_enable true hits alarms 1 and 3. A
        // search text that is absent changes nothing, and the row would then fail because the
        // document is accepted.
        const auto with = [&good](const char *from, const char *to) {
            QByteArray changed = good;
            changed.replace(from, to);
            return changed;
        };
        QTest::newRow("not JSON") << QByteArray("{\"user_name\":");
        QTest::newRow("an array") << QByteArray("[]");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("name missing") << with("\"user_name\"", "\"nickname\"");
        QTest::newRow("name a number") << with("\"user_name\":\"はな\"", "\"user_name\":3");
        QTest::newRow("six rest days") << with("[1,0,0,0,0,0,1]", "[1,0,0,0,0,0]");
        QTest::newRow("rest day 2") << with("[1,0,0,0,0,0,1]", "[2,0,0,0,0,0,1]");
        // February has no 30th day in any year, so this is refused even though it has the form of
        // a birthday.
        QTest::newRow("birthday not a day") << with("4月1日", "2月30日");
        QTest::newRow("voice out of range") << with("\"voice\":1", "\"voice\":99");
        QTest::newRow("alarm id a fraction") << with("\"alarm_id\":1", "\"alarm_id\":1.5");
        QTest::newRow("flag as number") << with("\"is_enable\":true", "\"is_enable\":1");
        // Spoils the last of the four alarms, so the reader has to check the whole list and not
        // just its first entry.
        QTest::newRow("alarm without id") << with(R"({"alarm_id":4,)", R"({"gone":4,)");
        // Puts a bare number in front of a valid schedule, so one wrong element is enough to
        // refuse the document.
        QTest::newRow("schedule not an object") << with(R"("schedules":[{)", R"("schedules":[3,{)");
        QTest::newRow("seal without day") << with("\"date_string\"", "\"date\"");
        QTest::newRow("too large") << QByteArray(BackupDocument::kMaxBytes + 1, ' ');
        QByteArray longName = good;
        // One past the limit. The letter is ASCII, so the number of bytes and the number of
        // characters are the same.
        longName.replace("はな", QByteArray(BackupDocument::kMaxTextLength + 1, 'a'));
        QTest::newRow("name too long") << longName;
        QByteArray many = good;
        QByteArray entries;
        // Runs up to and including the limit, which makes kMaxSeals + 1 entries, each of them well
        // formed: the count is what is wrong.
        for (qsizetype i = 0; i <= BackupDocument::kMaxSeals; ++i)
            entries += R"({"schedule_id":1,"date_string":"2026-04-03"},)";
        // Drops the comma after the last entry, as JSON allows none before the closing bracket and
        // the row would otherwise fail to parse instead of testing the count.
        entries.chop(1);
        // Replaces everything from the seals key to the end of the text. This relies on seals
        // being the last member, so that the added ]} closes the list and the document.
        many.replace(many.mid(many.indexOf("\"seals\":[")), "\"seals\":[" + entries + "]}");
        QTest::newRow("too many seals") << many;
    }
    void brokenDocumentsAreRefused()
    {
        QFETCH(QByteArray, json);
        QString why;
        // A refusal has two parts: no value comes back, and the text passed by pointer receives a
        // reason. The wording of the reason is left open.
        QCOMPARE(BackupDocument::read(json, &why), std::nullopt);
        QVERIFY(!why.isEmpty());
    }

    void sizesShowInKilobytes_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("shown");
        // 345 bytes are 0.345 KB and show as 0.3, while the 360 of the next row are 0.36 and show
        // as 0.4: the one decimal is rounded, not cut off.
        QTest::newRow("345") << "345"
                             << "容量計算：0.3KB";
        QTest::newRow("360") << "360"
                             << "容量計算：0.4KB";
        // A whole number of kilobytes shows without a decimal: 2KB, not 2.0KB.
        QTest::newRow("2000") << "2000"
                              << "容量計算：2KB";
        // This row fixes the divisor at 1000: 12345 / 1000 rounds to 12.3, whereas 12345 / 1024
        // would round to 12.1. The rows above come out the same with either divisor.
        QTest::newRow("12345") << "12345"
                               << "容量計算：12.3KB";
        QTest::newRow("0") << "0"
                           << "容量計算：0KB";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not a number") << "12kb"
                                      << "";
        QTest::newRow("negative") << "-5"
                                  << "";
    }
    void sizesShowInKilobytes()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, shown);
        // Folds a missing value and an empty text into one, so the rows for empty, non-numeric and
        // negative input all expect an empty string.
        QCOMPARE(BackupDocument::sizeText(bytes).value_or(QString()), shown);
    }

    void birthdayMoment_data()
    {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("due");
        const QDateTime now(QDate(2027, 4, 1), QTime(9, 15, 20));
        // On the day itself the moment is 1800 seconds after now, here 09:45:20, with the seconds
        // kept. The other days get midnight at the start of the birthday.
        QTest::newRow("today") << "4月1日" << now << now.addSecs(1800);
        // A birthday already past this year moves to the next one, from 2027 to 2028.
        QTest::newRow("yesterday") << "3月31日" << now << QDateTime(QDate(2028, 3, 31), QTime(0, 0));
        QTest::newRow("tomorrow") << "4月2日" << now << QDateTime(QDate(2027, 4, 2), QTime(0, 0));
        // 2027 has no 29 February, so the search goes on to the next year that has one instead of
        // settling for the 28th or 1 March.
        QTest::newRow("leap day ahead") << "2月29日" << now << QDateTime(QDate(2028, 2, 29), QTime(0, 0));
        // From the day after the leap day the next is four years away; 2029 to 2031 are skipped.
        QTest::newRow("leap day passed") << "2月29日" << QDateTime(QDate(2028, 3, 1), QTime(8, 0))
                                         << QDateTime(QDate(2032, 2, 29), QTime(0, 0));
        // A text that is no birthday gives an invalid QDateTime.
        QTest::newRow("not a birthday") << "いつか" << now << QDateTime();
    }
    void birthdayMoment()
    {
        QFETCH(QString, birthday);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, due);
        QCOMPARE(RestoredBirthday::dueTime(birthday, now), due);
    }

    void birthdayNotificationFollowsTheSwitch_data()
    {
        QTest::addColumn<int>("notifSetting"); // -1: never set
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("on") << 1 << true;
        QTest::newRow("never set") << -1 << true;
        QTest::newRow("off") << 0 << false;
    }
    void birthdayNotificationFollowsTheSwitch()
    {
        QFETCH(int, notifSetting);
        QFETCH(bool, scheduled);
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        Preferences &prefs = t.engine().preferences();
        // For -1 the key stays absent, which the rows expect to count as switched on; writing -1
        // would test something else.
        if (notifSetting >= 0)
            prefs.setInt(PrefKeys::NotifSetting, notifSetting);
        FakeLocalNotifications &notes = *t.devices().localNotifications;
        // The clock stands at 09:00 on the birthday itself, so the moment is half an hour later,
        // 09:30.
        RestoredBirthday::plan(QStringLiteral("4月1日"), t.clock().localNow(), prefs, notes);
        // The planned moment is stored whatever the switch says; the switch decides just whether
        // notification 8 is scheduled or cancelled.
        QCOMPARE(prefs.getString(PrefKeys::BirToday), QStringLiteral("2027-04-01 09:30:00"));
        QCOMPARE(notes.pending.contains(8), scheduled);
        QCOMPARE(notes.cancelledIds(), scheduled ? QList<int>{} : QList<int>{8});
        if (scheduled) {
            const FakeLocalNotifications::Call call = notes.callsOf(FakeLocalNotifications::Op::Once).first();
            // The delay is in milliseconds: 30 minutes are 1800 seconds, or 1800000.
            QCOMPARE(call.delayMs, 1800 * 1000);
            QCOMPARE(call.content.title, QStringLiteral("ピルナからメッセ―ジがきてるよ♪"));
            QCOMPARE(call.content.text, QString());
            QCOMPARE(call.content.accent, QColor(255, 68, 68, 255));
            QVERIFY(call.content.sound && call.content.vibration && call.content.lights);
            QCOMPARE(call.content.channel, QStringLiteral("default"));
        }
    }

    void desktopDriveKeepsOneWholeDocument()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        const QString folder = QDir(t.dataFolder()).filePath(QStringLiteral("drive"));
        DesktopBackupDrive drive(folder, QStringLiteral("hana"));
        // The spies are attached before the first call and record for the whole test, so the later
        // checks also cover signals sent by the earlier calls.
        QSignalSpy accounts(&drive, &BackupDrive::accountShown);
        QSignalSpy sizes(&drive, &BackupDrive::storedSize);
        QSignalSpy progress(&drive, &BackupDrive::progress);
        QSignalSpy done(&drive, &BackupDrive::backupDone);
        QSignalSpy documents(&drive, &BackupDrive::restoreDocument);
        QSignalSpy failures(&drive, &BackupDrive::restoreFailed);

        drive.getRestore();
        QVERIFY(sizes.isEmpty()); // it answers later, not before the call returns
        QVERIFY(sizes.wait());
        // With nothing stored the size is an empty text, not 0. Taking the entry out leaves the
        // list to the signals that follow.
        QCOMPARE(sizes.takeFirst().first().toString(), QString());
        drive.restore();
        QVERIFY(failures.wait());

        const QByteArray document = BackupDocument::write(sample());
        drive.backup(document);
        QVERIFY(done.wait());
        // Account, progress and size are read without another wait, so the drive has to have sent
        // them by the time the wait for backupDone returns.
        QCOMPARE(accounts.last().first().toString(), QStringLiteral("hana"));
        QList<int> steps;
        for (const QList<QVariant> &step : progress)
            steps.append(step.first().toInt());
        // An exact match over all the calls so far: it also shows that the size query and the
        // failed restore sent no progress.
        QCOMPARE(steps, (QList<int>{25, 50, 75, 100}));
        QCOMPARE(sizes.last().first().toString(), QString::number(document.size()));
        // One file is left in the folder, with no temporary or second copy beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{DesktopBackupDrive::kFileName});

        drive.restore();
        QVERIFY(documents.wait());
        QCOMPARE(documents.first().first().toByteArray(), document);

        // Too large: refused, and the kept document stays.
        QSignalSpy refused(&drive, &BackupDrive::backupFailed);
        drive.backup(QByteArray(BackupDrive::kMaxDocumentBytes + 1, ' '));
        QVERIFY(refused.wait());
        // Reads the file itself instead of asking the drive, so the check does not depend on the
        // drive's own restore.
        QFile kept(drive.filePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), document);
    }

    void backupRestoresIntoAFreshInstall()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        QTemporaryDir oldPhone, newPhone;
        QByteArray document;
        BackupData made;
        {
            // The old store lives in this block alone and is closed before the fresh one opens.
            // What crosses over is the document; made is kept for comparison.
            Store old(oldPhone.path(), t.clock());
            old.insertFirstAlarms();
            old.prefs.setString(PrefKeys::UserName, QStringLiteral("はな"));
            old.prefs.setString(PrefKeys::UserBirthday, QStringLiteral("12月24日"));
            old.prefs.setInt(PrefKeys::RestDays[0], 1);
            old.prefs.setInt(PrefKeys::RestDays[6], 1);
            for (int i = 1; i <= 4; ++i) {
                TAlarm a = alarm(i, QStringLiteral("2027-04-02 %1:05").arg(5 + i), i != 3,
                                 QStringLiteral("月 水 "), i, i == 4);
                QVERIFY(old.db.UpdateAlarm(a));
            }
            // A schedule deleted before the backup leaves a gap in the ids.
            QVERIFY(old.db.InsertSchedule(
                schedule(QStringLiteral("消した"), QStringLiteral("2027-04-02 09:00"), "")));
            QVERIFY(old.db.InsertSchedule(
                schedule(QStringLiteral("歯医者"), QStringLiteral("2027-04-03 10:00"), "hospital")));
            QVERIFY(old.db.InsertSchedule(
                schedule(QStringLiteral("旅行"), QStringLiteral("2027-04-05 08:00"), "travel")));
            // Schedules 2 and 3 remain, and the seals below point to them. A fresh table need not
            // hand out the same numbers, so the restore has to carry the seals over to the new
            // ids.
            QVERIFY(old.db.DeleteSchedule(1));
            QVERIFY(old.db.UpdateDateData(QDate(2027, 4, 3), 2));
            QVERIFY(old.db.UpdateDateData(QDate(2027, 4, 5), 3));

            BackupDataManager store(old.db, old.prefs);
            const std::optional<BackupData> data = store.getBackupData();
            QVERIFY(data);
            made = *data;
            document = BackupDocument::write(*data);
        }
        QCOMPARE(made.schedules.size(), 2);
        QCOMPARE(made.alarms.size(), 4);

        Store fresh(newPhone.path(), t.clock());
        // Gives the fresh install its own four default alarms first, so the restore has to win
        // over existing rows and not just fill an empty table.
        fresh.insertFirstAlarms();
        const std::optional<BackupData> read = BackupDocument::read(document);
        QVERIFY(read);
        BackupDataManager store(fresh.db, fresh.prefs);
        QVERIFY(store.restore(*read));

        // The alarms read are the restored ones, not the first start's.
        QList<TAlarm> alarms = fresh.alarms();
        // The restored rows may have other ids than the old ones, so the ids are levelled on both
        // sides and the remaining fields and their order are compared.
        for (TAlarm &a : alarms)
            a.alarm_id = 0;
        QList<TAlarm> expected = made.alarms;
        for (TAlarm &a : expected)
            a.alarm_id = 0;
        QCOMPARE(alarms, expected);

        // Each day's seal still names the schedule whose seal it shows.
        QMap<QString, QString> sealOfDay;
        QMap<int, QString> nameOf;
        for (const ResultRow &row : fresh.db.getAllSchedules())
            nameOf.insert(row.integer("schedule_id"), row.text("event_name"));
        // Follows each seal's id to a schedule name. An id without a schedule gives an empty name,
        // so a seal still carrying an old, unmatched number fails the comparison.
        for (const ResultRow &row : fresh.db.getAllSeals())
            sealOfDay.insert(row.text("date"), nameOf.value(row.integer("schedule_id")));
        QCOMPARE(sealOfDay, (QMap<QString, QString>{{"2027-04-03", "歯医者"}, {"2027-04-05", "旅行"}}));
        QCOMPARE(QStringList(nameOf.values()).size(), 2);
        // Both schedules were built with the same memo, so it does not matter which of them comes
        // first.
        const TSchedule back = readSchedule(fresh.db.getAllSchedules().first());
        QCOMPARE(back.memo, QStringLiteral("持ち物 \"傘\" と 'お弁当'"));

        QCOMPARE(fresh.prefs.getString(PrefKeys::UserName), QStringLiteral("はな"));
        QCOMPARE(fresh.prefs.getString(PrefKeys::UserBirthday), QStringLiteral("12月24日"));
        QList<int> rests;
        // The default of -1 tells a missing key from a stored 0: the restore has to write the days
        // that are off too.
        for (const QString &key : PrefKeys::RestDays)
            rests.append(fresh.prefs.getInt(key, -1));
        QCOMPARE(rests, (QList<int>{1, 0, 0, 0, 0, 0, 1}));
        // On the disk, not only in memory.
        const Preferences reread(fresh.prefs.filePath());
        QCOMPARE(reread.getString(PrefKeys::UserName), QStringLiteral("はな"));
    }

    void emptyPlannerBacksUpEmptyLists()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        QTemporaryDir folder, other;
        Store s(folder.path(), t.clock());
        // insertFirstAlarms is left out on purpose of the case: the alarm table exists but has no
        // rows.
        const std::optional<BackupData> data = BackupDataManager(s.db, s.prefs).getBackupData();
        QVERIFY(data);
        const QJsonObject doc = QJsonDocument::fromJson(BackupDocument::write(*data)).object();
        QCOMPARE(doc.value("schedules").toArray().size(), 0);
        QCOMPARE(doc.value("seals").toArray().size(), 0);
        // No alarm rows yet: four alarms of default values.
        QCOMPARE(doc.value("alarms").toArray().size(), 4);
        QCOMPARE(doc.value("alarms").toArray().first().toObject().value("alarm_time").toString(), QString());
        // Rest days that were never set are written as seven zeros, keeping the length the reader
        // demands.
        QCOMPARE(doc.value("user_rests").toArray(), QJsonArray({0, 0, 0, 0, 0, 0, 0}));

        Store fresh(other.path(), t.clock());
        fresh.insertFirstAlarms();
        // A backup with empty lists is still a valid one, and restoring it has to succeed.
        QVERIFY(BackupDataManager(fresh.db, fresh.prefs).restore(*data));
        QCOMPARE(fresh.db.getAllSchedules().size(), 0);
        QCOMPARE(fresh.db.getAllSeals().size(), 0);
    }

    void alarmTableOfOneToThreeRowsMakesNoDocument()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        QTemporaryDir folder;
        Store s(folder.path(), t.clock());
        // Two rows stand for the range between none, which gives four default alarms, and four,
        // which gives a whole document.
        s.db.InsertAlarm(TAlarm{});
        s.db.InsertAlarm(TAlarm{});
        QCOMPARE(BackupDataManager(s.db, s.prefs).getBackupData(), std::nullopt);
    }

    void failedRestoreChangesNothing()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        QTemporaryDir folder;
        Store s(folder.path(), t.clock());
        s.insertFirstAlarms();
        s.prefs.setString(PrefKeys::UserName, QStringLiteral("まえ"));
        // Puts the name on the disk before the restore, so that the file read again at the end has
        // a known earlier state.
        QVERIFY(s.prefs.save());
        QVERIFY(
            s.db.InsertSchedule(schedule(QStringLiteral("前から"), QStringLiteral("2027-04-02 09:00"), "")));
        const QList<TAlarm> alarmsBefore = s.alarms();

        // The last write of the restore fails: the seal table refuses rows.
        sqlite3 *raw = nullptr;
        // A second connection to the same file, used for setting up the failure. A trigger is part
        // of the database's schema, so it stays in force for the store's own connection after this
        // one is closed.
        QCOMPARE(
            sqlite3_open(QDir(folder.path()).filePath(DatabaseHelper::kFileName).toUtf8().constData(), &raw),
            SQLITE_OK);
        QCOMPARE(
            sqlite3_exec(
                raw,
                "create trigger no_seals before insert on t_seals begin select raise(abort, 'full'); end",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(raw);

        // The sample holds one seal, which is what fires the trigger; without a seal nothing would
        // fail.
        QVERIFY(!BackupDataManager(s.db, s.prefs).restore(sample()));
        // Alarms and schedules are written before the seal fails, so finding the old rows here
        // shows that those writes were undone as well.
        QCOMPARE(s.alarms(), alarmsBefore);
        QCOMPARE(s.db.getAllSchedules().size(), 1);
        QCOMPARE(s.db.getAllSeals().size(), 0);
        QCOMPARE(s.prefs.getString(PrefKeys::UserName), QStringLiteral("まえ"));
        // These keys were absent before the restore and have to be absent after it, not present
        // with an empty or zero value.
        QVERIFY(!s.prefs.hasKey(PrefKeys::UserBirthday));
        QVERIFY(!s.prefs.hasKey(PrefKeys::RestDays[0]));
        const Preferences reread(s.prefs.filePath());
        QCOMPARE(reread.getString(PrefKeys::UserName), QStringLiteral("まえ"));
        QVERIFY(!reread.hasKey(PrefKeys::UserBirthday));
    }
};

// The test class is declared in this source file, so the meta-object code moc makes from it has to
// be included here as well.
QTEST_MAIN(BackupDataTest)
#include "tst_backup_data.moc"
