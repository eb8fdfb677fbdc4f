// Calendar files in and out of the schedule screen, in Tokyo time on the manual clock
// (2026-04-01 09:00): the reader on a file another calendar wrote and on files it must refuse or
// cut, the lead-time rounding, and on the scene over a real store an export imported into a fresh
// data folder, imports repeated without doubling, and the files refused with her summary.
#include "planner/ScheduleReminders.h"
#include "screens/schedule/CalendarFile.h"
#include "screens/schedule/ScheduleExchangeController.h"
#include "store/ResultTable.h"
#include "store/RowReaders.h"
#include "tests/schedule/ScheduleScreen.h"
#include "ui/AnimationController.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QDateTime kNow(QDate(2026, 4, 1), QTime(9, 0));

QString fixture(const QString &name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/tests/schedule/calendars/") + name;
}

QByteArray readFixture(const QString &name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TSchedule entry(const QString &name, const QString &start, const QString &end, bool allDay = false,
                const QString &remind = QString(), const QString &memo = QString())
{
    TSchedule s = scheduleEntry(name, start, end);
    s.isAllDay = allDay;
    s.memo = memo;
    s.remind_Time = remind;
    s.isRemind = s.isHeader = !remind.isEmpty();
    return s;
}

// The stored entries, ids left out, in id order.
QList<TSchedule> stored(DatabaseHelper &db)
{
    QList<TSchedule> all;
    for (const ResultRow &row : db.getAllSchedules()) {
        TSchedule s = readSchedule(row);
        s.event_id = -1;
        all.append(s);
    }
    return all;
}

// Puts the bytes among the files the screen offers for import.
bool offer(TestEngine &t, const QString &name, const QByteArray &bytes)
{
    QDir(t.dataFolder()).mkpath(QStringLiteral("imports"));
    QFile file(QDir(t.dataFolder()).filePath(QStringLiteral("imports/") + name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Imports the offered file by its name through the screen's menu; the summary shown, or empty.
QString importOffered(TestEngine &t, ScheduleExchangeController &exchange, const QString &name)
{
    exchange.OpenMenu();
    t.advance(0.3);
    exchange.OpenImport();
    t.advance(0.3);
    const int index = int(exchange.files().indexOf(name));
    if (index < 0 || !exchange.importPopup()->isActive())
        return {};
    exchange.Import(index);
    t.advance(0.3);
    if (!exchange.summaryPopup()->isActive())
        return {};
    const QString text = exchange.summaryText();
    exchange.CloseSummary();
    t.advance(0.3);
    return text;
}

} // namespace

class TestScheduleExchange : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQmlWarnings(); }

    // A lead the editor offers is kept; any other becomes the nearest one that reminds earlier,
    // the longest where none does.
    void leadTimes_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("exact");
        QTest::newRow("10 min") << qint64(600) << "10分前" << true;
        QTest::newRow("at the start") << qint64(0) << "10分前" << false;
        QTest::newRow("after the start") << qint64(-300) << "10分前" << false;
        QTest::newRow("15 min") << qint64(900) << "1時間前" << false;
        QTest::newRow("2 hours") << qint64(7200) << "2時間前" << true;
        QTest::newRow("3 hours") << qint64(10800) << "1日前" << false;
        QTest::newRow("1 week") << qint64(604800) << "1週間前" << true;
        QTest::newRow("30 days") << qint64(30 * 86400) << "1週間前" << false;
    }
    void leadTimes()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, label);
        QFETCH(bool, exact);
        bool wasExact = !exact;
        QCOMPARE(CalendarFile::leadLabel(seconds, &wasExact), label);
        QCOMPARE(wasExact, exact);
    }

    // Another calendar's file: its own zone block, a weekly series with an exception, an
    // all-day trip over three days, an event by duration with an alarm a day before, one
    // cancelled, and properties the app does not know.
    void readsAnotherCalendar()
    {
        const CalendarFile::Reading r =
            CalendarFile::read(readFixture(QStringLiteral("other-calendar.ics")), kNow);
        QCOMPARE(r.refusal, CalendarFile::Reading::Refusal::None);
        QCOMPARE(r.cancelled, 1);
        QCOMPARE(r.withoutTime, 0);
        QVERIFY(!r.recurrenceCut);
        QStringList keys;
        for (const CalendarFile::Entry &e : r.entries)
            keys.append(e.key);
        QCOMPARE(keys,
                 QStringList(
                     {"standup-1@example.com/20260407T093000", "standup-1@example.com/20260421T093000",
                      "standup-1@example.com/20260428T093000", "trip-7@example.com", "dentist@example.com"}));
        // 09:30 in New York in summer time is 22:30 in Tokyo; 15 minutes before is no lead of
        // the app's, so the hour before.
        const CalendarFile::Entry &standup = r.entries.at(0);
        QCOMPARE(standup.schedule.event_name, QStringLiteral("Standup"));
        QCOMPARE(standup.schedule.start_time, QStringLiteral("2026-04-07 22:30"));
        QCOMPARE(standup.schedule.end_time, QStringLiteral("2026-04-07 23:00"));
        QCOMPARE(standup.schedule.remind_Time, QStringLiteral("1時間前"));
        QVERIFY(standup.schedule.isRemind && standup.leadRounded);
        QCOMPARE(r.entries.at(2).schedule.start_time, QStringLiteral("2026-04-28 22:30"));

        const TSchedule &trip = r.entries.at(3).schedule;
        QVERIFY(trip.isAllDay);
        QCOMPARE(trip.start_time, QStringLiteral("2026-05-02 00:00"));
        QCOMPARE(trip.end_time, QStringLiteral("2026-05-04 23:59"));
        QCOMPARE(trip.memo, QStringLiteral("京都, 奈良\n新幹線で"));
        QVERIFY(!trip.isRemind);

        const CalendarFile::Entry &dentist = r.entries.at(4);
        QCOMPARE(dentist.schedule.start_time, QStringLiteral("2026-04-10 10:30"));
        QCOMPARE(dentist.schedule.end_time, QStringLiteral("2026-04-10 11:15"));
        QCOMPARE(dentist.schedule.remind_Time, QStringLiteral("1日前"));
        QVERIFY(!dentist.leadRounded);
    }

    // A series without end is cut at twelve months from today, or at its occurrence cap; a
    // half-written event is left out with its reason; bytes that are no calendar or too many
    // are refused.
    void cutsAndRefusals()
    {
        const CalendarFile::Reading endless =
            CalendarFile::read(readFixture(QStringLiteral("endless-recurrence.ics")), kNow);
        QVERIFY(endless.recurrenceCut);
        int walks = 0;
        int ticks = 0;
        for (const CalendarFile::Entry &e : endless.entries) {
            QVERIFY(e.schedule.start_time >= QStringLiteral("2026-04-01 00:00"));
            QVERIFY(e.schedule.start_time < QStringLiteral("2027-04-01 00:00"));
            (e.key.startsWith(QStringLiteral("walk@")) ? walks : ticks) += 1;
        }
        QCOMPARE(walks, 365);
        QVERIFY(ticks <= CalendarFile::Limits{}.maxOccurrences);
        QCOMPARE(endless.entries.first().schedule.start_time, QStringLiteral("2026-04-01 07:00"));

        // A file cut off in the middle is refused whole; an event without a readable start is left out.
        QCOMPARE(CalendarFile::read(readFixture(QStringLiteral("broken-event.ics")), kNow).refusal,
                 CalendarFile::Reading::Refusal::NotCalendar);
        const CalendarFile::Reading badTime = CalendarFile::read(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:2026041\r\nSUMMARY:bad\r\n"
            "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260501T100000\r\nEND:VEVENT\r\nEND:"
            "VCALENDAR\r\n",
            kNow);
        QCOMPARE(badTime.withoutTime, 1);
        QCOMPARE(badTime.entries.size(), 1);
        QCOMPARE(badTime.entries.first().schedule.event_name, QStringLiteral("（タイトルなし）"));

        QCOMPARE(CalendarFile::read("just some text\r\n", kNow).refusal,
                 CalendarFile::Reading::Refusal::NotCalendar);
        QCOMPARE(CalendarFile::read(QByteArray(), kNow).refusal, CalendarFile::Reading::Refusal::NotCalendar);
        CalendarFile::Limits small;
        small.maxBytes = 100;
        QCOMPARE(CalendarFile::read(readFixture(QStringLiteral("other-calendar.ics")), kNow, small).refusal,
                 CalendarFile::Reading::Refusal::TooLarge);

        // More events than the cap: the first ones are read, and the rest counted.
        QByteArray many = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        for (int i = 0; i < 30; ++i)
            many += "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i) +
                    "\r\nDTSTART:20260501T100000\r\nSUMMARY:x\r\nEND:VEVENT\r\n";
        many += "END:VCALENDAR\r\n";
        CalendarFile::Limits few;
        few.maxEvents = 20;
        few.maxEntries = 10;
        const CalendarFile::Reading cut = CalendarFile::read(many, kNow, few);
        QCOMPARE(cut.entries.size(), 10);
        QCOMPARE(cut.overLimit, 20);
    }

    // The screen's export, imported by the screen of a fresh data folder, gives the same
    // entries; importing it again there doubles nothing, and that folder's own export keeps
    // the events' ids.
    void roundTripIntoAFreshFolder()
    {
        const QList<TSchedule> entries{
            entry(QStringLiteral("会議, \"定例\"; 第2回"), QStringLiteral("2026-04-03 10:00"),
                  QStringLiteral("2026-04-03 11:30"), false, QStringLiteral("1時間前")),
            entry(QStringLiteral("誕生日🎂"), QStringLiteral("2026-04-10 00:00"),
                  QStringLiteral("2026-04-10 23:59"), true, QString(),
                  QStringLiteral(
                      "ケーキ; \"予約\"\n\\2行目, です。あいうえおかきくけこさしすせそたちつてとなにぬねの")),
            entry(QStringLiteral("旅行"), QStringLiteral("2026-04-20 22:00"),
                  QStringLiteral("2026-04-22 09:00"), false, QStringLiteral("1日前")),
            entry(QStringLiteral("電話"), QStringLiteral("2026-05-05 18:00"), QString(), false,
                  QStringLiteral("10分前")),
        };
        QByteArray exported;
        {
            TestEngine t;
            ScheduleScreen screen(t);
            QVERIFY(screen.open());
            for (const TSchedule &s : entries)
                QVERIFY(screen.insert(s) > 0);
            auto *exchange = screen.root->findChild<ScheduleExchangeController *>();
            QVERIFY(exchange);
            exchange->OpenMenu();
            t.advance(0.3);
            QVERIFY(exchange->menuPopup()->isActive());
            exchange->ExportAll();
            t.advance(0.3);
            QVERIFY(exchange->summaryPopup()->isActive());
            const QDir exports(QDir(t.dataFolder()).filePath(QStringLiteral("exports")));
            const QStringList files = exports.entryList({QStringLiteral("*.ics")}, QDir::Files);
            QCOMPARE(files.size(), 1);
            QVERIFY(exchange->summaryText().startsWith(QStringLiteral("4件の予定を書き出したよ♪")));
            QVERIFY(
                exchange->summaryText().contains(QDir::toNativeSeparators(exports.filePath(files.first()))));
            QFile file(exports.filePath(files.first()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            exported = file.readAll();
        }
        QVERIFY(exported.contains("BEGIN:VTIMEZONE\r\nTZID:Asia/Tokyo"));
        QVERIFY(exported.contains("DTSTART;TZID=Asia/Tokyo:20260403T100000"));
        QVERIFY(exported.contains("DTSTART;VALUE=DATE:20260410"));
        QVERIFY(exported.contains("DTEND;VALUE=DATE:20260411"));
        QVERIFY(exported.contains("TRIGGER:-P1D"));

        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        auto *exchange = screen.root->findChild<ScheduleExchangeController *>();
        QVERIFY(offer(t, QStringLiteral("mine.ics"), exported));
        QCOMPARE(importOffered(t, *exchange, QStringLiteral("mine.ics")),
                 QStringLiteral("4件の予定を読み込んだよ♪"));
        QCOMPARE(stored(screen.db()), entries);
        // The reminders still to come are on the device.
        for (const int id : {1, 3, 4})
            QVERIFY(t.devices().localNotifications->pending.contains(id + 250));

        QCOMPARE(
            importOffered(t, *exchange, QStringLiteral("mine.ics")),
            QStringLiteral("0件の予定を読み込んだよ♪\n4件はもう読み込んであったから、そのままにしたよ。"));
        QCOMPARE(stored(screen.db()), entries);

        exchange->ExportAll();
        t.advance(0.3);
        const QDir exports(QDir(t.dataFolder()).filePath(QStringLiteral("exports")));
        QFile again(exports.filePath(exports.entryList({QStringLiteral("*.ics")}, QDir::Files).value(0)));
        QVERIFY(again.open(QIODevice::ReadOnly));
        const QByteArray second = again.readAll();
        const auto uids = [](const QByteArray &bytes) {
            QList<QByteArray> found;
            for (const QByteArray &line : bytes.split('\n'))
                if (line.startsWith("UID:"))
                    found.append(line.trimmed());
            return found;
        };
        QCOMPARE(uids(second), uids(exported));
    }

    // The month shown goes out with the entries that reach into it, and no other.
    void exportsTheMonthShown()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        screen.insert(entry(QStringLiteral("三月から"), QStringLiteral("2026-03-30 10:00"),
                            QStringLiteral("2026-04-02 10:00")));
        screen.insert(entry(QStringLiteral("三月"), QStringLiteral("2026-03-20 10:00"), QString()));
        screen.insert(entry(QStringLiteral("四月末"), QStringLiteral("2026-04-30 23:00"), QString()));
        screen.insert(entry(QStringLiteral("五月"), QStringLiteral("2026-05-01 00:00"), QString()));
        auto *exchange = screen.root->findChild<ScheduleExchangeController *>();
        // A month with nothing in it writes no file.
        screen.calendar->previousMonth();
        screen.calendar->previousMonth();
        exchange->ExportMonth();
        t.advance(0.3);
        QCOMPARE(exchange->summaryText(), QStringLiteral("書き出す予定がなかったよ。"));
        QVERIFY(!QDir(t.dataFolder()).exists(QStringLiteral("exports")));
        exchange->CloseSummary();
        screen.calendar->nextMonth();
        screen.calendar->nextMonth();
        t.advance(0.3);
        QCOMPARE(exchange->monthChoice(), QStringLiteral("2026年4月の予定"));
        exchange->ExportMonth();
        t.advance(0.3);
        QVERIFY(exchange->summaryText().startsWith(QStringLiteral("2件の予定を書き出したよ♪")));
        const QDir exports(QDir(t.dataFolder()).filePath(QStringLiteral("exports")));
        const QStringList files = exports.entryList({QStringLiteral("*.ics")}, QDir::Files);
        QCOMPARE(files, QStringList{QStringLiteral("lumora-schedule-2026-04-20260401-0900.ics")});
        QFile file(exports.filePath(files.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList titles;
        for (const CalendarFile::Entry &e : CalendarFile::read(file.readAll(), kNow).entries)
            titles.append(e.schedule.event_name);
        QCOMPARE(titles, (QStringList{QStringLiteral("三月から"), QStringLiteral("四月末")}));
    }

    // The other calendar's file imported twice, then once more after a change in it: the
    // entries are updated, never doubled, and what was rounded or left out is said.
    void importingAgainUpdates()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        screen.insert(entry(QStringLiteral("自分の予定"), QStringLiteral("2026-04-02 12:00"), QString()));
        auto *exchange = screen.root->findChild<ScheduleExchangeController *>();
        QByteArray file = readFixture(QStringLiteral("other-calendar.ics"));
        QVERIFY(offer(t, QStringLiteral("work.ics"), file));
        QCOMPARE(
            importOffered(t, *exchange, QStringLiteral("work.ics")),
            QStringLiteral("5件の予定を読み込んだよ♪\n"
                           "通知のタイミングがえらべない3件は、アプリでえらべる近いタイミングにしたよ。\n"
                           "キャンセルされた1件は読み込まなかったよ。"));
        QCOMPARE(stored(screen.db()).size(), 6);
        // The calendar shows what came in.
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(QDate(2026, 4, 10)));
        QCOMPARE(screen.items().value(0).title, QStringLiteral("Dentist"));

        QVERIFY(importOffered(t, *exchange, QStringLiteral("work.ics"))
                    .contains(QStringLiteral("5件はもう読み込んであったから")));
        QCOMPARE(stored(screen.db()).size(), 6);

        // The seal given in the app stays when the event changes in the other calendar.
        const ResultTable dentistRow = screen.db().getSchedules(QStringLiteral("6"));
        TSchedule dentist = readSchedule(dentistRow.first());
        QCOMPARE(dentist.event_name, QStringLiteral("Dentist"));
        dentist.event_seal = QStringLiteral("hospital");
        QVERIFY(screen.db().UpdateSchedule(dentist, dentist.event_id));
        file.replace("SUMMARY:Dentist", "SUMMARY:Dentist (moved)")
            .replace("20260410T013000Z", "20260411T013000Z");
        QVERIFY(offer(t, QStringLiteral("work.ics"), file));
        QVERIFY(importOffered(t, *exchange, QStringLiteral("work.ics"))
                    .startsWith(QStringLiteral(
                        "1件の予定を読み込んだよ♪\n前に読み込んだ1件は、新しい内容にしたよ。")));
        const QList<TSchedule> after = stored(screen.db());
        QCOMPARE(after.size(), 6);
        QCOMPARE(after.at(5).event_name, QStringLiteral("Dentist (moved)"));
        QCOMPARE(after.at(5).start_time, QStringLiteral("2026-04-11 10:30"));
        QCOMPARE(after.at(5).event_seal, QStringLiteral("hospital"));
    }

    // Files the import refuses or leaves empty store nothing and say why.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("said");
        QTest::newRow("50 MB") << QByteArray() << qint64(50) * 1024 * 1024
                               << "ファイルが大きすぎて読めなかったよ…\n4MBまでのファイルにしてね。";
        QTest::newRow("not a calendar")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << qint64(0)
            << "カレンダーのファイル（.ics）として読めなかったよ…\nファイルをたしかめてね。";
        QTest::newRow("broken event")
            << readFixture(QStringLiteral("broken-event.ics")) << qint64(0)
            << "カレンダーのファイル（.ics）として読めなかったよ…\nファイルをたしかめてね。";
        QTest::newRow("no event") << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n")
                                  << qint64(0) << "読み込める予定が見つからなかったよ。";
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, said);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        auto *exchange = screen.root->findChild<ScheduleExchangeController *>();
        QVERIFY(offer(t, QStringLiteral("file.ics"), bytes));
        if (size > 0) {
            QFile file(QDir(t.dataFolder()).filePath(QStringLiteral("imports/file.ics")));
            QVERIFY(file.resize(size));
        }
        QCOMPARE(importOffered(t, *exchange, QStringLiteral("file.ics")), said);
        QVERIFY(stored(screen.db()).isEmpty());
    }
};

QTEST_MAIN(TestScheduleExchange)
#include "tst_schedule_exchange.moc"
