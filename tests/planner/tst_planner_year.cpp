// A whole year of the planner in virtual time from 2027-01-01: three alarms set, a birthday,
// notifications on, the talk open, two stretches with the app closed. What the device would
// have shown is checked against the calendar: every annual event once on its day, the
// birthday once, each alarm on its weekdays with its snoozes, nothing twice, nothing outside
// its id block; and the talk got each greeting once.
#include "planner/alarms/AlarmPlanner.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "screens/alarm/AlarmDataManager.h"
#include "tests/planner/AlarmRecords.h"
#include "tests/planner/GreetingsFixture.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

const QDateTime kYearStart(QDate(2027, 1, 1), QTime(0, 0));
const QDateTime kYearEnd(QDate(2028, 1, 1), QTime(0, 0));

// The rings of an alarm through the year on the given weekdays (Qt's numbering), with the ids
// of its block for the weekday (Sunday = 0) and its snoozes.
QList<Shown> weeklyRings(int alarmId, QTime time, const QList<int> &weekdays, bool snooze)
{
    QList<Shown> rings;
    for (QDate day = kYearStart.date(); day < kYearEnd.date(); day = day.addDays(1)) {
        if (!weekdays.contains(day.dayOfWeek()))
            continue;
        const int base = 25 * alarmId + 50 + 3 * (day.dayOfWeek() % 7);
        const QDateTime ring(day, time);
        rings.append({base, ring});
        if (snooze) {
            rings.append({base + 1, ring.addSecs(9 * 60)});
            rings.append({base + 2, ring.addSecs(18 * 60)});
        }
    }
    return rings;
}

QList<Shown> inBlock(const QList<Shown> &shown, int first, int last)
{
    QList<Shown> found;
    for (const Shown &s : shown) {
        if (s.id >= first && s.id <= last)
            found.append(s);
    }
    return found;
}

QList<Shown> sorted(QList<Shown> list)
{
    std::sort(list.begin(), list.end(),
              [](const Shown &a, const Shown &b) { return a.at != b.at ? a.at < b.at : a.id < b.id; });
    return list;
}

} // namespace

class PlannerYearTest : public QObject
{
    Q_OBJECT

private slots:
    void aWholeYear()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        TestEngine t(TestEngine::bareAt(kYearStart));
        Greetings g(t, QStringLiteral("487"));
        DatabaseHelper &db = g.talk.db;
        db.CreateAlarmsTable();
        IOSForegroundManage holder;
        // The chat session's start and return step for the alarms.
        const auto planAlarms = [&] {
            holder.alarms = AlarmPlanner(db).checkAlarmNotif().value_or(QList<TAlarm>());
        };
        QObject::connect(&t.engine().lifecycle(), &Lifecycle::foreground, &holder, planAlarms);
        planAlarms();

        AlarmDataManager editor(db);
        editor.setAlarm(alarmAt(1, "7:00", QStringLiteral("月 火 水 木 金 "), true, 0), 0);
        editor.setAlarm(alarmAt(2, "9:30", QString(), true, 1), 1);
        editor.setAlarm(alarmAt(3, "10:30", QStringLiteral("日 土 "), false, 2), 2);
        g.setBirthday(QStringLiteral("7月20日"));
        g.start();

        g.advanceTo(QDateTime(QDate(2027, 3, 1), QTime(20, 0)));
        g.background();
        g.advanceTo(QDateTime(QDate(2027, 3, 12), QTime(8, 0)));
        g.foreground();
        g.advanceTo(QDateTime(QDate(2027, 8, 1), QTime(12, 0)));
        g.background();
        g.advanceTo(QDateTime(QDate(2027, 8, 11), QTime(12, 0)));
        g.foreground();
        g.advanceTo(kYearEnd);

        const QList<Shown> shown = shownUntil(g.notifications(), kYearEnd);

        // The annual events, each once on its day, 135 minutes after its hour.
        const QList<QPair<int, QDateTime>> annual = {
            {3, QDateTime(QDate(2027, 1, 1), QTime(14, 15))},
            {13, QDateTime(QDate(2027, 2, 14), QTime(14, 15))},
            {7, QDateTime(QDate(2027, 3, 3), QTime(14, 15))},
            {14, QDateTime(QDate(2027, 3, 14), QTime(14, 15))},
            {9, QDateTime(QDate(2027, 5, 9), QTime(15, 15))},
            {10, QDateTime(QDate(2027, 6, 20), QTime(15, 15))},
            {6, QDateTime(QDate(2027, 7, 7), QTime(21, 15))},
            {11, QDateTime(QDate(2027, 10, 31), QTime(21, 15))},
            {4, QDateTime(QDate(2027, 12, 24), QTime(15, 15))},
            {5, QDateTime(QDate(2027, 12, 25), QTime(21, 15))},
            {2, QDateTime(QDate(2027, 12, 31), QTime(21, 15))},
        };
        for (const auto &[id, moment] : annual)
            QCOMPARE(momentsOf(shown, id), QList<QDateTime>{moment});
        QVERIFY(momentsOf(shown, 12).isEmpty());
        // The birthday at its midnight, without the delay; the come-back reminder once, on
        // the eighth day of the first absence.
        QCOMPARE(momentsOf(shown, 8), QList<QDateTime>{QDateTime(QDate(2027, 7, 20), QTime(0, 0))});
        QCOMPARE(momentsOf(shown, 1), QList<QDateTime>{QDateTime(QDate(2027, 3, 9), QTime(21, 15))});

        // The random line: at 9, 12 or 19 o'clock, never two on a day, about one in three days.
        const QList<QDateTime> random = momentsOf(shown, 20);
        QVERIFY2(random.size() >= 100 && random.size() <= 125, qPrintable(QString::number(random.size())));
        for (int i = 0; i < random.size(); ++i) {
            QVERIFY(QList<int>({9, 12, 19}).contains(random[i].time().hour()));
            QCOMPARE(random[i].time().minute(), 0);
            if (i > 0)
                QVERIFY2(random[i - 1].daysTo(random[i]) >= 2 && random[i - 1].daysTo(random[i]) <= 11,
                         qPrintable(random[i].toString()));
        }

        // The alarms: weekdays at 7:00 with both snoozes, the one-shot once with its snoozes,
        // the weekend alarm alone.
        QCOMPARE(inBlock(shown, 75, 95), weeklyRings(1, QTime(7, 0), {1, 2, 3, 4, 5}, true));
        const QDateTime once(QDate(2027, 1, 1), QTime(9, 30));
        QCOMPARE(inBlock(shown, 100, 120),
                 (QList<Shown>{{100, once}, {101, once.addSecs(540)}, {102, once.addSecs(1080)}}));
        QCOMPARE(inBlock(shown, 125, 145), sorted(weeklyRings(3, QTime(10, 30), {6, 7}, false)));
        QVERIFY(inBlock(shown, 150, 170).isEmpty());

        // Nothing else, nothing twice.
        for (const Shown &s : shown)
            QVERIFY2((s.id >= 1 && s.id <= 14) || s.id == 20 || (s.id >= 75 && s.id <= 145),
                     qPrintable(QString::number(s.id)));
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY(!(shown[i] == shown[i - 1]));

        // The talk: each greeting once, with its own moment's time.
        const QStringList posted = g.posted();
        const QStringList once_ = {
            QStringLiteral("14:15 あけましておめでとう☆"),
            QStringLiteral("14:15 せかいがあまずっぱいドキドキでいっぱい♪"),
            QStringLiteral("14:15 きょうはひなまつり☆"),
            QStringLiteral("14:15 きょうはホワイトデー♪"),
            QStringLiteral("15:15 母の日だね♪"),
            QStringLiteral("15:15 きょうは父の日♪"),
            QStringLiteral("21:15 たなばたのおねがい♪"),
            QStringLiteral("21:15 ハッピーハロウィン☆"),
            QStringLiteral("15:15 いるみねーしょん、みんなで\u3000かざりちゅう～♪"),
            QStringLiteral("21:15 ゆうさんメリークリスマス☆"),
            QStringLiteral("21:15 ゆうさんはどんな\u3000いちねんだったかな。。？"),
            QStringLiteral("00:00 ゆうさんおたんじょう日おめでとう☆"),
            QStringLiteral("08:00 最近おはなししてないね。。ちょっぴり、さみしいな。。"),
        };
        for (const QString &line : once_)
            QVERIFY2(posted.count(line) == 1, qPrintable(line));
        QCOMPARE(posted.filter(QStringLiteral("最近おはなし")).size(), 1);
        QCOMPARE(posted.filter(QStringLiteral("LumoraCall")).size(), 3);

        qInfo("a year in %.1f s: %lld notifications shown, %lld talk lines", elapsed.elapsed() / 1000.0,
              qlonglong(shown.size()), qlonglong(posted.size()));
        QVERIFY2(elapsed.elapsed() < 60000, "a year of the planner must run in seconds");
    }
};

QTEST_MAIN(PlannerYearTest)
#include "tst_planner_year.moc"
